// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bash or the zsh completion of attenuator-cli, made from its command table.
#include "cli/completion.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view shell = argc == 2 ? argv[1] : "";
    if (shell != "bash" && shell != "zsh") {
        std::cerr << "usage: attenuator-cli-completion bash|zsh\n";
        return 2;
    }
    std::cout << (shell == "bash" ? cli::bashCompletion() : cli::zshCompletion());
    return std::cout.good() ? 0 : 1;
}
