// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/atomic_file.h"
#include "cli/command_table.h"
#include "cli/help.h"
#include "core/errors.h"
#include "core/windows1251.h"
#include "tasks/calculation_runs.h"
#include "tasks/curve_reader.h"
#include "tasks/curve_texts.h"
#include "tasks/messages.h"
#include "tasks/parameter_runs.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>

namespace cli {

namespace {

using tasks::Lines;

// A usage error: the arguments are not a command line of this program.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a window shows in a message box of its own, or refuses silently, or its error box:
// written as it stands.
struct Notice {
    std::string text;
};

constexpr std::array<std::string_view, 2> gapKindNames{"single", "multi"};

// The texts of one command's options, each preset to its window's initial text.
class OptionTexts {
public:
    void add(CLI::App& command, const OptionEntry& entry) {
        const std::string name(entry.name);
        if (entry.valueName.empty()) {
            options_[name] = command.add_flag("--" + name);
            return;
        }
        texts_[name] = std::string(entry.defaultValue);
        options_[name] = command.add_option("--" + name, texts_[name])
                             ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    const std::string& text(const std::string& name) const { return texts_.at(name); }
    bool given(const std::string& name) const { return options_.at(name)->count() > 0; }

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, CLI::Option*> options_;
};

// What a command prints, and the report buffer it leaves when it writes one.
struct Outcome {
    Lines lines = {};
    std::optional<Lines> report = {};
    std::optional<std::string> csv = {};
};

std::string joinedLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

Lines withEmptyLineBelow(Lines lines) {
    // The buffer's initial empty line stays below the first lines inserted.
    lines.emplace_back();
    return lines;
}

tasks::Choice radialKind(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const std::span<const tasks::RadialKindTexts> kinds = tasks::radialKindTexts();
    for (std::size_t index = 0; index < kinds.size(); ++index)
        if (text == std::to_string(index + 1) || text == kinds[index].listText)
            return index;
    throw UsageError("неизвестный вид волокна «" + std::string(text) +
                     "»: ожидается 1, 2, 3, 4 или название из списка окна");
}

tasks::Choice gapKind(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (std::size_t index = 0; index < tasks::gapKindTexts.size(); ++index)
        if (text == gapKindNames[index] || text == tasks::gapKindTexts[index])
            return index;
    throw UsageError("неизвестный вид волокна «" + std::string(text) +
                     "»: ожидается single, multi, Одномодовое или Многомодовое");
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

Outcome reported(const Lines& lines) {
    return {.lines = lines, .report = lines};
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
    return {.lines = outcome.report, .report = withEmptyLineBelow(outcome.report)};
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
    return reported(outcome.report);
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
    return reported(outcome.report);
}

// A parameter window's single result, for the radius picked.
Outcome picked(const tasks::PickOutcome& outcome) {
    refuseRefusal(outcome.refusal);
    refuseError(outcome);
    return {.lines = {*outcome.shown}};
}

// A parameter window's save button: the lines it puts into the report buffer.
Outcome saved(const tasks::SaveOutcome& outcome) {
    refuseRefusal(outcome.refusal);
    refuseError(outcome);
    return reported(outcome.report);
}

// The radial offset parameter window: a radius picked, or its save button's table.
Outcome offset(const OptionTexts& options, std::string_view separator) {
    const tasks::Choice kind = radialKind(options.text("kind"));
    const std::string& attenuation = options.text("attenuation");
    if (options.given("radius"))
        return picked(tasks::offsetPick(
            {.attenuation = attenuation, .radius = options.text("radius"), .kind = kind},
            separator));
    return saved(tasks::offsetTable({.attenuation = attenuation, .kind = kind}, separator));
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
    return saved(tasks::gapTable(fields, tasks::gapKindTexts[tasks::multimodeKind], separator));
}

// The tilt parameter window: an attenuation chosen, and its save button's report.
Outcome tilt(const OptionTexts& options, std::string_view separator) {
    const tasks::TiltFieldTexts fields{.attenuation = options.text("attenuation"),
                                       .medium = options.text("n0"),
                                       .core = options.text("n1"),
                                       .cladding = options.text("n2")};
    const Outcome shown = picked(tasks::tiltPick(fields, separator));
    return {.lines = shown.lines,
            .report = withEmptyLineBelow(saved(tasks::tiltReport(fields, separator)).lines)};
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

// Without a kind the window draws an empty curve; here that is the fibre kind notice, after the
// fields have converted.
Outcome curvePoints(const tasks::CurveSource& source, bool csv, std::string_view separator) {
    std::vector<tasks::CurvePoint> points;
    source.points([&](double x, double y) { points.push_back({x, y}); });
    if (!source.kindChosen)
        throw Notice{std::string(tasks::fibreKindNotice)};
    if (csv)
        return {.csv = tasks::curveCsv(source.titles.bottomAxis, tasks::leftAxisTitle, points,
                                       separator)};
    Outcome outcome;
    outcome.lines.reserve(points.size());
    for (const tasks::CurvePoint& point : points)
        outcome.lines.push_back(tasks::curvePointLine(point, separator));
    return outcome;
}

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

using TaskRun = Outcome (*)(const OptionTexts& options, std::string_view separator);
// Reads a graph request's options: the curve's titles and how to compute it.
using CurveRead = tasks::CurveSource (*)(const OptionTexts& options, std::string_view separator);

// One command of the command line: its parser, its option texts and how it runs.
struct Command {
    std::string path; // "radial", "curve gap"
    CLI::App* parser = nullptr;
    OptionTexts options;
    TaskRun task = nullptr;    // a task window's command,
    CurveRead curve = nullptr; // or a graph request

    Outcome run(std::string_view separator) const {
        if (task != nullptr)
            return task(options, separator);
        return curvePoints(curve(options, separator), options.given("csv"), separator);
    }
};

class CommandLine {
public:
    CommandLine() {
        app_.set_help_flag();
        app_.allow_extras();
        app_.fallthrough();
        for (const OptionEntry& entry : commonOptions())
            common_.add(app_, entry);
        addTask("radial", radial);
        addTask("gap", gap);
        addTask("angular", angular);
        addTask("offset", offset);
        addTask("gap-table", gapTable);
        addTask("tilt", tilt);
        curveParser_ = app_.add_subcommand("curve");
        addCurve("radial", radialCurve);
        addCurve("gap", gapCurve);
        addCurve("angular", angularCurve);
    }

    CLI::App& parser() { return app_; }
    const OptionTexts& common() const { return common_; }

    // The command given, or none.
    const Command* chosen() const {
        for (const Command& command : commands_)
            if (command.parser->parsed())
                return &command;
        return nullptr;
    }
    bool curveChosen() const { return curveParser_->parsed(); }

    std::string helpTopic() const {
        if (const Command* command = chosen())
            return command->path.starts_with("curve") ? "curve" : command->path;
        return curveChosen() ? "curve" : "";
    }

    // The names a mistyped word may have meant: the commands, or the options of `command`.
    std::vector<std::string> namesNear(const Command* command, bool option) const {
        std::vector<std::string> names;
        if (!option) {
            for (const Command& each : commands_)
                if (!each.path.starts_with("curve"))
                    names.push_back(each.path);
            names.emplace_back("curve");
            return names;
        }
        for (const OptionEntry& entry : commonOptions())
            names.push_back("--" + std::string(entry.name));
        if (command != nullptr)
            for (const CLI::Option* each : command->parser->get_options())
                names.push_back(each->get_name());
        return names;
    }

private:
    Command& addCommand(CLI::App& parent, const CommandEntry& entry, std::string path) {
        Command& command = commands_.emplace_back();
        command.path = std::move(path);
        command.parser = parent.add_subcommand(std::string(entry.name));
        for (const OptionEntry& option : entry.options)
            command.options.add(*command.parser, option);
        for (const OptionEntry& option : entry.extraOptions)
            command.options.add(*command.parser, option);
        return command;
    }

    void addTask(std::string_view name, TaskRun task) {
        for (const CommandEntry& entry : taskCommands())
            if (entry.name == name)
                addCommand(app_, entry, std::string(name)).task = task;
    }

    void addCurve(std::string_view name, CurveRead curve) {
        for (const CommandEntry& entry : curveCommands())
            if (entry.name == name)
                addCommand(*curveParser_, entry, "curve " + std::string(name)).curve = curve;
    }

    CLI::App app_{std::string(programSummary()), std::string(programName())};
    OptionTexts common_;
    std::list<Command> commands_;
    CLI::App* curveParser_ = nullptr;
};

// The option a CLI11 message names first ("--radius: 1 required TEXT missing").
std::string namedOption(const CLI::ParseError& error) {
    const std::string message = error.what();
    const std::size_t colon = message.find(':');
    return colon == std::string::npos ? std::string() : message.substr(0, colon);
}

[[noreturn]] void refuseParse(const CLI::ParseError& error) {
    const std::string option = namedOption(error);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && option.starts_with("-"))
        throw UsageError("у параметра " + option + " нет значения");
    throw UsageError("параметры командной строки не разобраны (" + std::string(error.what()) + ")");
}

void refuseExtras(const CommandLine& line, const std::vector<std::string>& extras) {
    if (extras.empty())
        return;
    const std::string& first = extras.front();
    const Command* command = line.chosen();
    if (first.starts_with("-"))
        throw UsageError(
            "неизвестный параметр " + first +
            suggestion(first.substr(0, first.find('=')), line.namesNear(command, true)));
    if (command == nullptr && !line.curveChosen())
        throw UsageError("неизвестная команда «" + first + "»" +
                         suggestion(first, line.namesNear(nullptr, false)));
    throw UsageError("лишний аргумент «" + first + "»");
}

std::string separatorOf(const OptionTexts& common, std::string_view localeSeparator) {
    if (!common.given("separator"))
        return std::string(localeSeparator);
    const std::string_view separator = common.text("separator");
    if (separator != "." && separator != ",")
        throw UsageError("десятичный разделитель — «.» или «,», а не «" + std::string(separator) +
                         "»");
    return std::string(separator);
}

std::string outputBytes(const Outcome& outcome, bool report) {
    if (outcome.csv)
        return *outcome.csv;
    return report ? core::reportBytes(*outcome.report) : joinedLines(outcome.lines);
}

int runParsed(CommandLine& line, std::string_view localeSeparator, std::ostream& out) {
    const OptionTexts& common = line.common();
    if (common.given("help")) {
        out << helpText(line.helpTopic());
        return 0;
    }
    if (common.given("version")) {
        out << programName() << ' ' << ATTENUATOR_VERSION << '\n';
        return 0;
    }
    const Command* command = line.chosen();
    if (command == nullptr)
        throw UsageError(line.curveChosen() ? "не указана кривая: radial, gap или angular"
                                            : "не указана команда");
    const std::string separator = separatorOf(common, localeSeparator);
    const bool report = common.given("report");
    const Outcome outcome = command->run(separator);
    if (report && !outcome.report)
        throw UsageError("--report: эта команда с этими параметрами не пишет отчёт");
    const std::string bytes = outputBytes(outcome, report);
    if (common.given("output"))
        writeFileAtomically(std::string(common.text("output")), bytes);
    else
        out << bytes;
    return 0;
}

} // namespace

int run(const std::vector<std::string>& arguments, std::string_view localeSeparator,
        std::ostream& out, std::ostream& err) {
    try {
        CommandLine line;
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        try {
            line.parser().parse(reversed);
        } catch (const CLI::ParseError& error) {
            refuseParse(error);
        }
        refuseExtras(line, line.parser().remaining(true));
        return runParsed(line, localeSeparator, out);
    } catch (const UsageError& error) {
        err << programName() << ": " << error.what() << "\nСправка: " << programName()
            << " --help\n";
        return 2;
    } catch (const Notice& notice) {
        err << notice.text << '\n';
        return 1;
    } catch (const core::CommandError& error) {
        err << tasks::errorBoxText(error.message()) << '\n';
        return 1;
    }
}

} // namespace cli
