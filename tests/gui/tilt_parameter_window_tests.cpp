// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "output/Unit12.h"
#include "tests/support/window_session.h"
#include "toolkit/completing_combo_box.h"
#include "windows/parameter/Unit11.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using gui_test::typeInto;

// The session with this window, and what a user does to it.
struct Session : gui_test::ParameterSession<TForm11, &Forms::Form11> {
    explicit Session(const char* separator)
        : ParameterSession(separator, SaveTarget::TiltTable) {}

    void typeIndices(const char* n0, const char* n1, const char* n2) {
        typeInto(window.Edit3, n0);
        typeInto(window.Edit4, n1);
        typeInto(window.Edit5, n2);
    }
    // Item k - 1 is k / 10 dB.
    void choose(int tenths) { gui_test::pickFromPopup(window.ComboBox1, tenths - 1); }
    void typeAttenuation(const QString& text) { typeInto(window.ComboBox1->lineEdit(), text); }
};

// The five report lines for the given texts.
QStringList reportLines(const QString& attenuation, const QString& angle,
                        const QStringList& indices = {"1", "2", "1"}) {
    return {"Затухание = " + attenuation + " дБ", "Показатель реломления среды = " + indices[0],
            "Показатель преломления сердцевины = " + indices[1],
            "Показатель преломления оболочки = " + indices[2],
            "Угол рассогласования = " + angle + " (градусы)"};
}

class TiltParameterWindow : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, TiltParameterWindow, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(TiltParameterWindow, StartsWithTheDesignedControlsAndNothingChosen) {
    Session session(GetParam());
    TForm11& window = session.window;
    EXPECT_EQ(window.Edit2->text(), "");
    EXPECT_EQ(window.Edit3->text(), "1");
    EXPECT_EQ(window.Edit4->text(), "2");
    EXPECT_EQ(window.Edit5->text(), "1");
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(window.ComboBox1->currentText(), "");
    EXPECT_TRUE(window.BitBtn1->isHidden());
    EXPECT_EQ(window.Memo1.lines(), QStringList({""}));
}

TEST_P(TiltParameterWindow, TheListHoldsFiftyTenthsWithTheSeparatorAndNoRoundingTail) {
    Session session(GetParam());
    const QComboBox& list = *session.window.ComboBox1;
    ASSERT_EQ(list.count(), 50);
    EXPECT_EQ(list.itemText(0), shown("0.1"));
    EXPECT_EQ(list.itemText(9), "1");
    EXPECT_EQ(list.itemText(14), shown("1.5"));
    EXPECT_EQ(list.itemText(49), "5");
    for (int k = 1; k <= 50; ++k) {
        const QString tenth =
            k % 10 == 0 ? QString::number(k / 10) : shown(QString("%1.%2").arg(k / 10).arg(k % 10));
        EXPECT_EQ(list.itemText(k - 1), tenth);
    }
}

// One choice from the list, the indices typed first.
struct ChoiceCase {
    const char* name;
    int tenths;
    const char* n0 = "1";
    const char* n1 = "2";
    const char* n2 = "1";
    const char* angle;
};

const ChoiceCase choiceCases[] = {
    {.name = "0.1 dB", .tenths = 1, .angle = "7"},
    {.name = "1 dB", .tenths = 10, .angle = "64"},
    {.name = "1.5 dB", .tenths = 15, .angle = "91"},
    {.name = "5 dB: above 90 degrees, not capped", .tenths = 50, .angle = "212"},
    {.name = "n1 = n2: no tilt at 0.1 dB", .tenths = 1, .n2 = "2", .angle = "0"},
    {.name = "n1 = n2: no tilt at 5 dB", .tenths = 50, .n2 = "2", .angle = "0"},
    {.name = "n0 = 2 halves the angle", .tenths = 10, .n0 = "2", .angle = "32"},
};

CASE_TABLE_TEST_SUITE(TiltParameterWindowChoiceRows, ChoiceCase, choiceCases);

TEST_P(TiltParameterWindowChoiceRows, AChoiceRevealsTheButtonAndShowsTheWholeAngle) {
    const ChoiceCase& row = this->row();
    Session session(separator());
    session.typeIndices(row.n0, row.n1, row.n2);
    session.choose(row.tenths);
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(session.window.Edit2->text(), row.angle);
    EXPECT_TRUE(session.window.BitBtn1->isVisible());
    EXPECT_EQ(session.window.Memo1.lines(), QStringList({""}));
}

TEST_P(TiltParameterWindow, TypedTextCompletesToTheFirstItemAndCountsAsAChoice) {
    Session session(GetParam());
    session.typeAttenuation("0");
    EXPECT_EQ(session.window.ComboBox1->currentText(), shown("0.1"));
    EXPECT_EQ(session.window.Edit2->text(), "7");
    session.typeAttenuation("4");
    EXPECT_EQ(session.window.ComboBox1->currentText(), "4");
    EXPECT_EQ(session.window.Edit2->text(), "187");
    session.typeAttenuation(shown("1.5"));
    EXPECT_EQ(session.window.ComboBox1->currentText(), shown("1.5"));
    EXPECT_EQ(session.window.Edit2->text(), "91");
    EXPECT_TRUE(session.watcher.seen().empty());
}

// A bad text or a fault at a choice, after a first choice of 1 dB.
struct ChoiceFaultCase {
    const char* name;
    const char* n0 = "1";
    const char* n1 = "2";
    const char* n2 = "1";
    const char* message;
};

const ChoiceFaultCase choiceFaults[] = {
    {.name = "n0 is converted first",
     .n0 = "a",
     .n1 = "b",
     .message = "'a' is not a valid integer value."},
    {.name = "then n1", .n1 = "b", .n2 = "c", .message = "'b' is not a valid integer value."},
    {.name = "then n2", .n2 = "1.5", .message = "'1.5' is not a valid integer value."},
    {.name = "an empty index", .n1 = "", .message = "'' is not a valid integer value."},
    {.name = "n2 above n1", .n2 = "3", .message = "Invalid floating point operation."},
    {.name = "n0 = 0", .n0 = "0", .message = "Floating point division by zero."},
};

CASE_TABLE_TEST_SUITE(TiltParameterWindowChoiceFaultRows, ChoiceFaultCase, choiceFaults);

TEST_P(TiltParameterWindowChoiceFaultRows, AChoiceFaultKeepsTheLastAngle) {
    const ChoiceFaultCase& row = this->row();
    Session session(separator());
    session.choose(10);
    session.typeIndices(row.n0, row.n1, row.n2);
    session.choose(20);
    EXPECT_EQ(session.errors(), QStringList({row.message}));
    EXPECT_EQ(session.window.Edit2->text(), "64");
    EXPECT_TRUE(session.window.BitBtn1->isVisible());
}

TEST_P(TiltParameterWindow, TheFirstChoiceRevealsTheButtonEvenWhenItFails) {
    Session session(GetParam());
    session.typeIndices("1", "2", "3");
    session.choose(1);
    EXPECT_EQ(session.errors(), QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(session.window.BitBtn1->isVisible());
    EXPECT_EQ(session.window.Edit2->text(), "");
}

TEST_P(TiltParameterWindow, TheSaveButtonPutsTheReportAboveTheEmptyLineAndArmsTheTiltTableTarget) {
    Session session(GetParam());
    session.choose(10);
    session.save();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form12"}));
    EXPECT_TRUE(session.dialog.isArmed(SaveTarget::TiltTable));
    EXPECT_EQ(session.window.Memo1.lines(), reportLines("1", "64") + QStringList({""}));
}

TEST_P(TiltParameterWindow, TheReportIsComputedAfreshFromTheCurrentTexts) {
    Session session(GetParam());
    session.choose(20);
    EXPECT_EQ(session.window.Edit2->text(), "114");
    session.typeAttenuation("7");
    EXPECT_EQ(session.window.ComboBox1->currentIndex(), -1);
    typeInto(session.window.Edit3, "01");
    session.save();
    EXPECT_EQ(session.window.Memo1.lines(),
              reportLines("7", "248", {"01", "2", "1"}) + QStringList({""}));
    EXPECT_EQ(session.window.Edit2->text(), "114");
}

TEST_P(TiltParameterWindow, TwoUnsavedPressesStackTheReportsNewestFirstAndKeepTheName) {
    Session session(GetParam());
    session.choose(10);
    session.nameToType = "угол";
    session.save();
    session.choose(15);
    session.save();
    EXPECT_EQ(session.window.Memo1.lines(),
              reportLines(shown("1.5"), "91") + reportLines("1", "64") + QStringList({""}));
    EXPECT_EQ(session.namesOffered, QStringList({"", "угол"}));
    EXPECT_EQ(session.dialog.Edit7->text(), "угол");
}

struct FailedSaveCase {
    const char* name;
    QString attenuation;
    const char* n2;
    QString message;
};

const FailedSaveCase failedSaves[] = {
    {"typed text that is no number", "abc", "1", "'abc' is not a valid floating point value."},
    {"empty attenuation", "", "1", "'' is not a valid floating point value."},
    {"the attenuation before the indices", "x", "y", "'x' is not a valid floating point value."},
    {"a bad index", "3", "y", "'y' is not a valid integer value."},
    {"an arithmetic fault", "3", "3", "Invalid floating point operation."},
};

CASE_TABLE_TEST_SUITE(TiltParameterWindowFailedSaveRows, FailedSaveCase, failedSaves);

TEST_P(TiltParameterWindowFailedSaveRows, AFailedSaveInsertsNoLineAndArmsNothing) {
    const FailedSaveCase& row = this->row();
    Session session(separator());
    session.choose(10);
    session.typeAttenuation(row.attenuation);
    typeInto(session.window.Edit5, row.n2);
    session.save();
    EXPECT_EQ(session.errors(), QStringList({row.message}));
    EXPECT_EQ(session.window.Memo1.lines(), QStringList({""}));
    EXPECT_FALSE(session.dialog.isArmed(SaveTarget::TiltTable));
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"ErrorBox"}));
}

// The other decimal separator is no number here, though it completes nothing and is kept.
TEST(TiltParameterWindowWithPoint, ACommaTextIsRefusedAtTheSave) {
    Session session(".");
    session.choose(10);
    session.typeAttenuation("1,5");
    EXPECT_EQ(session.window.ComboBox1->currentText(), "1,5");
    session.save();
    EXPECT_EQ(session.errors(), QStringList({"'1,5' is not a valid floating point value."}));
}

TEST(TiltParameterWindowWithComma, APointTextIsRefusedAtTheSave) {
    Session session(",");
    session.choose(10);
    session.typeAttenuation("1.5");
    EXPECT_EQ(session.window.ComboBox1->currentText(), "1.5");
    session.save();
    EXPECT_EQ(session.errors(), QStringList({"'1.5' is not a valid floating point value."}));
}

} // namespace
