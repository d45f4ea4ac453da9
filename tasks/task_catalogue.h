// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six tasks, each named once: a row of the pair the main window opens it by and its
// descriptor (its window, its fields with their initial texts and the command line's options, its
// command and run, its curve's titles and reader). The command line's command table, adapters
// and help, the save dialog's targets (a task's report is the one after the tasks before it, the
// graph first), the test sessions' name fields, the shared window tests and the main window's
// dispatch are made from this table. A row left out, or a descriptor without its run, does not
// compile. A new task is a row here, its descriptor, its window's layout and its run.

#include "tasks/angular_calculation_task.h"
#include "tasks/field_rules.h"
#include "tasks/gap_calculation_task.h"
#include "tasks/gap_parameter_task.h"
#include "tasks/offset_parameter_task.h"
#include "tasks/radial_calculation_task.h"
#include "tasks/task_descriptor.h"
#include "tasks/tilt_parameter_task.h"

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
    Count // the number of tasks, not a task
};

// A task of the catalogue: its descriptor, and the main window's pair that opens it.
struct TaskEntry : TaskDescriptor {
    TaskId id;
    Problem problem;
    Misalignment misalignment;
};

namespace catalogue {

inline constexpr auto entries = std::to_array<TaskEntry>({
    TaskEntry{radial_calculation::descriptor, TaskId::RadialCalculation, Problem::Direct,
              Misalignment::Radial},
    TaskEntry{gap_calculation::descriptor, TaskId::GapCalculation, Problem::Direct,
              Misalignment::Gap},
    TaskEntry{angular_calculation::descriptor, TaskId::AngularCalculation, Problem::Direct,
              Misalignment::Angular},
    TaskEntry{offset_parameter::descriptor, TaskId::RadialParameter, Problem::Inverse,
              Misalignment::Radial},
    TaskEntry{gap_parameter::descriptor, TaskId::GapParameter, Problem::Inverse, Misalignment::Gap},
    TaskEntry{tilt_parameter::descriptor, TaskId::TiltParameter, Problem::Inverse,
              Misalignment::Angular},
});

static_assert(
    [] {
        for (std::size_t index = 0; index < entries.size(); ++index)
            if (static_cast<std::size_t>(entries[index].id) != index)
                return false;
        return entries.size() == static_cast<std::size_t>(TaskId::Count);
    }(),
    "the table has a row for every task, in the order of TaskId");

// Whether two of a command's options, its fields' and its flags', share a name.
constexpr bool hasDuplicate(std::span<const TaskOption> fields, std::span<const TaskOption> flags) {
    const std::size_t count = fields.size() + flags.size();
    const auto name = [&](std::size_t index) {
        return index < fields.size() ? fields[index].name : flags[index - fields.size()].name;
    };
    for (std::size_t index = 0; index < count; ++index)
        for (std::size_t other = index + 1; other < count; ++other)
            if (name(index) == name(other))
                return true;
    return false;
}

static_assert(
    [] {
        for (const TaskEntry& entry : entries)
            if (entry.command.empty() || entry.window.empty())
                return false;
        return true;
    }(),
    "every task has its window and its command (its run and its curve's reader it cannot lack)");

static_assert(
    [] {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            for (std::size_t other = index + 1; other < entries.size(); ++other)
                if (entries[index].command == entries[other].command ||
                    entries[index].window == entries[other].window ||
                    (entries[index].problem == entries[other].problem &&
                     entries[index].misalignment == entries[other].misalignment))
                    return false;
            if (hasDuplicate(entries[index].fields, entries[index].flags))
                return false;
        }
        return true;
    }(),
    "no two tasks share a command, a window or a pair, and no task names an option twice");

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
