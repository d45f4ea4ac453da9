#pragma once

// What the validating task windows look at in a field's text: its characters (whole code
// points, so a pasted character outside the basic plane counts as one).

#include <QString>

namespace field_text {

// The first character of a text that is not empty.
inline QString firstCharacter(const QString& text) {
    return text.left(text.front().isHighSurrogate() ? 2 : 1);
}

inline qsizetype characterCount(const QString& text) {
    return text.toUcs4().size();
}

} // namespace field_text
