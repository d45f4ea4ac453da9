// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/single_mode_joint.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace model_tests;
using models::JointVariable;
using models::ModeFieldDiameter;
using models::SingleModeJoint;

// Mode field diameters of the reference script's fibres.
constexpr ModeFieldDiameter mfd92{9.2};
constexpr ModeFieldDiameter mfd98{9.8};
constexpr ModeFieldDiameter mfd100{10.0};
constexpr ModeFieldDiameter mfd104{10.4};
constexpr ModeFieldDiameter mfd108{10.8};

SingleModeJoint equalFibres(double wavelength = 1550) {
    return {.wavelength = wavelength, .first = mfd104, .second = mfd104};
}

struct OverlapCase {
    std::string name;
    SingleModeJoint joint;
    double attenuation; // dB
};

// Expected values: tests/models/single_mode_joint_reference.py, the overlap integral
// integrated numerically at 40 digits.
const std::vector<OverlapCase> overlapCases = {
    {"equal_fibres_nothing_misaligned", equalFibres(), 0.0},
    {"mismatch_alone", {.first = mfd104, .second = mfd92}, 0.065117345169903007},
    {"offset_alone", {.first = mfd104, .second = mfd104, .offsetX = 2}, 0.64244745843676306},
    {"offset_with_mismatch",
     {.first = mfd104, .second = mfd92, .offsetX = 1.5},
     0.47057899839908002},
    {"offset_along_y", {.first = mfd104, .second = mfd92, .offsetY = 1.5}, 0.47057899839908002},
    {"tilt_alone", {.first = mfd104, .second = mfd104, .tiltX = 0.5}, 0.036738556761779083},
    {"tilt_in_gel_with_mismatch",
     {.wavelength = 1310, .first = mfd92, .second = mfd104, .mediumIndex = 1.46, .tiltY = 0.5},
     0.16137764916265648},
    {"gap_alone", {.first = mfd104, .second = mfd104, .gap = 50}, 0.82095686731782372},
    {"gap_at_1310",
     {.wavelength = 1310, .first = mfd92, .second = mfd92, .gap = 120},
     3.7985317138618105},
    {"gap_unequal_fibres", {.first = mfd92, .second = mfd104, .gap = 80}, 2.2937859160911358},
    {"gap_with_fresnel",
     {.first = mfd104, .second = mfd104, .gap = 30, .coreIndex = 1.468},
     0.63180142819586026},
    {"gap_in_gel_with_fresnel",
     {.first = mfd104, .second = mfd104, .mediumIndex = 1.45, .gap = 30, .coreIndex = 1.468},
     0.15237019700227483},
    {"tilt_towards_the_offset_side_across_a_gap",
     {.first = mfd104, .second = mfd104, .offsetX = 3, .gap = 40, .tiltX = 1},
     1.6859567975586641},
    {"tilt_away_from_the_offset_side_across_a_gap",
     {.first = mfd104, .second = mfd104, .offsetX = 3, .gap = 40, .tiltX = -1},
     2.2796618030496398},
    {"offset_in_x_tilt_in_y",
     {.wavelength = 1625, .first = mfd108, .second = mfd98, .offsetX = 2, .gap = 25, .tiltY = 0.7},
     0.97420246937085948},
    {"everything_on_both_axes",
     {.wavelength = 1310,
      .first = mfd92,
      .second = mfd100,
      .mediumIndex = 1.2,
      .offsetX = 1,
      .offsetY = -0.8,
      .gap = 60,
      .tiltX = 0.3,
      .tiltY = -0.4,
      .coreIndex = 1.4675},
     1.145994312880779},
    {"large_offset_far_beyond_underflow_of_eta",
     {.first = mfd104, .second = mfd104, .offsetX = 40},
     256.97898337470522},
};

class JointOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(JointOverlap, AttenuationAgreesWithTheIntegral) {
    const OverlapCase& c = GetParam();
    const models::JointLoss loss = models::jointLoss(c.joint);
    EXPECT_NEAR(loss.attenuation, c.attenuation, 1e-12 * (1 + c.attenuation));
    EXPECT_NEAR(loss.efficiency, std::pow(10.0, -c.attenuation / 10), 1e-13);
}

TEST_P(JointOverlap, SharesAddUpToTheAttenuation) {
    const models::JointLoss loss = models::jointLoss(GetParam().joint);
    const models::JointLossShares& s = loss.shares;
    EXPECT_NEAR(s.mismatch + s.offset + s.gap + s.tilt + s.fresnel, loss.attenuation,
                1e-12 * (1 + loss.attenuation));
}

INSTANTIATE_TEST_SUITE_P(Cases, JointOverlap, testing::ValuesIn(overlapCases),
                         [](const auto& info) { return info.param.name; });

TEST(JointLoss, EachCauseAloneHasAllTheShare) {
    const models::JointLoss offset = models::jointLoss({.offsetX = 2});
    EXPECT_EQ(offset.shares.mismatch, 0);
    EXPECT_EQ(offset.shares.offset, offset.attenuation);
    EXPECT_EQ(offset.shares.gap, 0);
    EXPECT_EQ(offset.shares.tilt, 0);
    const models::JointLoss gap = models::jointLoss({.gap = 30, .coreIndex = 1.468});
    EXPECT_EQ(gap.shares.offset, 0);
    // The script's Fresnel factor for n1 = 1.468 in air.
    EXPECT_NEAR(gap.shares.fresnel, 0.31808527628788052, 1e-14);
    EXPECT_NEAR(gap.shares.gap, gap.attenuation - 0.31808527628788052, 1e-14);
    const models::JointLoss mismatch = models::jointLoss({.first = mfd104, .second = mfd92});
    EXPECT_NEAR(mismatch.shares.mismatch, 0.065117345169903007, 1e-14);
}

TEST(JointLoss, FresnelOnlyAcrossAGap) {
    const models::JointLoss touching = models::jointLoss({.coreIndex = 1.468});
    EXPECT_EQ(touching.shares.fresnel, 0);
    EXPECT_EQ(touching.attenuation, 0);
    // A gap filled with the core's own index reflects nothing.
    const models::JointLoss matched =
        models::jointLoss({.mediumIndex = 1.468, .gap = 30, .coreIndex = 1.468});
    EXPECT_EQ(matched.shares.fresnel, 0);
}

struct MarcuseCase {
    std::string name;
    models::StepIndexCore core;
    double wavelength;
    double radius;
    double normalizedFrequency;
    bool outsideRange;
};

// Expected values: the reference script, Marcuse's formula at 40 digits.
const std::vector<MarcuseCase> marcuseCases = {
    {"standard_fibre_at_1550", models::standardSingleModeFibre, 1550, 5.2092976855334822,
     1.9944046265370042, false},
    {"standard_fibre_at_1310", models::standardSingleModeFibre, 1310, 4.5644913516658774,
     2.3597917336888218, false},
    {"thin_core_at_1625", {3, 0.1}, 1625, 9.3832242043382857, 1.1599726720946929, false},
    {"standard_fibre_at_1000_above_the_range", models::standardSingleModeFibre, 1000,
     4.1 * (0.65 + 1.619 / std::pow(2 * std::numbers::pi * 4.1 * 0.12, 1.5) +
            2.879 / std::pow(2 * std::numbers::pi * 4.1 * 0.12, 6)),
     2 * std::numbers::pi * 4.1 * 0.12, true},
    {"weak_guide_below_the_range",
     {2, 0.05},
     1000,
     2 * (0.65 + 1.619 / std::pow(2 * std::numbers::pi * 0.1, 1.5) +
          2.879 / std::pow(2 * std::numbers::pi * 0.1, 6)),
     2 * std::numbers::pi * 0.1,
     true},
};

class MarcuseRadius : public testing::TestWithParam<MarcuseCase> {};

TEST_P(MarcuseRadius, FollowsTheFormulaAndKnowsItsRange) {
    const MarcuseCase& c = GetParam();
    const models::ModeFieldRadius radius = models::modeFieldRadius(c.core, c.wavelength);
    EXPECT_NEAR(radius.radius, c.radius, 1e-13 * c.radius);
    ASSERT_TRUE(radius.normalizedFrequency);
    EXPECT_NEAR(*radius.normalizedFrequency, c.normalizedFrequency, 1e-14);
    EXPECT_EQ(radius.outsideMarcuseRange(), c.outsideRange);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarcuseRadius, testing::ValuesIn(marcuseCases),
                         [](const auto& info) { return info.param.name; });

TEST(MarcuseRadius, AGivenDiameterIsHalvedAndNeverWarned) {
    const models::ModeFieldRadius radius = models::modeFieldRadius(mfd104, 1550);
    EXPECT_EQ(radius.radius, 5.2);
    EXPECT_FALSE(radius.normalizedFrequency);
    EXPECT_FALSE(radius.outsideMarcuseRange());
}

struct BadInputCase {
    std::string name;
    SingleModeJoint joint;
    std::string error;
};

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const std::string wavelengthRange = "Длина волны должна быть от 100 до 100000 нм";
const std::string diameterRange = "Диаметр модового поля должен быть от 1 до 1000 мкм";
const std::string apertureRange = "Числовая апертура должна быть не меньше 0,001 и меньше 1";

const std::vector<BadInputCase> badInputCases = {
    {"negative_mfd", {.first = ModeFieldDiameter{-10.4}}, diameterRange},
    {"negative_second_mfd", {.second = ModeFieldDiameter{-1}}, diameterRange},
    {"nan_mfd", {.first = ModeFieldDiameter{notANumber}}, diameterRange},
    {"aperture_of_one", {.first = models::StepIndexCore{4.1, 1.0}}, apertureRange},
    {"aperture_above_the_index", {.second = models::StepIndexCore{4.1, 1.5}}, apertureRange},
    {"aperture_zero", {.first = models::StepIndexCore{4.1, 0}}, apertureRange},
    {"core_radius_zero",
     {.first = models::StepIndexCore{0, 0.12}},
     "Радиус сердцевины должен быть от 1 до 1000 мкм"},
    {"wavelength_zero", {.wavelength = 0}, wavelengthRange},
    {"wavelength_negative", {.wavelength = -1550}, wavelengthRange},
    {"wavelength_nan", {.wavelength = notANumber}, wavelengthRange},
    {"wavelength_infinite",
     {.wavelength = std::numeric_limits<double>::infinity()},
     wavelengthRange},
    {"medium_below_one",
     {.mediumIndex = 0.5},
     "Показатель преломления среды должен быть от 1 до 5"},
    {"core_index_nan",
     {.gap = 10, .coreIndex = notANumber},
     "Показатель преломления сердцевины должен быть от 1 до 5"},
    {"negative_gap", {.gap = -1}, "Зазор должен быть от 0 до 10000000 мкм"},
    {"offset_nan", {.offsetY = notANumber}, "Смещение должно быть от -100000 до 100000 мкм"},
    {"tilt_right_angle", {.tiltX = 90}, "Угол наклона должен быть больше -90 и меньше 90 градусов"},
    {"tilt_nan", {.tiltY = notANumber}, "Угол наклона должен быть больше -90 и меньше 90 градусов"},
};

class JointBadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(JointBadInput, IsRefusedWithItsReasonBeforeAnythingIsComputed) {
    const BadInputCase& c = GetParam();
    EXPECT_EQ(errorOf([&] { models::jointLoss(c.joint); }), c.error);
    EXPECT_EQ(errorOf([&] { models::solveJoint(c.joint, JointVariable::Gap, 3); }), c.error);
    std::size_t points = 0;
    EXPECT_EQ(errorOf([&] {
                  models::jointLossCurve(c.joint, {JointVariable::Offset, 0, 1, 11},
                                         [&](double, double) { ++points; });
              }),
              c.error);
    EXPECT_EQ(points, 0u);
    EXPECT_EQ(errorOf([&] { models::jointSpectrum(c.joint); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, JointBadInput, testing::ValuesIn(badInputCases),
                         [](const auto& info) { return info.param.name; });

// The inverse against the textbook inverses of the single causes, for equal fibres of w = 5.2
// µm at 1550 nm in air (k = 2π/1.55 µm⁻¹).
constexpr double w = 5.2;
constexpr double k = 2 * std::numbers::pi / 1.55;
constexpr double decibelsPerNeper = 10 / std::numbers::ln10;

double efficiencyOf(double attenuation) {
    return std::pow(10.0, -attenuation / 10);
}

struct InverseCase {
    std::string name;
    JointVariable variable;
    double attenuation;
    double expected;
};

const std::vector<InverseCase> inverseCases = {
    // 1/η = 1 + (z/(k·w²))²
    {"gap_for_5_db", JointVariable::Gap, 5, k* w* w* std::sqrt(1 / efficiencyOf(5) - 1)},
    {"gap_for_0_1_db", JointVariable::Gap, 0.1, k* w* w* std::sqrt(1 / efficiencyOf(0.1) - 1)},
    // A = 4.343·d²/w²
    {"offset_for_3_db", JointVariable::Offset, 3, w* std::sqrt(3 / decibelsPerNeper)},
    {"offset_for_300_db", JointVariable::Offset, 300, w* std::sqrt(300 / decibelsPerNeper)},
    // A = 4.343·(k·θ·w)²/4
    {"tilt_for_1_db", JointVariable::Tilt, 1,
     2 / (k * w) * std::sqrt(1 / decibelsPerNeper) * 180 / std::numbers::pi},
};

class JointInverse : public testing::TestWithParam<InverseCase> {};

TEST_P(JointInverse, AgreesWithTheTextbookInverse) {
    const InverseCase& c = GetParam();
    const models::JointSolution solution =
        models::solveJoint(equalFibres(), c.variable, c.attenuation);
    ASSERT_TRUE(solution.value);
    EXPECT_NEAR(*solution.value, c.expected, 2e-9 * c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, JointInverse, testing::ValuesIn(inverseCases),
                         [](const auto& info) { return info.param.name; });

TEST(JointInverse, RoundTripsThroughTheDirectProblem) {
    const SingleModeJoint joint{.first = mfd104,
                                .second = mfd92,
                                .offsetX = 1,
                                .gap = 20,
                                .tiltX = 0.2,
                                .coreIndex = 1.468};
    for (const JointVariable variable :
         {JointVariable::Gap, JointVariable::Offset, JointVariable::Tilt}) {
        const double value = variable == JointVariable::Gap      ? 35.5
                             : variable == JointVariable::Offset ? 2.25
                                                                 : 0.75;
        const SingleModeJoint chosen = models::withVariable(joint, variable, value);
        const double attenuation = models::jointLoss(chosen).attenuation;
        const models::JointSolution solution = models::solveJoint(joint, variable, attenuation);
        ASSERT_TRUE(solution.value);
        EXPECT_NEAR(*solution.value, value, 1e-9 * value) << static_cast<int>(variable);
    }
}

TEST(JointInverse, ZeroAttenuationAtZero) {
    const models::JointSolution solution = models::solveJoint(equalFibres(), JointVariable::Gap, 0);
    ASSERT_TRUE(solution.value);
    EXPECT_EQ(*solution.value, 0);
}

TEST(JointInverse, BelowTheLossAtZeroIsUnreachable) {
    // The mismatch of 10.4 and 9.2 µm alone costs 0.065 dB.
    const models::JointSolution solution =
        models::solveJoint({.first = mfd104, .second = mfd92}, JointVariable::Offset, 0.05);
    EXPECT_FALSE(solution.value);
    EXPECT_NEAR(solution.lowestAttenuation, 0.065117345169903007, 1e-14);
}

TEST(JointInverse, BeyondAnyTiltIsUnreachable) {
    const models::JointSolution solution =
        models::solveJoint(equalFibres(), JointVariable::Tilt, 1e5);
    EXPECT_FALSE(solution.value);
    EXPECT_GT(solution.highestAttenuation, 1000);
    EXPECT_LT(solution.highestAttenuation, 1e5);
}

TEST(JointInverse, FindsTheFirstCrossingOfALossThatDipsAndRises) {
    // An offset fibre turned outwards across a gap: the tilt first brings the loss down.
    const SingleModeJoint joint{.first = mfd104, .second = mfd104, .offsetX = 6, .gap = 200};
    const double atZero = models::jointLoss(joint).attenuation;
    const models::JointSolution solution =
        models::solveJoint(joint, JointVariable::Tilt, atZero - 0.5);
    ASSERT_TRUE(solution.value);
    EXPECT_GT(*solution.value, 0);
    EXPECT_NEAR(models::jointLoss(models::withVariable(joint, JointVariable::Tilt, *solution.value))
                    .attenuation,
                atZero - 0.5, 1e-7);
    EXPECT_LT(solution.lowestAttenuation, atZero - 0.5);
}

TEST(JointInverse, RefusesANegativeTarget) {
    EXPECT_EQ(errorOf([] { models::solveJoint(equalFibres(), JointVariable::Gap, -1); }),
              "Затухание должно быть не меньше 0 дБ");
    EXPECT_EQ(errorOf([] { models::solveJoint(equalFibres(), JointVariable::Gap, notANumber); }),
              "Затухание должно быть не меньше 0 дБ");
}

TEST(JointCurve, PointsFromEndToEndAgreeWithTheDirectProblem) {
    const SingleModeJoint joint{.first = mfd104, .second = mfd92, .offsetX = 1, .gap = 10};
    for (const JointVariable variable : {JointVariable::Offset, JointVariable::Gap,
                                         JointVariable::Tilt, JointVariable::Wavelength}) {
        const double from = variable == JointVariable::Wavelength ? 1260 : 0;
        const double to = variable == JointVariable::Wavelength ? 1650 : 2;
        const RecordedCurve curve = recordCurve([&](auto sink) {
            models::jointLossCurve(joint, {variable, from, to, 11}, sink);
        });
        ASSERT_EQ(curve.error, "");
        ASSERT_EQ(curve.points.size(), 11u);
        EXPECT_EQ(curve.points.front().x, from);
        EXPECT_EQ(curve.points.back().x, to);
        for (const Point& point : curve.points)
            EXPECT_EQ(point.y,
                      models::jointLoss(models::withVariable(joint, variable, point.x)).attenuation)
                << static_cast<int>(variable) << " " << point.x;
    }
}

TEST(JointCurve, ThreadsGiveTheSamePointsAsOne) {
    const SingleModeJoint joint{.first = mfd104, .second = mfd92, .offsetX = 1, .gap = 10};
    const models::JointCurveRange range{JointVariable::Gap, 0, 1000, 200'000};
    std::vector<double> alone;
    std::vector<double> shared;
    models::jointLossCurve(
        joint, range,
        [&](double x, double y) {
            alone.insert(alone.end(), {x, y});
        },
        models::oneThread);
    models::jointLossCurve(joint, range,
                           [&](double x, double y) {
                               shared.insert(shared.end(), {x, y});
                           },
                           {.helperThreads = 3, .pointsBeforeHelpers = 1000, .chunkPoints = 4096});
    EXPECT_EQ(alone.size(), 400'000u);
    EXPECT_EQ(alone, shared);
}

TEST(JointCurve, RangeFaults) {
    struct Case {
        std::string name;
        models::JointCurveRange range;
        std::string error;
    };
    const Case cases[] = {
        {"too many points", {JointVariable::Gap, 0, 1, 1'000'001}, tooManyPoints},
        {"one point", {JointVariable::Gap, 0, 1, 1}, "Точек должно быть не меньше 2"},
        {"reversed", {JointVariable::Gap, 1, 0, 10}, "Начало диапазона должно быть меньше конца"},
        {"nan end",
         {JointVariable::Gap, 0, notANumber, 10},
         "Начало диапазона должно быть меньше конца"},
        {"negative gap", {JointVariable::Gap, -1, 1, 10}, "Зазор должен быть от 0 до 10000000 мкм"},
        {"wavelength past the range",
         {JointVariable::Wavelength, 1000, 200'000, 10},
         wavelengthRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CountedCurve curve =
            countCurve([&](auto sink) { models::jointLossCurve(equalFibres(), c.range, sink); });
        EXPECT_EQ(curve.error, c.error);
        EXPECT_EQ(curve.count, 0u);
    }
}

TEST(JointSpectrum, RowsAtTheTableWavelengths) {
    const std::vector<double> wavelengths = models::spectrumWavelengths();
    ASSERT_EQ(wavelengths.size(), 41u);
    EXPECT_EQ(wavelengths.front(), 1260);
    EXPECT_EQ(wavelengths.back(), 1650);
    EXPECT_TRUE(std::is_sorted(wavelengths.begin(), wavelengths.end()));
    for (const double offered : {1310.0, 1550.0, 1625.0})
        EXPECT_NE(std::find(wavelengths.begin(), wavelengths.end(), offered), wavelengths.end());
    const SingleModeJoint gapAttenuator{.gap = 100};
    const std::vector<models::SpectrumRow> rows = models::jointSpectrum(gapAttenuator);
    ASSERT_EQ(rows.size(), wavelengths.size());
    for (const models::SpectrumRow& row : rows) {
        EXPECT_EQ(row.attenuation,
                  models::jointLoss(models::withVariable(gapAttenuator, JointVariable::Wavelength,
                                                         row.wavelength))
                      .attenuation)
            << row.wavelength;
        EXPECT_FALSE(row.outsideMarcuseRange) << row.wavelength;
    }
}

} // namespace
