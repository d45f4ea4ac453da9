// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spread of a single-mode joint over random matings: closed forms of the offset and the
// tilt alone, the reference run of tests/models/joint_spread_reference.py, the same bytes on
// every thread count, the inputs refused.

#include "models/joint_spread.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double decibelsPerNeper = 10 / std::numbers::ln10;

models::SingleModeJoint equalFibres(double diameter) {
    models::SingleModeJoint joint;
    joint.first = models::ModeFieldDiameter{diameter};
    joint.second = models::ModeFieldDiameter{diameter};
    return joint;
}

TEST(JointSpread, OffsetsAloneGiveAnExponentialLoss) {
    constexpr double sigma = 0.5;
    constexpr double radius = 5.2;
    const models::SpreadStatistics statistics =
        models::jointSpread({.nominal = equalFibres(2 * radius), .tolerances = {.offset = sigma}},
                            {.samples = 1'000'000})
            .statistics;
    // |d2 − d1|² is exponential with mean 4σ²; the loss is 10/ln10 · |d|²/w².
    const double mean = decibelsPerNeper * 4 * sigma * sigma / (radius * radius);
    EXPECT_NEAR(statistics.mean, mean, 0.01 * mean);
    EXPECT_NEAR(statistics.median, mean * std::numbers::ln2, 0.01 * mean * std::numbers::ln2);
    EXPECT_NEAR(statistics.percentile97, mean * std::log(1 / 0.03),
                0.01 * mean * std::log(1 / 0.03));
}

TEST(JointSpread, TiltsAloneGiveTheClosedFormMean) {
    constexpr double sigmaDegrees = 0.3;
    constexpr double radius = 5.2;
    const models::SpreadStatistics statistics =
        models::jointSpread(
            {.nominal = equalFibres(2 * radius), .tolerances = {.tilt = sigmaDegrees}},
            {.samples = 1'000'000})
            .statistics;
    const double k = 2 * std::numbers::pi / 1.55;
    const double sigma = sigmaDegrees * std::numbers::pi / 180;
    const double mean = decibelsPerNeper * k * k * radius * radius * sigma * sigma;
    EXPECT_NEAR(statistics.mean, mean, 0.01 * mean);
}

// Every tolerance at once, across a gap with reflections and unequal fibres.
models::JointSpread everyTolerance() {
    models::JointSpread spread;
    spread.nominal.first = models::ModeFieldDiameter{10.4};
    spread.nominal.second = models::ModeFieldDiameter{9.8};
    spread.nominal.gap = 20;
    spread.nominal.coreIndex = 1.468;
    spread.tolerances = {.offset = 0.4, .tilt = 0.2, .gap = 1.5, .modeFieldDiameter = 0.3};
    spread.seed = 36;
    return spread;
}

// Mean, standard deviation, median, 97 %, maximum of the script's 20 000 matings.
constexpr std::array<double, 5> referenceSpread{0.6295763795462169, 0.11493876281802297,
                                                0.6025254776927327, 0.9072092386132274,
                                                1.559081844867241};

TEST(JointSpread, FixedSeedGivesTheScriptsStatisticsAndPinnedBits) {
    const models::SpreadStatistics s =
        models::jointSpread(everyTolerance(), {.samples = 20000}).statistics;
    const std::array<double, 5> values{s.mean, s.standardDeviation, s.median, s.percentile97,
                                       s.maximum};
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], referenceSpread[i], 1e-12 * referenceSpread[i]) << i;
    // This build's bits, the same on every platform and thread count.
    EXPECT_EQ(s.mean, 0x1.4257d5d0f85d3p-1);
    EXPECT_EQ(s.percentile97, 0x1.d07dbab4f21c8p-1);
}

std::vector<unsigned char> bytesOf(const models::SpreadOutcome& outcome) {
    std::vector<unsigned char> bytes(sizeof outcome.statistics);
    std::memcpy(bytes.data(), &outcome.statistics, sizeof outcome.statistics);
    for (const std::uint64_t count : outcome.histogram.counts)
        for (std::size_t i = 0; i < sizeof count; ++i)
            bytes.push_back(static_cast<unsigned char>(count >> (8 * i)));
    return bytes;
}

TEST(JointSpread, OneTwoFourAndSevenThreadsGiveTheSameBytes) {
    const models::JointSpread spread = everyTolerance();
    const auto oneThread = bytesOf(models::jointSpread(spread, {.samples = 60'001, .threads = 1}));
    for (const std::size_t threads : {2, 4, 7})
        EXPECT_EQ(bytesOf(models::jointSpread(spread, {.samples = 60'001, .threads = threads})),
                  oneThread)
            << threads << " threads";
}

TEST(JointSpread, NoToleranceGivesTheNominalJointEveryTime) {
    models::JointSpread spread;
    spread.nominal.offsetX = 1;
    spread.nominal.gap = 5;
    const models::SpreadStatistics statistics =
        models::jointSpread(spread, {.samples = 1000}).statistics;
    const double nominal = models::jointLoss(spread.nominal).attenuation;
    EXPECT_EQ(statistics.mean, nominal);
    EXPECT_EQ(statistics.median, nominal);
    EXPECT_EQ(statistics.maximum, nominal);
    EXPECT_EQ(statistics.standardDeviation, 0);
}

TEST(MatingAttenuation, GivesTheBitsOfTheJointsAttenuation) {
    models::SingleModeJoint joint;
    joint.wavelength = 1310;
    joint.mediumIndex = 1.1;
    joint.coreIndex = 1.468;
    const models::MatingAttenuation attenuation(joint);
    for (const models::JointMating mating : {
             models::JointMating{9.2, 9.2, 0, 0, 0, 0, 0},
             models::JointMating{10.4, 9.1, 1.5, -0.5, 0, 0.3, 0},
             models::JointMating{9.8, 10.1, -0.7, 0.2, 12, -0.4, 0.25},
         }) {
        joint.first = models::ModeFieldDiameter{mating.firstDiameter};
        joint.second = models::ModeFieldDiameter{mating.secondDiameter};
        joint.offsetX = mating.offsetX;
        joint.offsetY = mating.offsetY;
        joint.gap = mating.gap;
        joint.tiltX = mating.tiltX;
        joint.tiltY = mating.tiltY;
        EXPECT_EQ(attenuation(mating), models::jointLoss(joint).attenuation) << mating.gap;
    }
    EXPECT_THROW(attenuation({0.5, 9, 0, 0, 0, 0, 0}), models::JointInputError);
    EXPECT_THROW(attenuation({9, 9, 0, 0, 0, 90, 0}), models::JointInputError);
}

TEST(JointSpread, GapIsCutAtZero) {
    models::JointSpread spread;
    spread.tolerances.gap = 2;
    int touching = 0;
    for (std::uint64_t sample = 0; sample < 1000; ++sample) {
        const double gap = models::drawnMating(spread, sample).gap;
        ASSERT_GE(gap, 0);
        touching += gap == 0;
    }
    // About half the normal draws around 0 fall below it.
    EXPECT_GT(touching, 400);
    EXPECT_LT(touching, 600);
}

TEST(JointSpread, OffsetAndTiltAreTheDifferencesOfTheFibresDraws) {
    models::JointSpread spread;
    spread.nominal.offsetX = 3;
    spread.tolerances = {.offset = 1, .tilt = 1};
    double sumX = 0;
    double sumSquaresX = 0;
    double sumSquaresTilt = 0;
    constexpr int matings = 100000;
    for (std::uint64_t sample = 0; sample < matings; ++sample) {
        const models::JointMating joint = models::drawnMating(spread, sample);
        sumX += joint.offsetX;
        sumSquaresX += (joint.offsetX - 3) * (joint.offsetX - 3);
        sumSquaresTilt += joint.tiltY * joint.tiltY;
    }
    // Around the nominal offset, with the variance of two fibres: 2σ².
    EXPECT_NEAR(sumX / matings, 3, 0.02);
    EXPECT_NEAR(sumSquaresX / matings, 2, 0.04);
    EXPECT_NEAR(sumSquaresTilt / matings, 2, 0.04);
}

TEST(JointSpread, RefusesNegativeTolerancesAndBadJointsBeforeComputing) {
    models::SpreadRunControl control;
    for (const models::JointTolerances tolerances :
         {models::JointTolerances{.offset = -1}, models::JointTolerances{.tilt = NAN},
          models::JointTolerances{.gap = -0.1},
          models::JointTolerances{.modeFieldDiameter = INFINITY}})
        EXPECT_THROW(models::jointSpread({.tolerances = tolerances}, {.samples = 10}, &control),
                     models::JointInputError);
    models::JointSpread badWavelength;
    badWavelength.nominal.wavelength = -1;
    EXPECT_THROW(models::jointSpread(badWavelength, {.samples = 10}, &control),
                 models::JointInputError);
    EXPECT_EQ(control.samplesDone.load(), 0u);
}

TEST(JointSpread, FirstMatingOutOfRangeIsNamedWhateverTheThreads) {
    models::JointSpread spread;
    spread.nominal.first = models::ModeFieldDiameter{1.2};
    spread.tolerances.modeFieldDiameter = 0.1;
    std::string oneThread;
    for (const std::size_t threads : {1, 4}) {
        try {
            models::jointSpread(spread, {.samples = 100'000, .threads = threads});
            ADD_FAILURE() << "no mating out of range";
        } catch (const models::MatingOutOfRangeError& error) {
            if (oneThread.empty())
                oneThread = error.message();
            EXPECT_EQ(error.message(), oneThread);
        }
    }
    EXPECT_NE(oneThread.find("Сопряжение "), std::string::npos) << oneThread;
    EXPECT_NE(oneThread.find(": Диаметр модового поля должен быть от 1 до 1000 мкм"),
              std::string::npos)
        << oneThread;
}

} // namespace
