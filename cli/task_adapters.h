// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The task commands and the curves: their options put into the tasks' runs, and the outcomes
// onto what the command prints.

#include "cli/option_texts.h"
#include "tasks/curve_reader.h"

#include <string_view>

namespace cli {

// The run of the task command `name`, one of taskCommands().
Outcome runTask(std::string_view name, const OptionTexts& options, std::string_view separator);
// The curve `name` of "curve", one of curveCommands(): its titles and how to compute it.
tasks::CurveSource readCurve(std::string_view name, const OptionTexts& options,
                             std::string_view separator);

} // namespace cli
