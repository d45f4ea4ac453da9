// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace toolkit {

// A spin button bound to an edit. A step takes the edit's whole number if it converts (clamped
// to Min..Max), else the last position, steps by 1 within the range and writes the decimal text.
// The Up and Down keys in the edit step it too. Typed text is not limited by the range.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, QLineEdit* buddy, int minimum, int maximum, int position);

    QLineEdit* buddy() const { return buddy_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    void stepUp() { moveTo(currentPosition() + 1); }
    void stepDown() { moveTo(currentPosition() - 1); }
    // The position a step starts from: the edit's whole number clamped to the range, else the
    // last position.
    int currentPosition() const;
    // Moves to `position`, clamped to the range, writes it into the edit and announces it with
    // the edit's name and unit ("Радиус сердцевины 4 мкм").
    void moveTo(int position);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
};

// A spin button at (left, top) bound to `buddy`.
UpDown* addUpDown(QWidget* parent, QLineEdit* buddy, int left, int top, int width, int height,
                  int minimum, int maximum, int position);

} // namespace toolkit
