// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep of 1000 radial offset attenuations from a shell: one attenuator-cli batch against 1000
// runs of attenuator-cli, with a Python loop over the same 1000 values as a reference. Every
// variant starts its processes as a shell script would and reads what they print. Run with
// --benchmark_repetitions and compare within one run (bench/ratios.py).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int sweepPoints = 1000;

// The arguments of sweep point `index`: every kind, radii 10 to 909, offsets 0 to 19.
std::vector<std::string> radialArguments(int index) {
    return {"radial",
            "--radius",
            std::to_string(10 + index % 900),
            "--offset",
            std::to_string(index % 20),
            "--kind",
            std::to_string(1 + index % 4),
            "--value"};
}

std::string sweepLines() {
    std::string lines;
    for (int index = 0; index < sweepPoints; ++index) {
        for (const std::string& word : radialArguments(index))
            lines += word + ' ';
        lines.back() = '\n';
    }
    return lines;
}

// The same values computed by a Python loop, printed with 15 digits.
constexpr const char* pythonSweep = R"(import math
k = [0.64, 0.5, 0.85, 0.75]
for i in range(1000):
    a, x = 10 + i % 900, i % 20
    print('%.15g' % (-10 * math.log10(1 - x / a * k[i % 4])))
)";

// Runs `program` with `arguments`, `input` on its standard input; returns what it prints.
std::string output(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input = "") {
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    if (pipe(in.data()) != 0 || pipe(out.data()) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    for (const int descriptor : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, descriptor);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
    // The sweep's input fits a pipe's buffer, so writing it first cannot block.
    if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        throw std::runtime_error("cannot write the input");
    close(in[1]);
    std::string text;
    std::array<char, 65536> buffer{};
    for (ssize_t size; (size = read(out[0], buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(size));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

void OneBatch(benchmark::State& state) {
    const std::string lines = sweepLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(output(ATTENUATOR_CLI, {"batch"}, lines));
}

void ThousandProcesses(benchmark::State& state) {
    std::vector<std::vector<std::string>> arguments;
    for (int index = 0; index < sweepPoints; ++index)
        arguments.push_back(radialArguments(index));
    for (auto _ : state) {
        std::string text;
        for (const std::vector<std::string>& each : arguments)
            text += output(ATTENUATOR_CLI, each);
        benchmark::DoNotOptimize(text);
    }
}

void PythonLoop(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(output("python3", {"-c", pythonSweep}));
}

// The batch prints what the processes print, or the comparison means nothing. (Python prints
// the same values in its own format: "-0", its rounding.)
bool sameSweep() {
    std::string processes;
    for (int index = 0; index < sweepPoints; ++index)
        processes += output(ATTENUATOR_CLI, radialArguments(index));
    if (output(ATTENUATOR_CLI, {"batch"}, sweepLines()) == processes)
        return true;
    std::fputs("batch prints other bytes than the single commands\n", stderr);
    return false;
}

BENCHMARK(OneBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThousandProcesses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(PythonLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!sameSweep())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
