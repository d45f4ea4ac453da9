// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/system_texts.h"

#include <QDir>

#ifdef _WIN32
#include "tests/support/windows_reasons.h"

#include <windows.h>
#else
#include <QStringDecoder>
#endif

namespace gui_test {

#ifdef _WIN32

QString decodeWindows1251(const QByteArray& bytes) {
    constexpr UINT cyrillic = 1251;
    const int size = MultiByteToWideChar(cyrillic, 0, bytes.constData(),
                                         static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(cyrillic, 0, bytes.constData(), static_cast<int>(bytes.size()), text.data(),
                        size);
    return QString::fromStdWString(text);
}

QString systemReason(const char*, WindowsError error) {
    return QString::fromStdString(
        windows_reasons::pinnedReason(error).value_or(windows_reasons::unpinned(error)));
}

#else

QString decodeWindows1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QString systemReason(const char* linuxReason, WindowsError) {
    return QString::fromUtf8(linuxReason);
}

#endif

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace gui_test
