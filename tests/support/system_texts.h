// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests take from the system itself, independent of the code under test: the code
// page 1251 table and, on Windows, the system's message for an error code as written down for
// wine and Windows (tests/support/windows_reasons.h).

#include <QByteArray>
#include <QString>

namespace gui_test {

// Bytes of code page 1251 as text: Qt's codec (ICU) on Linux; the system's table on Windows,
// whose Qt has no ICU.
QString decodeWindows1251(const QByteArray& bytes);

// The Windows error codes (winerror.h) of the refusals the tests provoke; variesOnWindows where
// Windows versions and wine give different ones (such a case is skipped there).
enum WindowsError : unsigned long {
    variesOnWindows = 0,
    pathNotFound = 3,
    accessDenied = 5,
    invalidName = 123
};

// A refusal's reason as the system words it: glibc's Russian message, given, on Linux; the
// system's message for the error code, in the user's language, on Windows.
QString systemReason(const char* linuxReason, WindowsError windowsError);

// A path as the program shows it: with the platform's separators.
QString shownPath(const QString& path);

} // namespace gui_test
