// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/spread_run.h"

#include "core/arithmetic.h"
#include "core/processors.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace models {

namespace {

struct BlockResult {
    SampleMoments moments;
    std::exception_ptr fault;
};

// The blocks of one run, claimed in ascending order by any thread. A fault stops the claims past
// its block; the blocks before it were claimed already and finish, so the first fault in block
// order is always found.
class BlockRun {
public:
    BlockRun(std::uint64_t samples, const SpreadBlockFiller& filler, SpreadRunControl* control)
        : samples_(std::make_unique_for_overwrite<double[]>(samples))
        , sampleCount_(samples)
        , blockCount_((samples + spreadBlockSamples - 1) / spreadBlockSamples)
        , results_(blockCount_)
        , filler_(filler)
        , control_(control) {
        std::fegetenv(&environment_);
    }

    std::size_t blockCount() const { return blockCount_; }

    // On a helper: the caller's rounding and flags of its own.
    void adoptCallersEnvironment() const {
        std::fesetenv(&environment_);
        core::clearFaultFlags();
    }

    void computeBlocks() {
        for (;;) {
            if (control_ && control_->cancelled.load(std::memory_order_relaxed))
                return;
            const std::size_t block = nextBlock_.fetch_add(1);
            if (block >= blockCount_ || block > firstFaultBlock_.load())
                return;
            computeBlock(block);
        }
    }

    // After every thread is done: the moments in block order, or the first fault.
    SampleMoments combinedMoments() const {
        if (control_ && control_->cancelled.load())
            throw SpreadCancelled();
        SampleMoments moments;
        for (const BlockResult& result : results_) {
            if (result.fault)
                std::rethrow_exception(result.fault);
            moments = combineMoments(moments, result.moments);
        }
        return moments;
    }

    std::span<double> samples() const { return {samples_.get(), sampleCount_}; }

private:
    void computeBlock(std::size_t block) {
        const std::uint64_t first = block * spreadBlockSamples;
        const std::span<double> samples = this->samples().subspan(
            first, std::min<std::uint64_t>(spreadBlockSamples, sampleCount_ - first));
        try {
            filler_(first, samples);
            results_[block].moments = blockMoments(samples);
        } catch (...) {
            results_[block].fault = std::current_exception();
            std::size_t earlier = firstFaultBlock_.load();
            while (block < earlier && !firstFaultBlock_.compare_exchange_weak(earlier, block)) {
            }
        }
        if (control_)
            control_->samplesDone.fetch_add(samples.size(), std::memory_order_relaxed);
    }

    // Left uninitialised: a cancelled run touches only the pages of the blocks it computed.
    std::unique_ptr<double[]> samples_;
    const std::uint64_t sampleCount_;
    const std::size_t blockCount_;
    std::vector<BlockResult> results_;
    const SpreadBlockFiller& filler_;
    SpreadRunControl* const control_;
    std::fenv_t environment_;
    std::atomic<std::size_t> nextBlock_ = 0;
    std::atomic<std::size_t> firstFaultBlock_ = std::numeric_limits<std::size_t>::max();
};

// Runs the blocks on the calling thread and threads - 1 helpers; when the system refuses a
// helper, the threads already started do the work.
void computeOnThreads(BlockRun& run, std::size_t threads) {
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() + 1 < threads)
            helpers.emplace_back([&run] {
                run.adoptCallersEnvironment();
                run.computeBlocks();
            });
    } catch (const std::system_error&) {
    }
    run.computeBlocks();
}

} // namespace

SpreadOutcome runSpread(const SpreadRunRequest& request, const SpreadBlockFiller& filler,
                        SpreadRunControl* control) {
    if (request.samples < 1 || request.samples > maxSpreadSamples)
        throw SpreadSampleCountError("Число выборок должно быть от 1 до 100000000");
    if (request.binWidth && !(*request.binWidth > 0 && std::isfinite(*request.binWidth)))
        throw HistogramBinError(histogramWidthMessage);
    std::optional<BlockRun> run;
    try {
        run.emplace(request.samples, filler, control);
    } catch (const std::bad_alloc&) {
        throw SpreadSampleCountError("Недостаточно памяти для стольких выборок");
    }
    const std::size_t threads = request.threads > 0 ? request.threads : core::usableProcessors();
    computeOnThreads(*run, std::min(threads, run->blockCount()));
    SpreadOutcome outcome;
    outcome.statistics = spreadStatistics(run->combinedMoments(), run->samples(), threads);
    outcome.histogram =
        spreadHistogram(outcome.statistics, run->samples(), request.binWidth, threads);
    return outcome;
}

} // namespace models
