// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model either returns finite values or raises a command error: never NaN or an infinity
// without a fault. The first byte chooses the model function, the rest gives its arguments.

#include "core/errors.h"
#include "models/angular_misalignment.h"
#include "models/axial_gap.h"
#include "models/radial_offset.h"
#include "tests/fuzz/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

constexpr std::int32_t largestCurveRadius = 2000;
// A curve is followed for its first points only, which keeps each run short.
constexpr std::size_t followedCurvePoints = 2000;
struct CurveFollowed {};

std::string_view inputText;
std::size_t curvePoints = 0;

void requireFinite(double value) {
    fuzz::require(std::isfinite(value), "a finite value or a fault", inputText);
}

const models::CurvePointSink finitePoints = [](double x, double y) {
    requireFinite(x);
    requireFinite(y);
    if (++curvePoints == followedCurvePoints)
        throw CurveFollowed{};
};

const models::TableRowSink finiteRows = [](std::int32_t, double value) { requireFinite(value); };

models::RadialFibreKind kindOf(FuzzedDataProvider& input) {
    return static_cast<models::RadialFibreKind>(input.ConsumeIntegralInRange(0, 3));
}

// A finite double as a field gives it: mostly within +-scale, where the formulas work, else any.
double numberOf(FuzzedDataProvider& input, double scale = 4) {
    if (input.ConsumeBool())
        return input.ConsumeFloatingPoint<double>();
    return input.ConsumeIntegralInRange(-4000, 4000) / 4000.0 * scale;
}

void runModel(FuzzedDataProvider& input) {
    const auto whole = [&] { return input.ConsumeIntegral<std::int32_t>(); };
    const auto small = [&] { return input.ConsumeIntegralInRange<std::int32_t>(-100, 100); };
    const auto radius = [&] {
        return input.ConsumeIntegralInRange<std::int32_t>(-largestCurveRadius, largestCurveRadius);
    };
    switch (input.ConsumeIntegralInRange(0, 11)) {
    case 0: {
        const models::RadialAttenuationResult result =
            models::RadialAttenuation(whole(), whole(), kindOf(input));
        requireFinite(result.efficiency);
        if (result.attenuation)
            requireFinite(*result.attenuation);
        break;
    }
    case 1:
        models::RadialLossCurve(radius(), kindOf(input), finitePoints);
        break;
    case 2:
        requireFinite(models::OffsetForAttenuation(whole(), whole(), kindOf(input)));
        break;
    case 3:
        models::RadialOffsetTable(whole(), kindOf(input), finiteRows);
        break;
    case 4:
        requireFinite(models::SingleModeGapAttenuation(whole(), whole()));
        break;
    case 5:
        requireFinite(models::MultimodeGapAttenuation(whole(), whole(), numberOf(input),
                                                      numberOf(input), numberOf(input)));
        break;
    case 6:
        models::SingleModeGapLossCurve(radius(), finitePoints);
        break;
    case 7:
        models::MultimodeGapLossCurve(radius(), numberOf(input), numberOf(input), numberOf(input),
                                      finitePoints);
        break;
    case 8:
        requireFinite(models::GapForAttenuation(small(), whole(), small(), small(), small()));
        break;
    case 9:
        models::GapTableRows(small(), small(), small(), small(), finiteRows);
        break;
    case 10:
        requireFinite(models::AngularAttenuation(numberOf(input, 400), numberOf(input),
                                                 numberOf(input), numberOf(input)));
        break;
    default:
        models::AngularLossCurve(numberOf(input), numberOf(input), numberOf(input), finitePoints);
        models::TiltAngleForAttenuation(numberOf(input, 40), small(), small(), small());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    inputText = std::string_view(reinterpret_cast<const char*>(data), size);
    curvePoints = 0;
    FuzzedDataProvider input(data, size);
    try {
        runModel(input);
    } catch (const core::CommandError&) {
    } catch (const CurveFollowed&) {
    }
    return 0;
}
