#pragma once

#include "models/loss_curve.h"

#include <QString>
#include <functional>

// What a calculation window hands to the graph window for one graph request.
struct GraphSource {
    QString bottomAxisTitle;
    QString chartTitle;
    // Reads and converts the window's inputs, then computes the loss curve, handing each point
    // to the sink as soon as it is computed.
    std::function<void(const models::CurvePointSink& sink)> curve;
};
