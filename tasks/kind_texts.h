// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fibre kinds as the task windows list them, the radial offset kinds from the models'
// descriptor table, the axial gap kinds beside them. A chosen kind is the index of its item.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tasks {

// A list's chosen item, none while nothing is chosen.
using Choice = std::optional<std::size_t>;

struct RadialKindTexts {
    std::string_view listText;        // as the lists show it and the reports write it
    std::string_view menuText;        // the "Вид волокна" submenu's item
    std::string_view coefficientText; // k, always with a point
};

// The four radial offset kinds in the order of the windows' lists and menus.
std::span<const RadialKindTexts> radialKindTexts();

// The axial gap windows' kinds: single-mode, multimode. The parameter window lists only the
// second.
inline constexpr std::size_t singleModeKind = 0;
inline constexpr std::size_t multimodeKind = 1;
inline constexpr std::array<std::string_view, 2> gapKindTexts{"Одномодовое", "Многомодовое"};

// The list text of a chosen kind, empty when none is chosen.
std::string_view radialKindListText(Choice kind);
std::string_view gapKindListText(Choice kind);

} // namespace tasks
