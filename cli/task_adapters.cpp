// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/task_adapters.h"

#include "cli/joint_commands.h"
#include "cli/spread_command.h"
#include "tasks/task_catalogue.h"

#include <string>

namespace cli {

namespace {

// The task of the catalogue with this command; none for the single-mode joint's and the spread.
const tasks::TaskEntry* taskNamed(std::string_view command) {
    for (const tasks::TaskEntry& entry : tasks::taskCatalogue())
        if (entry.command == command)
            return &entry;
    return nullptr;
}

// An option's value the task refuses is a usage error of the command line.
template <typename Read> auto readingOptions(const Read& read) {
    try {
        return read();
    } catch (const tasks::OptionRefusal& refusal) {
        throw UsageError(refusal.what());
    }
}

} // namespace

Outcome runTask(std::string_view name, const OptionTexts& options, std::string_view separator) {
    if (const tasks::TaskEntry* task = taskNamed(name))
        return readingOptions([&] { return task->run(options, separator); });
    if (name == spreadCommand().name)
        return runSpreadCommand(options, separator);
    return runJointCommand(name, options, separator);
}

tasks::CurveSource readCurve(std::string_view name, const OptionTexts& options,
                             std::string_view separator) {
    if (const tasks::TaskEntry* task = taskNamed(name))
        return readingOptions([&] { return task->curve->read(options, separator); });
    return readJointCurve(options, separator);
}

} // namespace cli
