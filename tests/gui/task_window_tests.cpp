// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the six task windows share, one row per window: their design frame and fonts, Escape and
// their exit command, their save command and their Tab order.
#include "tests/support/window_session.h"
#include "toolkit/completing_combo_box.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <vector>

namespace {

using gui_test::click;
using gui_test::pickFromList;
using gui_test::pickFromPopup;
using gui_test::typeInto;

struct TaskWindowRow {
    const char* name;
    TaskWindow& (*window)(Forms& forms);
    // The design: instance name, caption, client size, position, menu.
    const char* objectName;
    const char* caption;
    QSize clientSize;
    QPoint position;
    bool hasMenu;
    // Controls in the captions' font (13 pixels) and in the window font (11 pixels).
    std::vector<QWidget*> (*captionFont)(Forms& forms);
    std::vector<QWidget*> (*windowFont)(Forms& forms);
    // A command that leaves a result, and the command that ends the modal showing.
    void (*use)(Forms& forms);
    void (*exit)(Forms& forms);
    // The save command (a parameter window's button is shown by a first result) and its target.
    void (*save)(Forms& forms);
    SaveTarget saveTarget;
    // Its designed name field in the save dialog.
    QLineEdit* TForm12::*nameField;
    // Where Tab goes from the first control, back to it.
    std::vector<QWidget*> (*tabOrder)(Forms& forms);
};

const TaskWindowRow rows[] = {
    {
        .name = "radial offset calculation",
        .window = [](Forms& forms) -> TaskWindow& { return *forms.Form2; },
        .objectName = "Form2",
        .caption = "Радиальное смещение (децентровка)",
        .clientSize = {601, 561},
        .position = {240, 76},
        .hasMenu = true,
        .captionFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm2& w = *forms.Form2;
            return {w.Label1, w.Label2, w.Label3,  w.Label4,  w.Label5, w.Label6,
                    w.Label7, w.Label8, w.Label10, w.Label12, w.Label13};
        },
        .windowFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm2& w = *forms.Form2;
            return {w.Label9, w.Label11, w.Label14, w.Edit1,
                    w.Edit2,  w.Button1, w.Button2, w.ComboBox1};
        },
        .use =
            [](Forms& forms) {
                pickFromList(forms.Form2->ComboBox1, 2);
                typeInto(forms.Form2->Edit1, "17");
                typeInto(forms.Form2->Edit2, "20");
                click(forms.Form2->Button1);
            },
        .exit = [](Forms& forms) { forms.Form2->N5->trigger(); },
        .save = [](Forms& forms) { forms.Form2->N4->trigger(); },
        .saveTarget = SaveTarget::RadialReport,
        .nameField = &TForm12::Edit2,
        .tabOrder = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm2& w = *forms.Form2;
            return {w.Edit1, w.Edit2, w.Button1, w.Button2, w.ComboBox1, w.Edit1};
        },
    },
    {
        .name = "axial gap calculation",
        .window = [](Forms& forms) -> TaskWindow& { return *forms.Form3; },
        .objectName = "Form3",
        .caption = "Осевое рассогласование",
        .clientSize = {601, 561},
        .position = {241, 76},
        .hasMenu = true,
        .captionFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm3& w = *forms.Form3;
            return {w.Label1, w.Label2, w.Label3,  w.Label4,  w.Label5,  w.Label6,
                    w.Label8, w.Label9, w.Label10, w.Label11, w.Label12, w.Label13};
        },
        .windowFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm3& w = *forms.Form3;
            return {w.Label7, w.Edit1,   w.Edit2,   w.Edit3,    w.Edit4,
                    w.Edit5,  w.Button1, w.Button2, w.ComboBox1};
        },
        .use =
            [](Forms& forms) {
                pickFromList(forms.Form3->ComboBox1, 1);
                typeInto(forms.Form3->Edit3, "2");
                click(forms.Form3->Button1);
            },
        .exit = [](Forms& forms) { forms.Form3->N5->trigger(); },
        .save = [](Forms& forms) { forms.Form3->N4->trigger(); },
        .saveTarget = SaveTarget::GapReport,
        .nameField = &TForm12::Edit3,
        .tabOrder = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm3& w = *forms.Form3;
            return {w.Edit1,   w.Edit2,     w.Edit3, w.Edit4, w.Button1,
                    w.Button2, w.ComboBox1, w.Edit5, w.Edit1};
        },
    },
    {
        .name = "angular misalignment calculation",
        .window = [](Forms& forms) -> TaskWindow& { return *forms.Form8; },
        .objectName = "Form8",
        .caption = "Поворот плоскости поляризации",
        .clientSize = {601, 561},
        .position = {241, 75},
        .hasMenu = true,
        .captionFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm8& w = *forms.Form8;
            return {w.Label1, w.Label2, w.Label3, w.Label4,  w.Label5,
                    w.Label6, w.Label7, w.Label8, w.Button1, w.Button2};
        },
        .windowFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm8& w = *forms.Form8;
            return {w.Edit1, w.Edit2, w.Edit3, w.Edit4};
        },
        .use =
            [](Forms& forms) {
                typeInto(forms.Form8->Edit1, "30");
                click(forms.Form8->Button1);
            },
        .exit = [](Forms& forms) { forms.Form8->N5->trigger(); },
        .save = [](Forms& forms) { forms.Form8->N4->trigger(); },
        .saveTarget = SaveTarget::AngularReport,
        .nameField = &TForm12::Edit4,
        .tabOrder = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm8& w = *forms.Form8;
            return {w.Edit1, w.Button1, w.Button2, w.Edit2, w.Edit3, w.Edit4, w.Edit1};
        },
    },
    {
        .name = "radial offset parameter",
        .window = [](Forms& forms) -> TaskWindow& { return *forms.Form9; },
        .objectName = "Form9",
        .caption = "Радиальное смещение(децентровка)",
        .clientSize = {507, 327},
        .position = {291, 171},
        .hasMenu = false,
        .captionFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm9& w = *forms.Form9;
            return {w.Label1, w.Label2, w.Label3, w.Label4,
                    w.Label5, w.Label6, w.Label7, w.ComboBox2};
        },
        .windowFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm9& w = *forms.Form9;
            return {w.Edit1, w.Edit2, w.ComboBox1};
        },
        .use =
            [](Forms& forms) {
                pickFromList(forms.Form9->ComboBox1, 1);
                typeInto(forms.Form9->Edit1, "10");
                pickFromPopup(forms.Form9->ComboBox2, 0);
            },
        .exit = [](Forms& forms) { forms.Form9->close(); },
        .save =
            [](Forms& forms) {
                pickFromList(forms.Form9->ComboBox1, 1);
                pickFromPopup(forms.Form9->ComboBox2, 0);
                click(forms.Form9->BitBtn1);
            },
        .saveTarget = SaveTarget::RadialTable,
        .nameField = &TForm12::Edit5,
        .tabOrder = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm9& w = *forms.Form9;
            return {w.Edit1, w.ComboBox1, w.Edit2, w.ComboBox2, w.Edit1};
        },
    },
    {
        .name = "axial gap parameter",
        .window = [](Forms& forms) -> TaskWindow& { return *forms.Form10; },
        .objectName = "Form10",
        .caption = "Осевое рассогласование",
        .clientSize = {507, 327},
        .position = {290, 171},
        .hasMenu = false,
        .captionFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm10& w = *forms.Form10;
            return {w.Label1, w.Label2, w.Label3, w.Label4,  w.Label5,    w.Label6,
                    w.Label7, w.Label8, w.Label9, w.Label10, w.ComboBox1, w.ComboBox2};
        },
        .windowFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm10& w = *forms.Form10;
            return {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5};
        },
        .use =
            [](Forms& forms) {
                pickFromPopup(forms.Form10->ComboBox1, 0);
                pickFromPopup(forms.Form10->ComboBox2, 0);
            },
        .exit = [](Forms& forms) { forms.Form10->close(); },
        .save =
            [](Forms& forms) {
                pickFromPopup(forms.Form10->ComboBox1, 0);
                pickFromPopup(forms.Form10->ComboBox2, 0);
                click(forms.Form10->BitBtn1);
            },
        .saveTarget = SaveTarget::GapTable,
        .nameField = &TForm12::Edit6,
        .tabOrder = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm10& w = *forms.Form10;
            return {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.ComboBox1, w.Edit5, w.ComboBox2, w.Edit1};
        },
    },
    {
        .name = "angular misalignment parameter",
        .window = [](Forms& forms) -> TaskWindow& { return *forms.Form11; },
        .objectName = "Form11",
        .caption = "Поворот плоскости поляризации",
        .clientSize = {507, 327},
        .position = {291, 171},
        .hasMenu = false,
        .captionFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm11& w = *forms.Form11;
            return {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6};
        },
        .windowFont = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm11& w = *forms.Form11;
            return {w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.ComboBox1};
        },
        .use = [](Forms& forms) { pickFromPopup(forms.Form11->ComboBox1, 9); },
        .exit = [](Forms& forms) { forms.Form11->close(); },
        .save =
            [](Forms& forms) {
                pickFromPopup(forms.Form11->ComboBox1, 9);
                click(forms.Form11->BitBtn1);
            },
        .saveTarget = SaveTarget::TiltTable,
        .nameField = &TForm12::Edit7,
        .tabOrder = [](Forms& forms) -> std::vector<QWidget*> {
            const TForm11& w = *forms.Form11;
            return {w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.ComboBox1, w.Edit2};
        },
    },
};

// Everything a user can see of a window or its commands leave: every field's, list's and
// label's text, the chosen items, which buttons show, the report.
struct WindowState {
    QStringList texts;
    std::vector<int> chosenItems;
    std::vector<bool> buttonsShown;
    QStringList report;

    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(TaskWindow& window) {
    WindowState state;
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        state.texts.append(field->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        state.texts.append(label->text());
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        state.chosenItems.push_back(list->currentIndex());
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        state.buttonsShown.push_back(!button->isHidden());
    state.report = window.Memo1.lines();
    return state;
}

class TaskWindows : public gui_test::CaseTest<TaskWindowRow> {
protected:
    TaskWindows()
        : forms(toolkit::NumberText(separator()))
        , window(row().window(forms)) {
        window.show();
        watcher.setAnswer(
            "Form5", [this](QWidget&) { QTest::mouseClick(forms.Form5->BitBtn1, Qt::LeftButton); });
    }

    Forms forms;
    TaskWindow& window;
    gui_test::ModalWatcher watcher;
};

INSTANTIATE_TEST_SUITE_P(Rows, TaskWindows, gui_test::casesWithSeparators(rows),
                         gui_test::caseName<TaskWindowRow>);

TEST_P(TaskWindows, MatchTheirDesign) {
    EXPECT_EQ(window.objectName(), row().objectName);
    EXPECT_EQ(window.windowTitle(), row().caption);
    EXPECT_EQ(window.client()->size(), row().clientSize);
    EXPECT_EQ(window.pos(), row().position);
    EXPECT_EQ(window.menuBar() != nullptr, row().hasMenu);
    for (const QWidget* control : row().captionFont(forms)) {
        EXPECT_EQ(control->font().family(), "MS Sans Serif") << control->objectName().toStdString();
        EXPECT_EQ(control->font().pixelSize(), 13) << control->objectName().toStdString();
    }
    for (const QWidget* control : row().windowFont(forms))
        EXPECT_EQ(control->font().pixelSize(), 11) << control->objectName().toStdString();
}

TEST_P(TaskWindows, EscapeKeepsThemOpenAndTheirExitHidesThemKeepingEverything) {
    window.hide();
    const WindowState initial = stateOf(window);
    WindowState beforeExit;
    watcher.setAnswer(row().objectName, [&](QWidget&) {
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        row().use(forms);
        beforeExit = stateOf(window);
        EXPECT_NE(beforeExit, initial);
        row().exit(forms);
    });
    window.showModal();
    EXPECT_EQ(watcher.seenNames(), QStringList({row().objectName}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(stateOf(window), beforeExit);
}

TEST_P(TaskWindows, SaveArmsOnlyTheirTargetAndShowsTheSaveDialog) {
    QLineEdit* name = gui_test::nameField(*forms.Form12, row().saveTarget);
    EXPECT_EQ(name, (*forms.Form12).*row().nameField);
    name->setText("old");
    row().save(forms);
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form12"}));
    EXPECT_EQ(name->text(), armingEmptiesName(row().saveTarget) ? "" : "old");
    for (const SaveTarget target : allSaveTargets)
        EXPECT_EQ(forms.Form12->isArmed(target), target == row().saveTarget);
}

TEST_P(TaskWindows, TabVisitsTheirControlsInTheDesignedOrder) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::vector<QWidget*> order = row().tabOrder(forms);
    std::vector<QWidget*> visited = gui_test::tabVisits(order.front(), int(order.size()) - 1);
    // A list with an edit part takes the focus in its edit.
    for (QWidget*& widget : visited) {
        if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget()))
            widget = list;
    }
    EXPECT_EQ(visited, order);
}

} // namespace
