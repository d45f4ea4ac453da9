// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The curves' text and CSV as attenuator-cli and the graph window's export write them: the
// 17-digit numbers against std::to_chars, and the blocks of the streamed curve.
#include "core/number_format.h"
#include "tasks/curve_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string fullPrecision(double value, std::string_view separator) {
    std::string text;
    tasks::appendFullPrecision(text, value, separator);
    return text;
}

// std::to_chars with 17 digits, its point replaced by the separator.
std::string toChars17(double value, std::string_view separator) {
    std::array<char, 64> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 17)
                          .ptr;
    std::string text(static_cast<const char*>(buffer.data()), end);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// Doubles of every exponent from random bits, many more of the exponents of a curve, and
// values like a curve's: steps of 0.01 and losses of a few decibels.
std::vector<double> sampleValues() {
    std::mt19937_64 bits(17);
    std::vector<double> values;
    while (values.size() < 200'000) {
        const std::uint64_t word = bits();
        double value = 0;
        std::memcpy(&value, &word, sizeof value);
        if (std::isfinite(value) && value != 0)
            values.push_back(value);
    }
    // Where the extended type decides: exponents of about -12 to 40.
    for (int index = 0; index < 200'000; ++index)
        values.push_back(
            std::ldexp(static_cast<double>(bits() >> 11), static_cast<int>(bits() % 170) - 93));
    double x = 0.0001;
    for (int step = 0; step < 100'000; ++step, x += 0.01)
        values.insert(values.end(), {x, -10 * std::log10(1 - x / 20000)});
    return values;
}

TEST(FullPrecision, WritesWhatToCharsWritesWithSeventeenDigits) {
    int differing = 0;
    for (const double value : sampleValues()) {
        const std::string_view separator = (std::signbit(value) ? "," : ".");
        const std::string text = fullPrecision(value, separator);
        if (text != toChars17(value, separator) && ++differing <= 5)
            ADD_FAILURE() << text << " for " << toChars17(value, separator);
        EXPECT_LE(text.size(), tasks::fullPrecisionMaxLength + separator.size());
    }
}

TEST(FullPrecision, WritesZeroOfEitherSignAsZero) {
    EXPECT_EQ(fullPrecision(0.0, "."), "0");
    EXPECT_EQ(fullPrecision(-0.0, ","), "0");
    EXPECT_EQ(fullPrecision(-1e-300, "."), "-1e-300");
    EXPECT_EQ(fullPrecision(0.1, ","), "0,10000000000000001");
    EXPECT_EQ(fullPrecision(1e17, "."), "1e+17");
    EXPECT_EQ(fullPrecision(12345678901234567.0, "."), "12345678901234568");
}

// The digits of the integer path, where half up and half to even part.
TEST(ExactSignificantDigits, RoundsAnExactHalfByTheRuleAsked) {
    // 2^-22 = 2.384185791015625E-7 exactly: a half at the 16th digit.
    const auto up =
        core::exactSignificantDigits(std::ldexp(1.0, -22), 15, core::DigitRounding::HalfUp);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->digits, 238418579101563u);
    EXPECT_EQ(up->exponent, -6);
    const auto even =
        core::exactSignificantDigits(std::ldexp(1.0, -22), 15, core::DigitRounding::HalfEven);
    ASSERT_TRUE(even);
    EXPECT_EQ(even->digits, 238418579101562u);
    // 9.9999999999999995 rounds to 10 at 15 digits: the carry moves the exponent.
    const auto ten =
        core::exactSignificantDigits(9.9999999999999995, 15, core::DigitRounding::HalfUp);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->digits, 100000000000000u);
    EXPECT_EQ(ten->exponent, 2);
    // Outside 128 bits: left to the exact expansion.
    EXPECT_FALSE(core::exactSignificantDigits(1e-300, 15, core::DigitRounding::HalfUp));
    EXPECT_FALSE(core::exactSignificantDigits(1e300, 15, core::DigitRounding::HalfUp));
}

class CurveWriterBlocks : public testing::TestWithParam<tasks::CurveFormat> {};

TEST_P(CurveWriterBlocks, HandsOverBoundedBlocksThatJoinToEveryLine) {
    std::vector<double> x;
    std::vector<double> y;
    for (int index = 0; index < 100'000; ++index) {
        x.push_back(0.0001 + 0.01 * index);
        y.push_back(-1.0 / (index + 1));
    }
    const bool csv = GetParam() == tasks::CurveFormat::Csv;
    const bool plainCsv = GetParam() == tasks::CurveFormat::PlainCsv;
    std::string expected =
        csv ? std::string(tasks::csvByteOrderMark) + "Смещение, мкм;Затухание, дБ\r\n"
        : plainCsv ? "Смещение (мкм),Затухание (дБ)\r\n"
                   : "";
    for (std::size_t index = 0; index < x.size(); ++index) {
        if (csv)
            expected += fullPrecision(x[index], ",") + ";" + fullPrecision(y[index], ",") + "\r\n";
        else if (plainCsv)
            expected += fullPrecision(x[index], ".") + "," + fullPrecision(y[index], ".") + "\r\n";
        else
            expected += core::formatGeneral(x[index], ",") + "\t" +
                        core::formatGeneral(y[index], ",") + "\n";
    }
    std::string written;
    std::size_t largest = 0;
    const tasks::CurveTitles titles{"Смещение, мкм", "График зависимости потерь от смещения"};
    tasks::CurveWriter writer(GetParam(), titles, ",", [&](std::string_view block) {
        largest = std::max(largest, block.size());
        written += block;
    });
    // Handed over in uneven pieces, as the model's threads deliver them.
    for (std::size_t begin = 0; begin < x.size(); begin += 777) {
        const std::size_t size = std::min<std::size_t>(777, x.size() - begin);
        writer.write(std::span(x).subspan(begin, size), std::span(y).subspan(begin, size));
    }
    writer.finish();
    EXPECT_EQ(writer.pointCount(), x.size());
    EXPECT_LE(largest, 64u * 1024);
    EXPECT_TRUE(written == expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, CurveWriterBlocks,
                         testing::Values(tasks::CurveFormat::Text, tasks::CurveFormat::Csv,
                                         tasks::CurveFormat::PlainCsv),
                         [](const auto& info) {
                             return info.param == tasks::CurveFormat::Csv        ? "Csv"
                                    : info.param == tasks::CurveFormat::PlainCsv ? "PlainCsv"
                                                                                 : "Text";
                         });

struct PlainTitleRow {
    const char* name;
    std::string_view title;
    std::string_view plain;
};

constexpr PlainTitleRow plainTitleRows[] = {
    {.name = "unit after the last comma", .title = "Смещение, мкм", .plain = "Смещение (мкм)"},
    {.name = "two commas", .title = "Затухание, дБ, среднее", .plain = "Затухание; дБ (среднее)"},
    {.name = "no unit", .title = "x", .plain = "x"},
    {.name = "quote and line break", .title = "a\"b\nc, d", .plain = "a'b c (d)"},
};

class PlainCsvTitle : public testing::TestWithParam<PlainTitleRow> {};

TEST_P(PlainCsvTitle, HoldsNoCommaQuoteOrLineBreak) {
    EXPECT_EQ(tasks::plainCsvTitle(GetParam().title), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainCsvTitle, testing::ValuesIn(plainTitleRows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
