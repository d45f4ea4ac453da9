// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The single-mode joint's commands: joint, joint-solve and the curve "joint", besides the
// windows' six tasks.

#include "cli/command_table.h"
#include "cli/option_texts.h"
#include "tasks/curve_reader.h"
#include "tasks/joint_task.h"

#include <span>
#include <string_view>

namespace cli {

// joint and joint-solve, in this order.
std::span<const CommandEntry> jointCommands();
// The curve "joint".
const CommandEntry& jointCurveCommand();

// The joint's fields as options, and --precision: for the commands built on the joint.
std::span<const OptionEntry> jointFieldEntries();
const OptionEntry& jointPrecisionEntry();
// The joint's fields from their options, and the precision --precision asks for.
tasks::JointFieldTexts jointFields(const OptionTexts& options);
tasks::JointPrecision precisionOf(const OptionTexts& options);

// The run of joint or joint-solve.
Outcome runJointCommand(std::string_view name, const OptionTexts& options,
                        std::string_view separator);
tasks::CurveSource readJointCurve(const OptionTexts& options, std::string_view separator);

} // namespace cli
