// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/axial_gap.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

using namespace model_tests;

// The windows' initial indices n0 = 1, n1 = 2, n2 = 1 (D = 0.375) and radius 3: r = sqrt(2 z / 9).
constexpr std::int32_t initialRadius = 3;

double initialMultimode(std::int32_t z) {
    return models::MultimodeGapAttenuation(z, initialRadius, 1, 2, 1);
}

TEST(MultimodeGapAttenuation, ShownValuesForTheInitialIndices) {
    struct Case {
        std::int32_t z;
        const char* attenuation;
    };
    const Case cases[] = {{0, "0"},
                          {1, "2.76876555474067"},
                          {2, "4.77121254719662"}, // r = 2/3, A = 10 lg 3
                          {3, "7.3635583947517"},
                          {4, "12.4267262539539"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(shown(initialMultimode(c.z)), c.attenuation);
    }
}

TEST(MultimodeGapAttenuation, FaultsAtTheirSteps) {
    struct Case {
        const char* name;
        std::int32_t z;
        std::int32_t a;
        double n0, n1, n2;
        const std::string& error;
    };
    const Case cases[] = {
        {"z=5: root term above 1", 5, 3, 1, 2, 1, invalidOperation},
        {"z=3 a=2: root term exactly 1", 3, 2, 1, 2, 1, divisionByZero},
        {"n1=0: D divides by zero", 1, 3, 1, 0, 1, divisionByZero},
        {"n1=n2=0: D is 0/0", 1, 3, 1, 0, 0, invalidOperation},
        {"n1=n2: D=0, z>0", 1, 3, 1, 2, 2, divisionByZero},
        {"n1=n2: D=0, z=0", 0, 3, 1, 2, 2, invalidOperation},
        {"n0=0, z>0", 1, 3, 0, 2, 1, divisionByZero},
        {"a=0, z=0", 0, 0, 1, 2, 1, invalidOperation},
        {"cladding above core: root of a negative", 1, 3, 1, 2, 3, invalidOperation},
        {"8a beyond 32 bits", 1, 268435456, 1, 2, 1, integerOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { models::MultimodeGapAttenuation(c.z, c.a, c.n0, c.n1, c.n2); }),
                  c.error);
    }
    EXPECT_EQ(shown(models::MultimodeGapAttenuation(0, 3, 1, 2, 3)), "0");
}

RecordedCurve multimodeCurve(std::int32_t a, double n0, double n1, double n2) {
    return recordCurve([&](const models::CurvePointSink& sink) {
        models::MultimodeGapLossCurve(a, n0, n1, n2, sink);
    });
}

TEST(MultimodeGapLossCurve, EndsWithTheFirstRootTermReaching099) {
    const RecordedCurve curve = multimodeCurve(initialRadius, 1, 2, 1);
    EXPECT_EQ(curve.error, "");
    ASSERT_EQ(curve.points.size(), 443U);
    EXPECT_EQ(curve.points[0].x, 0.0);
    EXPECT_EQ(shown(curve.points[0].y), "0");
    EXPECT_EQ(curve.points[1].x, 0.01);
    EXPECT_EQ(shown(curve.points[1].y), "0.2097110991597");
    // The gap is accumulated, never recomputed from the point number.
    EXPECT_EQ(curve.points[100].x, 1.0000000000000007);
    EXPECT_EQ(shown(curve.points.back().x), "4.41999999999995");
    EXPECT_EQ(shown(curve.points.back().y), "20.4920932817193");
}

TEST(MultimodeGapLossCurve, KeepsThePointsBeforeAFault) {
    struct Case {
        const char* name;
        std::int32_t a;
        double n0, n1, n2;
        std::size_t points;
        const std::string& error;
    };
    const Case cases[] = {
        {"n1=n2: fails at the first point", 3, 1, 2, 2, 0, invalidOperation},
        {"a=0: fails at the first point", 0, 1, 2, 1, 0, invalidOperation},
        {"n1=0: D divides by zero", 3, 1, 0, 1, 0, divisionByZero},
        {"8a beyond 32 bits", 268435456, 1, 2, 1, 0, integerOverflow},
        {"cladding above core: (0, 0) then the root of a negative", 3, 1, 2, 3, 1,
         invalidOperation},
        {"r jumps from 0.986 to 1.003", 1, 1, 5, 4, 29, invalidOperation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordedCurve curve = multimodeCurve(c.a, c.n0, c.n1, c.n2);
        EXPECT_EQ(curve.error, c.error);
        EXPECT_EQ(curve.points.size(), c.points);
    }
    const RecordedCurve beforeJump = multimodeCurve(1, 1, 5, 4);
    ASSERT_EQ(beforeJump.points.size(), 29U);
    EXPECT_EQ(shown(beforeJump.points.back().x), "0.28");
    const RecordedCurve negativeDifference = multimodeCurve(3, 1, 2, 3);
    ASSERT_EQ(negativeDifference.points.size(), 1U);
    EXPECT_EQ(negativeDifference.points[0].x, 0.0);
    EXPECT_EQ(negativeDifference.points[0].y, 0.0);
}

TEST(MultimodeGapLossCurve, StopsAtTheMillionthPoint) {
    // With a = 10000 the root term reaches 0.99 only near z = 14701.
    const CountedCurve curve = countCurve([](const models::CurvePointSink& sink) {
        models::MultimodeGapLossCurve(10000, 1, 2, 1, sink);
    });
    EXPECT_EQ(curve.error, tooManyPoints);
    EXPECT_EQ(curve.count, models::maxCurvePoints);
}

TEST(SingleModeGapAttenuation, SameValuesForEveryRadius) {
    struct Case {
        std::int32_t z;
        const char* attenuation;
    };
    const Case cases[] = {{0, "6.02059991327962"},  {1, "9.54242509439325"},
                          {2, "15.8112608449232"},  {7, "34.210800326343"},
                          {10, "40.2028108151958"}, {100, "80.0020625419462"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        for (std::int32_t a = 1; a <= 999; ++a)
            ASSERT_EQ(shown(models::SingleModeGapAttenuation(c.z, a)), c.attenuation) << "a=" << a;
    }
}

TEST(SingleModeGapAttenuation, Faults) {
    EXPECT_EQ(errorOf([] { models::SingleModeGapAttenuation(0, 0); }), invalidOperation);
    EXPECT_EQ(errorOf([] { models::SingleModeGapAttenuation(1, 0); }), divisionByZero);
    // 4 z z leaves 32 bits from z = 23171 on.
    EXPECT_EQ(errorOf([] { models::SingleModeGapAttenuation(23171, 3); }), integerOverflow);
    EXPECT_EQ(errorOf([] { models::SingleModeGapAttenuation(-23171, 3); }), integerOverflow);
    EXPECT_EQ(errorOf([] { models::SingleModeGapAttenuation(23170, 3); }), "");
}

RecordedCurve singleModeCurve(std::int32_t a) {
    return recordCurve(
        [&](const models::CurvePointSink& sink) { models::SingleModeGapLossCurve(a, sink); });
}

TEST(SingleModeGapLossCurve, FiveThousandPointsFromZeroToFifty) {
    const RecordedCurve curve = singleModeCurve(initialRadius);
    EXPECT_EQ(curve.error, "");
    ASSERT_EQ(curve.points.size(), 5000U);
    EXPECT_EQ(curve.points[0].x, 0.0);
    EXPECT_EQ(shown(curve.points[0].y), "6.02059991327962");
    EXPECT_EQ(curve.points[100].x, 1.0000000000000007);
    EXPECT_EQ(shown(curve.points[100].y), "9.54242509439325"); // g = 1/9
    EXPECT_EQ(shown(curve.points.back().x), "49.9899999999986");
    EXPECT_EQ(shown(curve.points.back().y), "67.9635746572956");
}

TEST(SingleModeGapLossCurve, RadiusDoesNotChangeAnyPoint) {
    const RecordedCurve reference = singleModeCurve(3);
    for (std::int32_t a : {11, 65}) {
        SCOPED_TRACE(a);
        const RecordedCurve curve = singleModeCurve(a);
        ASSERT_EQ(curve.points.size(), reference.points.size());
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            ASSERT_EQ(curve.points[i].x, reference.points[i].x) << i;
            ASSERT_EQ(curve.points[i].y, reference.points[i].y) << i;
        }
    }
}

TEST(SingleModeGapLossCurve, ZeroRadiusFaultsAtTheFirstPoint) {
    const RecordedCurve curve = singleModeCurve(0);
    EXPECT_EQ(curve.error, invalidOperation);
    EXPECT_TRUE(curve.points.empty());
}

TEST(GapForAttenuation, ShownGaps) {
    struct Case {
        std::int32_t attenuation;
        std::int32_t a;
        std::int32_t n2;
        const char* gap;
    };
    const Case cases[] = {
        {1, 3, 1, "0.190353937642336"},
        {10, 3, 1, "3.645"}, // eta is the extended value nearest 0.1
        {20, 3, 1, "4.41045"},
        {3, 62, 1, "23.1397183583665"},
        {-3, 3, 1, "4.45746184018746"},
        {0, 3, 1, "0"},
        {1, 3, 3, "-0.317256562737227"}, // cladding above core: a negative gap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.attenuation << " a=" << c.a);
        EXPECT_EQ(shown(models::GapForAttenuation(c.attenuation, c.a, 1, 2, c.n2)), c.gap);
    }
    for (std::int32_t attenuation : {-3, 0, 1, 10, 20})
        EXPECT_EQ(models::GapForAttenuation(attenuation, 3, 1, 2, 2), 0.0);
}

TEST(GapForAttenuation, Faults) {
    const std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(errorOf([] { models::GapForAttenuation(1, 3, 1, 0, 1); }), divisionByZero);
    EXPECT_EQ(errorOf([] { models::GapForAttenuation(1, 3, 1, 0, -5); }), divisionByZero);
    EXPECT_EQ(errorOf([] { models::GapForAttenuation(1, 3, 1, 0, 0); }), invalidOperation);
    EXPECT_EQ(errorOf([] { models::GapForAttenuation(1, 3, 1, 32768, 1); }), integerOverflow);
    EXPECT_EQ(errorOf([] { models::GapForAttenuation(1, 3, 1, 2, 46341); }), integerOverflow);
    EXPECT_EQ(errorOf([&] { models::GapForAttenuation(smallest, 3, 1, 2, 1); }), integerOverflow);
    // (1 - 10^1000)^2 fits the extended range, the gap not the double range.
    EXPECT_EQ(errorOf([] { models::GapForAttenuation(-10000, 3, 1, 2, 1); }), floatingOverflow);
}

std::vector<Row> gapTable(std::int32_t attenuation, std::int32_t n0, std::int32_t n1,
                          std::int32_t n2) {
    return recordTable([&](const models::TableRowSink& sink) {
        models::GapTableRows(attenuation, n0, n1, n2, sink);
    });
}

TEST(GapTableRows, RowsAreTheGapsForRadiiThreeToSixtyTwo) {
    const std::vector<Row> rows = gapTable(1, 1, 2, 1);
    ASSERT_EQ(rows.size(), 60U);
    EXPECT_EQ(shown(rows[0].value), "0.190353937642336");
    EXPECT_EQ(shown(rows[1].value), "0.253805250189781");
    EXPECT_EQ(shown(rows[2].value), "0.317256562737227");
    EXPECT_EQ(shown(rows.back().value), "3.93398137794161");
    for (std::int32_t attenuation : {1, 3, 10, -3}) {
        SCOPED_TRACE(attenuation);
        const std::vector<Row> table = gapTable(attenuation, 1, 2, 1);
        ASSERT_EQ(table.size(), 60U);
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].a, static_cast<std::int32_t>(3 + i));
            EXPECT_EQ(table[i].value, models::GapForAttenuation(attenuation, table[i].a, 1, 2, 1));
        }
    }
}

TEST(GapTableRows, IndexDifferenceFaultsBeforeTheFirstRow) {
    std::vector<Row> rows;
    const auto fill = [&](std::int32_t n1, std::int32_t n2) {
        return errorOf([&] {
            models::GapTableRows(1, 1, n1, n2, [&](std::int32_t a, double value) {
                rows.push_back({a, value});
            });
        });
    };
    EXPECT_EQ(fill(0, 1), divisionByZero);
    EXPECT_EQ(fill(0, 0), invalidOperation);
    EXPECT_TRUE(rows.empty());
}

} // namespace
