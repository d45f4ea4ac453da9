// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/command_table.h"
#include "cli/help.h"
#include "core/atomic_file.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_format.h"
#include "core/windows1251.h"
#include "models/angular_misalignment.h"
#include "models/axial_gap.h"
#include "models/fibre_kinds.h"
#include "models/radial_offset.h"
#include "tasks/curve_texts.h"
#include "tasks/messages.h"
#include "tasks/task_texts.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>

namespace cli {

namespace {

using core::convertFloat;
using core::convertInteger;
using models::RadialFibreKind;
using tasks::Lines;

// A usage error: the arguments are not a command line of this program.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a window shows in a message box of its own, or refuses silently: written as it stands.
struct Notice {
    std::string text;
};

constexpr std::string_view radialResetNotice =
    "Поля не приняты (окно сбросило бы их к «3» и «0»): радиус и смещение — от 1 до 3 "
    "цифр; радиус не начинается с 0, смещение — «0» или не начинается с 0";
constexpr std::string_view gapResetNotice =
    "Поля не приняты (окно сбросило бы их к начальным): показатели преломления — по одной "
    "цифре, радиус и расстояние — от 1 до 3 цифр; радиус не начинается с 0, расстояние — одна "
    "цифра или не начинается с 0";
constexpr std::string_view zeroRefusalNotice =
    "Затухание 0 или радиус 0: окно в этом случае ничего не рассчитывает";

constexpr std::array<std::string_view, 2> gapKindNames{"single", "multi"};
enum class GapKind { SingleMode, Multimode };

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
    std::string_view text(const std::string& name) const { return texts_.at(name); }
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

std::optional<RadialFibreKind> radialKind(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (const models::FibreKindDescriptor& descriptor : models::fibreKinds) {
        const auto position = static_cast<std::size_t>(descriptor.kind);
        if (text == std::to_string(position + 1) || text == descriptor.listText)
            return descriptor.kind;
    }
    throw UsageError("неизвестный вид волокна «" + std::string(text) +
                     "»: ожидается 1, 2, 3, 4 или название из списка окна");
}

std::optional<GapKind> gapKind(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (std::size_t index = 0; index < tasks::gapKindTexts.size(); ++index)
        if (text == gapKindNames[index] || text == tasks::gapKindTexts[index])
            return static_cast<GapKind>(index);
    throw UsageError("неизвестный вид волокна «" + std::string(text) +
                     "»: ожидается single, multi, Одномодовое или Многомодовое");
}

template <typename Kind> Kind chosen(const std::optional<Kind>& kind) {
    if (!kind)
        throw Notice{std::string(tasks::fibreKindNotice)};
    return *kind;
}

std::string_view gapKindText(GapKind kind) {
    return tasks::gapKindTexts[static_cast<std::size_t>(kind)];
}

// The radial offset calculation window's "Просчитать".
Outcome radial(const OptionTexts& options, std::string_view separator) {
    const std::string_view radiusText = options.text("radius");
    const std::string_view offsetText = options.text("offset");
    const std::optional<RadialFibreKind> kind = radialKind(options.text("kind"));
    if (!tasks::convertAndCheckRadialFields(radiusText, offsetText))
        throw Notice{std::string(radialResetNotice)};
    const std::int32_t offset = convertInteger(offsetText);
    const std::int32_t radius = convertInteger(radiusText);
    if (2 * radius < offset)
        throw Notice{std::string(tasks::offsetBeyondDiameterWarning)};
    const RadialFibreKind fibre = chosen(kind);
    const tasks::RadialShownTexts shown =
        tasks::radialShownTexts(models::RadialAttenuation(radius, offset, fibre), separator);
    if (options.given("efficiency"))
        return {.lines = {shown.efficiency}};
    if (options.given("value"))
        return {.lines = {shown.attenuation}};
    Lines lines = tasks::radialReportLines(radius, offset, models::fibreKind(fibre).listText,
                                           shown.attenuation);
    return {.lines = lines, .report = withEmptyLineBelow(lines)};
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
    const tasks::GapFieldTexts fields = gapFields(options);
    const std::optional<GapKind> kind = gapKind(options.text("kind"));
    if (!tasks::convertAndCheckGapFields(fields))
        throw Notice{std::string(gapResetNotice)};
    const std::int32_t z = convertInteger(fields.gap);
    const std::int32_t a = convertInteger(fields.radius);
    const std::int32_t n0 = convertInteger(fields.medium);
    const std::int32_t n1 = convertInteger(fields.core);
    const std::int32_t n2 = convertInteger(fields.cladding);
    const GapKind fibre = chosen(kind);
    const double attenuation = fibre == GapKind::SingleMode
                                   ? models::SingleModeGapAttenuation(z, a)
                                   : models::MultimodeGapAttenuation(z, a, n0, n1, n2);
    const std::string shown = core::formatGeneral(attenuation, separator);
    if (options.given("value"))
        return {.lines = {shown}};
    Lines lines = tasks::gapReportLines(fields, gapKindText(fibre), shown);
    return {.lines = lines, .report = lines};
}

struct FloatIndices {
    double n0;
    double n1;
    double n2;
};

FloatIndices floatIndices(const OptionTexts& options, std::string_view separator) {
    const double n0 = convertFloat(options.text("n0"), separator);
    const double n1 = convertFloat(options.text("n1"), separator);
    const double n2 = convertFloat(options.text("n2"), separator);
    return {n0, n1, n2};
}

// The angular misalignment calculation window's "Просчитать".
Outcome angular(const OptionTexts& options, std::string_view separator) {
    const FloatIndices indices = floatIndices(options, separator);
    const double theta = convertFloat(options.text("angle"), separator);
    const double attenuation =
        models::AngularAttenuation(theta, indices.n0, indices.n1, indices.n2);
    const tasks::AngularFieldTexts fields{.angle = options.text("angle"),
                                          .medium = options.text("n0"),
                                          .core = options.text("n1"),
                                          .cladding = options.text("n2")};
    const std::string shown = core::formatGeneral(attenuation, separator);
    if (options.given("value"))
        return {.lines = {shown}};
    Lines lines = tasks::angularReportLines(fields, shown);
    return {.lines = lines, .report = lines};
}

// The radius of a parameter window's single result; its refusal of a zero attenuation or radius.
std::int32_t pickedRadius(const OptionTexts& options, std::int32_t attenuation) {
    const std::int32_t radius = convertInteger(options.text("radius"));
    if (attenuation == 0 || radius == 0)
        throw Notice{std::string(zeroRefusalNotice)};
    return radius;
}

Lines tableRows(const std::function<void(const models::TableRowSink&)>& table,
                std::string_view separator) {
    Lines rows;
    table([&](std::int32_t radius, double value) {
        rows.push_back(tasks::tableRow(radius, value, separator));
    });
    return rows;
}

Outcome table(Lines header, const Lines& rows) {
    header.insert(header.end(), rows.begin(), rows.end());
    return {.lines = header, .report = header};
}

// The radial offset parameter window: a radius picked, or its save button's table.
Outcome offset(const OptionTexts& options, std::string_view separator) {
    const std::int32_t attenuation = convertInteger(options.text("attenuation"));
    const std::optional<RadialFibreKind> kind = radialKind(options.text("kind"));
    if (options.given("radius")) {
        const std::int32_t radius = pickedRadius(options, attenuation);
        const double x = models::OffsetForAttenuation(attenuation, radius, chosen(kind));
        return {.lines = {core::formatGeneral(x, separator)}};
    }
    const RadialFibreKind fibre = chosen(kind);
    const Lines rows = tableRows(
        [&](const models::TableRowSink& sink) {
            models::RadialOffsetTable(attenuation, fibre, sink);
        },
        separator);
    return table(
        tasks::radialTableHeader(options.text("attenuation"), models::fibreKind(fibre).listText),
        rows);
}

// The axial gap parameter window (its one kind, "Многомодовое", chosen).
Outcome gapTable(const OptionTexts& options, std::string_view separator) {
    const std::int32_t attenuation = convertInteger(options.text("attenuation"));
    const std::int32_t n0 = convertInteger(options.text("n0"));
    const std::int32_t n1 = convertInteger(options.text("n1"));
    const std::int32_t n2 = convertInteger(options.text("n2"));
    if (options.given("radius")) {
        const std::int32_t radius = pickedRadius(options, attenuation);
        const double z = models::GapForAttenuation(attenuation, radius, n0, n1, n2);
        return {.lines = {core::formatGeneral(z, separator)}};
    }
    const Lines rows = tableRows(
        [&](const models::TableRowSink& sink) {
            models::GapTableRows(attenuation, n0, n1, n2, sink);
        },
        separator);
    return table(tasks::gapTableHeader({.attenuation = options.text("attenuation"),
                                        .medium = options.text("n0"),
                                        .core = options.text("n1"),
                                        .cladding = options.text("n2"),
                                        .kind = gapKindText(GapKind::Multimode)}),
                 rows);
}

// The tilt parameter window: an attenuation chosen, and its save button's report.
Outcome tilt(const OptionTexts& options, std::string_view separator) {
    const double attenuation = convertFloat(options.text("attenuation"), separator);
    const std::int32_t n0 = convertInteger(options.text("n0"));
    const std::int32_t n1 = convertInteger(options.text("n1"));
    const std::int32_t n2 = convertInteger(options.text("n2"));
    const std::int64_t angle = models::TiltAngleForAttenuation(attenuation, n0, n1, n2);
    const Lines lines = tasks::tiltReportLines({.attenuation = options.text("attenuation"),
                                                .medium = options.text("n0"),
                                                .core = options.text("n1"),
                                                .cladding = options.text("n2")},
                                               angle, separator);
    return {.lines = {tasks::tiltAngleShown(angle, separator)},
            .report = withEmptyLineBelow(lines)};
}

using CurveComputation = std::function<void(const models::CurvePointSink&)>;

// The curves of whole-number fields take no separator.
CurveComputation radialCurve(const OptionTexts& options, std::string_view) {
    const std::int32_t radius = convertInteger(options.text("radius"));
    // The offset is converted too, though the curve does not use it.
    static_cast<void>(convertInteger(options.text("offset")));
    const RadialFibreKind kind = chosen(radialKind(options.text("kind")));
    return [=](const models::CurvePointSink& sink) { models::RadialLossCurve(radius, kind, sink); };
}

CurveComputation gapCurve(const OptionTexts& options, std::string_view) {
    // Every curve starts at a gap of 0, so the gap is not read.
    const std::int32_t a = convertInteger(options.text("radius"));
    const std::int32_t n0 = convertInteger(options.text("n0"));
    const std::int32_t n1 = convertInteger(options.text("n1"));
    const std::int32_t n2 = convertInteger(options.text("n2"));
    if (chosen(gapKind(options.text("kind"))) == GapKind::SingleMode)
        return [=](const models::CurvePointSink& sink) { models::SingleModeGapLossCurve(a, sink); };
    return [=](const models::CurvePointSink& sink) {
        models::MultimodeGapLossCurve(a, n0, n1, n2, sink);
    };
}

CurveComputation angularCurve(const OptionTexts& options, std::string_view separator) {
    const FloatIndices indices = floatIndices(options, separator);
    return [=](const models::CurvePointSink& sink) {
        models::AngularLossCurve(indices.n0, indices.n1, indices.n2, sink);
    };
}

Outcome curvePoints(const CurveComputation& computation, const tasks::CurveTitles& titles, bool csv,
                    std::string_view separator) {
    std::vector<tasks::CurvePoint> points;
    computation([&](double x, double y) { points.push_back({x, y}); });
    if (csv)
        return {.csv = tasks::curveCsv(titles.bottomAxis, tasks::leftAxisTitle, points, separator)};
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
// Reads a graph request's options and returns how to compute its curve.
using CurveRead = CurveComputation (*)(const OptionTexts& options, std::string_view separator);

// One command of the command line: its parser, its option texts and how it runs.
struct Command {
    std::string path; // "radial", "curve gap"
    CLI::App* parser = nullptr;
    OptionTexts options;
    TaskRun task = nullptr;    // a task window's command,
    CurveRead curve = nullptr; // or a graph request with its titles
    const tasks::CurveTitles* titles = nullptr;

    Outcome run(std::string_view separator) const {
        if (task != nullptr)
            return task(options, separator);
        return curvePoints(curve(options, separator), *titles, options.given("csv"), separator);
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
        addCurve("radial", radialCurve, tasks::radialCurveTitles);
        addCurve("gap", gapCurve, tasks::gapCurveTitles);
        addCurve("angular", angularCurve, tasks::angularCurveTitles);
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

    void addCurve(std::string_view name, CurveRead curve, const tasks::CurveTitles& titles) {
        for (const CommandEntry& entry : curveCommands()) {
            if (entry.name != name)
                continue;
            Command& command = addCommand(*curveParser_, entry, "curve " + std::string(name));
            command.curve = curve;
            command.titles = &titles;
        }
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
        core::writeFileAtomically(std::string(common.text("output")), bytes);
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
