// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/spread_task.h"

#include <charconv>
#include <cmath>

namespace tasks {

namespace {

using models::JointInputError;

constexpr std::uint64_t mostThreads = 1024;

// A whole number from lowest to highest; the field's name leads the message otherwise.
std::uint64_t readWhole(std::string_view text, std::uint64_t lowest, std::uint64_t highest,
                        std::string_view field) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size())
        throw JointInputError(std::string(field) + ": «" + std::string(text) +
                              "» — не целое число");
    if (error == std::errc::result_out_of_range || value < lowest || value > highest)
        throw JointInputError(std::string(field) + ": должно быть от " + std::to_string(lowest) +
                              " до " + std::to_string(highest));
    return value;
}

models::JointTolerances readTolerances(const SpreadFieldTexts& fields, std::string_view separator) {
    return {.offset = readNumber(fields.sigmaOffset, separator, "Допуск смещения, мкм"),
            .tilt = readNumber(fields.sigmaTilt, separator, "Допуск наклона, градусы"),
            .gap = readNumber(fields.sigmaGap, separator, "Допуск зазора, мкм"),
            .modeFieldDiameter =
                readNumber(fields.sigmaMfd, separator, "Допуск диаметра модового поля, мкм")};
}

// Bin edges with at least 4 decimals, more for bins narrower than a thousandth.
std::string edgeText(double edge, double width, JointPrecision precision,
                     std::string_view separator) {
    if (precision == JointPrecision::Full)
        return jointNumber(edge, precision, separator);
    int decimals = 4;
    for (double scaled = width * 1e4; scaled < 1 && decimals < 17; scaled *= 10)
        ++decimals;
    char text[400];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), edge, std::chars_format::fixed, decimals);
    std::string shown(text, error == std::errc() ? end : text);
    if (const std::size_t point = shown.find('.'); point != std::string::npos)
        shown.replace(point, 1, separator);
    return shown;
}

Lines histogramLines(const models::Histogram& histogram, JointPrecision precision,
                     std::string_view separator) {
    Lines lines;
    for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin)
        lines.push_back(edgeText(histogram.edge(bin), histogram.width, precision, separator) +
                        "\t" +
                        edgeText(histogram.edge(bin + 1), histogram.width, precision, separator) +
                        "\t" + std::to_string(histogram.counts[bin]));
    return lines;
}

Lines toleranceLines(const SpreadFieldTexts& fields) {
    return {"Допуски (СКО): смещение каждого волокна по оси, мкм: " + fields.sigmaOffset,
            "  наклон каждого волокна по оси, градусы: " + fields.sigmaTilt,
            "  зазор, мкм: " + fields.sigmaGap,
            "  диаметр модового поля каждого волокна, мкм: " + fields.sigmaMfd,
            "Начальное число: " + fields.seed};
}

} // namespace

SpreadInputs readSpread(const SpreadFieldTexts& fields, const SpreadRunTexts& run,
                        std::string_view separator) {
    SpreadInputs inputs{
        .spread = {.nominal = readJoint(fields.joint, separator),
                   .tolerances = readTolerances(fields, separator),
                   .seed = readWhole(fields.seed, 0, UINT64_MAX, "Начальное число")},
        .request = {.samples =
                        readWhole(fields.samples, 1, models::maxSpreadSamples, "Число сопряжений")},
    };
    if (!run.threads.empty())
        inputs.request.threads = readWhole(run.threads, 1, mostThreads, "Число потоков");
    if (!run.binWidth.empty()) {
        inputs.request.binWidth = readNumber(run.binWidth, separator, "Ширина интервала, дБ");
        if (!(*inputs.request.binWidth > 0))
            throw JointInputError(models::histogramWidthMessage);
    }
    models::checkJointSpread(inputs.spread);
    return inputs;
}

std::string_view gradeName(models::AttenuationGrade grade) {
    switch (grade) {
    case models::AttenuationGrade::B:
        return "B";
    case models::AttenuationGrade::C:
        return "C";
    case models::AttenuationGrade::D:
        return "D";
    case models::AttenuationGrade::BelowD:
        break;
    }
    return "ниже D";
}

SpreadResult spreadRun(const SpreadFieldTexts& fields, const SpreadInputs& inputs,
                       std::string_view separator, JointPrecision precision,
                       models::SpreadRunControl* control) {
    SpreadResult result;
    result.outcome = models::jointSpread(inputs.spread, inputs.request, control);
    const models::SpreadStatistics& s = result.outcome.statistics;
    result.grade = gradeName(models::attenuationGrade(s));
    const auto number = [&](double value) { return jointNumber(value, precision, separator); };
    result.statistics = {
        "Сопряжений: " + std::to_string(s.samples),
        "Среднее, дБ: " + number(s.mean),
        "Стандартное отклонение, дБ: " + number(s.standardDeviation),
        "Медиана, дБ: " + number(s.median),
        "97 %, дБ: " + number(s.percentile97),
        "Максимум, дБ: " + number(s.maximum),
        "Класс по IEC 61755-1: " + result.grade,
    };
    result.values = number(s.mean) + "\t" + number(s.standardDeviation) + "\t" + number(s.median) +
                    "\t" + number(s.percentile97) + "\t" + number(s.maximum);
    result.histogram = histogramLines(result.outcome.histogram, precision, separator);
    result.report = {std::string(spreadTitle)};
    for (std::string& line :
         jointLines(fields.joint, models::jointLoss(inputs.spread.nominal), separator, precision))
        result.report.push_back(std::move(line));
    for (std::string& line : toleranceLines(fields))
        result.report.push_back(std::move(line));
    for (const std::string& line : result.statistics)
        result.report.push_back(line);
    return result;
}

} // namespace tasks
