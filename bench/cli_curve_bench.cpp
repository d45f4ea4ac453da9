// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli's curve output against the bare model loop: `curve radial --radius R --kind 1`
// (100 points per µm of radius: 10^6 at R = 6400) as text and as CSV, written to a stream that
// drops the bytes, against the same curve computed on one thread into a sink that only sums;
// the program itself writing it into a file through standard output, as a shell redirects it;
// and the peak resident memory of the program writing it to /dev/null, as counters. Run on one
// core (taskset -c N: the curve's threads follow the affinity mask) with
// --benchmark_repetitions and compare within one run (bench/ratios.py).

#include "cli/commands.h"
#include "models/detail/radial_offset_formulas.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Takes every byte and keeps none.
class DroppingBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type character) override { return traits_type::not_eof(character); }
};

void BareModel(benchmark::State& state) {
    const auto radius = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        models::detail::radialLossCurve(
            models::detail::CheckedEvaluation{}, radius, models::RadialFibreKind::StepUniform,
            [&](double x, double y) { sum += x + y; }, models::oneThread);
        benchmark::DoNotOptimize(sum);
    }
}

std::vector<std::string> curveArguments(std::int64_t radius, bool csv) {
    std::vector<std::string> arguments{"curve",  "radial", "--radius", std::to_string(radius),
                                       "--kind", "1"};
    if (csv)
        arguments.emplace_back("--csv");
    return arguments;
}

void curveOutput(benchmark::State& state, bool csv) {
    const std::vector<std::string> arguments = curveArguments(state.range(0), csv);
    DroppingBuffer dropped;
    std::ostream out(&dropped);
    std::istringstream in;
    std::ostringstream err;
    for (auto _ : state)
        if (cli::run(arguments, ".", in, out, err) != 0)
            state.SkipWithError(err.str().c_str());
}

void CurveText(benchmark::State& state) {
    curveOutput(state, false);
}

void CurveCsv(benchmark::State& state) {
    curveOutput(state, true);
}

// Runs the program with these arguments, its standard output opened on `standardOutput`
// (truncated); its exit status (-1 when it could not start) and resource use.
int runProgram(const std::vector<std::string>& arguments, const std::string& standardOutput,
               rusage& usage) {
    std::vector<char*> argv{const_cast<char*>(ATTENUATOR_CLI)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, standardOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, ATTENUATOR_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    wait4(child, &status, 0, &usage);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string scratchFile(std::string_view name) {
    return std::filesystem::temp_directory_path() / name;
}

// The program writing the curve to /dev/null, or with --output into a file: its peak resident
// memory in MB.
double peakMemory(std::int64_t radius, bool csv, bool toFile) {
    std::vector<std::string> arguments = curveArguments(radius, csv);
    const std::string file = scratchFile("attenuator-curve-bench.txt");
    if (toFile)
        arguments.insert(arguments.end(), {"--output", file});
    rusage usage{};
    if (runProgram(arguments, "/dev/null", usage) != 0)
        return -1;
    if (toFile)
        std::filesystem::remove(file);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The whole program as a shell runs it, `attenuator-cli curve … > file`: start, computing,
// formatting and writing into a file through standard output.
void curveProcess(benchmark::State& state, bool csv) {
    const std::vector<std::string> arguments = curveArguments(state.range(0), csv);
    const std::string file = scratchFile("attenuator-curve-process-bench.txt");
    for (auto _ : state) {
        rusage usage{};
        if (runProgram(arguments, file, usage) != 0)
            state.SkipWithError("attenuator-cli failed");
    }
    std::filesystem::remove(file);
}

void CurveProcessText(benchmark::State& state) {
    curveProcess(state, false);
}

void CurveProcessCsv(benchmark::State& state) {
    curveProcess(state, true);
}

void PeakMemory(benchmark::State& state) {
    const bool csv = state.range(1) != 0;
    const bool toFile = state.range(2) != 0;
    double peak = 0;
    for (auto _ : state)
        peak = std::max(peak, peakMemory(state.range(0), csv, toFile));
    state.counters["peak_rss_MB"] = peak;
}

// 10^4, 10^5 and 10^6 points.
BENCHMARK(BareModel)->Arg(64)->Arg(640)->Arg(6400)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveText)->Arg(64)->Arg(640)->Arg(6400)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveCsv)->Arg(64)->Arg(640)->Arg(6400)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveProcessText)->Arg(6400)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveProcessCsv)->Arg(6400)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)
    ->ArgNames({"radius", "csv", "output"})
    ->ArgsProduct({{64, 640, 6400}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
