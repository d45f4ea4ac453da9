// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Repeatable random use of the whole program: clicks on the controls and menus of whatever window
// is open, typed and pasted text, Enter, Escape and Tab, and every modal box answered. The run
// checks what must hold after any sequence of events: every box is a proper error or warning
// box, report buffers change only by whole commands or a confirmed save, and the program keeps
// answering.

#include "app/Unit1.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/forms.h"
#include "output/Unit12.h"
#include "shell/shell_folders.h"
#include "tests/support/random_user.h"
#include "toolkit/dialogs.h"
#include "toolkit/guard.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

using gui_test::RandomUser;

// A report buffer and the line counts by which its window's commands may grow it (none listed:
// by any number of lines).
struct WatchedReport {
    const char* window;
    const toolkit::ReportBuffer* buffer;
    std::vector<qsizetype> commandLines;
};

std::vector<WatchedReport> watchedReports(const Forms& forms) {
    return {
        {.window = "Form2", .buffer = &forms.Form2->Memo1, .commandLines = {4}},
        {.window = "Form3", .buffer = &forms.Form3->Memo1, .commandLines = {7}},
        {.window = "Form8", .buffer = &forms.Form8->Memo1, .commandLines = {5}},
        // A table that faults part-way keeps the lines before the fault.
        {.window = "Form9", .buffer = &forms.Form9->Memo1, .commandLines = {}},
        {.window = "Form10", .buffer = &forms.Form10->Memo1, .commandLines = {}},
        {.window = "Form11", .buffer = &forms.Form11->Memo1, .commandLines = {5}},
    };
}

// Whether `growth` lines are a sum of whole commands.
bool isWholeCommands(qsizetype growth, const std::vector<qsizetype>& commandLines) {
    if (commandLines.empty())
        return true;
    std::vector<bool> reachable(static_cast<std::size_t>(growth) + 1, false);
    reachable[0] = true;
    for (qsizetype total = 1; total <= growth; ++total)
        for (qsizetype lines : commandLines)
            if (lines <= total && reachable[static_cast<std::size_t>(total - lines)])
                reachable[static_cast<std::size_t>(total)] = true;
    return reachable[static_cast<std::size_t>(growth)];
}

// The file's serial number in its file system (its inode, on Windows its file index); 0 when
// it cannot be read.
unsigned long long fileSerial(const QString& path) {
#ifdef _WIN32
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known =
        file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information) != 0;
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return known ? (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                       information.nFileIndexLow
                 : 0;
#else
    struct stat status {};
    const bool known = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    return known ? status.st_ino : 0;
#endif
}

// The names, file serial numbers and sizes of the files in a folder. Every save writes a new
// file and links it in place, so a file written again shows a new serial number even when its
// size and its time to the millisecond stay the same.
QString folderState(const QString& folder) {
    QString state;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        state += file.fileName() + ' ' + QString::number(fileSerial(file.filePath())) + ' ' +
                 QString::number(file.size()) + '\n';
    }
    return state;
}

class RandomUse : public testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // Saves go into the temporary home's desktop; the viewer is never started.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        QDir(home.path()).mkpath("Desktop");
        toolkit::setDocumentOpener([](const QString&) {});
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        toolkit::setDocumentOpener({});
        QApplication::setQuitOnLastWindowClosed(true);
    }

    QTemporaryDir home;
};

// A longer session through the environment: ATTENUATOR_RANDOM_FIRST (the first sequence, 1),
// ATTENUATOR_RANDOM_COUNT (how many sequences, 4) and ATTENUATOR_RANDOM_EVENTS (events in
// each, 3000).
unsigned fromEnvironment(const char* name, unsigned fallback) {
    bool isNumber = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&isNumber);
    return isNumber ? value : fallback;
}

const unsigned firstSequence = fromEnvironment("ATTENUATOR_RANDOM_FIRST", 1);
const unsigned sequenceCount = fromEnvironment("ATTENUATOR_RANDOM_COUNT", 4);

INSTANTIATE_TEST_SUITE_P(Sequences, RandomUse,
                         testing::Range(firstSequence, firstSequence + sequenceCount),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "sequence" + std::to_string(info.param);
                         });

TEST_P(RandomUse, KeepsEveryInvariantAndKeepsAnswering) {
    const auto eventCount = static_cast<int>(fromEnvironment("ATTENUATOR_RANDOM_EVENTS", 3000));
    const char* separators[] = {".", ","};
    RandomUser user(GetParam(), eventCount);
    const QString desktop = QDir(home.filePath("Desktop")).absolutePath();
    int runs = 0;
    while (!user.done() && !user.gaveUp() && runs < 1000) {
        ++runs;
        // A run of the program: it ends when the user closes the intro window.
        Forms forms{toolkit::NumberText(separators[GetParam() % 2])};
#ifdef _WIN32
        // Windows names the desktop by the shell, not by HOME.
        forms.Form12->ShellComboBox1->setDesktopFolder(desktop);
#endif
        std::vector<WatchedReport> reports = watchedReports(forms);
        std::vector<qsizetype> lastCounts;
        for (const WatchedReport& report : reports)
            lastCounts.push_back(report.buffer->count());
        QString lastFolderState = folderState(desktop);
        user.setCheck([&] {
            ASSERT_EQ(forms.Form12->ShellComboBox1->folderPath(), desktop);
            // A buffer is emptied only when its file is written; commands may follow in the
            // same turn.
            const QString state = folderState(desktop);
            const bool saved = state != lastFolderState;
            lastFolderState = state;
            for (std::size_t index = 0; index < reports.size(); ++index) {
                const qsizetype count = reports[index].buffer->count();
                const qsizetype growth = count - lastCounts[index];
                const std::vector<qsizetype>& commandLines = reports[index].commandLines;
                const bool emptiedBySave = saved && isWholeCommands(count, commandLines);
                EXPECT_TRUE(emptiedBySave || (growth >= 0 && isWholeCommands(growth, commandLines)))
                    << reports[index].window << ": " << lastCounts[index] << " -> " << count;
                lastCounts[index] = count;
            }
        });
        // The folder controls reach the real file system: left alone, every save goes into
        // the temporary desktop.
        user.setProtectedWidgets({forms.Form12->ShellListView1, forms.Form12->ShellComboBox1});
        user.setRarelyUsed({forms.Form6.get(), forms.Form6->BitBtn2, forms.Form1->N8});
        forms.Form6->show();
        user.start();
        QApplication::exec();
        user.setCheck({});
    }
    EXPECT_TRUE(user.done()) << "the program stopped answering";
    for (const gui_test::BoxRecord& box : user.boxes()) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_EQ(box.buttonText, "OK");
        if (box.icon == QMessageBox::Critical)
            EXPECT_EQ(box.title, toolkit::applicationTitle);
        else
            EXPECT_EQ(box.title, "Warning");
    }
    std::printf("modal windows: %s\n", qPrintable(user.modalWindowsSeen().join(' ')));
    std::printf("%d events in %d runs of the program, %zu boxes\n", user.eventsDone(), runs,
                user.boxes().size());
}

// The events run out while the fibre kind notice, which has no close box, is in front: the
// wind-down leaves it by its button and then ends the event loop.
TEST(RandomUserWindDown, LeavesTheFibreKindNoticeByItsButton) {
    TForm5 notice;
    RandomUser user(1, 0);
    QTimer::singleShot(0, &user, &RandomUser::start);
    notice.showModal();
    ASSERT_FALSE(notice.isVisible());
    QApplication::exec();
    EXPECT_TRUE(user.done());
}

class Unclosable : public QDialog {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

void windDownOverUnclosableWindow() {
    Unclosable window;
    window.setObjectName("Unclosable");
    RandomUser user(1, 0);
    QTimer::singleShot(0, &user, &RandomUser::start);
    window.exec();
    EXPECT_TRUE(user.gaveUp());
}

// A window that refuses to close and has no button: the wind-down fails, naming it, instead of
// closing it for ever.
TEST(RandomUserWindDown, FailsNamingWindowItCannotClose) {
    EXPECT_NONFATAL_FAILURE(windDownOverUnclosableWindow(),
                            "the wind-down did not close QDialog \"Unclosable\"");
}

} // namespace
