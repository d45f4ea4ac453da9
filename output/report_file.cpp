// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/report_file.h"

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/windows1251.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <string_view>

namespace report_file {

namespace {

QByteArray bitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw core::FileError("Stream write error");
    return bytes;
}

// Every line followed by CR LF, encoded in one pass over the whole report.
std::string reportText(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    for (const QString& line : lines) {
        const QStringView text(line);
        core::appendWindows1251(
            bytes, std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

void writeReport(const QString& path, const QStringList& lines) {
    writeBytes(path, reportText(lines));
}

void writeBitmap(const QString& path, const QImage& image) {
    writeBytes(path, bitmapBytes(image));
}

namespace {

// Qt names files in UTF-8, as the writer takes them, and with "/" between folders: the writer
// names the file in its errors, so it is given the system's separators, which the user reads.
std::string writersPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

void writeBytes(const QString& path, std::string_view bytes) {
    core::writeFileAtomically(writersPath(path), bytes);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    writeBytes(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void failToCreate(const QString& path, const QString& reason) {
    core::failToCreate(writersPath(path), reason.toStdString());
}

} // namespace report_file
