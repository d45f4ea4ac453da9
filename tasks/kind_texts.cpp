// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/kind_texts.h"

#include "models/fibre_kinds.h"

namespace tasks {

namespace {

constexpr std::array<RadialKindTexts, models::fibreKinds.size()> radialKinds = [] {
    std::array<RadialKindTexts, models::fibreKinds.size()> texts{};
    for (std::size_t index = 0; index < texts.size(); ++index)
        texts[index] = {.listText = models::fibreKinds[index].listText,
                        .menuText = models::fibreKinds[index].menuText,
                        .coefficientText = models::fibreKinds[index].coefficientText};
    return texts;
}();

} // namespace

std::span<const RadialKindTexts> radialKindTexts() {
    return radialKinds;
}

std::string_view radialKindListText(Choice kind) {
    return kind && *kind < radialKinds.size() ? radialKinds[*kind].listText : std::string_view();
}

std::string_view gapKindListText(Choice kind) {
    return kind && *kind < gapKindTexts.size() ? gapKindTexts[*kind] : std::string_view();
}

} // namespace tasks
