// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-mode joint window: reached from the main window, its result and shares, the
// inverse, the spectrum, the graph and its own report file.
#include "app/Unit1.h"
#include "app/forms.h"
#include "output/Unit4.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "tests/support/window_session.h"
#include "toolkit/announcement.h"
#include "windows/joint/joint_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using gui_test::click;
using gui_test::typeInto;

struct Session {
    explicit Session(const char* separator)
        : forms(toolkit::NumberText(separator))
        , window(forms.jointWindow()) {
        window.show();
    }

    Forms forms;
    JointWindow& window;
    gui_test::ModalWatcher watcher;
};

class JointWindowTest : public gui_test::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, JointWindowTest, gui_test::decimalSeparators,
                         gui_test::separatorName);

TEST_P(JointWindowTest, TheMainWindowsNewMenuItemOpensIt) {
    Forms forms{toolkit::NumberText(separator())};
    gui_test::ModalWatcher watcher;
    QString shownCaption;
    watcher.setAnswer("JointForm", [&](QWidget& shown) {
        shownCaption = shown.windowTitle();
        gui_test::ModalWatcher::closeWindow(shown);
    });
    EXPECT_EQ(forms.Form1->jointItem->text(), "Одномодовое соединение");
    EXPECT_EQ(forms.Form1->jointItem->shortcut(), QKeySequence("Ctrl+J"));
    // The designed items stay first.
    const QList<QAction*> items = forms.Form1->N1->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.front(), forms.Form1->N8);
    EXPECT_EQ(items.back(), forms.Form1->jointItem);
    forms.Form1->jointItem->trigger();
    EXPECT_EQ(shownCaption, "Одномодовое соединение");
}

// Offset 2 µm between fibres of MFD 10.4 µm: A = 4.343·d²/w² = 0.64245 dB, η = exp(−d²/w²).
TEST_P(JointWindowTest, ShowsTheAttenuationAndEachCausesShare) {
    Session session(separator());
    JointWindow& window = session.window;
    typeInto(window.firstMfdField, shown("10.4"));
    typeInto(window.offsetField, "2");
    click(window.calculateButton);
    EXPECT_TRUE(session.watcher.errorTexts().isEmpty())
        << session.watcher.errorTexts().join(' ').toStdString();
    EXPECT_EQ(window.attenuationLabel->text(), shown("0.6424"));
    EXPECT_EQ(window.efficiencyLabel->text(), shown("0.862492"));
    EXPECT_EQ(window.shareLabels[0]->text(), shown("0.0000"));
    EXPECT_EQ(window.shareLabels[1]->text(), shown("0.6424"));
    EXPECT_EQ(window.shareLabels[2]->text(), shown("0.0000"));
    QApplication::processEvents();
    EXPECT_EQ(toolkit::lastAnnouncement(&window), "Коэффициент эффективности η " +
                                                      shown("0.862492") + ". Затухание A " +
                                                      shown("0.6424") + " дБ");
    ASSERT_FALSE(window.report.lines().isEmpty());
    EXPECT_EQ(window.report.lines().front(), "Одномодовое соединение");
    EXPECT_TRUE(window.report.lines().contains("Затухание A, дБ: " + shown("0.6424")));
}

TEST_P(JointWindowTest, BadInputIsRefusedWithItsReasonAndNothingShown) {
    Session session(separator());
    JointWindow& window = session.window;
    typeInto(window.firstMfdField, "-1");
    click(window.calculateButton);
    EXPECT_EQ(session.watcher.errorTexts(),
              QStringList({"Диаметр модового поля должен быть от 1 до 1000 мкм."}));
    EXPECT_EQ(window.attenuationLabel->text(), "");
    EXPECT_TRUE(window.report.lines().isEmpty());
    typeInto(window.firstMfdField, "abc");
    click(window.calculateButton);
    EXPECT_EQ(session.watcher.errorTexts().back(), "Диаметр модового поля, мкм: «abc» — не число.");
}

// The gap for 5 dB between fibres of MFD 10.4 µm at 1550 nm: k·w²·√(10^0.5 − 1) = 161.17979 µm.
TEST_P(JointWindowTest, TheInverseFindsTheGapOrSaysWhyNot) {
    Session session(separator());
    JointWindow& window = session.window;
    typeInto(window.firstMfdField, shown("10.4"));
    typeInto(window.targetField, "5");
    click(window.solveButton);
    EXPECT_EQ(window.solvedLabel->text(), "зазор, мкм: " + shown("161.1798"));
    typeInto(window.secondMfdField, shown("9.2"));
    typeInto(window.targetField, shown("0.01"));
    click(window.solveButton);
    EXPECT_TRUE(
        window.solvedLabel->text().startsWith("Затухание " + shown("0.0100") + " дБ недостижимо"))
        << window.solvedLabel->text().toStdString();
}

TEST_P(JointWindowTest, TheSpectrumFillsTheTable) {
    Session session(separator());
    JointWindow& window = session.window;
    typeInto(window.gapField, "100");
    click(window.spectrumButton);
    ASSERT_EQ(window.spectrumTable->rowCount(), 41);
    EXPECT_EQ(window.spectrumTable->item(0, 0)->text(), "1260");
    EXPECT_EQ(window.spectrumTable->item(40, 0)->text(), "1650");
    EXPECT_TRUE(window.spectrumTable->item(0, 1)->text().contains(separator()));
}

TEST_P(JointWindowTest, TheGraphWindowDrawsTheCurveOverTheChosenVariable) {
    Session session(separator());
    JointWindow& window = session.window;
    gui_test::pickFromList(window.graphVariableList, 3);
    click(window.graphButton);
    TForm4& graph = *session.forms.Form4;
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.Chart1->bottomAxisTitle(), "Длина волны, нм");
    ASSERT_EQ(graph.Series3->count(), 1001u);
    EXPECT_EQ(graph.Series3->points().front().x(), 1260);
    EXPECT_EQ(graph.Series3->points().back().x(), 1650);
    graph.hide();
}

TEST_P(JointWindowTest, ItsReportIsSavedThroughItsOwnDialogAsAReportFile) {
    Session session(separator());
    JointWindow& window = session.window;
    QTemporaryDir folder;
    const QString path = folder.filePath("соединение.txt");
    session.watcher.setAnswer("JointReportDialog", [&](QWidget& shown) {
        auto& dialog = static_cast<QFileDialog&>(shown);
        dialog.setDirectory(folder.path());
        // Typed into the name field, as a user does.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(path).fileName());
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    click(window.calculateButton);
    window.saveItem->trigger();
    EXPECT_EQ(session.watcher.seenNames(), QStringList({"JointReportDialog"}));
    // Read through Qt: a Cyrillic name is no narrow path on Windows.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const std::string bytes = file.readAll().toStdString();
    // "Одномодовое соединение" in Windows-1251, then CR LF.
    EXPECT_TRUE(bytes.starts_with("\xCE\xE4\xED\xEE\xEC\xEE\xE4\xEE\xE2\xEE\xE5 "
                                  "\xF1\xEE\xE5\xE4\xE8\xED\xE5\xED\xE8\xE5\r\n"));
    EXPECT_TRUE(window.report.lines().isEmpty());
}

TEST_P(JointWindowTest, EveryFieldHasAnAccessibleName) {
    Session session(separator());
    int named = 0;
    for (QWidget* control : session.window.client()->findChildren<QWidget*>()) {
        const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
        // The edit part of a list that takes typing is named with the list.
        if (!field || qobject_cast<QComboBox*>(control->parentWidget()))
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        ++named;
    }
    EXPECT_EQ(named, 13);
}

} // namespace
