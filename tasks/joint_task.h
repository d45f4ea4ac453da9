// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The single-mode joint's task: its fields as texts, the direct problem with each cause's
// share, the inverse, the spectrum and the curves, with every text they show, for the window
// and the command line alike. Values are shown with 4 decimals (dB, µm, degrees) or, on
// request, with 17 significant digits and ".".

#include "models/single_mode_joint.h"
#include "tasks/curve_reader.h"
#include "tasks/task_texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tasks {

// The fields, as typed; an empty MFD, core radius, NA or n1 is not given.
struct JointFieldTexts {
    std::string wavelength = "1550"; // nm
    std::string mfd = {};            // µm, both fibres, or the first one with mfd2
    std::string mfd2 = {};           // µm, the second fibre
    std::string coreRadius = {};     // µm, with aperture: both fibres by Marcuse's formula
    std::string aperture = {};
    std::string medium = "1"; // n0
    std::string offset = "0"; // µm
    std::string gap = "0";    // µm
    std::string tilt = "0";   // degrees, in the plane of the offset
    std::string fresnel = {}; // n1: the reflections across a gap
};

// The wavelengths the wavelength field offers, nm.
inline constexpr std::array<std::string_view, 3> offeredWavelengths{"1310", "1550", "1625"};

inline constexpr std::string_view jointTitle = "Одномодовое соединение";

// The joint the fields describe; raises JointInputError with the field's name for a text that
// is no number or a value out of range. Without MFD and core, both fibres are the standard
// single-mode fibre's step-index equivalent.
models::SingleModeJoint readJoint(const JointFieldTexts& fields, std::string_view separator);

enum class JointPrecision {
    Shown, // 4 decimals, the given separator
    Full,  // 17 significant digits, "."
};

std::string jointNumber(double value, JointPrecision precision, std::string_view separator);

// A field's value; its name leads the message (JointInputError) when the text is empty or no
// number.
double readNumber(std::string_view text, std::string_view separator, std::string_view field);

// The lines that describe the joint, above a result.
Lines jointLines(const JointFieldTexts& fields, const models::JointLoss& loss,
                 std::string_view separator, JointPrecision precision);

struct JointCalculation {
    models::SingleModeJoint joint;
    models::JointLoss loss;
    std::string efficiency;  // η as shown
    std::string attenuation; // A as shown, dB
    // The causes' names and shares as shown, in the model's order.
    std::array<std::pair<std::string_view, std::string>, 5> shares;
    // A fibre's radius came from Marcuse's formula outside its range.
    std::vector<std::string> warnings;
    Lines report;
};

// "Просчитать": raises JointInputError or a conversion error before anything is computed.
JointCalculation jointCalculation(const JointFieldTexts& fields, std::string_view separator,
                                  JointPrecision precision = JointPrecision::Shown);

// The variables by the command line's names: offset, gap, tilt, wavelength.
std::optional<models::JointVariable> jointVariableNamed(std::string_view name);
std::string_view jointVariableName(models::JointVariable variable);
// "смещение, мкм" ...
std::string_view jointVariableCaption(models::JointVariable variable);

struct JointSolveResult {
    // The value as shown; none when the attenuation is not reached.
    std::optional<std::string> value;
    // Why it is not reached, in Russian.
    std::string unreachable;
    Lines report;
};

// The inverse for the offset, gap or tilt; the target as typed in dB.
JointSolveResult jointSolve(const JointFieldTexts& fields, models::JointVariable variable,
                            std::string_view target, std::string_view separator,
                            JointPrecision precision = JointPrecision::Shown);

// The spectrum table: a line per wavelength, "λ нм<TAB>A дБ", a mark where Marcuse's formula
// is out of its range.
Lines jointSpectrumLines(const JointFieldTexts& fields, std::string_view separator,
                         JointPrecision precision = JointPrecision::Shown);

// A curve over one variable; empty range texts take the variable's usual range and 1001
// points.
struct JointCurveTexts {
    std::string from = {};
    std::string to = {};
    std::string points = {};
};

CurveSource jointCurveSource(const JointFieldTexts& fields, models::JointVariable over,
                             const JointCurveTexts& range, std::string_view separator);

} // namespace tasks
