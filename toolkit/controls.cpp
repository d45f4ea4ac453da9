// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace toolkit {

namespace {

class FixedRowHeightDelegate : public QStyledItemDelegate {
public:
    FixedRowHeightDelegate(int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent)
        , rowHeight_(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
    }

private:
    int rowHeight_;
};

// A button picture that decodes its image when it is first drawn or measured.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(const QString& resource)
        : resource_(resource) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new LazyIconEngine(resource_); }

private:
    const QIcon& icon() {
        if (!decoded_) {
            icon_ = QIcon(resource_);
            decoded_ = true;
        }
        return icon_;
    }

    QString resource_;
    QIcon icon_;
    bool decoded_ = false;
};

QIcon lazyIcon(const QString& resource) {
    return QIcon(new LazyIconEngine(resource));
}

QIcon standardIcon(StandardPicture picture) {
    switch (picture) {
    case StandardPicture::Ok:
        return lazyIcon(QStringLiteral(":/pictures/ok_tick.png"));
    case StandardPicture::Abort:
        return lazyIcon(QStringLiteral(":/pictures/abort_cross.png"));
    case StandardPicture::None:
        break;
    }
    return {};
}

QPushButton* addIconButton(QWidget* parent, int left, int top, int width, int height,
                           const QString& caption, const QIcon& icon) {
    auto* button = new QPushButton(icon, caption, parent);
    button->setGeometry(left, top, width, height);
    return button;
}

} // namespace

Picture::Picture(const QString& resource, QWidget* parent)
    : QLabel(parent)
    , resource_(resource) {}

void Picture::paintEvent(QPaintEvent*) {
    if (!resource_.isEmpty()) {
        image_ = QPixmap(resource_);
        resource_.clear();
    }
    QPainter(this).drawPixmap(0, 0, image_);
}

QFont pixelFont(const QString& family, int pixelHeight, FontStyle style) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

QFont pixelFont(int pixelHeight, FontStyle style) {
    return pixelFont(QApplication::font().family(), pixelHeight, style);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    designedSize_ = {};
    fitPending_ = true;
    if (isVisible())
        fit();
    emit captionSet();
}

void Label::fitToCaption(QSize designed) {
    designedSize_ = designed;
    fitPending_ = true;
    if (isVisible())
        fit();
}

void Label::shrinkToWidth(int maxWidth) {
    maxWidth_ = maxWidth;
    designedSize_ = {};
    fitPending_ = true;
    if (isVisible())
        fit();
}

void Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (fitPending_)
        fit();
}

void Label::fit() {
    fitPending_ = false;
    QFont shrunk = font();
    while (maxWidth_ > 0 && QFontMetrics(shrunk).horizontalAdvance(text()) > maxWidth_ &&
           shrunk.pixelSize() > 8) {
        shrunk.setPixelSize(shrunk.pixelSize() - 1);
        setFont(shrunk);
    }
    // A designed size never cuts the caption: the fonts here may run a little wider.
    resize(designedSize_.isEmpty() ? sizeHint() : designedSize_.expandedTo(sizeHint()));
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void RadioButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QRadioButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

Label* addLabel(QWidget* parent, int left, int top, const QString& caption, const QFont& font,
                QSize size) {
    auto* label = new Label(caption, parent);
    label->setFont(font);
    label->move(left, top);
    label->fitToCaption(size);
    return label;
}

QLabel* addPicture(QWidget* parent, int left, int top, int width, int height,
                   const QString& resource) {
    auto* picture = new Picture(resource, parent);
    picture->setGeometry(left, top, width, height);
    return picture;
}

QLineEdit* addEdit(QWidget* parent, int left, int top, int width, int height, const QString& text,
                   const QFont& font) {
    auto* edit = new Edit(text, parent);
    edit->setGeometry(left, top, width, height);
    edit->setFont(font);
    return edit;
}

QPushButton* addButton(QWidget* parent, int left, int top, int width, int height,
                       const QString& caption, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, width, height);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QPushButton* addBitButton(QWidget* parent, int left, int top, int width, int height,
                          const QString& caption, StandardPicture picture) {
    return addIconButton(parent, left, top, width, height, caption, standardIcon(picture));
}

QPushButton* addBitButton(QWidget* parent, int left, int top, int width, int height,
                          const QString& caption, const QString& pictureResource) {
    return addIconButton(parent, left, top, width, height, caption, lazyIcon(pictureResource));
}

QPushButton* addPictureButton(QWidget* parent, int left, int top, int width, int height,
                              const QString& command, const QString& pictureResource) {
    QPushButton* button =
        addIconButton(parent, left, top, width, height, QString(), lazyIcon(pictureResource));
    button->setAccessibleName(command);
    return button;
}

QGroupBox* addGroupBox(QWidget* parent, int left, int top, int width, int height,
                       const QString& caption, const QFont& font) {
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(left, top, width, height);
    box->setFont(font);
    return box;
}

RadioButton* addRadioButton(QWidget* parent, int left, int top, int width, int height,
                            const QString& caption, const QFont& font) {
    auto* button = new RadioButton(caption, parent);
    button->setGeometry(left, top, width, height);
    button->setFont(font);
    return button;
}

QComboBox* addDropDownList(QWidget* parent, int left, int top, int width, int height,
                           int itemHeight, const QFont& font) {
    auto* list = new DropDownList(parent);
    list->setGeometry(left, top, width, height);
    list->setFont(font);
    setListRowHeight(list, itemHeight);
    return list;
}

void setListRowHeight(QComboBox* list, int rowHeight) {
    list->setItemDelegate(new FixedRowHeightDelegate(rowHeight, list));
}

void setTabSequence(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace toolkit
