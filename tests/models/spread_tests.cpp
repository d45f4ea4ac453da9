// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spread's random numbers, statistics and threaded runs. Reference words, normals and
// statistics come from tests/models/spread_random_reference.py.

#include "models/spread_random.h"
#include "models/spread_run.h"
#include "models/spread_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

using models::SampleRandom;

struct StreamCase {
    std::string name;
    std::uint64_t seed;
    std::uint64_t sample;
    std::array<std::uint64_t, 3> words;
    models::NormalPair normals;
};

const StreamCase streamCases[] = {
    {.name = "seed0_sample0",
     .seed = 0,
     .sample = 0,
     .words = {0xA706DD2F4D197E6Fu, 0xB382A305F4414F5Eu, 0x631A9154FBABF717u},
     .normals = {0.9984770286036619, 1.317859389834841}},
    {.name = "seed1_sample0",
     .seed = 1,
     .sample = 0,
     .words = {0x55C55969ED403149u, 0xFB85AF9C9A7E41F1u, 0x56DB6C9436996A50u},
     .normals = {-2.084651834883621, -0.365500015105285}},
    {.name = "seed0_sample1",
     .seed = 0,
     .sample = 1,
     .words = {0x46B73E79F0C37C00u, 0x374327C63D0CC8A6u, 0xE10CF86AE3079278u},
     .normals = {-0.704230135188276, -0.8942092166510647}},
    {.name = "seed12345_sample9999999",
     .seed = 12345,
     .sample = 9999999,
     .words = {0x5B484FDA3D5C9E9Fu, 0x492D79E95FFAA88Cu, 0xF75DC31E6074F358u},
     .normals = {-0.9059739369492265, -1.3526951811171846}},
};

class SampleStream : public testing::TestWithParam<StreamCase> {};

TEST_P(SampleStream, WordsAreSplitMix64OfTheSeedAndSample) {
    SampleRandom random(GetParam().seed, GetParam().sample);
    for (const std::uint64_t word : GetParam().words)
        EXPECT_EQ(random.nextWord(), word);
}

// Python's log may differ from the portable one in the last bit.
TEST_P(SampleStream, FirstNormalPairIsThePolarMethodsOfTheWords) {
    SampleRandom random(GetParam().seed, GetParam().sample);
    const models::NormalPair pair = random.nextNormalPair();
    EXPECT_NEAR(pair.first, GetParam().normals.first, 4e-16 * std::abs(GetParam().normals.first));
    EXPECT_NEAR(pair.second, GetParam().normals.second,
                4e-16 * std::abs(GetParam().normals.second));
}

INSTANTIATE_TEST_SUITE_P(Reference, SampleStream, testing::ValuesIn(streamCases),
                         [](const auto& info) { return info.param.name; });

TEST(SampleRandom, SymmetricUniformCoversMinusOneToOne) {
    SampleRandom random(7, 0);
    double lowest = 1;
    double highest = -1;
    for (int i = 0; i < 100000; ++i) {
        const double u = random.nextSymmetric();
        ASSERT_GE(u, -1.0);
        ASSERT_LT(u, 1.0);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_LT(lowest, -0.999);
    EXPECT_GT(highest, 0.999);
}

TEST(SampleRandom, NormalsHaveZeroMeanAndUnitVariance) {
    constexpr int pairs = 500000;
    double sum = 0;
    double sumOfSquares = 0;
    double productSum = 0;
    for (int i = 0; i < pairs; ++i) {
        SampleRandom random(2027, static_cast<std::uint64_t>(i));
        const models::NormalPair pair = random.nextNormalPair();
        sum += pair.first + pair.second;
        sumOfSquares += pair.first * pair.first + pair.second * pair.second;
        productSum += pair.first * pair.second;
    }
    const double count = 2.0 * pairs;
    // Five standard errors: 5/sqrt(10⁶) for the mean, 5·sqrt(2/10⁶) for the variance.
    EXPECT_NEAR(sum / count, 0.0, 0.005);
    EXPECT_NEAR(sumOfSquares / count, 1.0, 0.0071);
    EXPECT_NEAR(productSum / pairs, 0.0, 0.0071);
}

TEST(SampleRandom, NeighbouringSeedsAndSamplesGiveUnrelatedStreams) {
    const std::uint64_t base = SampleRandom(5, 5).nextWord();
    EXPECT_NE(SampleRandom(4, 5).nextWord(), base);
    EXPECT_NE(SampleRandom(6, 5).nextWord(), base);
    EXPECT_NE(SampleRandom(5, 4).nextWord(), base);
    EXPECT_NE(SampleRandom(5, 6).nextWord(), base);
}

TEST(SampleMoments, BlocksCombineToTheMomentsOfAllSamples) {
    const std::vector<double> samples{1, 2, 4, 8, 16, 32, 64};
    const models::SampleMoments whole = models::blockMoments(samples);
    const models::SampleMoments combined =
        models::combineMoments(models::blockMoments(std::span(samples).first(3)),
                               models::blockMoments(std::span(samples).subspan(3)));
    // Mean 127/7; squared deviations Σx² − 127²/7 = 5461 − 16129/7 = 22098/7.
    EXPECT_DOUBLE_EQ(whole.mean, 127.0 / 7);
    EXPECT_DOUBLE_EQ(whole.squaredDeviations, 22098.0 / 7);
    EXPECT_EQ(combined.count, 7u);
    EXPECT_DOUBLE_EQ(combined.mean, 127.0 / 7);
    EXPECT_DOUBLE_EQ(combined.squaredDeviations, 22098.0 / 7);
    EXPECT_EQ(combined.minimum, 1);
    EXPECT_EQ(combined.maximum, 64);
}

struct RankCase {
    std::string name;
    std::uint64_t percent;
    std::uint64_t count;
    std::uint64_t rank;
};

const RankCase rankCases[] = {
    {.name = "p97_of_1", .percent = 97, .count = 1, .rank = 1},
    {.name = "p97_of_100", .percent = 97, .count = 100, .rank = 97},
    {.name = "p97_of_101_rounds_up", .percent = 97, .count = 101, .rank = 98},
    {.name = "p97_of_33", .percent = 97, .count = 33, .rank = 33},
    {.name = "p25_of_10", .percent = 25, .count = 10, .rank = 3},
    {.name = "p97_of_1e8_no_overflow", .percent = 97, .count = 100'000'000, .rank = 97'000'000},
};

class NearestRank : public testing::TestWithParam<RankCase> {};

TEST_P(NearestRank, IsTheCeilingOfTheShare) {
    EXPECT_EQ(models::nearestRank(GetParam().percent, GetParam().count), GetParam().rank);
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestRank, testing::ValuesIn(rankCases),
                         [](const auto& info) { return info.param.name; });

models::SpreadStatistics statisticsOf(std::vector<double> samples) {
    return models::spreadStatistics(models::blockMoments(samples), samples);
}

TEST(SpreadStatistics, OddAndEvenCountsGiveTheMiddleOrTheMeanOfTheTwo) {
    const models::SpreadStatistics odd = statisticsOf({5, 1, 4, 2, 3});
    EXPECT_EQ(odd.median, 3);
    EXPECT_EQ(odd.percentile97, 5);
    // Ranks ⌈1.25⌉ and ⌈3.75⌉.
    EXPECT_EQ(odd.quartile1, 2);
    EXPECT_EQ(odd.quartile3, 4);
    EXPECT_DOUBLE_EQ(odd.standardDeviation, std::sqrt(2.5));
    const models::SpreadStatistics even = statisticsOf({4, 1, 3, 2});
    EXPECT_EQ(even.median, 2.5);
    EXPECT_EQ(even.maximum, 4);
    EXPECT_EQ(even.minimum, 1);
}

// Spread-out samples take the buckets of the keys; a narrow spread (all but a few equal) the
// selections over all samples.
TEST(SpreadStatistics, OrderStatisticsAreTheRanksOfTheSortedSamples) {
    for (const bool narrow : {false, true}) {
        std::vector<double> samples;
        for (std::uint64_t i = 0; i < 100'001; ++i)
            samples.push_back(narrow && i % 1000 != 0
                                  ? 0.25
                                  : static_cast<double>(models::mixWord(i) >> 11) * 0x1p-50);
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const models::SpreadStatistics statistics = statisticsOf(samples);
        // Ranks 25 001, 50 001, 75 001 and 97 001 of 100 001.
        EXPECT_EQ(statistics.quartile1, sorted[25'000]) << narrow;
        EXPECT_EQ(statistics.median, sorted[50'000]) << narrow;
        EXPECT_EQ(statistics.quartile3, sorted[75'000]) << narrow;
        EXPECT_EQ(statistics.percentile97, sorted[97'000]) << narrow;
        EXPECT_EQ(statistics.maximum, sorted.back()) << narrow;
    }
}

TEST(SpreadStatistics, EvenCountOfSpreadSamplesTakesTheMeanOfTheTwoMiddleOnes) {
    std::vector<double> samples;
    for (std::uint64_t i = 0; i < 10'000; ++i)
        samples.push_back(static_cast<double>(models::mixWord(i) >> 11) * 0x1p-53);
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(statisticsOf(samples).median, sorted[4999] + (sorted[5000] - sorted[4999]) / 2);
}

TEST(SpreadStatistics, OneSampleHasNoDeviation) {
    const models::SpreadStatistics one = statisticsOf({0.3});
    EXPECT_EQ(one.standardDeviation, 0);
    EXPECT_EQ(one.median, 0.3);
    EXPECT_EQ(one.percentile97, 0.3);
}

TEST(SpreadHistogram, GivenWidthPutsEdgesOnItsMultiples) {
    std::vector<double> samples{0.11, 0.12, 0.19, 0.2, 0.25, 0.31};
    const models::Histogram histogram =
        models::spreadHistogram(statisticsOf(samples), samples, 0.1);
    EXPECT_DOUBLE_EQ(histogram.lower, 0.1);
    // [0.1, 0.2): 0.11 0.12 0.19; [0.2, 0.3): 0.2 0.25; [0.3, 0.4): 0.31.
    EXPECT_EQ(histogram.counts, (std::vector<std::uint64_t>{3, 2, 1}));
    EXPECT_DOUBLE_EQ(histogram.edge(3), 0.4);
}

TEST(SpreadHistogram, ChosenWidthIsARoundStepWithinTheBinLimit) {
    std::vector<double> samples;
    for (int i = 0; i < 10000; ++i)
        samples.push_back(i * 0.0001);
    const models::SpreadStatistics statistics = statisticsOf(samples);
    const models::Histogram histogram = models::spreadHistogram(statistics, samples, {});
    // IQR 0.5, ∛10000 = 21 (rounded down): 2·0.5/21 = 0.0476, rounded up to 0.05.
    EXPECT_DOUBLE_EQ(histogram.width, 0.05);
    EXPECT_EQ(histogram.counts.size(), 20u);
    std::uint64_t total = 0;
    for (const std::uint64_t count : histogram.counts)
        total += count;
    EXPECT_EQ(total, 10000u);
}

// Past 2²⁰ samples a part each, the counting passes run on several threads.
TEST(SpreadHistogram, CountsInPartsAreTheCountsOfOnePass) {
    std::vector<double> samples;
    for (std::uint64_t i = 0; i < 3'500'001; ++i)
        samples.push_back(static_cast<double>(models::mixWord(i) >> 11) * 0x1p-53 *
                          static_cast<double>(i % 7));
    const models::SampleMoments moments = models::blockMoments(samples);
    std::vector<double> copy = samples;
    const models::SpreadStatistics oneThread = models::spreadStatistics(moments, copy, 1);
    const models::SpreadStatistics threeThreads = models::spreadStatistics(moments, samples, 3);
    EXPECT_EQ(threeThreads.median, oneThread.median);
    EXPECT_EQ(threeThreads.percentile97, oneThread.percentile97);
    EXPECT_EQ(threeThreads.quartile1, oneThread.quartile1);
    const models::Histogram histogram = models::spreadHistogram(threeThreads, samples, {}, 3);
    EXPECT_EQ(histogram.counts, models::spreadHistogram(oneThread, samples, {}, 1).counts);
    std::uint64_t total = 0;
    for (const std::uint64_t count : histogram.counts)
        total += count;
    EXPECT_EQ(total, samples.size());
}

TEST(SpreadHistogram, EqualSamplesFallInOneBin) {
    std::vector<double> samples(10, 0.5);
    const models::Histogram histogram = models::spreadHistogram(statisticsOf(samples), samples, {});
    EXPECT_EQ(histogram.counts, (std::vector<std::uint64_t>{10}));
}

TEST(SpreadHistogram, RefusesWidthsThatGiveNoOrTooManyBins) {
    std::vector<double> samples{0, 1};
    const models::SpreadStatistics statistics = statisticsOf(samples);
    EXPECT_THROW(models::spreadHistogram(statistics, samples, 0.0), models::HistogramBinError);
    EXPECT_THROW(models::spreadHistogram(statistics, samples, -1.0), models::HistogramBinError);
    EXPECT_THROW(models::spreadHistogram(statistics, samples, 1e-7), models::HistogramBinError);
}

struct GradeCase {
    std::string name;
    double mean;
    double percentile97;
    models::AttenuationGrade grade;
};

const GradeCase gradeCases[] = {
    {.name = "B_at_both_limits",
     .mean = 0.12,
     .percentile97 = 0.25,
     .grade = models::AttenuationGrade::B},
    {.name = "C_mean_past_B",
     .mean = 0.121,
     .percentile97 = 0.2,
     .grade = models::AttenuationGrade::C},
    {.name = "C_p97_past_B",
     .mean = 0.05,
     .percentile97 = 0.26,
     .grade = models::AttenuationGrade::C},
    {.name = "D_at_both_limits",
     .mean = 0.5,
     .percentile97 = 1.0,
     .grade = models::AttenuationGrade::D},
    {.name = "below_D_by_p97",
     .mean = 0.1,
     .percentile97 = 1.01,
     .grade = models::AttenuationGrade::BelowD},
    {.name = "below_D_by_mean",
     .mean = 0.51,
     .percentile97 = 0.6,
     .grade = models::AttenuationGrade::BelowD},
};

class AttenuationGrade : public testing::TestWithParam<GradeCase> {};

TEST_P(AttenuationGrade, IsTheBestWhoseLimitsHold) {
    models::SpreadStatistics statistics;
    statistics.mean = GetParam().mean;
    statistics.percentile97 = GetParam().percentile97;
    EXPECT_EQ(models::attenuationGrade(statistics), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(Iec61755, AttenuationGrade, testing::ValuesIn(gradeCases),
                         [](const auto& info) { return info.param.name; });

// The offset loss of two fibres whose cores are offset per axis with sigma (µm), equal mode
// field radius w: 10/ln10 · |d1 − d2|²/w².
models::SpreadBlockFiller offsetLossFiller(std::uint64_t seed, double sigma, double radius) {
    return [=](std::uint64_t first, std::span<double> samples) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            SampleRandom random(seed, first + i);
            const models::NormalPair first_fibre = random.nextNormalPair();
            const models::NormalPair second_fibre = random.nextNormalPair();
            const double dx = sigma * first_fibre.first - sigma * second_fibre.first;
            const double dy = sigma * first_fibre.second - sigma * second_fibre.second;
            samples[i] = 10.0 / std::log(10.0) * (dx * dx + dy * dy) / (radius * radius);
        }
    };
}

TEST(SpreadRun, OffsetLossIsExponentialWithTheClosedFormMean) {
    constexpr double sigma = 0.5;
    constexpr double radius = 5.2;
    const models::SpreadOutcome outcome =
        models::runSpread({.samples = 1'000'000}, offsetLossFiller(1, sigma, radius));
    const double mean = 10 / std::numbers::ln10 * 4 * sigma * sigma / (radius * radius);
    EXPECT_NEAR(outcome.statistics.mean, mean, 0.01 * mean);
    EXPECT_NEAR(outcome.statistics.standardDeviation, mean, 0.01 * mean);
    EXPECT_NEAR(outcome.statistics.median, mean * std::numbers::ln2, 0.01 * mean);
    EXPECT_NEAR(outcome.statistics.percentile97, mean * std::log(1 / 0.03), 0.01 * mean);
}

// Mean, standard deviation, median, 97 %, maximum of the script's run.
constexpr std::array<double, 5> referenceOffsetSpread{0.16238841110201865, 0.16380522933353941,
                                                      0.11059296707039637, 0.5697638080487271,
                                                      1.5289319604519014};

TEST(SpreadRun, FixedSeedGivesTheScriptsStatisticsAndPinnedBits) {
    const models::SpreadOutcome outcome =
        models::runSpread({.samples = 10000}, offsetLossFiller(2027, 0.5, 5.2));
    const models::SpreadStatistics& s = outcome.statistics;
    const std::array<double, 5> values{s.mean, s.standardDeviation, s.median, s.percentile97,
                                       s.maximum};
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], referenceOffsetSpread[i], 1e-13 * referenceOffsetSpread[i]) << i;
    // This build's bits, the same on every platform and thread count.
    EXPECT_EQ(s.mean, 0x1.4c924b9775e91p-3);
    EXPECT_EQ(s.percentile97, 0x1.23b814f407044p-1);
}

std::vector<unsigned char> bytesOf(const models::SpreadOutcome& outcome) {
    std::vector<unsigned char> bytes(sizeof outcome.statistics);
    std::memcpy(bytes.data(), &outcome.statistics, sizeof outcome.statistics);
    for (const std::uint64_t count : outcome.histogram.counts)
        for (std::size_t i = 0; i < sizeof count; ++i)
            bytes.push_back(static_cast<unsigned char>(count >> (8 * i)));
    return bytes;
}

TEST(SpreadRun, EveryThreadCountGivesTheSameBytes) {
    // Not a whole number of blocks: the last one is short.
    const models::SpreadBlockFiller filler = offsetLossFiller(99, 1.0, 4.6);
    const auto oneThread = bytesOf(models::runSpread({.samples = 100'003, .threads = 1}, filler));
    for (const std::size_t threads : {2, 4, 7})
        EXPECT_EQ(bytesOf(models::runSpread({.samples = 100'003, .threads = threads}, filler)),
                  oneThread)
            << threads << " threads";
}

// Sample 50 000 and every later one fails; blocks after it may be computed first on other
// threads.
TEST(SpreadRun, FirstFaultInSampleOrderIsRaisedWhateverTheThreads) {
    const models::SpreadBlockFiller filler = [](std::uint64_t first, std::span<double> samples) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (first + i >= 50'000)
                throw core::CommandError("sample " + std::to_string(first + i));
            samples[i] = 0;
        }
    };
    for (const std::size_t threads : {1, 3, 8}) {
        try {
            models::runSpread({.samples = 200'000, .threads = threads}, filler);
            ADD_FAILURE() << "no fault with " << threads << " threads";
        } catch (const core::CommandError& error) {
            EXPECT_EQ(error.message(), "sample 50000") << threads << " threads";
        }
    }
}

TEST(SpreadRun, CancelledRunStopsWithCancelledError) {
    models::SpreadRunControl control;
    const models::SpreadBlockFiller filler = [&](std::uint64_t first, std::span<double> samples) {
        if (first >= 10 * models::spreadBlockSamples)
            control.cancelled = true;
        std::fill(samples.begin(), samples.end(), 0.0);
    };
    EXPECT_THROW(models::runSpread({.samples = 10'000'000, .threads = 2}, filler, &control),
                 models::SpreadCancelled);
    // Blocks already claimed finish; no thread claims many after the flag.
    EXPECT_LT(control.samplesDone.load(), 20 * models::spreadBlockSamples);
}

TEST(SpreadRun, ProgressCountsEverySample) {
    models::SpreadRunControl control;
    models::runSpread({.samples = 30'000, .threads = 3}, offsetLossFiller(1, 1, 5), &control);
    EXPECT_EQ(control.samplesDone.load(), 30'000u);
}

TEST(SpreadRun, RefusesSampleCountsOutOfRangeAndBadWidthsBeforeComputing) {
    int blocks = 0;
    const models::SpreadBlockFiller filler = [&](std::uint64_t, std::span<double>) { ++blocks; };
    EXPECT_THROW(models::runSpread({.samples = 0}, filler), models::SpreadSampleCountError);
    EXPECT_THROW(models::runSpread({.samples = models::maxSpreadSamples + 1}, filler),
                 models::SpreadSampleCountError);
    EXPECT_THROW(models::runSpread({.samples = 10, .binWidth = 0.0}, filler),
                 models::HistogramBinError);
    EXPECT_THROW(models::runSpread({.samples = 10, .binWidth = NAN}, filler),
                 models::HistogramBinError);
    EXPECT_EQ(blocks, 0);
}

} // namespace
