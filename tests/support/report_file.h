// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading back a saved report file in the GUI tests.

#include <QString>
#include <QStringList>

namespace gui_test {

// The lines of a report file: Windows-1251 text, each line ended by CR LF. A missing file, a
// line without CR LF or a byte the program never writes fails the test (the line keeps U+FFFD
// in its place).
QStringList readReportFile(const QString& path);

} // namespace gui_test
