// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/task_adapters.h"

#include "cli/joint_commands.h"

#include "tasks/calculation_runs.h"
#include "tasks/messages.h"
#include "tasks/parameter_runs.h"
#include "tasks/task_catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace cli {

namespace {

using tasks::Lines;

// A fibre kind by its number, its text in the window's list or its name as the help document
// spells it.
tasks::Choice radialKind(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::string accepted;
    const std::span<const tasks::RadialKindTexts> kinds = tasks::radialKindTexts();
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        if (text == number || text == kinds[index].listText || text == kinds[index].menuText)
            return index;
        accepted += "\n  " + number + " — " + std::string(kinds[index].menuText);
    }
    throw UsageError("неизвестный вид волокна «" + std::string(text) +
                     "»: ожидается номер, название или текст из списка окна:" + accepted);
}

tasks::Choice gapKind(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (std::size_t index = 0; index < tasks::gapKindTexts.size(); ++index)
        if (text == std::to_string(index + 1) || text == gapKindNames[index] ||
            text == tasks::gapKindTexts[index])
            return index;
    throw UsageError("неизвестный вид волокна «" + std::string(text) +
                     "»: ожидается 1, single или Одномодовое; 2, multi или Многомодовое");
}

// A run stopped by an error: its error box's text.
template <class RunOutcome> void refuseError(const RunOutcome& outcome) {
    if (outcome.error)
        throw Notice{*outcome.error};
}

// A calculation window's fields reset, its warning or its fibre kind notice.
template <class RunOutcome> void refuseNotice(const RunOutcome& outcome, std::string_view reset) {
    if (outcome.reset)
        throw Notice{std::string(reset)};
    if (outcome.notice == tasks::Notice::OffsetBeyondDiameter)
        throw Notice{std::string(tasks::offsetBeyondDiameterWarning)};
    if (outcome.notice == tasks::Notice::FibreKind)
        throw Notice{std::string(tasks::fibreKindNotice)};
}

// A parameter window's silent refusal.
void refuseRefusal(tasks::Refusal refusal) {
    if (refusal == tasks::Refusal::ZeroAttenuationOrRadius)
        throw Notice{std::string(tasks::zeroRefusalNotice)};
    if (refusal == tasks::Refusal::NoFibreKind)
        throw Notice{std::string(tasks::fibreKindNotice)};
}

// The lines, and the report of a fresh window after them: above its buffer's first lines.
Outcome reported(tasks::TaskId task, const Lines& lines) {
    Lines report = lines;
    for (const std::string& line : tasks::initialReport(task))
        report.push_back(line);
    return {.lines = lines, .report = report};
}

tasks::RadialFieldTexts radialFields(const OptionTexts& options) {
    return {.radius = options.text("radius"), .offset = options.text("offset")};
}

// The radial offset calculation window's "Просчитать".
Outcome radial(const OptionTexts& options, std::string_view separator) {
    const tasks::Choice kind = radialKind(options.text("kind"));
    const tasks::RadialCalculationOutcome outcome =
        tasks::radialCalculation({.fields = radialFields(options), .kind = kind}, separator);
    refuseError(outcome);
    refuseNotice(outcome, tasks::radialResetNotice);
    if (options.given("efficiency"))
        return {.lines = {outcome.shown->efficiency}};
    if (options.given("value"))
        return {.lines = {outcome.shown->attenuation}};
    return reported(tasks::TaskId::RadialCalculation, outcome.report);
}

tasks::GapFieldTexts gapFields(const OptionTexts& options) {
    return {.medium = options.text("n0"),
            .core = options.text("n1"),
            .gap = options.text("gap"),
            .radius = options.text("radius"),
            .cladding = options.text("n2")};
}

// The axial gap calculation window's "Просчитать".
Outcome gap(const OptionTexts& options, std::string_view separator) {
    const tasks::Choice kind = gapKind(options.text("kind"));
    const tasks::GapCalculationOutcome outcome =
        tasks::gapCalculation({.fields = gapFields(options), .kind = kind}, separator);
    refuseError(outcome);
    refuseNotice(outcome, tasks::gapResetNotice);
    if (options.given("value"))
        return {.lines = {*outcome.shown}};
    return reported(tasks::TaskId::GapCalculation, outcome.report);
}

tasks::AngularFieldTexts angularFields(const OptionTexts& options) {
    return {.angle = options.text("angle"),
            .medium = options.text("n0"),
            .core = options.text("n1"),
            .cladding = options.text("n2")};
}

// The angular misalignment calculation window's "Просчитать".
Outcome angular(const OptionTexts& options, std::string_view separator) {
    const tasks::AngularCalculationOutcome outcome =
        tasks::angularCalculation(angularFields(options), separator);
    refuseError(outcome);
    if (options.given("value"))
        return {.lines = {*outcome.shown}};
    return reported(tasks::TaskId::AngularCalculation, outcome.report);
}

// A parameter window's single result, for the radius picked.
Outcome picked(const tasks::PickOutcome& outcome) {
    refuseRefusal(outcome.refusal);
    refuseError(outcome);
    return {.lines = {*outcome.shown}};
}

// A parameter window's save button: the lines it puts into the report buffer.
Outcome saved(tasks::TaskId task, const tasks::SaveOutcome& outcome) {
    refuseRefusal(outcome.refusal);
    refuseError(outcome);
    return reported(task, outcome.report);
}

// The radial offset parameter window: a radius picked, or its save button's table.
Outcome offset(const OptionTexts& options, std::string_view separator) {
    const tasks::Choice kind = radialKind(options.text("kind"));
    const std::string& attenuation = options.text("attenuation");
    if (options.given("radius"))
        return picked(tasks::offsetPick(
            {.attenuation = attenuation, .radius = options.text("radius"), .kind = kind},
            separator));
    return saved(tasks::TaskId::RadialParameter,
                 tasks::offsetTable({.attenuation = attenuation, .kind = kind}, separator));
}

// The axial gap parameter window (its one kind, "Многомодовое", chosen).
Outcome gapTable(const OptionTexts& options, std::string_view separator) {
    const tasks::GapParameterTexts fields{.attenuation = options.text("attenuation"),
                                          .medium = options.text("n0"),
                                          .core = options.text("n1"),
                                          .cladding = options.text("n2")};
    if (options.given("radius"))
        return picked(tasks::gapPick(
            {.fields = fields, .radius = options.text("radius"), .kindChosen = true}, separator));
    return saved(tasks::TaskId::GapParameter,
                 tasks::gapTable(fields, tasks::gapKindTexts[tasks::multimodeKind], separator));
}

// The tilt parameter window: an attenuation chosen, and its save button's report.
Outcome tilt(const OptionTexts& options, std::string_view separator) {
    const tasks::TiltFieldTexts fields{.attenuation = options.text("attenuation"),
                                       .medium = options.text("n0"),
                                       .core = options.text("n1"),
                                       .cladding = options.text("n2")};
    const Outcome shown = picked(tasks::tiltPick(fields, separator));
    return {.lines = shown.lines,
            .report =
                saved(tasks::TaskId::TiltParameter, tasks::tiltReport(fields, separator)).report};
}

// The curves of whole-number fields take no separator.
tasks::CurveSource radialCurve(const OptionTexts& options, std::string_view) {
    return tasks::radialCurveSource(radialFields(options), radialKind(options.text("kind")));
}

tasks::CurveSource gapCurve(const OptionTexts& options, std::string_view) {
    return tasks::gapCurveSource(gapFields(options), gapKind(options.text("kind")));
}

tasks::CurveSource angularCurve(const OptionTexts& options, std::string_view separator) {
    return tasks::angularCurveSource(angularFields(options), separator);
}

using TaskRun = Outcome (*)(const OptionTexts& options, std::string_view separator);
// Reads a graph request's options: the curve's titles and how to compute it.
using CurveRead = tasks::CurveSource (*)(const OptionTexts& options, std::string_view separator);

struct TaskCommand {
    std::string_view name;
    TaskRun run;
};

struct CurveCommand {
    std::string_view name;
    CurveRead read;
};

constexpr std::array taskRuns{
    TaskCommand{"radial", radial},
    TaskCommand{"gap", gap},
    TaskCommand{"angular", angular},
    TaskCommand{"offset", offset},
    TaskCommand{"gap-table", gapTable},
    TaskCommand{"tilt", tilt},
    TaskCommand{"joint",
                [](const OptionTexts& options, std::string_view separator) {
                    return runJointCommand("joint", options, separator);
                }},
    TaskCommand{"joint-solve",
                [](const OptionTexts& options, std::string_view separator) {
                    return runJointCommand("joint-solve", options, separator);
                }},
};

constexpr std::array curveReads{
    CurveCommand{"radial", radialCurve},
    CurveCommand{"gap", gapCurve},
    CurveCommand{"angular", angularCurve},
    CurveCommand{"joint", readJointCurve},
};

template <typename Entries> const auto& named(const Entries& entries, std::string_view name) {
    for (const auto& entry : entries)
        if (entry.name == name)
            return entry;
    throw std::logic_error("no command " + std::string(name));
}

} // namespace

Outcome runTask(std::string_view name, const OptionTexts& options, std::string_view separator) {
    return named(taskRuns, name).run(options, separator);
}

tasks::CurveSource readCurve(std::string_view name, const OptionTexts& options,
                             std::string_view separator) {
    return named(curveReads, name).read(options, separator);
}

} // namespace cli
