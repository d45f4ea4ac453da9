// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loss from a tilt angle theta (degrees) between the fibre axes, with the indices of the medium
// n0, the core n1 and the cladding n2 and D = (n1^2 - n2^2) / (2 n1^2):
//     A = -10 lg(1 - n0 (theta / 57) / (pi n1 sqrt(2 D))).
// A degree is turned into a radian by dividing by exactly 57.

#include "models/loss_curve.h"

#include <cstdint>

namespace models {

double AngularAttenuation(double theta, double n0, double n1, double n2);

// 91 points (theta, AngularAttenuation(theta, n0, n1, n2)) for theta = 0, 1, ... 90.
void AngularLossCurve(double n0, double n1, double n2, const CurvePointSink& sink);

// The tilt angle for an attenuation A in dB, rounded to whole degrees (ties to even).
std::int64_t TiltAngleForAttenuation(double attenuation, std::int32_t n0, std::int32_t n1,
                                     std::int32_t n2);

} // namespace models
