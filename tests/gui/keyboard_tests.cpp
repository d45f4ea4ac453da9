// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows driven with the keyboard alone: every key goes where a real one goes, to the open
// menu, else the focused control, else the active window.
#include "app/Unit1.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/forms.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "shell/shell_folders.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "tests/support/report_file.h"
#include "toolkit/announcement.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/dialogs.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using gui_test::ModalWatcher;

// More than any window's tab order or menu has stops.
constexpr int keyLimit = 20;

QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(), key, modifiers);
}

void type(const QString& text) {
    for (const QChar character : text)
        gui_test::typeCharacter(keyTarget(), character);
}

// Presses Tab until `control` has the focus; fails if it is not in the tab order.
void tabTo(QWidget* control) {
    for (int presses = 0; presses < keyLimit && QApplication::focusWidget() != control; ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control) << "not reached with Tab";
}

// Highlights a menu item as a user does without a mouse: F10 opens the first menu of the active
// window, Right the next menus, Down the items.
void reachInMenu(QAction* item) {
    press(Qt::Key_F10);
    for (int presses = 0; presses < keyLimit; ++presses) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu open";
        if (menu->actions().contains(item))
            break;
        press(Qt::Key_Right);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int presses = 0; presses < keyLimit && menu->activeAction() != item; ++presses)
        press(Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), item) << "not reached with the arrow keys";
}

// Runs the highlighted item with Enter.
void runFromMenu(QAction* item) {
    reachInMenu(item);
    press(Qt::Key_Return);
}

// What the window manager does for a window that is shown, or uncovered when the window over it
// closes: it becomes the active window, its focus where it was. (The offscreen platform has no
// window manager.)
void activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The window over `window` has closed.
void backTo(QWidget& window) {
    activate(&window);
}

// A fresh set of windows with the intro window active, the save dialog writing into a
// temporary folder, and the help document's viewer replaced by a record of what it was asked
// to open (the document beside the test; the one planted in the working folder is never used).
class KeyboardOnly : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(QDir(workingFolder.path()).mkpath("help"));
        QFile help(workingFolder.filePath("help/help.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir::setCurrent(workingFolder.path()));
        toolkit::setDocumentOpener([this](const QString& path) { helpOpened.append(path); });
        forms.Form12->ShellComboBox1->setDesktopFolder(folder.path());
        forms.Form6->show();
        activate(forms.Form6.get());
    }
    void TearDown() override {
        toolkit::setDocumentOpener({});
        QDir::setCurrent(previousFolder);
        for (QWidget* window : forms.creationOrder())
            window->hide();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // Intro's "Ok" with Enter, then the main window's kind of misalignment and task type (0 the
    // direct, 1 the inverse problem: Down moves to it, Space checks it), and "OK" with Enter.
    void chooseTask(int kind, int task) {
        press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(forms.Form1.get()));
        tabTo(forms.Form1->ComboBox1);
        press(Qt::Key_Home);
        for (int step = 0; step < kind; ++step)
            press(Qt::Key_Down);
        tabTo(forms.Form1->RadioButton1);
        for (int step = 0; step < task; ++step)
            press(Qt::Key_Down);
        press(Qt::Key_Space);
        press(Qt::Key_Return);
    }

    // In the save dialog: the name into the field on top, then the floppy with Space.
    void saveAs(const QString& name) {
        type(name);
        tabTo(forms.Form12->BitBtn1);
        press(Qt::Key_Space);
    }

    // Keys for a window once it is open modally and active.
    void whenOpen(const QString& window, std::function<void()> keys) {
        watcher.setAnswer(window, [keys = std::move(keys)](QWidget& modal) {
            activate(&modal);
            keys();
        });
    }

    QString written(const QString& name) const { return folder.filePath(name); }

    const QString previousFolder = QDir::currentPath();
    QTemporaryDir workingFolder;
    QTemporaryDir folder;
    Forms forms{toolkit::NumberText(".")};
    ModalWatcher watcher;
    QStringList helpOpened;
};

TEST_F(KeyboardOnly, ACalculationWindowCalculatesDrawsAndSavesItsGraphAndReport) {
    TForm2& window = *forms.Form2;
    TForm4& graph = *forms.Form4;
    whenOpen("Form5", [] { press(Qt::Key_Return); });
    QStringList savedNames{"graph", "report"};
    whenOpen("Form12", [&] { saveAs(savedNames.takeFirst()); });
    whenOpen("Form2", [&] {
        tabTo(window.Edit2);
        type("2");
        tabTo(window.Button1);
        press(Qt::Key_Space); // no fibre kind yet: the notice, left with Enter
        backTo(window);
        tabTo(window.ComboBox1);
        press(Qt::Key_Down);
        tabTo(window.Button1);
        press(Qt::Key_Space);
        EXPECT_EQ(window.Label11->text(), "2.41592807812113");

        tabTo(window.Button2);
        press(Qt::Key_Space);
        activate(&graph);
        runFromMenu(graph.N2);
        backTo(graph);
        runFromMenu(graph.N4);
        EXPECT_FALSE(graph.isVisible());
        backTo(window);

        runFromMenu(window.N4);
        backTo(window);
        press(Qt::Key_F1);
        runFromMenu(window.N5);
    });
    chooseTask(0, 0);

    EXPECT_EQ(watcher.seenNames(), QStringList({"Form2", "Form5", "Form12", "Form12"}));
    EXPECT_TRUE(savedNames.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(written("graph.bmp")));
    EXPECT_EQ(gui_test::readReportFile(written("report.txt")).value(3),
              "Затухание 2.41592807812113 дБ");
    EXPECT_EQ(helpOpened.size(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(KeyboardOnly, AParameterWindowComputesAndSavesItsTable) {
    TForm9& window = *forms.Form9;
    whenOpen("Form12", [&] { saveAs("table"); });
    whenOpen("Form9", [&] {
        tabTo(window.ComboBox1);
        press(Qt::Key_Down);
        tabTo(window.ComboBox2);
        type("3");
        EXPECT_EQ(window.Edit2->text(), "0.96408639972993");
        tabTo(window.BitBtn1);
        press(Qt::Key_Space);
        backTo(window);
        // No menu and no exit command: the window manager's close (Alt+F4) closes it.
        window.close();
    });
    chooseTask(0, 1);

    EXPECT_TRUE(forms.Form1->RadioButton2->isChecked());
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form9", "Form12"}));
    const QStringList table = gui_test::readReportFile(written("table.txt"));
    ASSERT_GE(table.size(), 5);
    EXPECT_EQ(table.first(), "Затухание = 1 дБ");
    EXPECT_EQ(table.at(4), "3                       0.96408639972993");
}

// The other four task windows: one calculation or table and its save each, keys only.
struct TaskCase {
    std::string name;
    int kind;
    int task;
    const char* window;
    std::function<void(const Forms&)> keys;
    QString expectLine;
    int line;
};

std::string taskName(const testing::TestParamInfo<TaskCase>& info) {
    return info.param.name;
}

class EveryTaskWindow : public KeyboardOnly, public testing::WithParamInterface<TaskCase> {};

TEST_P(EveryTaskWindow, ComputesAndSavesWithKeysOnly) {
    const TaskCase& row = GetParam();
    whenOpen("Form12", [&] { saveAs("saved"); });
    whenOpen(row.window, [&] { row.keys(forms); });
    chooseTask(row.kind, row.task);

    EXPECT_EQ(watcher.seenNames(), QStringList({row.window, "Form12"}));
    EXPECT_EQ(gui_test::readReportFile(written("saved.txt")).value(row.line), row.expectLine);
}

const TaskCase taskCases[] = {
    {.name = "axial_gap_calculation",
     .kind = 1,
     .task = 0,
     .window = "Form3",
     .keys =
         [](const Forms& f) {
             TForm3& window = *f.Form3;
             tabTo(window.ComboBox1);
             press(Qt::Key_End); // "Многомодовое"
             tabTo(window.Button1);
             press(Qt::Key_Space);
             EXPECT_EQ(window.Label7->text(), "0");
             runFromMenu(window.N4);
             backTo(window);
             runFromMenu(window.N5);
         },
     .expectLine = "Затухание = 0 дБ",
     .line = 6},
    {.name = "angular_calculation",
     .kind = 2,
     .task = 0,
     .window = "Form8",
     .keys =
         [](const Forms& f) {
             TForm8& window = *f.Form8;
             tabTo(window.Button1);
             press(Qt::Key_Space);
             EXPECT_EQ(window.Label4->text(), "0");
             runFromMenu(window.N4);
             backTo(window);
             runFromMenu(window.N5);
         },
     .expectLine = "Затухание = 0 дБ",
     .line = 4},
    {.name = "axial_gap_table",
     .kind = 1,
     .task = 1,
     .window = "Form10",
     .keys =
         [](const Forms& f) {
             TForm10& window = *f.Form10;
             tabTo(window.ComboBox1);
             type("М"); // completed to "Многомодовое"
             tabTo(window.ComboBox2);
             type("3");
             tabTo(window.BitBtn1);
             press(Qt::Key_Space);
             backTo(window);
             window.close(); // the window manager's Alt+F4
         },
     .expectLine = "3                       0.190353937642336",
     .line = 5},
    {.name = "tilt_report",
     .kind = 2,
     .task = 1,
     .window = "Form11",
     .keys =
         [](const Forms& f) {
             TForm11& window = *f.Form11;
             tabTo(window.ComboBox1);
             type("1"); // completed to "1"
             tabTo(window.BitBtn1);
             press(Qt::Key_Space);
             backTo(window);
             window.close(); // the window manager's Alt+F4
         },
     .expectLine = "Затухание = 1 дБ",
     .line = 0},
};

INSTANTIATE_TEST_SUITE_P(Windows, EveryTaskWindow, testing::ValuesIn(taskCases), taskName);

TEST_F(KeyboardOnly, TheMainWindowsMenusOpenAboutAndHelp) {
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(forms.Form1.get()));
    runFromMenu(forms.Form1->About1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(forms.Form7.get()));
    tabTo(forms.Form7->Button1);
    press(Qt::Key_Space);
    EXPECT_FALSE(forms.Form7->isVisible());

    backTo(*forms.Form1);
    runFromMenu(forms.Form1->N12);
    EXPECT_EQ(helpOpened.size(), 1);
    // "Выход" ends the program, and with it the test run: it is only reached here.
    reachInMenu(forms.Form1->N8);
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_TRUE(forms.Form6->isVisible());
}

TEST_F(KeyboardOnly, EscapeLeavesTheMenuBarForTheControlThatHadTheFocus) {
    TForm2& window = *forms.Form2;
    window.show();
    activate(&window);
    tabTo(window.Edit2);
    press(Qt::Key_F10);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.menuBar()->activeAction(), window.N1->menuAction());
    press(Qt::Key_Escape); // closes the menu; the menu bar keeps the focus
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    press(Qt::Key_F10); // again, from the menu bar
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), window.Edit2);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

// Moving along the menu bar never hands the focus back to the field between two menus, which a
// screen reader would read instead of the menu; the next menu's name is announced. An item run
// from a menu gives the focus back to the field.
TEST_F(KeyboardOnly, RightAndLeftInTheMenusKeepTheFocusInTheMenuBarAndNameTheMenu) {
    TForm2& window = *forms.Form2;
    window.show();
    activate(&window);
    tabTo(window.Edit2);
    QWidget* focusBetweenMenus = nullptr;
    QObject::connect(window.N1, &QMenu::aboutToShow, &window,
                     [&] { focusBetweenMenus = window.focusWidget(); });
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), window.N2);
    QApplication::processEvents();
    EXPECT_EQ(toolkit::lastAnnouncement(&window).toStdString(), "Опции");
    press(Qt::Key_Left);
    ASSERT_EQ(QApplication::activePopupWidget(), window.N1);
    EXPECT_EQ(focusBetweenMenus, window.menuBar());
    EXPECT_EQ(window.focusWidget(), window.menuBar());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), window.Edit2);

    runFromMenu(window.N11); // "Показать график" of "Опции"
    QApplication::processEvents();
    activate(&window);
    EXPECT_EQ(window.focusWidget(), window.Edit2);
}

struct HelpCase {
    std::string name;
    std::function<toolkit::Form*(const Forms&)> window;
    std::function<QAction*(const Forms&)> helpItem;
    QString caption;
};

std::string nameOf(const testing::TestParamInfo<HelpCase>& info) {
    return info.param.name;
}

class F1 : public KeyboardOnly, public testing::WithParamInterface<HelpCase> {};

TEST_P(F1, RunsTheHelpItemAndAddsNoTextToTheMenu) {
    toolkit::Form* window = GetParam().window(forms);
    window->show();
    activate(window);
    press(Qt::Key_F1);
    EXPECT_EQ(helpOpened.size(), 1);
    const QAction* item = GetParam().helpItem(forms);
    EXPECT_EQ(item->text(), GetParam().caption);
    EXPECT_TRUE(item->shortcut().isEmpty());
}

const HelpCase helpCases[] = {
    {.name = "main_window",
     .window = [](const Forms& f) { return f.Form1.get(); },
     .helpItem = [](const Forms& f) { return f.Form1->N12; },
     .caption = "Справка"},
    {.name = "radial_offset",
     .window = [](const Forms& f) { return f.Form2.get(); },
     .helpItem = [](const Forms& f) { return f.Form2->N12; },
     .caption = "Справка"},
    {.name = "axial_gap_spelt_its_own_way",
     .window = [](const Forms& f) { return f.Form3.get(); },
     .helpItem = [](const Forms& f) { return f.Form3->N10; },
     .caption = "Сравка"},
    {.name = "angular_misalignment",
     .window = [](const Forms& f) { return f.Form8.get(); },
     .helpItem = [](const Forms& f) { return f.Form8->N6; },
     .caption = "Справка"},
};

INSTANTIATE_TEST_SUITE_P(WindowsWithHelp, F1, testing::ValuesIn(helpCases), nameOf);

} // namespace
