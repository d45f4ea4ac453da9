// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/program_info.h"

namespace tasks {

namespace {

constexpr std::string_view licenceLines =
    "Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.\n"
    "Это свободное ПО: вы можете изменять и распространять его.\n"
    "НЕТ НИКАКИХ ГАРАНТИЙ в пределах действующего законодательства.\n";

} // namespace

std::string_view programVersion() {
    return ATTENUATOR_VERSION;
}

std::string versionText(std::string_view programName) {
    std::string text(programName);
    text += ' ';
    text += programVersion();
    text += '\n';
    text += copyrightLine;
    text += '\n';
    text += licenceLines;
    return text;
}

} // namespace tasks
