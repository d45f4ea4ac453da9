// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's texts for the Windows error codes the writer's tests provoke, written down as
// wine 8 and Windows give them in English and in Russian, so that a test never takes them from
// the FormatMessageW call the writer makes itself. Windows only.

#include <windows.h>

#include <optional>
#include <string>

namespace windows_reasons {

struct Reason {
    DWORD code;
    LANGID language;
    bool wine;
    const char* text; // UTF-8
};

inline constexpr Reason pinned[] = {
    {ERROR_FILE_NOT_FOUND, LANG_ENGLISH, true, "File not found."},
    {ERROR_PATH_NOT_FOUND, LANG_ENGLISH, true, "Path not found."},
    {ERROR_ACCESS_DENIED, LANG_ENGLISH, true, "Access denied."},
    {ERROR_INVALID_NAME, LANG_ENGLISH, true, "Invalid name."},
    {ERROR_FILE_NOT_FOUND, LANG_RUSSIAN, true, "Файл не найден."},
    {ERROR_PATH_NOT_FOUND, LANG_RUSSIAN, true, "Путь не найден."},
    {ERROR_ACCESS_DENIED, LANG_RUSSIAN, true, "Доступ запрещён."},
    {ERROR_INVALID_NAME, LANG_RUSSIAN, true, "Неверное имя."},
    {ERROR_FILE_NOT_FOUND, LANG_ENGLISH, false, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, LANG_ENGLISH, false, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, LANG_ENGLISH, false, "Access is denied."},
    {ERROR_INVALID_NAME, LANG_ENGLISH, false,
     "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_FILE_NOT_FOUND, LANG_RUSSIAN, false, "Не удается найти указанный файл."},
    {ERROR_PATH_NOT_FOUND, LANG_RUSSIAN, false, "Системе не удается найти указанный путь."},
    {ERROR_ACCESS_DENIED, LANG_RUSSIAN, false, "Отказано в доступе."},
    {ERROR_INVALID_NAME, LANG_RUSSIAN, false,
     "Синтаксическая ошибка в имени файла, имени папки или метке тома."},
};

inline bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The text the system gives for the code in the user's language; none where it is not written
// down here (the test then fails, naming the language).
inline std::optional<std::string> pinnedReason(DWORD code) {
    const LANGID language = PRIMARYLANGID(GetUserDefaultUILanguage());
    const bool wine = underWine();
    for (const Reason& reason : pinned)
        if (reason.code == code && reason.language == language && reason.wine == wine)
            return reason.text;
    return std::nullopt;
}

// What a test shows when no text is written down for the system it runs on.
inline std::string unpinned(DWORD code) {
    return "no text written down for error " + std::to_string(code) + " in language " +
           std::to_string(GetUserDefaultUILanguage()) + (underWine() ? " under wine" : "");
}

} // namespace windows_reasons
