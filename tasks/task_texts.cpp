// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/task_texts.h"

#include "core/number_format.h"

namespace tasks {

namespace {

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

Lines radialReportLines(std::int32_t radius, std::int32_t offset, std::string_view kindText,
                        std::string_view attenuationShown) {
    return {
        joined({"Радиус сердцевины = ", std::to_string(radius), " мкм"}),
        joined({"Смещение = ", std::to_string(offset), " мкм"}),
        joined({"Вид волокна: ", kindText}),
        joined({"Затухание ", attenuationShown, " дБ"}),
    };
}

Lines gapReportLines(const GapFieldTexts& fields, std::string_view kindText,
                     std::string_view attenuationShown) {
    return {
        joined({"Радиус сердцевины = ", fields.radius, " мкм"}),
        joined({"Расстояние между торцами волоконных световодов = ", fields.gap, " мкм"}),
        joined({"Вид волокна: ", kindText}),
        joined({"Показатель преломления среды = ", fields.medium}),
        joined({"Показатель преломления сердцевины = ", fields.core}),
        joined({"Показатель преломления оболочки = ", fields.cladding}),
        joined({"Затухание = ", attenuationShown, " дБ"}),
    };
}

Lines angularReportLines(const AngularFieldTexts& fields, std::string_view attenuationShown) {
    return {
        joined({"Угол рассогласования = ", fields.angle, " (градусы)"}),
        joined({"Показатель преломления среды = ", fields.medium}),
        joined({"Показатель преломления сердцевины = ", fields.core}),
        joined({"Показатель преломления оболочки = ", fields.cladding}),
        joined({"Затухание = ", attenuationShown, " дБ"}),
    };
}

std::string tableRow(std::int32_t radius, double value, std::string_view separator) {
    constexpr std::size_t blanksAfterRadius = 23;
    return std::to_string(radius) + std::string(blanksAfterRadius, ' ') +
           core::formatGeneral(value, separator);
}

Lines radialTableHeader(std::string_view attenuationText, std::string_view kindText) {
    return {
        joined({"Затухание = ", attenuationText, " дБ"}),
        "Вид волокна:",
        std::string(kindText),
        "Радиус сердцевины(мкм) Смещение(мкм)",
    };
}

// "реломления" and "Вид волокна:" without a blank are the program's own.
Lines gapTableHeader(const GapTableTexts& texts) {
    return {
        joined({"Затухание = ", texts.attenuation, " дБ"}),
        joined({"Показатель реломления среды = ", texts.medium}),
        joined({"Показатель преломления сердцевины = ", texts.core}),
        joined({"Показатель преломления оболочки = ", texts.cladding}),
        joined({"Вид волокна:", texts.kind}),
    };
}

std::string tiltAngleShown(std::int64_t angle, std::string_view separator) {
    return core::formatGeneral(static_cast<double>(angle), separator);
}

Lines tiltReportLines(const TiltFieldTexts& texts, std::int64_t angle, std::string_view separator) {
    return {
        joined({"Затухание = ", texts.attenuation, " дБ"}),
        joined({"Показатель реломления среды = ", texts.medium}),
        joined({"Показатель преломления сердцевины = ", texts.core}),
        joined({"Показатель преломления оболочки = ", texts.cladding}),
        joined({"Угол рассогласования = ", tiltAngleShown(angle, separator), " (градусы)"}),
    };
}

} // namespace tasks
