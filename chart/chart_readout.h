// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart's readout: what it reads of the curves at an abscissa, and how it is drawn over the
// plot.

#include "chart/line_series.h"
#include "chart/plot_transform.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace toolkit {

// A readout line as drawn, with the point it reads.
struct ReadoutLine {
    const LineSeries* series; // none for the abscissa line
    QPointF point;
    QString text;
};

// What the curves' axes are called and how their numbers are written.
struct ReadoutQuantities {
    const QString& xAxisTitle; // "Смещение, мкм"
    const QString& yAxisTitle;
    const QString& decimalSeparator;
};

// The decimals that the abscissas of `curves` need: the most that one of them needs, from its
// first point and its step.
int abscissaDecimals(const std::vector<const LineSeries*>& curves);

// The readout at abscissa `x` of the `shown` curves (none without curves): for one curve its
// nearest point, "Смещение = 2,8001 мкм; Затухание = 5,97712 дБ" (each abscissa with the
// decimals its curve's step needs, each attenuation with six significant digits); for several,
// first the abscissa of
// the last curve's point ("Смещение = 2,5 мкм", no series), then per curve its name and value
// ("a = 3 мкм: Затухание = 5,977 дБ"), with its own abscissa too where its nearest point lies
// elsewhere.
std::vector<ReadoutLine> readoutAt(double x, const std::vector<const LineSeries*>& shown,
                                   const ReadoutQuantities& quantities);

// The marked points, a thin vertical line through the last line's point, and the texts in the
// plot's upper left corner, each in its curve's colour.
void drawReadout(QPainter& painter, const std::vector<ReadoutLine>& lines,
                 const PlotTransform& transform, const QFont& font);

} // namespace toolkit
