// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli spread: the statistics, their one-line and histogram forms, the options
// refused. The batch of tests/models/joint_spread_reference.py gives the values.
#include "cli/commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Finished {
    int status;
    std::string out;
    std::string err;
};

Finished runCli(std::vector<std::string> arguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, ".", in, out, err);
    return {status, out.str(), err.str()};
}

// The script's batch: seed 36, 20 000 matings; its statistics rounded to 4 decimals.
const std::vector<std::string> referenceBatch{
    "spread", "--mfd",          "10.4",  "--mfd2",       "9.8", "--gap",       "20",  "--fresnel",
    "1.468",  "--sigma-offset", "0.4",   "--sigma-tilt", "0.2", "--sigma-gap", "1.5", "--sigma-mfd",
    "0.3",    "--samples",      "20000", "--seed",       "36"};

std::vector<std::string> withOptions(std::vector<std::string> options) {
    std::vector<std::string> arguments = referenceBatch;
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

struct SpreadCliCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string out = "";
    std::string err = "";
    int status = 0;
};

const std::vector<SpreadCliCase> spreadCases = {
    {.name = "statistics_and_grade",
     .arguments = referenceBatch,
     .out = "Сопряжений: 20000\nСреднее, дБ: 0.6296\nСтандартное отклонение, дБ: 0.1149\n"
            "Медиана, дБ: 0.6025\n97 %, дБ: 0.9072\nМаксимум, дБ: 1.5591\n"
            "Класс по IEC 61755-1: ниже D\n"},
    // The script's values to 16 digits; the bits pinned are this program's on every platform.
    {.name = "one_line_full_precision",
     .arguments = withOptions({"--value", "--precision", "full"}),
     .out = "0.62957637954621715\t0.11493876281802295\t0.60252547769273268\t"
            "0.90720923861322778\t1.5590818448672399\n"},
    {.name = "seven_threads_print_the_same",
     .arguments = withOptions({"--value", "--precision", "full", "--threads", "7"}),
     .out = "0.62957637954621715\t0.11493876281802295\t0.60252547769273268\t"
            "0.90720923861322778\t1.5590818448672399\n"},
    // Mean 0.0783 ≤ 0.12 but 97 % 0.2737 > 0.25: C, not B.
    {.name = "grade_C_of_a_good_connector",
     .arguments = {"spread", "--mfd", "10.4", "--sigma-offset", "0.35", "--samples", "100000"},
     .out = "Сопряжений: 100000\nСреднее, дБ: 0.0783\nСтандартное отклонение, дБ: 0.0781\n"
            "Медиана, дБ: 0.0543\n97 %, дБ: 0.2737\nМаксимум, дБ: 0.9326\n"
            "Класс по IEC 61755-1: C\n"},
    {.name = "histogram_of_given_bins",
     .arguments = withOptions({"--histogram", "--bin", "0.5"}),
     .out = "0.0000\t0.5000\t1089\n0.5000\t1.0000\t18661\n1.0000\t1.5000\t249\n"
            "1.5000\t2.0000\t1\n"},
    {.name = "value_and_histogram_together",
     .arguments = withOptions({"--value", "--histogram"}),
     .err = "attenuator-cli: --value и --histogram не задаются вместе: команда печатает одно\n"
            "Справка: attenuator-cli --help\n",
     .status = 2},
    {.name = "bin_without_histogram",
     .arguments = withOptions({"--bin", "0.1"}),
     .err = "attenuator-cli: --bin задаётся вместе с --histogram\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "samples_not_whole",
     .arguments = {"spread", "--samples", "1e6"},
     .err = "Число сопряжений: «1e6» — не целое число.\n",
     .status = 1},
    {.name = "samples_out_of_range",
     .arguments = {"spread", "--samples", "100000001"},
     .err = "Число сопряжений: должно быть от 1 до 100000000.\n",
     .status = 1},
    {.name = "threads_zero",
     .arguments = {"spread", "--threads", "0"},
     .err = "Число потоков: должно быть от 1 до 1024.\n",
     .status = 1},
    {.name = "negative_tolerance",
     .arguments = {"spread", "--sigma-gap", "-1"},
     .err = "Допуск зазора должен быть не меньше 0.\n",
     .status = 1},
    {.name = "tolerance_no_number",
     .arguments = {"spread", "--sigma-tilt", "x"},
     .err = "Допуск наклона, градусы: «x» — не число.\n",
     .status = 1},
    {.name = "bin_not_positive",
     .arguments = withOptions({"--histogram", "--bin", "0"}),
     .err = "Ширина интервала гистограммы должна быть больше нуля.\n",
     .status = 1},
    // Mating 2 draws MFDs 0.956 and 0.894 µm.
    {.name = "mating_out_of_range",
     .arguments = {"spread", "--mfd", "1.1", "--sigma-mfd", "0.2", "--samples", "1000"},
     .err = "Сопряжение 2: Диаметр модового поля должен быть от 1 до 1000 мкм.\n",
     .status = 1},
};

class SpreadCli : public testing::TestWithParam<SpreadCliCase> {};

TEST_P(SpreadCli, PrintsAsExpected) {
    const Finished finished = runCli(GetParam().arguments);
    EXPECT_EQ(finished.out, GetParam().out);
    EXPECT_EQ(finished.err, GetParam().err);
    EXPECT_EQ(finished.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpreadCli, testing::ValuesIn(spreadCases),
                         [](const auto& info) { return info.param.name; });

TEST(SpreadCliHistogram, ChosenBinsHoldEveryMating) {
    const Finished finished = runCli(withOptions({"--histogram"}));
    ASSERT_EQ(finished.status, 0) << finished.err;
    std::istringstream lines(finished.out);
    std::uint64_t total = 0;
    int bins = 0;
    for (std::string lower, upper, count; lines >> lower >> upper >> count; ++bins)
        total += std::stoull(count);
    EXPECT_EQ(total, 20000u);
    EXPECT_GT(bins, 10);
    EXPECT_LE(bins, 200);
}

} // namespace
