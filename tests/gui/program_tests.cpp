// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as a user's session starts it.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifdef _WIN32
#include <QProcess>
#else
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// The signals a process ignores, from its status in /proc; 0 once it has gone.
unsigned long long ignoredSignals(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) == 0)
            return std::stoull(line.substr(7), nullptr, 16);
    }
    return 0;
}

// Under a file-size limit with SIGXFSZ at its default, a save over the limit would end the
// program with every unsaved report; the program ignores the signal from its start-up.
TEST(Program, IgnoresTheFileSizeSignalFromItsStartUp) {
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{.rlim_cur = 64 * 1024, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        execl(ATTENUATOR_PROGRAM, ATTENUATOR_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    const unsigned long long fileSizeSignal = 1ULL << (SIGXFSZ - 1);
    bool ignored = false;
    // Waits for the start-up, however slow the machine; not a measure of its speed.
    for (int poll = 0; poll < 3000 && !ignored; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ignored = (ignoredSignals(program) & fileSizeSignal) != 0;
    }
    kill(program, SIGKILL);
    int status = 0;
    waitpid(program, &status, 0);
    EXPECT_TRUE(ignored);
    EXPECT_FALSE(WIFEXITED(status))
        << "the program ended by itself, status " << WEXITSTATUS(status);
}
#else
TEST(Program, IgnoresTheFileSizeSignalFromItsStartUp) {
    GTEST_SKIP() << "no SIGXFSZ on Windows";
}
#endif

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A regular file's text; nothing of a device (/dev/full reads as endless zeros).
std::string fileText(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path))
        return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

#ifdef _WIN32
// Runs the program with no Qt platform chosen, its standard output into outPath.
ProgramRun runWithoutDisplay(const char* argument, const std::filesystem::path& outPath) {
    const std::filesystem::path errPath =
        std::filesystem::temp_directory_path() /
        ("program_tests_err_" + std::to_string(QCoreApplication::applicationPid()));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QString::fromStdWString(outPath.wstring()));
    program.setStandardErrorFile(QString::fromStdWString(errPath.wstring()));
    program.start(ATTENUATOR_PROGRAM, {argument});
    // However slow the machine; not a measure of its speed.
    const bool finished = program.waitForFinished(300000);
    ProgramRun run{.status = finished && program.exitStatus() == QProcess::NormalExit
                                 ? program.exitCode()
                                 : -1,
                   .out = fileText(outPath),
                   .err = fileText(errPath)};
    std::filesystem::remove(errPath);
    return run;
}
#else
// Runs the program with no display at all (no X, no Wayland, no Qt platform chosen), its
// standard output into outPath (a file, or a device such as /dev/full).
ProgramRun runWithoutDisplay(const char* argument, const std::filesystem::path& outPath) {
    const std::filesystem::path errPath =
        std::filesystem::temp_directory_path() / ("program_tests_err_" + std::to_string(getpid()));
    const pid_t program = fork();
    if (program == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(126);
        execl(ATTENUATOR_PROGRAM, ATTENUATOR_PROGRAM, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(program, &status, 0);
    ProgramRun run{.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                   .out = fileText(outPath),
                   .err = fileText(errPath)};
    std::filesystem::remove(errPath);
    return run;
}
#endif

std::filesystem::path outFile() {
    return std::filesystem::temp_directory_path() /
           ("program_tests_out_" + std::to_string(QCoreApplication::applicationPid()));
}

// Standard output as the program writes it: on Windows in text mode, each line ended by CR LF.
std::string consoleText(std::string text) {
#ifdef _WIN32
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', end + 2))
        text.insert(end, 1, '\r');
#endif
    return text;
}

TEST(Program, VersionAnswersWithoutADisplay) {
    const ProgramRun run = runWithoutDisplay("--version", outFile());
    std::filesystem::remove(outFile());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.out,
        consoleText(
            "attenuator " ATTENUATOR_PROJECT_VERSION "\n"
            "Copyright (C) 2026-2027 The attenuator model developers\n"
            "Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.\n"
            "Это свободное ПО: вы можете изменять и распространять его.\n"
            "НЕТ НИКАКИХ ГАРАНТИЙ в пределах действующего законодательства.\n"));
    EXPECT_EQ(run.err, "");
}

TEST(Program, HelpAnswersInRussianWithoutADisplay) {
    const ProgramRun run = runWithoutDisplay("--help", outFile());
    std::filesystem::remove(outFile());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Использование: attenuator ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("  --version  "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("attenuator-cli --help"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    // Fits a terminal of 80 columns: characters, not UTF-8 bytes, counted.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const auto characters = std::count_if(line.begin(), line.end(), [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        });
        EXPECT_LE(characters, 79) << line;
    }
}

// A full disk under standard output is a failure, not an answer.
TEST(Program, VersionOnAFullDiskFails) {
#ifdef _WIN32
    GTEST_SKIP() << "no /dev/full on Windows";
#endif
    const ProgramRun run = runWithoutDisplay("--version", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Stream write error.\n");
}

} // namespace
