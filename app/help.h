// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Where the help document may be, from the program's folder, in the order looked at: the
// installed data folder (prefix/bin -> prefix/share/help/ru/attenuator), then beside the
// program (the build tree, or a folder the program was unpacked into). Never the working
// folder: what lies there is not the program's.
QStringList helpDocumentPlaces(const QString& programFolder);

// The help command: opens the first of those places that holds the document in the desktop's
// viewer. A missing or unreadable document, or a viewer that cannot open it, is shown in the
// error box with the reason.
void openHelpDocument(const QString& programFolder = QCoreApplication::applicationDirPath());
