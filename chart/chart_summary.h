// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart's summary for screen readers, in standard C++: what it shows, with the numbers as
// the readout writes them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// One axis of the summary: its title and, with points, the lowest and highest value on it.
struct SummaryAxis {
    std::string title = {};
    std::optional<double> lowest = std::nullopt;
    std::optional<double> highest = std::nullopt;
};

// What the chart shows, for a screen reader: "Кривые: a = 3 мкм; a = 4 мкм. Ось x: Смещение,
// мкм, от 0,0001 до 4,6801. Ось y: Затухание, дБ, от 0 до 13,0103. Точек: 938." The abscissas
// with `xDecimals`, the attenuations with 6 significant digits; parts without content left out.
std::string chartSummary(const std::vector<std::string>& curveNames, const SummaryAxis& x,
                         int xDecimals, const SummaryAxis& y, std::size_t pointCount,
                         std::string_view decimalSeparator);

} // namespace toolkit
