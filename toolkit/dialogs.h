// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The modal warning box: warning icon and a single "OK".
void showWarning(QWidget* owner, const QString& title, const QString& text);

// Opens a document in the desktop's viewer for its type. When no viewer can be started, or the
// viewer says it could not open the document, `failed` gets the reason (in Russian), at once or
// later from the event loop; without `failed` the result is ignored.
using OpenFailure = std::function<void(const QString& reason)>;
void openDocument(const QString& path, OpenFailure failed = {});

// Replaces the viewer (tests); an empty opener restores the desktop's.
using DocumentOpener = std::function<void(const QString& path)>;
void setDocumentOpener(DocumentOpener opener);

} // namespace toolkit
