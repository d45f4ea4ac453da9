// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/spread_statistics.h"

#include <algorithm>
#include <cmath>

namespace models {

SampleMoments blockMoments(std::span<const double> samples) {
    SampleMoments moments;
    if (samples.empty())
        return moments;
    double sum = 0;
    moments.minimum = samples.front();
    moments.maximum = samples.front();
    for (const double sample : samples) {
        sum += sample;
        moments.minimum = std::min(moments.minimum, sample);
        moments.maximum = std::max(moments.maximum, sample);
    }
    moments.count = samples.size();
    moments.mean = sum / static_cast<double>(moments.count);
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

// The sample of the given rank (1-based) in ascending order; reorders the samples.
double sampleOfRank(std::span<double> samples, std::uint64_t rank) {
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(samples.begin(), nth, samples.end());
    return *nth;
}

double medianOf(std::span<double> samples) {
    const std::uint64_t n = samples.size();
    const double upper = sampleOfRank(samples, n / 2 + 1);
    if (n % 2 == 1)
        return upper;
    // After the selection the lower half stands before the upper middle sample.
    const double lower = *std::max_element(samples.begin(), samples.begin() + n / 2);
    return lower + (upper - lower) / 2;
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

SpreadStatistics spreadStatistics(const SampleMoments& moments, std::span<double> samples) {
    SpreadStatistics statistics{.samples = moments.count,
                                .mean = moments.mean,
                                .minimum = moments.minimum,
                                .maximum = moments.maximum};
    if (moments.count > 1)
        statistics.standardDeviation =
            std::sqrt(moments.squaredDeviations / static_cast<double>(moments.count - 1));
    if (!samples.empty()) {
        statistics.median = medianOf(samples);
        statistics.percentile97 = sampleOfRank(samples, nearestRank(97, samples.size()));
    }
    return statistics;
}

double chosenBinWidth(const SpreadStatistics& statistics, std::span<double> samples) {
    const double range = statistics.maximum - statistics.minimum;
    if (samples.empty() || range == 0)
        return 0.01;
    const std::uint64_t n = samples.size();
    const double quartile1 = sampleOfRank(samples, nearestRank(25, n));
    const double quartile3 = sampleOfRank(samples, nearestRank(75, n));
    const double fromSpread = 2 * (quartile3 - quartile1) /
                              static_cast<double>(std::max<std::uint64_t>(wholeCubeRoot(n), 1));
    double width = roundedUpStep(std::max(fromSpread, range / maxChosenBins));
    while (binsOver(lowerEdge(statistics.minimum, width), statistics.maximum, width) >
           maxChosenBins)
        width = roundedUpStep(width * 1.5);
    return width;
}

Histogram spreadHistogram(const SpreadStatistics& statistics, std::span<double> samples,
                          std::optional<double> width) {
    Histogram histogram;
    histogram.width = width ? *width : chosenBinWidth(statistics, samples);
    if (!(histogram.width > 0) || !std::isfinite(histogram.width))
        throw HistogramBinError(histogramWidthMessage);
    histogram.lower = lowerEdge(statistics.minimum, histogram.width);
    const double bins = std::floor((statistics.maximum - histogram.lower) / histogram.width) + 1;
    if (!(bins <= static_cast<double>(maxHistogramBins)))
        throw HistogramBinError("Слишком узкий интервал гистограммы: больше 1000000 интервалов");
    histogram.counts.assign(static_cast<std::size_t>(bins), 0);
    const std::size_t last = histogram.counts.size() - 1;
    for (const double sample : samples) {
        const double position = std::floor((sample - histogram.lower) / histogram.width);
        const std::size_t bin =
            position <= 0 ? 0 : std::min(static_cast<std::size_t>(position), last);
        ++histogram.counts[bin];
    }
    return histogram;
}

AttenuationGrade attenuationGrade(const SpreadStatistics& statistics) {
    for (const GradeLimits& limits : attenuationGradeLimits)
        if (statistics.mean <= limits.mean && statistics.percentile97 <= limits.percentile97)
            return limits.grade;
    return AttenuationGrade::BelowD;
}

} // namespace models
