// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace toolkit {

// Conversions between field texts and numbers with one decimal separator, taken once.
class NumberText {
public:
    explicit NumberText(const QString& decimalSeparator);
    // The separator of the user's locale (LC_NUMERIC / LANG).
    static NumberText fromSystemLocale();

    QString decimalSeparator() const { return QString::fromStdString(separator_); }
    QString format(double value) const;
    std::int32_t toInteger(const QString& text) const;
    double toFloat(const QString& text) const;

private:
    std::string separator_;
};

} // namespace toolkit
