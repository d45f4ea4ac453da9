// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart.h"

#include "core/number_format.h"
#include "core/processors.h"
#include "toolkit/pixel_columns.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <span>

namespace toolkit {

namespace {

constexpr int outerMargin = 10;
constexpr int tickLength = 4;
constexpr int labelGap = 3;
constexpr int titleGap = 6;
constexpr int minimumTickSpacingX = 60;
constexpr int minimumTickSpacingY = 36;
constexpr int minimumLabelGap = 12;

const QColor textColour(0, 0, 0);
const QColor frameColour(0, 0, 0);
const QColor gridColour(216, 216, 216);
const QColor readoutLineColour(96, 96, 96);

constexpr int markerRadius = 3;
constexpr int boxPadding = 4;
constexpr int legendSampleLength = 24;
// A drag shorter than this in both directions is a click.
constexpr int dragThreshold = 3;
constexpr double zoomStep = 0.8;       // per wheel notch or "+"
constexpr double panStep = 0.1;        // of the plot per arrow key
constexpr double narrowestView = 1e-9; // of the whole span, so doubles keep the ticks apart
constexpr double widestView = 1e3;
// Measured in bench/chart_bench.cpp (reduction): from this many visible points on, threads
// reduce them to pixel columns faster than one.
constexpr std::size_t pointsWorthReductionThreads = 65536;
constexpr std::size_t mostReductionThreads = 8;
// A series from this size on gives its memory back to the system when cleared.
constexpr std::size_t largeSeriesBytes = std::size_t{1} << 20;

// The smallest step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// `maximumTicks` parts.
double niceStep(double span, int maximumTicks) {
    const double rough = span / maximumTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double multiple : {1.0, 2.0, 5.0})
        if (multiple * magnitude >= rough)
            return multiple * magnitude;
    return 10 * magnitude;
}

// The range widened outwards to whole steps; an empty range is first widened around its value.
AxisScale niceScale(double lowest, double highest, int maximumTicks) {
    if (highest <= lowest) {
        const double widening = lowest == 0 ? 1 : std::abs(lowest) / 10;
        lowest -= widening;
        highest += widening;
    }
    const double step = niceStep(highest - lowest, maximumTicks);
    return {std::floor(lowest / step) * step, std::ceil(highest / step) * step, step};
}

// A zoomed axis shows its range exactly, ticked by the same rule.
AxisScale exactScale(double lowest, double highest, int maximumTicks) {
    return {lowest, highest, niceStep(highest - lowest, maximumTicks)};
}

struct Tick {
    double value;
    QString label;
};

// Ticks at whole multiples of the step, labelled with just enough decimals for the step.
std::vector<Tick> ticksOf(const AxisScale& scale, const QString& decimalPoint) {
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
    const auto first = std::llround(std::ceil(scale.minimum / scale.step - 1e-9));
    const auto last = std::llround(std::floor(scale.maximum / scale.step + 1e-9));
    std::vector<Tick> ticks;
    for (auto multiple = first; multiple <= last; ++multiple) {
        const double value = static_cast<double>(multiple) * scale.step;
        ticks.push_back({value, QString::number(value, 'f', decimals).replace('.', decimalPoint)});
    }
    return ticks;
}

int widestLabel(const std::vector<Tick>& ticks, const QFontMetrics& metrics) {
    int widest = 0;
    for (const Tick& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.label));
    return widest;
}

// The pixel row or column that a one-pixel line at `position` covers.
int pixelAt(double position) {
    return static_cast<int>(std::floor(position + 1e-6));
}

// The range of the points of all series; none without points.
std::optional<ValueRange> pointRangeOf(const std::vector<std::unique_ptr<LineSeries>>& allSeries) {
    std::optional<ValueRange> extent;
    for (const auto& series : allSeries) {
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

std::size_t reductionThreadsFor(std::size_t pointCount) {
    if (pointCount < pointsWorthReductionThreads)
        return 1;
    static const std::size_t threads = std::min(core::usableProcessors(), mostReductionThreads);
    return threads;
}

// What the axes show of the points: without points 0 to 1 on both.
ValueRange extentOf(const std::vector<std::unique_ptr<LineSeries>>& allSeries) {
    return pointRangeOf(allSeries).value_or(ValueRange{0, 1, 0, 1});
}

// The points from `lowestX` to `highestX` and the one beyond each end, so that the line runs on
// to the edge of the plot. Two binary searches.
std::span<const QPointF> pointsBetween(const std::vector<QPointF>& points, double lowestX,
                                       double highestX) {
    const auto byX = [](const QPointF& point, double x) { return point.x() < x; };
    auto first = std::lower_bound(points.begin(), points.end(), lowestX, byX);
    auto last = std::upper_bound(points.begin(), points.end(), highestX,
                                 [](double x, const QPointF& point) { return x < point.x(); });
    if (first != points.begin())
        --first;
    if (last != points.end())
        ++last;
    return {first, last};
}

struct PlacedText {
    QRectF box;
    int alignment;
    QString text;
};

// Titles are set in the bold cut of the chart's font.
QFont titleFontOf(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

// "Смещение = 2,5 мкм" from the axis title "Смещение, мкм" and the value's text; a title
// without a unit gives "Title = 2,5".
QString quantityText(const QString& axisTitle, const QString& value) {
    const qsizetype comma = axisTitle.lastIndexOf(QStringLiteral(", "));
    if (comma < 0)
        return axisTitle + " = " + value;
    return axisTitle.left(comma) + " = " + value + " " + axisTitle.mid(comma + 2);
}

// The range kept about its centre, no narrower or wider than the whole range allows.
std::pair<double, double> limitedRange(double lowest, double highest, double wholeLowest,
                                       double wholeHighest) {
    const double magnitude = std::max({std::abs(wholeLowest), std::abs(wholeHighest), 1.0});
    const double whole = std::max(wholeHighest - wholeLowest, magnitude * narrowestView);
    const double span = std::clamp(highest - lowest, whole * narrowestView, whole * widestView);
    const double centre = (lowest + highest) / 2;
    return {centre - span / 2, centre + span / 2};
}

} // namespace

// ---------------------------------------------------------------------------------------------

LineSeries::LineSeries(Chart& chart, QColor colour, int penWidth)
    : chart_(chart)
    , colour_(colour)
    , penWidth_(penWidth) {}

void LineSeries::replacePoints(std::vector<QPointF> points) {
    [[maybe_unused]] const bool large = points_.capacity() * sizeof(QPointF) >= largeSeriesBytes;
    points_ = std::move(points);
    reachedPlaces_ = points_.size();
#ifdef __GLIBC__
    // glibc keeps freed memory of the growing vector in its heap after a large curve; give it
    // back to the system at once.
    if (large)
        malloc_trim(0);
#endif
}

void LineSeries::clear() {
    replacePoints({});
    chart_.contentChanged();
}

void LineSeries::clearForRefill() {
    points_.clear();
    chart_.contentChanged();
}

void LineSeries::reserve(std::size_t pointCount) {
    if (pointCount <= points_.capacity())
        return;
    points_.reserve(pointCount);
    reachedPlaces_ = points_.size();
}

void LineSeries::releaseSpareMemory() {
    // Places no point has reached hold no pages. Growing by doubling leaves up to as many
    // spare places as points: those stay too.
    const std::size_t spare = reachedPlaces_ - points_.size();
    if (spare * sizeof(QPointF) >= largeSeriesBytes && spare > points_.size())
        replacePoints(std::vector<QPointF>(points_.begin(), points_.end()));
}

void LineSeries::copyPoints(const LineSeries& other) {
    replacePoints(other.points_);
    lowestY_ = other.lowestY_;
    highestY_ = other.highestY_;
    chart_.contentChanged();
}

void LineSeries::setName(const QString& name) {
    name_ = name;
    chart_.contentChanged();
}

std::optional<QPointF> LineSeries::nearestPoint(double x) const {
    if (points_.empty())
        return std::nullopt;
    const auto after =
        std::lower_bound(points_.begin(), points_.end(), x,
                         [](const QPointF& point, double value) { return point.x() < value; });
    if (after == points_.begin())
        return *after;
    const auto before = std::prev(after);
    if (after == points_.end() || x - before->x() <= after->x() - x)
        return *before;
    return *after;
}

namespace {

// Whether each x is not below the one before, the first not below the last point.
bool inAscendingOrderAfter(const std::vector<QPointF>& points, std::span<const double> x) {
    double previous = points.empty() ? x.front() : points.back().x();
    for (const double next : x) {
        if (!(next >= previous))
            return false;
        previous = next;
    }
    return true;
}

} // namespace

void LineSeries::addPoint(double x, double y) {
    if (points_.empty()) {
        lowestY_ = highestY_ = y;
    } else {
        lowestY_ = std::min(lowestY_, y);
        highestY_ = std::max(highestY_, y);
    }
    if (points_.empty() || x >= points_.back().x()) {
        points_.emplace_back(x, y);
    } else {
        const auto after =
            std::upper_bound(points_.begin(), points_.end(), x,
                             [](double value, const QPointF& point) { return value < point.x(); });
        points_.emplace(after, x, y);
    }
}

void LineSeries::append(double x, double y) {
    addPoint(x, y);
    pointsAdded();
}

void LineSeries::append(std::span<const double> x, std::span<const double> y) {
    const std::size_t count = std::min(x.size(), y.size());
    if (count == 0)
        return;
    if (points_.capacity() - points_.size() < count)
        points_.reserve(std::max(points_.size() + count, 2 * points_.capacity()));
    if (inAscendingOrderAfter(points_, x.first(count))) {
        appendAscending(x.first(count), y.first(count));
    } else {
        for (std::size_t i = 0; i < count; ++i)
            addPoint(x[i], y[i]);
    }
    pointsAdded();
}

void LineSeries::appendAscending(std::span<const double> x, std::span<const double> y) {
    if (points_.empty())
        lowestY_ = highestY_ = y.front();
    for (std::size_t i = 0; i < x.size(); ++i) {
        lowestY_ = std::min(lowestY_, y[i]);
        highestY_ = std::max(highestY_, y[i]);
        points_.emplace_back(x[i], y[i]);
    }
}

void LineSeries::pointsAdded() {
    reachedPlaces_ = std::max(reachedPlaces_, points_.size());
    chart_.contentChanged();
}

QPen LineSeries::pen() const {
    QPen pen(colour_, penWidth_, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

PlotTransform::PlotTransform(const QRect& plotArea, const AxisScale& x, const AxisScale& y)
    : plotArea_(plotArea)
    , xFactor_((plotArea.right() - plotArea.left()) / (x.maximum - x.minimum))
    , xOffset_(plotArea.left() - xFactor_ * x.minimum)
    , yFactor_((plotArea.top() - plotArea.bottom()) / (y.maximum - y.minimum))
    , yOffset_(plotArea.bottom() - yFactor_ * y.minimum) {}

// ---------------------------------------------------------------------------------------------

struct Chart::Layout {
    Layout(QSize size, const PlotTransform& transform)
        : size(size)
        , transform(transform) {}

    QSize size;
    PlotTransform transform;
    ValueRange range;
    std::vector<int> gridColumns;
    std::vector<int> gridRows;
    std::vector<PlacedText> titleTexts;
    PlacedText bottomTitle;
    std::vector<PlacedText> labelTexts;
    QPointF leftTitleCentre;
    std::vector<std::vector<QPointF>> polylines;
};

Chart::Chart(QWidget* parent, QString decimalSeparator)
    : QWidget(parent)
    , decimalSeparator_(std::move(decimalSeparator)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Right button presses and releases reach the chart: a right drag pans, a right click asks
    // for the context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

Chart::~Chart() = default;

void Chart::clearTitle() {
    titleLines_.clear();
    contentChanged();
}

void Chart::addTitleLine(const QString& line) {
    titleLines_.append(line);
    contentChanged();
}

void Chart::setLeftAxisTitle(const QString& title) {
    leftAxisTitle_ = title;
    contentChanged();
}

void Chart::setBottomAxisTitle(const QString& title) {
    bottomAxisTitle_ = title;
    contentChanged();
}

LineSeries& Chart::addSeries(QColor colour, int penWidth) {
    series_.push_back(std::unique_ptr<LineSeries>(new LineSeries(*this, colour, penWidth)));
    contentChanged();
    return *series_.back();
}

std::vector<const LineSeries*> Chart::shownSeries() const {
    std::vector<const LineSeries*> shown;
    for (const auto& series : series_)
        if (series->count() > 0)
            shown.push_back(series.get());
    return shown;
}

void Chart::setLegendVisible(bool visible) {
    legendVisible_ = visible;
    contentChanged();
}

QImage Chart::renderImage(qreal pixelRatio) const {
    QImage image(size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    draw(painter);
    return image;
}

void Chart::drawChart(QPainter& painter) const {
    draw(painter);
}

PlotTransform Chart::plotTransform() const {
    return layout().transform;
}

std::optional<ValueRange> Chart::pointRange() const {
    return pointRangeOf(series_);
}

ValueRange Chart::visibleRange() const {
    return layout().range;
}

void Chart::viewChanged(std::optional<ValueRange> view) {
    if (view) {
        const ValueRange whole = extentOf(series_);
        const auto [lowestX, highestX] =
            limitedRange(view->lowestX, view->highestX, whole.lowestX, whole.highestX);
        const auto [lowestY, highestY] =
            limitedRange(view->lowestY, view->highestY, whole.lowestY, whole.highestY);
        view = ValueRange{lowestX, highestX, lowestY, highestY};
    }
    view_ = view;
    contentChanged();
}

void Chart::showWholeCurves() {
    viewChanged(std::nullopt);
}

void Chart::zoomToRectangle(const QRect& pixels) {
    const PlotTransform& transform = layout().transform;
    const QRect clipped = pixels.intersected(transform.plotArea());
    if (clipped.width() < dragThreshold || clipped.height() < dragThreshold)
        return;
    const QPointF topLeft = transform.valueAt(clipped.topLeft());
    const QPointF bottomRight = transform.valueAt(clipped.bottomRight());
    viewChanged(ValueRange{topLeft.x(), bottomRight.x(), bottomRight.y(), topLeft.y()});
}

void Chart::zoomAround(const QPointF& position, double factor) {
    const ValueRange current = layout().range;
    const QPointF centre = layout().transform.valueAt(position);
    const auto scaled = [factor](double from, double to, double around) {
        return std::pair{around - (around - from) * factor, around + (to - around) * factor};
    };
    const auto [lowestX, highestX] = scaled(current.lowestX, current.highestX, centre.x());
    const auto [lowestY, highestY] = scaled(current.lowestY, current.highestY, centre.y());
    viewChanged(ValueRange{lowestX, highestX, lowestY, highestY});
}

void Chart::panByPixels(const QPointF& pixels) {
    const PlotTransform& transform = layout().transform;
    const QPointF shift = transform.valueAt({0, 0}) - transform.valueAt(pixels);
    const ValueRange current = layout().range;
    viewChanged(ValueRange{current.lowestX + shift.x(), current.highestX + shift.x(),
                           current.lowestY + shift.y(), current.highestY + shift.y()});
}

void Chart::showReadoutAt(const QPoint& position) {
    if (!layout().transform.plotArea().contains(position)) {
        hideReadout();
        return;
    }
    readoutPosition_ = position;
    update();
}

void Chart::hideReadout() {
    if (!readoutPosition_)
        return;
    readoutPosition_.reset();
    update();
}

QString Chart::valueText(double value) const {
    return QString::fromStdString(core::formatGeneral(value, decimalSeparator_.toStdString()));
}

std::vector<Chart::ReadoutLine> Chart::readoutLines() const {
    std::vector<ReadoutLine> lines;
    const std::vector<const LineSeries*> shown = shownSeries();
    if (!readoutPosition_ || shown.empty())
        return lines;
    const double x = layout().transform.valueAt(*readoutPosition_).x();
    const QPointF last = *shown.back()->nearestPoint(x);
    const QString abscissa = quantityText(bottomAxisTitle_, valueText(last.x()));
    if (shown.size() == 1) {
        lines.push_back({shown.back(), last,
                         abscissa + "; " + quantityText(leftAxisTitle_, valueText(last.y()))});
        return lines;
    }
    // Several curves: the abscissa once, then each curve's value by its name; a curve whose
    // nearest point lies elsewhere names its own abscissa too.
    lines.push_back({nullptr, last, abscissa});
    for (const LineSeries* series : shown) {
        const QPointF point = *series->nearestPoint(x);
        QString text = quantityText(leftAxisTitle_, valueText(point.y()));
        if (point.x() != last.x())
            text += "; " + quantityText(bottomAxisTitle_, valueText(point.x()));
        lines.push_back({series, point, series->name() + ": " + text});
    }
    return lines;
}

void Chart::paintEvent(QPaintEvent*) {
    redrawRequested_ = false;
    QPainter painter(this);
    draw(painter);
    drawReadout(painter);
    if (drag_ == Drag::Zoom) {
        painter.setPen(QPen(frameColour, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragLast_).normalized());
    }
}

// The marked points, a thin vertical line through the last curve's point, and the values in
// the plot's upper left corner, each line in its curve's colour.
void Chart::drawReadout(QPainter& painter) const {
    const std::vector<ReadoutLine> lines = readoutLines();
    if (lines.empty())
        return;
    const PlotTransform& transform = layout().transform;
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

    // A line wider than the plot goes onto one row per "; " part; a part still too wide loses
    // the middle of the curve's name, never its value.
    const QFontMetrics metrics(font());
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
    painter.setFont(font());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        painter.setPen(rows[index].second);
        painter.drawText(
            QPoint(box.left() + boxPadding, box.top() + boxPadding + metrics.ascent() +
                                                static_cast<int>(index) * metrics.lineSpacing()),
            rows[index].first);
    }
}

// Each shown curve's line and name, in drawing order, in the plot's lower right corner.
void Chart::drawLegend(QPainter& painter, const QRect& plotArea) const {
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

void Chart::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    dragStart_ = dragLast_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        drag_ = Drag::Zoom;
    else if (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton)
        drag_ = Drag::Pan;
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    switch (drag_) {
    case Drag::None:
        showReadoutAt(position);
        return;
    case Drag::Zoom:
        dragLast_ = position;
        update();
        return;
    case Drag::Pan:
        panByPixels(position - dragLast_);
        dragLast_ = position;
        return;
    }
}

void Chart::mouseReleaseEvent(QMouseEvent* event) {
    const Drag ended = drag_;
    drag_ = Drag::None;
    const QPoint position = event->position().toPoint();
    const QPoint moved = position - dragStart_;
    const bool click = std::abs(moved.x()) < dragThreshold && std::abs(moved.y()) < dragThreshold;
    if (ended == Drag::Zoom) {
        update();
        if (!click)
            zoomToRectangle(QRect(dragStart_, position).normalized());
    } else if (ended == Drag::Pan && click && event->button() == Qt::RightButton) {
        emit contextMenuRequested(event->globalPosition().toPoint());
    }
}

void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        showWholeCurves();
}

void Chart::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomAround(event->position(), std::pow(zoomStep, notches));
    event->accept();
}

void Chart::leaveEvent(QEvent* event) {
    hideReadout();
    QWidget::leaveEvent(event);
}

void Chart::keyPressEvent(QKeyEvent* event) {
    const PlotTransform& transform = layout().transform;
    const QRect& plotArea = transform.plotArea();
    const ValueRange& range = layout().range;
    const QPointF centre =
        transform.map({(range.lowestX + range.highestX) / 2, (range.lowestY + range.highestY) / 2});
    const double across = panStep * plotArea.width();
    const double upwards = panStep * plotArea.height();
    switch (event->key()) {
    case Qt::Key_Escape:
        hideReadout();
        break;
    case Qt::Key_Home:
        showWholeCurves();
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAround(centre, zoomStep);
        break;
    case Qt::Key_Minus:
        zoomAround(centre, 1 / zoomStep);
        break;
    case Qt::Key_Left:
        panByPixels({across, 0});
        break;
    case Qt::Key_Right:
        panByPixels({-across, 0});
        break;
    case Qt::Key_Up:
        panByPixels({0, upwards});
        break;
    case Qt::Key_Down:
        panByPixels({0, -upwards});
        break;
    case Qt::Key_Menu:
        emit contextMenuRequested(mapToGlobal(centre.toPoint()));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Chart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        contentChanged();
    QWidget::changeEvent(event);
}

void Chart::contentChanged() {
    layout_.reset();
    if (!redrawRequested_) {
        redrawRequested_ = true;
        update();
    }
}

const Chart::Layout& Chart::layout() const {
    if (layout_ && layout_->size == size())
        return *layout_;

    const QFontMetrics labelMetrics(font());
    const QFontMetrics titleMetrics(titleFontOf(font()));
    const QString& decimalPoint = decimalSeparator_;
    const int labelHeight = labelMetrics.height();

    const ValueRange extent = view_.value_or(extentOf(series_));
    const auto scaleOf = view_ ? exactScale : niceScale;

    // Rows from the top: title lines, the plot, tick labels, the bottom axis title.
    const int titleHeight = static_cast<int>(titleLines_.size()) * titleMetrics.lineSpacing();
    const int top =
        outerMargin + titleHeight + (titleLines_.isEmpty() ? 0 : titleGap) + labelHeight / 2;
    const int bottomTitleHeight = bottomAxisTitle_.isEmpty() ? 0 : titleMetrics.height() + titleGap;
    const int bottom =
        height() - 1 - outerMargin - bottomTitleHeight - labelHeight - labelGap - tickLength;
    const int plotHeight = std::max(1, bottom - top);
    const AxisScale yScale =
        scaleOf(extent.lowestY, extent.highestY, std::max(1, plotHeight / minimumTickSpacingY));
    const std::vector<Tick> yTicks = ticksOf(yScale, decimalPoint);

    // Columns from the left: the left axis title, tick labels, the plot.
    const int leftTitleWidth = leftAxisTitle_.isEmpty() ? 0 : titleMetrics.height() + titleGap;
    const int left =
        outerMargin + leftTitleWidth + widestLabel(yTicks, labelMetrics) + labelGap + tickLength;

    // The fewest x ticks whose labels keep apart; the last label is centred on the right edge.
    const auto xScaleFor = [&](int right) {
        const int plotWidth = std::max(1, right - left);
        for (int maximumTicks = std::max(1, plotWidth / minimumTickSpacingX);; --maximumTicks) {
            const AxisScale scale = scaleOf(extent.lowestX, extent.highestX, maximumTicks);
            const double stepWidth = plotWidth * scale.step / (scale.maximum - scale.minimum);
            if (maximumTicks == 1 ||
                widestLabel(ticksOf(scale, decimalPoint), labelMetrics) + minimumLabelGap <=
                    stepWidth)
                return scale;
        }
    };
    const int provisionalRight = width() - 1 - outerMargin;
    const std::vector<Tick> provisionalTicks = ticksOf(xScaleFor(provisionalRight), decimalPoint);
    const int lastLabelHalf = labelMetrics.horizontalAdvance(provisionalTicks.back().label) / 2;
    const int right = std::max(left + 1, width() - 1 - std::max(outerMargin, lastLabelHalf + 2));
    const AxisScale xScale = xScaleFor(right);
    const std::vector<Tick> xTicks = ticksOf(xScale, decimalPoint);

    const QRect plotArea(QPoint(left, top), QPoint(right, std::max(top + 1, bottom)));
    auto built = std::make_unique<Layout>(size(), PlotTransform(plotArea, xScale, yScale));
    Layout& result = *built;
    result.range = {xScale.minimum, xScale.maximum, yScale.minimum, yScale.maximum};

    for (const Tick& tick : xTicks) {
        const double x = result.transform.map({tick.value, yScale.minimum}).x();
        result.gridColumns.push_back(pixelAt(x));
        result.labelTexts.push_back({QRectF(x - width(), plotArea.bottom() + tickLength + labelGap,
                                            2 * width(), labelHeight),
                                     Qt::AlignHCenter | Qt::AlignTop, tick.label});
    }
    for (const Tick& tick : yTicks) {
        const double y = result.transform.map({xScale.minimum, tick.value}).y();
        result.gridRows.push_back(pixelAt(y));
        result.labelTexts.push_back(
            {QRectF(0, y - labelHeight, plotArea.left() - tickLength - labelGap, 2 * labelHeight),
             Qt::AlignRight | Qt::AlignVCenter, tick.label});
    }

    const double plotCentreX = (plotArea.left() + plotArea.right()) / 2.0;
    for (qsizetype line = 0; line < titleLines_.size(); ++line)
        result.titleTexts.push_back({QRectF(0, outerMargin + line * titleMetrics.lineSpacing(),
                                            width(), titleMetrics.lineSpacing()),
                                     Qt::AlignHCenter | Qt::AlignTop, titleLines_[line]});
    // Centre the title over the plot, or over the chart when it would reach past the margin.
    for (PlacedText& text : result.titleTexts) {
        const int textWidth = titleMetrics.horizontalAdvance(text.text);
        const double shift = plotCentreX - width() / 2.0;
        if (textWidth / 2.0 + std::abs(shift) <= width() / 2.0 - outerMargin)
            text.box.translate(shift, 0);
    }
    result.bottomTitle = {QRectF(plotCentreX - width(),
                                 height() - outerMargin - titleMetrics.height(), 2 * width(),
                                 titleMetrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, bottomAxisTitle_};
    result.leftTitleCentre = {outerMargin + titleMetrics.height() / 2.0,
                              (plotArea.top() + plotArea.bottom()) / 2.0};

    for (const auto& series : series_) {
        const std::span<const QPointF> visible =
            view_ ? pointsBetween(series->points(), xScale.minimum, xScale.maximum)
                  : std::span<const QPointF>(series->points());
        result.polylines.push_back(
            reduceToPixelColumns(visible, result.transform, reductionThreadsFor(visible.size())));
    }

    layout_ = std::move(built);
    return result;
}

void Chart::draw(QPainter& painter) const {
    const Layout& current = layout();
    const QRect& plotArea = current.transform.plotArea();

    painter.fillRect(rect(), Qt::white);

    painter.setPen(QPen(gridColour, 0));
    for (int column : current.gridColumns)
        painter.drawLine(column, plotArea.top(), column, plotArea.bottom());
    for (int row : current.gridRows)
        painter.drawLine(plotArea.left(), row, plotArea.right(), row);

    painter.setPen(QPen(frameColour, 0));
    painter.drawRect(QRect(plotArea.topLeft(), plotArea.size() - QSize(1, 1)));
    for (int column : current.gridColumns)
        painter.drawLine(column, plotArea.bottom() + 1, column, plotArea.bottom() + tickLength);
    for (int row : current.gridRows)
        painter.drawLine(plotArea.left() - tickLength, row, plotArea.left() - 1, row);

    if (view_)
        painter.setClipRect(plotArea);
    for (std::size_t index = 0; index < series_.size(); ++index) {
        painter.setPen(series_[index]->pen());
        painter.drawPolyline(current.polylines[index].data(),
                             static_cast<int>(current.polylines[index].size()));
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
    // Turned only for the left title: the readout and the zoom rectangle follow on screen.
    painter.save();
    painter.translate(current.leftTitleCentre);
    painter.rotate(-90);
    painter.drawText(QRectF(-height(), -height(), 2 * height(), 2 * height()), Qt::AlignCenter,
                     leftAxisTitle_);
    painter.restore();
}

Chart* addChart(QWidget* parent, int left, int top, int width, int height,
                const QString& decimalSeparator) {
    auto* chart = new Chart(parent, decimalSeparator);
    chart->setGeometry(left, top, width, height);
    return chart;
}

} // namespace toolkit
