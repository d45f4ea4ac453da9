// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both programs say about themselves: the version, the copyright and the licence.

#include <string>
#include <string_view>

namespace tasks {

// The project's version, as CMake's project() gives it ("1.0").
std::string_view programVersion();

inline constexpr std::string_view copyrightLine =
    "Copyright (C) 2026-2027 The attenuator model developers";

// The answer to --version, in the GNU form: "NAME VERSION", the copyright line and the licence,
// each line ended by a line feed.
std::string versionText(std::string_view programName);

} // namespace tasks
