// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli against the texts the windows show in their quoted cases, the report files the
// save dialog writes, and its exit statuses.
#include "cli/commands.h"
#include "cli/help.h"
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
constexpr const char* radialKindsAccepted =
    "ожидается номер, название или текст из списка окна:\n"
    "  1 — Со ступенчатым профилем показателя преломления и однородным возбуждением мод\n"
    "  2 — Со ступенчатым профилем показателя преломления и учетом мод оболочки\n"
    "  3 — С градиентным профилем показателя преломления и однородным возбуждением мод\n"
    "  4 — С градиентным профилем показателя преломления и учетом мод оболочки\n";
constexpr const char* versionLines =
    "attenuator-cli 1.0\n"
    "Copyright (C) 2026-2027 The attenuator model developers\n"
    "Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.\n"
    "Это свободное ПО: вы можете изменять и распространять его.\n"
    "НЕТ НИКАКИХ ГАРАНТИЙ в пределах действующего законодательства.\n";

struct Finished {
    int status;
    std::string out;
    std::string err;
};

// The program with these arguments, in a locale whose decimal separator is `localeSeparator`,
// with `input` as its standard input.
Finished runCli(const std::vector<std::string>& arguments, const char* localeSeparator = ".",
                const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, localeSeparator, in, out, err);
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
// The text in UTF-16, little- or big-endian, as the compiler encodes it.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string notUtf8(const std::string& encoding) {
    return "строка не в кодировке UTF-8, похоже, файл в кодировке " + encoding +
           ": сохраните его в UTF-8 (с BOM или без) или в UTF-16 с BOM\n";
}

struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out = "";
    std::string err = "";
    int status = 0;
    const char* localeSeparator = ".";
    std::string input = "";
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
     .arguments = {"radial", "--as-window", "--offset", "6", "--kind", "2", "--value"},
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
     .arguments = {"radial", "--as-window", "--radius", "17", "--offset", "20", "--kind", "3",
                   "--efficiency", "--separator", ","},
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
     .arguments = {"gap", "--as-window", "--gap", "2", "--kind", "multi", "--value", "--separator",
                   ","},
     .out = "4,77121254719662\n"},
    {.name = "gap 100 single-mode",
     .arguments = {"gap", "--gap", "100", "--kind", "single"},
     .out = gapLines("80.0020625419462", "Одномодовое", "100")},
    {.name = "gap initial texts multimode, comma locale",
     .arguments = {"gap", "--as-window", "--kind", "multi"},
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
     .arguments = {"angular", "--as-window", "--separator", ",", "--n0", "1,0", "--n1", "5", "--n2",
                   "4"},
     .out = joined({"Угол рассогласования = 0 (градусы)", "Показатель преломления среды = 1,0",
                    "Показатель преломления сердцевины = 5", "Показатель преломления оболочки = 4",
                    "Затухание = 0 дБ"})},
    {.name = "angular initial texts attenuation alone",
     .arguments = {"angular", "--value"},
     .out = "0\n"},
    {.name = "angular point refused with the comma",
     .arguments = {"angular", "--as-window", "--angle", "1.5"},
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
     .arguments = {"offset", "--as-window", "--kind", "1", "--radius", "62"},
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
     .arguments = {"gap-table", "--as-window", "--attenuation", "20", "--radius", "3",
                   "--separator", ","},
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
     .arguments = {"tilt", "--as-window", "--attenuation", "1,5"},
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
    {.name = "curve gap without a kind: the notice",
     .arguments = {"curve", "gap"},
     .err = kindNotice,
     .status = 1},
    // The command line itself.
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
     .err = std::string("attenuator-cli: неизвестный вид волокна «5»: ") + radialKindsAccepted +
            "Справка: attenuator-cli --help\n",
     .status = 2},
    {.name = "unknown separator",
     .arguments = {"angular", "--as-window", "--separator", ";"},
     .err = "attenuator-cli: десятичный разделитель — «.» или «,», а не «;»\nСправка: "
            "attenuator-cli --help\n",
     .status = 2},
    {.name = "curve without its source",
     .arguments = {"curve"},
     .err = "attenuator-cli: не указана кривая: radial, gap, angular или joint\nСправка: "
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

std::string usageError(const std::string& message) {
    return "attenuator-cli: " + message + "\nСправка: attenuator-cli --help\n";
}

// The command line as GNU programs read theirs, the kinds by number and name, the refusals
// where a command would print nothing, and batch.
const CliCase commandLineCases[] = {
    {.name = "--name= gives the empty text, not the next argument",
     .arguments = {"angular", "--angle=", "--n0=1"},
     .err = "'' is not a valid floating point value.\n",
     .status = 1},
    {.name = "--name= empty attenuation of the radial parameter window",
     .arguments = {"offset", "--attenuation=", "--kind", "1"},
     .err = "'' is not a valid integer value.\n",
     .status = 1},
    {.name = "--name=VALUE and --name VALUE alike",
     .arguments = {"gap", "--gap=2", "--kind", "multi", "--value"},
     .out = "4.77121254719662\n"},
    {.name = "a value may begin with a minus",
     .arguments = {"offset", "--attenuation", "-3", "--kind", "1", "--radius", "3"},
     .out = "-4.66529210141662\n"},
    {.name = "the last of a repeated option counts",
     .arguments = {"radial", "--offset", "5", "--offset", "1", "--kind", "3", "--value"},
     .out = "1.44682794804057\n"},
    {.name = "-h is --help", .arguments = {"tilt", "-h"}, .out = cli::helpText("tilt")},
    {.name = "--help answers at once, before a later error",
     .arguments = {"gap", "--help", "--bogus"},
     .out = cli::helpText("gap")},
    {.name = "-V is --version", .arguments = {"-V"}, .out = versionLines},
    {.name = "--version on GNU's lines", .arguments = {"--version"}, .out = versionLines},
    {.name = "-- ends the options: what follows is no option",
     .arguments = {"radial", "--", "--kind", "1"},
     .err = usageError("лишний аргумент «--kind»"),
     .status = 2},
    {.name = "-- before the command word",
     .arguments = {"--", "radial", "--kind"},
     .err = usageError("лишний аргумент «--kind»"),
     .status = 2},
    {.name = "a flag given a value",
     .arguments = {"radial", "--kind", "1", "--value=no"},
     .err = usageError("параметр --value не принимает значения"),
     .status = 2},
    {.name = "an empty value for a flag",
     .arguments = {"curve", "angular", "--csv="},
     .err = usageError("параметр --csv не принимает значения"),
     .status = 2},
    {.name = "--value with --efficiency",
     .arguments = {"radial", "--kind", "1", "--efficiency", "--value"},
     .err = usageError("--value и --efficiency не задаются вместе: команда печатает одно "
                       "значение"),
     .status = 2},
    {.name = "an unknown short option",
     .arguments = {"radial", "-x"},
     .err = usageError("неизвестный параметр -x"),
     .status = 2},
    {.name = "a mistyped option given with its value",
     .arguments = {"radial", "--ofset=2"},
     .err = usageError("неизвестный параметр --ofset; возможно, имелось в виду --offset"),
     .status = 2},
    {.name = "a mistyped curve source",
     .arguments = {"curve", "radail"},
     .err = usageError("неизвестная кривая «radail»; возможно, имелось в виду radial"),
     .status = 2},
    {.name = "long options abbreviated where only one name begins so, as getopt_long reads them",
     .arguments = {"radial", "--rad", "3", "--off=2", "--ki", "1", "--val"},
     .out = "2.41592807812113\n"},
    {.name = "abbreviated common options",
     .arguments = {"--as-w", "--sep", ",", "gap", "--gap", "2", "--kind", "multi", "--val"},
     .out = "4,77121254719662\n"},
    {.name = "an abbreviation two names begin",
     .arguments = {"radial", "--r", "3"},
     .err = usageError("параметр --r неоднозначен: --report, --radius"),
     .status = 2},
    {.name = "the common options before the command",
     .arguments = {"--as-window", "--separator", ",", "gap", "--gap", "2", "--kind", "multi",
                   "--value"},
     .out = "4,77121254719662\n"},
    {.name = "kind by its name as the help document spells it",
     .arguments = {"radial", "--offset", "1", "--value", "--kind",
                   "Со ступенчатым профилем показателя преломления и однородным возбуждением "
                   "мод"},
     .out = "1.04209251749556\n"},
    {.name = "kind by its list text with the missing blank",
     .arguments = {"offset", "--radius", "3", "--kind",
                   "Со ступенчатым профилемпоказателя преломления и однородным возбуждением "
                   "мод"},
     .out = "0.96408639972993\n"},
    {.name = "kind 4 by the name without the double blank",
     .arguments = {"offset", "--radius", "3", "--kind",
                   "С градиентным профилем показателя преломления и учетом мод оболочки"},
     .out = "0.822687061102874\n"},
    {.name = "gap kind 1 is single-mode",
     .arguments = {"gap", "--kind", "1", "--value"},
     .out = "6.02059991327962\n"},
    {.name = "gap kind 2 is multimode",
     .arguments = {"gap", "--gap", "2", "--kind", "2", "--value"},
     .out = "4.77121254719662\n"},
    {.name = "an unknown gap kind lists the accepted names",
     .arguments = {"curve", "gap", "--kind", "3"},
     .err = usageError("неизвестный вид волокна «3»: ожидается 1, single или Одномодовое; 2, "
                       "multi или Многомодовое"),
     .status = 2},
    {.name = "an unknown radial kind lists the accepted names",
     .arguments = {"offset", "--kind", "0"},
     .err = std::string("attenuator-cli: неизвестный вид волокна «0»: ") + radialKindsAccepted +
            "Справка: attenuator-cli --help\n",
     .status = 2},
    {.name = "a curve without a point says so",
     .arguments = {"curve", "radial", "--radius", "0", "--kind", "1"},
     .err = "У кривой нет ни одной точки: окно показало бы пустой график\n",
     .status = 1},
    {.name = "a curve of a negative radius has no point either",
     .arguments = {"curve", "radial", "--radius", "-5", "--kind", "2", "--csv"},
     .err = "У кривой нет ни одной точки: окно показало бы пустой график\n",
     .status = 1},
    {.name = "invalid bytes of an argument escaped on standard error",
     .arguments = {"offset", "--kind=\xff\xd0"},
     .err = std::string("attenuator-cli: неизвестный вид волокна «\\xFF\\xD0»: ") +
            radialKindsAccepted + "Справка: attenuator-cli --help\n",
     .status = 2},
    {.name = "invalid bytes of a field escaped in its conversion error",
     .arguments = {"angular", "--angle", "1\xc0\xaf"},
     .err = "'1\\xC0\\xAF' is not a valid floating point value.\n",
     .status = 1},
    {.name = "a surrogate's bytes are no UTF-8",
     .arguments = {"angular", "--angle", "\xed\xa0\x80ы"},
     .err = "'\\xED\\xA0\\x80ы' is not a valid floating point value.\n",
     .status = 1},
    {.name = "a locale's decimal symbol other than . and , is taken as .",
     .arguments = {"gap", "--gap", "2", "--kind", "multi", "--value"},
     .out = "4.77121254719662\n",
     .localeSeparator = ";"},
    // batch
    {.name = "batch prints each line's output in order",
     .arguments = {"batch"},
     .out = "1.04209251749556\n0.96408639972993\n",
     .input = "radial --offset 1 --kind 1 --value\noffset --kind 1 --radius 3\n"},
    {.name = "batch skips blank lines and comments, splits words as a shell",
     .arguments = {"batch", "-"},
     .out = "1.44682794804057\n4,77121254719662\n",
     .input = "# a sweep\n\n  radial --offset 1 --kind 'С градиентным профилем показателя "
              "преломления и однородным возбуждением мод' --value # k = 0.85\n"
              "gap --gap \"2\" --kind mul\\ti --value --as-window --separator=,\r\n"},
    {.name = "batch names a failing line and goes on; the status is the worst",
     .arguments = {"batch"},
     .out = "0\n",
     .err = "attenuator-cli: (стандартный ввод):1: Выберите вид волокна !\n"
            "attenuator-cli: (стандартный ввод):2: неизвестный параметр --bogus\n"
            "attenuator-cli: (стандартный ввод):3: не закрыта кавычка '\n",
     .status = 2,
     .input = "radial\nradial --bogus\nangular --angle '1\nangular --value"},
    {.name = "batch: a calculation error gives status 1",
     .arguments = {"batch"},
     .out = "64\n",
     .err = "attenuator-cli: (стандартный ввод):2: Invalid floating point operation.\n",
     .status = 1,
     .input = "tilt --attenuation 1\ngap --gap 5 --kind multi\n"},
    {.name = "batch does not nest",
     .arguments = {"batch"},
     .err = "attenuator-cli: (стандартный ввод):1: batch не выполняется внутри batch\n",
     .status = 2,
     .input = "batch\n"},
    {.name = "batch leaves the common options to its lines",
     .arguments = {"batch", "--report"},
     .err = usageError("batch: параметр --report задаётся в строках"),
     .status = 2},
    // Control characters never reach the terminal: quoted as coreutils quotes them.
    {.name = "batch: a line that would set the terminal's title is quoted",
     .arguments = {"batch"},
     .err = "attenuator-cli: (стандартный ввод):1: неизвестная команда "
            "«radial\\033]0;owned\\a»\n",
     .status = 2,
     .input = "radial\x1b]0;owned\x07 --kind 1\n"},
    {.name = "carriage return, escape, NUL and DEL of a field quoted in its conversion error",
     .arguments = {"angular", "--angle", std::string("1\r\x1b[2J\0\x7f\xc2\x9b", 10)},
     .err = "'1\\r\\033[2J\\000\\177\\302\\233' is not a valid floating point value.\n",
     .status = 1},
    {.name = "line feeds and tabs of a message stay",
     .arguments = {"angular", "--angle", "1\t\n2"},
     .err = "'1\t\n2' is not a valid floating point value.\n",
     .status = 1},
    // Windows' encodings of a batch file.
    {.name = "batch skips a UTF-8 byte-order mark",
     .arguments = {"batch"},
     .out = "1.04209251749556\n",
     .input = "\xEF\xBB\xBFradial --offset 1 --kind 1 --value\r\n"},
    {.name = "batch reads UTF-16 little-endian with its mark, as PowerShell 5.1 writes it",
     .arguments = {"batch"},
     .out = "6.02059991327962\n1.04209251749556\n",
     .input = utf16(u"\uFEFFgap --kind Одномодовое --value\r\nradial --offset 1 --kind 1 "
                    u"--value\r\n",
                    false)},
    {.name = "batch reads UTF-16 big-endian with its mark, a character beyond the BMP too",
     .arguments = {"batch"},
     .out = "6.02059991327962\n",
     .err = "attenuator-cli: (стандартный ввод):2: неизвестная команда «𝜃»\n",
     .status = 2,
     .input = utf16(u"\uFEFFgap --kind single --value\n𝜃\n", true)},
    {.name = "batch names Windows-1251 as the encoding a Russian ANSI file seems to be in",
     .arguments = {"batch"},
     .err = "attenuator-cli: (стандартный ввод):1: " + notUtf8("Windows-1251 (ANSI)"),
     .status = 2,
     // "gap --kind Многомодовое" in Windows-1251.
     .input = "gap --kind \xCC\xED\xEE\xE3\xEE\xEC\xEE\xE4\xEE\xE2\xEE\xE5\r\n"},
    {.name = "batch names DOS's cp866",
     .arguments = {"batch"},
     .err = "attenuator-cli: (стандартный ввод):1: " + notUtf8("DOS (cp866)"),
     .status = 2,
     .input = "gap --kind \x8C\xAD\xAE\xA3\xAE\xAC\xAE\xA4\xAE\xA2\xAE\xA5\n"},
    {.name = "batch names KOI8-R",
     .arguments = {"batch"},
     .err = "attenuator-cli: (стандартный ввод):1: " + notUtf8("KOI8-R"),
     .status = 2,
     .input = "gap --kind \xED\xCE\xCF\xC7\xCF\xCD\xCF\xC4\xCF\xD7\xCF\xC5\n"},
    {.name = "batch names UTF-16 without its mark",
     .arguments = {"batch"},
     .err = "attenuator-cli: (стандартный ввод):1: " + notUtf8("UTF-16 без метки порядка байтов"),
     .status = 2,
     .input = utf16(u"gap", false)},
};

std::string caseName(const testing::TestParamInfo<CliCase>& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class CliCommand : public testing::TestWithParam<CliCase> {};

INSTANTIATE_TEST_SUITE_P(QuotedCases, CliCommand, testing::ValuesIn(cliCases), caseName);
INSTANTIATE_TEST_SUITE_P(CommandLine, CliCommand, testing::ValuesIn(commandLineCases), caseName);

TEST_P(CliCommand, PrintsWhatTheWindowShowsAndExitsWithItsStatus) {
    const CliCase& row = GetParam();
    const Finished result = runCli(row.arguments, row.localeSeparator, row.input);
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
    const Finished result = runCli({"gap-table", "--as-window"}, ",");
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
        splitLines(runCli({"curve", "gap", "--kind", "single", "--as-window"}, ",").out);
    ASSERT_EQ(singleMode.size(), 5000u);
    EXPECT_EQ(singleMode[0], "0\t6,02059991327962");
    const std::vector<std::string> radial =
        splitLines(runCli({"curve", "radial", "--kind", "1"}).out);
    ASSERT_EQ(radial.size(), 469u);
    EXPECT_EQ(radial.back().substr(0, 17), "4.68009999999994\t");
    EXPECT_EQ(splitLines(runCli({"curve", "angular"}).out).size(), 91u);
}

// The points before a fault are printed, as the graph window shows them, then the fault.
TEST(CliCurves, APointCapPrintsThePointsBeforeIt) {
    const Finished capped = runCli({"curve", "radial", "--radius", "6000", "--kind", "2"});
    EXPECT_EQ(capped.err, "Слишком много точек для графика (более 1000000)\n");
    EXPECT_EQ(capped.status, 1);
    EXPECT_EQ(std::count(capped.out.begin(), capped.out.end(), '\n'), 1'000'000);
    EXPECT_EQ(capped.out.substr(0, 27), "0.0001\t3.61912070775592E-8\n");
    EXPECT_EQ(capped.out.substr(capped.out.size() - 35), "\n9999.99010017186\t7.78149100668597\n");
}

TEST(CliCurves, CsvHasTheAxisTitlesAndSeventeenDigits) {
    const Finished point = runCli({"curve", "gap", "--kind", "single", "--csv", "--as-window"});
    const std::vector<std::string> rows = splitLines(point.out);
    ASSERT_EQ(rows.size(), 5001u);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBF\"Расстояние между ВС, мкм\",\"Затухание, дБ\"\r");
    EXPECT_EQ(rows[1], "0,6.0205999132796242\r");
    // The 101st point: x from the model's description, y its 15 digits and two more.
    EXPECT_EQ(rows[101].substr(0, 35), "1.0000000000000007,9.54242509439325");
    EXPECT_EQ(rows[101].size(), 38u);
    const Finished comma = runCli({"curve", "angular", "--csv", "--as-window", "--separator", ","});
    const std::vector<std::string> commaRows = splitLines(comma.out);
    ASSERT_EQ(commaRows.size(), 92u);
    EXPECT_EQ(commaRows[0], "\xEF\xBB\xBFУгол рассогласования, градусы;Затухание, дБ\r");
    // The loss at 0 degrees is -0 (lg 1 times -10), written "0" as the text output writes it.
    EXPECT_EQ(commaRows[1], "0;0\r");
    // A locale whose decimal symbol is ";": the point, and columns split by commas.
    const std::vector<std::string> oddRows =
        splitLines(runCli({"curve", "angular", "--csv", "--as-window"}, ";").out);
    ASSERT_EQ(oddRows.size(), 92u);
    EXPECT_EQ(oddRows[0], "\xEF\xBB\xBF\"Угол рассогласования, градусы\",\"Затухание, дБ\"\r");
    EXPECT_EQ(oddRows[1], "0,0\r");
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

// Characters, not bytes: the help is Russian UTF-8.
std::size_t characters(const std::string& line) {
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(CliHelp, EveryLineOfEveryTopicFitsEightyColumns) {
    for (const char* topic :
         {"", "radial", "gap", "angular", "offset", "gap-table", "tilt", "curve", "batch"}) {
        std::vector<std::string> arguments{"--help"};
        if (*topic != '\0')
            arguments.insert(arguments.begin(), topic);
        const Finished help = runCli(arguments);
        ASSERT_EQ(help.status, 0) << topic;
        for (const std::string& line : splitLines(help.out))
            EXPECT_LE(characters(line), 80u) << topic << ": " << line;
    }
}

TEST(CliHelp, ListsTheKindNamesKindTakes) {
    const std::string help = runCli({"offset", "--help"}).out;
    for (const char* name :
         {"  1  Со ступенчатым профилем показателя преломления и однородным возбуждением\n"
          "     мод\n",
          "  4  С градиентным профилем показателя преломления и учетом мод оболочки\n",
          "1, single или\nОдномодовое; 2, multi или Многомодовое."})
        EXPECT_NE(help.find(name), std::string::npos) << name;
    EXPECT_EQ(runCli({"angular", "--help"}).out.find("Виды волокна"), std::string::npos);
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

// batch FILE...: the files in turn, standard input for "-"; a file that cannot be read is told
// and the next one read, and the status is the worst.
TEST_F(CliOutputFile, BatchReadsItsFilesInTurn) {
    const std::filesystem::path first = folder / "первый.txt";
    const std::filesystem::path second = folder / "second.txt";
    std::ofstream(first) << "radial --offset 1 --kind 1 --value\n";
    std::ofstream(second) << "tilt --attenuation 1\nradial\n";
    const std::string missing = (folder / "missing.txt").string();
    const Finished result =
        runCli({"batch", first.string(), missing, "-", second.string()}, ".", "angular --value\n");
    EXPECT_EQ(result.out, "1.04209251749556\n0\n64\n");
    // The missing file's reason is the system's own, in its language.
    const std::vector<std::string> errors = splitLines(result.err);
    ASSERT_EQ(errors.size(), 2u) << result.err;
    EXPECT_TRUE(errors[0].starts_with("attenuator-cli: " + missing + ": ")) << errors[0];
    EXPECT_EQ(errors[1], "attenuator-cli: " + second.string() + ":2: Выберите вид волокна !");
    EXPECT_EQ(result.status, 1);
}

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

// A curve goes into the file as its points come; a fault after some of them keeps the old file.
TEST_F(CliOutputFile, ACurveStreamedIntoTheFileIsReplacedOnlyWhole) {
    const std::filesystem::path path = folder / "кривая.csv";
    std::ofstream(path) << "old";
    const std::vector<std::string> curve{"curve", "gap", "--kind", "single", "--csv"};
    std::vector<std::string> toFile = curve;
    toFile.insert(toFile.end(), {"--output", path.string()});
    const Finished written = runCli(toFile);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(contents(path), runCli(curve).out);
    std::ofstream(path) << "old";
    const Finished capped =
        runCli({"curve", "radial", "--radius", "6000", "--kind", "2", "--output", path.string()});
    EXPECT_EQ(capped.status, 1);
    EXPECT_EQ(capped.err, "Слишком много точек для графика (более 1000000)\n");
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CliOutputFile, AFolderThatDoesNotExistIsTheFileError) {
    const std::string path = (folder / "missing" / "x.txt").string();
    const Finished result = runCli({"angular", "--output", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("Cannot create file \"" + path + "\". ", 0), 0u) << result.err;
}

} // namespace
