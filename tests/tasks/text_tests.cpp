// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the tasks share: the error box's full stop, characters counted in UTF-8, the kind
// lists, and the curve written out as text and as spreadsheet data.
#include "tasks/curve_texts.h"
#include "tasks/field_rules.h"
#include "tasks/kind_texts.h"
#include "tasks/messages.h"

#include "task_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace task_tests;
using namespace std::string_literals;

struct ErrorBoxRow {
    const char* name;
    std::string message;
    std::string shown;
};

const ErrorBoxRow errorBoxRows[] = {
    {.name = "a letter: a full stop",
     .message = "Invalid floating point operation",
     .shown = "Invalid floating point operation."},
    {.name = "a full stop already", .message = "Нет места.", .shown = "Нет места."},
    {.name = "a comma sorts before the full stop", .message = "a,", .shown = "a,"},
    {.name = "a minus sorts before the full stop", .message = "a-", .shown = "a-"},
    {.name = "a slash sorts after it", .message = "a/", .shown = "a/."},
    {.name = "a quote of a field",
     .message = "'x' is not a valid integer value",
     .shown = "'x' is not a valid integer value."},
    {.name = "a Cyrillic letter", .message = "ошибка", .shown = "ошибка."},
    {.name = "a character beyond the basic plane", .message = "😀", .shown = "😀."},
    {.name = "a NUL inside", .message = "a\0b"s, .shown = "a\0b."s},
    {.name = "a NUL at the end", .message = "a\0"s, .shown = "a\0"s},
    {.name = "empty", .message = "", .shown = ""},
};

class ErrorBoxText : public testing::TestWithParam<ErrorBoxRow> {};

TEST_P(ErrorBoxText, AppendsAFullStopAfterACharacterAboveIt) {
    EXPECT_EQ(tasks::errorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, ErrorBoxText, testing::ValuesIn(errorBoxRows), RowName{});

struct CharacterRow {
    const char* name;
    const char* text;
    std::size_t count;
    const char* first;
};

const CharacterRow characterRows[] = {
    {.name = "digits", .text = "123", .count = 3, .first = "1"},
    {.name = "Cyrillic two bytes each", .text = "мкм", .count = 3, .first = "м"},
    {.name = "euro sign three bytes", .text = "€5", .count = 2, .first = "€"},
    {.name = "beyond the basic plane four bytes", .text = "😀x", .count = 2, .first = "😀"},
    {.name = "one character", .text = "7", .count = 1, .first = "7"},
};

class CharacterCount : public testing::TestWithParam<CharacterRow> {};

TEST_P(CharacterCount, CountsCodePointsAndTakesTheFirstWhole) {
    EXPECT_EQ(tasks::characterCount(GetParam().text), GetParam().count);
    EXPECT_EQ(tasks::firstCharacter(GetParam().text), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Rows, CharacterCount, testing::ValuesIn(characterRows), RowName{});

TEST(CharacterCount, EmptyTextHasNone) {
    EXPECT_EQ(tasks::characterCount(""), 0U);
}

TEST(KindTexts, ListTextsAsStoredReportsCarryThem) {
    ASSERT_EQ(tasks::radialKindTexts().size(), 4U);
    // No blank in "профилемпоказателя", a double one before "учетом": as the program writes them.
    EXPECT_EQ(tasks::radialKindListText(1),
              "Со ступенчатым профилемпоказателя преломления и учетом мод оболочки");
    EXPECT_EQ(tasks::radialKindListText(3),
              "С градиентным профилем показателя преломления и  учетом мод оболочки");
    EXPECT_EQ(tasks::radialKindTexts()[3].menuText,
              "С градиентным профилем показателя преломления и учетом мод оболочки");
    EXPECT_EQ(tasks::radialKindTexts()[2].coefficientText, "0.85");
    EXPECT_EQ(tasks::radialKindListText({}), "");
    EXPECT_EQ(tasks::radialKindListText(4), "");
    EXPECT_EQ(tasks::gapKindListText(0), "Одномодовое");
    EXPECT_EQ(tasks::gapKindListText(1), "Многомодовое");
    EXPECT_EQ(tasks::gapKindListText({}), "");
}

// The bytes a curve writer gives for these points.
std::string writtenCurve(tasks::CurveFormat format, std::string_view xTitle,
                         const std::vector<double>& x, const std::vector<double>& y,
                         std::string_view separator) {
    std::string text;
    tasks::CurveWriter writer(format, {.bottomAxis = xTitle, .chart = ""}, separator,
                              [&](std::string_view block) { text += block; });
    writer.write(x, y);
    writer.finish();
    return text;
}

TEST(CurvePointLine, XTabYInTheGeneralFormat) {
    EXPECT_EQ(writtenCurve(tasks::CurveFormat::Text, "", {0.0001}, {2.5}, ","), "0,0001\t2,5\n");
    EXPECT_EQ(writtenCurve(tasks::CurveFormat::Text, "", {90}, {1e-5}, "."), "90\t1E-5\n");
}

struct CsvRow {
    const char* name;
    const char* xTitle;
    const char* separator;
    std::string expected;
};

const std::string bom = "\xEF\xBB\xBF";

const CsvRow csvRows[] = {
    {.name = "point: columns by comma",
     .xTitle = "Угол, градусы",
     .separator = ".",
     .expected = bom + "\"Угол, градусы\",\"Затухание, дБ\"\r\n0,0\r\n0.10000000000000001,1.5\r\n"},
    {.name = "comma: columns by semicolon",
     .xTitle = "Угол, градусы",
     .separator = ",",
     .expected = bom + "Угол, градусы;Затухание, дБ\r\n0;0\r\n0,10000000000000001;1,5\r\n"},
    {.name = "a quote doubled and the field quoted",
     .xTitle = "a \"b\"; c",
     .separator = ",",
     .expected = bom + "\"a \"\"b\"\"; c\";Затухание, дБ\r\n0;0\r\n0,10000000000000001;1,5\r\n"},
};

class CurveCsv : public testing::TestWithParam<CsvRow> {};

TEST_P(CurveCsv, HeaderThenEveryPointReadableBackExactly) {
    const CsvRow& row = GetParam();
    EXPECT_EQ(writtenCurve(tasks::CurveFormat::Csv, row.xTitle, {0, 0.1}, {0, 1.5}, row.separator),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CurveCsv, testing::ValuesIn(csvRows), RowName{});

} // namespace
