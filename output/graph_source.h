// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/loss_curve.h"

#include <QString>
#include <QStringList>
#include <functional>

// What a calculation window hands to the graph window for one graph request.
struct GraphSource {
    QString bottomAxisTitle;
    QString chartTitle;
    // What the curve is computed for, as the fields read ("a = 3 мкм", "Многомодовое"): the
    // legend names a held curve by those that differ between the curves shown.
    QStringList parameters;
    // Reads and converts the window's inputs, then computes the loss curve, handing its points
    // to the sink in order as they are computed.
    std::function<void(const models::CurvePointSink& sink)> curve;
};
