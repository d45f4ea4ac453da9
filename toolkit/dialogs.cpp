// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dialogs.h"

#include "toolkit/accessibility.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace toolkit {

namespace {

DocumentOpener& documentOpener() {
    static DocumentOpener opener;
    return opener;
}

} // namespace

void showWarning(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("WarningBox"));
    describeByText(box);
    box.exec();
}

void openDocument(const QString& path) {
    if (documentOpener()) {
        documentOpener()(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setDocumentOpener(DocumentOpener opener) {
    documentOpener() = std::move(opener);
}

} // namespace toolkit
