// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Python module's points and curves, as the windows compute them: each number stands for
// the text a window's field would hold, and a point gives the value the window shows or the text
// it shows instead (its error box, its warning, or the note the command line gives where the
// window refuses silently). Points a window computes go straight to the model; the others run
// the window's task on the field texts, so every refusal is the task's own.

#include "models/spread_run.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace python_module {

// The text a window shows instead of a value; none where it shows the value.
using Refusal = std::optional<std::string>;

// The text a field holds for a value: a whole number as its digits, another finite value as the
// shortest text that reads back as it ("2.5", "1e-05"), else "nan", "inf" or "-inf".
std::string fieldText(double value);

// radius a and offset x in µm, kind 1 to 4; the attenuation of a total loss is infinity.
Refusal radialPoint(double radius, double offset, int kind, double& efficiency,
                    double& attenuation);
// gap z and radius a in µm, the indices of the medium, the core and the cladding.
Refusal gapMultimodePoint(double gap, double radius, double n0, double n1, double n2,
                          double& attenuation);
Refusal gapSingleModePoint(double gap, double radius, double& attenuation);
// angle in degrees.
Refusal angularPoint(double angle, double n0, double n1, double n2, double& attenuation);

// The inverse problems: attenuation in dB; offset and gap in µm, angle in whole degrees.
Refusal radialOffsetPoint(double attenuation, double radius, int kind, double& offset);
Refusal gapDistancePoint(double attenuation, double radius, double n0, double n1, double n2,
                         double& gap);
Refusal tiltAnglePoint(double attenuation, double n0, double n1, double n2, double& angle);

// The single-mode joint's fibres: both by one mode field diameter, by two, by a step-index core
// (radius, NA), or the standard fibre's step-index equivalent.
enum class JointFibres { Standard, OneDiameter, TwoDiameters, Core };

// The joint's numbers, as attenuator-cli's joint options; fresnel: n1, or none.
struct JointValues {
    double wavelength; // nm
    double mfd;        // µm
    double mfd2;       // µm
    double coreRadius; // µm
    double aperture;
    double medium; // n0
    double offset; // µm
    double gap;    // µm
    double tilt;   // degrees, in the plane of the offset
    std::optional<double> fresnel;
};

Refusal jointPoint(const JointValues& values, JointFibres fibres, double& efficiency,
                   double& attenuation);

// The variables joint_solve solves for, as attenuator-cli's joint-solve --for names them.
enum class JointUnknown { Offset, Gap, Tilt };

// The offset or gap (µm) or tilt (degrees) that gives the attenuation (dB), the rest fixed.
Refusal jointSolvePoint(double attenuation, const JointValues& values, JointFibres fibres,
                        JointUnknown unknown, double& solved);

// The spread of the joint over tolerances (standard deviations: each fibre's offset and tilt
// per axis in µm and degrees, the gap in µm, each fibre's MFD in µm), as the spread task runs it.
struct SpreadValues {
    JointValues joint;
    double sigmaOffset;
    double sigmaTilt;
    double sigmaGap;
    double sigmaMfd;
    double samples;
    double seed;
    std::optional<double> threads;  // all usable processors
    std::optional<double> binWidth; // dB; chosen from the data
};

struct SpreadSummary {
    models::SpreadOutcome outcome;
    std::string grade; // "B", "C", "D" or "ниже D"
    Refusal fault;
    // Each mating's attenuation in the order of the matings, when asked for.
    std::vector<double> samples = {};
};
SpreadSummary jointSpreadSummary(const SpreadValues& values, JointFibres fibres,
                                 bool withSamples = false);

// The joint's attenuation at the spectrum's wavelengths (the joint's own is not used).
struct Spectrum {
    std::vector<double> wavelengths;
    std::vector<double> attenuations;
    Refusal fault;
};
Spectrum jointSpectrum(const JointValues& values, JointFibres fibres);

// A loss curve: the points the graph window draws, and the fault that ended it, if one did.
struct Curve {
    std::vector<double> x;
    std::vector<double> y;
    Refusal fault;
};
Curve radialCurve(double radius, int kind);
Curve gapMultimodeCurve(double radius, double n0, double n1, double n2);
Curve gapSingleModeCurve(double radius);
Curve angularCurve(double n0, double n1, double n2);

// The general number format; "inf", "-inf" and "nan" for the values no window shows.
std::string formatted(double value, std::string_view separator);

} // namespace python_module
