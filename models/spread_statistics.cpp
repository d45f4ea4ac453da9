// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/spread_statistics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

namespace models {

namespace {

// Neumaier's compensated sum ("Rundungsfehleranalyse einiger Verfahren zur Summation endlicher
// Summen", ZAMM 54, 1974): within a rounding or two of the exact sum, whatever the count.
// Also the extremes.
double compensatedSum(std::span<const double> values, double& minimum, double& maximum) {
    double sum = 0;
    double compensation = 0;
    for (const double value : values) {
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
        const double total = sum + value;
        if (std::abs(sum) >= std::abs(value))
            compensation += (sum - total) + value;
        else
            compensation += (value - total) + sum;
        sum = total;
    }
    return sum + compensation;
}

} // namespace

SampleMoments blockMoments(std::span<const double> samples) {
    SampleMoments moments;
    if (samples.empty())
        return moments;
    moments.minimum = samples.front();
    moments.maximum = samples.front();
    moments.count = samples.size();
    moments.mean = compensatedSum(samples, moments.minimum, moments.maximum) /
                   static_cast<double>(moments.count);
    for (const double sample : samples) {
        const double deviation = sample - moments.mean;
        moments.squaredDeviations += deviation * deviation;
    }
    return moments;
}

SampleMoments combineMoments(const SampleMoments& a, const SampleMoments& b) {
    if (a.count == 0)
        return b;
    if (b.count == 0)
        return a;
    const double countA = static_cast<double>(a.count);
    const double countB = static_cast<double>(b.count);
    const double count = countA + countB;
    const double delta = b.mean - a.mean;
    return {.count = a.count + b.count,
            .mean = a.mean + delta * (countB / count),
            .squaredDeviations = a.squaredDeviations + b.squaredDeviations +
                                 delta * delta * (countA * countB / count),
            .minimum = std::min(a.minimum, b.minimum),
            .maximum = std::max(a.maximum, b.maximum)};
}

namespace {

// The samples of the given ranks (1-based, ascending) in ascending order, into values; reorders
// the samples. Each selection runs within the part the one before left for its ranks, so five
// ranks cost about two selections over all samples.
void selectRanks(std::span<double> samples, std::uint64_t firstRank,
                 std::span<const std::uint64_t> ranks, std::span<double> values) {
    if (ranks.empty())
        return;
    const std::size_t middle = ranks.size() / 2;
    const std::uint64_t position = ranks[middle] - firstRank;
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(position);
    std::nth_element(samples.begin(), nth, samples.end());
    values[middle] = *nth;
    selectRanks(samples.first(position), firstRank, ranks.first(middle), values.first(middle));
    selectRanks(samples.subspan(position + 1), ranks[middle] + 1, ranks.subspan(middle + 1),
                values.subspan(middle + 1));
}

// A key whose unsigned order is the order of the doubles (NaN aside; −0 before +0).
std::uint64_t orderKey(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Samples are put into buckets by the top bits of their keys: sign, exponent, 4 bits of the
// significand.
constexpr int bucketBits = 16;
constexpr std::size_t bucketCount = std::size_t{1} << bucketBits;

std::size_t bucketOf(double value) {
    return static_cast<std::size_t>(orderKey(value) >> (64 - bucketBits));
}

// Parts of at least this many samples are counted on threads of their own.
constexpr std::size_t samplesPerCountingPart = 1 << 20;
// Counts this long are gathered per thread; longer ones on the calling thread alone.
constexpr std::size_t mostCountsPerThread = bucketCount;

// The number of samples in each of `length` counters that counterOf names, the samples shared
// in contiguous parts among up to `threads` threads; whole numbers, so the sums are the same on
// any number of threads.
template <class CounterOf>
std::vector<std::uint64_t> countInParts(std::span<const double> samples, std::size_t length,
                                        std::size_t threads, CounterOf counterOf) {
    const std::size_t parts =
        length > mostCountsPerThread
            ? 1
            : std::clamp<std::size_t>(samples.size() / samplesPerCountingPart, 1, threads);
    std::vector<std::vector<std::uint64_t>> counts(parts, std::vector<std::uint64_t>(length, 0));
    std::atomic<std::size_t> nextPart = 0;
    const auto countParts = [&] {
        for (std::size_t part; (part = nextPart.fetch_add(1)) < parts;) {
            const std::size_t first = samples.size() / parts * part;
            const std::size_t end =
                part + 1 == parts ? samples.size() : first + samples.size() / parts;
            for (const double sample : samples.subspan(first, end - first))
                ++counts[part][counterOf(sample)];
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            while (helpers.size() + 1 < parts)
                helpers.emplace_back(countParts);
        } catch (const std::system_error&) {
        }
        countParts();
    }
    for (std::size_t part = 1; part < parts; ++part)
        for (std::size_t counter = 0; counter < length; ++counter)
            counts[0][counter] += counts[part][counter];
    return std::move(counts[0]);
}

// The bucket of each rank (ascending), and the rank within it.
struct RankInBucket {
    std::size_t bucket;
    std::uint64_t rank;
};

// As selectRanks, in two passes over the samples, which stay as they are: one counts the
// buckets, one gathers the buckets of the ranks, which are selected from alone. Gives up (false)
// when those buckets hold more than an eighth of the samples (a narrow spread), so that the
// copies stay small.
bool selectRanksByBuckets(std::span<const double> samples, std::span<const std::uint64_t> ranks,
                          std::span<double> values, std::size_t threads) {
    const std::vector<std::uint64_t> counts = countInParts(samples, bucketCount, threads, bucketOf);
    std::vector<RankInBucket> wanted;
    std::uint64_t before = 0;
    std::size_t bucket = 0;
    for (const std::uint64_t rank : ranks) {
        while (before + counts[bucket] < rank)
            before += counts[bucket++];
        wanted.push_back({.bucket = bucket, .rank = rank - before});
    }
    // The distinct buckets of the ranks, each gathered into a slot of its own.
    std::vector<int> slotOfBucket(bucketCount, -1);
    std::vector<std::size_t> slotBuckets;
    std::uint64_t gatheredCount = 0;
    for (const RankInBucket& rank : wanted)
        if (slotOfBucket[rank.bucket] < 0) {
            slotOfBucket[rank.bucket] = static_cast<int>(slotBuckets.size());
            slotBuckets.push_back(rank.bucket);
            gatheredCount += counts[rank.bucket];
        }
    if (gatheredCount > samples.size() / 8)
        return false;
    std::vector<std::vector<double>> gathered(slotBuckets.size());
    for (std::size_t slot = 0; slot < slotBuckets.size(); ++slot)
        gathered[slot].reserve(counts[slotBuckets[slot]]);
    for (const double sample : samples)
        if (const int slot = slotOfBucket[bucketOf(sample)]; slot >= 0)
            gathered[static_cast<std::size_t>(slot)].push_back(sample);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        std::vector<double>& inBucket =
            gathered[static_cast<std::size_t>(slotOfBucket[wanted[i].bucket])];
        const auto nth = inBucket.begin() + static_cast<std::ptrdiff_t>(wanted[i].rank - 1);
        std::nth_element(inBucket.begin(), nth, inBucket.end());
        values[i] = *nth;
    }
    return true;
}

// The smallest of 1, 2, 5 times a power of ten that is at least width (> 0, finite).
double roundedUpStep(double width) {
    double decade = 1;
    while (decade > width)
        decade /= 10;
    while (decade * 10 < width)
        decade *= 10;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0})
        if (decade * multiple >= width)
            return decade * multiple;
    return decade * 10;
}

// The whole cube root of n, rounded down.
std::uint64_t wholeCubeRoot(std::uint64_t n) {
    std::uint64_t root = 0;
    while ((root + 1) * (root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

std::size_t binsOver(double lower, double upper, double width) {
    return static_cast<std::size_t>(std::floor((upper - lower) / width)) + 1;
}

double lowerEdge(double minimum, double width) {
    return std::floor(minimum / width) * width;
}

} // namespace

SpreadStatistics spreadStatistics(const SampleMoments& moments, std::span<double> samples,
                                  std::size_t threads) {
    SpreadStatistics statistics{.samples = moments.count,
                                .mean = moments.mean,
                                .minimum = moments.minimum,
                                .maximum = moments.maximum};
    if (moments.count > 1)
        statistics.standardDeviation =
            std::sqrt(moments.squaredDeviations / static_cast<double>(moments.count - 1));
    if (samples.empty())
        return statistics;
    const std::uint64_t n = samples.size();
    // The two middle ranks are one for an odd count.
    const std::array<std::uint64_t, 5> ranks{nearestRank(25, n), (n + 1) / 2, n / 2 + 1,
                                             nearestRank(75, n), nearestRank(97, n)};
    std::array<double, 5> values{};
    std::array<std::uint64_t, 5> distinctRanks{};
    std::size_t distinct = 0;
    for (const std::uint64_t rank : ranks)
        if (distinct == 0 || distinctRanks[distinct - 1] != rank)
            distinctRanks[distinct++] = rank;
    const std::span<const std::uint64_t> wantedRanks = std::span(distinctRanks).first(distinct);
    if (!selectRanksByBuckets(samples, wantedRanks, values, threads))
        selectRanks(samples, 1, wantedRanks, values);
    const auto valueOfRank = [&](std::uint64_t rank) {
        return values[static_cast<std::size_t>(
            std::find(distinctRanks.begin(), distinctRanks.begin() + distinct, rank) -
            distinctRanks.begin())];
    };
    statistics.quartile1 = valueOfRank(ranks[0]);
    const double lowerMiddle = valueOfRank(ranks[1]);
    const double upperMiddle = valueOfRank(ranks[2]);
    statistics.median = lowerMiddle + (upperMiddle - lowerMiddle) / 2;
    statistics.quartile3 = valueOfRank(ranks[3]);
    statistics.percentile97 = valueOfRank(ranks[4]);
    return statistics;
}

double chosenBinWidth(const SpreadStatistics& statistics) {
    const double range = statistics.maximum - statistics.minimum;
    if (statistics.samples == 0 || range == 0)
        return 0.01;
    const double fromSpread =
        2 * (statistics.quartile3 - statistics.quartile1) /
        static_cast<double>(std::max<std::uint64_t>(wholeCubeRoot(statistics.samples), 1));
    double width = roundedUpStep(std::max(fromSpread, range / maxChosenBins));
    while (binsOver(lowerEdge(statistics.minimum, width), statistics.maximum, width) >
           maxChosenBins)
        width = roundedUpStep(width * 1.5);
    return width;
}

Histogram spreadHistogram(const SpreadStatistics& statistics, std::span<const double> samples,
                          std::optional<double> width, std::size_t threads) {
    Histogram histogram;
    histogram.width = width ? *width : chosenBinWidth(statistics);
    if (!(histogram.width > 0) || !std::isfinite(histogram.width))
        throw HistogramBinError(histogramWidthMessage);
    histogram.lower = lowerEdge(statistics.minimum, histogram.width);
    const double bins = std::floor((statistics.maximum - histogram.lower) / histogram.width) + 1;
    if (!(bins <= static_cast<double>(maxHistogramBins)))
        throw HistogramBinError("Слишком узкий интервал гистограммы: больше 1000000 интервалов");
    const std::size_t last = static_cast<std::size_t>(bins) - 1;
    histogram.counts = countInParts(samples, last + 1, threads, [&histogram, last](double sample) {
        const double position = std::floor((sample - histogram.lower) / histogram.width);
        return position <= 0 ? 0 : std::min(static_cast<std::size_t>(position), last);
    });
    return histogram;
}

AttenuationGrade attenuationGrade(const SpreadStatistics& statistics) {
    for (const GradeLimits& limits : attenuationGradeLimits)
        if (statistics.mean <= limits.mean && statistics.percentile97 <= limits.percentile97)
            return limits.grade;
    return AttenuationGrade::BelowD;
}

} // namespace models
