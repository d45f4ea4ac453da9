// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/file_contents.h"

#include <QFile>
#include <gtest/gtest.h>

namespace gui_test {

// Each helper works through a local QFile that closes on return, so written bytes are flushed
// before the caller goes on.
QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT leaves the function here, before the write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace gui_test
