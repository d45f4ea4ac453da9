// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog and the graph's export through every kind of place a file can be written to,
// as a user drives them; and the export's question before it replaces a file.
#include "app/application.h"
#include "app/forms.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "output/chart_export.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#ifndef _WIN32
#include "tests/support/writer_kinds.h"
#endif
#include "shell/shell_folders.h"
#include "windows/calculation/Unit2.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#ifdef _WIN32
// The kinds of place are POSIX ones (FIFOs, devices, mount namespaces, other users' rights),
// and the table's helpers are POSIX; the Windows writer has its own tests in core/.
TEST(SavingPlaces, EveryKindOfPlace) {
    GTEST_SKIP() << "the kinds of place a file can be written to are POSIX ones";
}
#else
namespace {

using gui_test::ModalWatcher;
using writer_kinds::Written;
using writer_kinds::fs::path;

QString qtPath(const path& name) {
    return QString::fromStdString(name.string());
}

std::string errorBoxText(const ModalWatcher& watcher) {
    return watcher.errorTexts().join('\n').toStdString();
}

std::string asErrorBox(const std::string& message) {
    return message + ".";
}

class SaveDialogPlaces : public testing::TestWithParam<writer_kinds::Kind> {
protected:
    SaveDialogPlaces() { radial.show(); }

    Forms forms{toolkit::NumberText(".")};
    TForm12& dialog = *forms.Form12;
    TForm2& radial = *forms.Form2;
    ModalWatcher watcher;
};

TEST_P(SaveDialogPlaces, SavesTheReportAsTheWriterDoesEverywhere) {
    ignoreFileSizeLimitSignal();
    // 10^4 lines: more than a small file system or the size limit takes.
    const QStringList lines(10000, "Смещение = 1 мкм");
    std::string bytes;
    for (qsizetype line = 0; line < lines.size(); ++line)
        bytes += "\xD1\xEC\xE5\xF9\xE5\xED\xE8\xE5 = 1 \xEC\xEA\xEC\r\n";
    writer_kinds::expectKind(
        GetParam(), "r.txt", bytes,
        [&](const path& into, const std::string& file) {
            radial.Memo1 = toolkit::ReportBuffer(lines);
            watcher.setAnswer("Form12", [&](QWidget&) {
                // A folder that is gone by the time the button is pressed.
                const bool missing = !writer_kinds::fs::exists(into);
                writer_kinds::fs::create_directory(into);
                dialog.ShellComboBox1->setDesktopFolder(qtPath(into.parent_path()));
                dialog.ShellComboBox1->chooseFolder(qtPath(into));
                if (missing)
                    writer_kinds::fs::remove(into);
                QTest::keyClicks(dialog.Edit2, QString::fromStdString(path(file).stem()));
                gui_test::click(dialog.BitBtn1);
                if (dialog.isVisible())
                    dialog.close();
            });
            radial.N4->trigger();
            const bool failed = !watcher.errorTexts().isEmpty();
            EXPECT_EQ(dialog.isArmed(SaveTarget::RadialReport), failed);
            EXPECT_EQ(radial.Memo1.count(), failed ? lines.size() : 0);
            return Written{(into / file).string(), errorBoxText(watcher)};
        },
        asErrorBox);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveDialogPlaces, testing::ValuesIn(writer_kinds::kinds()),
                         writer_kinds::testName);

// The graph window with the radial offset curve of the step uniform kind, and Qt's own texts
// in Russian, as the program has them.
class Export : public testing::Test {
protected:
    Export() {
        installQtTranslation(qtTexts);
        // Never the user's own desktop.
        graph.exportFolder = QDir::tempPath();
        forms.Form2->Edit1->setText("5");
        forms.Form2->ComboBox1->setCurrentIndex(1);
        forms.Form2->Button2Click();
        watcher.setBoxAnswer(QMessageBox::Yes);
    }
    ~Export() override { QCoreApplication::removeTranslator(&qtTexts); }

    // The export dialog answered with `typed` in its name field, the CSV type chosen.
    void exportAs(const path& typed, const char* filter = chart_export::spreadsheetCsvFilter) {
        watcher.setAnswer("ExportDialog", [=, this](QWidget& modal) {
            auto& fileDialog = static_cast<QFileDialog&>(modal);
            fileDialog.selectNameFilter(filter);
            auto* name = fileDialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            // The whole path, so that a folder that is not there is not replaced by another.
            name->setText(qtPath(typed));
            QTest::keyClick(name, Qt::Key_Return);
            // Still open: the user gives up.
            if (fileDialog.isVisible())
                fileDialog.reject();
            ++dialogsShown;
        });
        graph.exportItem->trigger();
    }

    QStringList questions() const {
        QStringList texts;
        for (const gui_test::ModalRecord& record : watcher.seen())
            if (record.icon == QMessageBox::Warning && record.objectName != "ErrorBox")
                texts.append(record.text);
        return texts;
    }

    QTranslator qtTexts;
    Forms forms{toolkit::NumberText(".")};
    TForm4& graph = *forms.Form4;
    ModalWatcher watcher;
    int dialogsShown = 0;
};

class ExportPlaces : public Export, public testing::WithParamInterface<writer_kinds::Kind> {};

TEST_P(ExportPlaces, ExportsTheDataAsTheWriterDoesEverywhere) {
    if (GetParam().error == "Cannot create file \"%p\". Это каталог")
        GTEST_SKIP() << "the file dialog opens a folder given as the name: "
                        "AFolderTypedAsTheNameIsOpenedNotWritten";
    ASSERT_TRUE(qtTexts.isEmpty() == false) << "Qt's Russian texts are not installed";
    const std::string bytes = chart_export::csvText(*graph.Chart1);
    writer_kinds::expectKind(
        GetParam(), "r.csv", bytes,
        [&](const path& into, const std::string& file) {
            const bool exists = writer_kinds::fs::exists(into / file);
            // The name typed without its suffix, in the folder written into.
            exportAs(into / path(file).stem());
            // Asked before anything that stands at the name is replaced.
            EXPECT_EQ(questions(), exists ? QStringList(QString::fromStdString(file) +
                                                        " уже существует.\nЗаменить его?")
                                          : QStringList());
            return Written{(into / file).string(), errorBoxText(watcher)};
        },
        asErrorBox);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportPlaces, testing::ValuesIn(writer_kinds::kinds()),
                         writer_kinds::testName);

// The one kind the export never hands to the writer: its file dialog opens the folder instead.
TEST_F(Export, AFolderTypedAsTheNameIsOpenedNotWritten) {
    writer_kinds::Folder folder;
    writer_kinds::fs::create_directory(folder.path / "r.csv");
    const writer_kinds::Snapshot before = writer_kinds::snapshotOf(folder.path);
    exportAs(folder.path / "r");
    EXPECT_EQ(watcher.errorTexts(), QStringList());
    EXPECT_EQ(questions(), QStringList());
    EXPECT_EQ(writer_kinds::snapshotOf(folder.path), before);
    EXPECT_EQ(graph.exportFolder, QDir::tempPath()) << "nothing was exported";
}

TEST_F(Export, ANoToTheQuestionKeepsTheFileAndTheDialogOpen) {
    writer_kinds::Folder folder;
    writer_kinds::putFile(folder.path / "g.png", "old");
    watcher.setBoxAnswer(QMessageBox::No);
    exportAs(folder.path / "g", "Рисунок PNG (*.png)");
    EXPECT_EQ(questions(), QStringList("g.png уже существует.\nЗаменить его?"));
    EXPECT_EQ(writer_kinds::contents(folder.path / "g.png"), "old");
    EXPECT_EQ(dialogsShown, 1);
}

// A name with a dot of its own gets the suffix after the dialog: the program asks then, as
// the dialog would have, and a "No" opens the dialog again.
TEST_F(Export, ANameWithAnotherSuffixIsAskedAboutOnceItHasTheChosenOne) {
    writer_kinds::Folder folder;
    writer_kinds::putFile(folder.path / "g.v2.svg", "old");
    watcher.setBoxAnswer(QMessageBox::No);
    watcher.setAnswer("ExportDialog", [&](QWidget& modal) {
        auto& fileDialog = static_cast<QFileDialog&>(modal);
        ++dialogsShown;
        if (dialogsShown > 1) {
            EXPECT_EQ(fileDialog.selectedNameFilter(), "Рисунок SVG (*.svg)");
            fileDialog.reject();
            return;
        }
        fileDialog.selectNameFilter("Рисунок SVG (*.svg)");
        auto* name = fileDialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(qtPath(folder.path / "g.v2"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    graph.exportItem->trigger();
    EXPECT_EQ(questions(), QStringList("g.v2.svg уже существует.\nЗаменить его?"));
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(writer_kinds::contents(folder.path / "g.v2.svg"), "old");
}

TEST_F(Export, AYesToTheProgramsQuestionReplacesTheFile) {
    writer_kinds::Folder folder;
    writer_kinds::putFile(folder.path / "g.v2.svg", "old");
    exportAs(folder.path / "g.v2", "Рисунок SVG (*.svg)");
    EXPECT_EQ(questions(), QStringList("g.v2.svg уже существует.\nЗаменить его?"));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(writer_kinds::contents(folder.path / "g.v2.svg").starts_with("<?xml"));
}

} // namespace
#endif
