// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's summary: every curve named, the ranges written as the readout writes numbers.
#include "chart/chart_summary.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartSummary, NamesEveryCurveAndWritesTheRangesInTheReadoutsFormat) {
    EXPECT_EQ(
        toolkit::chartSummary(
            {"a = 3 мкм", "a = 4 мкм"},
            {.title = "Смещение, мкм", .lowest = 0.0001, .highest = 4.68009999999998}, 4,
            {.title = "Затухание, дБ", .lowest = 9.26504993154e-5, .highest = 13.0102999566398},
            938, ","),
        "Кривые: a = 3 мкм; a = 4 мкм. Ось x: Смещение, мкм, от 0,0001 до 4,6801. "
        "Ось y: Затухание, дБ, от 9,26505E-5 до 13,0103. Точек: 938.");
}

TEST(ChartSummary, LeavesOutWhatIsNotThere) {
    EXPECT_EQ(toolkit::chartSummary({}, {.title = "Смещение, мкм"}, 0, {.title = "Затухание, дБ"},
                                    0, ","),
              "Ось x: Смещение, мкм. Ось y: Затухание, дБ. Точек: 0.");
    EXPECT_EQ(toolkit::chartSummary({""}, {}, 0, {}, 0, "."), "Точек: 0.");
}

} // namespace
