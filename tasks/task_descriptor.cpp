// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/task_descriptor.h"

#include "tasks/parameter_runs.h"

#include <utility>

namespace tasks {

Choice radialKindOption(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::string accepted;
    const std::span<const RadialKindTexts> kinds = radialKindTexts();
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        if (text == number || text == kinds[index].listText || text == kinds[index].menuText)
            return index;
        accepted += "\n  " + number + " — " + std::string(kinds[index].menuText);
    }
    throw OptionRefusal("неизвестный вид волокна «" + std::string(text) +
                        "»: ожидается номер, название или текст из списка окна:" + accepted);
}

Choice gapKindOption(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (std::size_t index = 0; index < gapKindTexts.size(); ++index)
        if (text == std::to_string(index + 1) || text == gapKindNames[index] ||
            text == gapKindTexts[index])
            return index;
    throw OptionRefusal("неизвестный вид волокна «" + std::string(text) +
                        "»: ожидается 1, single или Одномодовое; 2, multi или Многомодовое");
}

void refuseRefusal(Refusal refusal) {
    if (refusal == Refusal::ZeroAttenuationOrRadius)
        throw CommandNotice{std::string(zeroRefusalNotice)};
    if (refusal == Refusal::NoFibreKind)
        throw CommandNotice{std::string(fibreKindNotice)};
}

Lines initialReport(const TaskDescriptor& task) {
    if (task.reportStartsWithEmptyLine)
        return {std::string()};
    return {};
}

CommandOutcome reported(const TaskDescriptor& task, const Lines& lines) {
    Lines report = lines;
    for (std::string& line : initialReport(task))
        report.push_back(std::move(line));
    return {.lines = lines, .report = report};
}

CommandOutcome picked(const PickOutcome& outcome) {
    refuseRefusal(outcome.refusal);
    refuseError(outcome);
    return {.lines = {*outcome.shown}};
}

CommandOutcome saved(const TaskDescriptor& task, const SaveOutcome& outcome) {
    refuseRefusal(outcome.refusal);
    refuseError(outcome);
    return reported(task, outcome.report);
}

} // namespace tasks
