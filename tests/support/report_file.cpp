// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/report_file.h"

#include <QFile>
#include <gtest/gtest.h>

namespace gui_test {

namespace {

// ASCII, the Russian alphabet (А … я at 0xC0 … 0xFF, Ё and ё apart) and the no-break space.
QChar windows1251Character(unsigned char byte) {
    if (byte < 0x80)
        return QChar(byte);
    if (byte >= 0xC0)
        return QChar(0x0410 + (byte - 0xC0));
    switch (byte) {
    case 0xA8:
        return QChar(0x0401);
    case 0xB8:
        return QChar(0x0451);
    case 0xA0:
        return QChar(0x00A0);
    default:
        ADD_FAILURE() << "unexpected byte 0x" << std::hex << int(byte) << " in a report file";
        return QChar(QChar::ReplacementCharacter);
    }
}

} // namespace

QStringList readReportFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    QStringList lines;
    QString line;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        if (byte == '\r' && index + 1 < bytes.size() && bytes[index + 1] == '\n') {
            lines.append(line);
            line.clear();
            ++index;
        } else {
            line.append(windows1251Character(byte));
        }
    }
    if (!line.isEmpty())
        ADD_FAILURE() << "the last line of " << path.toStdString() << " has no CR LF";
    return lines;
}

} // namespace gui_test
