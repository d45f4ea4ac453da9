// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/pixel_columns.h"

#include "core/processors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <thread>

namespace toolkit {

namespace {

constexpr std::size_t pointsWorthReductionThreads = 65536;
constexpr std::size_t mostReductionThreads = 8;

struct ReducedPoints {
    std::vector<QPointF> polyline;
    // A point maps to no x (NaN). A series sorts the points after such a point out of order,
    // and pieces of unordered points are not reduced like the whole.
    bool unmapped = false;
};

// One pass. A column runs from its first point while the mapped x stays below the next whole
// pixel; the points being in ascending x, the columns are the runs of one pixel.
ReducedPoints reduceOnOneThread(std::span<const QPointF> points, const PlotTransform& transform) {
    ReducedPoints result;
    if (points.empty())
        return result;
    std::vector<QPointF>& reduced = result.polyline;
    reduced.reserve(
        std::min(points.size(), 4 * static_cast<std::size_t>(transform.plotArea().width() + 1)));

    // Indices only: copying points around in the loop costs more than mapping four again.
    std::size_t first = 0;
    std::size_t top = 0;
    std::size_t bottom = 0;
    const QPointF start = transform.map(points.front());
    double topY = start.y();
    double bottomY = start.y();
    double columnEnd = std::floor(start.x()) + 1;
    result.unmapped = std::isnan(start.x());
    const auto flush = [&](std::size_t last) {
        const std::array<std::size_t, 4> marks{first, std::min(top, bottom), std::max(top, bottom),
                                               last};
        reduced.push_back(transform.map(points[first]));
        for (std::size_t mark = 1; mark < marks.size(); ++mark)
            if (marks[mark] > marks[mark - 1])
                reduced.push_back(transform.map(points[marks[mark]]));
    };
    for (std::size_t index = 1; index < points.size(); ++index) {
        const QPointF position = transform.map(points[index]);
        if (position.x() < columnEnd) {
            if (position.y() < topY) {
                topY = position.y();
                top = index;
            } else if (position.y() > bottomY) {
                bottomY = position.y();
                bottom = index;
            }
            continue;
        }
        // A NaN x fails the test above, so every one passes here.
        result.unmapped = result.unmapped || std::isnan(position.x());
        flush(index - 1);
        first = top = bottom = index;
        topY = bottomY = position.y();
        columnEnd = std::floor(position.x()) + 1;
    }
    flush(points.size() - 1);
    return result;
}

// The first point from `index` on (index > 0) that begins a column after the column of the
// point before it.
std::size_t nextColumnStart(std::span<const QPointF> points, std::size_t index,
                            const PlotTransform& transform) {
    const double columnEnd = std::floor(transform.map(points[index - 1]).x()) + 1;
    const auto start = std::partition_point(
        points.begin() + static_cast<std::ptrdiff_t>(index), points.end(),
        [&](const QPointF& point) { return transform.map(point).x() < columnEnd; });
    return static_cast<std::size_t>(start - points.begin());
}

// Pieces of about equal size that each begin a column, from 0 to the end of the points.
std::vector<std::size_t> pieceBounds(std::span<const QPointF> points, std::size_t pieces,
                                     const PlotTransform& transform) {
    std::vector<std::size_t> bounds{0};
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        const std::size_t near = std::max(bounds.back(), piece * points.size() / pieces);
        bounds.push_back(near == 0 ? 0 : nextColumnStart(points, near, transform));
    }
    bounds.push_back(points.size());
    return bounds;
}

} // namespace

std::size_t reductionThreadsFor(std::size_t pointCount) {
    if (pointCount < pointsWorthReductionThreads)
        return 1;
    static const std::size_t threads = std::min(core::usableProcessors(), mostReductionThreads);
    return threads;
}

std::vector<QPointF> reduceToPixelColumns(std::span<const QPointF> points,
                                          const PlotTransform& transform, std::size_t threads) {
    if (threads <= 1 || points.size() < threads)
        return reduceOnOneThread(points, transform).polyline;

    const std::vector<std::size_t> bounds = pieceBounds(points, threads, transform);
    std::vector<ReducedPoints> pieces(threads);
    const auto reducePiece = [&](std::size_t piece) {
        pieces[piece] = reduceOnOneThread(
            points.subspan(bounds[piece], bounds[piece + 1] - bounds[piece]), transform);
    };
    {
        std::vector<std::jthread> helpers;
        std::size_t piece = 1;
        try {
            for (; piece < threads; ++piece)
                helpers.emplace_back(reducePiece, piece);
        } catch (const std::system_error&) {
            // The system gives no more threads: the calling thread reduces the rest.
        }
        for (std::size_t rest = piece; rest < threads; ++rest)
            reducePiece(rest);
        reducePiece(0);
    }

    if (std::any_of(pieces.begin(), pieces.end(),
                    [](const ReducedPoints& piece) { return piece.unmapped; }))
        return reduceOnOneThread(points, transform).polyline;
    std::size_t size = 0;
    for (const ReducedPoints& piece : pieces)
        size += piece.polyline.size();
    std::vector<QPointF> reduced;
    reduced.reserve(size);
    for (const ReducedPoints& piece : pieces)
        reduced.insert(reduced.end(), piece.polyline.begin(), piece.polyline.end());
    return reduced;
}

} // namespace toolkit
