// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help of attenuator-cli, as --help prints it and as its manual page, from the command
// table.

#include <string>
#include <string_view>

namespace cli {

// The whole help, or one command's when `command` names one ("curve" included).
std::string helpText(std::string_view command = {});

// The manual page attenuator-cli.1 (roff; its non-ASCII characters as groff escapes), dated
// `date` (YYYY-MM-DD).
std::string manualPage(std::string_view version, std::string_view date);

} // namespace cli
