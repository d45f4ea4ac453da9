// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer on Windows, case by case: what the folder holds afterwards and the exact
// message of every failure, its reason the system's own text for the error code.
#include "core/atomic_file.h"
#include "core/errors.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* newBytes = "new\r\n";

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void putFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The system's text for an error code, as Windows gives it in the user's language.
std::string systemText(DWORD error) {
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, 512, nullptr);
    std::wstring message(text, length);
    while (!message.empty() && std::wstring(L"\r\n ").find(message.back()) != std::wstring::npos)
        message.pop_back();
    return utf8(fs::path(message));
}

// Every name in a folder with a regular file's bytes.
std::map<std::string, std::string> snapshotOf(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries[utf8(entry.path().lexically_relative(folder))] =
            entry.is_regular_file() ? contents(entry.path()) : "(folder)";
    return entries;
}

std::string fileErrorOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const core::FileError& error) {
        return error.message();
    }
    return "";
}

struct Folder {
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path, error))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(path, error);
    }
    const fs::path path =
        fs::temp_directory_path() / ("atomic-file-tests-" + std::to_string(std::random_device()()));
};

struct WindowsCase {
    const char* name;
    // Fills the folder; returns the path written, relative to the folder unless a device.
    std::function<std::string(const fs::path& folder)> prepare;
    // The error: how the message starts and the system's code for the reason; none: success.
    const char* failure = nullptr;
    DWORD error = ERROR_SUCCESS;
    // What the folder holds after a successful write.
    std::map<std::string, std::string> after = {};
};

void PrintTo(const WindowsCase& row, std::ostream* out) {
    *out << row.name;
}

class WindowsWriter : public testing::TestWithParam<WindowsCase> {};

TEST_P(WindowsWriter, LeavesTheFolderAsTheCaseSays) {
    const WindowsCase& row = GetParam();
    Folder folder;
    const std::string written = row.prepare(folder.path);
    const bool device = written == "NUL" || written == "-";
    const std::string path = device ? written : utf8(folder.path / fs::u8path(written));
    const auto before = snapshotOf(folder.path);
    // A stale errno must not stand for the system's reason.
    errno = 0;
    const std::string error = fileErrorOf([&] { core::writeFileAtomically(path, newBytes); });
    const auto after = snapshotOf(folder.path);
    if (row.failure == nullptr) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(after, row.after);
        return;
    }
    EXPECT_EQ(error, std::string(row.failure) + " \"" + path + "\". " + systemText(row.error));
    EXPECT_EQ(after, before) << "a failure changes nothing";
}

const WindowsCase windowsCases[] = {
    {.name = "a new name",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .after = {{"r.txt", newBytes}}},
    {.name = "a file replaced whole",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", std::string(1000, 'o'));
             return "r.txt";
         },
     .after = {{"r.txt", newBytes}}},
    {.name = "a Cyrillic name",
     .prepare = [](const fs::path&) { return "отчёт.txt"; },
     .after = {{"отчёт.txt", newBytes}}},
    {.name = "a read-only file is refused",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "ro.txt", "old");
             SetFileAttributesW((folder / "ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
             return "ro.txt";
         },
     .failure = "Cannot create file",
     .error = ERROR_ACCESS_DENIED},
    {.name = "the null device is written in place",
     .prepare = [](const fs::path&) { return "NUL"; }},
    {.name = "standard output as \"-\"", .prepare = [](const fs::path&) { return "-"; }},
    {.name = "a folder as the target",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "taken.txt");
             return "taken.txt";
         },
     .failure = "Cannot create file",
     .error = ERROR_ACCESS_DENIED},
    {.name = "a missing folder",
     .prepare = [](const fs::path&) { return "gone/r.txt"; },
     .failure = "Cannot create file",
     .error = ERROR_PATH_NOT_FOUND},
    {.name = "a name of 255 characters",
     .prepare =
         [](const fs::path& folder) {
             const std::string name = std::string(251, 'n') + ".txt";
             putFile(folder / name, "old");
             return name;
         },
     .after = {{std::string(251, 'n') + ".txt", newBytes}}},
};

INSTANTIATE_TEST_SUITE_P(AtomicFile, WindowsWriter, testing::ValuesIn(windowsCases),
                         [](const testing::TestParamInfo<WindowsCase>& info) {
                             std::string name = info.param.name;
                             for (char& character : name)
                                 if (!std::isalnum(static_cast<unsigned char>(character)))
                                     character = '_';
                             return name;
                         });

} // namespace
