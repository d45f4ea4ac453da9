// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_table.h"
#include "cli/option_texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A command line as GNU programs read theirs: "--name VALUE" or "--name=VALUE" (an empty text
// after "="), flags without a value, "-h" and "-V", "--" ending the options; the options every
// command takes stand before or after the command.
struct CommandLine {
    OptionTexts common;
    bool curve = false;                     // "curve" given
    const CommandEntry* command = nullptr;  // a task, a curve source or batch
    OptionTexts options;                    // the command's
    std::vector<std::string> operands = {}; // batch's files
    bool help = false;
    bool version = false;

    bool isBatch() const { return command == &batchCommand(); }

    std::string_view helpTopic() const {
        if (curve)
            return curveWord;
        return command != nullptr ? command->name : std::string_view();
    }

    // The names a mistyped option may have meant.
    std::vector<std::string> optionNames() const {
        std::vector<std::string> names;
        for (const OptionTexts* texts : {&common, &options})
            for (const OptionTexts::Slot& slot : texts->slots())
                names.push_back("--" + std::string(slot.entry->name));
        return names;
    }
};

// The arguments as a command line; a UsageError where they are none of this program.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

} // namespace cli
