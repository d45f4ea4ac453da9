// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph readout's numbers: as many decimals as a curve's step needs, six
// significant digits for an attenuation. Expected texts are worked out by hand.
#include "core/readout_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DecimalsCase {
    const char* name;
    double first;
    double second;
    int expect;
};

class AbscissaDecimals : public testing::TestWithParam<DecimalsCase> {};

TEST_P(AbscissaDecimals, AreThoseOfTheFirstAbscissaAndTheStep) {
    EXPECT_EQ(core::abscissaDecimals(GetParam().first, GetParam().second), GetParam().expect);
}

const DecimalsCase decimalsCases[] = {
    {.name = "radial_0_0001_plus_0_01_i", .first = 0.0001, .second = 0.0101, .expect = 4},
    {.name = "whole_degrees", .first = 0, .second = 1, .expect = 0},
    {.name = "gap_step_0_02", .first = 0, .second = 0.02, .expect = 2},
    {.name = "step_with_its_rounding_error",
     .first = 0.1,
     .second = 0.30000000000000004,
     .expect = 1},
    {.name = "far_from_zero", .first = 1000.5, .second = 1001, .expect = 1},
    {.name = "negative_start", .first = -2.25, .second = -2, .expect = 2},
    {.name = "six_decimals", .first = 0, .second = 0.123456, .expect = 6},
    {.name = "a_tiny_step", .first = 1, .second = 1.0000001, .expect = 7},
};

INSTANTIATE_TEST_SUITE_P(Curves, AbscissaDecimals, testing::ValuesIn(decimalsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AbscissaDecimals, OfOnePointAreItsOwn) {
    EXPECT_EQ(core::abscissaDecimals(0.5), 1);
    EXPECT_EQ(core::abscissaDecimals(3), 0);
    EXPECT_EQ(core::abscissaDecimals(0.0001), 4);
}

struct TextCase {
    const char* name;
    double value;
    int decimals = 0;
    const char* separator = ",";
    const char* expect;
};

class AbscissaText : public testing::TestWithParam<TextCase> {};

TEST_P(AbscissaText, IsRoundedToTheDecimalsWithoutTrailingZeros) {
    const TextCase& row = GetParam();
    EXPECT_EQ(core::abscissaText(row.value, row.decimals, row.separator), row.expect);
}

const TextCase abscissaCases[] = {
    {.name = "accumulated_rounding_below",
     .value = 2.80009999999998,
     .decimals = 4,
     .expect = "2,8001"},
    {.name = "accumulated_rounding_further",
     .value = 3.62009999999997,
     .decimals = 4,
     .expect = "3,6201"},
    {.name = "the_first_point", .value = 0.0001, .decimals = 4, .expect = "0,0001"},
    {.name = "trailing_zeros_dropped", .value = 2.8000000000001, .decimals = 4, .expect = "2,8"},
    {.name = "whole", .value = 45.00000000001, .decimals = 0, .expect = "45"},
    {.name = "negative_rounded_away", .value = -0.49999, .decimals = 2, .expect = "-0,5"},
    {.name = "point_separator",
     .value = 2.80009999999998,
     .decimals = 4,
     .separator = ".",
     .expect = "2.8001"},
};

INSTANTIATE_TEST_SUITE_P(Values, AbscissaText, testing::ValuesIn(abscissaCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AttenuationText : public testing::TestWithParam<TextCase> {};

TEST_P(AttenuationText, HasSixSignificantDigitsInTheNumberFormat) {
    const TextCase& row = GetParam();
    EXPECT_EQ(core::attenuationText(row.value, row.separator), row.expect);
}

const TextCase attenuationCases[] = {
    {.name = "radial_kind_0", .value = 2.41592807812113, .expect = "2,41593"},
    {.name = "two_digits_before_the_separator", .value = 13.0102999566398, .expect = "13,0103"},
    {.name = "trailing_zero_dropped", .value = -6.02059991327962, .expect = "-6,0206"},
    {.name = "small_in_scientific", .value = 9.26504993154e-5, .expect = "9,26505E-5"},
    {.name = "short_stays_short", .value = 3, .expect = "3"},
    {.name = "zero", .value = 0, .expect = "0"},
    {.name = "large_in_fixed", .value = 1234567.8, .expect = "1234570"},
    {.name = "point_separator", .value = 5.97712345, .separator = ".", .expect = "5.97712"},
};

INSTANTIATE_TEST_SUITE_P(Values, AttenuationText, testing::ValuesIn(attenuationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
