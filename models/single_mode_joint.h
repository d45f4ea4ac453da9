// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A joint of two single-mode fibres with Gaussian mode fields (Marcuse 1977): mode field radii
// w1, w2, wavelength λ, a gap z in a medium of index n0, the second face offset by (dx, dy) and
// its axis turned by (θx, θy) from the first fibre's axis. Per axis, with the paraxial overlap
// integral in closed form:
//     k = 2π·n0/λ, zR = k·w1²/2, w(z)² = w1²·(1 + (z/zR)²), 1/R = z/(z² + zR²),
//     a1 = 1/w(z)² − i·k/(2R), a2 = 1/w2²,
//     X = Σ (2·a2·d − i·k·θ)² / (4·(a1 + a2)) − a2·|d|²,
//     η = 4·exp(2·Re X) / (w(z)²·w2²·|a1 + a2|²),  A = −10·lg η dB.
// θ > 0 turns the second fibre away from the axis on the side of a positive offset. A medium
// that differs from the core reflects at both faces across a gap: T = (1 − R)²,
// R = ((n1 − n0)/(n1 + n0))². A mode field radius is given (half the datasheet's MFD) or follows
// from a step-index core by Marcuse's w/a = 0.65 + 1.619·V^(−3/2) + 2.879·V^(−6),
// V = 2π·a·NA/λ, close to the exact mode for about 0.8 < V < 2.5.
//
// Computed in double with the portable exp and log, so that a result has the same bits on
// every platform. Lengths in µm, the wavelength in nm, angles in degrees.

#include "core/errors.h"
#include "models/loss_curve.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace models {

// A fibre given by its datasheet's mode field diameter, µm.
struct ModeFieldDiameter {
    double micrometres;
};

// A fibre given by its step-index core: radius a in µm and numerical aperture.
struct StepIndexCore {
    double radius;
    double numericalAperture;
};

using FibreModeField = std::variant<ModeFieldDiameter, StepIndexCore>;

// The step-index equivalent of a standard G.652 fibre: MFD 10.4 µm at 1550 nm, 9.1 µm at 1310.
inline constexpr StepIndexCore standardSingleModeFibre{.radius = 4.1, .numericalAperture = 0.12};

struct SingleModeJoint {
    double wavelength = 1550; // λ, nm
    FibreModeField first = standardSingleModeFibre;
    FibreModeField second = standardSingleModeFibre;
    double mediumIndex = 1; // n0
    double offsetX = 0;     // µm
    double offsetY = 0;     // µm
    double gap = 0;         // z, µm
    double tiltX = 0;       // degrees, in the plane of offsetX
    double tiltY = 0;       // degrees, in the plane of offsetY
    // n1 for the Fresnel reflections across a gap; none: no reflection loss.
    std::optional<double> coreIndex = std::nullopt;
};

// An input out of its range; nothing is computed.
class JointInputError : public core::CommandError {
public:
    using CommandError::CommandError;
};

// Where Marcuse's formula is close to the exact mode field.
inline constexpr double marcuseLowestV = 0.8;
inline constexpr double marcuseHighestV = 2.5;

struct ModeFieldRadius {
    double radius; // w, µm
    // V, when the radius follows from a core by Marcuse's formula.
    std::optional<double> normalizedFrequency;

    bool outsideMarcuseRange() const {
        return normalizedFrequency &&
               !(*normalizedFrequency > marcuseLowestV && *normalizedFrequency < marcuseHighestV);
    }
};

// Checks a fibre and gives its mode field radius at the wavelength (nm).
ModeFieldRadius modeFieldRadius(const FibreModeField& fibre, double wavelength);

// Each cause's share of the attenuation in dB, added in this order: the mode field mismatch
// alone, then the offset, the gap and the tilt each added to the ones before, and the Fresnel
// reflections. They sum to the attenuation.
struct JointLossShares {
    double mismatch;
    double offset;
    double gap;
    double tilt;
    double fresnel;
};

struct JointLoss {
    double efficiency;  // η, the reflections included
    double attenuation; // A, dB
    JointLossShares shares;
    ModeFieldRadius first;
    ModeFieldRadius second;
};

// Raises JointInputError for an input out of its range.
JointLoss jointLoss(const SingleModeJoint& joint);

// The variables a curve runs over and the inverse solves for.
enum class JointVariable { Offset, Gap, Tilt, Wavelength };

// The joint with one variable set: an offset or a tilt in the x plane, the gap, the wavelength.
SingleModeJoint withVariable(SingleModeJoint joint, JointVariable variable, double value);

// The largest value the inverse looks at: µm, µm, degrees.
double searchLimit(JointVariable variable);

struct JointSolution {
    // The smallest value from 0 on that gives the attenuation, to 1e-9 relative; none when it
    // is not reached.
    std::optional<double> value;
    // The least and the most attenuation met from 0 to the search limit, dB.
    double lowestAttenuation;
    double highestAttenuation;
};

// The offset, gap or tilt (not the wavelength) that gives the attenuation with the rest of the
// joint fixed. Raises JointInputError for an input out of range or a target below 0 dB.
JointSolution solveJoint(const SingleModeJoint& joint, JointVariable variable,
                         double targetAttenuation);

// Points over one variable: `points` abscissas from `from` to `to`, each formed from the one
// before by adding (to − from)/(points − 1), the last one `to` itself.
struct JointCurveRange {
    JointVariable over;
    double from;
    double to;
    std::size_t points;
};

void jointLossCurve(const SingleModeJoint& joint, const JointCurveRange& range,
                    const CurvePointSink& sink,
                    const CurveThreading& threading = machineCurveThreading());

// The spectrum table's wavelengths: 1260 to 1650 nm every 10 nm, and 1625 nm.
std::vector<double> spectrumWavelengths();

struct SpectrumRow {
    double wavelength; // nm
    double attenuation;
    // A fibre's radius came from Marcuse's formula outside its range at this wavelength.
    bool outsideMarcuseRange;
};

std::vector<SpectrumRow> jointSpectrum(const SingleModeJoint& joint);

// One mating of a batch: what differs from pair to pair (µm, degrees).
struct JointMating {
    double firstDiameter;
    double secondDiameter;
    double offsetX;
    double offsetY;
    double gap;
    double tiltX;
    double tiltY;
};

// The attenuations of many matings of one joint's wavelength, medium and reflections: the joint
// is checked once, a mating only in what it sets. Each attenuation has the bits jointLoss gives
// the joint with the mating's values.
class MatingAttenuation {
public:
    // Raises JointInputError for a joint out of range.
    explicit MatingAttenuation(const SingleModeJoint& joint);

    // Raises JointInputError for a value out of range, with jointLoss's message.
    double operator()(const JointMating& mating) const;

private:
    double wavelength_; // nm
    double wavenumber_; // k, 1/µm
    // −10·lg T, applied across a gap.
    double fresnelLoss_;
};

} // namespace models
