// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/joint_spread.h"

#include "models/spread_random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace models {

namespace {

// The nominal mode field diameters at the joint's wavelength, µm.
struct NominalDiameters {
    double first;
    double second;
};

NominalDiameters nominalDiameters(const SingleModeJoint& joint) {
    return {.first = 2 * modeFieldRadius(joint.first, joint.wavelength).radius,
            .second = 2 * modeFieldRadius(joint.second, joint.wavelength).radius};
}

void checkTolerance(double sigma, const char* message) {
    if (!(sigma >= 0 && std::isfinite(sigma)))
        throw JointInputError(message);
}

void checkTolerances(const JointTolerances& tolerances) {
    checkTolerance(tolerances.offset, "Допуск смещения должен быть не меньше 0");
    checkTolerance(tolerances.tilt, "Допуск наклона должен быть не меньше 0");
    checkTolerance(tolerances.gap, "Допуск зазора должен быть не меньше 0");
    checkTolerance(tolerances.modeFieldDiameter,
                   "Допуск диаметра модового поля должен быть не меньше 0");
}

// The draws of one mating, in the order of its stream: every one is drawn whatever the
// tolerances, so that changing one tolerance leaves the others' draws as they were.
JointMating mating(const JointSpread& spread, const NominalDiameters& diameters,
                   std::uint64_t sample) {
    SampleRandom random(spread.seed, sample);
    const JointTolerances& sigma = spread.tolerances;
    const NormalPair firstOffset = random.nextNormalPair();
    const NormalPair secondOffset = random.nextNormalPair();
    const NormalPair firstTilt = random.nextNormalPair();
    const NormalPair secondTilt = random.nextNormalPair();
    const NormalPair gapAndFirstDiameter = random.nextNormalPair();
    const NormalPair secondDiameter = random.nextNormalPair();
    const SingleModeJoint& nominal = spread.nominal;
    return {
        .firstDiameter = diameters.first + sigma.modeFieldDiameter * gapAndFirstDiameter.second,
        .secondDiameter = diameters.second + sigma.modeFieldDiameter * secondDiameter.first,
        .offsetX = nominal.offsetX +
                   (sigma.offset * secondOffset.first - sigma.offset * firstOffset.first),
        .offsetY = nominal.offsetY +
                   (sigma.offset * secondOffset.second - sigma.offset * firstOffset.second),
        .gap = std::max(0.0, nominal.gap + sigma.gap * gapAndFirstDiameter.first),
        .tiltX = nominal.tiltX + (sigma.tilt * secondTilt.first - sigma.tilt * firstTilt.first),
        .tiltY = nominal.tiltY + (sigma.tilt * secondTilt.second - sigma.tilt * firstTilt.second),
    };
}

} // namespace

void checkJointSpread(const JointSpread& spread) {
    checkTolerances(spread.tolerances);
    jointLoss(spread.nominal);
}

JointMating drawnMating(const JointSpread& spread, std::uint64_t sample) {
    return mating(spread, nominalDiameters(spread.nominal), sample);
}

namespace {

// The attenuations of matings first, first + 1, ... into `samples`.
void fillMatings(const JointSpread& spread, const MatingAttenuation& attenuation,
                 const NominalDiameters& diameters, std::uint64_t first,
                 std::span<double> samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::uint64_t sample = first + i;
        try {
            // + 0 makes a loss of −0 (a perfect mating) +0, as the order statistics and the
            // printed digits take it.
            samples[i] = attenuation(mating(spread, diameters, sample)) + 0.0;
        } catch (const JointInputError& error) {
            throw MatingOutOfRangeError("Сопряжение " + std::to_string(sample + 1) + ": " +
                                        error.message());
        }
    }
}

} // namespace

SpreadOutcome jointSpread(const JointSpread& spread, const SpreadRunRequest& request,
                          SpreadRunControl* control) {
    checkTolerances(spread.tolerances);
    const MatingAttenuation attenuation(spread.nominal);
    const NominalDiameters diameters = nominalDiameters(spread.nominal);
    const SpreadBlockFiller filler = [&](std::uint64_t first, std::span<double> samples) {
        fillMatings(spread, attenuation, diameters, first, samples);
    };
    return runSpread(request, filler, control);
}

void jointSpreadSamples(const JointSpread& spread, std::span<double> samples) {
    checkTolerances(spread.tolerances);
    fillMatings(spread, MatingAttenuation(spread.nominal), nominalDiameters(spread.nominal), 0,
                samples);
}

} // namespace models
