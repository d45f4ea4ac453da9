// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a chart's axis is scaled and ticked: steps of 1, 2 or 5 times a power of ten, a range
// widened outwards to whole steps (or shown exactly when zoomed), ticks at the step's whole
// multiples labelled with just the decimals the step needs.

#include <QString>

#include <vector>

namespace toolkit {

// The value range of an axis and the distance between its ticks.
struct AxisScale {
    double minimum;
    double maximum;
    double step;
};

// The smallest step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// `maximumTicks` parts.
double niceStep(double span, int maximumTicks);

// The range widened outwards to whole steps; an empty range is first widened around its value
// (by a tenth of it, or by 1 around zero).
AxisScale niceScale(double lowest, double highest, int maximumTicks);

// The range as it stands, ticked by the same rule: a zoomed axis.
AxisScale exactScale(double lowest, double highest, int maximumTicks);

struct Tick {
    double value;
    QString label;
};

// Ticks at whole multiples of the step inside the scale's range, labelled with just enough
// decimals for the step and `decimalSeparator` in place of ".".
std::vector<Tick> ticksOf(const AxisScale& scale, const QString& decimalSeparator);

} // namespace toolkit
