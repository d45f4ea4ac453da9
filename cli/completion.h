// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shell completion of attenuator-cli, made from its command table: the commands, the curve
// sources, each command's options, the kinds --kind takes, the separators, and file names
// after --output and batch.

#include <string>

namespace cli {

// A bash script that defines and registers the completion (for
// share/bash-completion/completions/attenuator-cli).
std::string bashCompletion();

// A zsh completion function (for share/zsh/vendor-completions/_attenuator-cli).
std::string zshCompletion();

} // namespace cli
