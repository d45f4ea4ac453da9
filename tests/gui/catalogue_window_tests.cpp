// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every task window of the catalogue must do, a row per task made from the catalogue itself:
// a new task's window passes these without a line of test code. Escape keeps it open and its
// exit hides it keeping what was typed; its save command arms its own target alone; Tab reaches
// every control once and comes back; every control has a name for a screen reader; F1 runs the
// help command where the window has the common menu.
#include "app/forms.h"
#include "output/Unit12.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "tests/support/window_session.h"
#include "toolkit/dialogs.h"
#include "windows/task_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace tasks {

void PrintTo(const TaskEntry& task, std::ostream* out) {
    *out << task.command;
}

} // namespace tasks

namespace {

class CatalogueWindows : public testing::TestWithParam<tasks::TaskEntry> {
protected:
    CatalogueWindows()
        : forms(toolkit::NumberText("."))
        , window(forms.taskWindow(GetParam().id)) {
        window.show();
    }

    const QString objectName = QString::fromUtf8(GetParam().window.data(),
                                                 static_cast<qsizetype>(GetParam().window.size()));
    Forms forms;
    TaskWindow& window;
    gui_test::ModalWatcher watcher;
};

std::string taskName(const testing::TestParamInfo<tasks::TaskEntry>& info) {
    std::string name(info.param.command);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryTask, CatalogueWindows,
                         testing::ValuesIn(tasks::taskCatalogue().begin(),
                                           tasks::taskCatalogue().end()),
                         taskName);

// The controls Tab stops at: shown, enabled, taking the focus by Tab; a list's edit part is its
// list's.
std::vector<QWidget*> tabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(&window) &&
            widget->isEnabled() && qobject_cast<QComboBox*>(widget->parentWidget()) == nullptr)
            stops.push_back(widget);
    return stops;
}

QLineEdit* firstTypableField(QWidget& window) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (!field->isReadOnly() && field->isVisibleTo(&window))
            return field;
    return nullptr;
}

// The command that ends its modal showing: "Выход" where it has the common menu, else the close
// box.
void exitFrom(TaskWindow& window) {
    if (window.N5 != nullptr)
        window.N5->trigger();
    else
        window.close();
}

TEST_P(CatalogueWindows, AreTheCataloguesWindowsWithTheirFrames) {
    EXPECT_EQ(window.objectName(), objectName);
    EXPECT_EQ(window.task(), GetParam().id);
    EXPECT_EQ(window.menuBar() != nullptr, GetParam().problem == tasks::Problem::Direct);
}

TEST_P(CatalogueWindows, EscapeKeepsThemOpenAndTheirExitHidesThemKeepingWhatWasTyped) {
    window.hide();
    QLineEdit* field = firstTypableField(window);
    ASSERT_NE(field, nullptr);
    const QString initial = field->text();
    QString typed;
    watcher.setAnswer(objectName, [&](QWidget&) {
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        gui_test::typeInto(field, initial == "2" ? "3" : "2");
        typed = field->text();
        exitFrom(window);
    });
    window.showModal();
    EXPECT_EQ(watcher.seenNames(), QStringList({objectName}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(typed, initial);
    EXPECT_EQ(field->text(), typed);
}

TEST_P(CatalogueWindows, SaveArmsOnlyTheirTargetAndShowsTheSaveDialog) {
    const SaveTarget target = reportTarget(GetParam().id);
    QLineEdit* name = gui_test::nameField(*forms.Form12, target);
    ASSERT_NE(name, nullptr);
    name->setText("old");
    window.N4Click();
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form12"}));
    EXPECT_EQ(name->text(), armingEmptiesName(target) ? "" : "old");
    for (const SaveTarget each : allSaveTargets)
        EXPECT_EQ(forms.Form12->isArmed(each), each == target);
}

TEST_P(CatalogueWindows, TabReachesEveryControlOnceAndComesBack) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::vector<QWidget*> stops = tabStops(window);
    ASSERT_GE(stops.size(), 2u);
    std::vector<QWidget*> visited = gui_test::tabVisits(stops.front(), int(stops.size()));
    for (QWidget*& widget : visited)
        if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget()))
            widget = list;
    ASSERT_EQ(visited.size(), stops.size() + 1);
    EXPECT_EQ(visited.back(), visited.front());
    visited.pop_back();
    std::sort(visited.begin(), visited.end());
    std::sort(stops.begin(), stops.end());
    EXPECT_EQ(visited, stops);
}

TEST_P(CatalogueWindows, EveryControlHasANameForAScreenReader) {
    for (QWidget* control : tabStops(window)) {
        const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
            << control->objectName().toStdString() << " " << control->metaObject()->className();
    }
}

TEST_P(CatalogueWindows, F1RunsTheHelpCommandWhereTheyHaveTheCommonMenu) {
    QStringList opened;
    toolkit::setDocumentOpener([&](const QString& path) { opened.append(path); });
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    toolkit::setDocumentOpener({});
    EXPECT_EQ(opened.size(), window.menuBar() != nullptr ? 1 : 0);
}

} // namespace
