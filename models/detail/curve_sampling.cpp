#include "models/detail/curve_sampling.h"

#include "core/arithmetic.h"

#include <algorithm>
#include <cfenv>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace models {

namespace {

// Measured in bench/curve_threading_bench.cpp: below about this many points the threads cost
// more than they save, and chunks of this size keep the lock and the hand-over out of sight.
constexpr std::size_t pointsWorthThreads = 4096;
constexpr std::size_t pointsPerChunk = 4096;
// The calling thread computes too; beyond this many threads in all the gain flattens out.
constexpr std::size_t mostCurveThreads = 4;

} // namespace

CurveThreading machineCurveThreading() {
    static const CurveThreading threading = [] {
        const std::size_t threads =
            std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostCurveThreads);
        return CurveThreading{.helperThreads = threads - 1,
                              .pointsBeforeHelpers = pointsWorthThreads,
                              .chunkPoints = pointsPerChunk};
    }();
    return threading;
}

namespace detail {

namespace {

struct Chunk {
    std::vector<double> abscissas;
    std::vector<double> attenuations;
    std::size_t size = 0;
    ChunkOutcome outcome;
    bool computed = false;
};

// The chunks of one curve: claimed in order, their abscissas formed as they are claimed, under
// the lock; computed on any thread; delivered in order by the calling thread. A ring of slots
// bounds how far the claims run ahead of the delivery.
class ChunkedRun {
public:
    ChunkedRun(const ChunkedCurve& curve, std::size_t pointCount, const CurveThreading& threading)
        : curve_(curve)
        , pointCount_(pointCount)
        , chunkPoints_(std::max<std::size_t>(threading.chunkPoints, 1))
        , chunkCount_((pointCount + chunkPoints_ - 1) / chunkPoints_)
        , slots_(2 * (threading.helperThreads + 1)) {
        // The helpers compute with the caller's rounding and precision, and flags of their own.
        std::fegetenv(&environment_);
        for (Chunk& slot : slots_) {
            slot.abscissas.resize(chunkPoints_);
            slot.attenuations.resize(chunkPoints_);
        }
    }

    // On a helper thread: computes chunks while any is left to claim.
    void help() {
        std::fesetenv(&environment_);
        core::clearFaultFlags();
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return claimable() || exhausted(); });
            if (!claimable())
                return;
            computeNextChunk(lock);
        }
    }

    // On the calling thread: hands the chunks' points to the sink in order, computing chunks
    // itself while the next one is not ready. Returns whether the curve ended.
    bool deliver(const CurvePointSink& sink) {
        std::unique_lock lock(mutex_);
        while (nextDelivered_ < chunkCount_) {
            Chunk& chunk = slotOf(nextDelivered_);
            while (!chunk.computed) {
                if (claimable())
                    computeNextChunk(lock);
                else
                    changed_.wait(lock);
            }
            lock.unlock();
            for (std::size_t i = 0; i < chunk.outcome.points; ++i)
                sink(chunk.abscissas[i], chunk.attenuations[i]);
            if (chunk.outcome.fault)
                std::rethrow_exception(chunk.outcome.fault);
            if (chunk.outcome.ends)
                return true;
            lock.lock();
            chunk.computed = false;
            ++nextDelivered_;
            changed_.notify_all();
        }
        return false;
    }

    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    bool exhausted() const { return stopped_ || ended_ || nextClaimed_ == chunkCount_; }

    bool claimable() const { return !exhausted() && nextClaimed_ < nextDelivered_ + slots_.size(); }

    Chunk& slotOf(std::size_t index) { return slots_[index % slots_.size()]; }

    void computeNextChunk(std::unique_lock<std::mutex>& lock) {
        const std::size_t index = nextClaimed_++;
        Chunk& chunk = slotOf(index);
        chunk.size = std::min(chunkPoints_, pointCount_ - index * chunkPoints_);
        const std::span<double> abscissas(chunk.abscissas.data(), chunk.size);
        curve_.nextAbscissas(abscissas);
        lock.unlock();
        ChunkOutcome outcome = curve_.computePoints(
            abscissas, std::span<double>(chunk.attenuations.data(), chunk.size));
        lock.lock();
        chunk.outcome = std::move(outcome);
        chunk.computed = true;
        ended_ = ended_ || chunk.outcome.ends;
        changed_.notify_all();
    }

    const ChunkedCurve& curve_;
    const std::size_t pointCount_;
    const std::size_t chunkPoints_;
    const std::size_t chunkCount_;
    std::fenv_t environment_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Chunk> slots_;
    std::size_t nextClaimed_ = 0;
    std::size_t nextDelivered_ = 0;
    // A computed chunk ends the curve: no later chunk is needed.
    bool ended_ = false;
    bool stopped_ = false;
};

// The helpers of one run, stopped and joined however the delivery ends.
class HelperThreads {
public:
    explicit HelperThreads(ChunkedRun& run)
        : run_(run) {}
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;

    ~HelperThreads() {
        run_.stop();
        for (std::thread& thread : threads_)
            thread.join();
    }

    // Starts up to count helpers; when the system refuses one, the threads already started and
    // the calling thread do the work.
    void start(std::size_t count) {
        threads_.reserve(count);
        try {
            for (std::size_t i = 0; i < count; ++i)
                threads_.emplace_back([this] { run_.help(); });
        } catch (const std::system_error&) {
        }
    }

private:
    ChunkedRun& run_;
    std::vector<std::thread> threads_;
};

} // namespace

bool deliverFromHelpers(const ChunkedCurve& curve, std::size_t pointCount,
                        const CurveThreading& threading, const CurvePointSink& sink) {
    ChunkedRun run(curve, pointCount, threading);
    HelperThreads helpers(run);
    helpers.start(threading.helperThreads);
    return run.deliver(sink);
}

} // namespace detail

} // namespace models
