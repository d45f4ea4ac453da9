// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/number_text.h"

#include "core/conversion.h"
#include "core/number_format.h"

#include <QLocale>

namespace toolkit {

NumberText::NumberText(const QString& decimalSeparator)
    : separator_(decimalSeparator.toStdString()) {}

NumberText NumberText::fromSystemLocale() {
    const std::string symbol = QLocale::system().decimalPoint().toStdString();
    return NumberText(QString::fromUtf8(core::usableDecimalSeparator(symbol)));
}

QString NumberText::format(double value) const {
    return QString::fromStdString(core::formatGeneral(value, separator_));
}

std::int32_t NumberText::toInteger(const QString& text) const {
    return core::convertInteger(text.toStdString());
}

double NumberText::toFloat(const QString& text) const {
    return core::convertFloat(text.toStdString(), separator_);
}

} // namespace toolkit
