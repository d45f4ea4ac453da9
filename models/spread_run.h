// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A run of many random samples of an attenuation, shared among threads by blocks of a fixed
// size: the samples, their moments and the first fault depend on the samples alone, never on
// the thread count. The run can be cancelled and watched from another thread.

#include "core/errors.h"
#include "models/spread_statistics.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace models {

// Samples per block: the unit of work of a thread and the step of cancelling and progress.
constexpr std::size_t spreadBlockSamples = 8192;

// The most samples of one run: they are all kept, 8 bytes each, for the median and percentile.
constexpr std::uint64_t maxSpreadSamples = 100'000'000;

// Writes the samples first, first + 1, ... into the span; called on any thread, for blocks in
// any order. Throws the command error of a sample that cannot be computed.
using SpreadBlockFiller = std::function<void(std::uint64_t first, std::span<double> samples)>;

// Shared with the thread that watches a run.
struct SpreadRunControl {
    // Set to stop the run: it ends with SpreadCancelled after the blocks being computed.
    std::atomic<bool> cancelled = false;
    // Samples computed so far.
    std::atomic<std::uint64_t> samplesDone = 0;
};

class SpreadCancelled : public core::CommandError {
public:
    SpreadCancelled()
        : core::CommandError("Расчёт прерван") {}
};

class SpreadSampleCountError : public core::CommandError {
public:
    using core::CommandError::CommandError;
};

struct SpreadOutcome {
    SpreadStatistics statistics;
    Histogram histogram;
};

struct SpreadRunRequest {
    std::uint64_t samples = 0;
    // Threads computing blocks, the calling one included; 0: the usable processors.
    std::size_t threads = 0;
    // The histogram's bin width; none: chosen from the data.
    std::optional<double> binWidth = {};
};

// The statistics and histogram of request.samples samples (1 to maxSpreadSamples, else
// SpreadSampleCountError). The first fault in sample order is rethrown, whatever the threads.
SpreadOutcome runSpread(const SpreadRunRequest& request, const SpreadBlockFiller& filler,
                        SpreadRunControl* control = nullptr);

} // namespace models
