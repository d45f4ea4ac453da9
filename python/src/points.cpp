// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/src/points.h"

#include "core/errors.h"
#include "core/number_format.h"
#include "models/angular_misalignment.h"
#include "models/axial_gap.h"
#include "models/joint_spread.h"
#include "models/radial_offset.h"
#include "models/single_mode_joint.h"
#include "tasks/calculation_runs.h"
#include "tasks/curve_reader.h"
#include "tasks/joint_task.h"
#include "tasks/messages.h"
#include "tasks/parameter_runs.h"
#include "tasks/spread_task.h"
#include "tasks/task_catalogue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace python_module {

namespace {

// The module's numbers are written, and its fields read, with a point.
constexpr std::string_view separator = ".";

// The largest field a window's calculation accepts: three digits.
constexpr double largestThreeDigits = 999;
constexpr double largestDigit = 9;
constexpr double smallestInteger = std::numeric_limits<std::int32_t>::min();
constexpr double largestInteger = std::numeric_limits<std::int32_t>::max();

// Tested through the conversion to an integer (the range keeps it defined): std::trunc is a
// library call on x86-64's base instruction set.
bool isWholeIn(double value, double lowest, double highest) {
    return value >= lowest && value <= highest &&
           static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

bool isInteger(double value) {
    return isWholeIn(value, smallestInteger, largestInteger);
}

bool isNonZeroInteger(double value) {
    return isInteger(value) && value != 0;
}

// The window's kind list index of a kind numbered from 1, as the command line numbers it.
std::size_t kindIndex(int kind) {
    return static_cast<std::size_t>(kind - 1);
}

// A model's value, or the error box's text of its fault.
template <class Model> Refusal modelValue(double& value, Model model) {
    try {
        value = model();
        return std::nullopt;
    } catch (const core::CommandError& error) {
        value = std::numeric_limits<double>::quiet_NaN();
        return tasks::errorBoxText(error.message());
    }
}

// What a task's run refused with. The points handed to a run are exactly those its window
// does not compute, so a run that computes is a fault of this module.
[[noreturn]] void computedWhereRefused() {
    throw std::logic_error("a window computes a point the module refused");
}

template <class Outcome>
std::string calculationRefusal(const Outcome& outcome, std::string_view resetNotice) {
    if (outcome.error)
        return *outcome.error;
    if (outcome.reset)
        return std::string(resetNotice);
    if (outcome.notice == tasks::Notice::OffsetBeyondDiameter)
        return std::string(tasks::offsetBeyondDiameterWarning);
    if (outcome.notice == tasks::Notice::FibreKind)
        return std::string(tasks::fibreKindNotice);
    computedWhereRefused();
}

std::string pickRefusal(const tasks::PickOutcome& outcome) {
    if (outcome.refusal == tasks::Refusal::ZeroAttenuationOrRadius)
        return std::string(tasks::zeroRefusalNotice);
    if (outcome.refusal == tasks::Refusal::NoFibreKind)
        return std::string(tasks::fibreKindNotice);
    if (outcome.error)
        return *outcome.error;
    computedWhereRefused();
}

template <class... Values> Refusal refused(const std::string& message, Values&... values) {
    ((values = std::numeric_limits<double>::quiet_NaN()), ...);
    return message;
}

// The axial gap window's fields with these texts in place of the initial ones.
tasks::GapFieldTexts gapFields(std::string gap, std::string radius) {
    tasks::GapFieldTexts fields = tasks::gapInitialTexts();
    fields.gap = std::move(gap);
    fields.radius = std::move(radius);
    return fields;
}

std::string gapRefusal(const tasks::GapFieldTexts& fields, std::size_t kind) {
    return calculationRefusal(tasks::gapCalculation({.fields = fields, .kind = kind}, separator),
                              tasks::gapResetNotice);
}

// The points of a curve source, up to its fault.
Curve curveOf(const tasks::CurveSource& source) {
    Curve curve;
    try {
        source.points([&](std::span<const double> x, std::span<const double> y) {
            curve.x.insert(curve.x.end(), x.begin(), x.end());
            curve.y.insert(curve.y.end(), y.begin(), y.end());
        });
    } catch (const core::CommandError& error) {
        curve.fault = tasks::errorBoxText(error.message());
    }
    return curve;
}

models::SingleModeJoint singleModeJoint(const JointValues& values, JointFibres fibres) {
    models::SingleModeJoint joint{.wavelength = values.wavelength,
                                  .mediumIndex = values.medium,
                                  .offsetX = values.offset,
                                  .gap = values.gap,
                                  .tiltX = values.tilt,
                                  .coreIndex = values.fresnel};
    switch (fibres) {
    case JointFibres::Standard:
        break;
    case JointFibres::OneDiameter:
        joint.first = joint.second = models::ModeFieldDiameter{values.mfd};
        break;
    case JointFibres::TwoDiameters:
        joint.first = models::ModeFieldDiameter{values.mfd};
        joint.second = models::ModeFieldDiameter{values.mfd2};
        break;
    case JointFibres::Core:
        joint.first = joint.second = models::StepIndexCore{values.coreRadius, values.aperture};
        break;
    }
    return joint;
}

// The texts of the joint's fields: a number not given is an empty field.
tasks::JointFieldTexts jointTexts(const JointValues& values, JointFibres fibres) {
    const bool diameter = fibres == JointFibres::OneDiameter || fibres == JointFibres::TwoDiameters;
    const bool core = fibres == JointFibres::Core;
    const auto given = [](bool isGiven, double value) {
        return isGiven ? fieldText(value) : std::string();
    };
    return {.wavelength = fieldText(values.wavelength),
            .mfd = given(diameter, values.mfd),
            .mfd2 = given(fibres == JointFibres::TwoDiameters, values.mfd2),
            .coreRadius = given(core, values.coreRadius),
            .aperture = given(core, values.aperture),
            .medium = fieldText(values.medium),
            .offset = fieldText(values.offset),
            .gap = fieldText(values.gap),
            .tilt = fieldText(values.tilt),
            .fresnel = values.fresnel ? fieldText(*values.fresnel) : std::string()};
}

// Whether every number the joint is given is finite.
bool allFinite(const JointValues& values, JointFibres fibres) {
    const bool diameter = fibres == JointFibres::OneDiameter || fibres == JointFibres::TwoDiameters;
    const bool core = fibres == JointFibres::Core;
    const auto finiteOrNotGiven = [](bool isGiven, double value) {
        return !isGiven || std::isfinite(value);
    };
    return std::isfinite(values.wavelength) && std::isfinite(values.medium) &&
           std::isfinite(values.offset) && std::isfinite(values.gap) &&
           std::isfinite(values.tilt) && finiteOrNotGiven(diameter, values.mfd) &&
           finiteOrNotGiven(fibres == JointFibres::TwoDiameters, values.mfd2) &&
           finiteOrNotGiven(core, values.coreRadius) && finiteOrNotGiven(core, values.aperture) &&
           finiteOrNotGiven(values.fresnel.has_value(), values.fresnel.value_or(0));
}

// The error box's text of a task's run that refuses the joint.
template <class Run> std::string jointRefusal(Run run) {
    try {
        run();
    } catch (const core::CommandError& error) {
        return tasks::errorBoxText(error.message());
    }
    computedWhereRefused();
}

constexpr models::JointVariable jointVariable(JointUnknown unknown) {
    switch (unknown) {
    case JointUnknown::Offset:
        return models::JointVariable::Offset;
    case JointUnknown::Gap:
        return models::JointVariable::Gap;
    case JointUnknown::Tilt:
        break;
    }
    return models::JointVariable::Tilt;
}

} // namespace

std::string fieldText(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // Below 10^15 every whole double is written by its digits alone.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

Refusal radialPoint(double radius, double offset, int kind, double& efficiency,
                    double& attenuation) {
    if (isWholeIn(radius, 1, largestThreeDigits) && isWholeIn(offset, 0, largestThreeDigits) &&
        offset <= 2 * radius) {
        const models::RadialAttenuationResult result = models::RadialAttenuation(
            static_cast<std::int32_t>(radius), static_cast<std::int32_t>(offset),
            static_cast<models::RadialFibreKind>(kindIndex(kind)));
        efficiency = result.efficiency;
        attenuation = result.attenuation.value_or(std::numeric_limits<double>::infinity());
        return std::nullopt;
    }
    const tasks::RadialCalculationInput input{
        .fields = {.radius = fieldText(radius), .offset = fieldText(offset)},
        .kind = kindIndex(kind)};
    return refused(
        calculationRefusal(tasks::radialCalculation(input, separator), tasks::radialResetNotice),
        efficiency, attenuation);
}

Refusal gapMultimodePoint(double gap, double radius, double n0, double n1, double n2,
                          double& attenuation) {
    const auto isDigit = [](double value) { return isWholeIn(value, 0, largestDigit); };
    if (isWholeIn(gap, 0, largestThreeDigits) && isWholeIn(radius, 1, largestThreeDigits) &&
        isDigit(n0) && isDigit(n1) && isDigit(n2))
        return modelValue(attenuation, [&] {
            return models::MultimodeGapAttenuation(static_cast<std::int32_t>(gap),
                                                   static_cast<std::int32_t>(radius), n0, n1, n2);
        });
    tasks::GapFieldTexts fields = gapFields(fieldText(gap), fieldText(radius));
    fields.medium = fieldText(n0);
    fields.core = fieldText(n1);
    fields.cladding = fieldText(n2);
    return refused(gapRefusal(fields, tasks::multimodeKind), attenuation);
}

Refusal gapSingleModePoint(double gap, double radius, double& attenuation) {
    if (isWholeIn(gap, 0, largestThreeDigits) && isWholeIn(radius, 1, largestThreeDigits))
        return modelValue(attenuation, [&] {
            return models::SingleModeGapAttenuation(static_cast<std::int32_t>(gap),
                                                    static_cast<std::int32_t>(radius));
        });
    // The index fields keep their initial texts: a single-mode fibre does not use them.
    return refused(gapRefusal(gapFields(fieldText(gap), fieldText(radius)), tasks::singleModeKind),
                   attenuation);
}

Refusal angularPoint(double angle, double n0, double n1, double n2, double& attenuation) {
    if (std::isfinite(angle) && std::isfinite(n0) && std::isfinite(n1) && std::isfinite(n2))
        return modelValue(attenuation,
                          [&] { return models::AngularAttenuation(angle, n0, n1, n2); });
    const tasks::AngularFieldTexts fields{.angle = fieldText(angle),
                                          .medium = fieldText(n0),
                                          .core = fieldText(n1),
                                          .cladding = fieldText(n2)};
    return refused(calculationRefusal(tasks::angularCalculation(fields, separator), {}),
                   attenuation);
}

Refusal radialOffsetPoint(double attenuation, double radius, int kind, double& offset) {
    if (isNonZeroInteger(attenuation) && isNonZeroInteger(radius))
        return modelValue(offset, [&] {
            return models::OffsetForAttenuation(
                static_cast<std::int32_t>(attenuation), static_cast<std::int32_t>(radius),
                static_cast<models::RadialFibreKind>(kindIndex(kind)));
        });
    const tasks::OffsetInput input{.attenuation = fieldText(attenuation),
                                   .radius = fieldText(radius),
                                   .kind = kindIndex(kind)};
    return refused(pickRefusal(tasks::offsetPick(input, separator)), offset);
}

Refusal gapDistancePoint(double attenuation, double radius, double n0, double n1, double n2,
                         double& gap) {
    if (isNonZeroInteger(attenuation) && isNonZeroInteger(radius) && isInteger(n0) &&
        isInteger(n1) && isInteger(n2))
        return modelValue(gap, [&] {
            return models::GapForAttenuation(
                static_cast<std::int32_t>(attenuation), static_cast<std::int32_t>(radius),
                static_cast<std::int32_t>(n0), static_cast<std::int32_t>(n1),
                static_cast<std::int32_t>(n2));
        });
    const tasks::GapPickInput input{.fields = {.attenuation = fieldText(attenuation),
                                               .medium = fieldText(n0),
                                               .core = fieldText(n1),
                                               .cladding = fieldText(n2)},
                                    .radius = fieldText(radius),
                                    .kindChosen = true};
    return refused(pickRefusal(tasks::gapPick(input, separator)), gap);
}

Refusal tiltAnglePoint(double attenuation, double n0, double n1, double n2, double& angle) {
    if (std::isfinite(attenuation) && isInteger(n0) && isInteger(n1) && isInteger(n2))
        return modelValue(angle, [&] {
            return static_cast<double>(models::TiltAngleForAttenuation(
                attenuation, static_cast<std::int32_t>(n0), static_cast<std::int32_t>(n1),
                static_cast<std::int32_t>(n2)));
        });
    const tasks::TiltFieldTexts fields{.attenuation = fieldText(attenuation),
                                       .medium = fieldText(n0),
                                       .core = fieldText(n1),
                                       .cladding = fieldText(n2)};
    return refused(pickRefusal(tasks::tiltPick(fields, separator)), angle);
}

// The joint's numbers are read as texts only where the model refuses them or one is not
// finite, so that the message is the task's, which names the field.
Refusal jointPoint(const JointValues& values, JointFibres fibres, double& efficiency,
                   double& attenuation) {
    if (allFinite(values, fibres)) {
        try {
            const models::JointLoss loss = models::jointLoss(singleModeJoint(values, fibres));
            efficiency = loss.efficiency;
            attenuation = loss.attenuation;
            return std::nullopt;
        } catch (const core::CommandError&) {
        }
    }
    return refused(jointRefusal([&] {
                       static_cast<void>(
                           tasks::jointCalculation(jointTexts(values, fibres), separator));
                   }),
                   efficiency, attenuation);
}

Refusal jointSolvePoint(double attenuation, const JointValues& values, JointFibres fibres,
                        JointUnknown unknown, double& solved) {
    const models::JointVariable variable = jointVariable(unknown);
    const auto solvedByTask = [&] {
        return tasks::jointSolve(jointTexts(values, fibres), variable, fieldText(attenuation),
                                 separator);
    };
    if (std::isfinite(attenuation) && allFinite(values, fibres)) {
        try {
            const models::JointSolution solution =
                models::solveJoint(singleModeJoint(values, fibres), variable, attenuation);
            if (solution.value) {
                solved = *solution.value;
                return std::nullopt;
            }
            return refused(solvedByTask().unreachable, solved);
        } catch (const core::CommandError&) {
        }
    }
    return refused(jointRefusal([&] { static_cast<void>(solvedByTask()); }), solved);
}

Spectrum jointSpectrum(const JointValues& values, JointFibres fibres) {
    Spectrum spectrum;
    if (allFinite(values, fibres)) {
        try {
            for (const models::SpectrumRow& row :
                 models::jointSpectrum(singleModeJoint(values, fibres))) {
                spectrum.wavelengths.push_back(row.wavelength);
                spectrum.attenuations.push_back(row.attenuation);
            }
            return spectrum;
        } catch (const core::CommandError&) {
            spectrum = {};
        }
    }
    spectrum.fault = jointRefusal([&] {
        static_cast<void>(tasks::jointSpectrumLines(jointTexts(values, fibres), separator));
    });
    return spectrum;
}

SpreadSummary jointSpreadSummary(const SpreadValues& values, JointFibres fibres, bool withSamples) {
    const tasks::SpreadFieldTexts fields{.joint = jointTexts(values.joint, fibres),
                                         .sigmaOffset = fieldText(values.sigmaOffset),
                                         .sigmaTilt = fieldText(values.sigmaTilt),
                                         .sigmaGap = fieldText(values.sigmaGap),
                                         .sigmaMfd = fieldText(values.sigmaMfd),
                                         .samples = fieldText(values.samples),
                                         .seed = fieldText(values.seed)};
    const tasks::SpreadRunTexts run{
        .threads = values.threads ? fieldText(*values.threads) : std::string(),
        .binWidth = values.binWidth ? fieldText(*values.binWidth) : std::string()};
    SpreadSummary summary;
    try {
        const tasks::SpreadInputs inputs = tasks::readSpread(fields, run, separator);
        tasks::SpreadResult result = tasks::spreadRun(fields, inputs, separator);
        summary.outcome = std::move(result.outcome);
        summary.grade = std::move(result.grade);
        if (withSamples) {
            summary.samples.resize(inputs.request.samples);
            models::jointSpreadSamples(inputs.spread, summary.samples);
        }
    } catch (const core::CommandError& error) {
        summary.fault = tasks::errorBoxText(error.message());
    }
    return summary;
}

Curve radialCurve(double radius, int kind) {
    tasks::RadialFieldTexts fields = tasks::radialInitialTexts();
    fields.radius = fieldText(radius);
    return curveOf(tasks::radialCurveSource(fields, kindIndex(kind)));
}

// The curves start at a gap of 0 whatever the gap field holds.
Curve gapMultimodeCurve(double radius, double n0, double n1, double n2) {
    tasks::GapFieldTexts fields = tasks::gapInitialTexts();
    fields.radius = fieldText(radius);
    fields.medium = fieldText(n0);
    fields.core = fieldText(n1);
    fields.cladding = fieldText(n2);
    return curveOf(tasks::gapCurveSource(fields, tasks::multimodeKind));
}

Curve gapSingleModeCurve(double radius) {
    tasks::GapFieldTexts fields = tasks::gapInitialTexts();
    fields.radius = fieldText(radius);
    return curveOf(tasks::gapCurveSource(fields, tasks::singleModeKind));
}

Curve angularCurve(double n0, double n1, double n2) {
    const tasks::AngularFieldTexts fields{
        .angle = std::string(tasks::initialText(tasks::TaskId::AngularCalculation, "angle")),
        .medium = fieldText(n0),
        .core = fieldText(n1),
        .cladding = fieldText(n2)};
    return curveOf(tasks::angularCurveSource(fields, separator));
}

std::string formatted(double value, std::string_view decimalSeparator) {
    if (std::isfinite(value))
        return core::formatGeneral(value, decimalSeparator);
    return fieldText(value);
}

} // namespace python_module
