// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six tasks, each named once: the pair the main window opens it by, its window, its fields
// with their initial texts and the command line's options, its command, its curve's titles. The
// command line's command table and help, the save dialog's targets (a task's report is the one
// after the tasks before it, the graph first), the test sessions' name fields and the main
// window's dispatch are made from this table. A new task is a row here, its window's layout and
// its run.

#include "tasks/curve_texts.h"
#include "tasks/field_rules.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

// The main window's choices: the task type (its radio buttons, in their order) and the kind of
// misalignment (its list, in its order).
enum class Problem { Direct, Inverse };
enum class Misalignment { Radial, Gap, Angular };

// In the order of the table.
enum class TaskId {
    RadialCalculation,
    GapCalculation,
    AngularCalculation,
    RadialParameter,
    GapParameter,
    TiltParameter,
};

// A field of the window as the command line takes it, or a flag the command offers besides.
struct TaskOption {
    std::string_view name;        // the command line's option, without "--"
    std::string_view valueName;   // what the help calls its value; empty for a flag
    std::string_view initialText; // the window field's initial text, the option's default
    std::string_view description; // the help's words
};

struct TaskEntry {
    TaskId id;
    Problem problem;
    Misalignment misalignment;
    std::string_view window; // its single instance
    // Its report buffer starts with one empty line, which stays below the lines inserted until
    // the first save empties the buffer.
    bool reportStartsWithEmptyLine;
    std::span<const TaskOption> fields;
    std::span<const TaskOption> flags;
    std::string_view command;
    std::string_view summary;
    std::string_view example;
    // Its graph request, the calculation windows' only.
    std::optional<CurveTitles> curve = std::nullopt;
    std::string_view curveSummary = {};
    std::string_view curveExample = {};
};

namespace catalogue {

inline constexpr std::string_view radialKindHelp =
    "вид волокна: 1..4, название или текст из списка окна (ниже; по умолчанию не выбран)";
inline constexpr std::string_view gapKindHelp =
    "вид волокна: 1 или single (Одномодовое), 2 или multi (Многомодовое) (по умолчанию не "
    "выбран)";

// Every window starts with the indices 1, 2 and 1.
inline constexpr TaskOption mediumIndex{"n0", "N", "1", "показатель преломления среды"};
inline constexpr TaskOption coreIndex{"n1", "N", "2", "показатель преломления сердцевины"};
inline constexpr TaskOption claddingIndex{"n2", "N", "1", "показатель преломления оболочки"};
inline constexpr TaskOption radius{"radius", "A", "3", "радиус сердцевины, мкм"};
inline constexpr TaskOption radialKind{"kind", "ВИД", "", radialKindHelp};
// The parameter windows' attenuation field starts with "1" and takes whole decibels.
inline constexpr TaskOption wholeAttenuation{"attenuation", "ДБ", "1", "затухание, дБ (целое)"};
// The parameter windows' radius list starts with nothing picked.
inline constexpr TaskOption pickedRadius{
    "radius", "A", "", "радиус сердцевины, мкм; без него — таблица по радиусам 3..62"};

inline constexpr std::array radialFields{
    radius,
    TaskOption{"offset", "X", "0", "смещение, мкм"},
    radialKind,
};
inline constexpr std::array gapFields{
    mediumIndex, coreIndex,     TaskOption{"gap", "Z", "0", "расстояние между торцами, мкм"},
    radius,      claddingIndex, TaskOption{"kind", "ВИД", "", gapKindHelp},
};
inline constexpr std::array angularFields{
    TaskOption{"angle", "УГОЛ", "0", "угол рассогласования, градусы"},
    mediumIndex,
    coreIndex,
    claddingIndex,
};
inline constexpr std::array offsetFields{wholeAttenuation, radialKind, pickedRadius};
inline constexpr std::array gapTableFields{wholeAttenuation, mediumIndex, coreIndex, claddingIndex,
                                           pickedRadius};
// The tilt window reads the indices as whole numbers; its list starts with an empty text.
inline constexpr std::array tiltFields{
    TaskOption{"attenuation", "ДБ", "",
               "затухание, дБ: одно из 50 значений списка (0.1 .. 5) или любое число"},
    mediumIndex,
    coreIndex,
    claddingIndex,
};

inline constexpr TaskOption valueFlag{"value", "", "",
                                      "вместо отчёта — только затухание, как его показывает окно"};
inline constexpr std::array radialFlags{
    valueFlag,
    TaskOption{"efficiency", "", "",
               "вместо отчёта — коэффициент эффективности совмещения, как его показывает окно"},
};
inline constexpr std::array calculationFlags{valueFlag};

inline constexpr std::array entries{
    TaskEntry{
        .id = TaskId::RadialCalculation,
        .problem = Problem::Direct,
        .misalignment = Misalignment::Radial,
        .window = "Form2",
        .reportStartsWithEmptyLine = true,
        .fields = radialFields,
        .flags = radialFlags,
        .command = "radial",
        .summary = "радиальное смещение: коэффициент эффективности и затухание; печатает 4 "
                   "строки отчёта",
        .example = "attenuator-cli radial --radius 3 --offset 2 --kind 1",
        .curve = CurveTitles{"Смещение, мкм", "График зависимости потерь от смещения"},
        .curveSummary = "кривая радиального смещения (параметры команды radial)",
        .curveExample = "attenuator-cli curve radial --radius 3 --kind 1",
    },
    TaskEntry{
        .id = TaskId::GapCalculation,
        .problem = Problem::Direct,
        .misalignment = Misalignment::Gap,
        .window = "Form3",
        .reportStartsWithEmptyLine = false,
        .fields = gapFields,
        .flags = calculationFlags,
        .command = "gap",
        .summary = "осевой зазор: затухание; печатает 7 строк отчёта",
        .example = "attenuator-cli gap --gap 2 --kind multi",
        .curve =
            CurveTitles{
                "Расстояние между ВС, мкм",
                "График зависимости потерь от расстояния между торцами волоконных световодов"},
        .curveSummary = "кривая осевого зазора (параметры команды gap)",
        .curveExample = "attenuator-cli curve gap --kind multi --csv --output зазор.csv",
    },
    TaskEntry{
        .id = TaskId::AngularCalculation,
        .problem = Problem::Direct,
        .misalignment = Misalignment::Angular,
        .window = "Form8",
        .reportStartsWithEmptyLine = false,
        .fields = angularFields,
        .flags = calculationFlags,
        .command = "angular",
        .summary = "угловое рассогласование: затухание; печатает 5 строк отчёта",
        .example = "attenuator-cli angular --angle 45 --n0 1 --n1 2 --n2 1",
        .curve = CurveTitles{"Угол рассогласования, градусы",
                             "График зависимости потерь от угла рассогласования"},
        .curveSummary = "кривая углового рассогласования (параметры команды angular)",
        .curveExample = "attenuator-cli curve angular --n0 1 --n1 2 --n2 1",
    },
    TaskEntry{
        .id = TaskId::RadialParameter,
        .problem = Problem::Inverse,
        .misalignment = Misalignment::Radial,
        .window = "Form9",
        .reportStartsWithEmptyLine = false,
        .fields = offsetFields,
        .flags = {},
        .command = "offset",
        .summary = "смещение для заданного затухания: с --radius значение смещения, без него "
                   "таблица из 64 строк",
        .example = "attenuator-cli offset --attenuation 10 --kind 2 --radius 3",
    },
    TaskEntry{
        .id = TaskId::GapParameter,
        .problem = Problem::Inverse,
        .misalignment = Misalignment::Gap,
        .window = "Form10",
        .reportStartsWithEmptyLine = false,
        .fields = gapTableFields,
        .flags = {},
        .command = "gap-table",
        .summary = "зазор для заданного затухания (многомодовое волокно): с --radius значение, "
                   "без него таблица из 65 строк",
        .example = "attenuator-cli gap-table --attenuation 3 --report --output зазор.txt",
    },
    TaskEntry{
        .id = TaskId::TiltParameter,
        .problem = Problem::Inverse,
        .misalignment = Misalignment::Angular,
        .window = "Form11",
        .reportStartsWithEmptyLine = true,
        .fields = tiltFields,
        .flags = {},
        .command = "tilt",
        .summary = "угол рассогласования в целых градусах для заданного затухания; с --report "
                   "отчёт из 5 строк",
        .example = "attenuator-cli tilt --attenuation 1,5 --separator ,",
    },
};

static_assert(
    [] {
        for (std::size_t index = 0; index < entries.size(); ++index)
            if (static_cast<std::size_t>(entries[index].id) != index)
                return false;
        return true;
    }(),
    "the table is indexed by the task");

} // namespace catalogue

inline constexpr std::size_t taskCount = catalogue::entries.size();

constexpr std::span<const TaskEntry> taskCatalogue() {
    return catalogue::entries;
}

constexpr const TaskEntry& task(TaskId id) {
    return catalogue::entries[static_cast<std::size_t>(id)];
}

// The task the main window opens for a task type and a kind of misalignment.
constexpr const TaskEntry* taskFor(Problem problem, Misalignment misalignment) {
    for (const TaskEntry& entry : catalogue::entries)
        if (entry.problem == problem && entry.misalignment == misalignment)
            return &entry;
    return nullptr;
}

// The main window's kinds of misalignment, in the order of its list.
inline constexpr std::array<std::string_view, 3> misalignmentTexts{
    "Радиальное смещение(децентровка)", "Осевое рассогласование", "Угловое рассогласование"};

// A field's initial text, by its option name; empty when the task has no such field.
constexpr std::string_view initialText(TaskId id, std::string_view option) {
    for (const TaskOption& field : task(id).fields)
        if (field.name == option)
            return field.initialText;
    return {};
}

// A task window's report buffer as it starts; a command inserts its lines above these.
std::vector<std::string> initialReport(TaskId id);

// The fields' texts a validating window resets to: their initial texts.
RadialFieldTexts radialInitialTexts();
GapFieldTexts gapInitialTexts();

} // namespace tasks
