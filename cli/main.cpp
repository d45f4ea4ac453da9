// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli: the six tasks and the three curves of the windows from a shell.
#include "cli/commands.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

// The arguments as typed, whatever the console's code page.
std::vector<std::string> arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> texts;
    for (int index = 1; index < count; ++index)
        texts.push_back(utf8(wide[index]));
    LocalFree(wide);
    return texts;
}

std::string localeSeparator() {
    wchar_t separator[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return utf8(separator);
}

// Bytes go out as they are: no CR added before LF, UTF-8 shown as such in a console.
void prepareStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}
#else
std::vector<std::string> arguments(int count, char** values) {
    return {values + 1, values + count};
}

std::string localeSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const std::string separator = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

void prepareStreams() {}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit makes the write fail with its reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    prepareStreams();
    const int status =
        cli::run(arguments(argc, argv), localeSeparator(), std::cin, std::cout, std::cerr);
    std::cout.flush();
    // Standard output could not take it all: a full disk, or a closed pipe where SIGPIPE is
    // ignored. Where it is not (the default), a closed pipe ends the program at the write, as
    // it ends GNU tools.
    if (std::cout.fail()) {
        std::cerr << "Stream write error.\n";
        return std::max(status, 1);
    }
    return status;
}
