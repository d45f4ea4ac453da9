// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin button bound to an edit, on a bare field.
#include "tests/support/gui_actions.h"
#include "toolkit/up_down.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

using gui_test::click;
using gui_test::typeInto;

enum class Act { Type, Paste, UpButton, DownButton, UpKey, DownKey };

struct Action {
    Act act;
    const char* text = "";
};

void perform(QLineEdit* field, toolkit::UpDown* spin, const Action& action) {
    switch (action.act) {
    case Act::Type:
        typeInto(field, action.text);
        break;
    case Act::Paste:
        field->setText(action.text);
        break;
    case Act::UpButton:
        click(spin->upButton());
        break;
    case Act::DownButton:
        click(spin->downButton());
        break;
    case Act::UpKey:
        QTest::keyClick(field, Qt::Key_Up);
        break;
    case Act::DownKey:
        QTest::keyClick(field, Qt::Key_Down);
        break;
    }
}

TEST(UpDown, StepsTheFieldWithinItsRange) {
    constexpr Action up{Act::UpButton};
    constexpr Action down{Act::DownButton};
    const struct {
        const char* name;
        bool radius; // 3 … 50 from 3 (a core radius), else 0 … 65 from 0 (an offset)
        std::vector<Action> actions;
        const char* text;
    } cases[] = {
        {"radius up from the start", true, {up}, "4"},
        {"radius down at its minimum", true, {down}, "3"},
        {"radius up at its maximum", true, {{Act::Type, "50"}, up}, "50"},
        {"typed radius above the range is clamped first", true, {{Act::Type, "999"}, up}, "50"},
        {"typed radius above the range, down", true, {{Act::Type, "999"}, down}, "49"},
        {"typed radius below the range, up", true, {{Act::Type, "1"}, up}, "4"},
        {"pasted negative radius, up", true, {{Act::Paste, "-5"}, up}, "4"},
        {"the typed number, not the last position", true, {up, {Act::Type, "20"}, down}, "19"},
        {"empty field keeps the last position", true, {up, up, {Act::Type, ""}, up}, "6"},
        {"a non-number keeps the last position",
         true,
         {up, up, up, {Act::Paste, "abc"}, down},
         "5"},
        {"offset down at its minimum", false, {down}, "0"},
        {"offset up at its maximum", false, {{Act::Type, "65"}, up}, "65"},
        {"typed offset above the range, down", false, {{Act::Type, "70"}, down}, "64"},
        {"Up key in the field", true, {{Act::Type, "10"}, {Act::UpKey}}, "11"},
        {"Down key in the field", false, {{Act::Type, "10"}, {Act::DownKey}, {Act::DownKey}}, "8"},
        {"Up key at the maximum", false, {{Act::Type, "65"}, {Act::UpKey}}, "65"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QWidget window;
        auto* field = new QLineEdit(row.radius ? "3" : "0", &window);
        toolkit::UpDown* spin = row.radius
                                    ? toolkit::addUpDown(&window, field, 41, 0, 16, 21, 3, 50, 3)
                                    : toolkit::addUpDown(&window, field, 41, 0, 16, 21, 0, 65, 0);
        window.show();
        for (const Action& action : row.actions)
            perform(field, spin, action);
        EXPECT_EQ(field->text(), row.text);
    }
}

} // namespace
