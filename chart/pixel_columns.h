// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/plot_transform.h"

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

// How many threads reduce `pointCount` points fastest: one below the count from which helpers
// pay (measured in bench/chart_bench.cpp, reduction), else up to 8 of the usable processors.
std::size_t reductionThreadsFor(std::size_t pointCount);

} // namespace toolkit
