#include "app/Unit5.h"
#include "app/forms.h"
#include "tests/support/modal.h"
#include "windows/calculation/Unit2.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using gui_test::ModalWatcher;

// The list texts of the four fibre kinds, as the list holds them.
const QString kindTexts[] = {
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод",
    "Со ступенчатым профилемпоказателя преломления и учетом мод оболочки",
    "С градиентным профилем показателя преломления и однородным возбуждением мод",
    "С градиентным профилем показателя преломления и  учетом мод оболочки",
};
const QString coefficientTexts[] = {"0.64", "0.5", "0.85", "0.75"};
const QString totalLoss = "полное затухание";
const QString warningText = "Смещение не может быть больше диаметра сердцевины";

enum class Choice { List, Submenu };

// A fresh set of windows with the radial offset calculation window shown; the fibre kind
// notice is answered by its "OK", message boxes by theirs, and everything that opens modally
// is recorded.
struct Session {
    explicit Session(const char* separator)
        : forms(toolkit::NumberText(separator))
        , window(*forms.Form2) {
        window.show();
        watcher.setAnswer(
            "Form5", [this](QWidget&) { QTest::mouseClick(forms.Form5->BitBtn1, Qt::LeftButton); });
    }

    // Replaces a field's text by typing, so the key filter sees every character.
    static void type(QLineEdit* field, const QString& text) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    void typeFields(const QString& radius, const QString& offset) {
        type(window.Edit1, radius);
        type(window.Edit2, offset);
    }

    // What a paste leaves in the fields: text the key filter never saw.
    void pasteFields(const QString& radius, const QString& offset) {
        window.Edit1->setText(radius);
        window.Edit2->setText(offset);
    }

    // Picking from the list goes the keyboard way: Home to the first item, Down to the next.
    void pickFromList(int kind) {
        QTest::keyClick(window.ComboBox1, Qt::Key_Home);
        for (int step = 0; step < kind; ++step)
            QTest::keyClick(window.ComboBox1, Qt::Key_Down);
    }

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

    Forms forms;
    TForm2& window;
    ModalWatcher watcher;
};

// The four lines of one press, from the report's line patterns.
QStringList reportLines(int radius, int offset, int kind, const QString& attenuation) {
    return {"Радиус сердцевины = " + QString::number(radius) + " мкм",
            "Смещение = " + QString::number(offset) + " мкм",
            "Вид волокна: " + (kind < 0 ? QString() : kindTexts[kind]),
            "Затухание " + attenuation + " дБ"};
}

// Every test runs once with each decimal separator; expected numbers are written with ".".
class RadialWindow : public testing::TestWithParam<const char*> {
protected:
    QString shown(QString number) const { return number.replace('.', GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, RadialWindow, testing::Values(".", ","),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param == '.' ? "point" : "comma");
                         });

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

struct PressCase {
    const char* name;
    const char* radius;
    const char* offset;
    bool pasted; // else typed
    int kind;    // -1: none chosen
    Choice choice;
    const char* modal; // "" when none opens
    const char* efficiency;
    const char* attenuation;
    const char* radiusAfter;
    const char* offsetAfter;
    int reportedRadius;
    int reportedOffset;
};

constexpr Choice list = Choice::List;
constexpr Choice submenu = Choice::Submenu;

const PressCase pressCases[] = {
    {"3/1 step uniform", "3", "1", false, 0, list, "", "0.786666666666667", "1.04209251749556", "3",
     "1", 3, 1},
    {"3/1 step cladding", "3", "1", false, 1, list, "", "0.833333333333333", "0.791812460476248",
     "3", "1", 3, 1},
    {"3/1 graded uniform", "3", "1", false, 2, submenu, "", "0.716666666666667", "1.44682794804057",
     "3", "1", 3, 1},
    {"3/1 graded cladding", "3", "1", false, 3, submenu, "", "0.75", "1.249387366083", "3", "1", 3,
     1},
    {"3/2 step uniform", "3", "2", false, 0, list, "", "0.573333333333333", "2.41592807812113", "3",
     "2", 3, 2},
    {"50/65 step uniform", "50", "65", false, 0, list, "", "0.168", "7.74690718274137", "50", "65",
     50, 65},
    {"3/6, offset equal to the diameter, step uniform: negative efficiency", "3", "6", false, 0,
     list, "", "-0.28", "полное затухание", "3", "6", 3, 6},
    {"3/6 step cladding: efficiency exactly 0", "3", "6", false, 1, submenu, "", "0",
     "полное затухание", "3", "6", 3, 6},
    {"17/20 graded uniform: efficiency just below 0", "17", "20", false, 2, submenu, "",
     "-1.0842021724855E-19", "полное затухание", "17", "20", 17, 20},
    {"999/999 step cladding, above the spin range", "999", "999", false, 1, submenu, "", "0.5",
     "3.01029995663981", "999", "999", 999, 999},
    {"radius 1, below the spin range", "1", "1", false, 1, list, "", "0.5", "3.01029995663981", "1",
     "1", 1, 1},
    {"radius 2, below the spin range", "2", "1", false, 1, list, "", "0.75", "1.249387366083", "2",
     "1", 2, 1},
    {"3/7, offset beyond the diameter: warning", "3", "7", false, 0, list, "WarningBox", "", "",
     "3", "7", 3, 7},
    {"no kind chosen: notice", "3", "1", false, -1, list, "Form5", "", "", "3", "1", 3, 1},
    {"radius with a leading zero: reset", "03", "1", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"radius 0: reset", "0", "1", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"radius of four digits: reset", "1000", "1", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"empty radius: reset", "", "1", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"radius 0 with an offset beyond the diameter: reset, no warning", "0", "7", false, 0, list, "",
     "", "", "3", "0", 0, 0},
    {"offset with a leading zero: reset", "3", "05", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"offset 00: reset", "3", "00", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"offset of four digits: reset", "3", "1000", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"empty offset: reset", "3", "", false, 0, list, "", "", "", "3", "0", 0, 0},
    {"empty fields, no kind: reset, no notice", "", "", false, -1, list, "", "", "", "3", "0", 0,
     0},
    {"pasted radius leading with 0: reset before any whole conversion", "0a", "1", true, 0, list,
     "", "", "", "3", "0", 0, 0},
    {"pasted offset leading with 0: reset before any whole conversion", "5a", "05", true, 0, list,
     "", "", "", "3", "0", 0, 0},
    {"pasted one-character offset with an empty radius: reset, nothing converted", "", "x", true, 0,
     list, "", "", "", "3", "0", 0, 0},
};

TEST_P(RadialWindow, PressShowsTheResultTheMessageAndTheReportLines) {
    for (const PressCase& row : pressCases) {
        SCOPED_TRACE(row.name);
        Session session(GetParam());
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
        EXPECT_EQ(session.window.Edit1->text(), row.radiusAfter);
        EXPECT_EQ(session.window.Edit2->text(), row.offsetAfter);
        EXPECT_EQ(session.window.Memo1.lines(), reportLines(row.reportedRadius, row.reportedOffset,
                                                            row.kind, shown(row.attenuation)) +
                                                    QStringList({""}));
    }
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

TEST_P(RadialWindow, TheSubmenuSelectsTheListItemAndComputesNothing) {
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kindTexts[kind].toStdString());
        Session session(GetParam());
        session.pickFromList(kind == 0 ? 1 : 0);
        session.typeFields("3", "1");
        session.press();
        const QString efficiency = session.window.Label9->text();
        const QString attenuation = session.window.Label11->text();
        const QStringList report = session.window.Memo1.lines();
        session.typeFields("3", "2");

        session.submenuItem(kind)->trigger();
        EXPECT_EQ(session.window.ComboBox1->currentIndex(), kind);
        EXPECT_EQ(session.window.ComboBox1->currentText(), kindTexts[kind]);
        EXPECT_EQ(session.window.Label3->text(), coefficientTexts[kind]);
        EXPECT_EQ(session.window.Label9->text(), efficiency);
        EXPECT_EQ(session.window.Label11->text(), attenuation);
        EXPECT_EQ(session.window.Memo1.lines(), report);
        EXPECT_TRUE(session.watcher.seen().empty());
    }
}

TEST_P(RadialWindow, PickingFromTheListShowsTheCoefficientWithAPoint) {
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kindTexts[kind].toStdString());
        Session session(GetParam());
        session.pickFromList(kind);
        EXPECT_EQ(session.window.ComboBox1->currentText(), kindTexts[kind]);
        EXPECT_EQ(session.window.Label3->text(), coefficientTexts[kind]);
        EXPECT_EQ(session.window.Label9->text(), "");
        EXPECT_EQ(session.window.Label11->text(), "");
        EXPECT_EQ(session.window.Memo1.lines(), QStringList({""}));
    }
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

TEST_P(RadialWindow, PastedNonDigitsStopThePressWithTheConversionError) {
    const struct {
        const char* radius;
        const char* offset;
        const char* message;
    } cases[] = {
        {"a5", "1", "'a' is not a valid integer value."},
        {"5a", "1", "'5a' is not a valid integer value."},
        {"3", "5x", "'5x' is not a valid integer value."},
        {"3", "x", "'x' is not a valid integer value."},
        {"3", " 5", "' ' is not a valid integer value."},
        {"abcd", "1", "'a' is not a valid integer value."},
        // The order: first character of the radius, first character of the offset, whole
        // offset, whole radius.
        {"a5", "x5", "'a' is not a valid integer value."},
        {"5a", "x5", "'x' is not a valid integer value."},
        {"", "x5", "'x' is not a valid integer value."},
        {"5a", "5x", "'5x' is not a valid integer value."},
        {"5a", "x", "'x' is not a valid integer value."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.radius) + " / " + row.offset);
        Session session(GetParam());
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
}

TEST_P(RadialWindow, ExitHidesTheWindowAndKeepsEverything) {
    Session session(GetParam());
    session.window.hide();
    session.watcher.setAnswer("Form2", [&](QWidget&) {
        session.pickFromList(2);
        session.typeFields("17", "20");
        session.press();
        session.window.N5->trigger();
    });
    session.window.showModal();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"Form2"}));
    EXPECT_FALSE(session.window.isVisible());
    EXPECT_EQ(session.window.Edit1->text(), "17");
    EXPECT_EQ(session.window.Edit2->text(), "20");
    EXPECT_EQ(session.window.ComboBox1->currentIndex(), 2);
    EXPECT_EQ(session.window.Label3->text(), "0.85");
    EXPECT_EQ(session.window.Label9->text(), shown("-1.0842021724855E-19"));
    EXPECT_EQ(session.window.Label11->text(), totalLoss);
    EXPECT_EQ(session.window.Memo1.count(), 5);
}

} // namespace
