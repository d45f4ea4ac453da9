#pragma once

// The files the save dialog writes: report text and the graph bitmap. Each file is written
// through QSaveFile, so an existing file is either replaced whole or left as it was.

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

class QImage;

namespace report_file {

// Every line followed by CR LF, in code page 1251, without byte-order mark; encoded in one
// pass over the whole report.
std::string reportText(const QStringList& lines);

// Raise core::FileError: "Cannot create file "<path>". <reason>" when the file cannot be
// created, "Stream write error" when writing it fails.
void writeReport(const QString& path, const QStringList& lines);
// An uncompressed BMP (file header, information header, pixel rows) of the image.
void writeBitmap(const QString& path, const QImage& image);
// Writes `bytes` to a temporary file beside `path` and renames it over `path`; on any failure
// the old file stays as it was and no partial file is left. The same errors.
void writeAtomically(const QString& path, std::string_view bytes);

[[noreturn]] void failToCreate(const QString& path, const QString& reason);

} // namespace report_file
