// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page of attenuator-cli, made from the same table as its --help.
#include "cli/help.h"
#include "tasks/program_info.h"

#include <iostream>

// The date of the page (YYYY-MM-DD) is the argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: attenuator-cli-manual YYYY-MM-DD\n";
        return 2;
    }
    std::cout << cli::manualPage(tasks::programVersion(), argv[1]);
    return std::cout.good() ? 0 : 1;
}
