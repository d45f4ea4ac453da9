// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/spread_command.h"

#include "cli/joint_commands.h"
#include "tasks/spread_task.h"

#include <array>
#include <vector>

namespace cli {

namespace {

constexpr std::array toleranceOptions{
    OptionEntry{"sigma-offset", "МКМ", "0",
                "СКО смещения сердцевины каждого волокна по каждой оси, мкм"},
    OptionEntry{"sigma-tilt", "ГРАД", "0", "СКО наклона каждого волокна по каждой оси, градусы"},
    OptionEntry{"sigma-gap", "МКМ", "0", "СКО зазора, мкм (зазор меньше 0 считается нулём)"},
    OptionEntry{"sigma-mfd", "МКМ", "0", "СКО диаметра модового поля каждого волокна, мкм"},
    OptionEntry{"samples", "N", "1000000", "число случайных сопряжений, от 1 до 100000000"},
    OptionEntry{"seed", "S", "1",
                "начальное число: одно и то же даёт одни и те же байты при любом числе потоков"},
};

const std::vector<OptionEntry>& spreadFieldOptions() {
    static const std::vector<OptionEntry> options = [] {
        std::vector<OptionEntry> all(jointFieldEntries().begin(), jointFieldEntries().end());
        all.insert(all.end(), toleranceOptions.begin(), toleranceOptions.end());
        return all;
    }();
    return options;
}

const std::array<OptionEntry, 5>& spreadFlags() {
    static const std::array<OptionEntry, 5> flags{
        OptionEntry{"threads", "N", "", "число потоков (по умолчанию — все процессоры)"},
        OptionEntry{"value", "", "",
                    "одной строкой: среднее, СКО, медиана, 97 % и максимум через табуляцию"},
        OptionEntry{"histogram", "", "",
                    "вместо статистики — гистограмма: нижняя граница, верхняя граница, число"},
        OptionEntry{"bin", "ДБ", "", "ширина интервала гистограммы, дБ (по умолчанию — по данным)"},
        jointPrecisionEntry(),
    };
    return flags;
}

const CommandEntry& command() {
    static const CommandEntry entry{
        "spread",
        "разброс затухания одномодового соединения по допускам: случайные сопряжения, среднее, "
        "СКО, медиана, 97 %, максимум и класс по IEC 61755-1 (B, C, D или «ниже D»)",
        spreadFieldOptions(), spreadFlags(),
        "attenuator-cli spread --gap 30 --sigma-offset 0.3 --sigma-gap 1"};
    return entry;
}

void refuseConflicts(const OptionTexts& options) {
    if (options.given("value") && options.given("histogram"))
        throw UsageError("--value и --histogram не задаются вместе: команда печатает одно");
    if (options.given("bin") && !options.given("histogram"))
        throw UsageError("--bin задаётся вместе с --histogram");
}

tasks::SpreadFieldTexts spreadFields(const OptionTexts& options) {
    return {.joint = jointFields(options),
            .sigmaOffset = options.text("sigma-offset"),
            .sigmaTilt = options.text("sigma-tilt"),
            .sigmaGap = options.text("sigma-gap"),
            .sigmaMfd = options.text("sigma-mfd"),
            .samples = options.text("samples"),
            .seed = options.text("seed")};
}

} // namespace

const CommandEntry& spreadCommand() {
    return command();
}

Outcome runSpreadCommand(const OptionTexts& options, std::string_view separator) {
    refuseConflicts(options);
    const tasks::JointPrecision precision = precisionOf(options);
    const tasks::SpreadFieldTexts fields = spreadFields(options);
    const tasks::SpreadInputs inputs = tasks::readSpread(
        fields, {.threads = options.text("threads"), .binWidth = options.text("bin")}, separator);
    const tasks::SpreadResult result = tasks::spreadRun(fields, inputs, separator, precision);
    if (options.given("histogram"))
        return {.lines = result.histogram};
    if (options.given("value"))
        return {.lines = {result.values}};
    return {.lines = result.statistics, .report = result.report};
}

} // namespace cli
