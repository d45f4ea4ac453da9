// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit1.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/forms.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "toolkit/guard.h"
#include "toolkit/up_down.h"
#include "windows/calculation/Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using gui_test::click;
using gui_test::ModalWatcher;
using gui_test::pickFromList;
using gui_test::separatorName;
using gui_test::typeInto;

const QString applicationTitle = "Математическая модель оптического аттенюатора";

// Every test runs once with each decimal separator.
class Shell : public testing::TestWithParam<const char*> {
protected:
    // As in the program: the process ends with the intro window, not with the last window.
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(true); }

    toolkit::NumberText numbers() const { return toolkit::NumberText(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, Shell, gui_test::decimalSeparators, separatorName);

QStringList objectNames(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets)
        names.append(widget->objectName());
    return names;
}

QStringList visibleWindows(const Forms& forms) {
    QStringList names;
    for (const QWidget* window : forms.creationOrder())
        if (window->isVisible())
            names.append(window->objectName());
    return names;
}

// The way a user opens the main window: the intro window, then its "Ok".
void showMainWindow(Forms& forms) {
    forms.Form6->show();
    click(forms.Form6->BitBtn1);
}

enum class TaskType { None, Direct, Inverse };

void chooseTask(TForm1& mainWindow, int kind, TaskType type) {
    if (kind >= 0)
        pickFromList(mainWindow.ComboBox1, kind);
    if (type == TaskType::Direct)
        click(mainWindow.RadioButton1);
    if (type == TaskType::Inverse)
        click(mainWindow.RadioButton2);
}

// Runs the application's event loop, each step in its own turn of it, and returns the loop's
// exit code. A loop that does not end fails the test instead of hanging it.
int runEventLoop(std::vector<std::function<void()>> steps) {
    QObject context;
    std::size_t next = 0;
    std::function<void()> runNext = [&] {
        steps[next++]();
        if (next < steps.size())
            QTimer::singleShot(0, &context, runNext);
    };
    QTimer::singleShot(0, &context, runNext);
    QTimer overdue;
    overdue.setSingleShot(true);
    QObject::connect(&overdue, &QTimer::timeout, [] {
        ADD_FAILURE() << "the event loop did not end";
        QApplication::exit(-1);
    });
    overdue.start(30000);
    return QApplication::exec();
}

// ---------------------------------------------------------------------------------------------
// Start-up and the intro window

TEST_P(Shell, StartUpCreatesTheTwelveWindowsHiddenInTheirOrder) {
    Forms forms(numbers());
    EXPECT_EQ(objectNames(forms.creationOrder()),
              QStringList({"Form6", "Form1", "Form2", "Form3", "Form4", "Form5", "Form7", "Form8",
                           "Form9", "Form10", "Form11", "Form12"}));
    EXPECT_TRUE(visibleWindows(forms).isEmpty()) << visibleWindows(forms).join(' ').toStdString();

    const TForm1& mainWindow = *forms.Form1;
    ASSERT_EQ(mainWindow.ComboBox1->count(), 3);
    EXPECT_EQ(mainWindow.ComboBox1->itemText(0), "Радиальное смещение(децентровка)");
    EXPECT_EQ(mainWindow.ComboBox1->itemText(1), "Осевое рассогласование");
    EXPECT_EQ(mainWindow.ComboBox1->itemText(2), "Угловое рассогласование");
    EXPECT_EQ(mainWindow.ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(mainWindow.RadioButton1->isChecked());
    EXPECT_FALSE(mainWindow.RadioButton2->isChecked());
}

TEST_P(Shell, TheIntroCanGoOnScreenBeforeTheOtherWindowsAreCreated) {
    QStringList createdBefore;
    Forms forms(numbers(), [&](TForm6& intro) {
        intro.show();
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (!widget->objectName().isEmpty())
                createdBefore.append(widget->objectName());
    });
    EXPECT_EQ(createdBefore, QStringList({"Form6"}));
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6"}));
    EXPECT_EQ(forms.creationOrder().size(), 12);
}

TEST_P(Shell, IntroOkShowsTheMainWindowInFrontOfTheIntro) {
    Forms forms(numbers());
    forms.Form6->show();
    click(forms.Form6->BitBtn1);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
    click(forms.Form6->BitBtn1);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
}

TEST_P(Shell, EnterPressesTheDefaultButtonsOfTheIntroAndTheMainWindow) {
    Forms forms(numbers());
    forms.Form6->show();
    QTest::keyClick(forms.Form6.get(), Qt::Key_Return);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));

    chooseTask(*forms.Form1, 0, TaskType::Direct);
    ModalWatcher watcher;
    QTest::keyClick(forms.Form1.get(), Qt::Key_Return);
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form2"}));
}

TEST_P(Shell, TheEventLoopEndsWhenTheIntroWindowCloses) {
    const struct {
        const char* name;
        std::function<void(Forms&)> closeIntro;
    } endings[] = {
        {"Exit", [](Forms& forms) { click(forms.Form6->BitBtn2); }},
        {"the intro's close box", [](Forms& forms) { forms.Form6->close(); }},
        {"Выход of the main window", [](Forms& forms) { forms.Form1->N8->trigger(); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        Forms forms(numbers());
        forms.Form6->show();
        const int exitCode =
            runEventLoop({[&] { click(forms.Form6->BitBtn1); }, [&] { ending.closeIntro(forms); }});
        EXPECT_EQ(exitCode, 0);
        EXPECT_FALSE(forms.Form6->isVisible());
    }
}

TEST_P(Shell, ExitFromTheMainWindowEndsTheLoopWhileAboutIsOpen) {
    Forms forms(numbers());
    forms.Form6->show();
    const int exitCode =
        runEventLoop({[&] { click(forms.Form6->BitBtn1); }, [&] { forms.Form1->About1->trigger(); },
                      [&] {
                          EXPECT_TRUE(forms.Form7->isVisible());
                          forms.Form1->N8->trigger();
                      }});
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form7"}));
}

TEST_P(Shell, ClosingTheMainWindowDoesNotEndTheLoop) {
    Forms forms(numbers());
    forms.Form6->show();
    bool runningAfterMainWindowClosed = false;
    const int exitCode =
        runEventLoop({[&] { click(forms.Form6->BitBtn1); }, [&] { forms.Form1->close(); },
                      [&] {
                          runningAfterMainWindowClosed = true;
                          EXPECT_EQ(visibleWindows(forms), QStringList({"Form6"}));
                          forms.Form6->close();
                      }});
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(runningAfterMainWindowClosed);
}

// ---------------------------------------------------------------------------------------------
// The main window

TEST_P(Shell, OkOpensTheTaskWindowOfTheDispatchTableModally) {
    const struct {
        int kind;
        TaskType type;
        const char* window;
    } dispatch[] = {
        {0, TaskType::Direct, "Form2"}, {0, TaskType::Inverse, "Form9"},
        {1, TaskType::Direct, "Form3"}, {1, TaskType::Inverse, "Form10"},
        {2, TaskType::Direct, "Form8"}, {2, TaskType::Inverse, "Form11"},
    };
    for (const auto& row : dispatch) {
        SCOPED_TRACE(row.window);
        Forms forms(numbers());
        showMainWindow(forms);
        chooseTask(*forms.Form1, row.kind, row.type);
        ASSERT_EQ(forms.Form1->ComboBox1->currentIndex(), row.kind);
        ModalWatcher watcher;
        click(forms.Form1->BitBtn1);
        EXPECT_EQ(watcher.seenNames(), QStringList({row.window}));
        EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
    }
}

// "Ok" pressed in the turn of the event loop in which the closed task window's showing is still
// returning: the task window shows again once that showing has ended.
TEST_P(Shell, OkPressedWhileTheTaskWindowClosesShowsItAgain) {
    Forms forms(numbers());
    showMainWindow(forms);
    chooseTask(*forms.Form1, 0, TaskType::Direct);
    const gui_test::QtMessageCounter recursiveExecs("Recursive call detected");
    bool pressed = false;
    ModalWatcher watcher([&](QWidget& modal) {
        modal.close();
        if (!std::exchange(pressed, true))
            click(forms.Form1->BitBtn1);
    });
    click(forms.Form1->BitBtn1);
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form2", "Form2"}));
    EXPECT_EQ(recursiveExecs.count(), 0);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
}

TEST_P(Shell, OkWithAChoiceMissingOpensNothing) {
    const struct {
        const char* name;
        int kind;
        TaskType type;
    } missing[] = {
        {"nothing chosen", -1, TaskType::None},
        {"direct task, no kind", -1, TaskType::Direct},
        {"inverse task, no kind", -1, TaskType::Inverse},
        {"radial offset, no task type", 0, TaskType::None},
        {"angular misalignment, no task type", 2, TaskType::None},
    };
    for (const auto& row : missing) {
        SCOPED_TRACE(row.name);
        Forms forms(numbers());
        showMainWindow(forms);
        chooseTask(*forms.Form1, row.kind, row.type);
        ModalWatcher watcher;
        click(forms.Form1->BitBtn1);
        EXPECT_TRUE(watcher.seen().empty()) << watcher.seenNames().join(' ').toStdString();
        EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
    }
}

TEST_P(Shell, DoubleClickOnTheDirectTaskChecksItAndClearsTheKind) {
    Forms forms(numbers());
    showMainWindow(forms);
    TForm1& mainWindow = *forms.Form1;
    chooseTask(mainWindow, 0, TaskType::Inverse);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));

    // Through the window, as the platform delivers it: press, release, then the double-click.
    QTest::mouseDClick(
        mainWindow.windowHandle(), Qt::LeftButton, {},
        mainWindow.RadioButton1->mapTo(&mainWindow, mainWindow.RadioButton1->rect().center()));
    EXPECT_TRUE(mainWindow.RadioButton1->isChecked());
    EXPECT_FALSE(mainWindow.RadioButton2->isChecked());
    EXPECT_EQ(mainWindow.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(mainWindow.ComboBox1->currentText(), "");

    ModalWatcher watcher;
    click(mainWindow.BitBtn1);
    EXPECT_TRUE(watcher.seen().empty());

    pickFromList(mainWindow.ComboBox1, 0);
    click(mainWindow.BitBtn1);
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form2"}));
}

TEST_P(Shell, TheCaptionLabelsOfTheInverseTaskCheckIt) {
    const struct {
        const char* name;
        toolkit::Label* TForm1::*label;
    } captions[] = {
        {"соединителя для заданного коэф-", &TForm1::Label3},
        {"фициента затухания", &TForm1::Label4},
    };
    for (const auto& caption : captions) {
        SCOPED_TRACE(caption.name);
        Forms forms(numbers());
        showMainWindow(forms);
        TForm1& mainWindow = *forms.Form1;
        ASSERT_EQ((mainWindow.*caption.label)->text(), caption.name);
        click(mainWindow.RadioButton1);
        click(mainWindow.*caption.label);
        EXPECT_TRUE(mainWindow.RadioButton2->isChecked());
        EXPECT_FALSE(mainWindow.RadioButton1->isChecked());
    }
}

TEST_P(Shell, ClosingTheMainWindowKeepsItsChoices) {
    Forms forms(numbers());
    showMainWindow(forms);
    chooseTask(*forms.Form1, 1, TaskType::Inverse);
    forms.Form1->close();
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6"}));

    click(forms.Form6->BitBtn1);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
    EXPECT_EQ(forms.Form1->ComboBox1->currentIndex(), 1);
    EXPECT_TRUE(forms.Form1->RadioButton2->isChecked());
    ModalWatcher watcher;
    click(forms.Form1->BitBtn1);
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form10"}));
}

TEST_P(Shell, AboutShowsWithoutBlockingAndItsOkHidesIt) {
    Forms forms(numbers());
    showMainWindow(forms);
    ModalWatcher watcher;
    forms.Form1->About1->trigger();
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1", "Form7"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    click(forms.Form7->Button1);
    EXPECT_EQ(visibleWindows(forms), QStringList({"Form6", "Form1"}));
    EXPECT_TRUE(watcher.seen().empty());
}

// ---------------------------------------------------------------------------------------------
// Forms and the fibre kind notice

TEST_P(Shell, TheFibreKindNoticeIsLeftOnlyByItsOk) {
    const struct {
        const char* name;
        std::function<void(TForm5&)> pressOk;
    } oks[] = {
        {"its OK button", [](TForm5& notice) { click(notice.BitBtn1); }},
        {"Enter", [](TForm5& notice) { QTest::keyClick(&notice, Qt::Key_Return); }},
    };
    for (const auto& ok : oks) {
        SCOPED_TRACE(ok.name);
        Forms forms(numbers());
        TForm5& notice = *forms.Form5;
        bool visibleAfterEscape = false;
        bool visibleAfterClose = false;
        ModalWatcher watcher([&](QWidget&) {
            QTest::keyClick(&notice, Qt::Key_Escape);
            visibleAfterEscape = notice.isVisible();
            notice.close();
            visibleAfterClose = notice.isVisible();
            ok.pressOk(notice);
        });
        EXPECT_EQ(notice.showModal(), QDialog::Accepted);
        EXPECT_TRUE(visibleAfterEscape);
        EXPECT_TRUE(visibleAfterClose);
        EXPECT_FALSE(notice.isVisible());
        ASSERT_EQ(watcher.seen().size(), 1u);
        EXPECT_EQ(watcher.seen().front().objectName, "Form5");
    }
}

// About, which only informs, closes on Escape and on Enter as on its OK.
TEST_P(Shell, AboutClosesOnEscapeAndOnEnter) {
    Forms forms(numbers());
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        forms.Form7->show();
        QTest::keyClick(forms.Form7.get(), key);
        EXPECT_FALSE(forms.Form7->isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

TEST_P(Shell, EscapeDoesNotCloseAForm) {
    Forms forms(numbers());
    for (QWidget* window :
         {static_cast<QWidget*>(forms.Form6.get()), static_cast<QWidget*>(forms.Form1.get())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
    }

    bool visibleAfterEscape = false;
    ModalWatcher watcher([&](QWidget& modal) {
        QTest::keyClick(&modal, Qt::Key_Escape);
        visibleAfterEscape = modal.isVisible();
        modal.close();
    });
    forms.Form2->showModal();
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form2"}));
    EXPECT_TRUE(visibleAfterEscape);
    EXPECT_FALSE(forms.Form2->isVisible());
}

// ---------------------------------------------------------------------------------------------
// The error box

TEST(ErrorBoxText, AppendsAFullStopUnlessTheMessageEndsWithOneOrACharacterBeforeIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"abc!", "abc!"}, // "!" sorts before "."
        {"Ошибка (код 5)", "Ошибка (код 5)"},
        {"'5a' is not a valid integer value", "'5a' is not a valid integer value."},
        {"Файл не найден", "Файл не найден."},
        {"Floating point overflow", "Floating point overflow."},
    };
    for (const auto& row : cases)
        EXPECT_EQ(toolkit::errorBoxText(row.message), row.shown) << row.message;
}

TEST_P(Shell, AConversionErrorOfACommandShowsTheModalErrorBox) {
    Forms forms(numbers());
    TForm2& window = *forms.Form2;
    window.show();
    window.Edit1->setText("5a");
    ModalWatcher watcher;
    click(window.Button1);
    ASSERT_EQ(watcher.seen().size(), 1u);
    const gui_test::ModalRecord& box = watcher.seen().front();
    EXPECT_EQ(box.objectName, "ErrorBox");
    EXPECT_EQ(box.title, applicationTitle);
    EXPECT_EQ(box.text, "'5a' is not a valid integer value.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons, QMessageBox::Ok);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(window.isVisible());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Menu bars

TEST(MenuBars, UseTheDesktopsMenuBarFontWhateverTheWindowsFont) {
    Forms forms(toolkit::NumberText("."));
    const QFont desktopFont = QApplication::font("QMenuBar");
    int withOwnFont = 0;
    for (QWidget* window : forms.creationOrder()) {
        const auto* form = qobject_cast<toolkit::Form*>(window);
        if (form == nullptr || form->menuBar() == nullptr)
            continue;
        SCOPED_TRACE(form->objectName().toStdString());
        EXPECT_EQ(form->menuBar()->font(), desktopFont);
        if (form->font() != desktopFont)
            ++withOwnFont;
    }
    EXPECT_GE(withOwnFont, 3); // the 11-pixel calculation windows at least
}
