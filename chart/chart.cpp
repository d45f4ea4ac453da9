// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart.h"

#include "chart/chart_accessible.h"
#include "chart/chart_style.h"
#include "toolkit/announcement.h"
#include "toolkit/spoken_number.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace toolkit {

namespace {

// A drag shorter than this in both directions is a click.
constexpr int dragThreshold = 3;
constexpr double zoomStep = 0.8;             // per wheel notch or "+"
constexpr double panStep = 0.1;              // of the plot per arrow key
constexpr std::size_t readoutPageSteps = 10; // Page Up or Down: a tenth of the visible points
constexpr double narrowestView = 1e-9;       // of the whole span, so doubles keep the ticks apart
constexpr double widestView = 1e3;
// A new view's tick labels move the plot's edges, which moves the view again: a few rounds
// settle it.
constexpr int mostEdgeRounds = 4;

// The narrowest and widest span a view may have on an axis whose points run from
// `wholeLowest` to `wholeHighest`.
std::pair<double, double> spanLimits(double wholeLowest, double wholeHighest) {
    const double magnitude = std::max({std::abs(wholeLowest), std::abs(wholeHighest), 1.0});
    const double whole = std::max(wholeHighest - wholeLowest, magnitude * narrowestView);
    return {whole * narrowestView, whole * widestView};
}

// The range kept about its centre within the span limits.
std::pair<double, double> limitedRange(double lowest, double highest, double wholeLowest,
                                       double wholeHighest) {
    const auto [narrowest, widest] = spanLimits(wholeLowest, wholeHighest);
    const double span = std::clamp(highest - lowest, narrowest, widest);
    const double centre = (lowest + highest) / 2;
    return {centre - span / 2, centre + span / 2};
}

ValueRange limitedView(const ValueRange& view, const ValueRange& whole) {
    const auto [lowestX, highestX] =
        limitedRange(view.lowestX, view.highestX, whole.lowestX, whole.highestX);
    const auto [lowestY, highestY] =
        limitedRange(view.lowestY, view.highestY, whole.lowestY, whole.highestY);
    return {lowestX, highestX, lowestY, highestY};
}

// The factor nearest to `factor` that scales `span` within the span limits.
double limitedFactor(double factor, double span, double wholeLowest, double wholeHighest) {
    const auto [narrowest, widest] = spanLimits(wholeLowest, wholeHighest);
    return std::clamp(factor, narrowest / span, widest / span);
}

// The range scaled about `value`, by `factorX` across and `factorY` upwards.
ValueRange scaledAround(const ValueRange& range, const QPointF& value, double factorX,
                        double factorY) {
    const auto scaled = [](double from, double to, double around, double factor) {
        return std::pair{around - (around - from) * factor, around + (to - around) * factor};
    };
    const auto [lowestX, highestX] = scaled(range.lowestX, range.highestX, value.x(), factorX);
    const auto [lowestY, highestY] = scaled(range.lowestY, range.highestY, value.y(), factorY);
    return {lowestX, highestX, lowestY, highestY};
}

ValueRange shiftedBy(const ValueRange& range, const QPointF& shift) {
    return {range.lowestX + shift.x(), range.highestX + shift.x(), range.lowestY + shift.y(),
            range.highestY + shift.y()};
}

} // namespace

Chart::Chart(QWidget* parent, QString decimalSeparator)
    : LineChart(parent, std::move(decimalSeparator)) {
    installChartAccessibleInterface();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Right button presses and releases reach the chart: a right drag pans, a right click asks
    // for the context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Chart::viewChanged(std::optional<ValueRange> view) {
    setView(view ? std::optional(limitedView(*view, wholeRange())) : std::nullopt);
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

void Chart::zoomAroundValue(const QPointF& value, double factor) {
    viewChanged(scaledAround(layout().range, value, factor, factor));
}

void Chart::zoomAround(const QPointF& position, double factor) {
    const ChartLayout& current = layout();
    const QPointF value = current.transform.valueAt(position);
    const ValueRange whole = wholeRange();
    const ValueRange& range = current.range;
    ValueRange view = scaledAround(
        range, value,
        limitedFactor(factor, range.highestX - range.lowestX, whole.lowestX, whole.highestX),
        limitedFactor(factor, range.highestY - range.lowestY, whole.lowestY, whole.highestY));
    // Scaled about the value, the view keeps it at the position on the current plot area. Its
    // own tick labels may move the plot's edges: then it is shifted until the value lies at the
    // position on the plot area that the shifted view has.
    QRect shiftedOn = current.transform.plotArea();
    ChartLayout laidOut = layoutFor(view);
    for (int round = 0; round < mostEdgeRounds && laidOut.transform.plotArea() != shiftedOn;
         ++round) {
        shiftedOn = laidOut.transform.plotArea();
        view = shiftedBy(view, value - laidOut.transform.valueAt(position));
        laidOut = layoutFor(view);
    }
    setView(view, std::move(laidOut));
}

void Chart::panByPixels(const QPointF& pixels) {
    const PlotTransform& transform = layout().transform;
    const QPointF shift = transform.valueAt({0, 0}) - transform.valueAt(pixels);
    viewChanged(shiftedBy(layout().range, shift));
}

void Chart::showReadoutAt(const QPoint& position) {
    if (!layout().transform.plotArea().contains(position)) {
        hideReadout();
        return;
    }
    readoutPosition_ = position;
    readPoint_.reset();
    update();
}

void Chart::hideReadout() {
    if (!readoutShown())
        return;
    readoutPosition_.reset();
    readPoint_.reset();
    update();
}

std::optional<double> Chart::readoutAbscissa() const {
    if (readPoint_)
        return readPoint_;
    if (!readoutPosition_)
        return std::nullopt;
    return layout().transform.valueAt(*readoutPosition_).x();
}

namespace {

// The index of the point of `points` (ascending in x) that lies nearest `x`, the lower of two
// as near.
std::size_t nearestIndex(const std::vector<QPointF>& points, double x) {
    const auto after =
        std::lower_bound(points.begin(), points.end(), x,
                         [](const QPointF& point, double at) { return point.x() < at; });
    if (after == points.begin())
        return 0;
    if (after == points.end())
        return points.size() - 1;
    const auto before = std::prev(after);
    const auto index = static_cast<std::size_t>(before - points.begin());
    return x - before->x() <= after->x() - x ? index : index + 1;
}

} // namespace

void Chart::stepReadout(std::ptrdiff_t points) {
    const std::vector<const LineSeries*> shown = shownSeries();
    if (shown.empty())
        return;
    const LineSeries& curve = *shown.back();
    const ValueRange& view = layout().range;
    const std::optional<double> read = readoutAbscissa();
    const std::size_t from =
        nearestIndex(curve.points(), read ? *read : (view.lowestX + view.highestX) / 2);
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(curve.count()) - 1;
    const std::ptrdiff_t to =
        read ? std::clamp(static_cast<std::ptrdiff_t>(from) + points, std::ptrdiff_t{0}, last)
             : static_cast<std::ptrdiff_t>(from);
    readPoint(curve, static_cast<std::size_t>(to));
}

void Chart::readoutToEnd(bool last) {
    const std::vector<const LineSeries*> shown = shownSeries();
    if (shown.empty())
        return;
    const LineSeries& curve = *shown.back();
    readPoint(curve, last ? curve.count() - 1 : 0);
}

void Chart::readPoint(const LineSeries& curve, std::size_t index) {
    const double x = curve.points()[index].x();
    readoutPosition_.reset();
    readPoint_ = x;
    const ValueRange& view = layout().range;
    if (x < view.lowestX || x > view.highestX) {
        // The view shifted along the abscissa just far enough to show the point inside a margin.
        const double margin = (view.highestX - view.lowestX) * panStep;
        const double shift =
            x < view.lowestX ? x - margin - view.lowestX : x + margin - view.highestX;
        viewChanged(shiftedBy(view, {shift, 0}));
    }
    update();
    QStringList texts;
    for (const ReadoutLine& line : readoutLines())
        texts << line.text;
    announce(this, spokenNumbers(texts.join(". "), spokenSeparator()));
}

std::size_t Chart::visiblePointCount() const {
    const std::vector<const LineSeries*> shown = shownSeries();
    if (shown.empty())
        return 0;
    const std::vector<QPointF>& points = shown.back()->points();
    const ValueRange& view = layout().range;
    const auto byX = [](const QPointF& point, double at) { return point.x() < at; };
    const auto first = std::lower_bound(points.begin(), points.end(), view.lowestX, byX);
    const auto end =
        std::upper_bound(points.begin(), points.end(), view.highestX,
                         [](double at, const QPointF& point) { return at < point.x(); });
    return first < end ? static_cast<std::size_t>(end - first) : 0;
}

std::vector<ReadoutLine> Chart::readoutLines() const {
    const std::optional<double> x = readoutAbscissa();
    if (!x)
        return {};
    return readoutAt(*x, shownSeries(), {bottomAxisTitle(), leftAxisTitle(), decimalSeparator()});
}

void Chart::drawOverlays(QPainter& painter) const {
    drawReadout(painter, readoutLines(), layout().transform, font());
    if (drag_ == Drag::Zoom) {
        painter.setPen(QPen(chart_style::frameColour, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragLast_).normalized());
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
        if (!click) {
            zoomToRectangle(QRect(dragStart_, position).normalized());
            announceView();
        }
    } else if (ended == Drag::Pan && !click) {
        announceView();
    } else if (ended == Drag::Pan && click && event->button() == Qt::RightButton) {
        emit contextMenuRequested(event->globalPosition().toPoint());
    }
}

void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        showWholeCurves();
        announceView();
    }
}

void Chart::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) {
        zoomAround(event->position(), std::pow(zoomStep, notches));
        announceView();
    }
    event->accept();
}

void Chart::leaveEvent(QEvent* event) {
    hideReadout();
    LineChart::leaveEvent(event);
}

void Chart::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ShiftModifier && readoutKey(event->key())) {
        event->accept();
        return;
    }
    const QRect& plotArea = layout().transform.plotArea();
    const ValueRange& range = layout().range;
    const QPointF centre((range.lowestX + range.highestX) / 2,
                         (range.lowestY + range.highestY) / 2);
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
        zoomAroundValue(centre, zoomStep);
        break;
    case Qt::Key_Minus:
        zoomAroundValue(centre, 1 / zoomStep);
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
        emit contextMenuRequested(mapToGlobal(layout().transform.map(centre).toPoint()));
        event->accept();
        return;
    default:
        LineChart::keyPressEvent(event);
        return;
    }
    if (event->key() != Qt::Key_Escape)
        announceView();
    event->accept();
}

QChar Chart::spokenSeparator() const {
    return decimalSeparator().isEmpty() ? QChar('.') : decimalSeparator().front();
}

void Chart::announceView() {
    if (!isZoomed()) {
        announce(this, QStringLiteral("Вид: вся кривая"));
        return;
    }
    const ValueRange view = visibleRange();
    const auto range = [this](const QString& title, double lowest, double highest) {
        const auto value = [this](double number) {
            return spokenNumbers(QString::number(number, 'g', 6).replace('.', spokenSeparator()),
                                 spokenSeparator());
        };
        return title + ", от " + value(lowest) + " до " + value(highest);
    };
    announce(this, "Вид: " + range(bottomAxisTitle(), view.lowestX, view.highestX) + "; " +
                       range(leftAxisTitle(), view.lowestY, view.highestY));
}

bool Chart::readoutKey(int key) {
    const auto page = static_cast<std::ptrdiff_t>(
        std::max<std::size_t>(1, visiblePointCount() / readoutPageSteps));
    switch (key) {
    case Qt::Key_Left:
        stepReadout(-1);
        return true;
    case Qt::Key_Right:
        stepReadout(1);
        return true;
    case Qt::Key_PageUp:
        stepReadout(-page);
        return true;
    case Qt::Key_PageDown:
        stepReadout(page);
        return true;
    case Qt::Key_Home:
        readoutToEnd(false);
        return true;
    case Qt::Key_End:
        readoutToEnd(true);
        return true;
    default:
        return false;
    }
}

Chart* addChart(QWidget* parent, int left, int top, int width, int height,
                const QString& decimalSeparator) {
    auto* chart = new Chart(parent, decimalSeparator);
    chart->setGeometry(left, top, width, height);
    return chart;
}

} // namespace toolkit
