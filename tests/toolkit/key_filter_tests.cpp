// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/key_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A bare field whose handler lets digits and backspace through, as the number fields do.
class DigitField : public testing::Test {
protected:
    DigitField() {
        toolkit::installKeyPressHandler(&field, [this](char32_t& key) {
            seen.push_back(key);
            if (!(key >= U'0' && key <= U'9') && key != U'\b')
                key = 0;
        });
        field.show();
    }

    // One key event typing `text`, as a keyboard layout or an input method sends it.
    void type(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&field, &release);
    }

    QLineEdit field;
    std::vector<char32_t> seen;
};

TEST_F(DigitField, EveryCharacterOfAnEventIsFiltered) {
    const struct {
        const char* name;
        std::vector<QString> events;
        QString text;
    } cases[] = {
        {"4a😀 typed", {"4", "a", "😀"}, "4"},
        {"a character beyond one UTF-16 unit", {"1", "😀", "2"}, "12"},
        {"a digit with a combining accent", {"4\u0301", "5"}, "5"},
        {"a combining accent typed alone", {"4", "\u0301"}, "4"},
        {"an event of several digits", {"45", "6"}, "456"},
        {"an event of several characters, one refused", {"4a", "6"}, "6"},
        {"a lone half of a surrogate pair", {"7", QString(QChar(0xd83d))}, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.clear();
        for (const QString& event : c.events)
            type(event);
        EXPECT_EQ(field.text(), c.text);
    }
}

TEST_F(DigitField, TheHandlerSeesCodePoints) {
    type("4😀");
    EXPECT_EQ(seen, (std::vector<char32_t>{U'4', U'😀'}));
    EXPECT_EQ(field.text(), "");
}

TEST_F(DigitField, EditingKeysAndShortcutsPassUntouched) {
    type("123");
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "2");
    QGuiApplication::clipboard()->setText("x😀");
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "x😀2");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "");
}

} // namespace
