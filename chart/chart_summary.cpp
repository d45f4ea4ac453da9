// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_summary.h"

#include "core/readout_numbers.h"

namespace toolkit {

namespace {

void appendAxis(std::string& summary, std::string_view axis, const SummaryAxis& values,
                const std::string& lowest, const std::string& highest) {
    std::string parts = values.title;
    if (values.lowest && values.highest)
        parts += (parts.empty() ? "" : ", ") + ("от " + lowest + " до " + highest);
    if (parts.empty())
        return;
    summary += (summary.empty() ? "" : " ") + std::string(axis) + ": " + parts + ".";
}

} // namespace

std::string chartSummary(const std::vector<std::string>& curveNames, const SummaryAxis& x,
                         int xDecimals, const SummaryAxis& y, std::size_t pointCount,
                         std::string_view decimalSeparator) {
    std::string summary;
    std::string names;
    for (const std::string& name : curveNames)
        if (!name.empty())
            names += (names.empty() ? "" : "; ") + name;
    if (!names.empty())
        summary = "Кривые: " + names + ".";
    const auto abscissa = [&](std::optional<double> value) {
        return value ? core::abscissaText(*value, xDecimals, decimalSeparator) : std::string();
    };
    const auto attenuation = [&](std::optional<double> value) {
        return value ? core::attenuationText(*value, decimalSeparator) : std::string();
    };
    appendAxis(summary, "Ось x", x, abscissa(x.lowest), abscissa(x.highest));
    appendAxis(summary, "Ось y", y, attenuation(y.lowest), attenuation(y.highest));
    summary += (summary.empty() ? "" : " ") + ("Точек: " + std::to_string(pointCount) + ".");
    return summary;
}

} // namespace toolkit
