#include "output/report_file.h"

#include "core/errors.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>
#include <QStringEncoder>

namespace report_file {

namespace {

constexpr char substitute = 0x1a; // what the code page converter writes for a missing character

// Writes `bytes` to a temporary file beside `path` and renames it over `path`; on any failure
// the old file stays as it was and no partial file is left. Unbuffered, so that a short write
// (a full disk, a file-size limit) is seen here: a buffered flush takes it for success.
void writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failToCreate(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw core::FileError("Stream write error");
}

QByteArray bitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw core::FileError("Stream write error");
    return bytes;
}

} // namespace

QByteArray windows1251(QStringView text) {
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype position = 0; position < text.size();) {
        const bool pair = text[position].isHighSurrogate() && position + 1 < text.size() &&
                          text[position + 1].isLowSurrogate();
        const QStringView character = text.sliced(position, pair ? 2 : 1);
        const QByteArray encoded = encoder.encode(character);
        const bool missing =
            encoded.size() != 1 || (encoded[0] == substitute && character != QStringView(u"\x1a"));
        bytes += missing ? QByteArray("?") : encoded;
        position += character.size();
    }
    return bytes;
}

QByteArray reportText(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += windows1251(line) + "\r\n";
    return text;
}

void writeReport(const QString& path, const QStringList& lines) {
    writeAtomically(path, reportText(lines));
}

void writeBitmap(const QString& path, const QImage& image) {
    writeAtomically(path, bitmapBytes(image));
}

void failToCreate(const QString& path, const QString& reason) {
    const QString message = "Cannot create file \"" + path + "\". " + reason;
    throw core::FileError(message.toStdString());
}

} // namespace report_file
