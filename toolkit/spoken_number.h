// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as a screen reader says them well: six significant digits, never in E-notation,
// which readers read digit by digit and without its minus ("9,26505E-5").

#include <QString>

namespace toolkit {

// `text` with each number of more than six significant digits rounded to six (half up) and
// each number in E-notation written out in fixed notation ("9,26505E-5" → "0,0000926505");
// other numbers and all other characters stay. A number keeps its decimal separator; one
// without a fraction that needs one gets `separator`.
QString spokenNumbers(const QString& text, QChar separator);
// `text` with only its numbers in E-notation rewritten so, for texts whose other long numbers
// are counts that must stay exact.
QString spokenENotation(const QString& text, QChar separator);

} // namespace toolkit
