// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One command line run: a task, a curve, the help or the version, onto the output stream.

#include "cli/parser.h"

#include <functional>
#include <ostream>
#include <string_view>

namespace cli {

// Standard output refused the bytes (a full disk; a closed pipe where SIGPIPE is ignored).
struct OutputFailed {};

// How a failed command line is told: the message and whether it is a usage error.
using FailureReport = std::function<void(std::string_view message, bool usage)>;

// Runs one command line (not batch); its exit status.
int runLine(const CommandLine& line, std::string_view localeSeparator, std::ostream& out,
            const FailureReport& report);

} // namespace cli
