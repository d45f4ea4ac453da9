// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli: the six tasks and the three curves of the windows from a shell.
#include "cli/batch_input.h"
#include "cli/commands.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "cli/windows_console.h"

#include <optional>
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

// Run from Explorer without arguments: the help, and the console kept open until a key.
int runFromItsOwnConsole(std::istream& in) {
    const int status = cli::run({"--help"}, localeSeparator(), in, std::cout, std::cerr);
    std::cout << "\nНажмите любую клавишу, чтобы закрыть окно." << std::flush;
    cli::windows::waitForKey();
    return status;
}

int runProgram(int argc, char** argv, std::istream& in) {
    const std::vector<std::string> given = arguments(argc, argv);
    if (given.empty() && cli::windows::hasAConsoleOfItsOwn())
        return runFromItsOwnConsole(in);
    return cli::run(given, localeSeparator(), in, std::cout, std::cerr);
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

int runProgram(int argc, char** argv, std::istream& in) {
    return cli::run(arguments(argc, argv), localeSeparator(), in, std::cout, std::cerr);
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit makes the write fail with its reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef _WIN32
    const std::optional<cli::windows::RedirectedEncoding> encoding =
        cli::windows::redirectedEncoding();
    [[maybe_unused]] const cli::windows::StandardStreams streams(
        encoding.value_or(cli::windows::RedirectedEncoding::Utf8));
    if (!encoding) {
        std::cerr << "attenuator-cli: переменная окружения " << cli::windows::encodingVariable
                  << " — " << cli::windows::encodingChoices << "\n";
        return 2;
    }
#endif
    // Standard input's read errors reach batch, which std::cin would take for the end.
    cli::InputFileBuffer standardInput(core::InputFile::standardInput());
    std::istream in(&standardInput);
    const int status = runProgram(argc, argv, in);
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
