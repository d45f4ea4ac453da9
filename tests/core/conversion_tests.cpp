// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion.h"
#include "core/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string integerRefusal(const std::string& text) {
    try {
        core::convertInteger(text);
    } catch (const core::ConversionError& error) {
        return error.what();
    }
    return "accepted";
}

std::string floatRefusal(const std::string& text, const char* separator) {
    try {
        core::convertFloat(text, separator);
    } catch (const core::ConversionError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(IntegerConversion, AcceptsSignedDecimalsInThe32BitRange) {
    EXPECT_EQ(core::convertInteger("0"), 0);
    EXPECT_EQ(core::convertInteger("007"), 7);
    EXPECT_EQ(core::convertInteger("-12"), -12);
    EXPECT_EQ(core::convertInteger("+12"), 12);
    EXPECT_EQ(core::convertInteger("2147483647"), 2147483647);
    EXPECT_EQ(core::convertInteger("-2147483648"), std::numeric_limits<std::int32_t>::min());
}

TEST(IntegerConversion, RefusesEverythingElseNamingTheText) {
    for (const std::string text :
         {"", " 3", "3 ", "3a", "a", "-", "+", "1.5", "1,5", "1e3", "$1F", "0x1F", "2147483648",
          "-2147483649", "99999999999", "1 000", "٣", "три"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(integerRefusal(text), "'" + text + "' is not a valid integer value");
    }
}

TEST(FloatConversion, AcceptsTheFormsOfTheFields) {
    EXPECT_EQ(core::convertFloat("1", "."), 1.0);
    EXPECT_EQ(core::convertFloat("-2.5", "."), -2.5);
    EXPECT_EQ(core::convertFloat("+0.1", "."), 0.1);
    EXPECT_EQ(core::convertFloat("1,46", ","), 1.46);
    EXPECT_EQ(core::convertFloat(".5", "."), 0.5);
    EXPECT_EQ(core::convertFloat("5.", "."), 5.0);
    EXPECT_EQ(core::convertFloat("1e3", "."), 1000.0);
    EXPECT_EQ(core::convertFloat("1,5E-2", ","), 0.015);
    EXPECT_EQ(core::convertFloat("2E+2", "."), 200.0);
    // Correctly rounded, not accumulated digit by digit.
    EXPECT_EQ(core::convertFloat("0.3", "."), 0.3);
    EXPECT_EQ(core::convertFloat("1.7976931348623157e308", "."),
              std::numeric_limits<double>::max());
}

TEST(FloatConversion, RefusesOtherTextsNamingTheText) {
    struct Case {
        std::string text;
        const char* separator;
    };
    for (const Case& c :
         {Case{"", "."}, Case{" 1", "."}, Case{"1 ", "."}, Case{"1,5", "."}, Case{"1.5", ","},
          Case{"1.000,5", ","}, Case{"1,000.5", "."}, Case{".", "."}, Case{"-", "."},
          Case{"e5", "."}, Case{"1e", "."}, Case{"1e+", "."}, Case{"1.2.3", "."}, Case{"0x10", "."},
          Case{"inf", "."}, Case{"nan", "."}, Case{"Infinity", "."}, Case{"1d", "."}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(floatRefusal(c.text, c.separator),
                  "'" + c.text + "' is not a valid floating point value");
    }
}

TEST(FloatConversion, BeyondTheDoubleRangeIsAnOverflowFault) {
    const std::string tenToThe309 = "1" + std::string(309, '0');
    for (const std::string& text :
         {std::string("1e309"), std::string("-1e309"), std::string("1.8e308"),
          std::string("1e99999999999"), std::string("100000e304"),
          // Long exponents: the value decides, not the exponent's sign.
          tenToThe309 + "e-000000000", tenToThe309 + "0e-0000000001",
          std::string("0.0001e+0000000000000000000313"),
          std::string("1e00000000000000000000000000000000309"),
          "0." + std::string(400, '0') +
              "1e+000000000000000000000000000000000000000000000000710"}) {
        SCOPED_TRACE(text);
        try {
            core::convertFloat(text, ".");
            ADD_FAILURE() << "accepted";
        } catch (const core::ArithmeticFault& fault) {
            EXPECT_STREQ(fault.what(), "Floating point overflow");
        }
    }
}

TEST(FloatConversion, BelowTheDoubleRangeGivesADenormalOrZero) {
    EXPECT_EQ(core::convertFloat("4.9406564584124654e-324", "."),
              std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::fpclassify(core::convertFloat("1e-310", ".")) == FP_SUBNORMAL);
    EXPECT_EQ(core::convertFloat("1e-400", "."), 0.0);
    EXPECT_EQ(core::convertFloat("0.0001e-99999999999", "."), 0.0);
    // Long exponents: the value decides, not the exponent's sign.
    EXPECT_EQ(core::convertFloat("0," + std::string(400, '0') + "1e+000000010", ","), 0.0);
    EXPECT_EQ(core::convertFloat("1e-0000000000000000000400", "."), 0.0);
    EXPECT_EQ(core::convertFloat("-" + std::string(100, '0') + "1e-99999999999999999999999", "."),
              0.0);
    EXPECT_TRUE(std::signbit(core::convertFloat("-1e-400", ".")));
}

} // namespace
