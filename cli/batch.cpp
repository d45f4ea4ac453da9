// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "cli/line_run.h"
#include "cli/valid_utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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

int runBatch(const CommandLine& batch, std::string_view localeSeparator, std::istream& in,
             std::ostream& out, std::ostream& err) {
    const std::string name = batch.operands.empty() ? "-" : batch.operands.front();
    const std::string shownName = name == "-" ? "(стандартный ввод)" : validUtf8(name);
    std::ifstream file;
    if (name != "-") {
        // The name is UTF-8 on every system, Windows included.
        file.open(std::filesystem::path(
                      std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size())),
                  std::ios::binary);
        if (!file) {
            err << programName() << ": " << shownName << ": " << validUtf8(std::strerror(errno))
                << '\n';
            return 1;
        }
    }
    std::istream& input = name == "-" ? in : file;
    int worst = 0;
    std::size_t number = 0;
    for (std::string text; std::getline(input, text);) {
        ++number;
        if (text.ends_with('\r'))
            text.pop_back();
        const FailureReport report = [&](std::string_view message, bool) {
            err << programName() << ": " << shownName << ':' << number << ": " << message << '\n';
        };
        int status = 0;
        try {
            const std::vector<std::string> words = shellWords(text);
            if (words.empty())
                continue;
            const CommandLine line = parseCommandLine(words);
            if (line.isBatch())
                throw UsageError("batch не выполняется внутри batch");
            status = runLine(line, localeSeparator, out, report);
            if (!out)
                throw OutputFailed{};
        } catch (const UsageError& error) {
            report(validUtf8(error.what()), true);
            status = 2;
        }
        worst = std::max(worst, status);
    }
    if (input.bad()) {
        err << programName() << ": " << shownName << ": " << validUtf8(std::strerror(errno))
            << '\n';
        worst = std::max(worst, 1);
    }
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
