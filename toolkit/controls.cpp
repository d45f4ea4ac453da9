#include "toolkit/controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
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

QIcon standardIcon(StandardPicture picture) {
    switch (picture) {
    case StandardPicture::Ok:
        return QIcon(QStringLiteral(":/pictures/ok_tick.png"));
    case StandardPicture::Abort:
        return QIcon(QStringLiteral(":/pictures/abort_cross.png"));
    case StandardPicture::None:
        break;
    }
    return {};
}

QPushButton* addPictureButton(QWidget* parent, int left, int top, int width, int height,
                              const QString& caption, const QIcon& icon) {
    auto* button = new QPushButton(icon, caption, parent);
    button->setGeometry(left, top, width, height);
    return button;
}

} // namespace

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
    adjustSize();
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
    // A designed size never cuts the caption: the fonts here may run a little wider.
    label->resize(size.isEmpty() ? label->sizeHint() : size.expandedTo(label->sizeHint()));
    return label;
}

QLabel* addPicture(QWidget* parent, int left, int top, int width, int height,
                   const QString& resource) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(left, top, width, height);
    picture->setPixmap(QPixmap(resource));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QLineEdit* addEdit(QWidget* parent, int left, int top, int width, int height, const QString& text,
                   const QFont& font) {
    auto* edit = new QLineEdit(text, parent);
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
    return addPictureButton(parent, left, top, width, height, caption, standardIcon(picture));
}

QPushButton* addBitButton(QWidget* parent, int left, int top, int width, int height,
                          const QString& caption, const QString& pictureResource) {
    return addPictureButton(parent, left, top, width, height, caption,
                            QIcon(QPixmap(pictureResource)));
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
    auto* list = new QComboBox(parent);
    list->setGeometry(left, top, width, height);
    list->setFont(font);
    setListRowHeight(list, itemHeight);
    return list;
}

void shrinkToWidth(QLabel* label, int maxWidth) {
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > maxWidth && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
    label->adjustSize();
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
