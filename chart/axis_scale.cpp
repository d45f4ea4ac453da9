// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

double niceStep(double span, int maximumTicks) {
    const double rough = span / maximumTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double multiple : {1.0, 2.0, 5.0})
        if (multiple * magnitude >= rough)
            return multiple * magnitude;
    return 10 * magnitude;
}

AxisScale niceScale(double lowest, double highest, int maximumTicks) {
    if (highest <= lowest) {
        const double widening = lowest == 0 ? 1 : std::abs(lowest) / 10;
        lowest -= widening;
        highest += widening;
    }
    const double step = niceStep(highest - lowest, maximumTicks);
    return {std::floor(lowest / step) * step, std::ceil(highest / step) * step, step};
}

AxisScale exactScale(double lowest, double highest, int maximumTicks) {
    return {lowest, highest, niceStep(highest - lowest, maximumTicks)};
}

std::vector<Tick> ticksOf(const AxisScale& scale, const QString& decimalSeparator) {
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
    const auto first = std::llround(std::ceil(scale.minimum / scale.step - 1e-9));
    const auto last = std::llround(std::floor(scale.maximum / scale.step + 1e-9));
    std::vector<Tick> ticks;
    for (auto multiple = first; multiple <= last; ++multiple) {
        const double value = static_cast<double>(multiple) * scale.step;
        ticks.push_back(
            {value, QString::number(value, 'f', decimals).replace('.', decimalSeparator)});
    }
    return ticks;
}

} // namespace toolkit
