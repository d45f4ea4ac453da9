// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "models/fibre_kinds.h"
#include "output/Unit12.h"
#include "tests/support/window_session.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/up_down.h"
#include "windows/parameter/Unit9.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using gui_test::typeInto;

const QString blanks(23, ' ');
QString listText(int kind) {
    const std::string_view text = models::fibreKinds.at(kind).listText;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString stepUniform = listText(0);

// The session with this window, and what a user does to it.
struct Session : gui_test::ParameterSession<TForm9, &Forms::Form9> {
    explicit Session(const char* separator)
        : ParameterSession(separator, SaveTarget::RadialTable) {}

    void chooseKind(int kind) { gui_test::pickFromList(window.ComboBox1, kind); }
    // Radius items are "3" … "62": item index = radius - 3.
    void pickRadius(int radius) { gui_test::pickFromPopup(window.ComboBox2, radius - 3); }
};

class RadialParameterWindow : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, RadialParameterWindow, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(RadialParameterWindow, StartsWithTheDesignedControlsAndNothingChosen) {
    Session session(GetParam());
    TForm9& window = session.window;
    EXPECT_EQ(window.Edit1->text(), "1");
    EXPECT_EQ(window.Edit2->text(), "");
    ASSERT_EQ(window.ComboBox1->count(), 4);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(window.ComboBox1->itemText(kind), listText(kind));
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
    ASSERT_EQ(window.ComboBox2->count(), 60);
    EXPECT_EQ(window.ComboBox2->itemText(0), "3");
    EXPECT_EQ(window.ComboBox2->itemText(59), "62");
    EXPECT_EQ(window.ComboBox2->currentIndex(), -1);
    EXPECT_EQ(window.ComboBox2->currentText(), "");
    EXPECT_TRUE(window.BitBtn1->isHidden());
    EXPECT_EQ(window.Memo1.count(), 0);
}

TEST_P(RadialParameterWindow, TheUpDownStepsTheAttenuationWithinOneToAHundred) {
    Session session(GetParam());
    session.window.UpDown1->stepDown();
    EXPECT_EQ(session.window.Edit1->text(), "1");
    typeInto(session.window.Edit1, "100");
    session.window.UpDown1->stepUp();
    EXPECT_EQ(session.window.Edit1->text(), "100");
}

// One radius pick from a fresh window.
struct PickCase {
    const char* name;
    const char* attenuation = "1";
    int kind = 0; // -1: none chosen
    int radius = 3;
    const char* offset = ""; // empty: nothing changes, the button stays hidden
};

const PickCase pickCases[] = {
    {.name = "no kind chosen: nothing", .kind = -1},
    {.name = "attenuation 0: nothing", .attenuation = "0"},
    {.name = "1 dB, step uniform, radius 3", .offset = "0.96408639972993"},
    {.name = "1 dB, step uniform, radius 62", .radius = 62, .offset = "19.9244522610852"},
    {.name = "10 dB, step cladding, radius 3", .attenuation = "10", .kind = 1, .offset = "5.4"},
    {.name = "-3 dB, step uniform, radius 3", .attenuation = "-3", .offset = "-4.66529210141662"},
    {.name = "1 dB, graded uniform, radius 3", .kind = 2, .offset = "0.725900348031948"},
    {.name = "1 dB, graded cladding, radius 3", .kind = 3, .offset = "0.822687061102874"},
    {.name = "above the spin range", .attenuation = "150", .radius = 10, .offset = "15.625"},
};

CASE_TABLE_TEST_SUITE(RadialParameterWindowPickRows, PickCase, pickCases);

TEST_P(RadialParameterWindowPickRows, APickShowsTheOffsetAndRevealsTheSaveButton) {
    const PickCase& row = this->row();
    Session session(separator());
    typeInto(session.window.Edit1, row.attenuation);
    if (row.kind >= 0)
        session.chooseKind(row.kind);
    session.pickRadius(row.radius);
    EXPECT_EQ(session.window.ComboBox2->currentText(), QString::number(row.radius));
    EXPECT_EQ(session.window.Edit2->text(), shown(row.offset));
    EXPECT_EQ(session.window.BitBtn1->isHidden(), *row.offset == '\0');
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(session.window.Memo1.count(), 0);
}

TEST_P(RadialParameterWindow, OnlyAPickComputesAndASilentStopKeepsTheLastResult) {
    Session session(GetParam());
    session.chooseKind(0);
    session.pickRadius(3);
    typeInto(session.window.Edit1, "10");
    session.chooseKind(1);
    EXPECT_EQ(session.window.Edit2->text(), shown("0.96408639972993"));

    typeInto(session.window.Edit1, "0");
    session.pickRadius(62);
    EXPECT_EQ(session.window.Edit2->text(), shown("0.96408639972993"));
    EXPECT_TRUE(session.window.BitBtn1->isVisible());
    EXPECT_TRUE(session.watcher.seen().empty());

    typeInto(session.window.Edit1, "10");
    session.pickRadius(62);
    EXPECT_EQ(session.window.Edit2->text(), shown("111.6"));
    // Picking the same radius again computes again.
    typeInto(session.window.Edit1, "20");
    session.pickRadius(62);
    EXPECT_EQ(session.window.Edit2->text(), shown("122.76"));
}

TEST_P(RadialParameterWindow, TypedRadiiCompleteToTheFirstItemAndCountAsAPick) {
    Session session(GetParam());
    session.chooseKind(0);
    QTest::keyClicks(session.window.ComboBox2->lineEdit(), "6");
    EXPECT_EQ(session.window.ComboBox2->currentText(), "6");
    EXPECT_EQ(session.window.Edit2->text(), shown("1.92817279945986"));
    session.window.ComboBox2->lineEdit()->clear();
    QTest::keyClicks(session.window.ComboBox2->lineEdit(), "1");
    EXPECT_EQ(session.window.ComboBox2->currentText(), "10");
    EXPECT_EQ(session.window.Edit2->text(), shown("3.2136213324331"));
    // The arrow keys pick too.
    QTest::keyClick(session.window.ComboBox2, Qt::Key_Down);
    EXPECT_EQ(session.window.ComboBox2->currentText(), "11");
    EXPECT_EQ(session.window.Edit2->text(), shown("3.53498346567641"));
}

TEST_P(RadialParameterWindow, EnterInAFieldSavesNothing) {
    Session session(GetParam());
    session.chooseKind(0);
    session.pickRadius(3);
    QTest::keyClick(session.window.ComboBox2->lineEdit(), Qt::Key_Return);
    QTest::keyClick(session.window.Edit1, Qt::Key_Return);
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(session.window.Memo1.count(), 0);
    EXPECT_EQ(session.window.Edit2->text(), shown("0.96408639972993"));
}

// The table as the window writes it: four header lines, then the 60 rows.
struct Table {
    QStringList lines;
    QString header(int line) const { return lines.at(line); }
    QString row(int radius) const { return lines.at(radius + 1); }
};

TEST_P(RadialParameterWindow, TheSaveButtonPutsTheTableIntoTheBufferAndArmsTheRadialTableTarget) {
    Session session(GetParam());
    session.chooseKind(0);
    session.pickRadius(3);
    session.save();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form12"}));
    EXPECT_EQ(session.armedWhenShown, std::vector<bool>({true}));
    EXPECT_TRUE(session.dialog.isArmed(SaveTarget::RadialTable));
    EXPECT_FALSE(session.dialog.isVisible());

    const Table table{session.window.Memo1.lines()};
    ASSERT_EQ(table.lines.size(), 64);
    EXPECT_EQ(table.header(0), "Затухание = 1 дБ");
    EXPECT_EQ(table.header(1), "Вид волокна:");
    EXPECT_EQ(table.header(2),
              "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод");
    EXPECT_EQ(table.header(3), "Радиус сердцевины(мкм) Смещение(мкм)");
    EXPECT_EQ(table.row(3), "3" + blanks + shown("0.96408639972993"));
    EXPECT_EQ(table.row(4), "4" + blanks + shown("1.28544853297324"));
    EXPECT_EQ(table.row(32), "32" + blanks + shown("10.2835882637859"));
    EXPECT_EQ(table.row(62), "62" + blanks + shown("19.9244522610852"));
    for (int radius = 3; radius <= 62; ++radius)
        EXPECT_TRUE(table.row(radius).startsWith(QString::number(radius) + blanks + shown("")));
}

TEST_P(RadialParameterWindow, TheTableTakesTheCurrentFieldAsTypedAndTheResultStays) {
    Session session(GetParam());
    session.chooseKind(0);
    session.pickRadius(3);
    typeInto(session.window.Edit1, "05");
    session.save();
    const Table table{session.window.Memo1.lines()};
    ASSERT_EQ(table.lines.size(), 64);
    EXPECT_EQ(table.header(0), "Затухание = 05 дБ");
    EXPECT_EQ(table.row(3), "3" + blanks + shown("3.20518234679607"));
    EXPECT_EQ(table.row(62), "62" + blanks + shown("66.2404351671188"));
    EXPECT_EQ(session.window.Edit2->text(), shown("0.96408639972993"));
}

TEST_P(RadialParameterWindow, TwoUnsavedPressesStackTheTablesNewestFirstAndKeepTheName) {
    Session session(GetParam());
    session.chooseKind(0);
    session.pickRadius(3);
    session.nameToType = "смещения";
    session.save();
    typeInto(session.window.Edit1, "3");
    session.save();

    const QStringList lines = session.window.Memo1.lines();
    ASSERT_EQ(lines.size(), 128);
    EXPECT_EQ(lines[0], "Затухание = 3 дБ");
    EXPECT_EQ(lines[4], "3" + blanks + shown("2.33818484237216"));
    EXPECT_EQ(lines[63], "62" + blanks + shown("48.322486742358"));
    EXPECT_EQ(lines[64], "Затухание = 1 дБ");
    EXPECT_EQ(lines[68], "3" + blanks + shown("0.96408639972993"));
    EXPECT_EQ(lines[127], "62" + blanks + shown("19.9244522610852"));
    EXPECT_EQ(session.namesOffered, QStringList({"", "смещения"}));
    EXPECT_EQ(session.dialog.Edit5->text(), "смещения");
    EXPECT_TRUE(session.dialog.isArmed(SaveTarget::RadialTable));
}

// A bad text, typed before a command; the error box names it and nothing changes.
struct FaultCase {
    const char* name;
    const char* attenuation = "1";
    const char* radiusText = ""; // typed into the radius list after the first pick
    const char* message;
};

const FaultCase conversionFaults[] = {
    {.name = "empty attenuation", .attenuation = "", .message = "'' is not a valid integer value."},
    {.name = "fractional attenuation",
     .attenuation = "1.5",
     .message = "'1.5' is not a valid integer value."},
    {.name = "attenuation with a comma",
     .attenuation = "1,5",
     .message = "'1,5' is not a valid integer value."},
    {.name = "attenuation beyond 32 bits",
     .attenuation = "2147483648",
     .message = "'2147483648' is not a valid integer value."},
};

CASE_TABLE_TEST_SUITE(RadialParameterWindowFaultRows, FaultCase, conversionFaults);

TEST_P(RadialParameterWindowFaultRows, ABadAttenuationStopsBothCommandsBeforeAnyChange) {
    const FaultCase& row = this->row();
    Session session(separator());
    session.chooseKind(0);
    session.pickRadius(3);
    typeInto(session.window.Edit1, row.attenuation);
    session.pickRadius(4);
    session.save();
    EXPECT_EQ(session.errors(), QStringList({row.message, row.message}));
    EXPECT_EQ(session.window.Edit2->text(), shown("0.96408639972993"));
    EXPECT_EQ(session.window.Memo1.count(), 0);
    EXPECT_FALSE(session.dialog.isArmed(SaveTarget::RadialTable));
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"ErrorBox", "ErrorBox"}));
}

TEST_P(RadialParameterWindow, ATypedRadiusThatIsNoItemStopsTheSaveBeforeAnyLine) {
    for (const char* typed : {"7x", ""}) {
        SCOPED_TRACE(typed);
        Session session(GetParam());
        session.chooseKind(0);
        session.pickRadius(3);
        typeInto(session.window.ComboBox2->lineEdit(), typed);
        EXPECT_EQ(session.window.ComboBox2->currentText(), typed);
        session.save();
        EXPECT_EQ(session.errors(),
                  QStringList({QString("'%1' is not a valid integer value.").arg(typed)}));
        EXPECT_EQ(session.window.Memo1.count(), 0);
        EXPECT_FALSE(session.dialog.isArmed(SaveTarget::RadialTable));
    }
}

TEST_P(RadialParameterWindow, AnOverflowAfterTheButtonKeepsTheResultOrTheRowsBeforeIt) {
    Session session(GetParam());
    session.chooseKind(0);
    typeInto(session.window.Edit1, "-3100");
    session.pickRadius(3);
    EXPECT_EQ(session.errors(), QStringList({"Floating point overflow."}));
    EXPECT_TRUE(session.window.BitBtn1->isVisible());
    EXPECT_EQ(session.window.Edit2->text(), "");

    // 10^307 * a / 0.64 leaves the double range from a = 12 on.
    typeInto(session.window.Edit1, "-3070");
    session.save();
    EXPECT_EQ(session.errors(),
              QStringList({"Floating point overflow.", "Floating point overflow."}));
    const QStringList lines = session.window.Memo1.lines();
    ASSERT_EQ(lines.size(), 4 + 9);
    EXPECT_EQ(lines[0], "Затухание = -3070 дБ");
    EXPECT_TRUE(lines.last().startsWith("11" + blanks + "-"));
    EXPECT_FALSE(session.dialog.isArmed(SaveTarget::RadialTable));
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"ErrorBox", "ErrorBox"}));
}

} // namespace
