// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spoken_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpokenCase {
    std::string name;
    QString text;
    QString expect;
    QChar separator = ',';
};

std::string nameOf(const testing::TestParamInfo<SpokenCase>& info) {
    return info.param.name;
}

class SpokenNumbers : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenNumbers, AreSixDigitsInFixedNotation) {
    const SpokenCase& row = GetParam();
    EXPECT_EQ(toolkit::spokenNumbers(row.text, row.separator).toStdString(),
              row.expect.toStdString());
}

// Rounded by hand, half up at the seventh significant digit.
const SpokenCase spokenCases[] = {
    {.name = "attenuation_rounded_up", .text = "2,41592807812113", .expect = "2,41593"},
    {.name = "efficiency_rounded_down", .text = "0,573333333333333", .expect = "0,573333"},
    {.name = "trailing_zeros_after_rounding_dropped",
     .text = "3.01029995663981",
     .expect = "3.0103"},
    {.name = "carry_past_the_first_digit", .text = "0,9999995", .expect = "1"},
    {.name = "small_value_written_out", .text = "9,26505E-5", .expect = "0,0000926505"},
    {.name = "negative_small_value_keeps_its_minus",
     .text = "-1,0842021724855E-19",
     .expect = "-0,00000000000000000010842"},
    {.name = "power_of_ten_takes_the_separator_given",
     .text = "1E-5",
     .expect = "0.00001",
     .separator = '.'},
    {.name = "large_exponent_without_fraction", .text = "1E20", .expect = "100000000000000000000"},
    {.name = "long_integer_rounded_in_place", .text = "123456789", .expect = "123457000"},
    {.name = "short_numbers_stay", .text = "k 0.64, a = 3 мкм", .expect = "k 0.64, a = 3 мкм"},
    {.name = "words_stay", .text = "полное затухание", .expect = "полное затухание"},
    {.name = "every_number_of_a_readout",
     .text = "Смещение = 0,0001 мкм; Затухание = 9,26505E-5 дБ",
     .expect = "Смещение = 0,0001 мкм; Затухание = 0,0000926505 дБ"},
    {.name = "zero_in_e_notation_without_sign", .text = "-0E5", .expect = "0"},
};

INSTANTIATE_TEST_SUITE_P(Texts, SpokenNumbers, testing::ValuesIn(spokenCases), nameOf);

// A summary's counts stay exact; only its values in E-notation are written out.
TEST(SpokenENotation, RewritesOnlyTheENotation) {
    EXPECT_EQ(
        toolkit::spokenENotation("от 6,94877E-5 до 28,0171. Точек: 1234567.", ',').toStdString(),
        "от 0,0000694877 до 28,0171. Точек: 1234567.");
}

} // namespace
