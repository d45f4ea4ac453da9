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

// The place of a task window's report: after the graph, in the catalogue's order.
constexpr std::size_t reportPlace(tasks::TaskId task) {
    return 1 + static_cast<std::size_t>(task);
}

enum class SaveTarget : std::size_t {
    Graph = 0, // the graph window's chart, as a bitmap
    // Named after their windows, for reading; reportTarget gives any task's.
    RadialReport = reportPlace(tasks::TaskId::RadialCalculation),   // radial offset calculation
    GapReport = reportPlace(tasks::TaskId::GapCalculation),         // axial gap calculation
    AngularReport = reportPlace(tasks::TaskId::AngularCalculation), // angular calculation
    RadialTable = reportPlace(tasks::TaskId::RadialParameter),      // radial offset parameter
    GapTable = reportPlace(tasks::TaskId::GapParameter),            // axial gap parameter
    TiltTable = reportPlace(tasks::TaskId::TiltParameter),          // angular parameter
};

// A task window's report: a calculation window's reports, a parameter window's tables.
constexpr SaveTarget reportTarget(tasks::TaskId task) {
    return static_cast<SaveTarget>(reportPlace(task));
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
