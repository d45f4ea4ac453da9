// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_accessible.h"

#include "chart/chart.h"
#include "chart/chart_summary.h"
#include "toolkit/spoken_number.h"
#include "toolkit/text_showing_accessible.h"

#include <QAccessible>

#include <optional>
#include <string>
#include <vector>

namespace toolkit {

namespace {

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
        const std::vector<const LineSeries*> shown = chart()->shownSeries();
        std::vector<std::string> names;
        std::size_t count = 0;
        for (const LineSeries* series : shown) {
            names.push_back(series->name().toStdString());
            count += series->count();
        }
        SummaryAxis x{.title = chart()->bottomAxisTitle().toStdString()};
        SummaryAxis y{.title = chart()->leftAxisTitle().toStdString()};
        if (const std::optional<ValueRange> range = chart()->pointRange()) {
            x.lowest = range->lowestX;
            x.highest = range->highestX;
            y.lowest = range->lowestY;
            y.highest = range->highestY;
        }
        // Written as the windows write values; spoken without E-notation, counts exact.
        const QString separator = chart()->decimalSeparator();
        return spokenENotation(
            QString::fromStdString(
                chartSummary(names, x, abscissaDecimals(shown), y, count, separator.toStdString())),
            separator.isEmpty() ? QChar('.') : separator.front());
    }
};

QAccessibleInterface* chartInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("toolkit::Chart"))
        return new ChartAccessible(static_cast<Chart*>(object));
    return nullptr;
}

} // namespace

void installChartAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace toolkit
