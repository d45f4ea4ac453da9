// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/plot_transform.h"

namespace toolkit {

PlotTransform::PlotTransform(const QRect& plotArea, const AxisScale& x, const AxisScale& y)
    : plotArea_(plotArea)
    , xFactor_((plotArea.right() - plotArea.left()) / (x.maximum - x.minimum))
    , xOffset_(plotArea.left() - xFactor_ * x.minimum)
    , yFactor_((plotArea.top() - plotArea.bottom()) / (y.maximum - y.minimum))
    , yOffset_(plotArea.bottom() - yFactor_ * y.minimum) {}

} // namespace toolkit
