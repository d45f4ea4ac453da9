// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files the save dialog writes: report text and the graph bitmap, through the one writer
// (core::writeFileAtomically), so an existing file is either replaced whole or left as it was.

#include <QString>
#include <QStringList>

#include <string_view>

class QByteArray;
class QImage;

namespace report_file {

// Every line followed by CR LF, in code page 1251, without byte-order mark.
// Raise core::FileError: "Cannot create file "<path>". <reason>" when the file cannot be
// created, "Stream write error "<path>". <reason>" when writing it fails.
void writeReport(const QString& path, const QStringList& lines);
// An uncompressed BMP (file header, information header, pixel rows) of the image.
void writeBitmap(const QString& path, const QImage& image);
// Any bytes, as the two above write theirs.
void writeBytes(const QString& path, std::string_view bytes);
void writeBytes(const QString& path, const QByteArray& bytes);

[[noreturn]] void failToCreate(const QString& path, const QString& reason);

} // namespace report_file
