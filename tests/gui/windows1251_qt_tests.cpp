// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The code page 1251 encoder against Qt's converter (ICU), code point by code point; on Windows,
// whose Qt has no ICU, against the system's own table.
#include "core/windows1251.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <QStringEncoder>
#endif

namespace {

#ifdef _WIN32
// The byte the system's table gives a single code point (a lone surrogate is one UTF-16 unit),
// with the report file's rule: "?" unless it gives exactly one byte of its own, no best fit.
class ReferenceEncoder {
public:
    bool isValid() const { return true; }
    char byteOf(const std::u16string& codePoint) const {
        char bytes[8] = {};
        BOOL usedDefault = FALSE;
        const int size = WideCharToMultiByte(
            1251, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(codePoint.data()),
            static_cast<int>(codePoint.size()), bytes, sizeof bytes, nullptr, &usedDefault);
        return size != 1 || usedDefault ? '?' : bytes[0];
    }
};
#else
// The byte Qt's converter gives a single code point (a lone surrogate is one UTF-16 unit), with
// the report file's rule: "?" unless it gives exactly one byte that is not its own substitute.
class ReferenceEncoder {
public:
    bool isValid() const { return encoder_.isValid(); }
    char byteOf(const std::u16string& codePoint) {
        constexpr char substitute = 0x1A; // what Qt's converter writes for a missing character
        const QByteArray encoded = encoder_.encode(QStringView(codePoint.data(), codePoint.size()));
        const bool missing = encoded.size() != 1 ||
                             (encoded[0] == substitute && codePoint != std::u16string(1, 0x1A));
        return missing ? '?' : encoded[0];
    }

private:
    QStringEncoder encoder_{"windows-1251", QStringConverter::Flag::Stateless};
};
#endif

std::u16string utf16(char32_t codePoint) {
    const QString text = QString::fromUcs4(&codePoint, 1);
    return text.toStdU16String();
}

// Every BMP code point (the surrogates as lone units), then a sample of the planes above.
std::vector<std::u16string> everyCodePoint() {
    std::vector<std::u16string> codePoints;
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit)
        codePoints.push_back(std::u16string(1, static_cast<char16_t>(unit)));
    for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; codePoint += 0xFFF)
        codePoints.push_back(utf16(codePoint));
    codePoints.push_back(utf16(0x10FFFF));
    return codePoints;
}

TEST(Windows1251AgainstQt, EveryCodePointGivesQtsByteOrOneQuestionMark) {
    ReferenceEncoder encoder;
    ASSERT_TRUE(encoder.isValid());
    for (const std::u16string& codePoint : everyCodePoint()) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(codePoint[0])
                                        << (codePoint.size() == 2 ? " pair" : ""));
        const std::string expected(1, encoder.byteOf(codePoint));
        ASSERT_EQ(core::encodeWindows1251(codePoint), expected);
        if (!QChar::isSurrogate(codePoint[0]) || codePoint.size() == 2) {
            const QByteArray utf8 = QStringView(codePoint.data(), codePoint.size()).toUtf8();
            ASSERT_EQ(core::encodeWindows1251FromUtf8(utf8.toStdString()), expected);
        }
    }
}

// One pass over a text gives what encoding it code point by code point gives, lone surrogates
// next to pairs and ordinary characters included.
TEST(Windows1251AgainstQt, ATextIsEncodedAsItsCodePointsAre) {
    ReferenceEncoder encoder;
    std::u16string text;
    std::string expected;
    for (const std::u16string& codePoint : everyCodePoint()) {
        text += codePoint;
        expected += encoder.byteOf(codePoint);
        // A lone high surrogate followed by a lone low one would form a pair: keep them apart.
        if (QChar::isHighSurrogate(codePoint[0]) && codePoint.size() == 1) {
            text += u'x';
            expected += 'x';
        }
    }
    EXPECT_EQ(core::encodeWindows1251(text), expected);
}

} // namespace
