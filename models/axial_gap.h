// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loss from an axial gap z between the end faces (µm), core radius a (µm) and the indices of
// the medium n0, the core n1 and the cladding n2, with D = (n1^2 - n2^2) / (2 n1^2):
//     multimode:   A = -10 lg(1 - r),  r = sqrt(z n1 / (8 a n0 D));
//     single-mode: A = -10 lg(4 (X + 1) / ((X + 2)^2 (Y + 4))),
//                  X = (4 z^2 / a) a,  Y = (z^2 / a) a.
// The inverse is the multimode formula solved for z.

#include "models/loss_curve.h"

#include <cstdint>

namespace models {

double SingleModeGapAttenuation(std::int32_t z, std::int32_t a);
double MultimodeGapAttenuation(std::int32_t z, std::int32_t a, double n0, double n1, double n2);

// 5000 points (z, A) for z = 0, 0.01, ... 49.99.
void SingleModeGapLossCurve(std::int32_t a, const CurvePointSink& sink);
// Points (z, A) for z = 0, 0.01, ... up to the first whose root term r reaches 0.99.
void MultimodeGapLossCurve(std::int32_t a, double n0, double n1, double n2,
                           const CurvePointSink& sink);

// The multimode gap z = (1 - 10^(-A/10))^2 * 8 a n0 D / n1 for a whole attenuation A in dB.
double GapForAttenuation(std::int32_t attenuation, std::int32_t a, std::int32_t n0, std::int32_t n1,
                         std::int32_t n2);
// Rows (a, GapForAttenuation(attenuation, a, n0, n1, n2)) for a = 3 ... 62.
void GapTableRows(std::int32_t attenuation, std::int32_t n0, std::int32_t n1, std::int32_t n2,
                  const TableRowSink& sink);

} // namespace models
