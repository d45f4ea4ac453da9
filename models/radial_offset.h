// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loss at a joint whose fibre axes are parallel but offset sideways by x:
//     eta = 1 - (x / a) * k,  A = -10 lg(eta) for eta > 0, total loss otherwise,
// with core radius a, offset x in µm and a profile coefficient k for each fibre kind.

#include "models/fibre_kinds.h"
#include "models/loss_curve.h"

#include <cstdint>
#include <optional>

namespace models {

struct RadialAttenuationResult {
    double efficiency;
    // Empty when the joint passes nothing (efficiency <= 0): total loss.
    std::optional<double> attenuation;
};

RadialAttenuationResult RadialAttenuation(std::int32_t a, std::int32_t x, RadialFibreKind kind);

// Points (x, A) for x = 0.0001, 0.0101, ... below a / k; no points without a kind.
void RadialLossCurve(std::int32_t a, std::optional<RadialFibreKind> kind,
                     const CurvePointSink& sink);

// The offset x = (1 - 10^(-A/10)) * a / k for a whole attenuation A in dB.
double OffsetForAttenuation(std::int32_t attenuation, std::int32_t a, RadialFibreKind kind);

// Rows (a, OffsetForAttenuation(attenuation, a, kind)) for a = 3 ... 62.
void RadialOffsetTable(std::int32_t attenuation, RadialFibreKind kind, const TableRowSink& sink);

} // namespace models
