// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A small formula of three steps, each of which can fault on its own.
long double threeSteps(long double numerator, long double denominator, long double scale) {
    return core::evaluateChecked([&](auto step) {
        const long double quotient = step(numerator / denominator);
        const long double logarithm = step(std::log10(quotient));
        return step(static_cast<double>(logarithm * scale));
    });
}

std::string faultOf(long double numerator, long double denominator, long double scale) {
    try {
        threeSteps(numerator, denominator, scale);
    } catch (const core::ArithmeticFault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(CheckedEvaluation, ReturnsTheValueWhenNoStepFaults) {
    EXPECT_EQ(threeSteps(100, 1, -10), -20.0L);
}

TEST(CheckedEvaluation, NamesTheFirstFaultingStep) {
    EXPECT_EQ(faultOf(0, 0, 1), "Invalid floating point operation");
    // 1/0 is infinite, and the later steps raise nothing more: the quotient is named.
    EXPECT_EQ(faultOf(1, 0, 1), "Floating point division by zero");
}

TEST(CheckedEvaluation, DivisionByZeroAndLogarithmOfZero) {
    EXPECT_EQ(faultOf(0, 5, 1), "Floating point division by zero");   // lg 0
    EXPECT_EQ(faultOf(-1, 5, 1), "Invalid floating point operation"); // lg of a negative
}

TEST(CheckedEvaluation, RoundingBeyondTheDoubleRangeOverflows) {
    EXPECT_EQ(faultOf(10, 1, 1e309L), "Floating point overflow");
}

TEST(CheckedEvaluation, UnderflowAndInexactAreNoFaults) {
    EXPECT_EQ(faultOf(10, 1, 1e-330L), "no fault");
    EXPECT_EQ(faultOf(3, 7, 1), "no fault");
}

TEST(CheckedEvaluation, LeavesNoFlagBehindAfterAFault) {
    EXPECT_EQ(faultOf(0, 0, 1), "Invalid floating point operation");
    EXPECT_FALSE(core::faultFlagsRaised());
}

TEST(CheckedIntegers, OverflowIsAnError) {
    EXPECT_EQ(core::checkedMultiply(46340, 46340), 2147395600);
    EXPECT_EQ(core::checkedNegate(-2147483647), 2147483647);
    const auto integerOverflow = [](auto operation) {
        try {
            operation();
        } catch (const core::ArithmeticFault& fault) {
            return fault.isIntegerOverflow() && std::string(fault.what()) == "Integer overflow";
        }
        return false;
    };
    EXPECT_TRUE(integerOverflow([] { core::checkedMultiply(46341, 46341); }));
    EXPECT_TRUE(integerOverflow([] { core::checkedMultiply(8, 268435456); }));
    EXPECT_TRUE(integerOverflow([] { core::checkedAdd(2147483647, 1); }));
    EXPECT_TRUE(integerOverflow([] { core::checkedSubtract(-2147483647, 2); }));
    EXPECT_TRUE(
        integerOverflow([] { core::checkedNegate(std::numeric_limits<std::int32_t>::min()); }));
}

TEST(PowerOfTen, WholeExponentsByMultiplicationWithOneReciprocal) {
    EXPECT_EQ(core::powerOfTen(0), 1.0L);
    EXPECT_EQ(core::powerOfTen(3), 1000.0L);
    EXPECT_EQ(core::powerOfTen(27), 1e27L); // exact in 64 bits
    EXPECT_EQ(core::powerOfTen(-1), 1.0L / 10.0L);
    EXPECT_EQ(core::powerOfTen(-2), 1.0L / 100.0L);
}

TEST(PowerOfTen, FractionalExponentsThroughTheExponential) {
    EXPECT_NEAR(static_cast<double>(core::powerOfTen(-0.1L)), 0.7943282347242815, 1e-16);
    EXPECT_NEAR(static_cast<double>(core::powerOfTen(0.5L)), 3.1622776601683795, 1e-15);
}

} // namespace
