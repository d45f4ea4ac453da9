// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user does to a window in the GUI tests, and the decimal separators they run with.

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace gui_test {

// Types one character into `target`, any character, not only ASCII.
void typeCharacter(QWidget* target, QChar character);
// Replaces a field's text by typing, so the field's key filter sees every character (any
// character, not only ASCII).
void typeInto(QLineEdit* field, const QString& text);
// Picks an item of a drop-down list from the keyboard: Home to the first, Down to the next.
void pickFromList(QComboBox* list, int index);
// Picks an item with the mouse: opens the list's popup and clicks the item's row. Works for
// lists with an edit part too, and picks the chosen item again if asked.
void pickFromPopup(QComboBox* list, int index);
void click(QWidget* widget);
// Focuses `start`, then presses Tab `presses` times: the focused widget before and after each.
std::vector<QWidget*> tabVisits(QWidget* start, int presses);

// Window tests run once with each decimal separator: ".", ",".
inline const auto decimalSeparators = testing::Values(".", ",");
std::string separatorName(const testing::TestParamInfo<const char*>& info);
// A case row's name as a test name: every character outside [A-Za-z0-9] becomes "_".
std::string rowName(const char* name);
// A number written with "." in a test, as a window shows it with `separator`.
QString withSeparator(QString number, const char* separator);

} // namespace gui_test
