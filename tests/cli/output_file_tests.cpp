// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli --output through every kind of place a file can be written to.
#include "cli/commands.h"
#include "tests/support/writer_kinds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace {

using writer_kinds::Written;

struct Finished {
    int status;
    std::string out;
    std::string err;
};

Finished runCli(const std::vector<std::string>& arguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, ".", in, out, err);
    return {status, out.str(), err.str()};
}

// The single-mode gap curve: 5000 points, some 150 kB.
const std::vector<std::string> curveCommand{"curve", "gap", "--kind", "single", "--csv"};

class CliOutput : public testing::TestWithParam<writer_kinds::Kind> {};

TEST_P(CliOutput, WritesWhatItPrintsAsTheWriterDoesEverywhere) {
    const Finished printed = runCli(curveCommand);
    ASSERT_EQ(printed.status, 0) << printed.err;
    ASSERT_GT(printed.out.size(), 100000u);
    writer_kinds::expectKind(
        GetParam(), "r.csv", printed.out,
        [](const writer_kinds::fs::path& into, const std::string& file) {
            const std::string path = (into / file).string();
            std::vector<std::string> arguments = curveCommand;
            arguments.insert(arguments.end(), {"--output", path});
            const Finished result = runCli(arguments);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.status, result.err.empty() ? 0 : 1);
            return Written{path, result.err};
        },
        [](const std::string& message) { return message + ".\n"; });
}

INSTANTIATE_TEST_SUITE_P(Kinds, CliOutput, testing::ValuesIn(writer_kinds::kinds()),
                         writer_kinds::testName);

// Run in a child whose standard output is a pipe: what the parent reads from it.
std::string standardOutputOf(const std::vector<std::string>& arguments) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    // What the parent has buffered for standard output is its own, not the child's.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        _exit(runCli(arguments).status);
    }
    ::close(channel[1]);
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return bytes;
}

TEST(CliOutputPlaces, DashIsStandardOutputAndMakesNoFile) {
    writer_kinds::Folder folder;
    const writer_kinds::fs::path before = writer_kinds::fs::current_path();
    writer_kinds::fs::current_path(folder.path);
    std::vector<std::string> arguments = curveCommand;
    arguments.insert(arguments.end(), {"--output", "-"});
    const std::string written = standardOutputOf(arguments);
    writer_kinds::fs::current_path(before);
    EXPECT_EQ(written, runCli(curveCommand).out);
    EXPECT_TRUE(writer_kinds::snapshotOf(folder.path).empty());
}

TEST(CliOutputPlaces, DevNullStaysTheNullDevice) {
    const Finished result =
        runCli({"radial", "--offset", "1", "--kind", "1", "--output", "/dev/null"});
    EXPECT_EQ(result.status, 0) << result.err;
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
}

} // namespace
