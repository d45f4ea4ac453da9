// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit5.h"
#include "app/forms.h"
#include "models/fibre_kinds.h"
#include "tests/support/window_session.h"
#include "windows/calculation/Unit2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using gui_test::typeInto;

const QString kindTexts[] = {
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод",
    "Со ступенчатым профилемпоказателя преломления и учетом мод оболочки",
    "С градиентным профилем показателя преломления и однородным возбуждением мод",
    "С градиентным профилем показателя преломления и  учетом мод оболочки",
};
// The submenu spells the kinds correctly.
const QString menuTexts[] = {
    "Со ступенчатым профилем показателя преломления и однородным возбуждением мод",
    "Со ступенчатым профилем показателя преломления и учетом мод оболочки",
    "С градиентным профилем показателя преломления и однородным возбуждением мод",
    "С градиентным профилем показателя преломления и учетом мод оболочки",
};
const QString coefficientTexts[] = {"0.64", "0.5", "0.85", "0.75"};
const QString totalLoss = "полное затухание";
const QString warningText = "Смещение не может быть больше диаметра сердцевины";

enum class Choice { List, Submenu };

// The session with this window, and what a user does to it.
struct Session : gui_test::Session<TForm2, &Forms::Form2> {
    using gui_test::Session<TForm2, &Forms::Form2>::Session;

    void typeFields(const QString& radius, const QString& offset) {
        gui_test::typeInto(window.Edit1, radius);
        gui_test::typeInto(window.Edit2, offset);
    }

    // What a paste leaves in the fields: text the key filter never saw.
    void pasteFields(const QString& radius, const QString& offset) {
        window.Edit1->setText(radius);
        window.Edit2->setText(offset);
    }

    // Picking from the list goes the keyboard way: Home to the first item, Down to the next.
    void pickFromList(int kind) { gui_test::pickFromList(window.ComboBox1, kind); }

    QAction* submenuItem(int kind) const {
        QAction* const items[] = {window.N7, window.N8, window.N9, window.N10};
        return items[kind];
    }

    void choose(int kind, Choice choice) {
        if (choice == Choice::List)
            pickFromList(kind);
        else
            submenuItem(kind)->trigger();
    }

    void press() { QTest::mouseClick(window.Button1, Qt::LeftButton); }

    QStringList newestLines() const { return window.Memo1.lines().mid(0, 4); }
};

// The four lines of one press, from the report's line patterns.
QStringList reportLines(int radius, int offset, int kind, const QString& attenuation) {
    return {"Радиус сердцевины = " + QString::number(radius) + " мкм",
            "Смещение = " + QString::number(offset) + " мкм",
            "Вид волокна: " + (kind < 0 ? QString() : kindTexts[kind]),
            "Затухание " + attenuation + " дБ"};
}

// Every test runs once with each decimal separator; expected numbers are written with ".".
class RadialWindow : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, RadialWindow, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(RadialWindow, InitialStateThenAPressShowsTheNoticeAndReportsTheInitialTexts) {
    Session session(GetParam());
    TForm2& window = session.window;
    EXPECT_EQ(window.Edit1->text(), "3");
    EXPECT_EQ(window.Edit2->text(), "0");
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(window.Label3->text(), "");
    EXPECT_EQ(window.Label9->text(), "");
    EXPECT_EQ(window.Label11->text(), "");
    EXPECT_EQ(window.Memo1.lines(), QStringList({""}));

    session.press();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form5"}));
    EXPECT_FALSE(session.forms.Form5->isVisible());
    EXPECT_EQ(window.Label9->text(), "");
    EXPECT_EQ(window.Label11->text(), "");
    EXPECT_EQ(window.Memo1.lines(), QStringList({"Радиус сердцевины = 3 мкм", "Смещение = 0 мкм",
                                                 "Вид волокна: ", "Затухание  дБ", ""}));
}

TEST_P(RadialWindow, FirstPressWithTheStepUniformKindShowsNoLoss) {
    Session session(GetParam());
    session.pickFromList(0);
    session.press();
    EXPECT_TRUE(session.watcher.seen().empty());
    EXPECT_EQ(session.window.Label9->text(), "1");
    EXPECT_EQ(session.window.Label11->text(), "0");
    EXPECT_EQ(session.window.Memo1.lines(),
              QStringList({"Радиус сердцевины = 3 мкм", "Смещение = 0 мкм",
                           "Вид волокна: Со ступенчатым профилемпоказателя преломления и "
                           "однородным возбуждением мод",
                           "Затухание 0 дБ", ""}));
}

// One press from a fresh window, the kind chosen first and then the fields typed or pasted.
struct PressCase {
    const char* name;
    const char* radius = "3";
    const char* offset = "1";
    bool pasted = false; // else typed
    int kind = 0;        // -1: none chosen
    Choice choice = Choice::List;
    const char* modal = ""; // the modal window that opens, if any
    const char* efficiency = "";
    const char* attenuation = "";
    // The fields go back to "3" and "0" and the report names 0 and 0; else the fields stay as
    // they are and the report names them.
    bool reset = false;
};

const PressCase pressCases[] = {
    {.name = "3/1 step uniform",
     .efficiency = "0.786666666666667",
     .attenuation = "1.04209251749556"},
    {.name = "3/1 step cladding",
     .kind = 1,
     .efficiency = "0.833333333333333",
     .attenuation = "0.791812460476248"},
    {.name = "3/1 graded uniform",
     .kind = 2,
     .choice = Choice::Submenu,
     .efficiency = "0.716666666666667",
     .attenuation = "1.44682794804057"},
    {.name = "3/1 graded cladding",
     .kind = 3,
     .choice = Choice::Submenu,
     .efficiency = "0.75",
     .attenuation = "1.249387366083"},
    {.name = "3/2 step uniform",
     .offset = "2",
     .efficiency = "0.573333333333333",
     .attenuation = "2.41592807812113"},
    {.name = "50/65 step uniform",
     .radius = "50",
     .offset = "65",
     .efficiency = "0.168",
     .attenuation = "7.74690718274137"},
    {.name = "3/6, offset equal to the diameter, step uniform: negative efficiency",
     .offset = "6",
     .efficiency = "-0.28",
     .attenuation = "полное затухание"},
    {.name = "3/6 step cladding: efficiency exactly 0",
     .offset = "6",
     .kind = 1,
     .choice = Choice::Submenu,
     .efficiency = "0",
     .attenuation = "полное затухание"},
    {.name = "17/20 graded uniform: efficiency just below 0",
     .radius = "17",
     .offset = "20",
     .kind = 2,
     .choice = Choice::Submenu,
     .efficiency = "-1.0842021724855E-19",
     .attenuation = "полное затухание"},
    {.name = "999/999 step cladding, above the spin range",
     .radius = "999",
     .offset = "999",
     .kind = 1,
     .choice = Choice::Submenu,
     .efficiency = "0.5",
     .attenuation = "3.01029995663981"},
    {.name = "radius 1, below the spin range",
     .radius = "1",
     .kind = 1,
     .efficiency = "0.5",
     .attenuation = "3.01029995663981"},
    {.name = "radius 2, below the spin range",
     .radius = "2",
     .kind = 1,
     .efficiency = "0.75",
     .attenuation = "1.249387366083"},
    {.name = "3/7, offset beyond the diameter: warning", .offset = "7", .modal = "WarningBox"},
    {.name = "no kind chosen: notice", .kind = -1, .modal = "Form5"},
    {.name = "radius with a leading zero: reset", .radius = "03", .reset = true},
    {.name = "radius 0: reset", .radius = "0", .reset = true},
    {.name = "radius of four digits: reset", .radius = "1000", .reset = true},
    {.name = "empty radius: reset", .radius = "", .reset = true},
    {.name = "radius 0 with an offset beyond the diameter: reset, no warning",
     .radius = "0",
     .offset = "7",
     .reset = true},
    {.name = "offset with a leading zero: reset", .offset = "05", .reset = true},
    {.name = "offset 00: reset", .offset = "00", .reset = true},
    {.name = "offset of four digits: reset", .offset = "1000", .reset = true},
    {.name = "empty offset: reset", .offset = "", .reset = true},
    {.name = "empty fields, no kind: reset, no notice",
     .radius = "",
     .offset = "",
     .kind = -1,
     .reset = true},
    {.name = "pasted radius leading with 0: reset before any whole conversion",
     .radius = "0a",
     .pasted = true,
     .reset = true},
    {.name = "pasted offset leading with 0: reset before any whole conversion",
     .radius = "5a",
     .offset = "05",
     .pasted = true,
     .reset = true},
    {.name = "pasted one-character offset with an empty radius: reset, nothing converted",
     .radius = "",
     .offset = "x",
     .pasted = true,
     .reset = true},
};

CASE_TABLE_TEST_SUITE(RadialWindowPressRows, PressCase, pressCases);

TEST_P(RadialWindowPressRows, PressShowsTheResultTheMessageAndTheReportLines) {
    const PressCase& row = this->row();
    Session session(separator());
    if (row.kind >= 0)
        session.choose(row.kind, row.choice);
    if (row.pasted)
        session.pasteFields(row.radius, row.offset);
    else
        session.typeFields(row.radius, row.offset);
    ASSERT_EQ(session.window.Edit1->text(), row.radius);
    ASSERT_EQ(session.window.Edit2->text(), row.offset);

    session.press();
    const QStringList expectedModals =
        *row.modal == '\0' ? QStringList() : QStringList({row.modal});
    EXPECT_EQ(session.watcher.seenNames(), expectedModals);
    EXPECT_EQ(session.window.Label9->text(), shown(row.efficiency));
    EXPECT_EQ(session.window.Label11->text(), shown(row.attenuation));
    EXPECT_EQ(session.window.Edit1->text(), row.reset ? "3" : row.radius);
    EXPECT_EQ(session.window.Edit2->text(), row.reset ? "0" : row.offset);
    const int reportedRadius = row.reset ? 0 : QString(row.radius).toInt();
    const int reportedOffset = row.reset ? 0 : QString(row.offset).toInt();
    EXPECT_EQ(session.window.Memo1.lines(),
              reportLines(reportedRadius, reportedOffset, row.kind, shown(row.attenuation)) +
                  QStringList({""}));
}

TEST_P(RadialWindow, TheWarningBoxKeepsTheLabelsAndReportsTheFieldValues) {
    Session session(GetParam());
    session.pickFromList(0);
    session.typeFields("3", "1");
    session.press();
    session.typeFields("3", "7");
    session.press();

    ASSERT_EQ(session.watcher.seen().size(), 1u);
    const gui_test::ModalRecord& box = session.watcher.seen().front();
    EXPECT_EQ(box.objectName, "WarningBox");
    EXPECT_EQ(box.title, "Warning");
    EXPECT_EQ(box.text, warningText);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.standardButtons, QMessageBox::Ok);
    EXPECT_EQ(box.buttonCount, 1);

    EXPECT_EQ(session.window.Label9->text(), shown("0.786666666666667"));
    EXPECT_EQ(session.window.Label11->text(), shown("1.04209251749556"));
    EXPECT_EQ(session.newestLines(), reportLines(3, 7, 0, shown("1.04209251749556")));
}

TEST_P(RadialWindow, TwoPressesFromTheStartLeaveNineLinesNewestFirst) {
    Session session(GetParam());
    session.press();
    session.pickFromList(0);
    session.typeFields("3", "2");
    session.press();
    EXPECT_EQ(session.window.Memo1.lines(), reportLines(3, 2, 0, shown("2.41592807812113")) +
                                                reportLines(3, 0, -1, "") + QStringList({""}));
}

// The four fibre kinds, in the order of the list and the submenu.
struct KindCase {
    const char* name;
    int kind;
};

const KindCase kinds[] = {
    {"step uniform", 0},
    {"step cladding modes", 1},
    {"graded uniform", 2},
    {"graded cladding modes", 3},
};

CASE_TABLE_TEST_SUITE(RadialWindowKindRows, KindCase, kinds);

TEST_P(RadialWindowKindRows, TheSubmenuSelectsTheListItemAndComputesNothing) {
    const int kind = row().kind;
    Session session(separator());
    session.pickFromList(kind == 0 ? 1 : 0);
    session.typeFields("3", "1");
    session.press();
    const QString efficiency = session.window.Label9->text();
    const QString attenuation = session.window.Label11->text();
    const QStringList report = session.window.Memo1.lines();
    session.typeFields("3", "2");

    EXPECT_EQ(session.submenuItem(kind)->text(), menuTexts[kind]);
    session.submenuItem(kind)->trigger();
    EXPECT_EQ(session.window.ComboBox1->currentIndex(), kind);
    EXPECT_EQ(session.window.ComboBox1->currentText(), kindTexts[kind]);
    EXPECT_EQ(session.window.Label3->text(), coefficientTexts[kind]);
    EXPECT_EQ(session.window.Label9->text(), efficiency);
    EXPECT_EQ(session.window.Label11->text(), attenuation);
    EXPECT_EQ(session.window.Memo1.lines(), report);
    EXPECT_TRUE(session.watcher.seen().empty());
}

TEST_P(RadialWindowKindRows, PickingFromTheListShowsTheCoefficientWithAPoint) {
    const int kind = row().kind;
    Session session(separator());
    session.pickFromList(kind);
    EXPECT_EQ(session.window.ComboBox1->currentText(), kindTexts[kind]);
    EXPECT_EQ(session.window.Label3->text(), coefficientTexts[kind]);
    EXPECT_EQ(session.window.Label9->text(), "");
    EXPECT_EQ(session.window.Label11->text(), "");
    EXPECT_EQ(session.window.Memo1.lines(), QStringList({""}));
}

TEST(RadialWindowWithComma, ShowsComputedValuesWithTheCommaAndTheCoefficientWithAPoint) {
    Session session(",");
    session.pickFromList(0);
    session.typeFields("3", "1");
    session.press();
    EXPECT_EQ(session.window.Label9->text(), "0,786666666666667");
    EXPECT_EQ(session.window.Label11->text(), "1,04209251749556");
    EXPECT_EQ(session.window.Label3->text(), "0.64");
    EXPECT_EQ(session.window.Memo1.lines().at(3), "Затухание 1,04209251749556 дБ");
}

struct PasteCase {
    const char* name;
    const char* radius;
    const char* offset;
    const char* message;
};

const PasteCase pastes[] = {
    {"radius a5", "a5", "1", "'a' is not a valid integer value."},
    {"radius 5a", "5a", "1", "'5a' is not a valid integer value."},
    {"offset 5x", "3", "5x", "'5x' is not a valid integer value."},
    {"offset x", "3", "x", "'x' is not a valid integer value."},
    {"offset blank 5", "3", " 5", "' ' is not a valid integer value."},
    {"radius abcd", "abcd", "1", "'a' is not a valid integer value."},
    // The order: first character of the radius, first character of the offset, whole
    // offset, whole radius.
    {"radius's first before offset's first", "a5", "x5", "'a' is not a valid integer value."},
    {"offset's first before the whole radius", "5a", "x5", "'x' is not a valid integer value."},
    {"offset's first with an empty radius", "", "x5", "'x' is not a valid integer value."},
    {"whole offset before whole radius", "5a", "5x", "'5x' is not a valid integer value."},
    {"one-character offset before whole radius", "5a", "x", "'x' is not a valid integer value."},
};

CASE_TABLE_TEST_SUITE(RadialWindowPasteRows, PasteCase, pastes);

TEST_P(RadialWindowPasteRows, PastedNonDigitsStopThePressWithTheConversionError) {
    const PasteCase& row = this->row();
    Session session(separator());
    session.pickFromList(0);
    session.typeFields("3", "1");
    session.press();
    const QStringList report = session.window.Memo1.lines();

    session.pasteFields(row.radius, row.offset);
    session.press();
    ASSERT_EQ(session.watcher.seen().size(), 1u);
    EXPECT_EQ(session.watcher.seen().front().objectName, "ErrorBox");
    EXPECT_EQ(session.watcher.seen().front().text, row.message);
    EXPECT_EQ(session.window.Edit1->text(), row.radius);
    EXPECT_EQ(session.window.Edit2->text(), row.offset);
    EXPECT_EQ(session.window.Label9->text(), shown("0.786666666666667"));
    EXPECT_EQ(session.window.Label11->text(), shown("1.04209251749556"));
    EXPECT_EQ(session.window.Memo1.lines(), report);
    EXPECT_TRUE(session.window.isVisible());
}

struct TypingCase {
    const char* name;
    std::function<void(QLineEdit*)> keys;
    const char* text;
};

const TypingCase typings[] = {
    {"digits kept, other characters dropped", [](QLineEdit* field) { typeInto(field, "1a2-3 4"); },
     "1234"},
    {"signs, separators and letters dropped", [](QLineEdit* field) { typeInto(field, "+.,eE%5"); },
     "5"},
    {"backspace",
     [](QLineEdit* field) {
         typeInto(field, "123");
         QTest::keyClick(field, Qt::Key_Backspace);
     },
     "12"},
    {"Home, Delete, End, Left, backspace",
     [](QLineEdit* field) {
         typeInto(field, "1234");
         QTest::keyClick(field, Qt::Key_Home);
         QTest::keyClick(field, Qt::Key_Delete);
         QTest::keyClick(field, Qt::Key_End);
         QTest::keyClick(field, Qt::Key_Left);
         QTest::keyClick(field, Qt::Key_Backspace);
     },
     "24"},
    {"Ctrl+V pastes what the filter would drop",
     [](QLineEdit* field) {
         typeInto(field, "12");
         QGuiApplication::clipboard()->setText("x7");
         QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
     },
     "12x7"},
};

CASE_TABLE_TEST_SUITE(RadialWindowTypingRows, TypingCase, typings);

TEST_P(RadialWindowTypingRows, TheKeyFilterDropsTypedNonDigitsAndPassesEditingKeys) {
    const TypingCase& typing = row();
    Session session(separator());
    for (QLineEdit* field : {session.window.Edit1, session.window.Edit2}) {
        typing.keys(field);
        EXPECT_EQ(field->text(), typing.text);
    }
}

} // namespace
