// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/line_chart.h"

#include "chart/chart_style.h"
#include "chart/pixel_columns.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace toolkit {

using namespace chart_style;

namespace {

constexpr int legendSampleLength = 24;

} // namespace

LineChart::LineChart(QWidget* parent, QString decimalSeparator)
    : QWidget(parent)
    , decimalSeparator_(std::move(decimalSeparator)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LineChart::~LineChart() = default;

void LineChart::clearTitle() {
    titles_.lines.clear();
    contentChanged();
}

void LineChart::addTitleLine(const QString& line) {
    titles_.lines.append(line);
    contentChanged();
}

void LineChart::setLeftAxisTitle(const QString& title) {
    titles_.leftAxis = title;
    contentChanged();
}

void LineChart::setBottomAxisTitle(const QString& title) {
    titles_.bottomAxis = title;
    contentChanged();
}

LineSeries& LineChart::addSeries(QColor colour, int penWidth) {
    series_.push_back(std::unique_ptr<LineSeries>(
        new LineSeries(colour, penWidth, [this] { contentChanged(); })));
    contentChanged();
    return *series_.back();
}

std::vector<const LineSeries*> LineChart::shownSeries() const {
    std::vector<const LineSeries*> shown;
    for (const auto& series : series_)
        if (series->count() > 0)
            shown.push_back(series.get());
    return shown;
}

void LineChart::setLegendVisible(bool visible) {
    legendVisible_ = visible;
    contentChanged();
}

QImage LineChart::renderImage(qreal pixelRatio) const {
    QImage image(size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    drawChart(painter);
    return image;
}

PlotTransform LineChart::plotTransform() const {
    return layout().transform;
}

ValueRange LineChart::visibleRange() const {
    return layout().range;
}

std::optional<ValueRange> LineChart::pointRange() const {
    std::optional<ValueRange> extent;
    for (const auto& series : series_) {
        if (series->count() == 0)
            continue;
        const ValueRange own{series->points().front().x(), series->points().back().x(),
                             series->lowestY(), series->highestY()};
        extent = !extent ? own
                         : ValueRange{std::min(extent->lowestX, own.lowestX),
                                      std::max(extent->highestX, own.highestX),
                                      std::min(extent->lowestY, own.lowestY),
                                      std::max(extent->highestY, own.highestY)};
    }
    return extent;
}

ValueRange LineChart::wholeRange() const {
    return pointRange().value_or(ValueRange{0, 1, 0, 1});
}

void LineChart::setView(std::optional<ValueRange> view) {
    view_ = view;
    contentChanged();
}

void LineChart::setView(const ValueRange& view, ChartLayout laidOut) {
    setView(view);
    layout_ = std::move(laidOut);
}

ChartLayout LineChart::layoutFor(const std::optional<ValueRange>& view) const {
    return layOutChart(size(), font(), titles_, decimalSeparator_, view.value_or(wholeRange()),
                       view ? AxisFit::Exact : AxisFit::WholeSteps, labelWidths_);
}

const ChartLayout& LineChart::layout() const {
    if (!layout_ || layout_->size != size()) {
        layout_ = layoutFor(view_);
        polylines_.reset();
    }
    return *layout_;
}

const std::vector<std::vector<QPointF>>& LineChart::polylines() const {
    const ChartLayout& current = layout();
    if (polylines_)
        return *polylines_;
    std::vector<std::vector<QPointF>> reduced;
    for (const auto& series : series_) {
        const std::span<const QPointF> visible =
            view_ ? series->pointsCovering(current.range.lowestX, current.range.highestX)
                  : std::span<const QPointF>(series->points());
        reduced.push_back(
            reduceToPixelColumns(visible, current.transform, reductionThreadsFor(visible.size())));
    }
    return polylines_.emplace(std::move(reduced));
}

void LineChart::contentChanged() {
    layout_.reset();
    polylines_.reset();
    if (!redrawRequested_) {
        redrawRequested_ = true;
        update();
    }
}

void LineChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        contentChanged();
    QWidget::changeEvent(event);
}

void LineChart::paintEvent(QPaintEvent*) {
    redrawRequested_ = false;
    QPainter painter(this);
    drawChart(painter);
    drawOverlays(painter);
}

void LineChart::drawOverlays(QPainter&) const {}

void LineChart::drawChart(QPainter& painter) const {
    const ChartLayout& current = layout();
    const std::vector<std::vector<QPointF>>& curves = polylines();
    const QRect& plotArea = current.transform.plotArea();

    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(gridColour, 0));
    for (const QLine& line : current.gridLines)
        painter.drawLine(line);
    painter.setPen(QPen(frameColour, 0));
    painter.drawRect(QRect(plotArea.topLeft(), plotArea.size() - QSize(1, 1)));
    for (const QLine& mark : current.tickMarks)
        painter.drawLine(mark);

    if (view_)
        painter.setClipRect(plotArea);
    for (std::size_t index = 0; index < series_.size(); ++index) {
        painter.setPen(series_[index]->pen());
        painter.drawPolyline(curves[index].data(), static_cast<int>(curves[index].size()));
    }
    painter.setClipping(false);
    if (legendVisible_)
        drawLegend(painter, plotArea);

    painter.setPen(textColour);
    painter.setFont(font());
    for (const PlacedText& text : current.labelTexts)
        painter.drawText(text.box, text.alignment, text.text);
    painter.setFont(titleFontOf(font()));
    for (const PlacedText& text : current.titleTexts)
        painter.drawText(text.box, text.alignment, text.text);
    painter.drawText(current.bottomTitle.box, current.bottomTitle.alignment,
                     current.bottomTitle.text);
    // Turned only for the left title: what is drawn over the chart follows unturned.
    painter.save();
    painter.translate(current.leftTitleCentre);
    painter.rotate(-90);
    painter.drawText(QRectF(-height(), -height(), 2 * height(), 2 * height()), Qt::AlignCenter,
                     titles_.leftAxis);
    painter.restore();
}

// Each shown curve's line and name, in drawing order, in the plot's lower right corner.
void LineChart::drawLegend(QPainter& painter, const QRect& plotArea) const {
    const std::vector<const LineSeries*> shown = shownSeries();
    if (shown.empty())
        return;
    const QFontMetrics metrics(font());
    const int longestName = plotArea.width() / 2;
    const auto nameOf = [&](const LineSeries* series) {
        return metrics.elidedText(series->name(), Qt::ElideMiddle, longestName);
    };
    int widest = 0;
    for (const LineSeries* series : shown)
        widest = std::max(widest, metrics.horizontalAdvance(nameOf(series)));
    const int width = legendSampleLength + boxPadding + widest + 2 * boxPadding;
    const int height = static_cast<int>(shown.size()) * metrics.lineSpacing() + 2 * boxPadding;
    const QRect box(plotArea.right() - boxPadding - width, plotArea.bottom() - boxPadding - height,
                    width, height);
    painter.setPen(QPen(frameColour, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const int top = box.top() + boxPadding + static_cast<int>(index) * metrics.lineSpacing();
        const int middle = top + metrics.lineSpacing() / 2;
        painter.setPen(shown[index]->pen());
        painter.drawLine(box.left() + boxPadding, middle,
                         box.left() + boxPadding + legendSampleLength, middle);
        painter.setPen(textColour);
        painter.drawText(
            QPoint(box.left() + 2 * boxPadding + legendSampleLength, top + metrics.ascent()),
            nameOf(shown[index]));
    }
}

} // namespace toolkit
