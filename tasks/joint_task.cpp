// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/joint_task.h"

#include "core/conversion.h"
#include "tasks/curve_texts.h"

#include <charconv>
#include <utility>

namespace tasks {

namespace {

using models::JointInputError;
using models::JointVariable;

constexpr int shownDecimals = 4;
constexpr int efficiencyDecimals = 6;

std::string fixed(double value, int decimals, std::string_view separator) {
    char text[400];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    std::string shown(text, error == std::errc() ? end : text);
    // A share rounded to nothing is no loss, whatever the sign of its rounding.
    if (shown.find_first_not_of("-0.") == std::string::npos && shown.starts_with('-'))
        shown.erase(0, 1);
    if (const std::size_t point = shown.find('.'); point != std::string::npos)
        shown.replace(point, 1, separator);
    return shown;
}

std::string numberWith(double value, JointPrecision precision, std::string_view separator,
                       int decimals) {
    if (precision == JointPrecision::Full) {
        std::string text;
        appendFullPrecision(text, value, ".");
        return text;
    }
    return fixed(value, decimals, separator);
}

models::FibreModeField diameterFibre(std::string_view text, std::string_view separator,
                                     std::string_view field) {
    return models::ModeFieldDiameter{readNumber(text, separator, field)};
}

void readFibres(const JointFieldTexts& fields, std::string_view separator,
                models::SingleModeJoint& joint) {
    const bool byDiameter = !fields.mfd.empty() || !fields.mfd2.empty();
    const bool byCore = !fields.coreRadius.empty() || !fields.aperture.empty();
    if (byDiameter && byCore)
        throw JointInputError("Задайте либо диаметр модового поля, либо радиус сердцевины и "
                              "числовую апертуру");
    if (byDiameter) {
        if (fields.mfd.empty())
            throw JointInputError("Диаметр модового поля второго волокна задаётся вместе с "
                                  "диаметром первого");
        joint.first = diameterFibre(fields.mfd, separator, "Диаметр модового поля, мкм");
        joint.second = fields.mfd2.empty() ? joint.first
                                           : diameterFibre(fields.mfd2, separator,
                                                           "Диаметр модового поля второго "
                                                           "волокна, мкм");
    } else if (byCore) {
        if (fields.coreRadius.empty() || fields.aperture.empty())
            throw JointInputError("Радиус сердцевины и числовая апертура задаются вместе");
        joint.first = joint.second = models::StepIndexCore{
            .radius = readNumber(fields.coreRadius, separator, "Радиус сердцевины, мкм"),
            .numericalAperture = readNumber(fields.aperture, separator, "Числовая апертура")};
    }
}

std::string fibreLine(int number, const models::ModeFieldRadius& radius, std::string_view separator,
                      JointPrecision precision) {
    std::string line = "Волокно " + std::to_string(number) + ": радиус модового поля, мкм: " +
                       numberWith(radius.radius, precision, separator, shownDecimals);
    if (radius.normalizedFrequency)
        line += " (по формуле Маркузе, V = " +
                numberWith(*radius.normalizedFrequency, precision, separator, shownDecimals) + ")";
    return line;
}

// Both fibres have the same core when the radius follows from one.
std::string marcuseWarning(const models::ModeFieldRadius& radius, std::string_view separator) {
    return "V = " + fixed(*radius.normalizedFrequency, shownDecimals, separator) +
           " вне области применимости формулы Маркузе (0" + std::string(separator) + "8 < V < 2" +
           std::string(separator) + "5): радиус модового поля приближённый";
}

} // namespace

Lines jointLines(const JointFieldTexts& fields, const models::JointLoss& loss,
                 std::string_view separator, JointPrecision precision) {
    Lines lines{std::string(jointTitle),
                "Длина волны, нм: " + fields.wavelength,
                fibreLine(1, loss.first, separator, precision),
                fibreLine(2, loss.second, separator, precision),
                "Показатель преломления среды n0: " + fields.medium,
                "Смещение, мкм: " + fields.offset,
                "Зазор, мкм: " + fields.gap,
                "Наклон, градусы: " + fields.tilt};
    lines.push_back(fields.fresnel.empty() ? std::string("Френелевское отражение: не учтено")
                                           : "Френелевское отражение: n1 = " + fields.fresnel);
    return lines;
}

namespace {

struct VariableTexts {
    JointVariable variable;
    std::string_view name;
    std::string_view caption;
    std::string_view atValues; // "при зазоре от 0 до"
    std::string_view unit;     // after the search limit
    CurveTitles titles;
    std::string_view from;
    std::string_view to;
};

constexpr std::array variableTexts{
    VariableTexts{JointVariable::Offset, "offset", "смещение, мкм", "при смещении от 0 до", "мкм",
                  CurveTitles{"Смещение, мкм", "Одномодовое соединение: затухание от "
                                               "смещения"},
                  "0", "10"},
    VariableTexts{JointVariable::Gap, "gap", "зазор, мкм", "при зазоре от 0 до", "мкм",
                  CurveTitles{"Зазор, мкм", "Одномодовое соединение: затухание от зазора"}, "0",
                  "500"},
    VariableTexts{JointVariable::Tilt, "tilt", "наклон, градусы", "при наклоне от 0 до", "градусов",
                  CurveTitles{"Наклон, градусы", "Одномодовое соединение: затухание от наклона"},
                  "0", "2"},
    VariableTexts{JointVariable::Wavelength, "wavelength", "длина волны, нм", "", "нм",
                  CurveTitles{"Длина волны, нм", "Одномодовое соединение: спектр затухания"},
                  "1260", "1650"},
};

const VariableTexts& textsOf(JointVariable variable) {
    return variableTexts[static_cast<std::size_t>(variable)];
}

constexpr std::string_view defaultCurvePoints = "1001";

} // namespace

double readNumber(std::string_view text, std::string_view separator, std::string_view field) {
    if (text.empty())
        throw JointInputError(std::string(field) + ": значение не задано");
    try {
        return core::convertFloat(text, separator);
    } catch (const core::CommandError&) {
        throw JointInputError(std::string(field) + ": «" + std::string(text) + "» — не число");
    }
}

std::string jointNumber(double value, JointPrecision precision, std::string_view separator) {
    return numberWith(value, precision, separator, shownDecimals);
}

models::SingleModeJoint readJoint(const JointFieldTexts& fields, std::string_view separator) {
    models::SingleModeJoint joint;
    joint.wavelength = readNumber(fields.wavelength, separator, "Длина волны, нм");
    readFibres(fields, separator, joint);
    joint.mediumIndex = readNumber(fields.medium, separator, "Показатель преломления среды");
    joint.offsetX = readNumber(fields.offset, separator, "Смещение, мкм");
    joint.gap = readNumber(fields.gap, separator, "Зазор, мкм");
    joint.tiltX = readNumber(fields.tilt, separator, "Наклон, градусы");
    if (!fields.fresnel.empty())
        joint.coreIndex =
            readNumber(fields.fresnel, separator, "Показатель преломления сердцевины");
    return joint;
}

JointCalculation jointCalculation(const JointFieldTexts& fields, std::string_view separator,
                                  JointPrecision precision) {
    const models::SingleModeJoint joint = readJoint(fields, separator);
    const models::JointLoss loss = models::jointLoss(joint);
    JointCalculation calculation{
        .joint = joint,
        .loss = loss,
        .efficiency = numberWith(loss.efficiency, precision, separator, efficiencyDecimals),
        .attenuation = jointNumber(loss.attenuation, precision, separator),
        .shares = {{{"рассогласование модовых полей",
                     jointNumber(loss.shares.mismatch, precision, separator)},
                    {"смещение", jointNumber(loss.shares.offset, precision, separator)},
                    {"зазор", jointNumber(loss.shares.gap, precision, separator)},
                    {"наклон", jointNumber(loss.shares.tilt, precision, separator)},
                    {"френелевское отражение",
                     jointNumber(loss.shares.fresnel, precision, separator)}}},
        .warnings = {},
        .report = jointLines(fields, loss, separator, precision),
    };
    if (loss.first.outsideMarcuseRange())
        calculation.warnings.push_back(marcuseWarning(loss.first, separator));
    Lines& report = calculation.report;
    report.push_back("Коэффициент эффективности: " + calculation.efficiency);
    report.push_back("Затухание A, дБ: " + calculation.attenuation);
    for (const auto& [cause, share] : calculation.shares)
        report.push_back("  " + std::string(cause) + ", дБ: " + share);
    for (const std::string& warning : calculation.warnings)
        report.push_back("Предупреждение. " + warning);
    return calculation;
}

std::optional<JointVariable> jointVariableNamed(std::string_view name) {
    for (const VariableTexts& texts : variableTexts)
        if (texts.name == name)
            return texts.variable;
    return std::nullopt;
}

std::string_view jointVariableName(JointVariable variable) {
    return textsOf(variable).name;
}

std::string_view jointVariableCaption(JointVariable variable) {
    return textsOf(variable).caption;
}

JointSolveResult jointSolve(const JointFieldTexts& fields, JointVariable variable,
                            std::string_view target, std::string_view separator,
                            JointPrecision precision) {
    const double attenuation = readNumber(target, separator, "Затухание, дБ");
    const models::SingleModeJoint joint = readJoint(fields, separator);
    const models::JointSolution solution = models::solveJoint(joint, variable, attenuation);
    const VariableTexts& texts = textsOf(variable);
    const std::string shownTarget = jointNumber(attenuation, precision, separator);
    JointSolveResult result;
    if (solution.value) {
        result.value = jointNumber(*solution.value, precision, separator);
    } else {
        const bool below = attenuation < solution.lowestAttenuation;
        result.unreachable =
            "Затухание " + shownTarget + " дБ недостижимо: " + std::string(texts.atValues) + " " +
            fixed(models::searchLimit(variable), 0, separator) + " " + std::string(texts.unit) +
            " затухание " + (below ? "не меньше " : "не больше ") +
            jointNumber(below ? solution.lowestAttenuation : solution.highestAttenuation, precision,
                        separator) +
            " дБ";
    }
    const models::JointLoss loss = models::jointLoss(models::withVariable(joint, variable, 0));
    result.report = jointLines(fields, loss, separator, precision);
    result.report.push_back("Для затухания " + shownTarget + " дБ " + std::string(texts.caption) +
                            ": " + (result.value ? *result.value : result.unreachable));
    return result;
}

Lines jointSpectrumLines(const JointFieldTexts& fields, std::string_view separator,
                         JointPrecision precision) {
    Lines lines{"Длина волны, нм\tЗатухание, дБ"};
    bool outside = false;
    for (const models::SpectrumRow& row : models::jointSpectrum(readJoint(fields, separator))) {
        lines.push_back(fixed(row.wavelength, 0, separator) + "\t" +
                        jointNumber(row.attenuation, precision, separator) +
                        (row.outsideMarcuseRange ? " *" : ""));
        outside = outside || row.outsideMarcuseRange;
    }
    if (outside)
        lines.push_back("* V вне области применимости формулы Маркузе (0" + std::string(separator) +
                        "8 < V < 2" + std::string(separator) + "5)");
    return lines;
}

CurveSource jointCurveSource(const JointFieldTexts& fields, JointVariable over,
                             const JointCurveTexts& range, std::string_view separator) {
    const VariableTexts& texts = textsOf(over);
    return {
        .titles = texts.titles,
        .parameters = {"Длина волны " + fields.wavelength + " нм"},
        .points =
            [fields, over, range, separator = std::string(separator),
             &texts](const models::CurvePointSink& sink) {
                const models::SingleModeJoint joint = readJoint(fields, separator);
                const double from = readNumber(range.from.empty() ? texts.from : range.from,
                                               separator, "Начало диапазона");
                const double to = readNumber(range.to.empty() ? texts.to : range.to, separator,
                                             "Конец диапазона");
                const std::string_view pointsText =
                    range.points.empty() ? defaultCurvePoints : std::string_view(range.points);
                std::int32_t points = 0;
                try {
                    points = core::convertInteger(pointsText);
                } catch (const core::CommandError&) {
                    throw JointInputError("Число точек: «" + std::string(pointsText) +
                                          "» — не целое число");
                }
                if (points < 2)
                    throw JointInputError("Точек должно быть не меньше 2");
                models::jointLossCurve(joint, {over, from, to, static_cast<std::size_t>(points)},
                                       sink);
            },
    };
}

} // namespace tasks
