// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one writer of every file the program writes (reports, bitmaps, exports, --output): a file
// is either replaced whole or left as it was, and every failure names the system's reason.

#include <functional>
#include <string>
#include <string_view>

namespace core {

// The name that stands for standard output.
inline constexpr std::string_view standardOutputName = "-";

// Writes `bytes` to the file `path` (UTF-8) names.
// - A regular file, or a name that is still free: the bytes go into a temporary file in the
//   same folder (unnamed where the system allows), are synced to the disk and then take the name
//   in one step; the folder is synced after. A symbolic link is followed and stays a link; a
//   replaced file keeps its permissions (without set-user-ID and set-group-ID) and, where the
//   writer may give it, its owner. A file the user may not write is refused. A file with
//   several hard links is split: its other names keep the old bytes.
// - Anything else (a device, a FIFO, a terminal, a socket), standard output ("-") and the
//   descriptor names (/dev/stdout, /dev/fd/N, /proc/self/fd/N, /proc/PID/fd/N, another
//   process's opened anew for appending) are written in place, never replaced or removed.
// - In a folder anyone may write into that has the sticky bit, another user's link is not
//   followed and another user's file or FIFO is not written, unless the folder is theirs.
// Every failure leaves the old file as it was and no temporary file behind, and raises
// core::FileError: "Cannot create file "<path>". <reason>" when the file cannot be made or take
// its name, "Stream write error "<path>". <reason>" when the bytes cannot be written, with the
// system's reason in Russian.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// Bytes handed over a piece at a time: the source calls `write` with each piece in order, and
// the file is written as they come, so a file of any size takes the memory of one piece. The
// source may be called again (where the first way to the file fails before the file takes its
// name, the writer starts over another way) and must give the same bytes each time. What the
// source raises, the writer raises after leaving the old file as it was.
using ByteSource = std::function<void(const std::function<void(std::string_view piece)>& write)>;
void writeFileAtomically(const std::string& path, const ByteSource& bytes);

// Raise core::FileError "Cannot create file "<path>". <reason>" and "Stream write error
// "<path>". <reason>".
[[noreturn]] void failToCreate(const std::string& path, const std::string& reason);
[[noreturn]] void failToWrite(const std::string& path, const std::string& reason);

} // namespace core
