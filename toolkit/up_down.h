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

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int direction);
    int startingPosition() const;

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
