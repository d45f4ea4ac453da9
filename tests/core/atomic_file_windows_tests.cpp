// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer on Windows, case by case: what the folder holds afterwards and the exact
// message of every failure, its reason the system's own text for the error code.
#include "core/atomic_file.h"
#include "core/errors.h"
#include "tests/support/windows_reasons.h"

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

// The system's text for an error code, as wine or Windows words it in the user's language.
std::string systemText(DWORD error) {
    return windows_reasons::pinnedReason(error).value_or(windows_reasons::unpinned(error));
}

// Every name in a folder with a regular file's bytes, a link's target.
std::map<std::string, std::string> snapshotOf(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries[utf8(entry.path().lexically_relative(folder))] =
            entry.is_symlink()        ? "-> " + utf8(fs::read_symlink(entry.path()))
            : entry.is_regular_file() ? contents(entry.path())
                                      : "(folder)";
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
    const bool device = written == "NUL";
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

// "-" writes to whatever standard output is, here a file: the bytes as given, no CR added.
TEST(WindowsWriterPlaces, DashWritesTheBytesIntoStandardOutputsFile) {
    Folder folder;
    const fs::path out = folder.path / "out";
    const std::string bytes = "new\r\nline\nотчёт\n";
    const HANDLE file = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const HANDLE previous = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, file);
    const std::string error = fileErrorOf([&] { core::writeFileAtomically("-", bytes); });
    SetStdHandle(STD_OUTPUT_HANDLE, previous);
    CloseHandle(file);
    EXPECT_EQ(error, "");
    EXPECT_EQ(snapshotOf(folder.path), (std::map<std::string, std::string>{{"out", bytes}}));
}

// A symbolic link is written through and stays a link; the file it names gets the bytes.
// Wine makes no link (its CreateSymbolicLinkW does nothing): there
// tests/cli/windows_link_output.sh writes through the host's links.
TEST(WindowsWriterPlaces, ALinkIsWrittenThroughAndStaysALink) {
    Folder folder;
    fs::create_directory(folder.path / "real");
    putFile(folder.path / "real" / "t1.txt", "old");
    const fs::path link = folder.path / "L.txt";
    CreateSymbolicLinkW(link.c_str(), (folder.path / "real" / "t1.txt").c_str(),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "the system made no symbolic link (wine does not; developer mode needed)";
    const std::string error = fileErrorOf([&] { core::writeFileAtomically(utf8(link), newBytes); });
    EXPECT_EQ(error, "");
    EXPECT_EQ(snapshotOf(folder.path), (std::map<std::string, std::string>{
                                           {"L.txt", "-> " + utf8(folder.path / "real" / "t1.txt")},
                                           {"real", "(folder)"},
                                           {utf8(fs::path("real") / "t1.txt"), newBytes}}));
}

} // namespace
