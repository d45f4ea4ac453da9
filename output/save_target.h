// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one save of the save dialog can write: the graph and the six task windows' reports, each
// into a file of its own name.

#include <array>

enum class SaveTarget {
    Graph,        // the graph window's chart, as a bitmap
    RadialReport, // the radial offset calculation window's report
    GapReport,    // the axial gap calculation window's report
    TiltReport,   // the angular misalignment calculation window's report
    RadialTable,  // the radial offset parameter window's tables
    GapTable,     // the axial gap parameter window's tables
    TiltTable,    // the angular misalignment parameter window's reports
};

// In the order the dialog creates their name fields and writes them.
inline constexpr std::array allSaveTargets{
    SaveTarget::Graph,      SaveTarget::RadialReport, SaveTarget::GapReport,
    SaveTarget::TiltReport, SaveTarget::RadialTable,  SaveTarget::GapTable,
    SaveTarget::TiltTable,
};

// Arming the graph or a calculation window's report empties its name; a parameter window's table
// keeps the last name given.
constexpr bool armingEmptiesName(SaveTarget target) {
    switch (target) {
    case SaveTarget::Graph:
    case SaveTarget::RadialReport:
    case SaveTarget::GapReport:
    case SaveTarget::TiltReport:
        return true;
    case SaveTarget::RadialTable:
    case SaveTarget::GapTable:
    case SaveTarget::TiltTable:
        return false;
    }
    return false;
}
