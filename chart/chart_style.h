// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a chart looks, shared by its drawing and the instrument's overlays: the colours, the
// padding inside its boxes, and the bold cut its titles are set in.

#include <QColor>
#include <QFont>

namespace toolkit::chart_style {

inline const QColor textColour(0, 0, 0);
inline const QColor frameColour(0, 0, 0);
inline const QColor gridColour(216, 216, 216);

// Between a box's frame and what it holds: the legend, the readout.
constexpr int boxPadding = 4;

inline QFont titleFontOf(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

} // namespace toolkit::chart_style
