#pragma once

// What the validating task windows look at in a field's text: its characters (whole code
// points, so a pasted character outside the basic plane counts as one) and its leading digit.

#include "toolkit/number_text.h"

#include <QString>

namespace field_text {

// The first character of a text that is not empty.
inline QString firstCharacter(const QString& text) {
    return text.left(text.front().isHighSurrogate() ? 2 : 1);
}

inline qsizetype characterCount(const QString& text) {
    return text.toUcs4().size();
}

inline bool hasOneToThreeCharacters(const QString& text) {
    const qsizetype length = characterCount(text);
    return length >= 1 && length <= 3;
}

// Whether a text begins with a digit other than 0; an empty text does not. The first character
// is converted, so a pasted non-digit there stops the command with the conversion error.
inline bool leadsWithNonZero(const toolkit::NumberText& numbers, const QString& text) {
    return !text.isEmpty() && numbers.toInteger(firstCharacter(text)) != 0;
}

// The same for a text of two or more characters; a shorter one ("0" alone) passes unread.
inline bool leadsWithNonZeroIfLonger(const toolkit::NumberText& numbers, const QString& text) {
    return characterCount(text) < 2 || numbers.toInteger(firstCharacter(text)) != 0;
}

} // namespace field_text
