// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page of attenuator-cli, made from the same table as its --help.
#include "cli/help.h"
#include "tasks/program_info.h"

#include <iostream>

int main() {
    std::cout << cli::manualPage(tasks::programVersion());
    return std::cout.good() ? 0 : 1;
}
