// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// batch: command lines of the other commands, one a line.

#include "cli/parser.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace cli {

// batch: every line of its files (standard input without any, or for "-"), in order, run as its
// own command line; an unreadable file is told and the next one read; the worst status.
int runBatch(const CommandLine& batch, std::string_view localeSeparator, std::istream& in,
             std::ostream& out, std::ostream& err);
// The options batch leaves to its lines.
void refuseBatchOptions(const CommandLine& batch);

} // namespace cli
