// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tables of the task tests share: a test name from a row's name.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace task_tests {

using Lines = std::vector<std::string>;

// Letters and digits of the row's name, the rest as "_": a name GoogleTest takes.
inline std::string testName(std::string_view rowName) {
    std::string name;
    for (const char character : rowName)
        name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
    return name;
}

// The name generator of a table whose rows have a `name`.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return testName(info.param.name);
    }
};

// "'text' is not a valid integer value." as the error box shows it.
inline std::string notInteger(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value.";
}
inline std::string notFloat(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value.";
}
inline const std::string invalidOperation = "Invalid floating point operation.";
inline const std::string divisionByZero = "Floating point division by zero.";
inline const std::string overflow = "Floating point overflow.";

} // namespace task_tests
