// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/task_adapters.h"

#include "tasks/task_catalogue.h"

#include <stdexcept>
#include <string>

namespace cli {

namespace {

const tasks::TaskEntry& taskNamed(std::string_view command) {
    for (const tasks::TaskEntry& entry : tasks::taskCatalogue())
        if (entry.command == command)
            return entry;
    throw std::logic_error("no command " + std::string(command));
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
    return readingOptions([&] { return taskNamed(name).run(options, separator); });
}

tasks::CurveSource readCurve(std::string_view name, const OptionTexts& options,
                             std::string_view separator) {
    return readingOptions([&] { return taskNamed(name).readCurve(options, separator); });
}

} // namespace cli
