// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers that lay out a window's design a control a line.

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class QGroupBox;

namespace toolkit {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A font given by its character height in pixels.
QFont pixelFont(const QString& family, int pixelHeight, FontStyle style = {});
QFont pixelFont(int pixelHeight, FontStyle style = {});

// A label without background fill: the picture behind it shows through. It is sized to its
// caption when it is first shown, not before: measuring text loads fonts, which a window that
// is created at start-up and shown later, or never, need not pay for up front.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Sets the text and sizes the label to it.
    void setCaption(const QString& caption);
    // Sizes the label to its caption, but never smaller than `designed` when that is not empty.
    void fitToCaption(QSize designed);
    // Lowers the font size until the caption fits `maxWidth`, then sizes the label to it.
    void shrinkToWidth(int maxWidth);
signals:
    void clicked();
    // A caption was set, changed or not.
    void captionSet();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit();

    bool fitPending_ = false;
    QSize designedSize_;
    int maxWidth_ = 0;
};

// A single-line edit; its own type so that assistive technology reads its text whole.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// A drop-down list without typing; its own type so that assistive technology reads its chosen
// item as its value.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A picture that decodes its image when it is first painted, so that creating a window costs no
// decoding and a window never shown never decodes. Without a description it is decoration.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QPixmap image_;
};

enum class StandardPicture { None, Ok, Abort };

// A label at (left, top) sized to its text, or to the given size when it is not empty.
Label* addLabel(QWidget* parent, int left, int top, const QString& caption, const QFont& font,
                QSize size = {});
QLabel* addPicture(QWidget* parent, int left, int top, int width, int height,
                   const QString& resource);
QLineEdit* addEdit(QWidget* parent, int left, int top, int width, int height, const QString& text,
                   const QFont& font);
QPushButton* addButton(QWidget* parent, int left, int top, int width, int height,
                       const QString& caption, const QFont& font);
// A button with a picture: one of the standard ones or a resource.
QPushButton* addBitButton(QWidget* parent, int left, int top, int width, int height,
                          const QString& caption, StandardPicture picture);
QPushButton* addBitButton(QWidget* parent, int left, int top, int width, int height,
                          const QString& caption, const QString& pictureResource);
// A button that shows only a picture; assistive technology reads it as its command.
QPushButton* addPictureButton(QWidget* parent, int left, int top, int width, int height,
                              const QString& command, const QString& pictureResource);
QGroupBox* addGroupBox(QWidget* parent, int left, int top, int width, int height,
                       const QString& caption, const QFont& font);
RadioButton* addRadioButton(QWidget* parent, int left, int top, int width, int height,
                            const QString& caption, const QFont& font);

// A drop-down list without typing; `itemHeight` is the height of its rows.
QComboBox* addDropDownList(QWidget* parent, int left, int top, int width, int height,
                           int itemHeight, const QFont& font);

// Sets the height of the rows of a drop-down's list.
void setListRowHeight(QComboBox* list, int rowHeight);

// Sets the order in which Tab visits the widgets.
void setTabSequence(std::initializer_list<QWidget*> widgets);

} // namespace toolkit
