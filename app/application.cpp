// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/Unit6.h"
#include "app/forms.h"
#include "toolkit/guard.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// A family's substitutes are tried, in order, only when the family itself is missing.
void substituteDesignFonts() {
#ifdef Q_OS_WIN
    // Windows has the designed faces. First the faces Windows itself takes for the two that may
    // be missing: the TrueType face of the old bitmap "MS Sans Serif", and Arial for the Office
    // font "Arial Narrow".
    QFont::insertSubstitution("MS Sans Serif", "Microsoft Sans Serif");
    QFont::insertSubstitution("Arial Narrow", "Arial");
#endif
    // The free faces of the same metrics, where the designed ones are not installed (Linux, and
    // wine, which has none of them).
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial Narrow",
                               {"Nimbus Sans Narrow", "Liberation Sans Narrow", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Palatino Linotype", {"P052", "Palatino", "DejaVu Serif"});
    QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "DejaVu Sans"});
}

void installQtTranslation(QTranslator& translator) {
#ifdef Q_OS_WIN
    // Inside the program: the Windows Qt has no translations folder.
    const QString folder = QStringLiteral(":/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (translator.load(QStringLiteral("qtbase_ru"), folder))
        QCoreApplication::installTranslator(&translator);
}

void ignoreFileSizeLimitSignal() {
#ifdef SIGXFSZ // Windows has no such signal
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

namespace {

// Windows: a mutex named after the program, its handle kept open until the process ends, by
// which the installer and the uninstaller see that the program runs (in any session) and ask
// to close it first (packaging/windows/attenuator.nsi).
void markAsRunning() {
#ifdef Q_OS_WIN
    CreateMutexW(nullptr, FALSE, L"Global\\ru.attenuatormodel.Attenuator");
#endif
}

} // namespace

int runApplication(int& argc, char** argv) {
    markAsRunning();
    ignoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    QTranslator qtTexts;
    installQtTranslation(qtTexts);
    QApplication::setApplicationName(toolkit::applicationTitle);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.attenuatormodel.Attenuator"));
    QApplication::setQuitOnLastWindowClosed(false);
    substituteDesignFonts();
    QApplication::setFont(QFont("MS Sans Serif"));

    Forms forms(toolkit::NumberText::fromSystemLocale(), [](TForm6& intro) {
        // On screen while the other windows are created; no input is taken before they exist.
        intro.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Closed by the window manager before the loop began: the program has ended.
    if (!forms.Form6->isVisible())
        return 0;
    return QApplication::exec();
}
