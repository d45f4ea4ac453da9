// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/client_area.h"
#include "toolkit/controls.h"
#include "toolkit/spoken_number.h"
#include "toolkit/text_showing_accessible.h"
#include "toolkit/up_down.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

namespace {

// Where a character of a one-line text drawn from `origin` (widget coordinates, the top left
// of the text) lies on the screen.
QRect characterOnScreen(const QWidget* widget, const QString& text, int offset, QPoint origin) {
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(widget->font());
    const int left = metrics.horizontalAdvance(text.left(offset));
    const QRect inWidget(origin.x() + left, origin.y(), metrics.horizontalAdvance(text.at(offset)),
                         metrics.height());
    return {widget->mapToGlobal(inWidget.topLeft()), inWidget.size()};
}

// A label reads as the text it shows, a result too: its caption comes from the relation to the
// caption label and its unit from its description, so each is read once ("Затухание =",
// "2,41592807812113", "дБ").
// The unit of a result label, kept beside it rather than as its description: setting a
// description tells screen readers at once, and one that asks the label's state then, in a
// window not yet shown, keeps it as unseen and leaves the label out of flat review for good.
constexpr const char* resultUnitProperty = "toolkitResultUnit";
// The text a label reads as when it stands for several (readAsOneText), and the mark of the
// labels it stands for, which are left out.
constexpr const char* wholeTextProperty = "toolkitWholeText";
constexpr const char* readWithinProperty = "toolkitReadWithin";

class LabelAccessible : public TextShowingAccessible {
public:
    explicit LabelAccessible(Label* label)
        : TextShowingAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return label()->accessibleName().isEmpty() ? label()->text()
                                                       : label()->accessibleName();
        if (kind == QAccessible::Description && label()->accessibleDescription().isEmpty())
            return label()->property(resultUnitProperty).toString();
        return QAccessibleWidget::text(kind);
    }
    using TextShowingAccessible::text;

    // A caption is the label of its control (or of the drawing a legend explains): screen
    // readers then read it with the control, not once more among the window's loose texts.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = TextShowingAccessible::relations(match);
        if (match & QAccessible::Labelled && label()->buddy() != nullptr)
            if (QAccessibleInterface* control =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                related.append({control, QAccessible::Labelled});
        return related;
    }

    QRect characterRect(int offset) const override {
        const QRect contents = label()->contentsRect();
        const int textHeight = QFontMetrics(label()->font()).height();
        const int top = label()->alignment() & Qt::AlignTop
                            ? contents.top()
                            : contents.top() + (contents.height() - textHeight) / 2;
        return characterOnScreen(label(), shownText(), offset, {contents.left(), top});
    }

protected:
    QString shownText() const override {
        const QString whole = label()->property(wholeTextProperty).toString();
        return whole.isEmpty() ? label()->text() : whole;
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// A single-line edit: its text read whole, as one run, and editable through assistive
// technology as through the keyboard.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(Edit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return edit()->displayText();
        return QAccessibleWidget::text(kind);
    }
    using QAccessibleWidget::text;

    QString text(int startOffset, int endOffset) const override {
        return edit()->displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->displayText().size()); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QRect characterRect(int offset) const override {
        QStyleOptionFrame option;
        option.initFrom(edit());
        const QRect contents =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const int textHeight = QFontMetrics(edit()->font()).height();
        // Qt draws a line edit's text two pixels in from its contents.
        const QPoint origin(contents.left() + edit()->textMargins().left() + 2,
                            contents.top() + (contents.height() - textHeight) / 2);
        return characterOnScreen(edit(), edit()->displayText(), offset, origin);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->del();
    }
    void insertText(int offset, const QString& text) override {
        edit()->setCursorPosition(offset);
        edit()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    Edit* edit() const { return static_cast<Edit*>(widget()); }
};

// A drop-down list without an edit part reads as its name, then its chosen item: the item is
// its value and its text, where screen readers look for the value of a list (without a name
// of its own it is named by the item, as Qt names lists). Its list of items is its one child;
// pressing it opens the list.
class DropDownListAccessible : public TextShowingAccessible {
public:
    explicit DropDownListAccessible(QComboBox* list)
        : TextShowingAccessible(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && !list()->accessibleName().isEmpty())
            return list()->accessibleName();
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }
    using TextShowingAccessible::text;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.hasPopup = true;
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    QRect characterRect(int offset) const override {
        QStyleOptionComboBox option;
        option.initFrom(list());
        const QRect field = list()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, list());
        const int textHeight = QFontMetrics(list()->font()).height();
        return characterOnScreen(list(), shownText(), offset,
                                 {field.left(), field.top() + (field.height() - textHeight) / 2});
    }

protected:
    QString shownText() const override { return list()->currentText(); }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// A spin button reads as the field it steps: its name, unit and number, its range, and the
// two steps as actions. Its arrow buttons are its own parts, not controls of their own.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown* upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
        case QAccessible::Description:
            return QAccessible::queryAccessibleInterface(upDown()->buddy())->text(kind);
        case QAccessible::Value:
            return upDown()->buddy()->text();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& action) override {
        if (action == increaseAction())
            upDown()->stepUp();
        else if (action == decreaseAction())
            upDown()->stepDown();
    }

    QVariant currentValue() const override { return upDown()->currentPosition(); }
    void setCurrentValue(const QVariant& value) override { upDown()->moveTo(value.toInt()); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }
};

// A picture is read by its description alone: a legend that labels it is read as itself.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

bool isDecoration(const QWidget* widget) {
    return qobject_cast<const Picture*>(widget) != nullptr && widget->accessibleName().isEmpty() &&
           widget->accessibleDescription().isEmpty();
}

bool isReadWithinAnother(const QWidget* widget) {
    return widget->property(readWithinProperty).toBool();
}

// A form's client area lists its controls; its decoration pictures are left out.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(QWidget* area)
        : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(listedChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = listedChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        return static_cast<int>(listedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> listedChildren() const {
        QList<QWidget*> listed;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && !control->isWindow() && !isDecoration(control) &&
                !isReadWithinAnother(control))
                listed << control;
        }
        return listed;
    }
};

QAccessibleInterface* toolkitInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("toolkit::Label"))
        return new LabelAccessible(static_cast<Label*>(object));
    if (className == QLatin1String("toolkit::DropDownList") ||
        className == QLatin1String("toolkit::ShellComboBox"))
        return new DropDownListAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("toolkit::Edit"))
        return new EditAccessible(static_cast<Edit*>(object));
    if (className == QLatin1String("toolkit::UpDown"))
        return new UpDownAccessible(static_cast<UpDown*>(object));
    if (className == QLatin1String("toolkit::Picture"))
        return new PictureAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(ClientArea::staticMetaObject.className()))
        return new ClientAreaAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(toolkitInterface);
        return true;
    }();
    static_cast<void>(installed);
}

QString nameFromCaption(const QString& caption) {
    QString name = caption.trimmed();
    while (name.endsWith(':') || name.endsWith('='))
        name = name.chopped(1).trimmed();
    return name;
}

namespace {

// A choice made by keys in a drop-down list without an edit part, with the list closed, is
// announced: screen readers read the list's new value only as it takes the focus.
void announceChosenItem(QComboBox* list) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
        if (index >= 0 && list->hasFocus() && !list->view()->isVisible())
            announce(list, list->currentText());
    });
}

} // namespace

void nameByCaption(QWidget* control, QLabel* caption, const QLabel* unit) {
    if (qobject_cast<Label*>(control) != nullptr) {
        nameResultByCaption(control, caption, unit);
        return;
    }
    caption->setBuddy(control);
    const QString name = nameFromCaption(caption->text());
    control->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        // The edit part of a list that takes typing is read as the list.
        if (list->lineEdit() != nullptr)
            list->lineEdit()->setAccessibleName(name);
        else
            announceChosenItem(list);
    }
    if (unit != nullptr)
        control->setAccessibleDescription(unit->text());
}

void nameResultByCaption(QWidget* result, QLabel* caption, const QLabel* unit) {
    caption->setBuddy(result);
    const QString name = nameFromCaption(caption->text());
    const QString unitText = unit != nullptr ? unit->text() : QString();
    if (unit != nullptr && qobject_cast<Label*>(result) != nullptr)
        result->setProperty(resultUnitProperty, unitText);
    else if (unit != nullptr)
        result->setAccessibleDescription(unitText);
    // Spoken with six digits; the label or field, and the report, keep every digit.
    const auto announceValue = [result, name, unitText](const QString& value) {
        if (value.isEmpty())
            return;
        const QString spoken = spokenNumbers(value, QLocale::system().decimalPoint().front());
        announce(result, QStringList{name, spoken, unitText}.join(' ').trimmed());
    };
    if (auto* label = qobject_cast<Label*>(result)) {
        QObject::connect(label, &Label::captionSet, label,
                         [label, announceValue] { announceValue(label->text()); });
        return;
    }
    result->setAccessibleName(name);
    if (auto* field = qobject_cast<QLineEdit*>(result)) {
        // A field signals a typed change first as edited, then as changed.
        auto typed = std::make_shared<bool>(false);
        QObject::connect(field, &QLineEdit::textEdited, field, [typed] { *typed = true; });
        QObject::connect(field, &QLineEdit::textChanged, field,
                         [typed, announceValue](const QString& text) {
                             if (!std::exchange(*typed, false))
                                 announceValue(text);
                         });
    }
}

void nameByCaptionLines(QWidget* control, const QStringList& lines) {
    QString name;
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (name.endsWith('-'))
            name.chop(1);
        else if (!name.isEmpty())
            name += ' ';
        name += text;
    }
    control->setAccessibleName(name);
}

void readAsOneText(QLabel* first, std::initializer_list<QLabel*> others) {
    QStringList lines{first->text()};
    for (QLabel* other : others) {
        lines << other->text();
        other->setProperty(readWithinProperty, true);
    }
    first->setProperty(wholeTextProperty, lines.join(' '));
    first->setAccessibleName(lines.join(' '));
}

void describePicture(QLabel* picture, const QString& description) {
    picture->setAccessibleDescription(description);
}

void describeByLegend(QLabel* drawing, const QStringList& legend) {
    QStringList read;
    for (const QString& line : legend)
        read << QString(line).replace(" - ", " — ").trimmed();
    describePicture(drawing, read.join(", "));
}

void describeByText(QMessageBox& box) {
    // A box's label is read with the box already; a box whose text has left the label needs it.
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    box.setAccessibleDescription(label != nullptr && !label->isHidden() ? QString() : box.text());
}

} // namespace toolkit
