// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The spread of a single-mode joint's attenuation over randomly mated pairs, as a connector or
// attenuator maker's batch gives it (the Gaussian model behind the IEC 61755 random-mating
// grades). Each mating draws, from its own random stream: each fibre's core offset from the
// ideal axis per axis x and y, normal with σ_offset; each fibre's axis tilt per axis, normal
// with σ_tilt; the gap, normal around the nominal one with σ_gap and cut at 0 (the faces touch);
// each fibre's mode field diameter, normal around its nominal one with σ_mfd. The second fibre's
// offset and tilt relative to the first are the differences of the two fibres', added to the
// nominal offset and tilt; the loss is the joint's, wavelength, medium and reflections as given.

#include "models/single_mode_joint.h"
#include "models/spread_run.h"

#include <cstdint>
#include <span>

namespace models {

// Standard deviations, each fibre's own for the offset, tilt and mode field diameter.
struct JointTolerances {
    double offset = 0;            // per axis, µm
    double tilt = 0;              // per axis, degrees
    double gap = 0;               // µm
    double modeFieldDiameter = 0; // µm
};

struct JointSpread {
    // Its offset, gap and tilt are the means of the mated pairs'.
    SingleModeJoint nominal = {};
    JointTolerances tolerances;
    std::uint64_t seed = 1;
};

// Mating `sample` of the batch, whose attenuation is that sample.
JointMating drawnMating(const JointSpread& spread, std::uint64_t sample);

// A sample whose drawn joint lies out of the joint's ranges (a mode field diameter below 1 µm,
// a tilt of 90 degrees or more): the message names the mating and the range.
class MatingOutOfRangeError : public core::CommandError {
public:
    using core::CommandError::CommandError;
};

// Raises JointInputError for a nominal joint out of range or a negative tolerance.
void checkJointSpread(const JointSpread& spread);

// The statistics over request.samples matings. Raises JointInputError for a nominal joint out
// of range or a negative tolerance before anything is computed, and MatingOutOfRangeError for
// the first mating out of range.
SpreadOutcome jointSpread(const JointSpread& spread, const SpreadRunRequest& request,
                          SpreadRunControl* control = nullptr);

// The attenuations of matings 0, 1, ... in their order, as many as `samples` holds, on the
// calling thread: the values whose statistics jointSpread gives. Raises as jointSpread does.
void jointSpreadSamples(const JointSpread& spread, std::span<double> samples);

} // namespace models
