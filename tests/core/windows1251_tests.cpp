// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows1251.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string bytes; // code page 1251, from its table
};

class Utf8Encoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Encoding, GivesOneByteOrOneQuestionMarkPerCodePoint) {
    EXPECT_EQ(core::encodeWindows1251FromUtf8(GetParam().utf8), GetParam().bytes);
}

const Utf8Case utf8Cases[] = {
    {.name = "ASCII", .utf8 = "x = 1,5", .bytes = "x = 1,5"},
    {.name = "Cyrillic", .utf8 = "Аа Яя", .bytes = "\xC0\xE0 \xDF\xFF"},
    {.name = "Ё ё № euro", .utf8 = "Ёё№€", .bytes = "\xA8\xB8\xB9\x88"},
    {.name = "NUL and SUB kept",
     .utf8 = std::string("a\0\x1A", 3),
     .bytes = std::string("a\0\x1A", 3)},
    {.name = "no byte: Greek, Chinese, accented", .utf8 = "Ω中é", .bytes = "???"},
    {.name = "four-byte sequence is one code point", .utf8 = "a😀b", .bytes = "a?b"},
    {.name = "lone continuation byte", .utf8 = "a\x80z", .bytes = "a?z"},
    {.name = "truncated sequence at the end", .utf8 = "a\xD0", .bytes = "a?"},
    {.name = "truncated sequence before ASCII", .utf8 = "\xE2\x82z", .bytes = "??z"},
    {.name = "overlong slash", .utf8 = "\xC0\xAF", .bytes = "??"},
    {.name = "encoded surrogate", .utf8 = "\xED\xA0\x80", .bytes = "???"},
    {.name = "above U+10FFFF", .utf8 = "\xF4\x90\x80\x80", .bytes = "????"},
    {.name = "bytes that never lead", .utf8 = "\xF8\xFF", .bytes = "??"},
};

INSTANTIATE_TEST_SUITE_P(Windows1251, Utf8Encoding, testing::ValuesIn(utf8Cases),
                         [](const testing::TestParamInfo<Utf8Case>& info) {
                             std::string name;
                             for (const char character : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(character))
                                             ? character
                                             : '_';
                             return name;
                         });

TEST(Windows1251, Utf16LoneSurrogatesAndPairsGiveOneQuestionMarkEach) {
    EXPECT_EQ(core::encodeWindows1251(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(core::encodeWindows1251(std::u16string{u'a', 0xD800, u'b'}), "a?b");
    EXPECT_EQ(core::encodeWindows1251(std::u16string{0xDC00, 0xD800}), "??");
    EXPECT_EQ(core::encodeWindows1251(std::u16string{u'Я', 0xDBFF}), "\xDF?");
}

TEST(Windows1251, ReportBytesEndEveryLineWithCrLf) {
    EXPECT_EQ(core::reportBytes({"Аа", "", "b"}), "\xC0\xE0\r\n\r\nb\r\n");
    EXPECT_EQ(core::reportBytes({""}), "\r\n");
    EXPECT_EQ(core::reportBytes({}), "");
}

} // namespace
