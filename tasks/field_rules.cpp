// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/field_rules.h"

#include "core/conversion.h"

namespace tasks {

namespace {

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool hasOneToThree(std::string_view text) {
    const std::size_t length = characterCount(text);
    return length >= 1 && length <= 3;
}

bool leadsWithNonZero(std::string_view text) {
    return core::convertInteger(firstCharacter(text)) != 0;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += isContinuationByte(byte) ? 0 : 1;
    return count;
}

std::string_view firstCharacter(std::string_view text) {
    std::size_t end = 1;
    while (end < text.size() && isContinuationByte(text[end]))
        ++end;
    return text.substr(0, end);
}

bool convertAndCheckRadialFields(std::string_view radius, std::string_view offset) {
    const bool radiusLeadsWithNonZero = !radius.empty() && leadsWithNonZero(radius);
    const bool offsetLeadsWithNonZero = characterCount(offset) < 2 || leadsWithNonZero(offset);
    return hasOneToThree(radius) && hasOneToThree(offset) && radiusLeadsWithNonZero &&
           offsetLeadsWithNonZero;
}

bool convertAndCheckGapFields(const GapFieldTexts& fields) {
    const bool gapLeadsWithNonZero =
        characterCount(fields.gap) <= 1 || leadsWithNonZero(fields.gap);
    const bool radiusLeadsWithNonZero = !fields.radius.empty() && leadsWithNonZero(fields.radius);
    const auto hasOne = [](std::string_view text) { return characterCount(text) == 1; };
    return hasOne(fields.medium) && hasOne(fields.core) && hasOne(fields.cladding) &&
           hasOneToThree(fields.gap) && hasOneToThree(fields.radius) && gapLeadsWithNonZero &&
           radiusLeadsWithNonZero;
}

} // namespace tasks
