// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file's bytes in the GUI tests: read back, or put there before the program writes it.

#include <QByteArray>
#include <QString>

namespace gui_test {

// The file's bytes; a file that cannot be read fails the test and gives none.
QByteArray contents(const QString& path);
// Writes the bytes as the whole file; a file that cannot be written fails the test.
void putFile(const QString& path, const QByteArray& bytes);

} // namespace gui_test
