// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "cli/batch_input.h"
#include "cli/line_run.h"
#include "cli/valid_utf8.h"

#include <algorithm>
#include <istream>
#include <string>
#include <vector>

namespace cli {

namespace {

// The words of a line as a POSIX shell splits them, without its expansions: blanks part
// words; '...' keeps every character; "..." keeps every character but a backslash before
// " \ $ ` (which it drops); a backslash outside quotes keeps the next character; a "#"
// starting a word starts a comment.
std::vector<std::string> shellWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char c = line[index];
        if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '#' && !inWord) {
            break;
        } else if (c == '\\') {
            if (++index == line.size())
                throw UsageError("строка кончается обратной косой чертой");
            word += line[index];
            inWord = true;
        } else if (c == '\'' || c == '"') {
            std::size_t end = index + 1;
            for (; end < line.size() && line[end] != c; ++end) {
                if (c == '"' && line[end] == '\\' && end + 1 < line.size() &&
                    std::string_view("\"\\$`").find(line[end + 1]) != std::string_view::npos)
                    ++end;
                word += line[end];
            }
            if (end == line.size())
                throw UsageError(std::string("не закрыта кавычка ") + c);
            index = end;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace

namespace {

// The lines of the input, each run; the worst status. A read error raises core::ReadError.
int runLines(std::istream& input, const std::string& shownName, std::string_view localeSeparator,
             std::ostream& out, std::ostream& err) {
    DecodedInput decoded(*input.rdbuf());
    std::istream text(&decoded);
    text.exceptions(std::ios::badbit);
    int worst = 0;
    std::size_t number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        const FailureReport report = [&](std::string_view message, bool) {
            err << programName() << ": " << shownName << ':' << number << ": " << message << '\n';
        };
        int status = 0;
        try {
            // A NUL is no character of a text file: UTF-16 read as bytes holds them.
            if (!isUtf8(line) || line.find('\0') != std::string::npos)
                throw UsageError(notUtf8Message(line));
            const std::vector<std::string> words = shellWords(line);
            if (words.empty())
                continue;
            const CommandLine command = parseCommandLine(words);
            if (command.isBatch())
                throw UsageError("batch не выполняется внутри batch");
            status = runLine(command, localeSeparator, out, report);
            if (!out)
                throw OutputFailed{};
        } catch (const UsageError& error) {
            report(validUtf8(error.what()), true);
            status = 2;
        }
        worst = std::max(worst, status);
    }
    return worst;
}

// The command lines of one file ("-": standard input); the worst status.
int runBatchFile(const std::string& name, std::string_view localeSeparator, std::istream& in,
                 std::ostream& out, std::ostream& err) {
    const std::string shownName = name == "-" ? "(стандартный ввод)" : validUtf8(name);
    try {
        if (name == "-")
            return runLines(in, shownName, localeSeparator, out, err);
        // The name is UTF-8 on every system, Windows included.
        InputFileBuffer file(core::InputFile::open(name));
        std::istream input(&file);
        return runLines(input, shownName, localeSeparator, out, err);
    } catch (const core::ReadError& error) {
        err << programName() << ": " << shownName << ": " << validUtf8(error.message()) << '\n';
        return 1;
    }
}

} // namespace

int runBatch(const CommandLine& batch, std::string_view localeSeparator, std::istream& in,
             std::ostream& out, std::ostream& err) {
    const std::vector<std::string> names =
        batch.operands.empty() ? std::vector<std::string>{"-"} : batch.operands;
    int worst = 0;
    for (const std::string& name : names)
        worst = std::max(worst, runBatchFile(name, localeSeparator, in, out, err));
    return worst;
}

// The options batch leaves to its lines.
void refuseBatchOptions(const CommandLine& batch) {
    for (const OptionTexts::Slot& slot : batch.common.slots())
        if (slot.given)
            throw UsageError("batch: параметр --" + std::string(slot.entry->name) +
                             " задаётся в строках");
}

} // namespace cli
