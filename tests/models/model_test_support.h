// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors.h"
#include "core/number_format.h"
#include "models/loss_curve.h"

#include <cstddef>
#include <string>
#include <vector>

namespace model_tests {

inline const std::string invalidOperation = "Invalid floating point operation";
inline const std::string divisionByZero = "Floating point division by zero";
inline const std::string floatingOverflow = "Floating point overflow";
inline const std::string integerOverflow = "Integer overflow";
inline const std::string tooManyPoints = "Слишком много точек для графика (более 1000000)";

// A value as the windows show it.
inline std::string shown(double value) {
    return core::formatGeneral(value, ".");
}

// The message of the command error that call raises, empty when it raises none.
template <class Call> std::string errorOf(Call call) {
    try {
        call();
    } catch (const core::CommandError& error) {
        return error.what();
    }
    return "";
}

struct Point {
    double x;
    double y;
};

// The points a curve hands over and the message of the error that ends it, if any.
struct RecordedCurve {
    std::vector<Point> points;
    std::string error;
};

template <class Draw> RecordedCurve recordCurve(Draw draw) {
    RecordedCurve curve;
    curve.error = errorOf([&] {
        draw([&](double x, double y) { curve.points.push_back({x, y}); });
    });
    return curve;
}

// Counts the points without keeping them, for curves that run to the point limit.
struct CountedCurve {
    std::size_t count = 0;
    std::string error;
};

template <class Draw> CountedCurve countCurve(Draw draw) {
    CountedCurve curve;
    curve.error = errorOf([&] { draw([&](double, double) { ++curve.count; }); });
    return curve;
}

struct Row {
    std::int32_t a;
    double value;
};

template <class Fill> std::vector<Row> recordTable(Fill fill) {
    std::vector<Row> rows;
    fill([&](std::int32_t a, double value) { rows.push_back({a, value}); });
    return rows;
}

} // namespace model_tests
