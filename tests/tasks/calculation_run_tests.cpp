// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Просчитать" of the three calculation windows, without a window: resets, notices, results,
// report lines and errors from the field texts as typed.
#include "tasks/calculation_runs.h"

#include "task_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace task_tests;
using tasks::Notice;

const std::string stepUniformText =
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод";
const std::string stepCladdingText =
    "Со ступенчатым профилемпоказателя преломления и учетом мод оболочки";
const std::string gradedUniformText =
    "С градиентным профилем показателя преломления и однородным возбуждением мод";

// ---- radial offset

Lines radialLines(const std::string& radius, const std::string& offset, const std::string& kind,
                  const std::string& attenuation) {
    return {"Радиус сердцевины = " + radius + " мкм", "Смещение = " + offset + " мкм",
            "Вид волокна: " + kind, "Затухание " + attenuation + " дБ"};
}

const std::string kindTexts[] = {stepUniformText, stepCladdingText, gradedUniformText};

// A press that computes: the shown texts, and the report of the numbers and the kind.
struct RadialResultRow {
    const char* name;
    const char* radius = "3";
    const char* offset = "0";
    std::size_t kind = 0;
    const char* separator = ".";
    const char* efficiency;
    const char* attenuation;
};

const RadialResultRow radialResultRows[] = {
    {.name = "initial texts step uniform", .efficiency = "1", .attenuation = "0"},
    {.name = "a 3 x 2",
     .offset = "2",
     .efficiency = "0.573333333333333",
     .attenuation = "2.41592807812113"},
    {.name = "a 3 x 2 with a comma",
     .offset = "2",
     .separator = ",",
     .efficiency = "0,573333333333333",
     .attenuation = "2,41592807812113"},
    {.name = "a 50 x 65",
     .radius = "50",
     .offset = "65",
     .efficiency = "0.168",
     .attenuation = "7.74690718274137"},
    {.name = "x the diameter: eta negative",
     .offset = "6",
     .efficiency = "-0.28",
     .attenuation = "полное затухание"},
    {.name = "x the diameter step cladding: eta 0",
     .offset = "6",
     .kind = 1,
     .efficiency = "0",
     .attenuation = "полное затухание"},
    {.name = "a 17 x 20 graded: eta just below 0",
     .radius = "17",
     .offset = "20",
     .kind = 2,
     .efficiency = "-1.0842021724855E-19",
     .attenuation = "полное затухание"},
    {.name = "a 999 x 999 beyond the spin range",
     .radius = "999",
     .offset = "999",
     .kind = 1,
     .efficiency = "0.5",
     .attenuation = "3.01029995663981"},
};

class RadialResult : public testing::TestWithParam<RadialResultRow> {};

TEST_P(RadialResult, ShowsAndReportsTheNumbers) {
    const RadialResultRow& row = GetParam();
    const tasks::RadialCalculationOutcome outcome =
        tasks::radialCalculation({.fields = {.radius = row.radius, .offset = row.offset},
                                  .kind = row.kind,
                                  .attenuationShown = "9"},
                                 row.separator);
    EXPECT_FALSE(outcome.error);
    EXPECT_FALSE(outcome.reset);
    EXPECT_EQ(outcome.notice, Notice::None);
    ASSERT_TRUE(outcome.shown);
    EXPECT_EQ(outcome.shown->efficiency, row.efficiency);
    EXPECT_EQ(outcome.shown->attenuation, row.attenuation);
    EXPECT_EQ(outcome.report,
              radialLines(row.radius, row.offset, kindTexts[row.kind], row.attenuation));
}

INSTANTIATE_TEST_SUITE_P(Rows, RadialResult, testing::ValuesIn(radialResultRows), RowName{});

// Fields the window does not accept: reset to "3" and "0", reported as 0 and 0, no message.
struct RadialResetRow {
    const char* name;
    const char* radius = "3";
    const char* offset = "0";
};

const RadialResetRow radialResetRows[] = {
    {.name = "radius 03", .radius = "03"},
    {.name = "radius 0", .radius = "0"},
    {.name = "radius 1000", .radius = "1000"},
    {.name = "radius empty", .radius = ""},
    {.name = "offset 05", .offset = "05"},
    {.name = "offset 00", .offset = "00"},
    {.name = "offset 1000", .offset = "1000"},
    {.name = "offset empty", .offset = ""},
    {.name = "radius of four digits", .radius = "4444"},
};

class RadialReset : public testing::TestWithParam<RadialResetRow> {};

TEST_P(RadialReset, ResetsAndReportsZeros) {
    const tasks::RadialCalculationOutcome outcome = tasks::radialCalculation(
        {.fields = {.radius = GetParam().radius, .offset = GetParam().offset},
         .kind = 0,
         .attenuationShown = "0.5"},
        ".");
    EXPECT_FALSE(outcome.error);
    ASSERT_TRUE(outcome.reset);
    EXPECT_EQ(outcome.reset->radius, "3");
    EXPECT_EQ(outcome.reset->offset, "0");
    EXPECT_EQ(outcome.notice, Notice::None);
    EXPECT_FALSE(outcome.shown);
    EXPECT_EQ(outcome.report, radialLines("0", "0", stepUniformText, "0.5"));
}

INSTANTIATE_TEST_SUITE_P(Rows, RadialReset, testing::ValuesIn(radialResetRows), RowName{});

// A press that stops at a conversion error changes nothing; the conversions run in the order
// leading radius character, leading offset character, whole offset, whole radius.
struct RadialErrorRow {
    const char* name;
    const char* radius = "3";
    const char* offset = "0";
    std::string error;
};

const RadialErrorRow radialErrorRows[] = {
    {.name = "radius leading a letter", .radius = "x3", .error = notInteger("x")},
    {.name = "offset leading a letter", .offset = "x5", .error = notInteger("x")},
    {.name = "whole offset before whole radius",
     .radius = "3x",
     .offset = "5x",
     .error = notInteger("5x")},
    {.name = "whole radius", .radius = "3x", .offset = "5", .error = notInteger("3x")},
    {.name = "two characters of three bytes each", .radius = "3€", .error = notInteger("3€")},
    {.name = "one character beyond the basic plane", .offset = "😀", .error = notInteger("😀")},
};

class RadialError : public testing::TestWithParam<RadialErrorRow> {};

TEST_P(RadialError, ChangesNothing) {
    const tasks::RadialCalculationOutcome outcome = tasks::radialCalculation(
        {.fields = {.radius = GetParam().radius, .offset = GetParam().offset}, .kind = 0}, ".");
    EXPECT_EQ(outcome.error, GetParam().error);
    EXPECT_FALSE(outcome.reset);
    EXPECT_FALSE(outcome.shown);
    EXPECT_TRUE(outcome.report.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RadialError, testing::ValuesIn(radialErrorRows), RowName{});

TEST(RadialNotice, InitialTextsWithoutAKindReportAnEmptyKindAndAttenuation) {
    const tasks::RadialCalculationOutcome outcome =
        tasks::radialCalculation({.fields = {.radius = "3", .offset = "0"}}, ".");
    EXPECT_EQ(outcome.notice, Notice::FibreKind);
    EXPECT_FALSE(outcome.shown);
    // "Затухание  дБ" with two blanks: the attenuation has not been shown yet.
    EXPECT_EQ(outcome.report, radialLines("3", "0", "", ""));
}

TEST(RadialNotice, AnOffsetBeyondTheDiameterWarnsBeforeTheKindIsLookedAt) {
    const tasks::RadialCalculationOutcome outcome = tasks::radialCalculation(
        {.fields = {.radius = "3", .offset = "7"}, .attenuationShown = "2.41592807812113"}, ".");
    EXPECT_EQ(outcome.notice, Notice::OffsetBeyondDiameter);
    EXPECT_FALSE(outcome.shown);
    EXPECT_EQ(outcome.report, radialLines("3", "7", "", "2.41592807812113"));
}

TEST(RadialNotice, OffsetExactlyTheDiameterIsAccepted) {
    const tasks::RadialCalculationOutcome outcome =
        tasks::radialCalculation({.fields = {.radius = "3", .offset = "6"}, .kind = 1}, ".");
    EXPECT_EQ(outcome.notice, Notice::None);
    EXPECT_TRUE(outcome.shown);
}

// ---- axial gap

struct GapRow {
    const char* name;
    tasks::GapFieldTexts fields = {
        .medium = "1", .core = "2", .gap = "0", .radius = "3", .cladding = "1"};
    tasks::Choice kind = std::nullopt;
    const char* attenuationShown = "";
    const char* separator = ".";
    std::optional<std::string> error = std::nullopt;
    bool reset = false;
    Notice notice = Notice::None;
    std::optional<std::string> shown = std::nullopt;
    // The report's kind line and last line; the others repeat the fields after the press.
    const char* kindLine = "Вид волокна: ";
    const char* attenuationLine = "Затухание =  дБ";
};

constexpr tasks::Choice singleMode = 0;
constexpr tasks::Choice multimode = 1;

tasks::GapFieldTexts withGap(const char* gap) {
    return {.medium = "1", .core = "2", .gap = gap, .radius = "3", .cladding = "1"};
}

const GapRow gapRows[] = {
    {.name = "initial texts no kind: the notice, seven lines", .notice = Notice::FibreKind},
    {.name = "initial texts single mode",
     .kind = singleMode,
     .shown = "6.02059991327962",
     .kindLine = "Вид волокна: Одномодовое",
     .attenuationLine = "Затухание = 6.02059991327962 дБ"},
    {.name = "initial texts multimode: 0",
     .kind = multimode,
     .shown = "0",
     .kindLine = "Вид волокна: Многомодовое",
     .attenuationLine = "Затухание = 0 дБ"},
    {.name = "gap 2 multimode",
     .fields = withGap("2"),
     .kind = multimode,
     .separator = ",",
     .shown = "4,77121254719662",
     .kindLine = "Вид волокна: Многомодовое",
     .attenuationLine = "Затухание = 4,77121254719662 дБ"},
    {.name = "gap 100 single mode",
     .fields = withGap("100"),
     .kind = singleMode,
     .shown = "80.0020625419462",
     .kindLine = "Вид волокна: Одномодовое",
     .attenuationLine = "Затухание = 80.0020625419462 дБ"},
    {.name = "gap 5 multimode: the root term reaches 1",
     .fields = withGap("5"),
     .kind = multimode,
     .error = invalidOperation},
    {.name = "n1 equal n2 gap 0 multimode",
     .fields = {.medium = "1", .core = "2", .gap = "0", .radius = "3", .cladding = "2"},
     .kind = multimode,
     .error = invalidOperation},
    {.name = "n1 equal n2 gap 1 multimode",
     .fields = {.medium = "1", .core = "2", .gap = "1", .radius = "3", .cladding = "2"},
     .kind = multimode,
     .error = divisionByZero},
    {.name = "gap 05: reset, the result shown before repeated",
     .fields = withGap("05"),
     .kind = multimode,
     .attenuationShown = "4.77121254719662",
     .reset = true,
     .kindLine = "Вид волокна: Многомодовое",
     .attenuationLine = "Затухание = 4.77121254719662 дБ"},
    {.name = "n0 10 from the spin button: reset",
     .fields = {.medium = "10", .core = "2", .gap = "0", .radius = "3", .cladding = "1"},
     .reset = true},
    {.name = "radius 03: reset",
     .fields = {.medium = "1", .core = "2", .gap = "0", .radius = "03", .cladding = "1"},
     .reset = true},
    {.name = "radius empty: reset",
     .fields = {.medium = "1", .core = "2", .gap = "0", .radius = "", .cladding = "1"},
     .reset = true},
    {.name = "radius 1000: reset",
     .fields = {.medium = "1", .core = "2", .gap = "0", .radius = "1000", .cladding = "1"},
     .reset = true},
    {.name = "gap leading a letter: its first character named",
     .fields = withGap("x5"),
     .error = notInteger("x")},
    {.name = "n0 a letter: named after gap and radius converted",
     .fields = {.medium = "x", .core = "y", .gap = "0", .radius = "3", .cladding = "1"},
     .error = notInteger("x")},
};

class GapCalculation : public testing::TestWithParam<GapRow> {};

TEST_P(GapCalculation, ShowsResetsAndReports) {
    const GapRow& row = GetParam();
    const tasks::GapCalculationOutcome outcome = tasks::gapCalculation(
        {.fields = row.fields, .kind = row.kind, .attenuationShown = row.attenuationShown},
        row.separator);
    EXPECT_EQ(outcome.error, row.error);
    EXPECT_EQ(outcome.shown, row.shown);
    EXPECT_EQ(outcome.notice, row.notice);
    ASSERT_EQ(outcome.reset.has_value(), row.reset);
    if (row.error) {
        EXPECT_TRUE(outcome.report.empty());
        return;
    }
    // After a reset the lines repeat the initial texts.
    const tasks::GapFieldTexts texts = row.reset ? withGap("0") : row.fields;
    if (row.reset) {
        EXPECT_EQ(outcome.reset->medium, texts.medium);
        EXPECT_EQ(outcome.reset->core, texts.core);
        EXPECT_EQ(outcome.reset->gap, texts.gap);
        EXPECT_EQ(outcome.reset->radius, texts.radius);
        EXPECT_EQ(outcome.reset->cladding, texts.cladding);
    }
    const Lines expected{
        "Радиус сердцевины = " + std::string(texts.radius) + " мкм",
        "Расстояние между торцами волоконных световодов = " + std::string(texts.gap) + " мкм",
        row.kindLine,
        "Показатель преломления среды = " + std::string(texts.medium),
        "Показатель преломления сердцевины = " + std::string(texts.core),
        "Показатель преломления оболочки = " + std::string(texts.cladding),
        row.attenuationLine,
    };
    EXPECT_EQ(outcome.report, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GapCalculation, testing::ValuesIn(gapRows), RowName{});

// ---- angular misalignment

struct AngularRow {
    const char* name;
    tasks::AngularFieldTexts fields = {.angle = "0", .medium = "1", .core = "2", .cladding = "1"};
    const char* separator = ".";
    std::optional<std::string> error = std::nullopt;
    std::optional<std::string> shown = std::nullopt;
};

tasks::AngularFieldTexts withAngle(const char* angle, const char* medium = "1",
                                   const char* core = "2", const char* cladding = "1") {
    return {.angle = angle, .medium = medium, .core = core, .cladding = cladding};
}

const AngularRow angularRows[] = {
    {.name = "initial texts: 0", .shown = "0"},
    {.name = "angle 0 any valid indices: 0", .fields = withAngle("0", "3", "5", "2"), .shown = "0"},
    {.name = "angle 1,5 with a comma: the text as typed, the result with a comma",
     .fields = withAngle("1,5"),
     .separator = ",",
     .shown = "0,0210543824931113"},
    {.name = "angle 1,5 with a point: not a number",
     .fields = withAngle("1,5"),
     .error = notFloat("1,5")},
    {.name = "angle 90 n0 5: beyond the formula",
     .fields = withAngle("90", "5"),
     .error = invalidOperation},
    {.name = "n1 equal n2 angle 0",
     .fields = withAngle("0", "1", "2", "2"),
     .error = invalidOperation},
    {.name = "n1 equal n2 angle 1",
     .fields = withAngle("1", "1", "2", "2"),
     .error = divisionByZero},
    {.name = "angle empty: named after the indices converted",
     .fields = withAngle(""),
     .error = notFloat("")},
    {.name = "n0 first of the fields", .fields = withAngle("y", "x", "z"), .error = notFloat("x")},
    {.name = "a number beyond a double", .fields = withAngle("1E400"), .error = overflow},
};

class AngularCalculation : public testing::TestWithParam<AngularRow> {};

TEST_P(AngularCalculation, ShowsAndReportsTheTextsAsTyped) {
    const AngularRow& row = GetParam();
    const tasks::AngularCalculationOutcome outcome =
        tasks::angularCalculation(row.fields, row.separator);
    EXPECT_EQ(outcome.error, row.error);
    EXPECT_FALSE(outcome.reset);
    EXPECT_EQ(outcome.notice, Notice::None);
    if (row.error) {
        EXPECT_TRUE(outcome.report.empty());
        return;
    }
    ASSERT_TRUE(row.shown) << "a row that computes pins its shown text";
    EXPECT_EQ(outcome.shown, row.shown);
    const Lines expected{
        "Угол рассогласования = " + std::string(row.fields.angle) + " (градусы)",
        "Показатель преломления среды = " + std::string(row.fields.medium),
        "Показатель преломления сердцевины = " + std::string(row.fields.core),
        "Показатель преломления оболочки = " + std::string(row.fields.cladding),
        "Затухание = " + *row.shown + " дБ",
    };
    EXPECT_EQ(outcome.report, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AngularCalculation, testing::ValuesIn(angularRows), RowName{});

TEST(AngularCalculation, NinetyDegreesIsAboutOneAndAHalfDecibels) {
    const tasks::AngularCalculationOutcome outcome =
        tasks::angularCalculation(withAngle("90"), ",");
    EXPECT_EQ(outcome.shown, "1,48847548154174"); // hand value 1.488475
}

} // namespace
