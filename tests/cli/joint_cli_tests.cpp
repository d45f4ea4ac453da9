// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli's single-mode joint: joint, joint-solve, curve joint and the same in batch.
#include "cli/commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Finished {
    int status;
    std::string out;
    std::string err;
};

Finished runCli(std::vector<std::string> arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, ".", in, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

struct JointCliCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string out = "";
    std::string err = "";
    int status = 0;
};

// Values: w = 5.2 µm at 1550 nm. Offset 2 µm: A = 4.343·d²/w² = 0.64245 dB, η = exp(−d²/w²)
// = 0.862492; the gap for 5 dB: k·w²·√(10^0.5 − 1) = 161.17979 µm (textbook inverses).
const std::vector<JointCliCase> jointCases = {
    {.name = "offset_alone_value",
     .arguments = {"joint", "--mfd", "10.4", "--offset", "2", "--value"},
     .out = "0.6424\n"},
    {.name = "offset_alone_efficiency",
     .arguments = {"joint", "--mfd", "10.4", "--offset", "2", "--efficiency"},
     .out = "0.862492\n"},
    {.name = "comma_separator_in_and_out",
     .arguments = {"joint", "--mfd", "10,4", "--offset", "2", "--value", "--as-window",
                   "--separator", ","},
     .out = "0,6424\n"},
    {.name = "full_precision_keeps_the_point",
     .arguments = {"joint", "--mfd", "10,4", "--value", "--precision", "full", "--as-window",
                   "--separator", ","},
     .out = "0\n"},
    {.name = "gap_for_5_db",
     .arguments = {"joint-solve", "--mfd", "10.4", "--attenuation", "5", "--for", "gap"},
     .out = "161.1798\n"},
    {.name = "unreachable_below_the_mismatch",
     .arguments = {"joint-solve", "--mfd", "10.4", "--mfd2", "9.2", "--attenuation", "0.01",
                   "--for", "offset"},
     .err = "Затухание 0.0100 дБ недостижимо: при смещении от 0 до 100000 мкм "
            "затухание не меньше 0.0651 дБ\n",
     .status = 1},
    {.name = "unreachable_beyond_any_tilt",
     .arguments = {"joint-solve", "--mfd", "10.4", "--attenuation", "100000", "--for", "tilt"},
     .status = 1},
    {.name = "negative_mfd",
     .arguments = {"joint", "--mfd", "-10.4"},
     .err = "Диаметр модового поля должен быть от 1 до 1000 мкм.\n",
     .status = 1},
    {.name = "aperture_above_the_index",
     .arguments = {"joint", "--core-radius", "4.1", "--na", "1.5"},
     .err = "Числовая апертура должна быть не меньше 0,001 и меньше 1.\n",
     .status = 1},
    {.name = "wavelength_zero",
     .arguments = {"joint", "--wavelength", "0"},
     .err = "Длина волны должна быть от 100 до 100000 нм.\n",
     .status = 1},
    {.name = "nan_text",
     .arguments = {"joint", "--gap", "nan"},
     .err = "Зазор, мкм: «nan» — не число.\n",
     .status = 1},
    {.name = "core_radius_without_aperture",
     .arguments = {"joint", "--core-radius", "4.1"},
     .err = "Радиус сердцевины и числовая апертура задаются вместе.\n",
     .status = 1},
    {.name = "mfd_and_core_together",
     .arguments = {"joint", "--mfd", "10.4", "--core-radius", "4.1", "--na", "0.12"},
     .err = "Задайте либо диаметр модового поля, либо радиус сердцевины и "
            "числовую апертуру.\n",
     .status = 1},
    {.name = "solve_for_the_wavelength_is_a_usage_error",
     .arguments = {"joint-solve", "--attenuation", "1", "--for", "wavelength"},
     .status = 2},
    {.name = "precision_other_than_full",
     .arguments = {"joint", "--value", "--precision", "17"},
     .status = 2},
    {.name = "two_results_at_once", .arguments = {"joint", "--value", "--efficiency"}, .status = 2},
    {.name = "curve_over_nothing_known",
     .arguments = {"curve", "joint", "--over", "angle"},
     .status = 2},
    {.name = "curve_of_one_point",
     .arguments = {"curve", "joint", "--points", "1"},
     .err = "Точек должно быть не меньше 2.\n",
     .status = 1},
    {.name = "curve_of_too_many_points",
     .arguments = {"curve", "joint", "--points", "1000001"},
     .err = "Слишком много точек для графика (более 1000000)\n",
     .status = 1},
    {.name = "curve_over_offset_three_points",
     .arguments = {"curve", "joint", "--over", "offset", "--mfd", "10.4", "--to", "2", "--points",
                   "3"},
     .out = "0\t0\n1\t0.160611864609191\n2\t0.642447458436763\n"},
};

class JointCli : public testing::TestWithParam<JointCliCase> {};

TEST_P(JointCli, PrintsItsResultOrItsReasonWithItsStatus) {
    const JointCliCase& c = GetParam();
    const Finished finished = runCli(c.arguments);
    EXPECT_EQ(finished.status, c.status) << finished.err;
    EXPECT_EQ(finished.out, c.out);
    if (!c.err.empty() || c.status == 0)
        EXPECT_EQ(finished.err, c.err);
    else
        EXPECT_NE(finished.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, JointCli, testing::ValuesIn(jointCases),
                         [](const auto& info) { return info.param.name; });

TEST(JointCliPrecision, FullPrecisionReadsBackToTheModelsValue) {
    const Finished finished =
        runCli({"joint", "--mfd", "10.4", "--offset", "2", "--value", "--precision", "full"});
    ASSERT_EQ(finished.status, 0);
    EXPECT_EQ(finished.out.size(), std::string("0.64244745843676306\n").size());
    // The reference script's integral: 0.64244745843676306 dB.
    EXPECT_NEAR(std::strtod(finished.out.c_str(), nullptr), 0.64244745843676306, 1e-15);
}

TEST(JointCliReport, NamesTheJointAndEachCausesShare) {
    const Finished finished = runCli({"joint", "--mfd", "10.4", "--mfd2", "9.2", "--offset", "1.5",
                                      "--gap", "30", "--fresnel", "1.468"});
    ASSERT_EQ(finished.status, 0) << finished.err;
    const std::vector<std::string> lines = splitLines(finished.out);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "Одномодовое соединение");
    EXPECT_EQ(lines[1], "Длина волны, нм: 1550");
    EXPECT_EQ(lines[2], "Волокно 1: радиус модового поля, мкм: 5.2000");
    EXPECT_EQ(lines[3], "Волокно 2: радиус модового поля, мкм: 4.6000");
    EXPECT_EQ(lines[8], "Френелевское отражение: n1 = 1.468");
    // The mismatch alone of 10.4 and 9.2 µm: 0.065117 dB; the reflections: 0.318085 dB.
    EXPECT_EQ(lines[11], "  рассогласование модовых полей, дБ: 0.0651");
    EXPECT_EQ(lines[15], "  френелевское отражение, дБ: 0.3181");
    EXPECT_TRUE(lines[10].starts_with("Затухание A, дБ: ")) << lines[10];
}

TEST(JointCliReport, WarnsWhereMarcusesFormulaIsOutOfItsRange) {
    // V = 2π·4.1·0.12/1.0 = 3.09 at 1000 nm.
    const Finished finished =
        runCli({"joint", "--wavelength", "1000", "--core-radius", "4.1", "--na", "0.12"});
    ASSERT_EQ(finished.status, 0) << finished.err;
    EXPECT_NE(finished.out.find("Предупреждение. V = 3.0913 вне области применимости формулы "
                                "Маркузе (0.8 < V < 2.5)"),
              std::string::npos)
        << finished.out;
}

TEST(JointCliSpectrum, TabulatesEveryTableWavelength) {
    const Finished finished = runCli({"joint", "--spectrum", "--gap", "100"});
    ASSERT_EQ(finished.status, 0) << finished.err;
    const std::vector<std::string> lines = splitLines(finished.out);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "Длина волны, нм\tЗатухание, дБ");
    EXPECT_TRUE(lines[1].starts_with("1260\t"));
    EXPECT_TRUE(lines[41].starts_with("1650\t"));
    // The row at 1550 is the direct problem at 1550.
    const Finished at1550 = runCli({"joint", "--gap", "100", "--value"});
    EXPECT_EQ(lines[30], "1550\t" + at1550.out.substr(0, at1550.out.size() - 1));
}

TEST(JointCliBatch, PrintsWhatTheCommandsPrintOneByOne) {
    const std::vector<std::vector<std::string>> commands = {
        {"joint", "--gap", "50", "--value"},
        {"joint-solve", "--attenuation", "3", "--for", "gap"},
        {"curve", "joint", "--over", "tilt", "--points", "4"},
    };
    std::string input;
    std::string expected;
    for (const std::vector<std::string>& command : commands) {
        for (const std::string& word : command)
            input += word + " ";
        input += "\n";
        expected += runCli(command).out;
    }
    const Finished batch = runCli({"batch"}, input);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, expected);
}

TEST(JointCliHelp, ListsTheJointsCommands) {
    const std::string help = runCli({"--help"}).out;
    for (const char* command :
         {"joint —", "joint-solve —", "attenuator-cli curve joint --over wavelength"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
}

} // namespace
