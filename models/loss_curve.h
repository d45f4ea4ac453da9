#pragma once

#include "core/errors.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace models {

// Receives each point of a loss curve (argument, attenuation in dB) as soon as it is computed.
using CurvePointSink = std::function<void(double x, double y)>;
// Receives each row (core radius in µm, value) of an inverse table as soon as it is computed.
using TableRowSink = std::function<void(std::int32_t a, double value)>;

// A curve that would go past this many points stops with CurvePointLimitError.
constexpr std::size_t maxCurvePoints = 1'000'000;

// The core radii of the inverse tables, both included.
constexpr std::int32_t firstTableRadius = 3;
constexpr std::int32_t lastTableRadius = 62;

class CurvePointLimitError : public core::CommandError {
public:
    CurvePointLimitError()
        : core::CommandError("Слишком много точек для графика (более 1000000)") {}
};

} // namespace models
