#include "app/help.h"

#include "toolkit/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void openHelpDocument() {
    const QString document = QStringLiteral("help/help.html");
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QFileInfo candidate(QDir(folder).filePath(document));
        if (candidate.isFile()) {
            toolkit::openDocument(candidate.absoluteFilePath());
            return;
        }
    }
}
