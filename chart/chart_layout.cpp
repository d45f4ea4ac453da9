// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_layout.h"

#include "chart/chart_style.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

constexpr int outerMargin = 10;
constexpr int tickLength = 4;
constexpr int labelGap = 3;
constexpr int titleGap = 6;
constexpr int minimumTickSpacingX = 60;
constexpr int minimumTickSpacingY = 36;
constexpr int minimumLabelGap = 12;

// A label cache beyond this size starts again: zoom and pan make new labels without end.
constexpr qsizetype mostKeptLabelWidths = 4096;

// What one layout is measured with.
struct Measures {
    QSize size;
    QFontMetrics label;
    QFontMetrics title;
    const QString& decimalSeparator;
    AxisFit fit;
    LabelWidths& labelWidths;

    int labelWidth(const QString& text) const { return labelWidths.of(text, label); }
};

AxisScale scaleOf(const Measures& measures, double lowest, double highest, int maximumTicks) {
    return measures.fit == AxisFit::Exact ? exactScale(lowest, highest, maximumTicks)
                                          : niceScale(lowest, highest, maximumTicks);
}

int widestLabel(const std::vector<Tick>& ticks, const Measures& measures) {
    int widest = 0;
    for (const Tick& tick : ticks)
        widest = std::max(widest, measures.labelWidth(tick.label));
    return widest;
}

// The pixel row or column that a one-pixel line at `position` covers.
int pixelAt(double position) {
    return static_cast<int>(std::floor(position + 1e-6));
}

// The plot's top and bottom rows. From the top: the title lines, the plot, the tick labels, the
// bottom axis title.
std::pair<int, int> plotRows(const Measures& measures, const ChartTitles& titles) {
    const int titleHeight = static_cast<int>(titles.lines.size()) * measures.title.lineSpacing();
    const int top = outerMargin + titleHeight + (titles.lines.isEmpty() ? 0 : titleGap) +
                    measures.label.height() / 2;
    const int bottomTitleHeight =
        titles.bottomAxis.isEmpty() ? 0 : measures.title.height() + titleGap;
    const int bottom = measures.size.height() - 1 - outerMargin - bottomTitleHeight -
                       measures.label.height() - labelGap - tickLength;
    return {top, bottom};
}

// The fewest x ticks whose labels keep apart on a plot from `left` to `right`.
AxisScale xScaleBetween(const Measures& measures, const ValueRange& shown, int left, int right) {
    const int plotWidth = std::max(1, right - left);
    for (int maximumTicks = std::max(1, plotWidth / minimumTickSpacingX);; --maximumTicks) {
        const AxisScale scale = scaleOf(measures, shown.lowestX, shown.highestX, maximumTicks);
        const double stepWidth = plotWidth * scale.step / (scale.maximum - scale.minimum);
        if (maximumTicks == 1 ||
            widestLabel(ticksOf(scale, measures.decimalSeparator), measures) + minimumLabelGap <=
                stepWidth)
            return scale;
    }
}

// The plot's right column: a last x label centred on it stays inside the margin. (A zoomed
// range narrower than its step may hold no tick.)
int plotRight(const Measures& measures, const ValueRange& shown, int left) {
    const int provisionalRight = measures.size.width() - 1 - outerMargin;
    const std::vector<Tick> provisionalTicks =
        ticksOf(xScaleBetween(measures, shown, left, provisionalRight), measures.decimalSeparator);
    const int lastLabelHalf =
        provisionalTicks.empty() ? 0 : measures.labelWidth(provisionalTicks.back().label) / 2;
    return std::max(left + 1, measures.size.width() - 1 - std::max(outerMargin, lastLabelHalf + 2));
}

// Grid lines, tick marks and labels: each x tick below the plot, each y tick left of it.
void placeTicks(ChartLayout& layout, const Measures& measures, const std::vector<Tick>& xTicks,
                const std::vector<Tick>& yTicks, const AxisScale& xScale, const AxisScale& yScale) {
    const QRect& plotArea = layout.transform.plotArea();
    const int width = measures.size.width();
    const int labelHeight = measures.label.height();
    std::vector<QLine> rowLines;
    std::vector<QLine> rowMarks;
    for (const Tick& tick : xTicks) {
        const double x = layout.transform.map({tick.value, yScale.minimum}).x();
        const int column = pixelAt(x);
        layout.gridLines.emplace_back(column, plotArea.top(), column, plotArea.bottom());
        layout.tickMarks.emplace_back(column, plotArea.bottom() + 1, column,
                                      plotArea.bottom() + tickLength);
        layout.labelTexts.push_back(
            {QRectF(x - width, plotArea.bottom() + tickLength + labelGap, 2 * width, labelHeight),
             Qt::AlignHCenter | Qt::AlignTop, tick.label});
    }
    for (const Tick& tick : yTicks) {
        const double y = layout.transform.map({xScale.minimum, tick.value}).y();
        const int row = pixelAt(y);
        rowLines.emplace_back(plotArea.left(), row, plotArea.right(), row);
        rowMarks.emplace_back(plotArea.left() - tickLength, row, plotArea.left() - 1, row);
        layout.labelTexts.push_back(
            {QRectF(0, y - labelHeight, plotArea.left() - tickLength - labelGap, 2 * labelHeight),
             Qt::AlignRight | Qt::AlignVCenter, tick.label});
    }
    layout.gridLines.insert(layout.gridLines.end(), rowLines.begin(), rowLines.end());
    layout.tickMarks.insert(layout.tickMarks.end(), rowMarks.begin(), rowMarks.end());
}

// The chart title centred over the plot, or over the chart when it would reach past the
// margin; the bottom axis title centred under the plot, the left one beside it.
void placeTitles(ChartLayout& layout, const Measures& measures, const ChartTitles& titles) {
    const QRect& plotArea = layout.transform.plotArea();
    const int width = measures.size.width();
    const int height = measures.size.height();
    const QFontMetrics& metrics = measures.title;
    const double plotCentreX = (plotArea.left() + plotArea.right()) / 2.0;
    const double shift = plotCentreX - width / 2.0;
    for (qsizetype line = 0; line < titles.lines.size(); ++line) {
        PlacedText text{
            QRectF(0, outerMargin + line * metrics.lineSpacing(), width, metrics.lineSpacing()),
            Qt::AlignHCenter | Qt::AlignTop, titles.lines[line]};
        if (metrics.horizontalAdvance(text.text) / 2.0 + std::abs(shift) <=
            width / 2.0 - outerMargin)
            text.box.translate(shift, 0);
        layout.titleTexts.push_back(text);
    }
    layout.bottomTitle = {QRectF(plotCentreX - width, height - outerMargin - metrics.height(),
                                 2 * width, metrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, titles.bottomAxis};
    layout.leftTitleCentre = {outerMargin + metrics.height() / 2.0,
                              (plotArea.top() + plotArea.bottom()) / 2.0};
}

} // namespace

void LabelWidths::measureIn(const QFont& font) {
    if (font_ == font)
        return;
    font_ = font;
    widths_.clear();
}

int LabelWidths::of(const QString& label, const QFontMetrics& metrics) {
    const auto known = widths_.constFind(label);
    if (known != widths_.constEnd())
        return *known;
    if (widths_.size() >= mostKeptLabelWidths)
        widths_.clear();
    return *widths_.insert(label, metrics.horizontalAdvance(label));
}

ChartLayout layOutChart(QSize size, const QFont& font, const ChartTitles& titles,
                        const QString& decimalSeparator, const ValueRange& shown, AxisFit fit,
                        LabelWidths& labelWidths) {
    labelWidths.measureIn(font);
    const Measures measures{
        size, QFontMetrics(font), QFontMetrics(chart_style::titleFontOf(font)), decimalSeparator,
        fit,  labelWidths};

    const auto [top, bottom] = plotRows(measures, titles);
    const int plotHeight = std::max(1, bottom - top);
    const AxisScale yScale = scaleOf(measures, shown.lowestY, shown.highestY,
                                     std::max(1, plotHeight / minimumTickSpacingY));
    const std::vector<Tick> yTicks = ticksOf(yScale, decimalSeparator);

    // Columns from the left: the left axis title, tick labels, the plot.
    const int leftTitleWidth = titles.leftAxis.isEmpty() ? 0 : measures.title.height() + titleGap;
    const int left =
        outerMargin + leftTitleWidth + widestLabel(yTicks, measures) + labelGap + tickLength;
    const int right = plotRight(measures, shown, left);
    const AxisScale xScale = xScaleBetween(measures, shown, left, right);
    const std::vector<Tick> xTicks = ticksOf(xScale, decimalSeparator);

    const QRect plotArea(QPoint(left, top), QPoint(right, std::max(top + 1, bottom)));
    ChartLayout layout{.size = size,
                       .transform = PlotTransform(plotArea, xScale, yScale),
                       .range = {xScale.minimum, xScale.maximum, yScale.minimum, yScale.maximum}};
    placeTicks(layout, measures, xTicks, yTicks, xScale, yScale);
    placeTitles(layout, measures, titles);
    return layout;
}

} // namespace toolkit
