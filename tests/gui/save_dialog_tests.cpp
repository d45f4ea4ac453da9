// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/forms.h"
#include "core/errors.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "shell/shell_folders.h"
#include "tests/support/file_contents.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "tests/support/system_texts.h"
#include "toolkit/announcement.h"
#include "windows/calculation/Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using gui_test::contents;
using gui_test::putFile;

using gui_test::click;
using gui_test::ModalWatcher;
using gui_test::shownPath;
using gui_test::systemReason;

// Replaces a field's text by typing it a character at a time, Cyrillic included, so the
// key filter sees every character.
void typeInto(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// A report file read back: single-byte code page 1251, every line ended by CR LF.
QStringList reportLines(const QByteArray& bytes) {
    QString text = gui_test::decodeWindows1251(bytes);
    EXPECT_EQ(text.size(), bytes.size()) << "one byte per character";
    EXPECT_TRUE(text.isEmpty() || text.endsWith("\r\n"));
    text.chop(2);
    return bytes.isEmpty() ? QStringList() : text.split("\r\n");
}

// The system's reason for a folder that is not there.
const QString noSuchFolder = systemReason("Нет такого файла или каталога", gui_test::pathNotFound);

// The error box's text for a refused file: a full stop appended unless the system's reason
// ends with one (Windows' reasons do).
QString refusalInBox(const QString& path, const QString& reason) {
    const QString message = "Cannot create file \"" + shownPath(path) + "\". " + reason;
    return message.endsWith('.') ? message : message + '.';
}

// A chosen folder that vanishes before the save. Windows keeps a folder that a list shows from
// being removed, so there the folder never exists.
void makeFolderThatWillVanish(const QString& folder) {
#ifdef _WIN32
    Q_UNUSED(folder);
#else
    ASSERT_TRUE(QDir().mkpath(folder));
#endif
}
void makeVanish(const QString& folder) {
#ifdef _WIN32
    ASSERT_FALSE(QFileInfo::exists(folder));
#else
    ASSERT_TRUE(QDir(folder).removeRecursively());
#endif
}

// A fresh set of windows, the save dialog rooted at an empty temporary desktop, and the
// radial offset calculation window shown.
class SaveDialog : public testing::Test {
protected:
    SaveDialog() {
        dialog.ShellComboBox1->setDesktopFolder(desktop.path());
        radial.show();
    }

    // A calculation with the step uniform kind, then its graph: the graph target armed.
    void computeAndShowGraph() {
        gui_test::pickFromList(radial.ComboBox1, 0);
        click(radial.Button1);
        click(radial.Button2);
    }

    // "Сохранить в файл" of the radial window; `inDialog` plays the user in the dialog.
    void saveFromRadialWindow(std::function<void()> inDialog) {
        watcher.setAnswer("Form12", [inDialog = std::move(inDialog)](QWidget&) { inDialog(); });
        radial.N4->trigger();
    }

    void nameAndSave(const QString& name) {
        saveFromRadialWindow([&] {
            typeInto(dialog.Edit2, name);
            click(dialog.BitBtn1);
        });
    }

    QString inDesktop(const QString& name) const { return desktop.filePath(name); }
    QStringList desktopFiles() const {
        return QDir(desktop.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList errorTexts() const {
        QStringList texts;
        for (const gui_test::ModalRecord& record : watcher.seen()) {
            if (record.objectName == "ErrorBox")
                texts.append(record.text);
        }
        return texts;
    }

    QTemporaryDir desktop;
    Forms forms{toolkit::NumberText(".")};
    TForm12& dialog = *forms.Form12;
    TForm2& radial = *forms.Form2;
    ModalWatcher watcher;
};

TEST_F(SaveDialog, OneSaveWritesTheGraphAndTheReportIntoTheChosenFolder) {
    computeAndShowGraph();
    const QStringList report = radial.Memo1.lines();
    ASSERT_EQ(report.size(), 5);
    nameAndSave("Отчет_1");

    EXPECT_EQ(watcher.seenNames(), QStringList{"Form12"});
    EXPECT_EQ(desktopFiles(), QStringList({".bmp", "Отчет_1.txt"}));
    EXPECT_EQ(reportLines(contents(inDesktop("Отчет_1.txt"))), report);
    EXPECT_EQ(contents(inDesktop("Отчет_1.txt")).left(8), "\xD0\xE0\xE4\xE8\xF3\xF1 \xF1");
    const QImage bitmap(inDesktop(".bmp"), "BMP");
    EXPECT_EQ(bitmap.size(), QSize(682, 416));
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32),
              forms.Form4->Chart1->renderImage().convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(radial.Memo1.count(), 0);
    EXPECT_FALSE(dialog.isArmed(SaveTarget::Graph));
    EXPECT_FALSE(dialog.isArmed(SaveTarget::RadialReport));
    EXPECT_EQ(dialog.Edit2->text(), "Отчет_1"); // hidden, its text kept
    EXPECT_FALSE(dialog.isVisible());
}

// A screen reader hears what a save wrote, which the dialog shows by closing alone.
TEST_F(SaveDialog, ASaveAnnouncesTheFilesItWrote) {
    nameAndSave("r");
    QApplication::processEvents();
    EXPECT_EQ(toolkit::lastAnnouncement(&dialog).toStdString(), "Файл r.txt записан");
    computeAndShowGraph();
    nameAndSave("r2");
    QApplication::processEvents();
    EXPECT_EQ(toolkit::lastAnnouncement(&dialog).toStdString(), "Файлы .bmp, r2.txt записаны");
}

// Each row of the folder list reads as its name and its kind, and nothing else: the list has a
// row per entry and no cells beyond them. Opening a folder, and going up, is announced.
TEST_F(SaveDialog, TheFolderListReadsEachRowByNameAndKindAndTellsTheFolderReached) {
    ASSERT_TRUE(QDir(desktop.path()).mkpath("Отчеты"));
    ASSERT_TRUE(QDir(desktop.path()).mkpath("Черновики"));
    QFile note(inDesktop("заметки.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    dialog.show();
    toolkit::ShellListView& list = *dialog.ShellListView1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 3; }));
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(rows, nullptr);
    QStringList read;
    ASSERT_EQ(rows->childCount(), 3);
    for (int index = 0; index < rows->childCount(); ++index) {
        QAccessibleInterface* row = rows->child(index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        read << row->text(QAccessible::Name);
    }
    read.sort();
    EXPECT_EQ(read, QStringList({"Отчеты, папка", "Черновики, папка", "заметки.txt, файл"}));
    EXPECT_EQ(list.model()->columnCount(list.rootIndex()), 1);

    list.setFocus();
    for (int row = 0; row < 3; ++row) {
        const QModelIndex entry = list.model()->index(row, 0, list.rootIndex());
        if (entry.data().toString() == "Черновики")
            list.setCurrentIndex(entry);
    }
    QTest::keyClick(&list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dialog.ShellComboBox1->folderPath(), inDesktop("Черновики"));
    EXPECT_EQ(toolkit::lastAnnouncement(&dialog).toStdString(), "Папка Черновики");
    QTest::keyClick(&list, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(toolkit::lastAnnouncement(&dialog).toStdString(), "Папка Рабочий стол");
    dialog.hide();
}

TEST_F(SaveDialog, SavingTheSameReportAgainWritesOnlyTheNewerLines) {
    computeAndShowGraph();
    nameAndSave("r");
    click(radial.Button1);
    const QStringList newer = radial.Memo1.lines();
    ASSERT_EQ(newer.size(), 4);
    nameAndSave("r");
    EXPECT_EQ(reportLines(contents(inDesktop("r.txt"))), newer);
    EXPECT_EQ(desktopFiles(), QStringList({".bmp", "r.txt"}));
}

TEST_F(SaveDialog, WithNothingArmedTheButtonOnlyCloses) {
    watcher.setAnswer("Form12", [&](QWidget&) { click(dialog.BitBtn1); });
    forms.Form4->N2->trigger();
    EXPECT_EQ(watcher.seenNames(), QStringList{"Form12"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(desktopFiles(), QStringList());
}

TEST_F(SaveDialog, TheGraphWindowsCommandArmsNothing) {
    computeAndShowGraph();
    nameAndSave("first");
    bool graphArmed = true;
    watcher.setAnswer("Form12", [&](QWidget& modal) {
        graphArmed = dialog.isArmed(SaveTarget::Graph);
        modal.close();
    });
    forms.Form4->N2->trigger();
    EXPECT_FALSE(graphArmed);
    click(radial.Button2);
    EXPECT_TRUE(dialog.isArmed(SaveTarget::Graph));
}

// A save command in the same turn of the event loop in which the closed dialog's showing is
// still returning: the dialog shows again once that showing has ended.
TEST_F(SaveDialog, ASavePressedWhileTheDialogClosesShowsItAgain) {
    int showings = 0;
    bool armedWhenShownAgain = false;
    watcher.setAnswer("Form12", [&](QWidget& modal) {
        if (++showings == 1) {
            typeInto(dialog.Edit2, "first");
            click(dialog.BitBtn1);
            radial.N4->trigger();
            return;
        }
        armedWhenShownAgain = dialog.isArmed(SaveTarget::RadialReport) && modal.isVisible();
        modal.close();
    });
    radial.N4->trigger();
    EXPECT_EQ(showings, 2);
    EXPECT_TRUE(armedWhenShownAgain);
    EXPECT_EQ(desktopFiles(), QStringList{"first.txt"});
}

TEST_F(SaveDialog, ThePlacesWithoutAPathFailAndDisarmNothing) {
    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "the computer entry" : "no folder chosen");
        computeAndShowGraph();
        const qsizetype lines = radial.Memo1.count();
        bool stillOpen = false;
        saveFromRadialWindow([&] {
            if (computer)
                gui_test::pickFromList(dialog.ShellComboBox1, 1);
            else
                dialog.ShellComboBox1->setCurrentIndex(-1);
            EXPECT_EQ(dialog.ShellComboBox1->folderPath(), "");
            typeInto(dialog.Edit2, "x");
            click(dialog.BitBtn1);
            stillOpen = dialog.isVisible();
            dialog.close();
        });
        // The graph target comes first, under its emptied name.
        EXPECT_EQ(errorTexts().last(), "Cannot create file \"" + shownPath("/.bmp") +
                                           "\". Выбранный элемент не является папкой.");
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(dialog.isArmed(SaveTarget::Graph));
        EXPECT_TRUE(dialog.isArmed(SaveTarget::RadialReport));
        EXPECT_EQ(radial.Memo1.count(), lines);
        EXPECT_FALSE(QFileInfo::exists("/.bmp"));
        EXPECT_FALSE(QFileInfo::exists("/x.txt"));
    }
}

TEST_F(SaveDialog, EnterInANameFieldSavesLikeTheButtonAndOnlyOnce) {
    computeAndShowGraph();
    saveFromRadialWindow([&] {
        typeInto(dialog.Edit2, "e");
        QTest::keyClick(dialog.Edit2, Qt::Key_Return);
    });
    EXPECT_EQ(desktopFiles(), QStringList({".bmp", "e.txt"}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(radial.Memo1.count(), 0);

    // A failing save shows one error, not one for the key and one for a default button.
    click(radial.Button2);
    const QString vanished = inDesktop("gone");
    makeFolderThatWillVanish(vanished);
    saveFromRadialWindow([&] {
        dialog.ShellComboBox1->chooseFolder(vanished);
        makeVanish(vanished);
        typeInto(dialog.Edit2, "e");
        QTest::keyClick(dialog.Edit2, Qt::Key_Enter);
        dialog.close();
    });
    EXPECT_EQ(errorTexts().size(), 1);
}

TEST_F(SaveDialog, CalculationTargetsEmptyTheirNameParameterTargetsKeepIt) {
    toolkit::ReportBuffer parameterReport({"line"});
    dialog.Edit1->setText("old graph");
    dialog.Edit2->setText("old report");
    dialog.Edit5->setText("last table");
    dialog.armGraphTarget(*forms.Form4->Chart1);
    dialog.armReportTarget(SaveTarget::RadialReport, radial.Memo1);
    dialog.armReportTarget(SaveTarget::RadialTable, parameterReport);
    EXPECT_EQ(dialog.Edit1->text(), "");
    EXPECT_EQ(dialog.Edit2->text(), "");
    EXPECT_EQ(dialog.Edit5->text(), "last table");
    for (const SaveTarget target : allSaveTargets) {
        EXPECT_EQ(dialog.isArmed(target), target == SaveTarget::Graph ||
                                              target == SaveTarget::RadialReport ||
                                              target == SaveTarget::RadialTable)
            << static_cast<int>(target);
    }

    // The highest armed field lies on top and takes the typing.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.client()->childAt(dialog.Edit1->geometry().center()), dialog.Edit5);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Edit5);
}

TEST_F(SaveDialog, OneSaveNeverReplacesAFileItWroteItself) {
    toolkit::ReportBuffer parameterReport({"table"});
    saveFromRadialWindow([&] {
        dialog.armReportTarget(SaveTarget::RadialTable, parameterReport);
        dialog.Edit5->setText("same");
        dialog.Edit2->setText("same");
        click(dialog.BitBtn1);
        dialog.close();
    });
    EXPECT_EQ(errorTexts(), QStringList("Cannot create file \"" + shownPath(inDesktop("same.txt")) +
                                        "\". Этот файл уже записан при этом сохранении."));
    EXPECT_EQ(reportLines(contents(inDesktop("same.txt"))), QStringList{""});
    EXPECT_FALSE(dialog.isArmed(SaveTarget::RadialReport));
    EXPECT_TRUE(dialog.isArmed(SaveTarget::RadialTable));
    EXPECT_EQ(parameterReport.lines(), QStringList{"table"});
}

// A file fault at the report target: the old file stays whole, the buffer full, the target
// armed, the dialog open.
class FileFault : public SaveDialog {
protected:
    void expectNothingLost(const QString& oldFile) {
        EXPECT_EQ(contents(oldFile), "old\r\n");
        EXPECT_TRUE(dialog.isArmed(SaveTarget::RadialReport));
        EXPECT_EQ(radial.Memo1.lines(), QStringList{""});
    }
};

TEST_F(FileFault, AFolderThatVanishedNamesThePathAndTheReason) {
    const QString folder = inDesktop("sub");
    makeFolderThatWillVanish(folder);
    putFile(inDesktop("r.txt"), "old\r\n");
    bool stillOpen = false;
    saveFromRadialWindow([&] {
        dialog.ShellComboBox1->chooseFolder(folder);
        makeVanish(folder);
        typeInto(dialog.Edit2, "r");
        click(dialog.BitBtn1);
        stillOpen = dialog.isVisible();
        dialog.close();
    });
    EXPECT_EQ(errorTexts(), QStringList(refusalInBox(folder + "/r.txt", noSuchFolder)));
    EXPECT_TRUE(stillOpen);
    expectNothingLost(inDesktop("r.txt"));
}

TEST_F(FileFault, ANameThatIsAnExistingFolder) {
    ASSERT_TRUE(QDir().mkpath(inDesktop("taken.txt")));
    putFile(inDesktop("r.txt"), "old\r\n");
    saveFromRadialWindow([&] {
        typeInto(dialog.Edit2, "taken");
        click(dialog.BitBtn1);
        dialog.close();
    });
    EXPECT_EQ(errorTexts(),
              QStringList(refusalInBox(inDesktop("taken.txt"),
                                       systemReason("Это каталог", gui_test::accessDenied))));
    expectNothingLost(inDesktop("r.txt"));
}

// A pasted name the file system refuses, in a desktop holding "r.txt" and "report".
struct RefusedNameCase {
    const char* name;
    QString pasted;
    const char* reason;
    gui_test::WindowsError windowsError;
};

class RefusedName : public FileFault, public testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedName, NamesThePathAndTheSystemsReasonWritesAndDisarmsNothing) {
#ifdef _WIN32
    if (GetParam().windowsError == gui_test::variesOnWindows)
        GTEST_SKIP() << "the reason differs between Windows versions and wine";
#endif
    putFile(inDesktop("r.txt"), "old\r\n");
    putFile(inDesktop("report"), "old\r\n");
    bool stillOpen = false;
    saveFromRadialWindow([&] {
        QGuiApplication::clipboard()->setText(GetParam().pasted);
        QTest::keyClick(dialog.Edit2, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(dialog.Edit2->text(), GetParam().pasted);
        click(dialog.BitBtn1);
        stillOpen = dialog.isVisible();
        dialog.close();
    });
    EXPECT_EQ(errorTexts(),
              QStringList(refusalInBox(inDesktop(GetParam().pasted) + ".txt",
                                       systemReason(GetParam().reason, GetParam().windowsError))));
    EXPECT_TRUE(stillOpen);
    expectNothingLost(inDesktop("r.txt"));
    EXPECT_EQ(contents(inDesktop("report")), "old\r\n");
    EXPECT_EQ(desktopFiles(), QStringList({"r.txt", "report"}));
}

const RefusedNameCase refusedNames[] = {
    {.name = "NUL, the cut name existing",
     .pasted = QString("report") + QChar(0) + ".txt",
     .reason = "Недопустимый аргумент",
     .windowsError = gui_test::invalidName},
    {.name = "NUL, the cut name free",
     .pasted = QString("new") + QChar(0) + ".txt",
     .reason = "Недопустимый аргумент",
     .windowsError = gui_test::invalidName},
    {.name = "252 letters",
     .pasted = QString(252, 'n'),
     .reason = "Слишком длинное имя файла",
     .windowsError = gui_test::variesOnWindows},
};

INSTANTIATE_TEST_SUITE_P(FileFault, RefusedName, testing::ValuesIn(refusedNames),
                         [](const testing::TestParamInfo<RefusedNameCase>& info) {
                             return QString(info.param.name)
                                 .replace(QRegularExpression("[^A-Za-z0-9]"), "_")
                                 .toStdString();
                         });

// The reason is the system's, whichever language Qt's own texts are in.
TEST_F(FileFault, TheReasonIsTheSameWithQtsTranslationLoaded) {
    QTranslator qtTexts;
    installQtTranslation(qtTexts);
    ASSERT_FALSE(qtTexts.isEmpty()) << "Qt's Russian texts are not installed";
    const QString folder = inDesktop("sub");
    makeFolderThatWillVanish(folder);
    saveFromRadialWindow([&] {
        dialog.ShellComboBox1->chooseFolder(folder);
        makeVanish(folder);
        click(dialog.BitBtn1);
        dialog.close();
    });
    QCoreApplication::removeTranslator(&qtTexts);
    EXPECT_EQ(errorTexts(), QStringList(refusalInBox(folder + "/.txt", noSuchFolder)));
}

#ifndef _WIN32
// In a child process, under a file-size limit, with SIGXFSZ at its default as in a user's
// session until the program's start-up ignores it: 0 when the save failed with "Stream write
// error", the path and the reason, and kept the target armed and its buffer full.
int saveOverTheLimit(TForm12& dialog, TForm2& radial, const QString& path) {
    std::signal(SIGXFSZ, SIG_DFL);
    ignoreFileSizeLimitSignal();
    const rlimit limit{.rlim_cur = 64, .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    try {
        dialog.BitBtn1Click();
    } catch (const core::FileError& error) {
        const bool kept = dialog.isArmed(SaveTarget::RadialReport) && radial.Memo1.count() == 200;
        const QString expected = "Stream write error \"" + path + "\". Файл слишком велик";
        return error.message() == expected.toStdString() && kept ? 0 : 2;
    }
    return 1;
}

TEST_F(FileFault, AWriteFailingPartWayLeavesTheOldFileWhole) {
    putFile(inDesktop("r.txt"), "old\r\n");
    radial.Memo1 = toolkit::ReportBuffer(QStringList(200, "Смещение = 1 мкм"));
    dialog.armReportTarget(SaveTarget::RadialReport, radial.Memo1);
    dialog.Edit2->setText("r");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(saveOverTheLimit(dialog, radial, inDesktop("r.txt")));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "File size limit exceeded";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error; 2: wrong error or state; 3: no limit";
    EXPECT_EQ(contents(inDesktop("r.txt")), "old\r\n");
    EXPECT_EQ(desktopFiles(), QStringList{"r.txt"});
}
#else
TEST_F(FileFault, AWriteFailingPartWayLeavesTheOldFileWhole) {
    GTEST_SKIP() << "no file-size limit (RLIMIT_FSIZE) or SIGXFSZ on Windows";
}
#endif

struct KeyCase {
    const char* name;
    QString typed;
    QString kept;
};

const KeyCase keyCases[] = {
    {.name = "Latin letters, digits and underscore", .typed = "AZaz09_", .kept = "AZaz09_"},
    {.name = "the Cyrillic letters А to я", .typed = "АБЮЯабюя", .kept = "АБЮЯабюя"},
    {.name = "Ё and ё lie outside that range", .typed = "ЁжёЖ", .kept = "жЖ"},
    {.name = "space, dot, slashes, colon, hyphen", .typed = "a .b/\\:-c", .kept = "abc"},
    {.name = "other letters and signs", .typed = "éΩ€№?*\"<>|", .kept = ""},
};

TEST_F(SaveDialog, TheNameFieldsTakeOnlyNameCharactersWhenTyped) {
    const std::array fields{dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4,
                            dialog.Edit5, dialog.Edit6, dialog.Edit7};
    for (QLineEdit* field : fields) {
        field->show();
        for (const KeyCase& row : keyCases) {
            SCOPED_TRACE(row.name);
            typeInto(field, row.typed);
            EXPECT_EQ(field->text(), row.kept);
        }
        typeInto(field, "ab");
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "a");
    }
}

TEST_F(SaveDialog, APastedNameIsNotFilteredAndIsSavedAsItStands) {
    saveFromRadialWindow([&] {
        QGuiApplication::clipboard()->setText("a b.c");
        dialog.Edit2->clear();
        QTest::keyClick(dialog.Edit2, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.Edit2->text(), "a b.c");
        click(dialog.BitBtn1);
    });
    EXPECT_EQ(desktopFiles(), QStringList{"a b.c.txt"});
}

TEST_F(SaveDialog, TheCloseBoxAndEscapeWriteNothing) {
    computeAndShowGraph();
    bool openAfterEscape = false;
    saveFromRadialWindow([&] {
        typeInto(dialog.Edit2, "x");
        QTest::keyClick(dialog.Edit2, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.close();
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(desktopFiles(), QStringList());
    EXPECT_TRUE(dialog.isArmed(SaveTarget::Graph));
    EXPECT_TRUE(dialog.isArmed(SaveTarget::RadialReport));
}

TEST_F(SaveDialog, TabVisitsTheGraphNameTheButtonTheFoldersThenTheReportNames) {
    dialog.armGraphTarget(*forms.Form4->Chart1);
    dialog.armReportTarget(SaveTarget::RadialReport, radial.Memo1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const std::vector<QWidget*> visited = gui_test::tabVisits(dialog.Edit1, 5);
    EXPECT_EQ(visited, (std::vector<QWidget*>{dialog.Edit1, dialog.BitBtn1, dialog.ShellComboBox1,
                                              dialog.ShellListView1, dialog.Edit2, dialog.Edit1}));
    dialog.close();
}

} // namespace
