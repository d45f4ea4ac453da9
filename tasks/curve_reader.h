// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The graph request of the three calculation windows: from the field texts and the chosen
// kind, the curve's titles, what it is computed for, and its points.

#include "models/loss_curve.h"
#include "tasks/curve_texts.h"
#include "tasks/field_rules.h"
#include "tasks/kind_texts.h"

#include <functional>
#include <string>
#include <vector>

namespace tasks {

struct CurveSource {
    CurveTitles titles;
    // What the curve is computed for, as the fields read ("a = 3 мкм", "Многомодовое").
    std::vector<std::string> parameters = {};
    // A curve of a kind has no points while no kind is chosen.
    bool kindChosen = true;
    // Converts the fields (a conversion error is raised here, after the titles are set), then
    // hands the curve's points to the sink in order as they are computed.
    std::function<void(const models::CurvePointSink& sink)> points = {};
};

// The offset is converted too, though the curve does not use it.
CurveSource radialCurveSource(const RadialFieldTexts& fields, Choice kind);
// The gap is not read: every curve starts at a gap of 0.
CurveSource gapCurveSource(const GapFieldTexts& fields, Choice kind);
// The angle is not read: the curve spans 0 to 90 degrees.
CurveSource angularCurveSource(const AngularFieldTexts& fields, std::string_view separator);

} // namespace tasks
