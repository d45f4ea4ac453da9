// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/command_table.h"
#include "cli/help.h"
#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/number_format.h"
#include "core/windows1251.h"
#include "tasks/calculation_runs.h"
#include "tasks/curve_reader.h"
#include "tasks/curve_texts.h"
#include "tasks/messages.h"
#include "tasks/parameter_runs.h"
#include "tasks/program_info.h"
#include "tasks/task_catalogue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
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

constexpr std::string_view noReportRefusal =
    "--report: эта команда с этими параметрами не пишет отчёт";

// The texts of one command's options, each preset to its window's initial text.
class OptionTexts {
public:
    struct Slot {
        const OptionEntry* entry;
        std::string text;
        bool given = false;
    };

    void add(const OptionEntry& entry) {
        slots_.push_back({.entry = &entry, .text = std::string(entry.defaultValue)});
    }
    const std::string& text(std::string_view name) const { return slot(name).text; }
    bool given(std::string_view name) const { return slot(name).given; }

    bool offers(std::string_view name) const {
        return std::any_of(slots_.begin(), slots_.end(),
                           [&](const Slot& each) { return each.entry->name == name; });
    }
    // The option of this name, or none.
    Slot* find(std::string_view name) {
        for (Slot& each : slots_)
            if (each.entry->name == name)
                return &each;
        return nullptr;
    }
    const std::vector<Slot>& slots() const { return slots_; }

private:
    const Slot& slot(std::string_view name) const {
        for (const Slot& each : slots_)
            if (each.entry->name == name)
                return each;
        throw std::logic_error("no option --" + std::string(name));
    }

    std::vector<Slot> slots_;
};

// What a command prints, and the report buffer it leaves when it writes one.
struct Outcome {
    Lines lines = {};
    std::optional<Lines> report = {};
};

std::string joinedLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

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

// Standard output refused the bytes (a full disk; a closed pipe where SIGPIPE is ignored).
struct OutputFailed {};

// A curve's points written as the model hands them over. On a fault the points before it are
// written, as the graph window shows them, and the fault goes on. Without a kind the window
// draws an empty curve; here that is the fibre kind notice, after the fields have converted.
void writeCurve(const tasks::CurveSource& source, tasks::CurveFormat format,
                std::string_view separator, const tasks::CurveWriter::BlockWrite& writeBlock) {
    tasks::CurveWriter writer(format, source.titles, separator, writeBlock);
    try {
        source.points(
            [&](std::span<const double> x, std::span<const double> y) { writer.write(x, y); });
    } catch (const core::CommandError&) {
        writer.finish();
        throw;
    }
    if (!source.kindChosen)
        throw Notice{std::string(tasks::fibreKindNotice)};
    if (writer.pointCount() == 0)
        throw Notice{std::string(tasks::emptyCurveNotice)};
    writer.finish();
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

struct TaskCommand {
    std::string_view name;
    TaskRun run;
};

struct CurveCommand {
    std::string_view name;
    CurveRead read;
};

constexpr std::array taskRuns{
    TaskCommand{"radial", radial},      TaskCommand{"gap", gap},
    TaskCommand{"angular", angular},    TaskCommand{"offset", offset},
    TaskCommand{"gap-table", gapTable}, TaskCommand{"tilt", tilt},
};

constexpr std::array curveReads{
    CurveCommand{"radial", radialCurve},
    CurveCommand{"gap", gapCurve},
    CurveCommand{"angular", angularCurve},
};

constexpr std::string_view curveWord = "curve";

template <typename Entries>
auto named(const Entries& entries, std::string_view name) -> decltype(&*std::begin(entries)) {
    for (const auto& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

// A command line as GNU programs read theirs: "--name VALUE" or "--name=VALUE" (an empty text
// after "="), flags without a value, "-h" and "-V", "--" ending the options; the options every
// command takes stand before or after the command.
struct CommandLine {
    OptionTexts common;
    bool curve = false;                     // "curve" given
    const CommandEntry* command = nullptr;  // a task, a curve source or batch
    OptionTexts options;                    // the command's
    std::vector<std::string> operands = {}; // batch's file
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

std::vector<std::string> commandNames() {
    std::vector<std::string> names;
    for (const CommandEntry& entry : taskCommands())
        names.emplace_back(entry.name);
    names.emplace_back(curveWord);
    names.emplace_back(batchCommand().name);
    return names;
}

std::vector<std::string> curveNames() {
    std::vector<std::string> names;
    for (const CommandEntry& entry : curveCommands())
        names.emplace_back(entry.name);
    return names;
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
        } else if (line_.isBatch() && line_.operands.empty()) {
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
        const std::string_view name = std::string_view(argument).substr(2, equals - 2);
        OptionTexts::Slot* slot = line_.common.find(name);
        if (slot == nullptr)
            slot = line_.options.find(name);
        if (slot == nullptr)
            throw UsageError("неизвестный параметр " + argument.substr(0, equals) +
                             suggestion(argument.substr(0, equals), line_.optionNames()));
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

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    CommandLine line_;
};

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t index = 2; index < length; ++index)
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The text with every byte that is not part of well-formed UTF-8 written as \xHH, so that
// what goes to standard error is always readable text.
std::string validUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            constexpr std::string_view hex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(text[0]);
            result += "\\x";
            result += hex[byte >> 4];
            result += hex[byte & 0xF];
            length = 1;
        } else {
            result += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return result;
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
    return report ? core::reportBytes(*outcome.report) : joinedLines(outcome.lines);
}

// Into --output's file, bytes or a block source; "-" writes to standard output itself, so what
// went there before comes first.
template <typename Bytes>
void writeOutputFile(const OptionTexts& common, std::ostream& out, const Bytes& bytes) {
    out.flush();
    core::writeFileAtomically(std::string(common.text("output")), bytes);
}

// A curve to standard output or into --output's file block by block; the file is replaced only
// once the curve is whole.
void runCurve(const CommandLine& line, std::string_view separator, std::ostream& out) {
    const tasks::CurveSource source =
        named(curveReads, line.command->name)->read(line.options, separator);
    if (line.common.given("report"))
        throw UsageError(std::string(noReportRefusal));
    const tasks::CurveFormat format =
        line.options.given("csv") ? tasks::CurveFormat::Csv : tasks::CurveFormat::Text;
    if (line.common.given("output")) {
        writeOutputFile(line.common, out, [&](const std::function<void(std::string_view)>& write) {
            writeCurve(source, format, separator, write);
        });
        return;
    }
    writeCurve(source, format, separator, [&](std::string_view block) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        if (!out)
            throw OutputFailed{};
    });
}

void refuseConflicts(const CommandLine& line) {
    const OptionTexts& options = line.options;
    if (options.offers("efficiency") && options.given("efficiency") && options.given("value"))
        throw UsageError("--value и --efficiency не задаются вместе: команда печатает одно "
                         "значение");
}

// The curves' names as a sentence lists them: "radial, gap или angular".
std::string curveNamesListed() {
    const std::span<const CommandEntry> curves = curveCommands();
    std::string listed;
    for (std::size_t index = 0; index < curves.size(); ++index) {
        if (index > 0)
            listed += index + 1 == curves.size() ? " или " : ", ";
        listed += curves[index].name;
    }
    return listed;
}

int runParsed(const CommandLine& line, std::string_view localeSeparator, std::ostream& out) {
    if (line.help) {
        out << helpText(line.helpTopic());
        return 0;
    }
    if (line.version) {
        out << tasks::versionText(programName());
        return 0;
    }
    if (line.command == nullptr)
        throw UsageError(line.curve ? "не указана кривая: " + curveNamesListed()
                                    : std::string("не указана команда"));
    refuseConflicts(line);
    const OptionTexts& common = line.common;
    const std::string separator = separatorOf(common, localeSeparator);
    if (line.curve) {
        runCurve(line, separator, out);
        return 0;
    }
    const bool report = common.given("report");
    const Outcome outcome = named(taskRuns, line.command->name)->run(line.options, separator);
    if (report && !outcome.report)
        throw UsageError(std::string(noReportRefusal));
    const std::string bytes = outputBytes(outcome, report);
    if (common.given("output")) {
        writeOutputFile(common, out, bytes);
    } else {
        out << bytes;
    }
    return 0;
}

// How a failed command line is told: the message and whether it is a usage error.
using FailureReport = std::function<void(std::string_view message, bool usage)>;

// Runs one command line (not batch); its exit status.
int runLine(const CommandLine& line, std::string_view localeSeparator, std::ostream& out,
            const FailureReport& report) {
    try {
        return runParsed(line, localeSeparator, out);
    } catch (const UsageError& error) {
        report(validUtf8(error.what()), true);
        return 2;
    } catch (const Notice& notice) {
        report(validUtf8(notice.text), false);
        return 1;
    } catch (const core::CommandError& error) {
        report(validUtf8(tasks::errorBoxText(error.message())), false);
        return 1;
    }
}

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

// batch: every line of the input run as its own command line, in order; the worst status.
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
            const CommandLine line = Parser(words).parse();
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

} // namespace

int run(const std::vector<std::string>& arguments, std::string_view localeSymbol, std::istream& in,
        std::ostream& out, std::ostream& err) {
    const std::string_view localeSeparator = core::usableDecimalSeparator(localeSymbol);
    const FailureReport report = [&](std::string_view message, bool usage) {
        if (usage)
            err << programName() << ": " << message << "\nСправка: " << programName()
                << " --help\n";
        else
            err << message << '\n';
    };
    try {
        const CommandLine line = Parser(arguments).parse();
        if (!line.isBatch() || line.help)
            return runLine(line, localeSeparator, out, report);
        refuseBatchOptions(line);
        return runBatch(line, localeSeparator, in, out, err);
    } catch (const UsageError& error) {
        report(validUtf8(error.what()), true);
        return 2;
    } catch (const OutputFailed&) {
        // The caller sees the failed stream and says so.
        return 1;
    }
}

} // namespace cli
