// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter windows' picks and save buttons, without a window: refusals, results, the save
// button's visibility, tables and reports, and faults part way through a table.
#include "tasks/parameter_runs.h"

#include "task_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace task_tests;
using tasks::Refusal;

const std::string blanks(23, ' ');
const std::string stepUniformText =
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод";

// A pick's expected outcome.
struct PickExpectation {
    std::optional<std::string> error = std::nullopt;
    Refusal refusal = Refusal::None;
    bool showsSaveButton = false;
    std::optional<std::string> shown = std::nullopt;
};

void expectPick(const tasks::PickOutcome& outcome, const PickExpectation& expected) {
    EXPECT_EQ(outcome.error, expected.error);
    EXPECT_EQ(outcome.refusal, expected.refusal);
    EXPECT_EQ(outcome.showsSaveButton, expected.showsSaveButton);
    EXPECT_EQ(outcome.shown, expected.shown);
}

PickExpectation shownWithButton(const char* result) {
    return {.showsSaveButton = true, .shown = result};
}

// ---- radial offset: the offset for a radius picked

struct OffsetPickRow {
    const char* name;
    tasks::OffsetInput input;
    PickExpectation expected;
    const char* separator = ".";
};

const OffsetPickRow offsetPickRows[] = {
    {.name = "initial texts no kind: nothing",
     .input = {.attenuation = "1", .radius = "3"},
     .expected = {.refusal = Refusal::NoFibreKind}},
    {.name = "step uniform radius 3",
     .input = {.attenuation = "1", .radius = "3", .kind = 0},
     .expected = shownWithButton("0.96408639972993")},
    {.name = "step uniform radius 62 with a comma",
     .input = {.attenuation = "1", .radius = "62", .kind = 0},
     .expected = shownWithButton("19,9244522610852"),
     .separator = ","},
    {.name = "10 dB step cladding radius 3",
     .input = {.attenuation = "10", .radius = "3", .kind = 1},
     .expected = shownWithButton("5.4")},
    {.name = "a negative attenuation gives a negative offset",
     .input = {.attenuation = "-3", .radius = "3", .kind = 0},
     .expected = shownWithButton("-4.66529210141662")},
    {.name = "attenuation 0: nothing",
     .input = {.attenuation = "0", .radius = "3", .kind = 0},
     .expected = {.refusal = Refusal::ZeroAttenuationOrRadius}},
    {.name = "radius 0 typed: nothing",
     .input = {.attenuation = "1", .radius = "0", .kind = 0},
     .expected = {.refusal = Refusal::ZeroAttenuationOrRadius}},
    {.name = "attenuation 1.5: not a whole number, no button",
     .input = {.attenuation = "1.5", .radius = "3", .kind = 0},
     .expected = {.error = notInteger("1.5")}},
    {.name = "radius typed as letters, before the kind is looked at",
     .input = {.attenuation = "1", .radius = "ab"},
     .expected = {.error = notInteger("ab")}},
};

class OffsetPick : public testing::TestWithParam<OffsetPickRow> {};

TEST_P(OffsetPick, ShowsTheOffsetOrNothing) {
    expectPick(tasks::offsetPick(GetParam().input, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, OffsetPick, testing::ValuesIn(offsetPickRows), RowName{});

TEST(OffsetTable, HeaderThenSixtyRowsInAscendingRadius) {
    const tasks::SaveOutcome outcome =
        tasks::offsetTable({.attenuation = "1", .radius = "3", .kind = 0}, ".");
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.refusal, Refusal::None);
    ASSERT_EQ(outcome.report.size(), 64U);
    EXPECT_EQ(outcome.report[0], "Затухание = 1 дБ");
    EXPECT_EQ(outcome.report[1], "Вид волокна:");
    EXPECT_EQ(outcome.report[2], stepUniformText);
    EXPECT_EQ(outcome.report[3], "Радиус сердцевины(мкм) Смещение(мкм)");
    EXPECT_EQ(outcome.report[4], "3" + blanks + "0.96408639972993");
    EXPECT_EQ(outcome.report[5], "4" + blanks + "1.28544853297324");
    EXPECT_EQ(outcome.report[63], "62" + blanks + "19.9244522610852");
}

TEST(OffsetTable, HeaderRepeatsTheAttenuationAsTyped) {
    const tasks::SaveOutcome typed = tasks::offsetTable({.attenuation = "05", .kind = 0}, ".");
    const tasks::SaveOutcome plain = tasks::offsetTable({.attenuation = "5", .kind = 0}, ".");
    ASSERT_EQ(typed.report.size(), 64U);
    EXPECT_EQ(typed.report[0], "Затухание = 05 дБ");
    EXPECT_EQ(Lines(typed.report.begin() + 1, typed.report.end()),
              Lines(plain.report.begin() + 1, plain.report.end()));
}

TEST(OffsetTable, ARadiusThatDoesNotConvertStopsItBeforeAnyLine) {
    const tasks::SaveOutcome outcome =
        tasks::offsetTable({.attenuation = "1", .radius = "x", .kind = 0}, ".");
    EXPECT_EQ(outcome.error, notInteger("x"));
    EXPECT_TRUE(outcome.report.empty());
}

TEST(OffsetTable, NoKindIsRefused) {
    const tasks::SaveOutcome outcome = tasks::offsetTable({.attenuation = "1"}, ".");
    EXPECT_EQ(outcome.refusal, Refusal::NoFibreKind);
    EXPECT_TRUE(outcome.report.empty());
}

// ---- axial gap: the gap for a radius picked

tasks::GapParameterTexts gapTexts(const char* attenuation, const char* core = "2",
                                  const char* cladding = "1") {
    return {.attenuation = attenuation, .medium = "1", .core = core, .cladding = cladding};
}

struct GapPickRow {
    const char* name;
    tasks::GapPickInput input;
    PickExpectation expected;
};

const GapPickRow gapPickRows[] = {
    {.name = "initial texts no kind: nothing",
     .input = {.fields = gapTexts("1"), .radius = "3", .kindChosen = false},
     .expected = {.refusal = Refusal::NoFibreKind}},
    {.name = "initial texts radius 3",
     .input = {.fields = gapTexts("1"), .radius = "3", .kindChosen = true},
     .expected = shownWithButton("0.190353937642336")},
    {.name = "initial texts radius 62",
     .input = {.fields = gapTexts("1"), .radius = "62", .kindChosen = true},
     .expected = shownWithButton("3.93398137794161")},
    {.name = "10 dB radius 3",
     .input = {.fields = gapTexts("10"), .radius = "3", .kindChosen = true},
     .expected = shownWithButton("3.645")},
    {.name = "20 dB radius 3",
     .input = {.fields = gapTexts("20"), .radius = "3", .kindChosen = true},
     .expected = shownWithButton("4.41045")},
    {.name = "minus 3 dB radius 3",
     .input = {.fields = gapTexts("-3"), .radius = "3", .kindChosen = true},
     .expected = shownWithButton("4.45746184018746")},
    {.name = "n1 equal n2: gap 0",
     .input = {.fields = gapTexts("1", "2", "2"), .radius = "3", .kindChosen = true},
     .expected = shownWithButton("0")},
    {.name = "n2 above n1: a negative gap",
     .input = {.fields = gapTexts("1", "2", "3"), .radius = "3", .kindChosen = true},
     .expected = shownWithButton("-0.317256562737227")},
    {.name = "attenuation 0: nothing",
     .input = {.fields = gapTexts("0"), .radius = "3", .kindChosen = true},
     .expected = {.refusal = Refusal::ZeroAttenuationOrRadius}},
    {.name = "n1 0: the button, then the fault",
     .input = {.fields = gapTexts("1", "0"), .radius = "3", .kindChosen = true},
     .expected = {.error = divisionByZero, .showsSaveButton = true}},
    {.name = "attenuation 1,5: not a whole number",
     .input = {.fields = gapTexts("1,5"), .radius = "3", .kindChosen = true},
     .expected = {.error = notInteger("1,5")}},
};

class GapPick : public testing::TestWithParam<GapPickRow> {};

TEST_P(GapPick, ShowsTheGapOrNothing) {
    expectPick(tasks::gapPick(GetParam().input, "."), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GapPick, testing::ValuesIn(gapPickRows), RowName{});

TEST(GapTable, HeaderOfTheTextsAsTheyStandThenSixtyRows) {
    const tasks::SaveOutcome outcome = tasks::gapTable(gapTexts("1"), "Многомодовое", ".");
    EXPECT_FALSE(outcome.error);
    ASSERT_EQ(outcome.report.size(), 65U);
    const Lines header{"Затухание = 1 дБ", "Показатель реломления среды = 1",
                       "Показатель преломления сердцевины = 2",
                       "Показатель преломления оболочки = 1", "Вид волокна:Многомодовое"};
    EXPECT_EQ(Lines(outcome.report.begin(), outcome.report.begin() + 5), header);
    EXPECT_EQ(outcome.report[5], "3" + blanks + "0.190353937642336");
    EXPECT_EQ(outcome.report[64], "62" + blanks + "3.93398137794161");
}

TEST(GapTable, WritesTheKindAsTypedAndRefusesNoAttenuation) {
    const tasks::SaveOutcome outcome = tasks::gapTable(gapTexts("0"), "", ".");
    ASSERT_EQ(outcome.report.size(), 65U);
    EXPECT_EQ(outcome.report[4], "Вид волокна:");
    for (std::size_t row = 5; row < outcome.report.size(); ++row)
        EXPECT_TRUE(outcome.report[row].ends_with(blanks + "0")) << outcome.report[row];
}

TEST(GapTable, AFaultBeforeTheFirstRowKeepsTheHeader) {
    const tasks::SaveOutcome outcome = tasks::gapTable(gapTexts("1", "0"), "Многомодовое", ".");
    EXPECT_EQ(outcome.error, divisionByZero);
    EXPECT_EQ(outcome.report.size(), 5U);
}

TEST(GapTable, AConversionErrorWritesNothing) {
    const tasks::SaveOutcome outcome = tasks::gapTable(gapTexts("1", "x"), "Многомодовое", ".");
    EXPECT_EQ(outcome.error, notInteger("x"));
    EXPECT_TRUE(outcome.report.empty());
}

// ---- tilt: the angle for an attenuation chosen

struct TiltRow {
    const char* name;
    tasks::TiltFieldTexts fields;
    PickExpectation expected;
    const char* separator = ".";
};

tasks::TiltFieldTexts tiltTexts(const char* attenuation, const char* medium = "1",
                                const char* core = "2", const char* cladding = "1") {
    return {.attenuation = attenuation, .medium = medium, .core = core, .cladding = cladding};
}

const TiltRow tiltRows[] = {
    {.name = "0.1 dB", .fields = tiltTexts("0.1"), .expected = shownWithButton("7")},
    {.name = "1 dB", .fields = tiltTexts("1"), .expected = shownWithButton("64")},
    {.name = "1,5 dB with a comma",
     .fields = tiltTexts("1,5"),
     .expected = shownWithButton("91"),
     .separator = ","},
    {.name = "5 dB: above 90 not capped",
     .fields = tiltTexts("5"),
     .expected = shownWithButton("212")},
    {.name = "n1 equal n2: 0",
     .fields = tiltTexts("1", "1", "2", "2"),
     .expected = shownWithButton("0")},
    {.name = "n2 above n1: the button stays, the fault",
     .fields = tiltTexts("1", "1", "2", "3"),
     .expected = {.error = invalidOperation, .showsSaveButton = true}},
    {.name = "n0 0: division by zero",
     .fields = tiltTexts("1", "0"),
     .expected = {.error = divisionByZero, .showsSaveButton = true}},
    {.name = "attenuation typed as letters",
     .fields = tiltTexts("x"),
     .expected = {.error = notFloat("x"), .showsSaveButton = true}},
    {.name = "an index 1.5: whole numbers only",
     .fields = tiltTexts("1", "1.5"),
     .expected = {.error = notInteger("1.5"), .showsSaveButton = true}},
};

class TiltPick : public testing::TestWithParam<TiltRow> {};

TEST_P(TiltPick, ShowsTheAngleAndTheButtonFirst) {
    expectPick(tasks::tiltPick(GetParam().fields, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TiltPick, testing::ValuesIn(tiltRows), RowName{});

TEST(TiltReport, FiveLinesOfTheTextsAndTheAngleAfresh) {
    const tasks::SaveOutcome outcome = tasks::tiltReport(tiltTexts("7"), ".");
    EXPECT_FALSE(outcome.error);
    const tasks::SaveOutcome one = tasks::tiltReport(tiltTexts("1"), ".");
    EXPECT_EQ(one.report,
              (Lines{"Затухание = 1 дБ", "Показатель реломления среды = 1",
                     "Показатель преломления сердцевины = 2", "Показатель преломления оболочки = 1",
                     "Угол рассогласования = 64 (градусы)"}));
    ASSERT_EQ(outcome.report.size(), 5U);
    EXPECT_EQ(outcome.report[0], "Затухание = 7 дБ");
}

TEST(TiltReport, AFailureWritesNothing) {
    const tasks::SaveOutcome outcome = tasks::tiltReport(tiltTexts("1", "1", "2", "3"), ".");
    EXPECT_EQ(outcome.error, invalidOperation);
    EXPECT_TRUE(outcome.report.empty());
}

TEST(TiltAttenuationTexts, FiftyItemsWithoutRoundingTails) {
    for (const char* separator : {".", ","}) {
        const std::vector<std::string> texts = tasks::tiltAttenuationTexts(separator);
        ASSERT_EQ(texts.size(), 50U);
        EXPECT_EQ(texts[0], std::string("0") + separator + "1");
        EXPECT_EQ(texts[9], "1");
        EXPECT_EQ(texts[10], std::string("1") + separator + "1");
        EXPECT_EQ(texts[49], "5");
        for (const std::string& text : texts)
            EXPECT_LE(text.size(), 3U) << text;
    }
}

} // namespace
