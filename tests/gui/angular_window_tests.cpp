// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "models/angular_misalignment.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "tests/support/window_session.h"
#include "toolkit/up_down.h"
#include "windows/calculation/Unit8.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

using gui_test::typeInto;

struct Fields {
    QString theta = "0";
    QString medium = "1";
    QString core = "2";
    QString cladding = "1";
};

// The five lines of one calculation, from the report's line patterns.
QStringList reportLines(const Fields& fields, const QString& attenuation) {
    return {"Угол рассогласования = " + fields.theta + " (градусы)",
            "Показатель преломления среды = " + fields.medium,
            "Показатель преломления сердцевины = " + fields.core,
            "Показатель преломления оболочки = " + fields.cladding,
            "Затухание = " + attenuation + " дБ"};
}

struct Session : gui_test::Session<TForm8, &Forms::Form8> {
    using gui_test::Session<TForm8, &Forms::Form8>::Session;

    void type(const Fields& fields) {
        typeInto(window.Edit1, fields.theta);
        typeInto(window.Edit2, fields.medium);
        typeInto(window.Edit3, fields.core);
        typeInto(window.Edit4, fields.cladding);
    }

    void press() { QTest::mouseClick(window.Button1, Qt::LeftButton); }
    void requestGraph() { QTest::mouseClick(window.Button2, Qt::LeftButton); }
};

// Every test runs once with each decimal separator; expected numbers are written with "." and
// shown with the session's separator.
class AngularWindow : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, AngularWindow, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(AngularWindow, FirstCalculationWithTheInitialTextsShowsNoLoss) {
    Session session(GetParam());
    TForm8& window = session.window;
    EXPECT_EQ(window.Edit1->text(), "0");
    EXPECT_EQ(window.Edit2->text(), "1");
    EXPECT_EQ(window.Edit3->text(), "2");
    EXPECT_EQ(window.Edit4->text(), "1");
    EXPECT_EQ(window.Label4->text(), "");
    EXPECT_EQ(window.Memo1.count(), 0);

    session.press();
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(window.Label4->text(), "0");
    EXPECT_EQ(window.Memo1.lines(),
              QStringList({"Угол рассогласования = 0 (градусы)", "Показатель преломления среды = 1",
                           "Показатель преломления сердцевины = 2",
                           "Показатель преломления оболочки = 1", "Затухание = 0 дБ"}));
}

// One calculation from a fresh window with the fields typed as given.
struct CalculationCase {
    const char* name;
    Fields fields = {};
    const char* attenuation = "0"; // the shown text, with "." for the separator
    const char* error = "";        // the error box's text; then nothing changes
};

const CalculationCase calculationCases[] = {
    {.name = "theta 0 with other indices", .fields = {.medium = "3", .core = "5", .cladding = "4"}},
    {.name = "theta 1 (hand value 0.01402491)",
     .fields = {.theta = "1"},
     .attenuation = "0.0140249077150023"},
    {.name = "theta 90, n0 = 1 (hand value 1.488475)",
     .fields = {.theta = "90"},
     .attenuation = "1.48847548154174"},
    {.name = "theta 90, n0 = 5: the loss term passes 1",
     .fields = {.theta = "90", .medium = "5"},
     .error = "Invalid floating point operation."},
    {.name = "n1 = n2, theta 0: 0/0",
     .fields = {.core = "2", .cladding = "2"},
     .error = "Invalid floating point operation."},
    {.name = "n1 = n2, theta 1: division by zero",
     .fields = {.theta = "1", .core = "2", .cladding = "2"},
     .error = "Floating point division by zero."},
    {.name = "n0 converted first",
     .fields = {.theta = "t", .medium = "a", .core = "b", .cladding = "c"},
     .error = "'a' is not a valid floating point value."},
    {.name = "n1 before n2 and theta",
     .fields = {.theta = "t", .core = "b", .cladding = "c"},
     .error = "'b' is not a valid floating point value."},
    {.name = "n2 before theta",
     .fields = {.theta = "t", .cladding = "c"},
     .error = "'c' is not a valid floating point value."},
    {.name = "empty theta after three good indices",
     .fields = {.theta = ""},
     .error = "'' is not a valid floating point value."},
    {.name = "an index beyond the double range",
     .fields = {.medium = "1E400"},
     .error = "Floating point overflow."},
};

CASE_TABLE_TEST_SUITE(AngularWindowCalculationRows, CalculationCase, calculationCases);

TEST_P(AngularWindowCalculationRows, CalculationShowsTheLossOrFailsChangingNothing) {
    const CalculationCase& row = this->row();
    Session session(separator());
    session.type(row.fields);
    session.press();
    if (*row.error != '\0') {
        ASSERT_EQ(session.watcher.seen().size(), 1u);
        EXPECT_EQ(session.watcher.seen().front().objectName, "ErrorBox");
        EXPECT_EQ(session.watcher.seen().front().text, row.error);
        EXPECT_EQ(session.window.Label4->text(), "");
        EXPECT_EQ(session.window.Memo1.count(), 0);
        return;
    }
    EXPECT_TRUE(session.watcher.seen().empty());
    const QString attenuation = shown(row.attenuation);
    EXPECT_EQ(session.window.Label4->text(), attenuation);
    EXPECT_EQ(session.window.Memo1.lines(), reportLines(row.fields, attenuation));
}

TEST_P(AngularWindow, AFailureKeepsThePreviousResultAndReport) {
    Session session(GetParam());
    session.type({.theta = "90"});
    session.press();
    const QString result = session.window.Label4->text();
    const QStringList report = session.window.Memo1.lines();
    session.type({.theta = "90", .medium = "5"});
    session.press();
    EXPECT_EQ(session.watcher.seen().size(), 1u);
    EXPECT_EQ(session.window.Label4->text(), result);
    EXPECT_EQ(session.window.Memo1.lines(), report);
}

TEST_P(AngularWindow, AFractionIsReadOnlyWithTheDecimalSeparatorAndReportedAsTyped) {
    const QString separator = QString::fromUtf8(GetParam());
    const QString matching = "1" + separator + "5";
    const QString other = separator == "." ? "1,5" : "1.5";
    Session session(GetParam());
    session.type({.theta = matching});
    session.press();
    EXPECT_TRUE(session.watcher.seen().empty());
    const QString attenuation = shown("0.0210543824931113");
    EXPECT_EQ(session.window.Label4->text(), attenuation); // hand value 0.0210544
    EXPECT_EQ(session.window.Memo1.lines(), reportLines({.theta = matching}, attenuation));

    session.type({.theta = "0", .medium = other});
    session.press();
    ASSERT_EQ(session.watcher.seen().size(), 1u);
    EXPECT_EQ(session.watcher.seen().front().text,
              "'" + other + "' is not a valid floating point value.");
    EXPECT_EQ(session.window.Memo1.count(), 5);
}

TEST_P(AngularWindow, TwoCalculationsLeaveTenLinesNewestFirst) {
    Session session(GetParam());
    session.press();
    session.type({.theta = "30"});
    session.press();
    const QString second = shown("0.441797055482895"); // hand value
    EXPECT_EQ(session.window.Label4->text(), second);
    EXPECT_EQ(session.window.Memo1.lines(),
              reportLines({.theta = "30"}, second) + reportLines({}, "0"));
}

TEST_P(AngularWindow, TheFieldsTakeAnyTypedTextAndTheSpinButtonsWholeNumbers) {
    Session session(GetParam());
    typeInto(session.window.Edit1, "a+1,5.e-x ");
    EXPECT_EQ(session.window.Edit1->text(), "a+1,5.e-x ");
    for (int step = 0; step < 6; ++step)
        session.window.UpDown2->stepUp();
    EXPECT_EQ(session.window.Edit2->text(), "5");
    session.window.UpDown3->stepDown();
    EXPECT_EQ(session.window.Edit3->text(), "2");
}

// ---------------------------------------------------------------------------------------------
// The graph request

void expectAngularTitles(const TForm4& graph) {
    EXPECT_EQ(graph.Chart1->leftAxisTitle(), "Затухание, дБ");
    EXPECT_EQ(graph.Chart1->bottomAxisTitle(), "Угол рассогласования, градусы");
    EXPECT_EQ(graph.Chart1->titleLines(),
              QStringList{"График зависимости потерь от угла рассогласования"});
}

TEST_P(AngularWindow, TheGraphDrawsNinetyOnePointsFromZeroToNinetyDegrees) {
    Session session(GetParam());
    TForm4& graph = *session.forms.Form4;
    // The angle field is not read: the curve always spans 0 to 90.
    session.window.Edit1->setText("x");
    session.window.N7->trigger();
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_TRUE(graph.isVisible());
    expectAngularTitles(graph);
    ASSERT_EQ(graph.Series3->count(), 91u);
    EXPECT_EQ(graph.Series3->points().front(), QPointF(0, 0));
    EXPECT_EQ(graph.Series3->points().back().x(), 90);
    EXPECT_NEAR(graph.Series3->points().back().y(), 1.488475, 1e-6);
    std::vector<QPointF> model;
    models::AngularLossCurve(1, 2, 1, [&](double x, double y) { model.emplace_back(x, y); });
    EXPECT_EQ(graph.Series3->points(), model);
}

TEST_P(AngularWindow, TheGraphReadsTheIndicesWithTheDecimalSeparator) {
    const QString separator = QString::fromUtf8(GetParam());
    Session session(GetParam());
    TForm4& graph = *session.forms.Form4;
    session.type({.core = "1" + separator + "5"});
    session.requestGraph();
    ASSERT_EQ(graph.Series3->count(), 91u);
    std::vector<QPointF> model;
    models::AngularLossCurve(1, 1.5, 1, [&](double x, double y) { model.emplace_back(x, y); });
    EXPECT_EQ(graph.Series3->points(), model);

    graph.hide();
    session.type({.core = "2", .cladding = "a"});
    session.requestGraph();
    ASSERT_EQ(session.watcher.seen().size(), 1u);
    EXPECT_EQ(session.watcher.seen().front().text, "'a' is not a valid floating point value.");
    EXPECT_FALSE(graph.isVisible());
    EXPECT_EQ(graph.Series3->count(), 0u);
    expectAngularTitles(graph);
}

} // namespace
