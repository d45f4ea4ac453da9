// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The single-mode joint's commands: joint, joint-solve and the curve "joint", besides the
// windows' six tasks.

#include "cli/command_table.h"
#include "cli/option_texts.h"
#include "tasks/curve_reader.h"

#include <span>
#include <string_view>

namespace cli {

// joint and joint-solve, in this order.
std::span<const CommandEntry> jointCommands();
// The curve "joint".
const CommandEntry& jointCurveCommand();

// The run of joint or joint-solve.
Outcome runJointCommand(std::string_view name, const OptionTexts& options,
                        std::string_view separator);
tasks::CurveSource readJointCurve(const OptionTexts& options, std::string_view separator);

} // namespace cli
