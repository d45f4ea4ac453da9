// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help.h"

#include "toolkit/dialogs.h"
#include "toolkit/guard.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A path as the user reads it: with the system's separators ("\\" on Windows).
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

QStringList helpDocumentPlaces(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString document = QStringLiteral("help.html");
    return {
        QDir::cleanPath(folder.filePath(QStringLiteral(ATTENUATOR_INSTALLED_HELP "/") + document)),
        QDir::cleanPath(folder.filePath(QStringLiteral("help/") + document))};
}

void openHelpDocument(const QString& programFolder) {
    const QStringList places = helpDocumentPlaces(programFolder);
    for (const QString& place : places) {
        const QFileInfo document(place);
        if (!document.isFile())
            continue;
        if (!document.isReadable()) {
            toolkit::showErrorBox(
                QStringLiteral("Файл справки «%1» недоступен: нет права на чтение")
                    .arg(shown(place)));
            return;
        }
        toolkit::openDocument(place, [place](const QString& reason) {
            toolkit::showErrorBox(
                QStringLiteral("Не удалось открыть справку «%1»: %2").arg(shown(place), reason));
        });
        return;
    }
    toolkit::showErrorBox(QStringLiteral("Файл справки не найден: нет ни «%1», ни «%2»")
                              .arg(shown(places.at(0)), shown(places.at(1))));
}
