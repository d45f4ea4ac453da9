// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's axis rules, worked by hand: the step of 1, 2 or 5 times a power of ten, the range
// widened to whole steps, and the ticks with their labels.

#include "chart/axis_scale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using toolkit::AxisScale;

template <class Row> std::string rowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

struct StepCase {
    const char* name;
    double span;
    int maximumTicks;
    double step;
};

void PrintTo(const StepCase& row, std::ostream* out) {
    *out << row.name;
}

class NiceStep : public testing::TestWithParam<StepCase> {};

TEST_P(NiceStep, IsTheSmallestOneTwoOrFiveThatKeepsToTheTicks) {
    EXPECT_DOUBLE_EQ(toolkit::niceStep(GetParam().span, GetParam().maximumTicks), GetParam().step);
}

// rough = span / ticks; the power of ten at or below it; then 1, 2, 5 or 10 of that power.
const StepCase stepCases[] = {
    {.name = "rough_2_is_a_2", .span = 10, .maximumTicks = 5, .step = 2},
    {.name = "rough_1_is_a_1", .span = 10, .maximumTicks = 10, .step = 1},
    {.name = "rough_3_33_takes_5", .span = 10, .maximumTicks = 3, .step = 5},
    {.name = "rough_10_is_the_next_power", .span = 10, .maximumTicks = 1, .step = 10},
    {.name = "rough_7_takes_10", .span = 7, .maximumTicks = 1, .step = 10},
    {.name = "radial_curve_rough_0_52_takes_1", .span = 4.68, .maximumTicks = 9, .step = 1},
    {.name = "rough_0_075_takes_0_1", .span = 0.3, .maximumTicks = 4, .step = 0.1},
    {.name = "rough_0_185_takes_0_2", .span = 0.74, .maximumTicks = 4, .step = 0.2},
    {.name = "rough_0_00012_takes_0_0002", .span = 0.0012, .maximumTicks = 10, .step = 0.0002},
    {.name = "rough_3500_takes_5000", .span = 35000, .maximumTicks = 10, .step = 5000},
};

INSTANTIATE_TEST_SUITE_P(AxisScale, NiceStep, testing::ValuesIn(stepCases), rowName<StepCase>);

struct ScaleCase {
    const char* name;
    double from;
    double to;
    int ticks; // at most
    bool exact = false;
    AxisScale expect;
};

void PrintTo(const ScaleCase& row, std::ostream* out) {
    *out << row.name;
}

class Scale : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, CoversTheRangeInWholeStepsOrExactlyWhenZoomed) {
    const ScaleCase& row = GetParam();
    const AxisScale scale = row.exact ? toolkit::exactScale(row.from, row.to, row.ticks)
                                      : toolkit::niceScale(row.from, row.to, row.ticks);
    EXPECT_DOUBLE_EQ(scale.minimum, row.expect.minimum);
    EXPECT_DOUBLE_EQ(scale.maximum, row.expect.maximum);
    EXPECT_DOUBLE_EQ(scale.step, row.expect.step);
}

// Zoomed: the range as given. Else span / ticks gives the step as above, the ends go out to
// whole steps (span 9.4: step 2, 0.3 / 2 = 0.15 down to 0, 9.7 / 2 = 4.85 up to 5), and a
// range of one value is first widened by a tenth of it (3: 2.7 to 3.3, step 0.2, 13.5 steps
// down to 13, 16.5 up to 17), or by 1 around zero.
const ScaleCase scaleCases[] = {
    {.name = "whole_steps_already", .from = 0, .to = 10, .ticks = 5, .expect = {0, 10, 2}},
    {.name = "widened_to_steps", .from = 0.3, .to = 9.7, .ticks = 5, .expect = {0, 10, 2}},
    {.name = "negative_end_widens_down", .from = -7.5, .to = 3, .ticks = 5, .expect = {-10, 5, 5}},
    {.name = "one_value_by_a_tenth", .from = 3, .to = 3, .ticks = 5, .expect = {2.6, 3.4, 0.2}},
    {.name = "one_value_zero_by_one", .from = 0, .to = 0, .ticks = 4, .expect = {-1, 1, 0.5}},
    {.name = "one_negative_value", .from = -20, .to = -20, .ticks = 4, .expect = {-22, -18, 1}},
    {.name = "radial_curve", .from = 0.0001, .to = 4.6801, .ticks = 9, .expect = {0, 5, 1}},
    {.name = "zoomed_exactly",
     .from = 2.13,
     .to = 2.87,
     .ticks = 4,
     .exact = true,
     .expect = {2.13, 2.87, 0.2}},
};

INSTANTIATE_TEST_SUITE_P(AxisScale, Scale, testing::ValuesIn(scaleCases), rowName<ScaleCase>);

struct TicksCase {
    const char* name;
    AxisScale scale;
    const char* decimalSeparator = ".";
    std::vector<double> values;
    std::vector<QString> labels;
};

void PrintTo(const TicksCase& row, std::ostream* out) {
    *out << row.name;
}

class Ticks : public testing::TestWithParam<TicksCase> {};

TEST_P(Ticks, StandAtWholeStepsLabelledWithTheDecimalsOfTheStep) {
    const TicksCase& row = GetParam();
    const std::vector<toolkit::Tick> ticks =
        toolkit::ticksOf(row.scale, QString::fromUtf8(row.decimalSeparator));
    std::vector<QString> labels;
    for (const toolkit::Tick& tick : ticks)
        labels.push_back(tick.label);
    EXPECT_EQ(labels, row.labels);
    ASSERT_EQ(ticks.size(), row.values.size());
    for (std::size_t index = 0; index < ticks.size(); ++index)
        EXPECT_DOUBLE_EQ(ticks[index].value, row.values[index]) << index;
}

const TicksCase ticksCases[] = {
    {.name = "whole_numbers",
     .scale = {0, 10, 2},
     .values = {0, 2, 4, 6, 8, 10},
     .labels = {"0", "2", "4", "6", "8", "10"}},
    {.name = "one_decimal_with_a_comma",
     .scale = {2.6, 3.4, 0.2},
     .decimalSeparator = ",",
     .values = {2.6, 2.8, 3.0, 3.2, 3.4},
     .labels = {"2,6", "2,8", "3,0", "3,2", "3,4"}},
    // 2.13 / 0.2 = 10.65 up to 11, 2.87 / 0.2 = 14.35 down to 14.
    {.name = "zoomed_range_ticks_inside_it",
     .scale = {2.13, 2.87, 0.2},
     .values = {2.2, 2.4, 2.6, 2.8},
     .labels = {"2.2", "2.4", "2.6", "2.8"}},
    // lg 0.05 = -1.3: two decimals.
    {.name = "a_step_of_5_hundredths_takes_two_decimals",
     .scale = {0, 0.2, 0.05},
     .values = {0, 0.05, 0.1, 0.15, 0.2},
     .labels = {"0.00", "0.05", "0.10", "0.15", "0.20"}},
    {.name = "negative_values",
     .scale = {-20, 20, 10},
     .values = {-20, -10, 0, 10, 20},
     .labels = {"-20", "-10", "0", "10", "20"}},
    // 0.3 / 0.1 is 2.9999999999999996 in doubles: the end still gets its tick.
    {.name = "an_end_a_rounding_short_of_a_step",
     .scale = {0.1, 0.3, 0.1},
     .values = {0.1, 0.2, 0.3},
     .labels = {"0.1", "0.2", "0.3"}},
    {.name = "a_range_between_two_ticks_has_none",
     .scale = {2.01, 2.09, 0.1},
     .values = {},
     .labels = {}},
};

INSTANTIATE_TEST_SUITE_P(AxisScale, Ticks, testing::ValuesIn(ticksCases), rowName<TicksCase>);

} // namespace
