// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_run.h"

#include "cli/help.h"
#include "cli/task_adapters.h"
#include "cli/valid_utf8.h"
#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/windows1251.h"
#include "tasks/calculation_runs.h"
#include "tasks/curve_texts.h"
#include "tasks/messages.h"
#include "tasks/program_info.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>

namespace cli {

namespace {

using tasks::Lines;

std::string joinedLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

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

// The window's form (--as-window) or the machine form, the default: the same under every
// locale, for the programs that read numbers (awk, bc, gnuplot, numpy, pandas).
bool asWindow(const CommandLine& line) {
    return line.common.given("as-window");
}

// The machine form's numbers have "." in and out; the window's the locale's or --separator's.
std::string separatorOf(const CommandLine& line, std::string_view localeSeparator) {
    const OptionTexts& common = line.common;
    if (!asWindow(line)) {
        if (common.given("separator"))
            throw UsageError("--separator задаётся только с --as-window: без него числа всегда "
                             "с точкой");
        return ".";
    }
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
    const tasks::CurveSource source = readCurve(line.command->name, line.options, separator);
    if (line.common.given("report"))
        throw UsageError(std::string(noReportRefusal));
    const tasks::CurveFormat csv =
        asWindow(line) ? tasks::CurveFormat::Csv : tasks::CurveFormat::PlainCsv;
    const tasks::CurveFormat format = line.options.given("csv") ? csv : tasks::CurveFormat::Text;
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

// A total loss in the machine form's number column, as awk, numpy and pandas read it.
constexpr std::string_view machineTotalLoss = "inf";

bool printsOneValue(const OptionTexts& options) {
    return (options.offers("value") && options.given("value")) ||
           (options.offers("efficiency") && options.given("efficiency"));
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
    const std::string separator = separatorOf(line, localeSeparator);
    if (line.curve) {
        runCurve(line, separator, out);
        return 0;
    }
    const bool report = common.given("report");
    Outcome outcome = runTask(line.command->name, line.options, separator);
    if (!asWindow(line) && printsOneValue(line.options))
        std::replace(outcome.lines.begin(), outcome.lines.end(), std::string(tasks::totalLossText),
                     std::string(machineTotalLoss));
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

} // namespace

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

} // namespace cli
