// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli against the texts the windows show in their quoted cases, the report files the
// save dialog writes, and its exit statuses.
#include "cli/commands.h"
#include "core/windows1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* stepUniform =
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод";
constexpr const char* kindNotice = "Выберите вид волокна !\n";

struct Finished {
    int status;
    std::string out;
    std::string err;
};

// The program with these arguments, in a locale whose decimal separator is `localeSeparator`.
Finished runCli(const std::vector<std::string>& arguments, const char* localeSeparator = ".") {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, localeSeparator, out, err);
    return {status, out.str(), err.str()};
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string gapLines(const char* attenuation, const char* kind = "Многомодовое",
                     const char* gap = "0", const char* core = "2", const char* cladding = "1") {
    return joined({"Радиус сердцевины = 3 мкм",
                   std::string("Расстояние между торцами волоконных световодов = ") + gap + " мкм",
                   std::string("Вид волокна: ") + kind, "Показатель преломления среды = 1",
                   std::string("Показатель преломления сердцевины = ") + core,
                   std::string("Показатель преломления оболочки = ") + cladding,
                   std::string("Затухание = ") + attenuation + " дБ"});
}

// One command line: what it prints on each stream and its exit status. The values are those
// the window tests quote for the same texts typed into the window.
struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out = "";
    std::string err = "";
    int status = 0;
    const char* localeSeparator = ".";
};

const CliCase cliCases[] = {
    // The radial offset calculation window.
    {.name = "radial 3/2 step uniform",
     .arguments = {"radial", "--radius", "3", "--offset", "2", "--kind", "1"},
     .out = joined({"Радиус сердцевины = 3 мкм", "Смещение = 2 мкм",
                    std::string("Вид волокна: ") + stepUniform, "Затухание 2.41592807812113 дБ"})},
    {.name = "radial 3/1 step cladding efficiency",
     .arguments = {"radial", "--offset", "1", "--kind", "2", "--efficiency"},
     .out = "0.833333333333333\n"},
    {.name = "radial 3/1 graded cladding by its list text with the double blank",
     .arguments = {"radial", "--offset", "1", "--kind",
                   "С градиентным профилем показателя преломления и  учетом мод оболочки"},
     .out = joined({"Радиус сердцевины = 3 мкм", "Смещение = 1 мкм",
                    "Вид волокна: С градиентным профилем показателя преломления и  учетом мод "
                    "оболочки",
                    "Затухание 1.249387366083 дБ"})},
    {.name = "radial 3/1 graded uniform attenuation alone",
     .arguments = {"radial", "--offset", "1", "--kind", "3", "--value"},
     .out = "1.44682794804057\n"},
    {.name = "radial 3/6 step cladding: total loss alone",
     .arguments = {"radial", "--offset", "6", "--kind", "2", "--value"},
     .out = "полное затухание\n"},
    {.name = "radial 50/65 step uniform",
     .arguments = {"radial", "--radius", "50", "--offset", "65", "--kind", "1", "--efficiency"},
     .out = "0.168\n"},
    {.name = "radial 3/6 offset equal to the diameter: total loss",
     .arguments = {"radial", "--offset", "6", "--kind", "1"},
     .out = joined({"Радиус сердцевины = 3 мкм", "Смещение = 6 мкм",
                    std::string("Вид волокна: ") + stepUniform, "Затухание полное затухание дБ"})},
    {.name = "radial 3/6 step uniform: negative efficiency",
     .arguments = {"radial", "--offset", "6", "--kind", "1", "--efficiency"},
     .out = "-0.28\n"},
    {.name = "radial 17/20 graded uniform: efficiency just below 0, comma",
     .arguments = {"radial", "--radius", "17", "--offset", "20", "--kind", "3", "--efficiency",
                   "--separator", ","},
     .out = "-1,0842021724855E-19\n"},
    {.name = "radial 999/999 step cladding above the spin range",
     .arguments = {"radial", "--radius", "999", "--offset", "999", "--kind", "2"},
     .out = joined({"Радиус сердцевины = 999 мкм", "Смещение = 999 мкм",
                    "Вид волокна: Со ступенчатым профилемпоказателя преломления и учетом мод "
                    "оболочки",
                    "Затухание 3.01029995663981 дБ"})},
    {.name = "radial 3/7 offset beyond the diameter: the warning",
     .arguments = {"radial", "--offset", "7", "--kind", "1"},
     .err = "Смещение не может быть больше диаметра сердцевины\n",
     .status = 1},
    {.name = "radial initial texts without a kind: the notice",
     .arguments = {"radial"},
     .err = kindNotice,
     .status = 1},
    {.name = "radial radius with a leading zero: refused as the window resets",
     .arguments = {"radial", "--radius", "03", "--kind", "1"},
     .err = "Поля не приняты (окно сбросило бы их к «3» и «0»): радиус и смещение — от 1 до 3 "
            "цифр; радиус не начинается с 0, смещение — «0» или не начинается с 0\n",
     .status = 1},
    {.name = "radial leading character of the radius named first",
     .arguments = {"radial", "--radius", "a5", "--offset", "x5"},
     .err = "'a' is not a valid integer value.\n",
     .status = 1},
    {.name = "radial whole offset converted before the radius",
     .arguments = {"radial", "--radius", "5a", "--offset", "5x"},
     .err = "'5x' is not a valid integer value.\n",
     .status = 1},
    {.name = "radial empty radius, offset leading with a non-digit",
     .arguments = {"radial", "--radius", "", "--offset", "x5"},
     .err = "'x' is not a valid integer value.\n",
     .status = 1},
    // The axial gap calculation window.
    {.name = "gap initial texts single-mode",
     .arguments = {"gap", "--kind", "single"},
     .out = gapLines("6.02059991327962", "Одномодовое")},
    {.name = "gap 2 multimode by its Russian name",
     .arguments = {"gap", "--gap", "2", "--kind", "Многомодовое"},
     .out = gapLines("4.77121254719662", "Многомодовое", "2")},
    {.name = "gap 2 multimode attenuation alone, comma",
     .arguments = {"gap", "--gap", "2", "--kind", "multi", "--value", "--separator", ","},
     .out = "4,77121254719662\n"},
    {.name = "gap 100 single-mode",
     .arguments = {"gap", "--gap", "100", "--kind", "single"},
     .out = gapLines("80.0020625419462", "Одномодовое", "100")},
    {.name = "gap initial texts multimode, comma locale",
     .arguments = {"gap", "--kind", "multi"},
     .out = gapLines("0"),
     .localeSeparator = ","},
    {.name = "gap 5 multimode: the root term reaches 1",
     .arguments = {"gap", "--gap", "5", "--kind", "multi"},
     .err = "Invalid floating point operation.\n",
     .status = 1},
    {.name = "gap n1 = n2 gap 1: division by zero",
     .arguments = {"gap", "--gap", "1", "--n1", "2", "--n2", "2", "--kind", "multi"},
     .err = "Floating point division by zero.\n",
     .status = 1},
    {.name = "gap index of two digits: refused as the window resets",
     .arguments = {"gap", "--n0", "12", "--kind", "multi"},
     .err = "Поля не приняты (окно сбросило бы их к начальным): показатели преломления — по "
            "одной цифре, радиус и расстояние — от 1 до 3 цифр; радиус не начинается с 0, "
            "расстояние — одна цифра или не начинается с 0\n",
     .status = 1},
    {.name = "gap no kind: the notice", .arguments = {"gap"}, .err = kindNotice, .status = 1},
    {.name = "gap leading character of the gap converted",
     .arguments = {"gap", "--gap", "x5", "--kind", "multi"},
     .err = "'x' is not a valid integer value.\n",
     .status = 1},
    // The angular misalignment calculation window.
    {.name = "angular initial texts",
     .arguments = {"angular"},
     .out = joined({"Угол рассогласования = 0 (градусы)", "Показатель преломления среды = 1",
                    "Показатель преломления сердцевины = 2", "Показатель преломления оболочки = 1",
                    "Затухание = 0 дБ"})},
    {.name = "angular texts repeated as typed with the comma",
     .arguments = {"angular", "--separator", ",", "--n0", "1,0", "--n1", "5", "--n2", "4"},
     .out = joined({"Угол рассогласования = 0 (градусы)", "Показатель преломления среды = 1,0",
                    "Показатель преломления сердцевины = 5", "Показатель преломления оболочки = 4",
                    "Затухание = 0 дБ"})},
    {.name = "angular initial texts attenuation alone",
     .arguments = {"angular", "--value"},
     .out = "0\n"},
    {.name = "angular point refused with the comma",
     .arguments = {"angular", "--angle", "1.5"},
     .err = "'1.5' is not a valid floating point value.\n",
     .status = 1,
     .localeSeparator = ","},
    {.name = "angular theta 90 n0 5: the loss term passes 1",
     .arguments = {"angular", "--angle", "90", "--n0", "5"},
     .err = "Invalid floating point operation.\n",
     .status = 1},
    {.name = "angular n1 = n2 theta 1: division by zero",
     .arguments = {"angular", "--angle", "1", "--n1", "2", "--n2", "2"},
     .err = "Floating point division by zero.\n",
     .status = 1},
    {.name = "angular n0 converted first",
     .arguments = {"angular", "--angle", "t", "--n0", "a", "--n1", "b", "--n2", "c"},
     .err = "'a' is not a valid floating point value.\n",
     .status = 1},
    {.name = "angular empty theta after three good indices",
     .arguments = {"angular", "--angle", ""},
     .err = "'' is not a valid floating point value.\n",
     .status = 1},
    {.name = "angular index beyond the double range",
     .arguments = {"angular", "--n0", "1E400"},
     .err = "Floating point overflow.\n",
     .status = 1},
    // The radial offset parameter window, a radius picked.
    {.name = "offset 1 dB step uniform radius 3",
     .arguments = {"offset", "--kind", "1", "--radius", "3"},
     .out = "0.96408639972993\n"},
    {.name = "offset 1 dB step uniform radius 62, comma",
     .arguments = {"offset", "--kind", "1", "--radius", "62"},
     .out = "19,9244522610852\n",
     .localeSeparator = ","},
    {.name = "offset 10 dB step cladding radius 3",
     .arguments = {"offset", "--attenuation", "10", "--kind", "2", "--radius", "3"},
     .out = "5.4\n"},
    {.name = "offset -3 dB step uniform radius 3",
     .arguments = {"offset", "--attenuation", "-3", "--kind", "1", "--radius", "3"},
     .out = "-4.66529210141662\n"},
    {.name = "offset 1 dB graded uniform radius 3",
     .arguments = {"offset", "--kind", "3", "--radius", "3"},
     .out = "0.725900348031948\n"},
    {.name = "offset 1 dB graded cladding radius 3",
     .arguments = {"offset", "--kind", "4", "--radius", "3"},
     .out = "0.822687061102874\n"},
    {.name = "offset 150 dB above the spin range radius 10",
     .arguments = {"offset", "--attenuation", "150", "--kind", "1", "--radius", "10"},
     .out = "15.625\n"},
    {.name = "offset attenuation 0: refused as the window does nothing",
     .arguments = {"offset", "--attenuation", "0", "--kind", "1", "--radius", "3"},
     .err = "Затухание 0 или радиус 0: окно в этом случае ничего не рассчитывает\n",
     .status = 1},
    {.name = "offset no kind: the notice",
     .arguments = {"offset", "--radius", "3"},
     .err = kindNotice,
     .status = 1},
    {.name = "offset fractional attenuation",
     .arguments = {"offset", "--attenuation", "1.5", "--kind", "1"},
     .err = "'1.5' is not a valid integer value.\n",
     .status = 1},
    // The axial gap parameter window, a radius picked.
    {.name = "gap-table initial texts radius 3",
     .arguments = {"gap-table", "--radius", "3"},
     .out = "0.190353937642336\n"},
    {.name = "gap-table initial texts radius 62",
     .arguments = {"gap-table", "--radius", "62"},
     .out = "3.93398137794161\n"},
    {.name = "gap-table 10 dB",
     .arguments = {"gap-table", "--attenuation", "10", "--radius", "3"},
     .out = "3.645\n"},
    {.name = "gap-table 20 dB, comma",
     .arguments = {"gap-table", "--attenuation", "20", "--radius", "3", "--separator", ","},
     .out = "4,41045\n"},
    {.name = "gap-table -3 dB",
     .arguments = {"gap-table", "--attenuation=-3", "--radius", "3"},
     .out = "4.45746184018746\n"},
    {.name = "gap-table n1 = n2: no gap",
     .arguments = {"gap-table", "--n2", "2", "--radius", "3"},
     .out = "0\n"},
    {.name = "gap-table n2 above n1: a negative gap",
     .arguments = {"gap-table", "--n2", "3", "--radius", "3"},
     .out = "-0.317256562737227\n"},
    {.name = "gap-table n1 0 in the table: division by zero",
     .arguments = {"gap-table", "--n1", "0"},
     .err = "Floating point division by zero.\n",
     .status = 1},
    {.name = "gap-table n1 = n2 = 0: invalid operation",
     .arguments = {"gap-table", "--n1", "0", "--n2", "0", "--radius", "3"},
     .err = "Invalid floating point operation.\n",
     .status = 1},
    {.name = "gap-table very negative attenuation: overflow",
     .arguments = {"gap-table", "--attenuation", "-10000"},
     .err = "Floating point overflow.\n",
     .status = 1},
    {.name = "gap-table n2 with a comma is no integer",
     .arguments = {"gap-table", "--n2", "1,5"},
     .err = "'1,5' is not a valid integer value.\n",
     .status = 1},
    // The tilt parameter window.
    {.name = "tilt 0.1 dB", .arguments = {"tilt", "--attenuation", "0.1"}, .out = "7\n"},
    {.name = "tilt 1 dB", .arguments = {"tilt", "--attenuation", "1"}, .out = "64\n"},
    {.name = "tilt 1,5 dB in a comma locale",
     .arguments = {"tilt", "--attenuation", "1,5"},
     .out = "91\n",
     .localeSeparator = ","},
    {.name = "tilt 5 dB above 90 degrees",
     .arguments = {"tilt", "--attenuation", "5"},
     .out = "212\n"},
    {.name = "tilt n0 2 halves the angle",
     .arguments = {"tilt", "--attenuation", "1", "--n0", "2"},
     .out = "32\n"},
    {.name = "tilt n1 = n2: no tilt",
     .arguments = {"tilt", "--attenuation", "5", "--n2", "2"},
     .out = "0\n"},
    {.name = "tilt the list's initial empty text",
     .arguments = {"tilt"},
     .err = "'' is not a valid floating point value.\n",
     .status = 1},
    {.name = "tilt n0 converted first",
     .arguments = {"tilt", "--attenuation", "1", "--n0", "a", "--n1", "b"},
     .err = "'a' is not a valid integer value.\n",
     .status = 1},
    {.name = "tilt n2 above n1",
     .arguments = {"tilt", "--attenuation", "1", "--n2", "3"},
     .err = "Invalid floating point operation.\n",
     .status = 1},
    {.name = "tilt n0 0: division by zero",
     .arguments = {"tilt", "--attenuation", "1", "--n0", "0"},
     .err = "Floating point division by zero.\n",
     .status = 1},
    // The graph requests.
    {.name = "curve radial radius 0 graded uniform: division by zero at the first point",
     .arguments = {"curve", "radial", "--radius", "0", "--kind", "3"},
     .err = "Floating point division by zero.\n",
     .status = 1},
    {.name = "curve radial the offset converted though unused",
     .arguments = {"curve", "radial", "--offset", "x", "--kind", "1"},
     .err = "'x' is not a valid integer value.\n",
     .status = 1},
    {.name = "curve radial the point cap: no full stop after the parenthesis",
     .arguments = {"curve", "radial", "--radius", "6000", "--kind", "2"},
     .err = "Слишком много точек для графика (более 1000000)\n",
     .status = 1},
    {.name = "curve gap without a kind: the notice",
     .arguments = {"curve", "gap"},
     .err = kindNotice,
     .status = 1},
    // The command line itself.
    {.name = "version", .arguments = {"--version"}, .out = "attenuator-cli 1.0\n"},
    {.name = "no command",
     .arguments = {},
     .err = "attenuator-cli: не указана команда\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "mistyped command",
     .arguments = {"radail"},
     .err = "attenuator-cli: неизвестная команда «radail»; возможно, имелось в виду "
            "radial\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "mistyped option",
     .arguments = {"gap-table", "--atenuation", "3"},
     .err = "attenuator-cli: неизвестный параметр --atenuation; возможно, имелось в виду "
            "--attenuation\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "option of another command",
     .arguments = {"angular", "--kind", "1"},
     .err = "attenuator-cli: неизвестный параметр --kind\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "option without its value",
     .arguments = {"radial", "--radius"},
     .err = "attenuator-cli: у параметра --radius нет значения\nСправка: attenuator-cli "
            "--help\n",
     .status = 2},
    {.name = "stray argument",
     .arguments = {"radial", "3"},
     .err = "attenuator-cli: лишний аргумент «3»\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "unknown kind",
     .arguments = {"radial", "--kind", "5"},
     .err = "attenuator-cli: неизвестный вид волокна «5»: ожидается 1, 2, 3, 4 или название из "
            "списка окна\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "unknown separator",
     .arguments = {"angular", "--separator", ";"},
     .err = "attenuator-cli: десятичный разделитель — «.» или «,», а не «;»\nСправка: "
            "attenuator-cli --help\n",
     .status = 2},
    {.name = "curve without its source",
     .arguments = {"curve"},
     .err = "attenuator-cli: не указана кривая: radial, gap или angular\nСправка: "
            "attenuator-cli --help\n",
     .status = 2},
    {.name = "report of a single value",
     .arguments = {"offset", "--kind", "1", "--radius", "3", "--report"},
     .err = "attenuator-cli: --report: эта команда с этими параметрами не пишет "
            "отчёт\nСправка: attenuator-cli --help\n",
     .status = 2},
    {.name = "report of a curve",
     .arguments = {"curve", "angular", "--report"},
     .err = "attenuator-cli: --report: эта команда с этими параметрами не пишет "
            "отчёт\nСправка: attenuator-cli --help\n",
     .status = 2},
};

std::string caseName(const testing::TestParamInfo<CliCase>& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class CliCommand : public testing::TestWithParam<CliCase> {};

INSTANTIATE_TEST_SUITE_P(QuotedCases, CliCommand, testing::ValuesIn(cliCases), caseName);

TEST_P(CliCommand, PrintsWhatTheWindowShowsAndExitsWithItsStatus) {
    const CliCase& row = GetParam();
    const Finished result = runCli(row.arguments, row.localeSeparator);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, row.err);
    EXPECT_EQ(result.status, row.status);
}

TEST(CliTables, RadialOffsetTableHasTheHeaderAndSixtyRows) {
    const Finished result = runCli({"offset", "--kind", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = splitLines(result.out);
    ASSERT_EQ(lines.size(), 64u);
    const std::string blanks(23, ' ');
    EXPECT_EQ(lines[0], "Затухание = 1 дБ");
    EXPECT_EQ(lines[1], "Вид волокна:");
    EXPECT_EQ(lines[2], stepUniform);
    EXPECT_EQ(lines[3], "Радиус сердцевины(мкм) Смещение(мкм)");
    EXPECT_EQ(lines[4], "3" + blanks + "0.96408639972993");
    EXPECT_EQ(lines[5], "4" + blanks + "1.28544853297324");
    EXPECT_EQ(lines[33], "32" + blanks + "10.2835882637859");
    EXPECT_EQ(lines[63], "62" + blanks + "19.9244522610852");
}

TEST(CliTables, TheHeaderRepeatsTheAttenuationAsTyped) {
    const Finished result = runCli({"offset", "--kind", "1", "--attenuation", "05"});
    const std::vector<std::string> lines = splitLines(result.out);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0], "Затухание = 05 дБ");
    EXPECT_EQ(lines[4], "3" + std::string(23, ' ') + "3.20518234679607");
    EXPECT_EQ(lines[63], "62" + std::string(23, ' ') + "66.2404351671188");
}

TEST(CliTables, GapTableHasItsFiveHeaderLinesAndSixtyRows) {
    const Finished result = runCli({"gap-table"}, ",");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = splitLines(result.out);
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"Затухание = 1 дБ", "Показатель реломления среды = 1",
                                        "Показатель преломления сердцевины = 2",
                                        "Показатель преломления оболочки = 1",
                                        "Вид волокна:Многомодовое"}));
    EXPECT_EQ(lines[5], "3" + std::string(23, ' ') + "0,190353937642336");
    EXPECT_EQ(lines[64], "62" + std::string(23, ' ') + "3,93398137794161");
}

// --report: the save dialog's file of a fresh window's buffer after this one command, so the
// initial empty line of the radial and tilt windows' buffers follows their lines.
TEST(CliReport, IsTheReportFileOfTheWindowsBuffer) {
    const Finished radial = runCli({"radial", "--kind", "1", "--report"});
    EXPECT_EQ(radial.out, core::reportBytes({"Радиус сердцевины = 3 мкм", "Смещение = 0 мкм",
                                             std::string("Вид волокна: ") + stepUniform,
                                             "Затухание 0 дБ", ""}));
    const Finished tilt = runCli({"tilt", "--attenuation", "1", "--report"});
    EXPECT_EQ(tilt.out, core::reportBytes({"Затухание = 1 дБ", "Показатель реломления среды = 1",
                                           "Показатель преломления сердцевины = 2",
                                           "Показатель преломления оболочки = 1",
                                           "Угол рассогласования = 64 (градусы)", ""}));
    const Finished angular = runCli({"angular", "--report"});
    EXPECT_EQ(angular.out.substr(0, 36), "\xD3\xE3\xEE\xEB \xF0\xE0\xF1\xF1\xEE\xE3\xEB\xE0"
                                         "\xF1\xEE\xE2\xE0\xED\xE8\xFF = 0 (\xE3\xF0\xE0\xE4"
                                         "\xF3\xF1\xFB)\r\n");
    const Finished table = runCli({"gap-table", "--report"});
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 65);
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\r'), 65);
}

TEST(CliCurves, PrintEveryPointOfTheWindowsCurve) {
    const std::vector<std::string> multimode =
        splitLines(runCli({"curve", "gap", "--kind", "multi"}).out);
    ASSERT_EQ(multimode.size(), 443u);
    EXPECT_EQ(multimode[1], "0.01\t0.2097110991597");
    EXPECT_EQ(multimode.back(), "4.41999999999995\t20.4920932817193");
    const std::vector<std::string> singleMode =
        splitLines(runCli({"curve", "gap", "--kind", "single"}, ",").out);
    ASSERT_EQ(singleMode.size(), 5000u);
    EXPECT_EQ(singleMode[0], "0\t6,02059991327962");
    const std::vector<std::string> radial =
        splitLines(runCli({"curve", "radial", "--kind", "1"}).out);
    ASSERT_EQ(radial.size(), 469u);
    EXPECT_EQ(radial.back().substr(0, 17), "4.68009999999994\t");
    EXPECT_EQ(splitLines(runCli({"curve", "angular"}).out).size(), 91u);
}

TEST(CliCurves, CsvHasTheAxisTitlesAndSeventeenDigits) {
    const Finished point = runCli({"curve", "gap", "--kind", "single", "--csv"});
    const std::vector<std::string> rows = splitLines(point.out);
    ASSERT_EQ(rows.size(), 5001u);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBF\"Расстояние между ВС, мкм\",\"Затухание, дБ\"\r");
    EXPECT_EQ(rows[1], "0,6.0205999132796242\r");
    // The 101st point: x from the model's description, y its 15 digits and two more.
    EXPECT_EQ(rows[101].substr(0, 35), "1.0000000000000007,9.54242509439325");
    EXPECT_EQ(rows[101].size(), 38u);
    const Finished comma = runCli({"curve", "angular", "--csv", "--separator", ","});
    const std::vector<std::string> commaRows = splitLines(comma.out);
    ASSERT_EQ(commaRows.size(), 92u);
    EXPECT_EQ(commaRows[0], "\xEF\xBB\xBFУгол рассогласования, градусы;Затухание, дБ\r");
    // The loss at 0 degrees is -0 (lg 1 times -10), written as the graph window's export does.
    EXPECT_EQ(commaRows[1], "0;-0\r");
}

TEST(CliHelp, NamesEveryCommandWithAnExampleInRussian) {
    const Finished help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* command : {"radial", "gap", "angular", "offset", "gap-table", "tilt",
                                "curve radial", "curve gap", "curve angular"})
        EXPECT_NE(help.out.find(std::string("Пример: attenuator-cli ") + command + " "),
                  std::string::npos)
            << command;
    const Finished radialHelp = runCli({"radial", "--help"});
    EXPECT_NE(radialHelp.out.find("--offset X"), std::string::npos);
    EXPECT_EQ(radialHelp.out.find("gap-table"), std::string::npos);
}

class CliOutputFile : public testing::Test {
protected:
    CliOutputFile() { std::filesystem::create_directories(folder); }
    ~CliOutputFile() override { std::filesystem::remove_all(folder); }

    static std::string contents(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("attenuator-cli-tests-" + std::to_string(std::random_device()()));
};

TEST_F(CliOutputFile, ReplacesTheFileWholeAndPrintsNothing) {
    const std::filesystem::path path = folder / "таблица.txt";
    std::ofstream(path) << "old";
    const Finished result = runCli({"gap-table", "--report", "--output", path.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(contents(path), runCli({"gap-table", "--report"}).out);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CliOutputFile, AFailedCommandLeavesTheOldFile) {
    const std::filesystem::path path = folder / "gap.txt";
    std::ofstream(path) << "old";
    const Finished result = runCli({"gap-table", "--n1", "0", "--output", path.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(contents(path), "old");
}

TEST_F(CliOutputFile, AFolderThatDoesNotExistIsTheFileError) {
    const std::string path = (folder / "missing" / "x.txt").string();
    const Finished result = runCli({"angular", "--output", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("Cannot create file \"" + path + "\". ", 0), 0u) << result.err;
}

} // namespace
