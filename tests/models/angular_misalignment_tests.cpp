// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/angular_misalignment.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace model_tests;

// The windows' initial indices: n0 = 1, n1 = 2, n2 = 1 (D = 0.375).
double initialAngular(double theta) {
    return models::AngularAttenuation(theta, 1, 2, 1);
}

TEST(AngularAttenuation, NoTiltNoLoss) {
    EXPECT_EQ(shown(initialAngular(0)), "0");
}

TEST(AngularAttenuation, ValuesForTheInitialIndices) {
    struct Case {
        double theta;
        double attenuation;
        double lastDigit;
    };
    const Case cases[] = {{1, 0.01402491, 1e-8},
                          {10, 0.1423299, 1e-7},
                          {45, 0.6807785, 1e-7},
                          {57, 0.8819080, 1e-7}, // exactly one radian
                          {90, 1.488475, 1e-6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        EXPECT_NEAR(initialAngular(c.theta), c.attenuation, c.lastDigit / 2);
    }
}

TEST(AngularAttenuation, Faults) {
    struct Case {
        const char* name;
        double theta;
        double n0, n1, n2;
        const std::string& error;
    };
    const Case cases[] = {
        {"n1=n2, theta>0: D=0", 1, 1, 2, 2, divisionByZero},
        {"n1=n2, theta=0: 0/0", 0, 1, 2, 2, invalidOperation},
        {"cladding above core", 1, 1, 2, 3, invalidOperation},
        {"cladding above core, theta=0", 0, 1, 2, 3, invalidOperation},
        {"n1=0", 1, 1, 0, 1, divisionByZero},
        {"n1=n2=0", 1, 1, 0, 0, invalidOperation},
        {"1 - r below zero", 78, 4, 2, 1, invalidOperation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { models::AngularAttenuation(c.theta, c.n0, c.n1, c.n2); }), c.error);
    }
}

RecordedCurve angularCurve(double n0, double n1, double n2) {
    return recordCurve(
        [&](const models::CurvePointSink& sink) { models::AngularLossCurve(n0, n1, n2, sink); });
}

TEST(AngularLossCurve, EveryPointIsTheSingleValueAtItsWholeAngle) {
    const RecordedCurve curve = angularCurve(1, 2, 1);
    EXPECT_EQ(curve.error, "");
    ASSERT_EQ(curve.points.size(), 91U);
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const double theta = static_cast<double>(i);
        EXPECT_EQ(curve.points[i].x, theta);
        EXPECT_EQ(curve.points[i].y, initialAngular(theta)) << "theta=" << theta;
    }
}

TEST(AngularLossCurve, KeepsTheAnglesBeforeAFault) {
    struct Case {
        const char* name;
        double n0, n1, n2;
        std::size_t points;
        const std::string& error;
    };
    const Case cases[] = {
        {"n0=4: fails at 78 degrees", 4, 2, 1, 78, invalidOperation},
        {"n0=5: fails at 63 degrees", 5, 2, 1, 63, invalidOperation},
        {"n0=5 n1=3 n2=2: fails at 81 degrees", 5, 3, 2, 81, invalidOperation},
        {"n1=n2: fails at the first angle", 1, 2, 2, 0, invalidOperation},
        {"cladding above core", 1, 2, 3, 0, invalidOperation},
        {"n1=0", 1, 0, 1, 0, divisionByZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordedCurve curve = angularCurve(c.n0, c.n1, c.n2);
        EXPECT_EQ(curve.error, c.error);
        EXPECT_EQ(curve.points.size(), c.points);
    }
}

TEST(TiltAngleForAttenuation, WholeDegreesNotCappedAtNinety) {
    struct Case {
        double attenuation;
        std::int64_t degrees;
    };
    const Case cases[] = {{0.1, 7}, {1, 64}, {1.5, 91}, {5, 212}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attenuation);
        EXPECT_EQ(models::TiltAngleForAttenuation(c.attenuation, 1, 2, 1), c.degrees);
    }
    for (double attenuation : {-3.0, 0.0, 1.0, 20.0})
        EXPECT_EQ(models::TiltAngleForAttenuation(attenuation, 1, 2, 2), 0);
}

TEST(TiltAngleForAttenuation, Faults) {
    struct Case {
        const char* name;
        double attenuation;
        std::int32_t n0, n1, n2;
        const std::string& error;
    };
    const Case cases[] = {
        {"cladding above core", 1, 1, 2, 3, invalidOperation},
        {"n1=0", 1, 1, 0, 1, divisionByZero},
        {"n1=n2=0", 1, 1, 0, 0, invalidOperation},
        {"n0=0", 1, 0, 2, 1, divisionByZero},
        {"n0=0 and no attenuation: 0/0", 0, 0, 2, 1, invalidOperation},
        {"angle beyond 64 bits", -1000, 1, 2, 1, invalidOperation},
        {"angle beyond the double range", -4000, 1, 2, 1, floatingOverflow},
        {"(n1 + n1) n1 beyond 32 bits", 1, 1, 32768, 1, integerOverflow},
        {"n2 n2 beyond 32 bits", 1, 1, 2, 46341, integerOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            errorOf([&] { models::TiltAngleForAttenuation(c.attenuation, c.n0, c.n1, c.n2); }),
            c.error);
    }
}

} // namespace
