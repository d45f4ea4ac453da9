// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit5.h"
#include "app/forms.h"
#include "models/axial_gap.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "tests/support/window_session.h"
#include "toolkit/up_down.h"
#include "windows/calculation/Unit3.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using gui_test::typeInto;

// The field texts of the window, in the order of its report lines' fields.
struct Fields {
    QString radius = "3";
    QString gap = "0";
    QString medium = "1";
    QString core = "2";
    QString cladding = "1";
};
const Fields initialTexts;

enum Kind { None = -1, SingleMode = 0, Multimode = 1 };
const QString kindTexts[] = {"Одномодовое", "Многомодовое"};

// The seven lines of one press, from the report's line patterns.
QStringList reportLines(const Fields& fields, Kind kind, const QString& attenuation) {
    return {"Радиус сердцевины = " + fields.radius + " мкм",
            "Расстояние между торцами волоконных световодов = " + fields.gap + " мкм",
            "Вид волокна: " + (kind == None ? QString() : kindTexts[kind]),
            "Показатель преломления среды = " + fields.medium,
            "Показатель преломления сердцевины = " + fields.core,
            "Показатель преломления оболочки = " + fields.cladding,
            "Затухание = " + attenuation + " дБ"};
}

// The session with this window, and what a user does to it.
struct Session : gui_test::Session<TForm3, &Forms::Form3> {
    using gui_test::Session<TForm3, &Forms::Form3>::Session;

    // Typed, so the key filters see every character.
    void type(const Fields& fields) {
        typeInto(window.Edit4, fields.radius);
        typeInto(window.Edit3, fields.gap);
        typeInto(window.Edit1, fields.medium);
        typeInto(window.Edit2, fields.core);
        typeInto(window.Edit5, fields.cladding);
    }

    // What a paste leaves in the fields: text no key filter saw.
    void paste(const Fields& fields) {
        window.Edit4->setText(fields.radius);
        window.Edit3->setText(fields.gap);
        window.Edit1->setText(fields.medium);
        window.Edit2->setText(fields.core);
        window.Edit5->setText(fields.cladding);
    }

    Fields shownFields() const {
        return {.radius = window.Edit4->text(),
                .gap = window.Edit3->text(),
                .medium = window.Edit1->text(),
                .core = window.Edit2->text(),
                .cladding = window.Edit5->text()};
    }

    void choose(Kind kind) {
        if (kind != None)
            gui_test::pickFromList(window.ComboBox1, kind);
    }

    void press() { QTest::mouseClick(window.Button1, Qt::LeftButton); }
    void requestGraph() { QTest::mouseClick(window.Button2, Qt::LeftButton); }
};

void expectFields(const Fields& shown, const Fields& expected) {
    EXPECT_EQ(shown.radius, expected.radius);
    EXPECT_EQ(shown.gap, expected.gap);
    EXPECT_EQ(shown.medium, expected.medium);
    EXPECT_EQ(shown.core, expected.core);
    EXPECT_EQ(shown.cladding, expected.cladding);
}

// Every test runs once with each decimal separator; expected numbers are written with ".".
class GapWindow : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, GapWindow, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(GapWindow, InitialStateThenAPressShowsTheNoticeAndReportsTheInitialTexts) {
    Session session(GetParam());
    TForm3& window = session.window;
    expectFields(session.shownFields(), initialTexts);
    EXPECT_EQ(window.ComboBox1->count(), 2);
    EXPECT_EQ(window.ComboBox1->itemText(0), kindTexts[0]);
    EXPECT_EQ(window.ComboBox1->itemText(1), kindTexts[1]);
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(window.Label7->text(), "");
    EXPECT_EQ(window.Memo1.count(), 0);

    session.press();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form5"}));
    EXPECT_EQ(window.Label7->text(), "");
    const QStringList lines = window.Memo1.lines();
    EXPECT_EQ(lines, reportLines(initialTexts, None, ""));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], "Вид волокна: ");
    EXPECT_EQ(lines[6], "Затухание =  дБ");
}

TEST_P(GapWindow, FirstMultimodePressWithTheInitialTextsReportsNoLoss) {
    Session session(GetParam());
    session.choose(Multimode);
    session.press();
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(session.window.Label7->text(), "0");
    EXPECT_EQ(session.window.Memo1.lines(),
              QStringList({"Радиус сердцевины = 3 мкм",
                           "Расстояние между торцами волоконных световодов = 0 мкм",
                           "Вид волокна: Многомодовое", "Показатель преломления среды = 1",
                           "Показатель преломления сердцевины = 2",
                           "Показатель преломления оболочки = 1", "Затухание = 0 дБ"}));
}

// One press from a fresh window: the kind chosen, the fields typed (or pasted), then
// "Просчитать".
struct PressCase {
    const char* name;
    Fields fields = {};
    bool pasted = false;
    Kind kind = Multimode;
    const char* attenuation = ""; // Label7 afterwards
    const char* error = "";       // the error box's text; then nothing changes
    bool reset = false;           // the fields go back to their initial texts
};

const PressCase pressCases[] = {
    {.name = "initial texts, single-mode: the loss of the mended formula",
     .kind = SingleMode,
     .attenuation = "6.02059991327962"},
    {.name = "gap 2, multimode: r = 2/3, A = 10 lg 3",
     .fields = {.gap = "2"},
     .attenuation = "4.77121254719662"},
    {.name = "gap 100, single-mode, radius 3",
     .fields = {.gap = "100"},
     .kind = SingleMode,
     .attenuation = "80.0020625419462"},
    {.name = "radius 1, below its spin range, is accepted",
     .fields = {.radius = "1"},
     .attenuation = "0"},
    {.name = "radius 999 is accepted; single-mode at gap 0 does not depend on it",
     .fields = {.radius = "999"},
     .kind = SingleMode,
     .attenuation = "6.02059991327962"},
    {.name = "gap 9, a single digit, is accepted: the model faults (r = sqrt 2)",
     .fields = {.gap = "9"},
     .error = "Invalid floating point operation."},
    {.name = "gap 5, multimode: the root term reaches 1",
     .fields = {.gap = "5"},
     .error = "Invalid floating point operation."},
    {.name = "n1 = n2, gap 0: 0/0",
     .fields = {.core = "2", .cladding = "2"},
     .error = "Invalid floating point operation."},
    {.name = "n1 = n2, gap 1: division by zero",
     .fields = {.gap = "1", .core = "2", .cladding = "2"},
     .error = "Floating point division by zero."},
    {.name = "gap with a leading zero: reset", .fields = {.gap = "05"}, .reset = true},
    {.name = "gap of four digits: reset", .fields = {.gap = "1000"}, .reset = true},
    {.name = "empty gap: reset", .fields = {.gap = ""}, .reset = true},
    {.name = "radius 0: reset", .fields = {.radius = "0"}, .reset = true},
    {.name = "radius with a leading zero: reset", .fields = {.radius = "03"}, .reset = true},
    {.name = "empty radius: reset", .fields = {.radius = ""}, .reset = true},
    {.name = "radius of four digits: reset", .fields = {.radius = "1000"}, .reset = true},
    {.name = "index of two digits: reset", .fields = {.medium = "12"}, .reset = true},
    {.name = "empty index: reset", .fields = {.cladding = ""}, .reset = true},
    {.name = "reset without a kind: no notice",
     .fields = {.radius = "0"},
     .kind = None,
     .reset = true},
    {.name = "reset with an impossible gap: no fault",
     .fields = {.radius = "03", .gap = "5"},
     .reset = true},
    {.name = "pasted one-character gap with a radius of 0: reset, nothing converted whole",
     .fields = {.radius = "0", .gap = "x"},
     .pasted = true,
     .reset = true},
};

CASE_TABLE_TEST_SUITE(GapWindowPressRows, PressCase, pressCases);

TEST_P(GapWindowPressRows, PressShowsTheResultOrResetsOrFailsChangingNothing) {
    const PressCase& row = this->row();
    Session session(separator());
    session.choose(row.kind);
    if (row.pasted)
        session.paste(row.fields);
    else
        session.type(row.fields);
    expectFields(session.shownFields(), row.fields);

    session.press();
    const bool fails = *row.error != '\0';
    if (fails) {
        ASSERT_EQ(session.watcher.seen().size(), 1u);
        EXPECT_EQ(session.watcher.seen().front().objectName, "ErrorBox");
        EXPECT_EQ(session.watcher.seen().front().text, row.error);
    } else {
        EXPECT_TRUE(session.watcher.seen().empty());
    }
    const Fields expectedFields = row.reset ? initialTexts : row.fields;
    expectFields(session.shownFields(), expectedFields);
    EXPECT_EQ(session.window.Label7->text(), shown(row.attenuation));
    const QStringList expectedReport =
        fails ? QStringList() : reportLines(expectedFields, row.kind, shown(row.attenuation));
    EXPECT_EQ(session.window.Memo1.lines(), expectedReport);
}

TEST_P(GapWindow, AResetOrANoticeRepeatsThePreviousResult) {
    Session session(GetParam());
    session.choose(Multimode);
    session.type({.gap = "2"});
    session.press();
    const QString result = shown("4.77121254719662");

    session.type({.radius = "03", .gap = "7", .medium = "3", .core = "4", .cladding = "5"});
    session.press();
    EXPECT_EQ(session.window.Label7->text(), result);
    expectFields(session.shownFields(), initialTexts);
    EXPECT_EQ(session.window.Memo1.lines().mid(0, 7), reportLines(initialTexts, Multimode, result));

    session.window.ComboBox1->setCurrentIndex(-1);
    session.type({.gap = "1"});
    session.press();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form5"}));
    EXPECT_EQ(session.window.Label7->text(), result);
    EXPECT_EQ(session.window.Memo1.lines().mid(0, 7), reportLines({.gap = "1"}, None, result));
    EXPECT_EQ(session.window.Memo1.count(), 21);
}

TEST_P(GapWindow, AnIndexRaisedToTenByItsSpinButtonResetsTheNextPress) {
    Session session(GetParam());
    session.choose(Multimode);
    for (int step = 0; step < 9; ++step)
        session.window.UpDown1->stepUp();
    EXPECT_EQ(session.window.Edit1->text(), "10");
    session.press();
    expectFields(session.shownFields(), initialTexts);
    EXPECT_EQ(session.window.Label7->text(), "");
    EXPECT_EQ(session.window.Memo1.lines(), reportLines(initialTexts, Multimode, ""));
}

TEST_P(GapWindow, ThreePressesLeaveTwentyOneLinesNewestFirst) {
    Session session(GetParam());
    session.press();
    session.choose(SingleMode);
    session.type({.gap = "100"});
    session.press();
    session.choose(Multimode);
    session.type({.gap = "2"});
    session.press();
    EXPECT_EQ(session.window.Memo1.lines(),
              reportLines({.gap = "2"}, Multimode, shown("4.77121254719662")) +
                  reportLines({.gap = "100"}, SingleMode, shown("80.0020625419462")) +
                  reportLines(initialTexts, None, ""));
}

struct PasteCase {
    const char* name;
    Fields fields;
    const char* message;
};

const PasteCase pastes[] = {
    {"first character of the gap", {.gap = "x5"}, "'x' is not a valid integer value."},
    {"first character of the radius", {.radius = "a"}, "'a' is not a valid integer value."},
    {"the gap's first character before the radius's",
     {.radius = "a", .gap = "x5"},
     "'x' is not a valid integer value."},
    {"the first characters before the lengths",
     {.radius = "a", .medium = "12"},
     "'a' is not a valid integer value."},
    {"a one-character gap is converted whole", {.gap = "x"}, "'x' is not a valid integer value."},
    {"the whole gap", {.gap = "5x"}, "'5x' is not a valid integer value."},
    {"the whole gap before the whole radius",
     {.radius = "3a", .gap = "5x"},
     "'5x' is not a valid integer value."},
    {"the whole radius before n0",
     {.radius = "3a", .medium = "x"},
     "'3a' is not a valid integer value."},
    {"n0 before n1 and n2",
     {.medium = "x", .core = "y", .cladding = "z"},
     "'x' is not a valid integer value."},
    {"n1 before n2", {.core = "y", .cladding = "z"}, "'y' is not a valid integer value."},
    {"n2", {.cladding = "+"}, "'+' is not a valid integer value."},
};

CASE_TABLE_TEST_SUITE(GapWindowPasteRows, PasteCase, pastes);

TEST_P(GapWindowPasteRows, PastedNonDigitsStopThePressNamingTheText) {
    const PasteCase& row = this->row();
    Session session(separator());
    session.choose(Multimode);
    session.type({.gap = "2"});
    session.press();
    const QStringList report = session.window.Memo1.lines();

    session.paste(row.fields);
    session.press();
    ASSERT_EQ(session.watcher.seen().size(), 1u);
    EXPECT_EQ(session.watcher.seen().front().objectName, "ErrorBox");
    EXPECT_EQ(session.watcher.seen().front().text, row.message);
    expectFields(session.shownFields(), row.fields);
    EXPECT_EQ(session.window.Label7->text(), shown("4.77121254719662"));
    EXPECT_EQ(session.window.Memo1.lines(), report);
}

struct TypingCase {
    const char* name;
    std::function<void(QLineEdit*)> keys;
    const char* index;  // what an index field then holds
    const char* length; // what the radius or the gap field then holds
};

const TypingCase typings[] = {
    {"digits and other characters", [](QLineEdit* field) { typeInto(field, "0123456789"); },
     "12345", "0123456789"},
    {"signs, separators, letters and blanks",
     [](QLineEdit* field) { typeInto(field, "+-.,eE a3"); }, "3", "3"},
    {"backspace",
     [](QLineEdit* field) {
         typeInto(field, "123");
         QTest::keyClick(field, Qt::Key_Backspace);
     },
     "12", "12"},
    {"Ctrl+V pastes what the filter would drop",
     [](QLineEdit* field) {
         typeInto(field, "2");
         QGuiApplication::clipboard()->setText("x9");
         QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
     },
     "2x9", "2x9"},
};

CASE_TABLE_TEST_SUITE(GapWindowTypingRows, TypingCase, typings);

TEST_P(GapWindowTypingRows, TheKeyFiltersLetThroughIndexDigitsAndDecimalDigits) {
    const TypingCase& typing = row();
    Session session(separator());
    TForm3& window = session.window;
    for (QLineEdit* field : {window.Edit1, window.Edit2, window.Edit5}) {
        typing.keys(field);
        EXPECT_EQ(field->text(), typing.index);
    }
    for (QLineEdit* field : {window.Edit3, window.Edit4}) {
        typing.keys(field);
        EXPECT_EQ(field->text(), typing.length);
    }
}

TEST_P(GapWindow, TheSubmenuChoosesTheKindAndComputesNothing) {
    Session session(GetParam());
    session.window.N8->trigger();
    EXPECT_EQ(session.window.ComboBox1->currentText(), "Многомодовое");
    session.window.N7->trigger();
    EXPECT_EQ(session.window.ComboBox1->currentText(), "Одномодовое");
    EXPECT_EQ(session.window.Label7->text(), "");
    EXPECT_EQ(session.window.Memo1.count(), 0);
    session.press();
    EXPECT_EQ(session.window.Label7->text(), shown("6.02059991327962"));
}

// ---------------------------------------------------------------------------------------------
// The graph request

std::vector<QPointF> multimodeCurve(std::int32_t radius, double n0, double n1, double n2) {
    std::vector<QPointF> points;
    models::MultimodeGapLossCurve(radius, n0, n1, n2,
                                  [&](double x, double y) { points.emplace_back(x, y); });
    return points;
}

std::vector<QPointF> singleModeCurve(std::int32_t radius) {
    std::vector<QPointF> points;
    models::SingleModeGapLossCurve(radius, [&](double x, double y) { points.emplace_back(x, y); });
    return points;
}

void expectGapTitles(const TForm4& graph) {
    EXPECT_EQ(graph.Chart1->leftAxisTitle(), "Затухание, дБ");
    EXPECT_EQ(graph.Chart1->bottomAxisTitle(), "Расстояние между ВС, мкм");
    EXPECT_EQ(
        graph.Chart1->titleLines(),
        QStringList{"График зависимости потерь от расстояния между торцами волоконных световодов"});
}

TEST_P(GapWindow, TheGraphDrawsTheCurveOfTheChosenKind) {
    Session session(GetParam());
    TForm4& graph = *session.forms.Form4;
    session.choose(Multimode);
    // The gap field is not read: every curve starts at 0.
    session.paste({.gap = "x"});
    session.requestGraph();
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_TRUE(graph.isVisible());
    expectGapTitles(graph);
    ASSERT_EQ(graph.Series3->count(), 443u);
    EXPECT_EQ(graph.Series3->points().front(), QPointF(0, 0));
    EXPECT_NEAR(graph.Series3->points().back().x(), 4.42, 1e-9);
    EXPECT_EQ(graph.Series3->points(), multimodeCurve(3, 1, 2, 1));

    session.window.N7->trigger();
    session.window.N9->trigger();
    ASSERT_EQ(graph.Series3->count(), 5000u);
    EXPECT_EQ(graph.Series3->points().front().x(), 0);
    EXPECT_EQ(session.forms.numbers().format(graph.Series3->points().front().y()),
              shown("6.02059991327962"));
    EXPECT_NEAR(graph.Series3->points().back().x(), 49.99, 1e-9);
    EXPECT_EQ(graph.Series3->points(), singleModeCurve(3));
    expectGapTitles(graph);
}

TEST_P(GapWindow, TheGraphWithoutAKindIsEmptyAndShowsNoNotice) {
    Session session(GetParam());
    TForm4& graph = *session.forms.Form4;
    session.choose(Multimode);
    session.requestGraph();
    session.window.ComboBox1->setCurrentIndex(-1);
    session.requestGraph();
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.Series3->count(), 0u);
    expectGapTitles(graph);
}

struct GraphFaultCase {
    const char* name;
    Fields fields;
    const char* message;
};

const GraphFaultCase graphFaults[] = {
    {"radius before n0", {.radius = "3a", .medium = "x"}, "'3a' is not a valid integer value."},
    {"n0 before n1", {.medium = "x", .core = "y"}, "'x' is not a valid integer value."},
    {"n1 before n2", {.core = "y", .cladding = "z"}, "'y' is not a valid integer value."},
    {"an empty n2", {.cladding = ""}, "'' is not a valid integer value."},
};

CASE_TABLE_TEST_SUITE(GapWindowGraphFaultRows, GraphFaultCase, graphFaults);

TEST_P(GapWindowGraphFaultRows, TheGraphConvertsRadiusThenIndicesNamingTheFirstBadOne) {
    const GraphFaultCase& row = this->row();
    Session session(separator());
    session.choose(SingleMode);
    session.paste(row.fields);
    session.requestGraph();
    ASSERT_EQ(session.watcher.seen().size(), 1u);
    EXPECT_EQ(session.watcher.seen().front().text, row.message);
    EXPECT_FALSE(session.forms.Form4->isVisible());
    EXPECT_EQ(session.forms.Form4->Series3->count(), 0u);
    expectGapTitles(*session.forms.Form4);
}

} // namespace
