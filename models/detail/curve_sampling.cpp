// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/detail/curve_sampling.h"

#include "core/arithmetic.h"
#include "core/processors.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace models {

namespace {

// Measured in bench/curve_threading_bench.cpp: helpers from the first point on break even
// with one thread at about 8000 points; chunks of this size keep the hand-over small beside
// the arithmetic and leave little for the last chunks to wait for.
constexpr std::size_t pointsWorthThreads = 8192;
constexpr std::size_t pointsPerChunk = 4096;
// The calling thread computes too; beyond this many threads in all the gain flattens out.
constexpr std::size_t mostCurveThreads = 8;

} // namespace

CurveThreading machineCurveThreading() {
    static const CurveThreading threading = [] {
        const std::size_t threads = std::min(core::usableProcessors(), mostCurveThreads);
        return CurveThreading{.helperThreads = threads - 1,
                              .pointsBeforeHelpers = pointsWorthThreads,
                              .chunkPoints = pointsPerChunk};
    }();
    return threading;
}

namespace detail {

namespace {

struct Chunk {
    std::span<double> abscissas;
    std::span<double> attenuations;
    std::size_t size = 0;
    ChunkOutcome outcome;
    bool computed = false;
};

// The chunks of one curve: claimed in order, their abscissas formed in that order, computed on
// any thread with the lock released, delivered in order by the calling thread. A ring of slots
// bounds how far the claims run ahead of the delivery; it is wide enough for the calling thread
// to go on computing while a helper that holds the next chunk is preempted. Guarded by the lock
// of the pool that runs it.
class ChunkedRun {
    static constexpr std::size_t slotsPerThread = 4;

public:
    ChunkedRun(const ChunkedCurve& curve, std::size_t pointCount, const CurveThreading& threading)
        : curve_(curve)
        , pointCount_(pointCount)
        , chunkPoints_(std::max<std::size_t>(threading.chunkPoints, 1))
        , chunkCount_((pointCount + chunkPoints_ - 1) / chunkPoints_)
        , slots_(std::min(chunkCount_, slotsPerThread * (threading.helperThreads + 1))) {
        std::fegetenv(&environment_);
        const std::size_t slotPoints = std::min(chunkPoints_, pointCount);
        abscissas_ = std::make_unique_for_overwrite<double[]>(slots_.size() * slotPoints);
        attenuations_ = std::make_unique_for_overwrite<double[]>(slots_.size() * slotPoints);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            slots_[i].abscissas = std::span(abscissas_.get() + i * slotPoints, slotPoints);
            slots_[i].attenuations = std::span(attenuations_.get() + i * slotPoints, slotPoints);
        }
    }

    bool claimable() const {
        return nextClaimed_ <= endingChunk_ && nextClaimed_ < chunkCount_ &&
               nextClaimed_ < nextDelivered_ + slots_.size();
    }

    // The chunk to deliver next; none when all are delivered.
    Chunk* nextToDeliver() {
        return nextDelivered_ < chunkCount_ ? &slotOf(nextDelivered_) : nullptr;
    }

    void release(Chunk& chunk) {
        chunk.computed = false;
        ++nextDelivered_;
    }

    // A helper computes with the caller's rounding and precision, and flags of its own.
    void adoptCallersEnvironment() const {
        std::fesetenv(&environment_);
        core::clearFaultFlags();
    }

    void computeNextChunk(std::unique_lock<std::mutex>& lock) {
        const std::size_t index = nextClaimed_++;
        Chunk& chunk = slotOf(index);
        chunk.size = std::min(chunkPoints_, pointCount_ - index * chunkPoints_);
        const std::span<double> abscissas = chunk.abscissas.first(chunk.size);
        lock.unlock();
        formAbscissas(index, abscissas);
        ChunkOutcome outcome =
            computeUnlessAbandoned(index, abscissas, chunk.attenuations.first(chunk.size));
        lock.lock();
        chunk.outcome = std::move(outcome);
        chunk.computed = true;
        if (chunk.outcome.ends && index < endingChunk_)
            endingChunk_ = index;
    }

    // The calling thread no longer delivers: the chunks being computed are abandoned.
    void withdraw() { withdrawn_ = true; }

private:
    // The abscissas of a chunk follow from the last of the chunk before, so the claimers form
    // them in the order of their chunks; apart from the main lock, which the forming would hold
    // too long.
    void formAbscissas(std::size_t index, std::span<double> abscissas) {
        std::unique_lock lock(abscissaMutex_);
        abscissasFormed_.wait(lock, [&] { return chunksWithAbscissas_ == index; });
        curve_.nextAbscissas(abscissas);
        ++chunksWithAbscissas_;
        abscissasFormed_.notify_all();
    }

    // Points in a piece of a chunk, between the tests whether the chunk is still wanted.
    static constexpr std::size_t pointsPerPiece = 256;

    // Computes the chunk piece by piece, and stops early once it is known not to be delivered:
    // an earlier chunk ends the curve, or the calling thread withdrew.
    ChunkOutcome computeUnlessAbandoned(std::size_t index, std::span<const double> abscissas,
                                        std::span<double> attenuations) const {
        ChunkOutcome outcome;
        for (std::size_t first = 0; first < abscissas.size() && !outcome.ends;
             first += pointsPerPiece) {
            if (withdrawn_ || index > endingChunk_)
                break;
            const std::size_t size = std::min(pointsPerPiece, abscissas.size() - first);
            ChunkOutcome piece = curve_.computePoints(abscissas.subspan(first, size),
                                                      attenuations.subspan(first, size));
            outcome.points += piece.points;
            outcome.ends = piece.ends;
            outcome.fault = std::move(piece.fault);
        }
        return outcome;
    }

    Chunk& slotOf(std::size_t index) { return slots_[index % slots_.size()]; }

    const ChunkedCurve& curve_;
    const std::size_t pointCount_;
    const std::size_t chunkPoints_;
    const std::size_t chunkCount_;
    std::fenv_t environment_;
    std::vector<Chunk> slots_;
    // The slots' arrays, left uninitialised: the pages of slots a short curve never reaches are
    // never touched.
    std::unique_ptr<double[]> abscissas_;
    std::unique_ptr<double[]> attenuations_;
    std::mutex abscissaMutex_;
    std::condition_variable abscissasFormed_;
    std::size_t chunksWithAbscissas_ = 0;
    std::size_t nextClaimed_ = 0;
    std::size_t nextDelivered_ = 0;
    // The first computed chunk that ends the curve: no later one is needed. Read without the
    // lock while computing.
    std::atomic<std::size_t> endingChunk_ = std::numeric_limits<std::size_t>::max();
    std::atomic<bool> withdrawn_ = false;
};

// The helper threads of one calling thread, started with its first threaded curve and kept for
// the next ones, so that a curve neither starts threads nor waits for sleeping ones to end. The
// helpers take one chunk at a time and wait inside a run only for the abscissas of the chunk
// before theirs, so withdrawing a run waits only for the chunks being computed.
class HelperPool {
public:
    HelperPool() = default;
    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;

    ~HelperPool() {
        {
            const std::lock_guard lock(mutex_);
            shuttingDown_ = true;
        }
        work_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    bool deliver(const ChunkedCurve& curve, std::size_t pointCount, const CurveThreading& threading,
                 const CurvePointSink& sink) {
        startHelpers(threading.helperThreads);
        ChunkedRun run(curve, pointCount, threading);
        std::unique_lock lock(mutex_);
        // A curve drawn from the sink of another runs on the calling thread alone.
        if (run_)
            return deliverChunks(run, lock, sink);
        run_ = &run;
        wantedHelpers_ = threading.helperThreads;
        work_.notify_all();
        const Withdrawal withdrawal(*this, lock);
        return deliverChunks(run, lock, sink);
    }

private:
    // Takes the run away from the helpers however its delivery ends, and waits for the chunks
    // still being computed.
    class Withdrawal {
    public:
        Withdrawal(HelperPool& pool, std::unique_lock<std::mutex>& lock)
            : pool_(pool)
            , lock_(lock) {}
        Withdrawal(const Withdrawal&) = delete;
        Withdrawal& operator=(const Withdrawal&) = delete;

        ~Withdrawal() {
            if (!lock_.owns_lock())
                lock_.lock();
            pool_.run_->withdraw();
            pool_.run_ = nullptr;
            pool_.progress_.wait(lock_, [this] { return pool_.activeHelpers_ == 0; });
        }

    private:
        HelperPool& pool_;
        std::unique_lock<std::mutex>& lock_;
    };

    // Starts helpers up to count; when the system refuses one, those already started and the
    // calling thread do the work.
    void startHelpers(std::size_t count) {
        try {
            while (threads_.size() < count)
                threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
        }
    }

    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] {
                return shuttingDown_ ||
                       (run_ && activeHelpers_ < wantedHelpers_ && run_->claimable());
            });
            if (shuttingDown_)
                return;
            ++activeHelpers_;
            run_->adoptCallersEnvironment();
            run_->computeNextChunk(lock);
            --activeHelpers_;
            progress_.notify_one();
        }
    }

    // On the calling thread: hands the chunks' points to the sink in order, computing chunks
    // itself while the next one is not ready. Returns whether the curve ended.
    bool deliverChunks(ChunkedRun& run, std::unique_lock<std::mutex>& lock,
                       const CurvePointSink& sink) {
        while (Chunk* chunk = run.nextToDeliver()) {
            while (!chunk->computed) {
                if (run.claimable())
                    run.computeNextChunk(lock);
                else
                    progress_.wait(lock);
            }
            lock.unlock();
            if (chunk->outcome.points > 0)
                sink(chunk->abscissas.first(chunk->outcome.points),
                     chunk->attenuations.first(chunk->outcome.points));
            if (chunk->outcome.fault)
                std::rethrow_exception(chunk->outcome.fault);
            lock.lock();
            if (chunk->outcome.ends)
                return true;
            run.release(*chunk);
            work_.notify_one();
        }
        return false;
    }

    std::mutex mutex_;
    // The helpers wait here for a chunk to claim, the calling thread for a computed chunk.
    std::condition_variable work_;
    std::condition_variable progress_;
    std::vector<std::thread> threads_;
    ChunkedRun* run_ = nullptr;
    std::size_t wantedHelpers_ = 0;
    std::size_t activeHelpers_ = 0;
    bool shuttingDown_ = false;
};

} // namespace

bool deliverFromHelpers(const ChunkedCurve& curve, std::size_t pointCount,
                        const CurveThreading& threading, const CurvePointSink& sink) {
    thread_local HelperPool pool;
    return pool.deliver(curve, pointCount, threading, sink);
}

} // namespace detail

} // namespace models
