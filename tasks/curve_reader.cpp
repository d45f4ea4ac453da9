// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/curve_reader.h"

#include "core/conversion.h"
#include "models/angular_misalignment.h"
#include "models/axial_gap.h"
#include "models/radial_offset.h"
#include "tasks/model_kinds.h"
#include "tasks/task_catalogue.h"

#include <cstdint>

namespace tasks {

using core::convertFloat;
using core::convertInteger;

namespace {

std::string joined(std::string_view name, std::string_view text, std::string_view unit = {}) {
    return std::string(name) + " = " + std::string(text) + std::string(unit);
}

} // namespace

CurveSource radialCurveSource(const RadialFieldTexts& fields, Choice kind) {
    const std::optional<models::RadialFibreKind> fibre = radialKind(kind);
    return {
        .titles = task(TaskId::RadialCalculation).curve->titles,
        .parameters = {joined("a", fields.radius, " мкм"), std::string(radialKindListText(kind))},
        .kindChosen = fibre.has_value(),
        .points =
            [radius = std::string(fields.radius), offset = std::string(fields.offset),
             fibre](const models::CurvePointSink& sink) {
                const std::int32_t a = convertInteger(radius);
                static_cast<void>(convertInteger(offset));
                models::RadialLossCurve(a, fibre, sink);
            },
    };
}

CurveSource gapCurveSource(const GapFieldTexts& fields, Choice kind) {
    return {
        .titles = task(TaskId::GapCalculation).curve->titles,
        .parameters = {joined("a", fields.radius, " мкм"), joined("n0", fields.medium),
                       joined("n1", fields.core), joined("n2", fields.cladding),
                       std::string(gapKindListText(kind))},
        .kindChosen = kind == singleModeKind || kind == multimodeKind,
        .points =
            [radius = std::string(fields.radius), medium = std::string(fields.medium),
             core = std::string(fields.core), cladding = std::string(fields.cladding),
             kind](const models::CurvePointSink& sink) {
                const std::int32_t a = convertInteger(radius);
                const std::int32_t n0 = convertInteger(medium);
                const std::int32_t n1 = convertInteger(core);
                const std::int32_t n2 = convertInteger(cladding);
                if (kind == singleModeKind)
                    models::SingleModeGapLossCurve(a, sink);
                else if (kind == multimodeKind)
                    models::MultimodeGapLossCurve(a, n0, n1, n2, sink);
            },
    };
}

CurveSource angularCurveSource(const AngularFieldTexts& fields, std::string_view separator) {
    return {
        .titles = task(TaskId::AngularCalculation).curve->titles,
        .parameters = {joined("n0", fields.medium), joined("n1", fields.core),
                       joined("n2", fields.cladding)},
        .points =
            [medium = std::string(fields.medium), core = std::string(fields.core),
             cladding = std::string(fields.cladding),
             separator = std::string(separator)](const models::CurvePointSink& sink) {
                const double n0 = convertFloat(medium, separator);
                const double n1 = convertFloat(core, separator);
                const double n2 = convertFloat(cladding, separator);
                models::AngularLossCurve(n0, n1, n2, sink);
            },
    };
}

} // namespace tasks
