// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include "core/conversion.h"
#include "core/errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* shown;
};

class GeneralFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, ShowsTheValueAsTheWindowsDo) {
    EXPECT_EQ(core::formatGeneral(GetParam().value, "."), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    testing::Values(
        FormatCase{"positive zero", 0.0, "0"}, FormatCase{"negative zero", -0.0, "0"},
        FormatCase{"one", 1.0, "1"}, FormatCase{"negative fraction", -0.28, "-0.28"},
        FormatCase{"fifteen digits kept", 0.786666666666667, "0.786666666666667"},
        FormatCase{"sixteenth digit rounds up", 1.0 / 3.0 * 2.0, "0.666666666666667"},
        FormatCase{"trailing zeros dropped", 4.43697499232713, "4.43697499232713"},
        FormatCase{"repeated rounding drift hidden", 4.680099999999944, "4.68009999999994"},
        FormatCase{"round up carries into a new digit", 9.9999999999999995, "10"},
        FormatCase{"carry across the point", 0.99999999999999995, "1"},
        FormatCase{"smallest fixed 0.0001", 0.0001, "0.0001"},
        FormatCase{"below 0.0001 is scientific", 0.00001, "1E-5"},
        FormatCase{"scientific with digits", 1.41428082744607E-5, "1.41428082744607E-5"},
        FormatCase{"tiny negative", -1.0842021724855E-19, "-1.0842021724855E-19"},
        FormatCase{"fifteen integer digits are fixed", 999999999999999.0, "999999999999999"},
        FormatCase{"1E15 is scientific", 1e15, "1E15"},
        FormatCase{"large exponent without plus", 1e20, "1E20"},
        FormatCase{"rounded integer part", 123456789012345678.0, "1.23456789012346E17"},
        FormatCase{"sixteenth digit 5 rounds up", 0.1000000000000005, "0.100000000000001"},
        FormatCase{"smallest denormal", std::numeric_limits<double>::denorm_min(),
                   "4.94065645841247E-324"},
        FormatCase{"largest double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
        FormatCase{"longest text", -std::numeric_limits<double>::denorm_min(),
                   "-4.94065645841247E-324"},
        FormatCase{"longest fixed text", -0.000123456789012345, "-0.000123456789012345"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(GeneralFormatSeparator, UsesTheGivenSeparatorInBothNotations) {
    EXPECT_EQ(core::formatGeneral(0.64, ","), "0,64");
    EXPECT_EQ(core::formatGeneral(-1.41428082744607E-5, ","), "-1,41428082744607E-5");
    EXPECT_EQ(core::formatGeneral(1e20, ","), "1E20");
    EXPECT_EQ(core::formatGeneral(12.0, ","), "12");
}

TEST(GeneralFormatRounding, DecidesHalfUpFromTheExactValueNotFromAShortRounding) {
    // 0.30000000000000004 printed to 16 digits is ...0000, the 16th digit decides nothing.
    EXPECT_EQ(core::formatGeneral(0.1 + 0.2, "."), "0.3");
    // The double nearest 2.675 lies below it: the 16th digit is 9, still rounds up.
    EXPECT_EQ(core::formatGeneral(2.675, "."), "2.675");
    // 1.0000000000000004 (one ulp above 1.000000000000000) keeps 15 digits: "1".
    EXPECT_EQ(core::formatGeneral(1.0000000000000004, "."), "1");
    // 9.180400959012605 is exactly 9.18040095901260499999807...: just below the half.
    EXPECT_EQ(core::formatGeneral(9.180400959012605, "."), "9.1804009590126");
    // Both read ...50 at 17 digits; exactly 538.47925725904849514... and 223.19655705089050456...
    EXPECT_EQ(core::formatGeneral(538.4792572590485, "."), "538.479257259048");
    EXPECT_EQ(core::formatGeneral(223.1965570508905, "."), "223.196557050891");
    // 190005679332785504 reads ...50 at 17 digits, but its 18th is a 4: above the half.
    EXPECT_EQ(core::formatGeneral(190005679332785504.0, "."), "1.90005679332786E17");
}

TEST(GeneralFormatRounding, AnExactHalfRoundsUpWhereCorrectRoundingWouldGoToEven) {
    // 2^-22 = 2.384185791015625E-7 and 3 * 2^-22 = 7.152557373046875E-7 exactly: 16 digits,
    // the last a 5 with nothing after it.
    EXPECT_EQ(core::formatGeneral(std::ldexp(1.0, -22), "."), "2.38418579101563E-7");
    EXPECT_EQ(core::formatGeneral(std::ldexp(3.0, -22), "."), "7.15255737304688E-7");
    // 10000000000000050 is a double: its 17 digits end in 50 and 40 digits in zeros, so only
    // the exact expansion tells the tie, which rounds up.
    EXPECT_EQ(core::formatGeneral(10000000000000050.0, "."), "1.00000000000001E16");
    // 2^-24 = 5.9604644775390625E-8 ends its 17 digits in 25: no tie at the 16th.
    EXPECT_EQ(core::formatGeneral(std::ldexp(1.0, -24), "."), "5.96046447753906E-8");
}

TEST(GeneralFormatBuffer, WritesTheSameTextIntoTheCallersBuffer) {
    for (const double value : {0.0, -0.28, 1.41428082744607E-5, 1e20, -0.000123456789012345,
                               -std::numeric_limits<double>::denorm_min()}) {
        // Room for the text and a two-byte separator, and a guard byte that must stay.
        std::array<char, core::generalFormatMaxLength + 3> buffer{};
        buffer.back() = '#';
        char* const end = core::formatGeneral(buffer.data(), value, "٫");
        EXPECT_EQ(std::string(buffer.data(), end), core::formatGeneral(value, "٫"));
        EXPECT_EQ(buffer.back(), '#');
    }
}

TEST(GeneralFormatRoundTrip, TextsConvertBackToTheValueTheyShow) {
    EXPECT_EQ(core::convertFloat(core::formatGeneral(0.1 + 0.2, ","), ","), 0.3);
    EXPECT_EQ(core::convertFloat(core::formatGeneral(-1.41428082744607E-5, "."), "."),
              -1.41428082744607E-5);
    // The largest double is shown rounded up, beyond the double range (found by fuzzing).
    const std::string largest = core::formatGeneral(std::numeric_limits<double>::max(), ".");
    EXPECT_THROW(core::convertFloat(largest, "."), core::ArithmeticFault);
}

} // namespace
