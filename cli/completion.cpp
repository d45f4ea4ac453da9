// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/completion.h"

#include "cli/command_table.h"

#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// A shell's words joined by blanks: every name in the table is a plain word.
std::string words(std::span<const std::string> names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

std::vector<std::string> optionWords(std::span<const OptionEntry> options) {
    std::vector<std::string> names;
    for (const OptionEntry& option : options) {
        if (!option.shortName.empty())
            names.emplace_back(option.shortName);
        names.push_back("--" + std::string(option.name));
    }
    return names;
}

std::vector<std::string> commandOptions(const CommandEntry& command) {
    std::vector<std::string> names = optionWords(command.options);
    for (std::string& name : optionWords(command.extraOptions))
        names.push_back(std::move(name));
    for (std::string& name : optionWords(commonOptions()))
        names.push_back(std::move(name));
    return names;
}

// The options that take a value, as a case pattern ("--radius|--offset|...").
std::string valueOptionPattern() {
    std::set<std::string> names;
    const auto add = [&](std::span<const OptionEntry> options) {
        for (const OptionEntry& option : options)
            if (!option.valueName.empty())
                names.insert("--" + std::string(option.name));
    };
    add(commonOptions());
    for (const CommandEntry& command : taskCommands())
        add(command.options);
    std::string pattern;
    for (const std::string& name : names)
        pattern += (pattern.empty() ? "" : "|") + name;
    return pattern;
}

std::vector<std::string> commandWords() {
    std::vector<std::string> names = commandNames();
    for (std::string& name : optionWords(commonOptions()))
        names.push_back(std::move(name));
    return names;
}

// The kinds --kind takes, by number and by the names without blanks.
constexpr std::string_view radialKindWords = "1 2 3 4";
std::string gapKindWords() {
    std::string text = "1 2";
    for (const std::string_view name : gapKindNames)
        text += " " + std::string(name);
    return text;
}

// The case both shells share: `offered` set to the words that may follow the command and curve
// source read so far, each command's options among them; `batchArm` completes batch's file.
std::string offeredWords(std::string_view batchArm) {
    std::string arms = "    local offered\n"
                       "    case \"$command $source\" in\n"
                       "        \" \") offered='" +
                       words(commandWords()) +
                       "' ;;\n"
                       "        \"curve \") offered='" +
                       words(curveNames()) +
                       "' ;;\n"
                       "        \"batch \")" +
                       std::string(batchArm);
    const auto arm = [&](const std::string& key, const CommandEntry& command) {
        arms += "        \"" + key + "\") offered='" + words(commandOptions(command)) + "' ;;\n";
    };
    for (const CommandEntry& command : taskCommands())
        arm(std::string(command.name) + " ", command);
    for (const CommandEntry& curve : curveCommands())
        arm("curve " + std::string(curve.name), curve);
    return arms + "        *) return ;;\n"
                  "    esac\n";
}

// The scan both shells share: the command and the curve source among the words before the
// cursor, skipping the value of an option that takes one.
std::string scanWords(std::string_view first, std::string_view last, std::string_view word) {
    return "    local command='' source='' index\n"
           "    for ((index = " +
           std::string(first) + "; index < " + std::string(last) + "; index++)); do\n" +
           "        case " + std::string(word) + " in\n" + "        " + valueOptionPattern() +
           ") ((index++)) ;;\n" +
           "        -*) ;;\n"
           "        *)\n"
           "            if [[ -z $command ]]; then\n"
           "                command=" +
           std::string(word) +
           "\n"
           "            elif [[ $command == curve && -z $source ]]; then\n"
           "                source=" +
           std::string(word) +
           "\n"
           "            fi\n"
           "            ;;\n"
           "        esac\n"
           "    done\n";
}

// The end of the case of the word before: an option's value completes nothing more; then the
// words that may follow.
std::string afterOptionValues(std::string_view batchArm) {
    return "        return\n"
           "        ;;\n"
           "    " +
           valueOptionPattern() +
           ") return ;;\n"
           "    esac\n" +
           offeredWords(batchArm);
}

} // namespace

std::string bashCompletion() {
    return "# bash completion of attenuator-cli, made from its command table.\n"
           "_attenuator_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    COMPREPLY=()\n" +
           scanWords("1", "COMP_CWORD", "${COMP_WORDS[index]}") +
           "    case $prev in\n"
           "    --output)\n"
           "        compopt -o filenames 2>/dev/null\n"
           "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
           "        return\n"
           "        ;;\n"
           "    --separator) mapfile -t COMPREPLY < <(compgen -W '. ,' -- \"$cur\"); return ;;\n"
           "    --kind)\n"
           "        local kinds='" +
           std::string(radialKindWords) +
           "'\n"
           "        [[ $command == gap || $source == gap ]] && kinds='" +
           gapKindWords() +
           "'\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"$kinds\" -- \"$cur\")\n" +
           afterOptionValues("\n"
                             "            compopt -o filenames 2>/dev/null\n"
                             "            mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
                             "            return\n"
                             "            ;;\n") +
           "    mapfile -t COMPREPLY < <(compgen -W \"$offered\" -- \"$cur\")\n"
           "}\n"
           "complete -F _attenuator_cli attenuator-cli\n";
}

std::string zshCompletion() {
    return "#compdef attenuator-cli\n"
           "# zsh completion of attenuator-cli, made from its command table.\n"
           "_attenuator-cli() {\n"
           "    local prev=${words[CURRENT - 1]}\n" +
           scanWords("2", "CURRENT", "${words[index]}") +
           "    case $prev in\n"
           "    --output) _files; return ;;\n"
           "    --separator) compadd -- . ,; return ;;\n"
           "    --kind)\n"
           "        if [[ $command == gap || $source == gap ]]; then\n"
           "            compadd -- " +
           gapKindWords() +
           "\n"
           "        else\n"
           "            compadd -- " +
           std::string(radialKindWords) +
           "\n"
           "        fi\n" +
           afterOptionValues(" _files; return ;;\n") +
           "    compadd -- ${=offered}\n"
           "}\n"
           "_attenuator-cli \"$@\"\n";
}

} // namespace cli
