// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "spread": the single-mode joint's attenuation over random matings within tolerances, its
// statistics, IEC 61755-1 grade or histogram.

#include "cli/command_table.h"
#include "cli/option_texts.h"

#include <string_view>

namespace cli {

const CommandEntry& spreadCommand();

Outcome runSpreadCommand(const OptionTexts& options, std::string_view separator);

} // namespace cli
