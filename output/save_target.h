// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one save of the save dialog can write: the graph, and each task window's report, each
// into a file of its own name. The reports follow the graph in the order of the catalogue of
// tasks.

#include "tasks/task_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>

enum class SaveTarget : std::size_t {
    Graph, // the graph window's chart, as a bitmap
};

// A task window's report: its calculation window's reports, its parameter window's tables.
constexpr SaveTarget reportTarget(tasks::TaskId task) {
    return static_cast<SaveTarget>(1 + static_cast<std::size_t>(task));
}

// The task whose report a target writes; none for the graph.
constexpr std::optional<tasks::TaskId> taskOf(SaveTarget target) {
    if (target == SaveTarget::Graph)
        return std::nullopt;
    return static_cast<tasks::TaskId>(static_cast<std::size_t>(target) - 1);
}

// In the order the dialog creates their name fields and writes them.
inline constexpr std::array<SaveTarget, 1 + tasks::taskCount> allSaveTargets = [] {
    std::array<SaveTarget, 1 + tasks::taskCount> targets{SaveTarget::Graph};
    for (std::size_t index = 0; index < tasks::taskCount; ++index)
        targets[1 + index] = reportTarget(tasks::taskCatalogue()[index].id);
    return targets;
}();

// Arming the graph or a calculation window's report empties its name; a parameter window's table
// keeps the last name given.
constexpr bool armingEmptiesName(SaveTarget target) {
    const std::optional<tasks::TaskId> task = taskOf(target);
    return !task || tasks::task(*task).problem == tasks::Problem::Direct;
}
