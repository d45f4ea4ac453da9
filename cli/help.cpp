// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help.h"

#include "cli/command_table.h"
#include "tasks/field_rules.h"
#include "tasks/kind_texts.h"

namespace cli {

namespace {

constexpr std::string_view usageLine = "attenuator-cli КОМАНДА [ПАРАМЕТРЫ]";
constexpr std::string_view batchUsage = "batch [ФАЙЛ]...";
constexpr std::string_view curveSummary =
    "точки кривой графика окна, по одной на строку: x, табуляция, y";
constexpr std::string_view valuesNote =
    "Значения задаются так, как их вводят в поля окна, и преобразуются так же, с теми же "
    "сообщениями; не заданный параметр имеет начальный текст поля.";
constexpr std::string_view radialKindsNote =
    "Виды волокна радиального смещения (--kind команд radial, offset и curve radial): номер, "
    "название или текст из списка окна (в нём у первых двух нет пробела после «профилем», у "
    "четвёртого два пробела перед «учетом»):";
constexpr std::string_view gapKindsNote =
    "Виды волокна осевого зазора (--kind команд gap и curve gap):";
constexpr std::string_view formsNote =
    "По умолчанию — машинная форма, одинаковая при любой локали, чтобы числа без настроек "
    "читали awk, bc, gnuplot, numpy и pandas и сценарий работал у всех одинаково: «.» в числах "
    "ввода и вывода, полное затухание — inf, --csv — обычный CSV (RFC 4180: «,» между "
    "столбцами, «.» в числах, без BOM). С --as-window — ровно то, что показывает и пишет окно: "
    "десятичный разделитель локали или --separator, слова окна, CSV для электронной таблицы.";
constexpr std::string_view environmentNote =
    "С --as-window десятичный разделитель ввода и вывода — разделитель локали, заданной первой "
    "из LC_ALL, LC_NUMERIC и LANG (локаль должна быть установлена, locale -a), как в окнах "
    "программы; разделитель, отличный от «.» и «,», заменяется на «.». Параметр --separator "
    "задаёт его явно. Машинная форма от локали не зависит.";
constexpr std::string_view windowsNote =
    "В Windows консоль показывает текст при любой её кодовой странице. Вывод в файл или канал "
    "— в UTF-8: в cmd его читают после chcp 65001 (type ФАЙЛ, attenuator-cli --help | more), в "
    "PowerShell — после [Console]::OutputEncoding = [Text.Encoding]::UTF8. Переменная окружения "
    "ATTENUATOR_CLI_ENCODING=console (в cmd: set ATTENUATOR_CLI_ENCODING=console, в PowerShell: "
    "$env:ATTENUATOR_CLI_ENCODING = \"console\") даёт его в кодовой странице консоли (в русской "
    "Windows — 866); знак, которого в ней нет, выводится как «?», кавычки «» и тире — как \" и "
    "-.";
constexpr std::string_view exitNote =
    "Код завершения: 0 — успех; 1 — ошибка расчёта (текст окна ошибки или сообщения — в "
    "стандартный поток ошибок); 2 — ошибка в параметрах командной строки.";

constexpr std::size_t lineWidth = 80;
constexpr std::size_t optionIndent = 4;
constexpr std::size_t descriptionColumn = 26;

// `text` after `lead`, its words wrapped to the line width, continuation lines indented by
// `indent`, ended by a line feed.
std::string wrapped(std::string_view lead, std::string_view text, std::size_t indent) {
    std::string result(lead);
    const std::size_t lastBreak = lead.rfind('\n');
    std::size_t width = tasks::characterCount(
        lastBreak == std::string_view::npos ? lead : lead.substr(lastBreak + 1));
    bool lineHasWord = false;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (word.empty())
            continue;
        const std::size_t wordWidth = tasks::characterCount(word);
        if (lineHasWord && width + 1 + wordWidth > lineWidth) {
            result += "\n" + std::string(indent, ' ');
            width = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            result += ' ';
            ++width;
        }
        result += word;
        width += wordWidth;
        lineHasWord = true;
    }
    return result + "\n";
}

std::string optionTerm(const OptionEntry& option) {
    std::string term;
    if (!option.shortName.empty())
        term = std::string(option.shortName) + ", ";
    term += "--";
    term += option.name;
    if (!option.valueName.empty()) {
        term += ' ';
        term += option.valueName;
    }
    return term;
}

std::string optionDescription(const OptionEntry& option) {
    std::string text(option.description);
    if (!option.defaultValue.empty())
        text += " (по умолчанию " + std::string(option.defaultValue) + ")";
    return text;
}

void appendOptions(std::string& text, std::span<const OptionEntry> options) {
    for (const OptionEntry& option : options) {
        const std::string term = std::string(optionIndent, ' ') + optionTerm(option);
        const std::size_t width = tasks::characterCount(term);
        const std::string lead = width + 2 > descriptionColumn
                                     ? term + "\n" + std::string(descriptionColumn, ' ')
                                     : term + std::string(descriptionColumn - width, ' ');
        text += wrapped(lead, optionDescription(option), descriptionColumn);
    }
}

void appendCommand(std::string& text, std::string_view usage, const CommandEntry& command) {
    text += wrapped("  " + std::string(usage) + " — ", command.summary, optionIndent);
    appendOptions(text, command.options);
    appendOptions(text, command.extraOptions);
    text += "    Пример: " + std::string(command.example) + "\n";
}

// "curve radial|gap|angular": the curves of the graph requests.
std::string curveUsage() {
    std::string usage = "curve ";
    for (const CommandEntry& curve : curveCommands())
        usage += (usage.ends_with(' ') ? "" : "|") + std::string(curve.name);
    return usage;
}

void appendCurves(std::string& text) {
    text += wrapped("  " + curveUsage() + " — ", curveSummary, optionIndent);
    for (const CommandEntry& curve : curveCommands())
        appendCommand(text, "curve " + std::string(curve.name), curve);
}

std::string gapKindsText() {
    std::string text(gapKindsNote);
    for (std::size_t index = 0; index < gapKindNames.size(); ++index)
        text += (index == 0 ? " " : "; ") + std::to_string(index + 1) + ", " +
                std::string(gapKindNames[index]) + " или " +
                std::string(tasks::gapKindTexts[index]);
    return text + ".";
}

// The names --kind takes.
void appendKinds(std::string& text) {
    text += "\n" + wrapped("", radialKindsNote, 0);
    const std::span<const tasks::RadialKindTexts> kinds = tasks::radialKindTexts();
    for (std::size_t index = 0; index < kinds.size(); ++index)
        text += wrapped("  " + std::to_string(index + 1) + "  ", kinds[index].menuText, 5);
    text += wrapped("", gapKindsText(), 0);
}

const CommandEntry* taskNamed(std::string_view name) {
    for (const CommandEntry& command : taskCommands())
        if (command.name == name)
            return &command;
    return nullptr;
}

// Roff text: a backslash doubled, every "-" a minus sign, a line never opening with "." or "'".
std::string roff(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\''))
        escaped.insert(0, "\\&");
    return escaped;
}

void appendManualOptions(std::string& page, std::span<const OptionEntry> options) {
    for (const OptionEntry& option : options)
        page +=
            ".TP\n.B " + roff(optionTerm(option)) + "\n" + roff(optionDescription(option)) + "\n";
}

void appendManualCommand(std::string& page, std::string_view usage, const CommandEntry& command) {
    page += ".SS " + roff(usage) + "\n" + roff(command.summary) + ".\n.RS\n";
    appendManualOptions(page, command.options);
    appendManualOptions(page, command.extraOptions);
    page += ".RE\n.PP\nПример:\n.nf\n" + roff(command.example) + "\n.fi\n";
}

} // namespace

bool takesKind(const CommandEntry& command) {
    for (const OptionEntry& option : command.options)
        if (option.name == "kind")
            return true;
    return false;
}

std::string helpText(std::string_view command) {
    std::string text =
        wrapped("", std::string(programName()) + " — " + std::string(programSummary()), 0) +
        "\nИспользование: " + std::string(usageLine) + "\n\n" + wrapped("", valuesNote, 0) + "\n" +
        wrapped("", formsNote, 0) + "\n";
    const CommandEntry* task = taskNamed(command);
    const bool batch = command == batchCommand().name;
    if (task != nullptr) {
        appendCommand(text, task->name, *task);
    } else if (batch) {
        appendCommand(text, batchUsage, batchCommand());
    } else if (command == "curve") {
        appendCurves(text);
    } else {
        text += "Команды:\n";
        for (const CommandEntry& each : taskCommands())
            appendCommand(text, each.name, each);
        appendCurves(text);
        appendCommand(text, batchUsage, batchCommand());
    }
    if (!batch && (task == nullptr || takesKind(*task)))
        appendKinds(text);
    text += "\nОбщие параметры (до или после команды):\n";
    appendOptions(text, commonOptions());
    text += "\n" + wrapped("", exitNote, 0);
    if (command.empty())
        text += "\n" + wrapped("", windowsNote, 0);
    return text;
}

std::string manualPage(std::string_view version, std::string_view date) {
    std::string page = ".TH ATTENUATOR\\-CLI 1 \"" + roff(date) + "\" \"" + roff(version) +
                       "\" \"Команды пользователя\"\n.SH ИМЯ\n" + roff(programName()) + " \\- " +
                       roff(programSummary()) + "\n.SH СИНТАКСИС\n.B " + roff(usageLine) +
                       "\n.SH ОПИСАНИЕ\n" + roff(valuesNote) + "\n.PP\n" + roff(formsNote) +
                       "\n.SH КОМАНДЫ\n";
    for (const CommandEntry& task : taskCommands())
        appendManualCommand(page, task.name, task);
    page += ".SS " + roff(curveUsage()) + "\n" + roff(curveSummary) + ".\n";
    for (const CommandEntry& curve : curveCommands())
        appendManualCommand(page, "curve " + std::string(curve.name), curve);
    appendManualCommand(page, batchUsage, batchCommand());
    page += ".SS " + roff("Виды волокна") + "\n" + roff(radialKindsNote) + "\n.RS\n";
    const std::span<const tasks::RadialKindTexts> kinds = tasks::radialKindTexts();
    for (std::size_t index = 0; index < kinds.size(); ++index)
        page += ".TP 4\n" + std::to_string(index + 1) + "\n" + roff(kinds[index].menuText) + "\n";
    page += ".RE\n.PP\n" + roff(gapKindsText()) + "\n";
    page += ".SH ОБЩИЕ ПАРАМЕТРЫ\n";
    appendManualOptions(page, commonOptions());
    page += ".SH КОД ЗАВЕРШЕНИЯ\n" + roff(exitNote) + "\n";
    page += ".SH ОКРУЖЕНИЕ\n.TP\n.BR LC_ALL \", \" LC_NUMERIC \", \" LANG\n" +
            roff(environmentNote) + "\n";
    page += ".TP\n.B ATTENUATOR_CLI_ENCODING\n" + roff(windowsNote) + "\n";
    page += ".SH СМОТРИТЕ ТАКЖЕ\n.BR attenuator (1),\n.BR locale (1),\n.BR locale (7)\n";
    // UTF-8, as man-db's preconv reads it (the coding line says so): the NAME line stays
    // readable text for lexgrog, so whatis and apropos find the page.
    return "'\\\" -*- coding: UTF-8 -*-\n" + page;
}

} // namespace cli
