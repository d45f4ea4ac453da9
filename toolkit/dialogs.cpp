// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dialogs.h"

#include "toolkit/accessibility.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace toolkit {

namespace {

DocumentOpener& documentOpener() {
    static DocumentOpener opener;
    return opener;
}

#ifdef _WIN32
void openInViewer(const QString& path, const OpenFailure& failed) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && failed)
        failed(QStringLiteral("нет программы для просмотра документов этого вида"));
}
#else
const QString viewerCommand = QStringLiteral("xdg-open");

// Why xdg-open failed, by its documented exit status.
QString viewerFailure(int exitCode) {
    switch (exitCode) {
    case 2:
        return QStringLiteral("файл не найден или недоступен");
    case 3:
        return QStringLiteral("нет браузера или другой программы для просмотра HTML");
    case 4:
        return QStringLiteral("программа просмотра не смогла открыть документ");
    default:
        return QStringLiteral("xdg-open завершилась с кодом %1").arg(exitCode);
    }
}

// xdg-open, run as the desktop's own launcher is: its output and the viewer's go where the
// program's go. It may wait for the viewer to end; its status tells whether one opened.
void openInViewer(const QString& path, const OpenFailure& failed) {
    if (QStandardPaths::findExecutable(viewerCommand).isEmpty()) {
        if (failed)
            failed(QStringLiteral("нет программы xdg-open из пакета xdg-utils"));
        return;
    }
    auto* viewer = new QProcess;
    viewer->setProcessChannelMode(QProcess::ForwardedChannels);
    viewer->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(viewer, &QProcess::errorOccurred,
                     [viewer, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (failed)
                             failed(QStringLiteral("не удалось запустить xdg-open"));
                         viewer->deleteLater();
                     });
    QObject::connect(viewer, &QProcess::finished,
                     [viewer, failed](int exitCode, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && exitCode != 0 && failed)
                             failed(viewerFailure(exitCode));
                         viewer->deleteLater();
                     });
    viewer->start(viewerCommand, {path});
}
#endif

} // namespace

void showWarning(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("WarningBox"));
    describeByText(box);
    box.exec();
}

void openDocument(const QString& path, OpenFailure failed) {
    if (documentOpener()) {
        documentOpener()(path);
        return;
    }
    openInViewer(path, failed);
}

void setDocumentOpener(DocumentOpener opener) {
    documentOpener() = std::move(opener);
}

} // namespace toolkit
