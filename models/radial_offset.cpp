// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/radial_offset.h"

#include "models/detail/radial_offset_formulas.h"

namespace models {

RadialAttenuationResult RadialAttenuation(std::int32_t a, std::int32_t x, RadialFibreKind kind) {
    const long double k = extendedProfileCoefficient(kind);
    const double efficiency =
        core::evaluateChecked([&](auto step) { return detail::radialEfficiency(step, x, a, k); });
    if (!(efficiency > 0))
        return {efficiency, std::nullopt};
    return {efficiency, core::evaluateChecked([&](auto step) {
                return detail::attenuationOfEfficiency(step, efficiency);
            })};
}

void RadialLossCurve(std::int32_t a, std::optional<RadialFibreKind> kind,
                     const CurvePointSink& sink) {
    if (kind)
        detail::radialLossCurve(detail::CheckedEvaluation{}, a, *kind, sink);
}

double OffsetForAttenuation(std::int32_t attenuation, std::int32_t a, RadialFibreKind kind) {
    const std::int32_t negatedAttenuation = core::checkedNegate(attenuation);
    const long double k = profileCoefficient(kind);
    return core::evaluateChecked([&](auto step) {
        const long double efficiency = detail::efficiencyOfAttenuation(step, negatedAttenuation);
        const long double loss = step(1.0L - efficiency);
        const long double scaled = step(loss * static_cast<long double>(a));
        return step(static_cast<double>(step(scaled / k)));
    });
}

void RadialOffsetTable(std::int32_t attenuation, RadialFibreKind kind, const TableRowSink& sink) {
    for (std::int32_t a = firstTableRadius; a <= lastTableRadius; ++a)
        sink(a, OffsetForAttenuation(attenuation, a, kind));
}

} // namespace models
