// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace toolkit {

class LineChart;

// A polyline through points held in ascending x, drawn without point marks. A chart makes it
// and draws it again after each change.
class LineSeries {
public:
    LineSeries(const LineSeries&) = delete;
    LineSeries& operator=(const LineSeries&) = delete;

    // Empties the series and gives its memory back.
    void clear();
    // Empties the series for new points, keeping its memory for them until
    // releaseSpareMemory.
    void clearForRefill();
    // Room for this many points. The room no point reaches takes no pages of the system's
    // memory, and releaseSpareMemory leaves it.
    void reserve(std::size_t pointCount);
    // Gives back the memory that the points no longer need.
    void releaseSpareMemory();
    // The points and range of `other` in place of this series' own.
    void copyPoints(const LineSeries& other);
    // A point whose x is not below the last one goes at the end; any other goes after the last
    // point whose x is not above it.
    void append(double x, double y);
    // The points (x[i], y[i]) appended in order, as by append(x, y) one by one.
    void append(std::span<const double> x, std::span<const double> y);

    std::size_t count() const { return points_.size(); }
    const std::vector<QPointF>& points() const { return points_; }
    // The points from `lowestX` to `highestX` and the one beyond each end, so that the line
    // through them runs on to both ends.
    std::span<const QPointF> pointsCovering(double lowestX, double highestX) const;
    double lowestY() const { return lowestY_; }
    double highestY() const { return highestY_; }
    // Solid, one device pixel per unit of width at any scale.
    QPen pen() const;
    const QColor& colour() const { return colour_; }
    // The legend entry and the readout's name of the curve.
    void setName(const QString& name);
    const QString& name() const { return name_; }
    // The point whose x lies nearest to `x` (the lower one of two as near); none when empty.
    std::optional<QPointF> nearestPoint(double x) const;

private:
    friend class LineChart;
    // `changed` runs after every change of the points or the name.
    LineSeries(QColor colour, int penWidth, std::function<void()> changed);
    void addPoint(double x, double y);
    void appendAscending(std::span<const double> x, std::span<const double> y);
    void pointsAdded();
    void replacePoints(std::vector<QPointF> points);

    std::function<void()> changed_;
    QColor colour_;
    int penWidth_;
    QString name_;
    std::vector<QPointF> points_;
    // The places of points_' memory that points have reached since it was taken: those that
    // hold pages of the system.
    std::size_t reachedPlaces_ = 0;
    double lowestY_ = 0;
    double highestY_ = 0;
};

} // namespace toolkit
