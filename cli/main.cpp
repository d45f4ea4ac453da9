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
#include <array>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <streambuf>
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

// Text for a console: the UTF-8 bytes converted to UTF-16 and written with WriteConsoleW,
// whatever the console's code page, which stays as the user set it. A character cut by the end
// of the buffer waits there for its other bytes.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console)
        : console_(console) {
        setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    int_type overflow(int_type character) override {
        if (sync() != 0)
            return traits_type::eof();
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(character);
            pbump(1);
        }
        return traits_type::not_eof(character);
    }

    int sync() override {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t whole = wholeCharacters(size);
        if (!writeWide(whole))
            return -1;
        std::copy(bytes_.data() + whole, bytes_.data() + size, bytes_.data());
        setp(bytes_.data(), bytes_.data() + bytes_.size());
        pbump(static_cast<int>(size - whole));
        return 0;
    }

private:
    // The first bytes that hold whole UTF-8 characters: all but a last one still unfinished.
    std::size_t wholeCharacters(std::size_t size) const {
        for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
            const auto byte = static_cast<unsigned char>(bytes_[size - back]);
            if ((byte & 0xC0) == 0x80)
                continue;
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? size - back : size;
        }
        return size;
    }

    bool writeWide(std::size_t size) {
        if (size == 0)
            return true;
        const int length = static_cast<int>(size);
        const int count = MultiByteToWideChar(CP_UTF8, 0, bytes_.data(), length, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(count), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, bytes_.data(), length, wide.data(), count);
        for (std::size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            if (WriteConsoleW(console_, wide.data() + done, static_cast<DWORD>(wide.size() - done),
                              &written, nullptr) == 0 ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    HANDLE console_;
    std::array<char, 4096> bytes_{};
};

// Standard output and error: a console gets its text through WriteConsoleW; a file or a pipe
// gets the bytes as they are, no CR added before LF. For the length of main.
class StandardStreams {
public:
    StandardStreams() {
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        attach(std::cout, STD_OUTPUT_HANDLE, 0);
        attach(std::cerr, STD_ERROR_HANDLE, 1);
    }
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    ~StandardStreams() {
        for (std::size_t index = 0; index < consoles_.size(); ++index) {
            if (!consoles_[index])
                continue;
            std::ostream& stream = index == 0 ? std::cout : std::cerr;
            stream.flush();
            stream.rdbuf(replaced_[index]);
        }
    }

private:
    void attach(std::ostream& stream, DWORD which, std::size_t index) {
        const HANDLE handle = GetStdHandle(which);
        DWORD mode = 0;
        if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0)
            return;
        consoles_[index].emplace(handle);
        replaced_[index] = stream.rdbuf(&*consoles_[index]);
    }

    std::array<std::optional<ConsoleBuffer>, 2> consoles_;
    std::array<std::streambuf*, 2> replaced_{};
};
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

struct StandardStreams {};
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit makes the write fail with its reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    [[maybe_unused]] const StandardStreams streams;
    // Standard input's read errors reach batch, which std::cin would take for the end.
    cli::InputFileBuffer standardInput(core::InputFile::standardInput());
    std::istream in(&standardInput);
    const int status = cli::run(arguments(argc, argv), localeSeparator(), in, std::cout, std::cerr);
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
