// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel-column reduction shared among threads against the same reduction on one thread:
// the same polyline to the bit, whatever the thread count and wherever the pieces fall.

#include "chart/pixel_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using toolkit::AxisScale;
using toolkit::PlotTransform;
using toolkit::reduceToPixelColumns;

// The graph window's plot area with the curve's whole range on the axes.
PlotTransform transformOver(const std::vector<QPointF>& points) {
    double lowestY = 0;
    double highestY = 1;
    for (const QPointF& point : points) {
        if (std::isfinite(point.y())) {
            lowestY = std::min(lowestY, point.y());
            highestY = std::max(highestY, point.y());
        }
    }
    const double highestX = std::isfinite(points.back().x()) ? points.back().x() : 1;
    return PlotTransform(QRect(56, 29, 601, 332), AxisScale{0, std::max(highestX, 1.0), 1},
                         AxisScale{lowestY, highestY, 1});
}

std::vector<QPointF> sampled(int count, double (*attenuation)(double x)) {
    std::vector<QPointF> points;
    for (int index = 0; index < count; ++index) {
        const double x = 0.0001 + 0.01 * index;
        points.emplace_back(x, attenuation(x));
    }
    return points;
}

bool sameBits(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(QPointF)) == 0);
}

TEST(PixelColumns, AnyThreadCountGivesTheOneThreadPolyline) {
    struct Case {
        const char* name;
        std::vector<QPointF> points;
    };
    std::vector<QPointF> repeatedX = sampled(100000, [](double x) { return std::sin(x); });
    for (std::size_t index = 1; index < repeatedX.size(); index += 2)
        repeatedX[index].rx() = repeatedX[index - 1].x();
    std::vector<QPointF> withNaN = sampled(100000, [](double x) { return x; });
    withNaN[50001].rx() = std::numeric_limits<double>::quiet_NaN();
    // As a series holds them after a NaN x: the next points went after it, out of order.
    std::vector<QPointF> outOfOrderAfterNaN = withNaN;
    outOfOrderAfterNaN[50002].rx() = 2000;
    std::vector<QPointF> endingInInfinity = sampled(100000, [](double x) { return x; });
    endingInInfinity.back().rx() = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"radial offset curve",
         sampled(200000, [](double x) { return -10 * std::log10(1 - x / 2100); })},
        {"ripple narrower than a column",
         sampled(150000, [](double x) { return std::sin(3 * x); })},
        {"pairs of equal x", repeatedX},
        {"a NaN x inside", withNaN},
        {"out of order after a NaN x", outOfOrderAfterNaN},
        {"the last x infinite", endingInInfinity},
        {"fewer points than threads", sampled(3, [](double x) { return x; })},
        {"one point", sampled(1, [](double x) { return x; })},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PlotTransform transform = transformOver(test.points);
        const std::vector<QPointF> oneThread = reduceToPixelColumns(test.points, transform, 1);
        for (const std::size_t threads : {2, 3, 4, 7, 8}) {
            SCOPED_TRACE(threads);
            EXPECT_TRUE(sameBits(reduceToPixelColumns(test.points, transform, threads), oneThread));
        }
    }
}

TEST(PixelColumns, NoPointsGiveNoPolyline) {
    const PlotTransform transform(QRect(0, 0, 100, 100), AxisScale{0, 1, 1}, AxisScale{0, 1, 1});
    EXPECT_TRUE(reduceToPixelColumns({}, transform, 1).empty());
    EXPECT_TRUE(reduceToPixelColumns({}, transform, 4).empty());
}

} // namespace
