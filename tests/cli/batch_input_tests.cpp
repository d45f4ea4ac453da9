// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli batch where its input cannot be read: standard input closed, a folder, a file
// whose reading fails; the program itself is run, so that its own standard input is the one
// read. The reasons are the C library's Russian messages (glibc's ru.po).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Finished {
    int status = -1;
    std::string err;
};

std::string readAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

// The program with these arguments, its standard input made by `input` in the child (it
// returns false where the system forbids it), standard output to /dev/null.
Finished runProgram(const std::vector<std::string>& arguments, const std::function<bool()>& input) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        ::dup2(channel[1], STDERR_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, STDOUT_FILENO);
        if (!input())
            _exit(125);
        std::vector<char*> words{const_cast<char*>(ATTENUATOR_CLI)};
        for (const std::string& argument : arguments)
            words.push_back(const_cast<char*>(argument.c_str()));
        words.push_back(nullptr);
        ::execv(ATTENUATOR_CLI, words.data());
        _exit(126);
    }
    ::close(channel[1]);
    Finished finished;
    finished.err = readAll(channel[0]);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}

bool standardInputFrom(const char* path) {
    const int opened = ::open(path, O_RDONLY);
    return opened >= 0 && ::dup2(opened, STDIN_FILENO) == STDIN_FILENO;
}

struct InputCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<bool()> input;
    std::string err;
    int status = 1;
};

void PrintTo(const InputCase& row, std::ostream* out) {
    *out << row.name;
}

class BatchInput : public testing::TestWithParam<InputCase> {};

TEST_P(BatchInput, AReadErrorIsStatusOneWithTheSystemsReason) {
    const InputCase& row = GetParam();
    const Finished finished = runProgram(row.arguments, row.input);
    ASSERT_NE(finished.status, 125) << "the system does not allow what the case needs";
    EXPECT_EQ(finished.err, row.err);
    EXPECT_EQ(finished.status, row.status);
}

const auto fromNothing = [] { return true; };

const InputCase inputCases[] = {
    {.name = "standard input closed",
     .arguments = {"batch"},
     .input = [] { return ::close(STDIN_FILENO) == 0; },
     .err = "attenuator-cli: (стандартный ввод): Неправильный дескриптор файла\n"},
    {.name = "standard input a folder",
     .arguments = {"batch", "-"},
     .input = [] { return standardInputFrom("/tmp"); },
     .err = "attenuator-cli: (стандартный ввод): Это каталог\n"},
    {.name = "standard input /proc/self/mem opened before the program: the system gives its end",
     .arguments = {"batch"},
     .input = [] { return standardInputFrom("/proc/self/mem"); },
     // The memory it was opened for is gone with the exec: no error, an empty input.
     .err = "",
     .status = 0},
    {.name = "a folder named",
     .arguments = {"batch", "/tmp"},
     .input = fromNothing,
     .err = "attenuator-cli: /tmp: Это каталог\n"},
    {.name = "a file named that fails to read",
     .arguments = {"batch", "/proc/self/mem"},
     .input = fromNothing,
     .err = "attenuator-cli: /proc/self/mem: Ошибка ввода/вывода\n"},
    {.name = "a missing file named",
     .arguments = {"batch", "/nonexistent/commands.txt"},
     .input = fromNothing,
     .err = "attenuator-cli: /nonexistent/commands.txt: Нет такого файла или каталога\n"},
    {.name = "a file named that may not be read, as an ordinary user",
     .arguments = {"batch", "/etc/shadow"},
     .input = [] { return ::geteuid() == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0; },
     .err = "attenuator-cli: /etc/shadow: Отказано в доступе\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, BatchInput, testing::ValuesIn(inputCases),
                         [](const testing::TestParamInfo<InputCase>& info) {
                             std::string name = info.param.name;
                             for (char& character : name)
                                 if (!std::isalnum(static_cast<unsigned char>(character)))
                                     character = '_';
                             return name;
                         });

} // namespace
