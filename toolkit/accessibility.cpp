// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/chart.h"
#include "toolkit/client_area.h"
#include "toolkit/controls.h"
#include "toolkit/up_down.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

// A control whose shown text is its accessible text: read only, nothing selected.
class TextShowingAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextShowingAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

protected:
    virtual QString shownText() const = 0;
};

// A label reads as its caption. A result label, named by the caption beside it, reads as that
// name with the value it shows as its text ("Затухание: 1,042 дБ").
class LabelAccessible : public TextShowingAccessible {
public:
    explicit LabelAccessible(Label* label)
        : TextShowingAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const bool named = !label()->accessibleName().isEmpty();
        switch (kind) {
        case QAccessible::Name:
            return named ? label()->accessibleName() : label()->text();
        case QAccessible::Value:
            return named ? label()->text() : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    using TextShowingAccessible::text;

protected:
    QString shownText() const override { return label()->text(); }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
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

// Six significant digits; the exponent as the windows write it ("9,26505E-5").
QString chartNumber(double value, const QString& decimalSeparator) {
    static const QRegularExpression exponent(QStringLiteral("e\\+?(-?)0*(\\d)"));
    return QString::number(value, 'g', 6)
        .replace('.', decimalSeparator)
        .replace(exponent, QStringLiteral("E\\1\\2"));
}

// One axis of the summary: its title and, with points, the range of their values on it.
QString axisSummary(const QString& axis, const QString& title,
                    std::optional<std::pair<double, double>> range,
                    const QString& decimalSeparator) {
    QStringList parts;
    if (!title.isEmpty())
        parts << title;
    if (range)
        parts << "от " + chartNumber(range->first, decimalSeparator) + " до " +
                     chartNumber(range->second, decimalSeparator);
    if (parts.isEmpty())
        return {};
    return axis + ": " + parts.join(", ") + ".";
}

// The chart reads as its title, and describes what it shows: the axis titles, the ranges of the
// points on both axes and their count. Its text is the readout, while it shows.
class ChartAccessible : public TextShowingAccessible {
public:
    explicit ChartAccessible(Chart* chart)
        : TextShowingAccessible(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return chart()->titleLines().join(' ');
        case QAccessible::Description:
            return summary();
        case QAccessible::Value:
            return shownText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    using TextShowingAccessible::text;

protected:
    QString shownText() const override {
        QStringList lines;
        if (chart()->readoutShown())
            for (const Chart::ReadoutLine& line : chart()->readoutLines())
                lines << line.text;
        return lines.join('\n');
    }

private:
    Chart* chart() const { return static_cast<Chart*>(widget()); }

    QString summary() const {
        std::size_t count = 0;
        for (const auto& series : chart()->allSeries())
            count += series->count();
        const std::optional<ValueRange> range = chart()->pointRange();
        std::optional<std::pair<double, double>> xRange;
        std::optional<std::pair<double, double>> yRange;
        if (range) {
            xRange = std::pair{range->lowestX, range->highestX};
            yRange = std::pair{range->lowestY, range->highestY};
        }
        const QString& separator = chart()->decimalSeparator();
        QStringList summary{
            axisSummary("Ось x", chart()->bottomAxisTitle(), xRange, separator),
            axisSummary("Ось y", chart()->leftAxisTitle(), yRange, separator),
            "Точек: " + QString::number(count) + ".",
        };
        summary.removeAll(QString());
        return summary.join(' ');
    }
};

bool isDecoration(const QWidget* widget) {
    return qobject_cast<const Picture*>(widget) != nullptr && widget->accessibleName().isEmpty() &&
           widget->accessibleDescription().isEmpty();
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
            if (control != nullptr && !control->isWindow() && !isDecoration(control))
                listed << control;
        }
        return listed;
    }
};

QAccessibleInterface* toolkitInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("toolkit::Label"))
        return new LabelAccessible(static_cast<Label*>(object));
    if (className == QLatin1String("toolkit::UpDown"))
        return new UpDownAccessible(static_cast<UpDown*>(object));
    if (className == QLatin1String("toolkit::Chart"))
        return new ChartAccessible(static_cast<Chart*>(object));
    if (className == QLatin1String("toolkit::Picture"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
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

void nameByCaption(QWidget* control, QLabel* caption, const QLabel* unit) {
    caption->setBuddy(control);
    const QString name = nameFromCaption(caption->text());
    control->setAccessibleName(name);
    // The edit part of a list that takes typing is read as the list.
    if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->lineEdit())
        list->lineEdit()->setAccessibleName(name);
    if (unit != nullptr)
        control->setAccessibleDescription(unit->text());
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
    box.setAccessibleDescription(box.text());
}

} // namespace toolkit
