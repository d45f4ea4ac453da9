// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loop that every loss curve shares: abscissas formed one from the other, a point computed
// at each, the points handed over in order until one ends the curve, a fault stops it or the
// point limit is reached. Past `pointsBeforeHelpers` the points are computed in chunks on helper
// threads; the abscissas of a chunk are still formed in order before it is handed out. A curve
// is a SampledCurve.

#include "models/loss_curve.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace models::detail {

// The curve's value at one abscissa.
struct CurveSample {
    double attenuation;
    // The curve ends after this point.
    bool last = false;
};

// What the sampling loop needs of a curve. pointAt runs on any thread and throws the fault of
// its point.
template <class Curve>
concept SampledCurve = requires(const Curve& curve, double x) {
    { curve.firstAbscissa } -> std::convertible_to<double>;
    { curve.pointLimit } -> std::convertible_to<std::size_t>;
    { curve.nextAbscissa(x) } -> std::same_as<double>;
    // None: the curve ends before x.
    { curve.pointAt(x) } -> std::same_as<std::optional<CurveSample>>;
    // Called at the abscissa that would exceed the point limit.
    curve.afterLimit(x);
};

// x + step, the sum formed in extended precision and rounded to a double.
inline double nextGridAbscissa(double x, double step) {
    return static_cast<double>(static_cast<long double>(x) + step);
}

// What a chunk yields: its first `points` points, and whether the curve ends with them (by a
// point that ends it, or by `fault`, the fault of the point after them).
struct ChunkOutcome {
    std::size_t points = 0;
    bool ends = false;
    std::exception_ptr fault;
};

// A curve as pieces of work for the helper threads.
struct ChunkedCurve {
    // Writes the next abscissas of the curve, in order; called by one thread at a time.
    std::function<void(std::span<double> abscissas)> nextAbscissas;
    // Computes the points at the abscissas; called on any thread.
    std::function<ChunkOutcome(std::span<const double> abscissas, std::span<double> attenuations)>
        computePoints;
};

// Hands up to pointCount points of the curve to the sink, in order, on the calling thread,
// computed on threading.helperThreads helpers and the calling thread; rethrows a chunk's fault
// after the points before it. Returns whether the curve ended before pointCount points.
bool deliverFromHelpers(const ChunkedCurve& curve, std::size_t pointCount,
                        const CurveThreading& threading, const CurvePointSink& sink);

template <SampledCurve Curve>
ChunkOutcome computePoints(const Curve& curve, std::span<const double> abscissas,
                           std::span<double> attenuations) noexcept {
    ChunkOutcome outcome;
    try {
        for (; outcome.points < abscissas.size(); ++outcome.points) {
            const std::optional<CurveSample> point = curve.pointAt(abscissas[outcome.points]);
            if (!point) {
                outcome.ends = true;
                break;
            }
            attenuations[outcome.points] = point->attenuation;
            if (point->last) {
                ++outcome.points;
                outcome.ends = true;
                break;
            }
        }
    } catch (...) {
        outcome.ends = true;
        outcome.fault = std::current_exception();
    }
    return outcome;
}

// The points of the calling thread gathered for the sink: handed over when the block is full,
// and by the sampling loop when the curve ends or before its fault is raised.
class PointBlock {
public:
    explicit PointBlock(const CurvePointSink& sink)
        : sink_(sink) {}
    PointBlock(const PointBlock&) = delete;
    PointBlock& operator=(const PointBlock&) = delete;

    void add(double x, double y) {
        x_[size_] = x;
        y_[size_] = y;
        if (++size_ == capacity)
            handOver();
    }

    void handOver() {
        const std::size_t size = std::exchange(size_, 0);
        if (size > 0)
            sink_(std::span<const double>(x_).first(size), std::span<const double>(y_).first(size));
    }

private:
    static constexpr std::size_t capacity = 256;

    const CurvePointSink& sink_;
    std::size_t size_ = 0;
    double x_[capacity];
    double y_[capacity];
};

// Up to pointCount points from x on, on the calling thread; x is left at the abscissa after the
// last of them. Returns whether the curve ended before pointCount points.
template <SampledCurve Curve>
bool samplePoints(const Curve& curve, std::size_t pointCount, double& x, PointBlock& block) {
    for (std::size_t count = 0; count < pointCount; ++count) {
        const std::optional<CurveSample> point = curve.pointAt(x);
        if (!point)
            return true;
        block.add(x, point->attenuation);
        if (point->last)
            return true;
        x = curve.nextAbscissa(x);
    }
    return false;
}

template <SampledCurve Curve>
bool sampleOnCallingThread(const Curve& curve, std::size_t pointCount, double& x,
                           const CurvePointSink& sink) {
    PointBlock block(sink);
    bool ended = false;
    try {
        ended = samplePoints(curve, pointCount, x, block);
    } catch (...) {
        block.handOver();
        throw;
    }
    block.handOver();
    return ended;
}

template <SampledCurve Curve>
void sampleCurve(const Curve& curve, const CurveThreading& threading, const CurvePointSink& sink) {
    const std::size_t onCallingThread =
        threading.helperThreads == 0 ? curve.pointLimit
                                     : std::min(curve.pointLimit, threading.pointsBeforeHelpers);
    double x = curve.firstAbscissa;
    if (sampleOnCallingThread(curve, onCallingThread, x, sink))
        return;
    if (onCallingThread < curve.pointLimit) {
        const ChunkedCurve chunked{
            .nextAbscissas =
                [&](std::span<double> abscissas) {
                    for (double& abscissa : abscissas) {
                        abscissa = x;
                        x = curve.nextAbscissa(x);
                    }
                },
            .computePoints =
                [&](std::span<const double> abscissas, std::span<double> attenuations) {
                    return computePoints(curve, abscissas, attenuations);
                },
        };
        if (deliverFromHelpers(chunked, curve.pointLimit - onCallingThread, threading, sink))
            return;
    }
    curve.afterLimit(x);
}

} // namespace models::detail
