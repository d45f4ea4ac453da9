// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help.h"

#include "toolkit/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void openHelpDocument() {
    const QString document = QStringLiteral("help/help.html");
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The working folder, the build folder, then the installed data folder (prefix/share).
    const QString installed = QDir(programFolder).filePath(QStringLiteral("../share/attenuator"));
    for (const QString& folder : {QDir::currentPath(), programFolder, installed}) {
        const QFileInfo candidate(QDir(folder).filePath(document));
        if (candidate.isFile()) {
            toolkit::openDocument(candidate.absoluteFilePath());
            return;
        }
    }
}
