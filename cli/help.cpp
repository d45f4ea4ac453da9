// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help.h"

#include "cli/command_table.h"
#include "tasks/field_rules.h"

namespace cli {

namespace {

constexpr std::string_view usageLine = "attenuator-cli КОМАНДА [ПАРАМЕТРЫ]";
constexpr std::string_view curveUsage = "curve radial|gap|angular";
constexpr std::string_view curveSummary =
    "точки кривой графика окна, по одной на строку: x, табуляция, y";
constexpr std::string_view valuesNote =
    "Значения задаются так, как их вводят в поля окна, и преобразуются так же, с теми же "
    "сообщениями; не заданный параметр имеет начальный текст поля.";
constexpr std::string_view exitNote =
    "Код завершения: 0 — успех; 1 — ошибка расчёта (текст окна ошибки или сообщения — в "
    "стандартный поток ошибок); 2 — ошибка в параметрах командной строки.";

std::string optionTerm(const OptionEntry& option) {
    std::string term = "--";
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
        const std::string term = optionTerm(option);
        constexpr std::size_t column = 22;
        const std::size_t width = tasks::characterCount(term);
        text += "    " + term + std::string(width + 2 > column ? 2 : column - width, ' ') +
                optionDescription(option) + "\n";
    }
}

void appendCommand(std::string& text, std::string_view usage, const CommandEntry& command) {
    text += "  " + std::string(usage) + " — " + std::string(command.summary) + "\n";
    appendOptions(text, command.options);
    appendOptions(text, command.extraOptions);
    text += "    Пример: " + std::string(command.example) + "\n";
}

void appendCurves(std::string& text) {
    text += "  " + std::string(curveUsage) + " — " + std::string(curveSummary) + "\n";
    for (const CommandEntry& curve : curveCommands())
        appendCommand(text, "curve " + std::string(curve.name), curve);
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

std::string helpText(std::string_view command) {
    std::string text = std::string(programName()) + " — " + std::string(programSummary()) +
                       "\n\nИспользование: " + std::string(usageLine) + "\n\n" +
                       std::string(valuesNote) + "\n\n";
    if (const CommandEntry* task = taskNamed(command)) {
        appendCommand(text, task->name, *task);
    } else if (command == "curve") {
        appendCurves(text);
    } else {
        text += "Команды:\n";
        for (const CommandEntry& task : taskCommands())
            appendCommand(text, task.name, task);
        appendCurves(text);
    }
    text += "\nОбщие параметры (до или после команды):\n";
    appendOptions(text, commonOptions());
    text += "\n" + std::string(exitNote) + "\n";
    return text;
}

std::string manualPage(std::string_view version) {
    std::string page = ".TH ATTENUATOR\\-CLI 1 \"\" \"" + roff(version) +
                       "\" \"Команды пользователя\"\n.SH ИМЯ\n" + roff(programName()) + " \\- " +
                       roff(programSummary()) + "\n.SH СИНТАКСИС\n.B " + roff(usageLine) +
                       "\n.SH ОПИСАНИЕ\n" + roff(valuesNote) + "\n.SH КОМАНДЫ\n";
    for (const CommandEntry& task : taskCommands())
        appendManualCommand(page, task.name, task);
    page += ".SS " + roff(curveUsage) + "\n" + roff(curveSummary) + ".\n";
    for (const CommandEntry& curve : curveCommands())
        appendManualCommand(page, "curve " + std::string(curve.name), curve);
    page += ".SH ОБЩИЕ ПАРАМЕТРЫ\n";
    appendManualOptions(page, commonOptions());
    page += ".SH КОД ЗАВЕРШЕНИЯ\n" + roff(exitNote) + "\n";
    return page;
}

} // namespace cli
