// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands of the three parameter windows, as values: a pick in a list that shows one
// result, and the save button that puts a table or report into the report buffer before the
// save dialog opens.

#include "tasks/kind_texts.h"
#include "tasks/run_outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

// A pick: the save button, once shown, stays; the result field shows the new result.
struct PickOutcome {
    // The error box's text; the save button may have become visible before the error.
    std::optional<std::string> error = {};
    // Nothing changes, and no notice is shown.
    Refusal refusal = Refusal::None;
    bool showsSaveButton = false;
    std::optional<std::string> shown = {};
};

// The save button: a block of lines at the top of the report buffer, then the save dialog.
struct SaveOutcome {
    // The error box's text: the lines before the error stay, the dialog does not open.
    std::optional<std::string> error = {};
    // Nothing is written and the dialog does not open.
    Refusal refusal = Refusal::None;
    Lines report = {};
};

// The radial offset parameter window: the attenuation field, the radius list's text and the
// fibre kind.
struct OffsetInput {
    std::string attenuation;
    std::string radius;
    Choice kind = {};
};
PickOutcome offsetPick(const OffsetInput& input, std::string_view separator);
// The table over every radius; the radius text, where given, is converted all the same.
struct OffsetTableInput {
    std::string attenuation;
    std::optional<std::string> radius = {};
    Choice kind = {};
};
SaveOutcome offsetTable(const OffsetTableInput& input, std::string_view separator);

// The axial gap parameter window (multimode fibre only): the attenuation and index fields.
struct GapParameterTexts {
    std::string attenuation;
    std::string medium;
    std::string core;
    std::string cladding;
};
struct GapPickInput {
    GapParameterTexts fields;
    std::string radius;
    bool kindChosen;
};
PickOutcome gapPick(const GapPickInput& input, std::string_view separator);
// The table writes the kind list's text as it stands, typed or chosen.
SaveOutcome gapTable(const GapParameterTexts& fields, std::string_view kindText,
                     std::string_view separator);

// The tilt parameter window: the attenuation list's text and the index fields.
// The save button shows first, so it stays even when the angle then fails.
PickOutcome tiltPick(const TiltFieldTexts& fields, std::string_view separator);
// The report of the current texts, the angle computed afresh.
SaveOutcome tiltReport(const TiltFieldTexts& fields, std::string_view separator);
// The attenuation list's items, 0.1 to 5.
std::vector<std::string> tiltAttenuationTexts(std::string_view separator);

} // namespace tasks
