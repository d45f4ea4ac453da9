// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands of attenuator-cli and their options: one table that the option parser, the
// --help text and the manual page are all made from.

#include "tasks/task_descriptor.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

using tasks::gapKindNames;

struct OptionEntry {
    std::string_view name;         // without the leading "--"
    std::string_view valueName;    // empty for a flag
    std::string_view defaultValue; // the window's initial text
    std::string_view description;
    std::string_view shortName = {}; // "-h", or none
};

struct CommandEntry {
    std::string_view name;
    std::string_view summary;
    std::span<const OptionEntry> options;      // its window's fields
    std::span<const OptionEntry> extraOptions; // what it offers besides them
    std::string_view example;
};

// The six task commands, in the order of the windows, then joint, joint-solve and spread.
std::span<const CommandEntry> taskCommands();
// The three curves of "curve", named after their windows' commands, then "joint".
std::span<const CommandEntry> curveCommands();
// "batch [FILE]...": command lines of the other commands, one a line.
const CommandEntry& batchCommand();
// The options every command takes.
std::span<const OptionEntry> commonOptions();

// The word before a curve's name.
inline constexpr std::string_view curveWord = "curve";
// What may stand first: the task commands, "curve" and batch.
std::vector<std::string> commandNames();
// The curves' names, in the order of curveCommands().
std::vector<std::string> curveNames();

std::string_view programName();
std::string_view programSummary();

} // namespace cli
