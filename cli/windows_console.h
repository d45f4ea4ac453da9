// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows only: standard output and error as a Windows console and its user need them, and the
// console that a double-click in Explorer opens for the program alone.

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace cli::windows {

// What text redirected to a file or a pipe is written in.
enum class RedirectedEncoding {
    Utf8,            // the bytes as they are (the default, for the tools that read files)
    ConsoleCodePage, // the console's code page (866 in a Russian cmd), for type, more, PowerShell
};

// The environment variable that chooses it: "utf-8" or unset, or "console".
constexpr std::string_view encodingVariable = "ATTENUATOR_CLI_ENCODING";
constexpr std::string_view encodingChoices = "console или utf-8";

// The encoding the variable asks for; nothing for a value that is none of the choices.
std::optional<RedirectedEncoding> redirectedEncoding();

// For the length of main: a console gets its text as UTF-16 through WriteConsoleW, whatever
// its code page, which stays as the user set it; a file or a pipe gets the UTF-8 bytes as they
// are, or converted to the console's code page (a character it lacks becomes "?"); no CR is
// added before LF.
class StandardStreams {
public:
    explicit StandardStreams(RedirectedEncoding redirected);
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    ~StandardStreams();

private:
    void attach(std::ostream& stream, DWORD which, std::size_t index,
                RedirectedEncoding redirected);

    std::array<std::unique_ptr<std::streambuf>, 2> buffers_;
    std::array<std::streambuf*, 2> replaced_{};
};

// Started from Explorer: the console is the program's alone (no shell shares it), and both
// standard input and output are that console.
bool hasAConsoleOfItsOwn();
// Waits until a key is pressed in the console.
void waitForKey();

} // namespace cli::windows
