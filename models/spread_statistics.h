// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics of a spread of attenuations: moments gathered block by block and combined in
// block order (so the bits follow from the samples alone, not from how the blocks were shared
// among threads), order statistics selected from all samples, the histogram and the grade.

#include "core/errors.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace models {

// Count, mean, sum of squared deviations, extremes of a run of samples (Chan, Golub and LeVeque,
// "Algorithms for computing the sample variance", 1983: blocks combined pairwise).
struct SampleMoments {
    std::uint64_t count = 0;
    double mean = 0;
    double squaredDeviations = 0;
    double minimum = 0;
    double maximum = 0;
};

// The moments of one block, in two passes over it.
SampleMoments blockMoments(std::span<const double> samples);

// The moments of a followed by b.
SampleMoments combineMoments(const SampleMoments& a, const SampleMoments& b);

struct SpreadStatistics {
    std::uint64_t samples = 0;
    double mean = 0;
    // With n − 1 in the denominator; 0 for one sample.
    double standardDeviation = 0;
    // The middle sample, or the mean of the two middle ones.
    double median = 0;
    // The samples of ranks ⌈0.25·n⌉ and ⌈0.75·n⌉ in ascending order (nearest rank).
    double quartile1 = 0;
    double quartile3 = 0;
    // The sample of rank ⌈0.97·n⌉ (nearest rank).
    double percentile97 = 0;
    double minimum = 0;
    double maximum = 0;
};

// The rank (1-based) of the p-th percentile of n samples by nearest rank, p a whole percentage.
constexpr std::uint64_t nearestRank(std::uint64_t percent, std::uint64_t n) {
    return n / 100 * percent + ((n % 100) * percent + 99) / 100;
}

// The statistics from the combined moments and all samples, which are reordered.
// Counting passes over the samples run on up to `threads` threads.
SpreadStatistics spreadStatistics(const SampleMoments& moments, std::span<double> samples,
                                  std::size_t threads = 1);

struct Histogram {
    // Bin k holds the samples A with ⌊(A − lower)/width⌋ = k, from edge(k) up to edge(k + 1).
    double lower = 0;
    double width = 0;
    std::vector<std::uint64_t> counts;

    double edge(std::size_t k) const { return lower + static_cast<double>(k) * width; }
};

inline constexpr const char* histogramWidthMessage =
    "Ширина интервала гистограммы должна быть больше нуля";

class HistogramBinError : public core::CommandError {
public:
    using core::CommandError::CommandError;
};

// Bins wider than 1 000 000 of them would need.
constexpr std::size_t maxHistogramBins = 1'000'000;
// Bins chosen from the data: at most this many.
constexpr std::size_t maxChosenBins = 200;

// The bin width from the data: the Freedman–Diaconis width 2·IQR/∛n rounded up to 1, 2 or 5
// times a power of ten, widened likewise to at most maxChosenBins bins over the range.
double chosenBinWidth(const SpreadStatistics& statistics);

// The histogram of the samples (the statistics' own), bins of the given width (chosen from the data
// without one), the edges at whole multiples of it. Throws HistogramBinError for a width that is
// not positive or would give more than maxHistogramBins bins.
Histogram spreadHistogram(const SpreadStatistics& statistics, std::span<const double> samples,
                          std::optional<double> width, std::size_t threads = 1);

// IEC 61755-1 random-mating attenuation grades.
enum class AttenuationGrade { B, C, D, BelowD };

struct GradeLimits {
    AttenuationGrade grade;
    double mean;
    double percentile97;
};

inline constexpr GradeLimits attenuationGradeLimits[] = {
    {.grade = AttenuationGrade::B, .mean = 0.12, .percentile97 = 0.25},
    {.grade = AttenuationGrade::C, .mean = 0.25, .percentile97 = 0.50},
    {.grade = AttenuationGrade::D, .mean = 0.50, .percentile97 = 1.00},
};

// The best grade whose two limits the statistics keep.
AttenuationGrade attenuationGrade(const SpreadStatistics& statistics);

} // namespace models
