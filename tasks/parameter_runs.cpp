// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/parameter_runs.h"

#include "core/conversion.h"
#include "core/number_format.h"
#include "models/angular_misalignment.h"
#include "models/attenuation_choices.h"
#include "models/axial_gap.h"
#include "models/radial_offset.h"
#include "tasks/model_kinds.h"

#include <cstdint>

namespace tasks {

using core::convertFloat;
using core::convertInteger;

namespace {

// The header, then the rows as the model hands them over; a fault stops the rows, and the lines
// before it stay.
template <class Rows>
SaveOutcome table(Lines header, const Rows& rows, std::string_view separator) {
    SaveOutcome outcome{.report = std::move(header)};
    try {
        rows([&](std::int32_t radius, double value) {
            outcome.report.push_back(tableRow(radius, value, separator));
        });
    } catch (const core::CommandError& error) {
        outcome.error = errorBoxText(error.message());
    }
    return outcome;
}

struct WholeIndices {
    std::int32_t medium, core, cladding;
};

WholeIndices convertWholeIndices(std::string_view medium, std::string_view core,
                                 std::string_view cladding) {
    const std::int32_t n0 = convertInteger(medium);
    const std::int32_t n1 = convertInteger(core);
    const std::int32_t n2 = convertInteger(cladding);
    return {.medium = n0, .core = n1, .cladding = n2};
}

struct GapParameterValues {
    std::int32_t attenuation;
    WholeIndices indices;
};

GapParameterValues convertGapParameters(const GapParameterTexts& fields) {
    const std::int32_t attenuation = convertInteger(fields.attenuation);
    return {.attenuation = attenuation,
            .indices = convertWholeIndices(fields.medium, fields.core, fields.cladding)};
}

std::int64_t tiltAngle(const TiltFieldTexts& fields, std::string_view separator) {
    const double attenuation = convertFloat(fields.attenuation, separator);
    const WholeIndices indices = convertWholeIndices(fields.medium, fields.core, fields.cladding);
    return models::TiltAngleForAttenuation(attenuation, indices.medium, indices.core,
                                           indices.cladding);
}

} // namespace

PickOutcome offsetPick(const OffsetInput& input, std::string_view separator) {
    return stoppedAtError<PickOutcome>([&] {
        const std::int32_t attenuation = convertInteger(input.attenuation);
        const std::int32_t radius = convertInteger(input.radius);
        const std::optional<models::RadialFibreKind> kind = radialKind(input.kind);
        if (attenuation == 0 || radius == 0)
            return PickOutcome{.refusal = Refusal::ZeroAttenuationOrRadius};
        if (!kind)
            return PickOutcome{.refusal = Refusal::NoFibreKind};
        PickOutcome outcome{.showsSaveButton = true};
        try {
            outcome.shown = core::formatGeneral(
                models::OffsetForAttenuation(attenuation, radius, *kind), separator);
        } catch (const core::CommandError& error) {
            outcome.error = errorBoxText(error.message());
        }
        return outcome;
    });
}

SaveOutcome offsetTable(const OffsetTableInput& input, std::string_view separator) {
    return stoppedAtError<SaveOutcome>([&] {
        const std::int32_t attenuation = convertInteger(input.attenuation);
        if (input.radius)
            static_cast<void>(convertInteger(*input.radius));
        const std::optional<models::RadialFibreKind> kind = radialKind(input.kind);
        if (!kind)
            return SaveOutcome{.refusal = Refusal::NoFibreKind};
        // The attenuation as typed, "05" included.
        return table(
            radialTableHeader(input.attenuation, radialKindListText(input.kind)),
            [&](const models::TableRowSink& sink) {
                models::RadialOffsetTable(attenuation, *kind, sink);
            },
            separator);
    });
}

PickOutcome gapPick(const GapPickInput& input, std::string_view separator) {
    return stoppedAtError<PickOutcome>([&] {
        const GapParameterValues values = convertGapParameters(input.fields);
        const std::int32_t radius = convertInteger(input.radius);
        if (values.attenuation == 0 || radius == 0)
            return PickOutcome{.refusal = Refusal::ZeroAttenuationOrRadius};
        if (!input.kindChosen)
            return PickOutcome{.refusal = Refusal::NoFibreKind};
        PickOutcome outcome{.showsSaveButton = true};
        try {
            const WholeIndices& indices = values.indices;
            outcome.shown = core::formatGeneral(
                models::GapForAttenuation(values.attenuation, radius, indices.medium, indices.core,
                                          indices.cladding),
                separator);
        } catch (const core::CommandError& error) {
            outcome.error = errorBoxText(error.message());
        }
        return outcome;
    });
}

SaveOutcome gapTable(const GapParameterTexts& fields, std::string_view kindText,
                     std::string_view separator) {
    return stoppedAtError<SaveOutcome>([&] {
        const GapParameterValues values = convertGapParameters(fields);
        // The texts as they stand.
        return table(
            gapTableHeader({.attenuation = fields.attenuation,
                            .medium = fields.medium,
                            .core = fields.core,
                            .cladding = fields.cladding,
                            .kind = kindText}),
            [&](const models::TableRowSink& sink) {
                const WholeIndices& indices = values.indices;
                models::GapTableRows(values.attenuation, indices.medium, indices.core,
                                     indices.cladding, sink);
            },
            separator);
    });
}

PickOutcome tiltPick(const TiltFieldTexts& fields, std::string_view separator) {
    PickOutcome outcome = stoppedAtError<PickOutcome>([&] {
        return PickOutcome{.shown = tiltAngleShown(tiltAngle(fields, separator), separator)};
    });
    outcome.showsSaveButton = true;
    return outcome;
}

SaveOutcome tiltReport(const TiltFieldTexts& fields, std::string_view separator) {
    return stoppedAtError<SaveOutcome>([&] {
        return SaveOutcome{.report =
                               tiltReportLines(fields, tiltAngle(fields, separator), separator)};
    });
}

std::vector<std::string> tiltAttenuationTexts(std::string_view separator) {
    std::vector<std::string> texts;
    for (const double attenuation : models::attenuationChoices())
        texts.push_back(core::formatGeneral(attenuation, separator));
    return texts;
}

} // namespace tasks
