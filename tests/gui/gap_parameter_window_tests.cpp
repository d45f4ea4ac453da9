// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "output/Unit12.h"
#include "tests/support/window_session.h"
#include "toolkit/completing_combo_box.h"
#include "windows/parameter/Unit10.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using gui_test::typeInto;

const QString blanks(23, ' ');

// The session with this window, and what a user does to it.
struct Session : gui_test::ParameterSession<TForm10, &Forms::Form10> {
    explicit Session(const char* separator)
        : ParameterSession(separator, SaveTarget::GapTable) {}

    void typeFields(const char* attenuation, const char* n0, const char* n1, const char* n2) {
        typeInto(window.Edit1, attenuation);
        typeInto(window.Edit2, n0);
        typeInto(window.Edit3, n1);
        typeInto(window.Edit4, n2);
    }
    void chooseKind() { gui_test::pickFromPopup(window.ComboBox1, 0); }
    // Radius items are "3" … "62": item index = radius - 3.
    void pickRadius(int radius) { gui_test::pickFromPopup(window.ComboBox2, radius - 3); }
};

class GapParameterWindow : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, GapParameterWindow, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(GapParameterWindow, StartsWithTheDesignedControlsAndNothingChosen) {
    Session session(GetParam());
    TForm10& window = session.window;
    EXPECT_EQ(window.Label3->text(), "Показатель реломления среды");
    EXPECT_EQ(window.Edit1->text(), "1");
    EXPECT_EQ(window.Edit2->text(), "1");
    EXPECT_EQ(window.Edit3->text(), "2");
    EXPECT_EQ(window.Edit4->text(), "1");
    EXPECT_EQ(window.Edit5->text(), "");
    ASSERT_EQ(window.ComboBox1->count(), 1);
    EXPECT_EQ(window.ComboBox1->itemText(0), "Многомодовое");
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(window.ComboBox1->currentText(), "");
    ASSERT_EQ(window.ComboBox2->count(), 60);
    EXPECT_EQ(window.ComboBox2->itemText(0), "3");
    EXPECT_EQ(window.ComboBox2->itemText(59), "62");
    EXPECT_EQ(window.ComboBox2->currentText(), "");
    EXPECT_TRUE(window.BitBtn1->isHidden());
    EXPECT_EQ(window.Memo1.count(), 0);
}

// One radius pick from a fresh window, the fields typed and the kind chosen first.
struct PickCase {
    const char* name;
    const char* attenuation = "1";
    const char* n0 = "1";
    const char* n1 = "2";
    const char* n2 = "1";
    bool kind = true;
    int radius = 3;
    const char* gap = ""; // empty: nothing changes, the button stays hidden
};

const PickCase pickCases[] = {
    {.name = "no kind chosen: nothing", .kind = false},
    {.name = "attenuation 0: nothing", .attenuation = "0"},
    {.name = "initial texts, radius 3", .gap = "0.190353937642336"},
    {.name = "initial texts, radius 62", .radius = 62, .gap = "3.93398137794161"},
    {.name = "10 dB", .attenuation = "10", .gap = "3.645"},
    {.name = "20 dB", .attenuation = "20", .gap = "4.41045"},
    {.name = "-3 dB", .attenuation = "-3", .gap = "4.45746184018746"},
    {.name = "n1 = n2: no gap", .n1 = "2", .n2 = "2", .gap = "0"},
    {.name = "n2 above n1: a negative gap", .n2 = "3", .gap = "-0.317256562737227"},
};

CASE_TABLE_TEST_SUITE(GapParameterWindowPickRows, PickCase, pickCases);

TEST_P(GapParameterWindowPickRows, APickShowsTheGapAndRevealsTheSaveButton) {
    const PickCase& row = this->row();
    Session session(separator());
    session.typeFields(row.attenuation, row.n0, row.n1, row.n2);
    if (row.kind)
        session.chooseKind();
    session.pickRadius(row.radius);
    EXPECT_EQ(session.window.Edit5->text(), shown(row.gap));
    EXPECT_EQ(session.window.BitBtn1->isHidden(), *row.gap == '\0');
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(session.window.Memo1.count(), 0);
}

TEST_P(GapParameterWindow, TypedTextCompletesToTheFirstItemAndCountsAsAChoice) {
    Session session(GetParam());
    typeInto(session.window.ComboBox1->lineEdit(), "м");
    EXPECT_EQ(session.window.ComboBox1->currentText(), "Многомодовое");
    EXPECT_EQ(session.window.ComboBox1->currentIndex(), 0);
    QTest::keyClicks(session.window.ComboBox2->lineEdit(), "1");
    EXPECT_EQ(session.window.ComboBox2->currentText(), "10");
    EXPECT_EQ(session.window.Edit5->text(), shown("0.634513125474454"));
    EXPECT_TRUE(session.window.BitBtn1->isVisible());

    // A kind text that begins no item leaves no kind: the next pick stops silently.
    typeInto(session.window.ComboBox1->lineEdit(), "x");
    EXPECT_EQ(session.window.ComboBox1->currentIndex(), -1);
    session.pickRadius(3);
    EXPECT_EQ(session.window.Edit5->text(), shown("0.634513125474454"));
    EXPECT_TRUE(session.watcher.seen().empty());
}

// A bad text or an arithmetic fault at a pick, after a first result for radius 3.
struct PickFaultCase {
    const char* name;
    const char* attenuation = "1";
    const char* n0 = "1";
    const char* n1 = "2";
    const char* n2 = "1";
    const char* message;
};

const PickFaultCase pickFaults[] = {
    {.name = "fractional attenuation",
     .attenuation = "1.5",
     .message = "'1.5' is not a valid integer value."},
    {.name = "empty attenuation", .attenuation = "", .message = "'' is not a valid integer value."},
    {.name = "the attenuation is converted first",
     .attenuation = "a",
     .n0 = "b",
     .message = "'a' is not a valid integer value."},
    {.name = "then n0", .n0 = "b", .n1 = "c", .message = "'b' is not a valid integer value."},
    {.name = "then n1", .n1 = "c", .n2 = "d", .message = "'c' is not a valid integer value."},
    {.name = "then n2", .n2 = "1,5", .message = "'1,5' is not a valid integer value."},
    {.name = "n1 = 0", .n1 = "0", .message = "Floating point division by zero."},
    {.name = "n1 = n2 = 0", .n1 = "0", .n2 = "0", .message = "Invalid floating point operation."},
    {.name = "a very negative attenuation",
     .attenuation = "-10000",
     .message = "Floating point overflow."},
};

CASE_TABLE_TEST_SUITE(GapParameterWindowPickFaultRows, PickFaultCase, pickFaults);

TEST_P(GapParameterWindowPickFaultRows, APickFaultKeepsTheLastGap) {
    const PickFaultCase& row = this->row();
    Session session(separator());
    session.chooseKind();
    session.pickRadius(3);
    session.typeFields(row.attenuation, row.n0, row.n1, row.n2);
    session.pickRadius(4);
    EXPECT_EQ(session.errors(), QStringList({row.message}));
    EXPECT_EQ(session.window.Edit5->text(), shown("0.190353937642336"));
    EXPECT_EQ(session.window.Memo1.count(), 0);
}

TEST_P(GapParameterWindow, AFaultAfterTheTestsStillRevealsTheButton) {
    Session session(GetParam());
    session.chooseKind();
    typeInto(session.window.Edit3, "0");
    session.pickRadius(3);
    EXPECT_EQ(session.errors(), QStringList({"Floating point division by zero."}));
    EXPECT_TRUE(session.window.BitBtn1->isVisible());
    EXPECT_EQ(session.window.Edit5->text(), "");
}

TEST_P(GapParameterWindow, TheSaveButtonPutsTheTableIntoTheBufferAndArmsTheGapTableTarget) {
    Session session(GetParam());
    session.chooseKind();
    session.pickRadius(3);
    session.save();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form12"}));
    EXPECT_TRUE(session.dialog.isArmed(SaveTarget::GapTable));

    const QStringList lines = session.window.Memo1.lines();
    ASSERT_EQ(lines.size(), 65);
    EXPECT_EQ(lines.mid(0, 5),
              QStringList({"Затухание = 1 дБ", "Показатель реломления среды = 1",
                           "Показатель преломления сердцевины = 2",
                           "Показатель преломления оболочки = 1", "Вид волокна:Многомодовое"}));
    EXPECT_EQ(lines[5], "3" + blanks + shown("0.190353937642336"));
    EXPECT_EQ(lines[34], "32" + blanks + shown("2.03044200151825"));
    EXPECT_EQ(lines[64], "62" + blanks + shown("3.93398137794161"));
    for (int radius = 3; radius <= 62; ++radius)
        EXPECT_TRUE(lines[radius + 2].startsWith(QString::number(radius) + blanks));
}

TEST_P(GapParameterWindow, TheHeaderRepeatsTheTextsAsTheyStand) {
    Session session(GetParam());
    session.chooseKind();
    session.pickRadius(3);
    session.typeFields("0", "+1", "02", "1");
    typeInto(session.window.ComboBox1->lineEdit(), "свое");
    session.save();
    const QStringList lines = session.window.Memo1.lines();
    ASSERT_EQ(lines.size(), 65);
    EXPECT_EQ(lines.mid(0, 5),
              QStringList({"Затухание = 0 дБ", "Показатель реломления среды = +1",
                           "Показатель преломления сердцевины = 02",
                           "Показатель преломления оболочки = 1", "Вид волокна:свое"}));
    // A = 0 is not refused here: every gap is 0.
    for (int radius = 3; radius <= 62; ++radius)
        EXPECT_EQ(lines[radius + 2], QString::number(radius) + blanks + "0");
    EXPECT_EQ(session.window.Edit5->text(), shown("0.190353937642336"));
}

TEST_P(GapParameterWindow, TwoUnsavedPressesStackTheTablesNewestFirstAndKeepTheName) {
    Session session(GetParam());
    session.chooseKind();
    session.pickRadius(3);
    session.nameToType = "зазор";
    session.save();
    typeInto(session.window.Edit1, "3");
    session.save();
    const QStringList lines = session.window.Memo1.lines();
    ASSERT_EQ(lines.size(), 130);
    EXPECT_EQ(lines[0], "Затухание = 3 дБ");
    EXPECT_EQ(lines[5], "3" + blanks + shown("1.11966379153386"));
    EXPECT_EQ(lines[64], "62" + blanks + shown("23.1397183583665"));
    EXPECT_EQ(lines[65], "Затухание = 1 дБ");
    EXPECT_EQ(lines[129], "62" + blanks + shown("3.93398137794161"));
    EXPECT_EQ(session.namesOffered, QStringList({"", "зазор"}));
    EXPECT_EQ(session.dialog.Edit6->text(), "зазор");
}

// A fault in the table, after the first result: what stays in the buffer.
struct TableFaultCase {
    const char* name;
    const char* attenuation = "1";
    const char* n1 = "2";
    const char* n2 = "1";
    const char* message;
    qsizetype lines; // header lines and rows left
};

const TableFaultCase tableFaults[] = {
    {.name = "bad attenuation: nothing",
     .attenuation = "1.5",
     .message = "'1.5' is not a valid integer value.",
     .lines = 0},
    {.name = "bad n2: nothing",
     .n2 = "x",
     .message = "'x' is not a valid integer value.",
     .lines = 0},
    {.name = "n1 = 0: the header only",
     .n1 = "0",
     .message = "Floating point division by zero.",
     .lines = 5},
    // 10^307 * 1.5 a leaves the double range from a = 12 on.
    {.name = "overflow from radius 12: the header and nine rows",
     .attenuation = "-1535",
     .message = "Floating point overflow.",
     .lines = 5 + 9},
};

CASE_TABLE_TEST_SUITE(GapParameterWindowTableFaultRows, TableFaultCase, tableFaults);

TEST_P(GapParameterWindowTableFaultRows, ATableFaultLeavesWhatWasInsertedAndOpensNoDialog) {
    const TableFaultCase& row = this->row();
    Session session(separator());
    session.chooseKind();
    session.pickRadius(3);
    session.typeFields(row.attenuation, "1", row.n1, row.n2);
    session.save();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"ErrorBox"}));
    EXPECT_EQ(session.errors(), QStringList({row.message}));
    const QStringList lines = session.window.Memo1.lines();
    ASSERT_EQ(lines.size(), row.lines);
    if (row.lines > 5) {
        EXPECT_TRUE(lines.last().startsWith("11" + blanks));
    }
    EXPECT_FALSE(session.dialog.isArmed(SaveTarget::GapTable));
}

} // namespace
