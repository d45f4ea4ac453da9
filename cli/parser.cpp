// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parser.h"

#include <algorithm>
#include <utility>

namespace cli {

namespace {

std::size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j <= to.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[to.size()];
}

// ", возможно, имелось в виду X" for the nearest of the names, when one is near enough.
std::string suggestion(std::string_view given, const std::vector<std::string>& names) {
    std::string nearest;
    std::size_t best = 3;
    for (const std::string& name : names) {
        const std::size_t distance = editDistance(given, name);
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest.empty() ? std::string() : "; возможно, имелось в виду " + nearest;
}

template <typename Entries>
auto named(const Entries& entries, std::string_view name) -> decltype(&*std::begin(entries)) {
    for (const auto& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments)
        : arguments_(arguments) {
        for (const OptionEntry& entry : commonOptions())
            line_.common.add(entry);
    }

    CommandLine parse() && {
        bool optionsEnded = false;
        while (next_ < arguments_.size() && !line_.help && !line_.version) {
            const std::string& argument = arguments_[next_++];
            if (optionsEnded || argument == "-" || !argument.starts_with("-"))
                word(argument);
            else if (argument == "--")
                optionsEnded = true;
            else
                option(argument);
        }
        return std::move(line_);
    }

private:
    void word(const std::string& text) {
        if (line_.command == nullptr && line_.curve) {
            line_.command = named(curveCommands(), text);
            if (line_.command == nullptr)
                throw UsageError("неизвестная кривая «" + text + "»" +
                                 suggestion(text, curveNames()));
            choose(*line_.command);
        } else if (line_.command == nullptr) {
            line_.curve = text == curveWord;
            if (line_.curve)
                return;
            line_.command =
                text == batchCommand().name ? &batchCommand() : named(taskCommands(), text);
            if (line_.command == nullptr)
                throw UsageError("неизвестная команда «" + text + "»" +
                                 suggestion(text, commandNames()));
            choose(*line_.command);
        } else if (line_.isBatch()) {
            line_.operands.push_back(text);
        } else {
            throw UsageError("лишний аргумент «" + text + "»");
        }
    }

    void choose(const CommandEntry& command) {
        for (const OptionEntry& entry : command.options)
            line_.options.add(entry);
        for (const OptionEntry& entry : command.extraOptions)
            line_.options.add(entry);
    }

    void option(const std::string& argument) {
        if (argument == "-h" || argument == "--help") {
            line_.help = true;
            return;
        }
        if (argument == "-V" || argument == "--version") {
            line_.version = true;
            return;
        }
        if (!argument.starts_with("--"))
            throw UsageError("неизвестный параметр " + argument);
        const std::size_t equals = argument.find('=');
        const std::string_view given = std::string_view(argument).substr(2, equals - 2);
        OptionTexts::Slot* slot = optionNamed(given);
        if (slot == nullptr)
            throw UsageError("неизвестный параметр " + argument.substr(0, equals) +
                             suggestion(argument.substr(0, equals), line_.optionNames()));
        const std::string_view name = slot->entry->name;
        if (name == "help" || name == "version") {
            (name == "help" ? line_.help : line_.version) = true;
            return;
        }
        slot->given = true;
        const bool isFlag = slot->entry->valueName.empty();
        if (isFlag && equals != std::string::npos)
            throw UsageError("параметр --" + std::string(name) + " не принимает значения");
        if (isFlag)
            return;
        if (equals != std::string::npos)
            slot->text = argument.substr(equals + 1);
        else if (next_ < arguments_.size())
            slot->text = arguments_[next_++];
        else
            throw UsageError("у параметра --" + std::string(name) + " нет значения");
    }

    // The option of this name or, as getopt_long reads them, the one option whose name it
    // begins; none when no name begins so.
    OptionTexts::Slot* optionNamed(std::string_view given) {
        for (OptionTexts* texts : {&line_.common, &line_.options})
            if (OptionTexts::Slot* exact = texts->find(given))
                return exact;
        std::vector<OptionTexts::Slot*> abbreviated = line_.common.startingWith(given);
        for (OptionTexts::Slot* slot : line_.options.startingWith(given))
            abbreviated.push_back(slot);
        if (given.empty() || abbreviated.empty())
            return nullptr;
        if (abbreviated.size() > 1) {
            std::string names;
            for (const OptionTexts::Slot* slot : abbreviated)
                names += (names.empty() ? "--" : ", --") + std::string(slot->entry->name);
            throw UsageError("параметр --" + std::string(given) + " неоднозначен: " + names);
        }
        return abbreviated.front();
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    CommandLine line_;
};

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).parse();
}

} // namespace cli
