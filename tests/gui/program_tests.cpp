// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as a user's session starts it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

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

} // namespace
