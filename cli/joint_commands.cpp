// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/joint_commands.h"

#include "tasks/joint_task.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace cli {

namespace {

constexpr std::array jointFieldOptions{
    OptionEntry{"wavelength", "НМ", "1550", "длина волны, нм (1310, 1550, 1625 …)"},
    OptionEntry{"mfd", "МКМ", "",
                "диаметр модового поля волокон, мкм (по умолчанию — ступенчатый эквивалент "
                "G.652: радиус 4.1 мкм, NA 0.12)"},
    OptionEntry{"mfd2", "МКМ", "", "диаметр модового поля второго волокна, мкм (с --mfd)"},
    OptionEntry{"core-radius", "МКМ", "",
                "радиус сердцевины волокон, мкм; с --na радиус модового поля по Маркузе"},
    OptionEntry{"na", "NA", "", "числовая апертура волокон (с --core-radius)"},
    OptionEntry{"medium", "N0", "1", "показатель преломления среды в зазоре"},
    OptionEntry{"offset", "МКМ", "0", "смещение второго волокна, мкм"},
    OptionEntry{"gap", "МКМ", "0", "зазор между торцами, мкм"},
    OptionEntry{"tilt", "ГРАД", "0",
                "наклон второго волокна, градусы; > 0 — от оси в сторону смещения"},
    OptionEntry{"fresnel", "N1", "",
                "учесть френелевское отражение на торцах при зазоре; N1 — показатель "
                "преломления сердцевины"},
};

constexpr OptionEntry precisionOption{
    "precision", "full", "", "full — 17 значащих цифр и «.» вместо 4 знаков после запятой"};

constexpr std::array jointFlags{
    OptionEntry{"value", "", "", "вместо отчёта — только затухание, дБ"},
    OptionEntry{"efficiency", "", "", "вместо отчёта — только коэффициент эффективности η"},
    OptionEntry{"spectrum", "", "",
                "вместо отчёта — таблица затухания по длинам волн 1260..1650 нм"},
    precisionOption,
};

// A command's own options, then the joint's fields.
template <std::size_t Own> constexpr auto withJointFields(const std::array<OptionEntry, Own>& own) {
    return [&]<std::size_t... O, std::size_t... J>(std::index_sequence<O...>,
                                                   std::index_sequence<J...>) {
        return std::array<OptionEntry, Own + sizeof...(J)>{own[O]..., jointFieldOptions[J]...};
    }
    (std::make_index_sequence<Own>{}, std::make_index_sequence<jointFieldOptions.size()>{});
}

constexpr auto solveFieldOptions = withJointFields(std::array{
    OptionEntry{"attenuation", "ДБ", "", "затухание, дБ, которое нужно получить"},
    OptionEntry{"for", "ВЕЛИЧИНА", "", "что подобрать: gap, offset или tilt"},
});

constexpr auto curveFieldOptions = withJointFields(std::array{
    OptionEntry{"over", "ВЕЛИЧИНА", "gap", "по чему: offset, gap, tilt или wavelength"},
    OptionEntry{"from", "X", "", "начало (по умолчанию 0; для wavelength 1260)"},
    OptionEntry{"to", "X", "", "конец (по умолчанию offset 10, gap 500, tilt 2, wavelength 1650)"},
    OptionEntry{"points", "N", "1001", "число точек, от 2 до 1000000"},
});

constexpr std::array csvFlag{
    OptionEntry{"csv", "", "",
                "данные для электронной таблицы (CSV, UTF-8 с BOM, заголовок — подписи осей)"},
};

constexpr std::array commands{
    CommandEntry{"joint",
                 "одномодовое соединение (гауссовы модовые поля): затухание и доля каждой "
                 "причины — рассогласования полей, смещения, зазора, наклона, отражения",
                 jointFieldOptions, jointFlags,
                 "attenuator-cli joint --wavelength 1310 --gap 50 --fresnel 1.468"},
    CommandEntry{"joint-solve",
                 "одномодовое соединение: зазор, смещение (мкм) или наклон (градусы) для "
                 "заданного затухания; код 1 и причина, если оно недостижимо",
                 solveFieldOptions, std::span<const OptionEntry>(&precisionOption, 1),
                 "attenuator-cli joint-solve --attenuation 5 --for gap"},
};

constexpr CommandEntry curve{
    "joint",
    "кривая одномодового соединения по смещению, зазору, наклону или длине волны (параметры "
    "команды joint)",
    curveFieldOptions, csvFlag,
    "attenuator-cli curve joint --over wavelength --gap 100 --points 40"};

} // namespace

tasks::JointFieldTexts jointFields(const OptionTexts& options) {
    return {.wavelength = options.text("wavelength"),
            .mfd = options.text("mfd"),
            .mfd2 = options.text("mfd2"),
            .coreRadius = options.text("core-radius"),
            .aperture = options.text("na"),
            .medium = options.text("medium"),
            .offset = options.text("offset"),
            .gap = options.text("gap"),
            .tilt = options.text("tilt"),
            .fresnel = options.text("fresnel")};
}

tasks::JointPrecision precisionOf(const OptionTexts& options) {
    if (!options.given("precision"))
        return tasks::JointPrecision::Shown;
    if (options.text("precision") != "full")
        throw UsageError("--precision: ожидается full, а не «" + options.text("precision") + "»");
    return tasks::JointPrecision::Full;
}

std::span<const OptionEntry> jointFieldEntries() {
    return jointFieldOptions;
}

const OptionEntry& jointPrecisionEntry() {
    return precisionOption;
}

namespace {

models::JointVariable variableOf(const OptionTexts& options, std::string_view option,
                                 bool wavelengthToo) {
    const std::string& name = options.text(option);
    const std::optional<models::JointVariable> variable = tasks::jointVariableNamed(name);
    if (!variable || (!wavelengthToo && *variable == models::JointVariable::Wavelength))
        throw UsageError(
            "--" + std::string(option) + ": ожидается " +
            (wavelengthToo ? "offset, gap, tilt или wavelength" : "gap, offset или tilt") +
            ", а не «" + name + "»");
    return *variable;
}

void refuseTwoResults(const OptionTexts& options) {
    int chosen = 0;
    for (const std::string_view flag : {"value", "efficiency", "spectrum"})
        chosen += options.given(flag) ? 1 : 0;
    if (chosen > 1)
        throw UsageError("--value, --efficiency и --spectrum не задаются вместе: команда печатает "
                         "одно");
}

Outcome joint(const OptionTexts& options, std::string_view separator) {
    refuseTwoResults(options);
    const tasks::JointPrecision precision = precisionOf(options);
    const tasks::JointFieldTexts fields = jointFields(options);
    if (options.given("spectrum"))
        return {.lines = tasks::jointSpectrumLines(fields, separator, precision)};
    const tasks::JointCalculation calculation =
        tasks::jointCalculation(fields, separator, precision);
    if (options.given("value"))
        return {.lines = {calculation.attenuation}};
    if (options.given("efficiency"))
        return {.lines = {calculation.efficiency}};
    return {.lines = calculation.report, .report = calculation.report};
}

Outcome jointSolve(const OptionTexts& options, std::string_view separator) {
    const tasks::JointPrecision precision = precisionOf(options);
    const models::JointVariable variable = variableOf(options, "for", false);
    const tasks::JointSolveResult result = tasks::jointSolve(
        jointFields(options), variable, options.text("attenuation"), separator, precision);
    if (!result.value)
        throw Notice{result.unreachable};
    return {.lines = {*result.value}, .report = result.report};
}

} // namespace

std::span<const CommandEntry> jointCommands() {
    return commands;
}

const CommandEntry& jointCurveCommand() {
    return curve;
}

Outcome runJointCommand(std::string_view name, const OptionTexts& options,
                        std::string_view separator) {
    return name == "joint" ? joint(options, separator) : jointSolve(options, separator);
}

tasks::CurveSource readJointCurve(const OptionTexts& options, std::string_view separator) {
    return tasks::jointCurveSource(
        jointFields(options), variableOf(options, "over", true),
        {.from = options.text("from"), .to = options.text("to"), .points = options.text("points")},
        separator);
}

} // namespace cli
