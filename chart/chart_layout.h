// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where everything of a chart stands at one size: the plot area and its axes' scales, the grid
// and tick marks, the tick labels and the titles. The curves are not part of it: they are
// reduced onto its transform afterwards.

#include "chart/plot_transform.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLine>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace toolkit {

// The texts a chart sets around its plot.
struct ChartTitles {
    QStringList lines; // the chart title, drawn centred above the plot
    QString leftAxis;
    QString bottomAxis;
};

// How the axes fit the range they show: widened outwards to whole steps (the whole curves), or
// exactly (a zoomed or panned view).
enum class AxisFit { WholeSteps, Exact };

struct PlacedText {
    QRectF box;
    int alignment;
    QString text;
};

struct ChartLayout {
    QSize size;
    PlotTransform transform;
    ValueRange range; // what the axes show
    std::vector<QLine> gridLines = {};
    std::vector<QLine> tickMarks = {};
    std::vector<PlacedText> labelTexts = {};
    std::vector<PlacedText> titleTexts = {};
    PlacedText bottomTitle = {};
    // The left axis title is drawn turned, centred here.
    QPointF leftTitleCentre = {};
};

// The widths of tick labels in one font, kept from layout to layout: the same labels come up
// again as a layout tries scales, and as zoom and pan lay the chart out again.
class LabelWidths {
public:
    // Forgets the widths unless they were measured in `font`.
    void measureIn(const QFont& font);
    // The width of `label` by `metrics` of that font.
    int of(const QString& label, const QFontMetrics& metrics);

private:
    std::optional<QFont> font_;
    QHash<QString, int> widths_;
};

// The chart of `size` in `font` (titles in its bold cut) showing `shown`, tick labels written
// with `decimalSeparator`.
ChartLayout layOutChart(QSize size, const QFont& font, const ChartTitles& titles,
                        const QString& decimalSeparator, const ValueRange& shown, AxisFit fit,
                        LabelWidths& labelWidths);

} // namespace toolkit
