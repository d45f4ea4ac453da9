// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Replacing a file in one step with the system's own calls, so that every failure keeps the
// system's error code and reason.

#include <QString>

#include <string>
#include <string_view>

namespace report_file {

// The system's message for an error code (errno) in Russian, from the C library's message
// catalogue; the C library's English where the Russian locale is not installed.
std::string systemReason(int errorNumber);

// Writes `bytes` to a temporary file in the folder of `path` (unnamed where the file system
// allows) and gives it the name `path` in one step; on any failure the old file stays as it was
// and no temporary file is left. A name the system refuses, at creation or at that last step,
// raises core::FileError "Cannot create file "<path>". <the system's reason>"; a failed write,
// "Stream write error". Every write is checked, so a short one (a full disk, a file-size limit)
// is seen.
void writeAtomically(const QString& path, std::string_view bytes);

} // namespace report_file
