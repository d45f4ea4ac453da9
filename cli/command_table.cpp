// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include <array>

namespace cli {

namespace {

constexpr std::string_view radialKindHelp =
    "вид волокна: 1..4, название или текст из списка окна (ниже; по умолчанию не выбран)";
constexpr std::string_view gapKindHelp =
    "вид волокна: 1 или single (Одномодовое), 2 или multi (Многомодовое) (по умолчанию не "
    "выбран)";

// Every window starts with the indices 1, 2 and 1.
constexpr OptionEntry medium{"n0", "N", "1", "показатель преломления среды"};
constexpr OptionEntry core{"n1", "N", "2", "показатель преломления сердцевины"};
constexpr OptionEntry cladding{"n2", "N", "1", "показатель преломления оболочки"};
constexpr OptionEntry radius{"radius", "A", "3", "радиус сердцевины, мкм"};
constexpr OptionEntry radialKind{"kind", "ВИД", "", radialKindHelp};
// The parameter windows' attenuation field starts with "1" and takes whole decibels.
constexpr OptionEntry wholeAttenuation{"attenuation", "ДБ", "1", "затухание, дБ (целое)"};
// The parameter windows' radius list starts with nothing picked.
constexpr OptionEntry pickedRadius{"radius", "A", "",
                                   "радиус сердцевины, мкм; без него — таблица по радиусам 3..62"};

constexpr std::array radialOptions{
    radius,
    OptionEntry{"offset", "X", "0", "смещение, мкм"},
    radialKind,
};

constexpr std::array gapOptions{
    medium, core,     OptionEntry{"gap", "Z", "0", "расстояние между торцами, мкм"},
    radius, cladding, OptionEntry{"kind", "ВИД", "", gapKindHelp},
};

constexpr std::array angularOptions{
    OptionEntry{"angle", "УГОЛ", "0", "угол рассогласования, градусы"},
    medium,
    core,
    cladding,
};

constexpr std::array offsetOptions{wholeAttenuation, radialKind, pickedRadius};

constexpr std::array gapTableOptions{wholeAttenuation, medium, core, cladding, pickedRadius};

// The tilt window reads the indices as whole numbers; its list starts with an empty text.
constexpr std::array tiltOptions{
    OptionEntry{"attenuation", "ДБ", "",
                "затухание, дБ: одно из 50 значений списка (0.1 .. 5) или любое число"},
    medium,
    core,
    cladding,
};

constexpr OptionEntry valueOption{"value", "", "",
                                  "вместо отчёта — только затухание, как его показывает окно"};
constexpr std::array radialResultOptions{
    valueOption,
    OptionEntry{"efficiency", "", "",
                "вместо отчёта — коэффициент эффективности совмещения, как его показывает окно"},
};
constexpr std::array resultOptions{valueOption};

constexpr std::array csvOption{
    OptionEntry{"csv", "", "",
                "данные для электронной таблицы (CSV, UTF-8 с BOM, заголовок — подписи осей)"},
};

constexpr std::array tasks{
    CommandEntry{"radial",
                 "радиальное смещение: коэффициент эффективности и затухание; печатает 4 "
                 "строки отчёта",
                 radialOptions, radialResultOptions,
                 "attenuator-cli radial --radius 3 --offset 2 --kind 1"},
    CommandEntry{"gap", "осевой зазор: затухание; печатает 7 строк отчёта", gapOptions,
                 resultOptions, "attenuator-cli gap --gap 2 --kind multi"},
    CommandEntry{"angular", "угловое рассогласование: затухание; печатает 5 строк отчёта",
                 angularOptions, resultOptions,
                 "attenuator-cli angular --angle 45 --n0 1 --n1 2 --n2 1"},
    CommandEntry{"offset",
                 "смещение для заданного затухания: с --radius значение смещения, без него "
                 "таблица из 64 строк",
                 offsetOptions,
                 {},
                 "attenuator-cli offset --attenuation 10 --kind 2 --radius 3"},
    CommandEntry{"gap-table",
                 "зазор для заданного затухания (многомодовое волокно): с --radius значение, "
                 "без него таблица из 65 строк",
                 gapTableOptions,
                 {},
                 "attenuator-cli gap-table --attenuation 3 --report --output зазор.txt"},
    CommandEntry{"tilt",
                 "угол рассогласования в целых градусах для заданного затухания; с --report "
                 "отчёт из 5 строк",
                 tiltOptions,
                 {},
                 "attenuator-cli tilt --attenuation 1,5 --separator ,"},
};

constexpr std::array curves{
    CommandEntry{"radial", "кривая радиального смещения (параметры команды radial)", radialOptions,
                 csvOption, "attenuator-cli curve radial --radius 3 --kind 1"},
    CommandEntry{"gap", "кривая осевого зазора (параметры команды gap)", gapOptions, csvOption,
                 "attenuator-cli curve gap --kind multi --csv --output зазор.csv"},
    CommandEntry{"angular", "кривая углового рассогласования (параметры команды angular)",
                 angularOptions, csvOption, "attenuator-cli curve angular --n0 1 --n1 2 --n2 1"},
};

constexpr CommandEntry batch{
    "batch",
    "команды из ФАЙЛА или, без него и с «-», со стандартного ввода: по одной на строку, слова "
    "как в оболочке (кавычки, \\), «#» — комментарий, пустые строки пропускаются; печатает то "
    "же, что печатали бы эти команды по очереди; ошибка строки — в стандартный поток ошибок с "
    "номером строки, и команды идут дальше; код завершения — наихудший",
    {},
    {},
    "attenuator-cli batch развёртка.txt"};

constexpr std::array common{
    OptionEntry{"separator", "РАЗДЕЛИТЕЛЬ", "",
                "десятичный разделитель ввода и вывода: . или , (по умолчанию — из локали "
                "пользователя, как в окнах)"},
    OptionEntry{"report", "", "",
                "байты файла отчёта, как их пишет окно сохранения (Windows-1251, CR LF); без "
                "него — UTF-8 и LF"},
    OptionEntry{"output", "ФАЙЛ", "",
                "записать в ФАЙЛ (атомарно: файл заменяется целиком или не меняется)"},
    OptionEntry{"help", "", "", "эта справка", "-h"},
    OptionEntry{"version", "", "", "версия программы, авторские права и лицензия", "-V"},
};

} // namespace

std::span<const CommandEntry> taskCommands() {
    return tasks;
}

std::span<const CommandEntry> curveCommands() {
    return curves;
}

const CommandEntry& batchCommand() {
    return batch;
}

std::span<const OptionEntry> commonOptions() {
    return common;
}

std::string_view programName() {
    return "attenuator-cli";
}

std::string_view programSummary() {
    return "расчёты математической модели оптического аттенюатора из командной строки";
}

} // namespace cli
