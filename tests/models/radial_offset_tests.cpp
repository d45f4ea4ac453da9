// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/radial_offset.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace model_tests;
using models::RadialFibreKind;

constexpr auto stepUniform = RadialFibreKind::StepUniform;
constexpr auto stepCladding = RadialFibreKind::StepCladdingModes;
constexpr auto gradedUniform = RadialFibreKind::GradedUniform;
constexpr auto gradedCladding = RadialFibreKind::GradedCladdingModes;
constexpr RadialFibreKind allKinds[] = {stepUniform, stepCladding, gradedUniform, gradedCladding};

struct AttenuationCase {
    const char* name;
    std::int32_t a;
    std::int32_t x;
    RadialFibreKind kind;
    const char* efficiency;
    const char* attenuation; // nullptr: total loss
};

const AttenuationCase attenuationCases[] = {
    {"a=3 x=0 step uniform: no loss, never -0", 3, 0, stepUniform, "1", "0"},
    {"a=3 x=0 step cladding", 3, 0, stepCladding, "1", "0"},
    {"a=3 x=0 graded uniform", 3, 0, gradedUniform, "1", "0"},
    {"a=3 x=0 graded cladding", 3, 0, gradedCladding, "1", "0"},
    {"a=3 x=1 step uniform", 3, 1, stepUniform, "0.786666666666667", "1.04209251749556"},
    {"a=3 x=1 step cladding", 3, 1, stepCladding, "0.833333333333333", "0.791812460476248"},
    {"a=3 x=1 graded uniform", 3, 1, gradedUniform, "0.716666666666667", "1.44682794804057"},
    {"a=3 x=1 graded cladding", 3, 1, gradedCladding, "0.75", "1.249387366083"},
    {"a=3 x=3 step uniform", 3, 3, stepUniform, "0.36", "4.43697499232713"},
    {"a=50 x=65 graded cladding", 50, 65, gradedCladding, "0.025", "16.0205999132796"},
    {"a=3 x=6 step cladding: eta exactly 0", 3, 6, stepCladding, "0", nullptr},
    {"a=3 x=4 graded cladding: eta exactly 0", 3, 4, gradedCladding, "0", nullptr},
    {"a=16 x=25 step uniform: product rounds to 1", 16, 25, stepUniform, "0", nullptr},
    {"a=3 x=6 step uniform: eta negative", 3, 6, stepUniform, "-0.28", nullptr},
    {"a=17 x=20 graded uniform: eta just below zero", 17, 20, gradedUniform, "-1.0842021724855E-19",
     nullptr},
    {"a=34 x=40 graded uniform: eta just below zero", 34, 40, gradedUniform, "-1.0842021724855E-19",
     nullptr},
    {"a=51 x=60 graded uniform: eta just below zero", 51, 60, gradedUniform, "-1.0842021724855E-19",
     nullptr},
};

TEST(RadialAttenuation, ShowsEfficiencyAndAttenuationOrTotalLoss) {
    for (const AttenuationCase& c : attenuationCases) {
        SCOPED_TRACE(c.name);
        const models::RadialAttenuationResult result = models::RadialAttenuation(c.a, c.x, c.kind);
        EXPECT_EQ(shown(result.efficiency), c.efficiency);
        if (c.attenuation) {
            ASSERT_TRUE(result.attenuation.has_value());
            EXPECT_EQ(shown(*result.attenuation), c.attenuation);
        } else {
            EXPECT_FALSE(result.attenuation.has_value());
        }
    }
}

TEST(RadialAttenuation, ExtendedStepsLeaveTheSmallestNegativeEfficiency) {
    // Carried out in doubles, the same steps would give exactly 0.
    EXPECT_EQ(models::RadialAttenuation(17, 20, gradedUniform).efficiency, -std::ldexp(1.0, -63));
    EXPECT_EQ(models::RadialAttenuation(16, 25, stepUniform).efficiency, 0.0);
}

TEST(RadialAttenuation, ZeroRadiusFaults) {
    EXPECT_EQ(errorOf([] { models::RadialAttenuation(0, 5, stepUniform); }), divisionByZero);
    EXPECT_EQ(errorOf([] { models::RadialAttenuation(0, 0, gradedCladding); }), invalidOperation);
}

struct PointCountCase {
    std::int32_t a;
    RadialFibreKind kind;
    std::size_t points;
};

TEST(RadialLossCurve, HasOnePointPerStepBelowTheRadiusOverK) {
    const PointCountCase cases[] = {
        {3, stepUniform, 469},      {3, stepCladding, 600},    {3, gradedUniform, 353},
        {3, gradedCladding, 400},   {1, stepUniform, 157},     {1, stepCladding, 200},
        {1, gradedUniform, 118},    {1, gradedCladding, 134},  {16, stepUniform, 2500},
        {16, stepCladding, 3200},   {16, gradedUniform, 1883}, {16, gradedCladding, 2134},
        {50, stepUniform, 7813},    {50, stepCladding, 10000}, {50, gradedUniform, 5883},
        {50, gradedCladding, 6667},
    };
    for (const PointCountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " kind " << static_cast<int>(c.kind));
        const RecordedCurve curve = recordCurve([&](const models::CurvePointSink& sink) {
            models::RadialLossCurve(c.a, c.kind, sink);
        });
        EXPECT_EQ(curve.error, "");
        EXPECT_EQ(curve.points.size(), c.points);
    }
}

TEST(RadialLossCurve, FirstAndLastPointsForRadiusThree) {
    const RecordedCurve curve = recordCurve(
        [](const models::CurvePointSink& sink) { models::RadialLossCurve(3, stepUniform, sink); });
    ASSERT_EQ(curve.points.size(), 469U);
    EXPECT_EQ(curve.points[0].x, 0.0001);
    EXPECT_EQ(shown(curve.points[0].y), "9.26504777479022E-5");
    EXPECT_EQ(curve.points[1].x, 0.0101);
    EXPECT_EQ(shown(curve.points[1].y), "0.00936769419405921");
    // The repeatedly rounded grid has drifted below 4.6801.
    EXPECT_EQ(curve.points.back().x, 4.680099999999944);
    EXPECT_EQ(shown(curve.points.back().y), "28.0170956100154");
}

TEST(RadialLossCurve, LastPointsOfTheOtherKinds) {
    struct LastPoint {
        RadialFibreKind kind;
        double x;
        const char* attenuation;
    };
    const LastPoint cases[] = {{stepCladding, 5.9901, "27.8251605578243"},
                               {gradedUniform, 3.5201, "25.7867033551985"},
                               {gradedCladding, 3.9901, "26.0642479672862"}};
    for (const LastPoint& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const RecordedCurve curve = recordCurve(
            [&](const models::CurvePointSink& sink) { models::RadialLossCurve(3, c.kind, sink); });
        ASSERT_FALSE(curve.points.empty());
        EXPECT_NEAR(curve.points.back().x, c.x, 1e-12);
        EXPECT_EQ(shown(curve.points.back().y), c.attenuation);
    }
}

TEST(RadialLossCurve, NoKindOrNoPositiveRadiusForStepKindsGivesNoPoints) {
    const auto pointsOf = [](std::int32_t a, std::optional<RadialFibreKind> kind) {
        return recordCurve(
            [&](const models::CurvePointSink& sink) { models::RadialLossCurve(a, kind, sink); });
    };
    for (const RecordedCurve& curve :
         {pointsOf(3, std::nullopt), pointsOf(0, stepUniform), pointsOf(0, stepCladding),
          pointsOf(-5, stepUniform), pointsOf(-5, stepCladding)}) {
        EXPECT_EQ(curve.error, "");
        EXPECT_TRUE(curve.points.empty());
    }
}

TEST(RadialLossCurve, ZeroRadiusForGradedKindsFaultsAtTheFirstTest) {
    for (RadialFibreKind kind : {gradedUniform, gradedCladding}) {
        const RecordedCurve curve = recordCurve(
            [&](const models::CurvePointSink& sink) { models::RadialLossCurve(0, kind, sink); });
        EXPECT_EQ(curve.error, divisionByZero);
        EXPECT_TRUE(curve.points.empty());
    }
}

TEST(RadialLossCurve, StopsAtTheMillionthPoint) {
    // a / k = 10000 for a = 6400 and the step-index uniform kind: exactly a million points.
    const auto countOf = [](std::int32_t a, RadialFibreKind kind) {
        return countCurve(
            [&](const models::CurvePointSink& sink) { models::RadialLossCurve(a, kind, sink); });
    };
    const CountedCurve fits = countOf(6400, stepUniform);
    EXPECT_EQ(fits.error, "");
    EXPECT_EQ(fits.count, models::maxCurvePoints);

    const CountedCurve tooLong = countOf(6401, stepUniform);
    EXPECT_EQ(tooLong.error, tooManyPoints);
    EXPECT_EQ(tooLong.count, models::maxCurvePoints);

    // A negative radius never ends the graded kinds' test.
    const CountedCurve negative = countOf(-3, gradedCladding);
    EXPECT_EQ(negative.error, tooManyPoints);
    EXPECT_EQ(negative.count, models::maxCurvePoints);
}

struct OffsetCase {
    std::int32_t attenuation;
    std::int32_t a;
    RadialFibreKind kind;
    const char* offset;
};

TEST(OffsetForAttenuation, ShownOffsets) {
    const OffsetCase cases[] = {
        {1, 3, stepUniform, "0.96408639972993"},
        {1, 4, stepUniform, "1.28544853297324"},
        {1, 62, stepUniform, "19.9244522610852"},
        {1, 3, stepCladding, "1.23403059165431"},
        {1, 3, gradedUniform, "0.725900348031948"},
        {1, 3, gradedCladding, "0.822687061102874"},
        {10, 3, stepUniform, "4.21875"},
        {10, 3, stepCladding, "5.4"},
        {10, 3, gradedUniform, "3.17647058823529"},
        {10, 3, gradedCladding, "3.6"},
        {20, 62, stepCladding, "122.76"},
        {-3, 3, stepUniform, "-4.66529210141662"}, // a negative attenuation, a negative offset
        {1000, 3, stepUniform, "4.6875"},          // a / k
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.attenuation << " a=" << c.a << " kind "
                                        << static_cast<int>(c.kind));
        EXPECT_EQ(shown(models::OffsetForAttenuation(c.attenuation, c.a, c.kind)), c.offset);
    }
}

TEST(OffsetForAttenuation, NoAttenuationNoOffset) {
    for (RadialFibreKind kind : allKinds)
        for (std::int32_t a = 3; a <= 62; ++a)
            EXPECT_EQ(models::OffsetForAttenuation(0, a, kind), 0.0);
}

TEST(OffsetForAttenuation, FaultsBeyondTheRanges) {
    // 10^310 * 3 / 0.64 leaves the double range; 10^50000 already the extended one.
    EXPECT_EQ(errorOf([] { models::OffsetForAttenuation(-3100, 3, stepUniform); }),
              floatingOverflow);
    EXPECT_EQ(errorOf([] { models::OffsetForAttenuation(-500000, 3, stepUniform); }),
              floatingOverflow);
    EXPECT_EQ(errorOf([] {
                  models::OffsetForAttenuation(std::numeric_limits<std::int32_t>::min(), 3,
                                               stepUniform);
              }),
              integerOverflow);
}

TEST(RadialOffsetTable, RowsAreTheOffsetsForRadiiThreeToSixtyTwo) {
    for (std::int32_t attenuation : {1, 10, -3}) {
        SCOPED_TRACE(attenuation);
        const std::vector<Row> rows = recordTable([&](const models::TableRowSink& sink) {
            models::RadialOffsetTable(attenuation, stepUniform, sink);
        });
        ASSERT_EQ(rows.size(), 60U);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].a, static_cast<std::int32_t>(3 + i));
            EXPECT_EQ(rows[i].value,
                      models::OffsetForAttenuation(attenuation, rows[i].a, stepUniform));
        }
    }
    const std::vector<Row> rows = recordTable(
        [](const models::TableRowSink& sink) { models::RadialOffsetTable(1, stepUniform, sink); });
    EXPECT_EQ(shown(rows.front().value), "0.96408639972993");
    EXPECT_EQ(shown(rows.back().value), "19.9244522610852");
}

// The double form of each coefficient is the double nearest to k, as a double literal gives it,
// though both forms come from one table of extended values.
TEST(FibreKinds, BothCoefficientFormsAreTheNearestToK) {
    const struct {
        RadialFibreKind kind;
        double nearestDouble;
        long double nearestExtended;
    } cases[] = {{stepUniform, 0.64, 0.64L},
                 {stepCladding, 0.5, 0.5L},
                 {gradedUniform, 0.85, 0.85L},
                 {gradedCladding, 0.75, 0.75L}};
    for (const auto& row : cases) {
        SCOPED_TRACE(models::fibreKind(row.kind).coefficientText);
        EXPECT_EQ(models::profileCoefficient(row.kind), row.nearestDouble);
        EXPECT_EQ(models::extendedProfileCoefficient(row.kind), row.nearestExtended);
    }
}

} // namespace
