// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where values stand on a chart's plot: the range an axis pair shows and the map from values
// onto widget pixels.

#include "chart/axis_scale.h"

#include <QPointF>
#include <QRect>

namespace toolkit {

// The range of values an axis pair shows.
struct ValueRange {
    double lowestX;
    double highestX;
    double lowestY;
    double highestY;
};

// Maps values onto widget pixels: each axis minimum onto the plot area's left or bottom edge,
// each maximum onto its right or top edge.
class PlotTransform {
public:
    PlotTransform(const QRect& plotArea, const AxisScale& x, const AxisScale& y);

    QPointF map(const QPointF& value) const {
        return {xOffset_ + xFactor_ * value.x(), yOffset_ + yFactor_ * value.y()};
    }
    // The value at a widget position.
    QPointF valueAt(const QPointF& position) const {
        return {(position.x() - xOffset_) / xFactor_, (position.y() - yOffset_) / yFactor_};
    }
    const QRect& plotArea() const { return plotArea_; }

private:
    QRect plotArea_;
    double xFactor_;
    double xOffset_;
    double yFactor_;
    double yOffset_;
};

} // namespace toolkit
