// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/windows_console.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace cli::windows {

namespace {

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// UTF-8 bytes handed on as UTF-16 text, a whole character at a time: a character cut by the
// end of the buffer waits there for its other bytes.
class WideTextBuffer : public std::streambuf {
public:
    explicit WideTextBuffer(HANDLE handle)
        : handle_(handle) {
        setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    // Writes the text to the handle; false when the handle takes it no more.
    virtual bool write(HANDLE handle, std::wstring_view text) = 0;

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
        if (whole > 0 && !write(handle_, wide(whole)))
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

    std::wstring wide(std::size_t size) const {
        const int length = static_cast<int>(size);
        const int count = MultiByteToWideChar(CP_UTF8, 0, bytes_.data(), length, nullptr, 0);
        std::wstring text(static_cast<std::size_t>(count), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, bytes_.data(), length, text.data(), count);
        return text;
    }

    HANDLE handle_;
    std::array<char, 4096> bytes_{};
};

class ConsoleBuffer final : public WideTextBuffer {
public:
    using WideTextBuffer::WideTextBuffer;

protected:
    bool write(HANDLE console, std::wstring_view text) override {
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            if (WriteConsoleW(console, text.data() + done, static_cast<DWORD>(text.size() - done),
                              &written, nullptr) == 0 ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }
};

// The code page of the console the program runs in, or, without one, the system's console
// (OEM) code page.
UINT consoleCodePage() {
    const UINT codePage = GetConsoleOutputCP();
    return codePage != 0 ? codePage : GetOEMCP();
}

// The plain form of the typography the texts use, for a code page without it (866 has no « » —
// …); empty for every other character.
std::wstring_view plainForm(std::wstring_view character) {
    if (character == L"\u00AB" || character == L"\u00BB")
        return L"\"";
    if (character == L"\u2014" || character == L"\u2013")
        return L"-";
    if (character == L"\u2026")
        return L"...";
    return {};
}

class CodePageBuffer final : public WideTextBuffer {
public:
    CodePageBuffer(HANDLE file, UINT codePage)
        : WideTextBuffer(file)
        , codePage_(codePage) {}

protected:
    bool write(HANDLE file, std::wstring_view text) override {
        const std::string bytes = encoded(text);
        for (std::size_t done = 0; done < bytes.size();) {
            DWORD written = 0;
            if (WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                          &written, nullptr) == 0 ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

private:
    // Character by character (a surrogate pair is one): as it is where the code page has it,
    // else in its plain form where it has one, else "?".
    std::string encoded(std::wstring_view text) const {
        std::string bytes;
        for (std::size_t index = 0; index < text.size();) {
            const std::size_t length =
                IS_HIGH_SURROGATE(text[index]) && index + 1 < text.size() ? 2 : 1;
            const std::wstring_view character = text.substr(index, length);
            index += length;
            std::optional<std::string> exact = encodedExactly(character);
            if (!exact && !plainForm(character).empty())
                exact = encodedExactly(plainForm(character));
            bytes += exact.value_or("?");
        }
        return bytes;
    }

    // The text in the code page, or nothing where the code page lacks one of its characters.
    std::optional<std::string> encodedExactly(std::wstring_view text) const {
        const int length = static_cast<int>(text.size());
        // UTF-8 has every character, and takes neither the flag nor the question.
        const bool utf8 = codePage_ == CP_UTF8;
        const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
        BOOL lacking = FALSE;
        BOOL* question = utf8 ? nullptr : &lacking;
        const int size = WideCharToMultiByte(codePage_, flags, text.data(), length, nullptr, 0,
                                             nullptr, question);
        if (size == 0 || lacking)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(codePage_, flags, text.data(), length, bytes.data(), size, nullptr,
                            nullptr);
        return bytes;
    }

    UINT codePage_;
};

} // namespace

std::optional<RedirectedEncoding> redirectedEncoding() {
    std::array<char, 16> value{};
    const DWORD length = GetEnvironmentVariableA(std::string(encodingVariable).c_str(),
                                                 value.data(), static_cast<DWORD>(value.size()));
    if (length == 0)
        return RedirectedEncoding::Utf8;
    if (length >= value.size())
        return std::nullopt;
    std::string chosen(value.data(), length);
    std::transform(chosen.begin(), chosen.end(), chosen.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (chosen == "utf-8")
        return RedirectedEncoding::Utf8;
    if (chosen == "console")
        return RedirectedEncoding::ConsoleCodePage;
    return std::nullopt;
}

StandardStreams::StandardStreams(RedirectedEncoding redirected) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    attach(std::cout, STD_OUTPUT_HANDLE, 0, redirected);
    attach(std::cerr, STD_ERROR_HANDLE, 1, redirected);
}

StandardStreams::~StandardStreams() {
    for (std::size_t index = 0; index < buffers_.size(); ++index) {
        if (!buffers_[index])
            continue;
        std::ostream& stream = index == 0 ? std::cout : std::cerr;
        stream.flush();
        stream.rdbuf(replaced_[index]);
    }
}

void StandardStreams::attach(std::ostream& stream, DWORD which, std::size_t index,
                             RedirectedEncoding redirected) {
    const HANDLE handle = GetStdHandle(which);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return;
    if (isConsole(handle))
        buffers_[index] = std::make_unique<ConsoleBuffer>(handle);
    else if (redirected == RedirectedEncoding::ConsoleCodePage)
        buffers_[index] = std::make_unique<CodePageBuffer>(handle, consoleCodePage());
    else
        return;
    replaced_[index] = stream.rdbuf(buffers_[index].get());
}

bool hasAConsoleOfItsOwn() {
    std::array<DWORD, 2> processes{};
    return GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size())) == 1 &&
           isConsole(GetStdHandle(STD_INPUT_HANDLE)) && isConsole(GetStdHandle(STD_OUTPUT_HANDLE));
}

void waitForKey() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record{};
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) != 0 && read == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown)
            return;
}

} // namespace cli::windows
