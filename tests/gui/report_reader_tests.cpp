// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/report_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "Затухание = 1 дБ", an empty line and "Ёё 62" in Windows-1251, written byte by byte.
TEST(ReportFile, ReadsWindows1251LinesEndedByCrLf) {
    QTemporaryDir folder;
    const QString path = folder.filePath("table.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xC7\xE0\xF2\xF3\xF5\xE0\xED\xE8\xE5 = 1 \xE4\xC1\r\n"
               "\r\n"
               "\xA8\xB8 62\r\n");
    file.close();
    EXPECT_EQ(gui_test::readReportFile(path), QStringList({"Затухание = 1 дБ", "", "Ёё 62"}));
}

} // namespace
