// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph request's reader: titles and parameters from the texts alone, the fields converted
// only when the points are asked for, no points without a kind.
#include "tasks/curve_reader.h"

#include "core/errors.h"
#include "task_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace task_tests;

struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

Points pointsOf(const tasks::CurveSource& source) {
    Points points;
    source.points([&](double x, double y) {
        points.x.push_back(x);
        points.y.push_back(y);
    });
    return points;
}

std::string conversionMessage(const tasks::CurveSource& source) {
    try {
        pointsOf(source);
    } catch (const core::ConversionError& error) {
        return error.message();
    }
    return "no error";
}

TEST(RadialCurveSource, TitlesAndParametersThenTheCurveOfTheKind) {
    const tasks::CurveSource source = tasks::radialCurveSource({.radius = "3", .offset = "0"}, 0);
    EXPECT_EQ(source.titles.bottomAxis, "Смещение, мкм");
    EXPECT_EQ(source.titles.chart, "График зависимости потерь от смещения");
    EXPECT_EQ(
        source.parameters,
        (Lines{"a = 3 мкм",
               "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод"}));
    EXPECT_TRUE(source.kindChosen);
    const Points points = pointsOf(source);
    ASSERT_EQ(points.x.size(), 469U);
    EXPECT_EQ(points.x.front(), 0.0001);
}

TEST(RadialCurveSource, NoKindNoPoints) {
    const tasks::CurveSource source = tasks::radialCurveSource({.radius = "3", .offset = "0"}, {});
    EXPECT_FALSE(source.kindChosen);
    EXPECT_EQ(source.parameters, (Lines{"a = 3 мкм", ""}));
    EXPECT_TRUE(pointsOf(source).x.empty());
}

TEST(RadialCurveSource, TheOffsetIsConvertedThoughUnused) {
    EXPECT_EQ(conversionMessage(tasks::radialCurveSource({.radius = "3", .offset = "x"}, 0)),
              "'x' is not a valid integer value");
    EXPECT_EQ(conversionMessage(tasks::radialCurveSource({.radius = "", .offset = "x"}, {})),
              "'' is not a valid integer value");
}

tasks::GapFieldTexts initialGapTexts() {
    return {.medium = "1", .core = "2", .gap = "0", .radius = "3", .cladding = "1"};
}

TEST(GapCurveSource, PointsOfEachKind) {
    const tasks::CurveSource multimode = tasks::gapCurveSource(initialGapTexts(), 1);
    EXPECT_EQ(multimode.titles.bottomAxis, "Расстояние между ВС, мкм");
    EXPECT_EQ(multimode.titles.chart,
              "График зависимости потерь от расстояния между торцами волоконных световодов");
    EXPECT_EQ(multimode.parameters,
              (Lines{"a = 3 мкм", "n0 = 1", "n1 = 2", "n2 = 1", "Многомодовое"}));
    EXPECT_EQ(pointsOf(multimode).x.size(), 443U);
    EXPECT_EQ(pointsOf(tasks::gapCurveSource(initialGapTexts(), 0)).x.size(), 5000U);
    const tasks::CurveSource none = tasks::gapCurveSource(initialGapTexts(), {});
    EXPECT_FALSE(none.kindChosen);
    EXPECT_TRUE(pointsOf(none).x.empty());
}

TEST(GapCurveSource, TheGapIsNotReadTheOthersAreInOrder) {
    tasks::GapFieldTexts texts = initialGapTexts();
    texts.gap = "not read";
    texts.medium = "m";
    texts.core = "c";
    EXPECT_EQ(conversionMessage(tasks::gapCurveSource(texts, 1)),
              "'m' is not a valid integer value");
    texts.radius = "r";
    EXPECT_EQ(conversionMessage(tasks::gapCurveSource(texts, {})),
              "'r' is not a valid integer value");
}

TEST(AngularCurveSource, NinetyOnePointsWithTheSeparator) {
    const tasks::CurveSource source = tasks::angularCurveSource(
        {.angle = "not read", .medium = "1,0", .core = "2", .cladding = "1"}, ",");
    EXPECT_EQ(source.titles.bottomAxis, "Угол рассогласования, градусы");
    EXPECT_EQ(source.parameters, (Lines{"n0 = 1,0", "n1 = 2", "n2 = 1"}));
    const Points points = pointsOf(source);
    ASSERT_EQ(points.x.size(), 91U);
    EXPECT_EQ(points.x.front(), 0);
    EXPECT_EQ(points.y.front(), 0);
    EXPECT_EQ(points.x.back(), 90);
    EXPECT_EQ(conversionMessage(tasks::angularCurveSource(
                  {.angle = "0", .medium = "1,0", .core = "2", .cladding = "1"}, ".")),
              "'1,0' is not a valid floating point value");
}

} // namespace
