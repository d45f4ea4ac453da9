// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/line_series.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

namespace toolkit {

namespace {

// A series from this size on gives its memory back to the system when cleared.
constexpr std::size_t largeSeriesBytes = std::size_t{1} << 20;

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

LineSeries::LineSeries(QColor colour, int penWidth, std::function<void()> changed)
    : changed_(std::move(changed))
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
    changed_();
}

void LineSeries::clearForRefill() {
    points_.clear();
    changed_();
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
    changed_();
}

void LineSeries::setName(const QString& name) {
    name_ = name;
    changed_();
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

std::span<const QPointF> LineSeries::pointsCovering(double lowestX, double highestX) const {
    const auto byX = [](const QPointF& point, double x) { return point.x() < x; };
    auto first = std::lower_bound(points_.begin(), points_.end(), lowestX, byX);
    auto last = std::upper_bound(points_.begin(), points_.end(), highestX,
                                 [](double x, const QPointF& point) { return x < point.x(); });
    if (first != points_.begin())
        --first;
    if (last != points_.end())
        ++last;
    return {first, last};
}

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
    changed_();
}

QPen LineSeries::pen() const {
    QPen pen(colour_, penWidth_, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

} // namespace toolkit
