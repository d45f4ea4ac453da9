// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/calculation_runs.h"

#include "core/conversion.h"
#include "core/number_format.h"
#include "models/angular_misalignment.h"
#include "models/axial_gap.h"
#include "models/radial_offset.h"
#include "tasks/model_kinds.h"
#include "tasks/task_catalogue.h"
#include "tasks/task_texts.h"

#include <cstdint>

namespace tasks {

using core::convertFloat;
using core::convertInteger;

namespace {

RadialShownTexts radialShownTexts(const models::RadialAttenuationResult& result,
                                  std::string_view separator) {
    return {
        .efficiency = core::formatGeneral(result.efficiency, separator),
        .attenuation = result.attenuation ? core::formatGeneral(*result.attenuation, separator)
                                          : std::string(totalLossText),
    };
}

} // namespace

RadialCalculationOutcome radialCalculation(const RadialCalculationInput& input,
                                           std::string_view separator) {
    return stoppedAtError<RadialCalculationOutcome>([&] {
        RadialCalculationOutcome outcome;
        // The numbers reported: 0 and 0 when the fields are reset.
        std::int32_t radius = 0;
        std::int32_t offset = 0;
        if (!convertAndCheckRadialFields(input.fields.radius, input.fields.offset)) {
            outcome.reset = radialInitialTexts();
        } else {
            // The offset first, so a bad offset is the one named.
            offset = convertInteger(input.fields.offset);
            radius = convertInteger(input.fields.radius);
            const std::optional<models::RadialFibreKind> kind = radialKind(input.kind);
            if (2 * radius < offset)
                outcome.notice = Notice::OffsetBeyondDiameter;
            else if (!kind)
                outcome.notice = Notice::FibreKind;
            else
                outcome.shown =
                    radialShownTexts(models::RadialAttenuation(radius, offset, *kind), separator);
        }
        outcome.report =
            radialReportLines(radius, offset, radialKindListText(input.kind),
                              outcome.shown ? outcome.shown->attenuation : input.attenuationShown);
        return outcome;
    });
}

GapCalculationOutcome gapCalculation(const GapCalculationInput& input, std::string_view separator) {
    return stoppedAtError<GapCalculationOutcome>([&] {
        GapCalculationOutcome outcome;
        if (!convertAndCheckGapFields(input.fields)) {
            outcome.reset = gapInitialTexts();
        } else {
            // In this order, so the first bad text is the one named.
            const std::int32_t gap = convertInteger(input.fields.gap);
            const std::int32_t radius = convertInteger(input.fields.radius);
            const std::int32_t medium = convertInteger(input.fields.medium);
            const std::int32_t core = convertInteger(input.fields.core);
            const std::int32_t cladding = convertInteger(input.fields.cladding);
            if (input.kind == singleModeKind)
                outcome.shown =
                    core::formatGeneral(models::SingleModeGapAttenuation(gap, radius), separator);
            else if (input.kind == multimodeKind)
                outcome.shown = core::formatGeneral(
                    models::MultimodeGapAttenuation(gap, radius, medium, core, cladding),
                    separator);
            else
                outcome.notice = Notice::FibreKind;
        }
        // The lines repeat the texts as they stand after the press, not the numbers.
        outcome.report =
            gapReportLines(outcome.reset.value_or(input.fields), gapKindListText(input.kind),
                           outcome.shown.value_or(std::string(input.attenuationShown)));
        return outcome;
    });
}

AngularCalculationOutcome angularCalculation(const AngularFieldTexts& fields,
                                             std::string_view separator) {
    return stoppedAtError<AngularCalculationOutcome>([&] {
        const double medium = convertFloat(fields.medium, separator);
        const double core = convertFloat(fields.core, separator);
        const double cladding = convertFloat(fields.cladding, separator);
        const double angle = convertFloat(fields.angle, separator);
        AngularCalculationOutcome outcome;
        outcome.shown = core::formatGeneral(
            models::AngularAttenuation(angle, medium, core, cladding), separator);
        // The texts as typed, not the numbers.
        outcome.report = angularReportLines(fields, *outcome.shown);
        return outcome;
    });
}

} // namespace tasks
