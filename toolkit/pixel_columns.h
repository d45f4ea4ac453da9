// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/chart.h"

#include <QPointF>
#include <cstddef>
#include <span>
#include <vector>

namespace toolkit {

// The polyline that draws like `points` (in ascending x) with a one-pixel pen: per pixel column
// the first point, the highest and the lowest in their order, and the last. Every point lies
// inside the plot area. The columns are shared out among up to `threads` threads; any count
// gives the same polyline.
std::vector<QPointF> reduceToPixelColumns(std::span<const QPointF> points,
                                          const PlotTransform& transform, std::size_t threads);

} // namespace toolkit
