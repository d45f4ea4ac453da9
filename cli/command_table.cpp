// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include "cli/joint_commands.h"
#include "cli/spread_command.h"

#include "tasks/task_catalogue.h"

#include <array>
#include <vector>

namespace cli {

namespace {

constexpr std::array csvOption{
    OptionEntry{"csv", "", "",
                "данные CSV (RFC 4180): «,» между столбцами, «.» в числах, без BOM, заголовок — "
                "подписи осей без запятых; с --as-window — CSV для электронной таблицы, как "
                "экспорт окна графика"},
};

OptionEntry optionOf(const tasks::TaskOption& option) {
    return {.name = option.name,
            .valueName = option.valueName,
            .defaultValue = option.initialText,
            .description = option.description};
}

std::vector<OptionEntry> optionsOf(std::span<const tasks::TaskOption> options) {
    std::vector<OptionEntry> entries;
    for (const tasks::TaskOption& option : options)
        entries.push_back(optionOf(option));
    return entries;
}

// The commands made from the catalogue of tasks: a command per task, in its order, and a curve
// per graph request, named after its task's command; then the single-mode joint's and the
// spread.
struct DerivedCommands {
    std::vector<std::vector<OptionEntry>> fields;
    std::vector<std::vector<OptionEntry>> flags;
    std::vector<CommandEntry> commands;
    std::vector<CommandEntry> curves;

    DerivedCommands() {
        for (const tasks::TaskEntry& task : tasks::taskCatalogue()) {
            fields.push_back(optionsOf(task.fields));
            flags.push_back(optionsOf(task.flags));
        }
        for (std::size_t index = 0; index < tasks::taskCount; ++index) {
            const tasks::TaskEntry& task = tasks::taskCatalogue()[index];
            commands.push_back(
                {task.command, task.summary, fields[index], flags[index], task.example});
            if (task.curve)
                curves.push_back(
                    {task.command, task.curveSummary, fields[index], csvOption, task.curveExample});
        }
        for (const CommandEntry& joint : jointCommands())
            commands.push_back(joint);
        commands.push_back(spreadCommand());
        curves.push_back(jointCurveCommand());
    }
};

const DerivedCommands& derivedCommands() {
    static const DerivedCommands commands;
    return commands;
}

constexpr CommandEntry batch{
    "batch",
    "команды из ФАЙЛОВ по очереди или, без них и с «-», со стандартного ввода: по одной на "
    "строку, слова "
    "как в оболочке (кавычки, \\), «#» — комментарий, пустые строки пропускаются; печатает то "
    "же, что печатали бы эти команды по очереди; ошибка строки — в стандартный поток ошибок с "
    "номером строки, и команды идут дальше; код завершения — наихудший",
    {},
    {},
    "attenuator-cli batch развёртка.txt"};

constexpr std::array common{
    OptionEntry{"as-window", "", "",
                "как в окне: десятичный разделитель локали пользователя (или --separator), "
                "слова окна («полное затухание»), с --csv — CSV для электронной таблицы (BOM, "
                "«;» между столбцами при десятичной запятой)"},
    OptionEntry{"separator", "РАЗДЕЛИТЕЛЬ", "",
                "с --as-window: десятичный разделитель ввода и вывода, . или , (по умолчанию — "
                "из локали пользователя, как в окнах)"},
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
    return derivedCommands().commands;
}

std::span<const CommandEntry> curveCommands() {
    return derivedCommands().curves;
}

const CommandEntry& batchCommand() {
    return batch;
}

std::span<const OptionEntry> commonOptions() {
    return common;
}

std::vector<std::string> commandNames() {
    std::vector<std::string> names;
    for (const CommandEntry& entry : taskCommands())
        names.emplace_back(entry.name);
    names.emplace_back(curveWord);
    names.emplace_back(batchCommand().name);
    return names;
}

std::vector<std::string> curveNames() {
    std::vector<std::string> names;
    for (const CommandEntry& entry : curveCommands())
        names.emplace_back(entry.name);
    return names;
}

std::string_view programName() {
    return "attenuator-cli";
}

std::string_view programSummary() {
    return "расчёты математической модели оптического аттенюатора из командной строки";
}

} // namespace cli
