// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/detail/portable_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using models::detail::portableExp;
using models::detail::portableLog;

// Distance in units in the last place between two finite doubles.
std::uint64_t ulpsApart(double a, double b) {
    const auto ordered = [](double value) {
        const auto bits = std::bit_cast<std::int64_t>(value);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t x = ordered(a);
    const std::int64_t y = ordered(b);
    return x > y ? static_cast<std::uint64_t>(x - y) : static_cast<std::uint64_t>(y - x);
}

struct ReferenceValue {
    double x;
    double correctlyRounded;
};

// Printed by tests/models/portable_math_reference.py (mpmath, 200 bits).
const std::vector<ReferenceValue> expReference = {
    {-0x1.7480000000000p+9, 0x0.0000000000001p-1022},
    {-0x1.74385446d71c3p+9, 0x0.0000000000001p-1022},
    {-0x1.6240000000000p+9, 0x0.e6cf6d08897acp-1022},
    {-0x1.5e00000000000p+9, 0x1.14f2b0fb9307fp-1010},
    {-0x1.9000000000000p+6, 0x1.a8c1f14e2af5dp-145},
    {-0x1.4800000000000p+4, 0x1.57a3afeed00abp-30},
    {-0x1.0000000000000p+0, 0x1.78b56362cef38p-2},
    {-0x1.0000000000000p-1, 0x1.368b2fc6f960ap-1},
    {-0x1.62e42fefa39efp-2, 0x1.6a09e667f3bcdp-1},
    {-0x1.12e0be826d695p-30, 0x1.fffffff768fa1p-1},
    {-0x1.01297d23ab683p-995, 0x1.0000000000000p+0},
    {0x0.0000000000001p-1022, 0x1.0000000000000p+0},
    {0x1.79ca10c924223p-67, 0x1.0000000000000p+0},
    {0x1.12e0be826d695p-30, 0x1.000000044b830p+0},
    {0x1.999999999999ap-4, 0x1.1aec7b35a00d4p+0},
    {0x1.62e42fefa39efp-2, 0x1.6a09e667f3bccp+0},
    {0x1.0000000000000p-1, 0x1.a61298e1e069cp+0},
    {0x1.0000000000000p+0, 0x1.5bf0a8b145769p+1},
    {0x1.0a2b23f3bab73p+0, 0x1.6a09e667f3bccp+1},
    {0x1.26bb1bbb55516p+1, 0x1.4000000000001p+3},
    {0x1.4000000000000p+3, 0x1.5829dcf950560p+14},
    {0x1.9400000000000p+5, 0x1.cf65319c5751ap+72},
    {0x1.9000000000000p+6, 0x1.3494a9b171bf5p+144},
    {0x1.f400000000000p+8, 0x1.45ba2a9f7e439p+721},
    {0x1.5e00000000000p+9, 0x1.d945df4f8ec8ep+1009},
    {0x1.6280000000000p+9, 0x1.d422d2be5dc9bp+1022},
    {0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},
};

const std::vector<ReferenceValue> logReference = {
    {0x0.0000000000001p-1022, -0x1.74385446d71c3p+9},
    {0x0.012688b70e62bp-1022, -0x1.64e69394d9508p+9},
    {0x1.0000000000000p-1022, -0x1.6232bdd7abcd2p+9},
    {0x1.56e1fc2f8f359p-997, -0x1.5963447f87fb5p+9},
    {0x1.79ca10c924223p-67, -0x1.7069e2aa2aa5bp+5},
    {0x1.12e0be826d695p-30, -0x1.4b927f32bffb8p+4},
    {0x1.999999999999ap-4, -0x1.26bb1bbb55515p+1},
    {0x1.0000000000000p-1, -0x1.62e42fefa39efp-1},
    {0x1.6a09e667f3bcdp-1, -0x1.62e42fefa39eep-2},
    {0x1.ccccccccccccdp-1, -0x1.af8e8210a415cp-4},
    {0x1.fffffff768fa1p-1, -0x1.12e0be024e4bcp-30},
    {0x1.000000006df38p+0, 0x1.b7cdffffa18d8p-34},
    {0x1.199999999999ap+0, 0x1.8663f793c46ccp-4},
    {0x1.6a09e667f3bcdp+0, 0x1.62e42fefa39f0p-2},
    {0x1.8000000000000p+0, 0x1.9f323ecbf984cp-2},
    {0x1.0000000000000p+1, 0x1.62e42fefa39efp-1},
    {0x1.5bf0a8b145769p+1, 0x1.0000000000000p+0},
    {0x1.4000000000000p+3, 0x1.26bb1bbb55516p+1},
    {0x1.dcd6500000000p+29, 0x1.4b927f32bffb8p+4},
    {0x1.5af1d78b58c40p+66, 0x1.7069e2aa2aa5bp+5},
    {0x1.7e43c8800759cp+996, 0x1.5963447f87fb5p+9},
    {0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
};

TEST(PortableMath, ExpIsWithinOneUlpOfTheCorrectlyRoundedValue) {
    for (const ReferenceValue& row : expReference)
        EXPECT_LE(ulpsApart(portableExp(row.x), row.correctlyRounded), 1u) << row.x;
}

TEST(PortableMath, LogIsWithinOneUlpOfTheCorrectlyRoundedValue) {
    for (const ReferenceValue& row : logReference)
        EXPECT_LE(ulpsApart(portableLog(row.x), row.correctlyRounded), 1u) << row.x;
}

TEST(PortableMath, SpecialValues) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(portableExp(0.0), 1.0);
    EXPECT_EQ(portableExp(-0.0), 1.0);
    EXPECT_EQ(portableExp(709.8), infinity);
    EXPECT_EQ(portableExp(infinity), infinity);
    EXPECT_EQ(portableExp(-745.2), 0.0);
    EXPECT_EQ(portableExp(-infinity), 0.0);
    EXPECT_TRUE(std::isnan(portableExp(nan)));
    EXPECT_EQ(portableLog(1.0), 0.0);
    EXPECT_EQ(portableLog(0.0), -infinity);
    EXPECT_EQ(portableLog(-0.0), -infinity);
    EXPECT_EQ(portableLog(infinity), infinity);
    EXPECT_TRUE(std::isnan(portableLog(-1e-300)));
    EXPECT_TRUE(std::isnan(portableLog(-infinity)));
    EXPECT_TRUE(std::isnan(portableLog(nan)));
}

// The C library's functions are within one unit of the exact value as well, so the two may lie
// at most two apart; over these sweeps glibc's and ours are never more than one apart.
constexpr std::uint64_t allowedFromLibrary = 2;

TEST(PortableMath, ExpFollowsTheLibraryOverItsWholeRange) {
    constexpr int steps = 400'000;
    constexpr double first = -745.0;
    constexpr double last = 709.78;
    for (int i = 0; i <= steps; ++i) {
        const double x = first + (last - first) * i / steps;
        ASSERT_LE(ulpsApart(portableExp(x), std::exp(x)), allowedFromLibrary) << x;
    }
}

TEST(PortableMath, ExpFollowsTheLibraryNearZero) {
    for (double x = 1e-12; x < 2.0; x *= 1.0001) {
        ASSERT_LE(ulpsApart(portableExp(x), std::exp(x)), allowedFromLibrary) << x;
        ASSERT_LE(ulpsApart(portableExp(-x), std::exp(-x)), allowedFromLibrary) << -x;
    }
}

TEST(PortableMath, LogFollowsTheLibraryOverEveryExponent) {
    // Every binade from the subnormals to the largest doubles, each at many mantissas.
    constexpr int mantissas = 700;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        for (int i = 0; i < mantissas; ++i) {
            const double x = std::ldexp(1.0 + (i + 0.123456789) / mantissas, exponent);
            ASSERT_LE(ulpsApart(portableLog(x), std::log(x)), allowedFromLibrary) << x;
        }
    }
}

TEST(PortableMath, LogFollowsTheLibraryAroundOne) {
    for (int i = -200'000; i <= 200'000; ++i) {
        const double x = 1.0 + i * 0x1p-20;
        ASSERT_LE(ulpsApart(portableLog(x), std::log(x)), allowedFromLibrary) << x;
    }
}

// The bits themselves, so that a build whose results differ (another compiler contracting a
// multiplication and an addition into one, another platform) is caught: a checksum over a sweep
// of both functions, taken on Linux with GCC.
TEST(PortableMath, BitsAreTheSameOnEveryBuild) {
    std::uint64_t checksum = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double x = -740.0 + 1449.0 * i / 100'000;
        checksum = checksum * 31 + std::bit_cast<std::uint64_t>(portableExp(x));
        const double y = std::ldexp(1.0 + i / 100'000.0, i % 2000 - 1000);
        checksum = checksum * 31 + std::bit_cast<std::uint64_t>(portableLog(y));
    }
    EXPECT_EQ(checksum, 7008293078544956245u);
}

} // namespace
