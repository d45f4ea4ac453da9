// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace models {

template <class Receiver>
concept CurveBlockReceiver =
    std::invocable<Receiver&, std::span<const double>, std::span<const double>>;
template <class Receiver>
concept CurvePointReceiver = std::invocable<Receiver&, double, double>;

// Receives the points of a loss curve (arguments, attenuations in dB) in order, a block at a
// time: the points computed so far, before the curve goes on or its fault is raised. Made from
// a callable taking a block (x, y spans of one length) or one point (x, y).
class CurvePointSink {
public:
    template <CurveBlockReceiver Receiver>
    CurvePointSink(Receiver receiver)
        : block_(std::move(receiver)) {}

    template <CurvePointReceiver Receiver>
    CurvePointSink(Receiver receiver)
        : block_([receiver = std::move(receiver)](std::span<const double> x,
                                                  std::span<const double> y) mutable {
            for (std::size_t i = 0; i < x.size(); ++i)
                receiver(x[i], y[i]);
        }) {}

    void operator()(std::span<const double> x, std::span<const double> y) const { block_(x, y); }

private:
    std::function<void(std::span<const double> x, std::span<const double> y)> block_;
};

// Receives each row (core radius in µm, value) of an inverse table as soon as it is computed.
using TableRowSink = std::function<void(std::int32_t a, double value)>;

// A curve that would go past this many points stops with CurvePointLimitError.
constexpr std::size_t maxCurvePoints = 1'000'000;

// How the points of a curve are shared out among threads. Every choice gives the same points,
// bit for bit, and the same fault after the same points: the abscissas are formed in order, each
// point is computed from its abscissa alone, and the sink gets the points in order on the
// calling thread.
struct CurveThreading {
    // Threads that compute points beside the calling one; none: all on the calling thread.
    std::size_t helperThreads = 0;
    // Points computed on the calling thread before any helper starts, so that a curve no longer
    // than this starts no thread.
    std::size_t pointsBeforeHelpers = 0;
    // Points per piece of work handed to a thread.
    std::size_t chunkPoints = 1;
};

// Every point on the calling thread.
constexpr CurveThreading oneThread{};

// Helpers by the processor count, with the sizes measured to pay (bench/curve_threading_bench).
CurveThreading machineCurveThreading();

// The core radii of the inverse tables, both included.
constexpr std::int32_t firstTableRadius = 3;
constexpr std::int32_t lastTableRadius = 62;

class CurvePointLimitError : public core::CommandError {
public:
    CurvePointLimitError()
        : core::CommandError("Слишком много точек для графика (более 1000000)") {}
};

} // namespace models
