// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_readout.h"

#include "chart/chart_style.h"
#include "core/readout_numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace toolkit {

using namespace chart_style;

namespace {

const QColor readoutLineColour(96, 96, 96);
constexpr int markerRadius = 3;

// "Смещение = 2,5 мкм" from the axis title "Смещение, мкм" and the value's text; a title
// without a unit gives "Title = 2,5".
QString quantityText(const QString& axisTitle, const QString& value) {
    const qsizetype comma = axisTitle.lastIndexOf(QStringLiteral(", "));
    if (comma < 0)
        return axisTitle + " = " + value;
    return axisTitle.left(comma) + " = " + value + " " + axisTitle.mid(comma + 2);
}

// The marked points and the vertical line through the last one.
void drawMarks(QPainter& painter, const std::vector<ReadoutLine>& lines,
               const PlotTransform& transform) {
    const QRect& plotArea = transform.plotArea();
    const QPointF marked = transform.map(lines.back().point);
    painter.setPen(QPen(readoutLineColour, 0, Qt::DotLine));
    painter.drawLine(QPointF(marked.x(), plotArea.top()), QPointF(marked.x(), plotArea.bottom()));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ReadoutLine& line : lines) {
        if (line.series == nullptr)
            continue;
        painter.setPen(QPen(line.series->colour(), 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(transform.map(line.point), markerRadius, markerRadius);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

int abscissaDecimals(const std::vector<const LineSeries*>& curves) {
    int decimals = 0;
    for (const LineSeries* series : curves) {
        const std::vector<QPointF>& points = series->points();
        if (points.empty())
            continue;
        decimals = std::max(decimals, points.size() > 1
                                          ? core::abscissaDecimals(points[0].x(), points[1].x())
                                          : core::abscissaDecimals(points[0].x()));
    }
    return decimals;
}

std::vector<ReadoutLine> readoutAt(double x, const std::vector<const LineSeries*>& shown,
                                   const ReadoutQuantities& quantities) {
    std::vector<ReadoutLine> lines;
    if (shown.empty())
        return lines;
    // Read at a glance: each abscissa with the decimals its curve's step needs, each
    // attenuation with six significant digits.
    const std::string separator = quantities.decimalSeparator.toStdString();
    const auto abscissaText = [&](double value, int decimals) {
        return quantityText(quantities.xAxisTitle,
                            QString::fromStdString(core::abscissaText(value, decimals, separator)));
    };
    const auto ordinateText = [&](double value) {
        return quantityText(quantities.yAxisTitle,
                            QString::fromStdString(core::attenuationText(value, separator)));
    };
    const QPointF last = *shown.back()->nearestPoint(x);
    const QString abscissa = abscissaText(last.x(), abscissaDecimals({shown.back()}));
    if (shown.size() == 1) {
        lines.push_back({shown.back(), last, abscissa + "; " + ordinateText(last.y())});
        return lines;
    }
    lines.push_back({nullptr, last, abscissa});
    for (const LineSeries* series : shown) {
        const QPointF point = *series->nearestPoint(x);
        QString read = ordinateText(point.y());
        if (point.x() != last.x())
            read += "; " + abscissaText(point.x(), abscissaDecimals({series}));
        lines.push_back({series, point, series->name() + ": " + read});
    }
    return lines;
}

void drawReadout(QPainter& painter, const std::vector<ReadoutLine>& lines,
                 const PlotTransform& transform, const QFont& font) {
    if (lines.empty())
        return;
    drawMarks(painter, lines, transform);

    // A line wider than the plot goes onto one row per "; " part; a part still too wide loses
    // the middle of the curve's name, never its value.
    const QRect& plotArea = transform.plotArea();
    const QFontMetrics metrics(font);
    const int room = plotArea.width() - 4 * boxPadding;
    std::vector<std::pair<QString, QColor>> rows;
    for (const ReadoutLine& line : lines) {
        const QColor colour = line.series != nullptr ? line.series->colour() : textColour;
        const QStringList parts = metrics.horizontalAdvance(line.text) > room
                                      ? line.text.split(QStringLiteral("; "))
                                      : QStringList{line.text};
        for (const QString& part : parts)
            rows.emplace_back(metrics.elidedText(part, Qt::ElideMiddle, room), colour);
    }
    int widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.first));
    const QRect box(plotArea.left() + boxPadding, plotArea.top() + boxPadding,
                    widest + 2 * boxPadding,
                    static_cast<int>(rows.size()) * metrics.lineSpacing() + 2 * boxPadding);
    painter.setPen(QPen(gridColour, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setFont(font);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        painter.setPen(rows[index].second);
        painter.drawText(
            QPoint(box.left() + boxPadding, box.top() + boxPadding + metrics.ascent() +
                                                static_cast<int>(index) * metrics.lineSpacing()),
            rows[index].first);
    }
}

} // namespace toolkit
