// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help command: where it finds the document, and what it says when it cannot open it.
#include "app/Unit1.h"
#include "app/Unit6.h"
#include "app/forms.h"
#include "app/help.h"
#include "tests/support/modal.h"
#include "toolkit/dialogs.h"
#include "windows/calculation/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using gui_test::ModalWatcher;

const QString installedHelp = QStringLiteral("share/help/ru/attenuator/help.html");

bool writeFile(const QString& path, const QByteArray& content,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.setPermissions(permissions);
}

std::string canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath().toStdString();
}

// The error boxes' texts, one a line.
std::string errorLines(const ModalWatcher& watcher) {
    return watcher.errorTexts().join('\n').toStdString();
}

// The working folder is a temporary one holding a planted help/help.html; the viewer is a
// record of what it was asked to open.
class HelpCommand : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(writeFile(planted(), "<html>planted</html>"));
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        toolkit::setDocumentOpener([this](const QString& path) { opened.append(path); });
    }
    void TearDown() override {
        toolkit::setDocumentOpener({});
        QDir::setCurrent(previousFolder);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    QString planted() const { return folder.filePath("help/help.html"); }

    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QStringList opened;
};

// The menu items run it from the program's own folder, where the build put the document
// (beside the test, as beside the program), never from the working folder.
TEST_F(HelpCommand, MenuItemsOpenTheProgramsDocumentNotThePlantedOne) {
    const QString programs = QCoreApplication::applicationDirPath() + "/help/help.html";
    ASSERT_TRUE(QFileInfo(programs).isFile()) << programs.toStdString();
    Forms forms(toolkit::NumberText("."));
    forms.Form6->show();
    ModalWatcher watcher;
    forms.Form1->N12->trigger();
    forms.Form2->N12->trigger();
    ASSERT_EQ(opened.size(), 2);
    for (const QString& path : opened) {
        EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
        EXPECT_EQ(canonical(path), canonical(programs));
    }
    EXPECT_TRUE(watcher.seen().empty());
}

// A program folder laid out as an installation (prefix/bin) or a build tree; the files of a row
// are made under the prefix, relative paths.
struct LookupCase {
    const char* name;
    std::vector<const char*> files;
    // What is opened, relative to the prefix; empty: nothing, an error box instead.
    QString opened;

    friend void PrintTo(const LookupCase& row, std::ostream* out) { *out << row.name; }
};

class HelpLookup : public HelpCommand, public testing::WithParamInterface<LookupCase> {};

TEST_P(HelpLookup, OpensTheFirstPlaceHoldingTheDocument) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    for (const char* file : GetParam().files)
        ASSERT_TRUE(writeFile(prefix.filePath(file), file));
    ModalWatcher watcher;
    openHelpDocument(prefix.filePath("bin"));
    if (GetParam().opened.isEmpty()) {
        EXPECT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();
        // The places with the system's separators, as the user reads paths.
        EXPECT_EQ(errorLines(watcher),
                  QString("Файл справки не найден: нет ни «%1», ни «%2».")
                      .arg(QDir::toNativeSeparators(prefix.filePath(installedHelp)),
                           QDir::toNativeSeparators(prefix.filePath("bin/help/help.html")))
                      .toStdString());
#ifdef _WIN32
        EXPECT_EQ(errorLines(watcher).find('/'), std::string::npos) << errorLines(watcher);
#endif
        return;
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toStdString(), prefix.filePath(GetParam().opened).toStdString());
    EXPECT_TRUE(watcher.seen().empty());
}

const LookupCase lookupCases[] = {
    {.name = "Installed", .files = {"share/help/ru/attenuator/help.html"}, .opened = installedHelp},
    {.name = "BesideTheProgram", .files = {"bin/help/help.html"}, .opened = "bin/help/help.html"},
    {.name = "InstalledBeforeBesideTheProgram",
     .files = {"bin/help/help.html", "share/help/ru/attenuator/help.html"},
     .opened = installedHelp},
    {.name = "OnlyInTheWorkingFolder", .files = {}, .opened = ""},
    {.name = "AFolderNamedLikeTheDocument",
     .files = {"share/help/ru/attenuator/help.html/inside"},
     .opened = ""},
};

INSTANTIATE_TEST_SUITE_P(Places, HelpLookup, testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// The superuser reads any file: as root, the process is an ordinary user (nobody, real and
// effective ids alike, since the readability check asks with the real id) while it lives, keeping
// root as its saved id to come back.
class UnprivilegedWhileAlive {
public:
    UnprivilegedWhileAlive() {
        if (::geteuid() != 0)
            return;
        dropped_ = ::setresgid(nobody, nobody, 0) == 0 && ::setresuid(nobody, nobody, 0) == 0;
        ready = dropped_;
    }
    UnprivilegedWhileAlive(const UnprivilegedWhileAlive&) = delete;
    UnprivilegedWhileAlive& operator=(const UnprivilegedWhileAlive&) = delete;
    ~UnprivilegedWhileAlive() {
        if (dropped_) {
            ::setresuid(0, 0, 0);
            ::setresgid(0, 0, 0);
        }
    }

    bool ready = true;

private:
    static constexpr uid_t nobody = 65534;
    bool dropped_ = false;
};

TEST_F(HelpCommand, AnUnreadableDocumentIsReported) {
    QTemporaryDir prefix;
    ASSERT_TRUE(writeFile(prefix.filePath(installedHelp), "<html/>", QFile::WriteOwner));
    // The folders open to every user, so that only the document itself is refused.
    for (QString folder = QFileInfo(prefix.filePath(installedHelp)).path();
         folder.startsWith(prefix.path()); folder = QFileInfo(folder).path())
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    const UnprivilegedWhileAlive unprivileged;
    if (!unprivileged.ready)
        GTEST_SKIP() << "this system does not let the superuser become an ordinary user";
    ModalWatcher watcher;
    openHelpDocument(prefix.filePath("bin"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(errorLines(watcher), QString("Файл справки «%1» недоступен: нет права на чтение.")
                                       .arg(prefix.filePath(installedHelp))
                                       .toStdString());
}

// What makes xdg-open take a desktop's own opener, or a display's, instead of $BROWSER.
const char* const desktopVariables[] = {
    "DISPLAY",          "WAYLAND_DISPLAY",          "XDG_CURRENT_DESKTOP",
    "DESKTOP_SESSION",  "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
    "KDE_FULL_SESSION", "DBUS_SESSION_BUS_ADDRESS"};

// The desktop's own viewer, xdg-open, run for real with an environment of the test's choosing:
// no desktop, no display, so xdg-open takes the browser from $BROWSER.
class DesktopViewer : public HelpCommand {
protected:
    void SetUp() override {
        HelpCommand::SetUp();
        toolkit::setDocumentOpener({});
        for (const char* name : desktopVariables) {
            saved[name] = qgetenv(name);
            qunsetenv(name);
        }
        for (const char* name : {"BROWSER", "PATH"})
            saved[name] = qgetenv(name);
        ASSERT_TRUE(writeFile(document(), "<html/>"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("prefix/bin"));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), value);
        }
        HelpCommand::TearDown();
    }

    QString document() const { return folder.filePath("prefix/" + installedHelp); }

    // Runs the help command and waits, however slow the machine, until `done` holds.
    template <class Condition> void runHelp(Condition done) {
        openHelpDocument(folder.filePath("prefix/bin"));
        for (int poll = 0; poll < 3000 && !done(); ++poll)
            QTest::qWait(10);
    }

    // An executable shell script in the folder scripts/.
    QString script(const QString& name, const QByteArray& body) const {
        const QString path = folder.filePath("scripts/" + name);
        EXPECT_TRUE(writeFile(path, "#!/bin/sh\n" + body,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return path;
    }

    std::map<std::string, QByteArray> saved;
};

TEST_F(DesktopViewer, TheBrowserIsGivenTheInstalledPath) {
    const QString log = folder.filePath("browser.log");
    qputenv("BROWSER",
            script("browser", "printf '%s\\n' \"$*\" >> '" + log.toUtf8() + "'\n").toUtf8());
    runHelp([&] { return QFileInfo::exists(log); });
    QFile record(log);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << "the browser was not started";
    EXPECT_EQ(record.readAll().toStdString(), (document() + "\n").toStdString());
}

struct ViewerFailure {
    const char* name;
    // The browser's command, as $BROWSER.
    QByteArray browser;
    // nullptr: the real xdg-open; else a PATH of one folder holding a stand-in for it with this
    // script, or nothing for an empty script.
    const char* xdgOpen;
    QString reason;

    friend void PrintTo(const ViewerFailure& row, std::ostream* out) { *out << row.name; }
};

class FailingViewer : public DesktopViewer, public testing::WithParamInterface<ViewerFailure> {};

TEST_P(FailingViewer, SaysSoInTheErrorBox) {
    const ViewerFailure& failure = GetParam();
    if (!failure.browser.isEmpty())
        qputenv("BROWSER", failure.browser);
    if (failure.xdgOpen != nullptr) {
        ASSERT_TRUE(QDir(folder.path()).mkpath("scripts"));
        qputenv("PATH", folder.filePath("scripts").toUtf8());
        if (*failure.xdgOpen != '\0')
            script("xdg-open", failure.xdgOpen);
    }
    ModalWatcher watcher;
    runHelp([&] { return !watcher.errorTexts().isEmpty(); });
    EXPECT_EQ(errorLines(watcher), QString("Не удалось открыть справку «%1»: %2.")
                                       .arg(document(), failure.reason)
                                       .toStdString());
}

const ViewerFailure viewerFailures[] = {
    {.name = "NoBrowser",
     .browser = "/nonexistent/browser",
     .xdgOpen = nullptr,
     .reason = "нет браузера или другой программы для просмотра HTML"},
    {.name = "NoXdgOpen",
     .browser = "",
     .xdgOpen = "",
     .reason = "нет программы xdg-open из пакета xdg-utils"},
    {.name = "ViewerFailed",
     .browser = "",
     .xdgOpen = "exit 4\n",
     .reason = "программа просмотра не смогла открыть документ"},
};

INSTANTIATE_TEST_SUITE_P(Viewers, FailingViewer, testing::ValuesIn(viewerFailures),
                         [](const auto& info) { return std::string(info.param.name); });
#else
// Windows grants reading by its access lists, and opens documents through the shell, not
// xdg-open.
TEST_F(HelpCommand, AnUnreadableDocumentIsReported) {
    GTEST_SKIP() << "no POSIX read permission to take away on Windows";
}
TEST_F(HelpCommand, TheDesktopViewerIsXdgOpen) {
    GTEST_SKIP() << "Windows opens the document through the shell, not xdg-open";
}
#endif

} // namespace
