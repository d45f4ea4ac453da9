// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spoken_number.h"

#include <QRegularExpression>

namespace toolkit {

namespace {

constexpr qsizetype spokenDigits = 6;

// Significant digits and where the decimal point stands among them: the value is
// 0.digits × 10^point.
struct Decimal {
    QString digits;
    qsizetype point;
};

// Drops the leading zeros; all zeros leave no digit.
Decimal withoutLeadingZeros(Decimal number) {
    while (!number.digits.isEmpty() && number.digits.front() == '0') {
        number.digits.remove(0, 1);
        --number.point;
    }
    return number;
}

// Rounds half up to the spoken digits; a carry past the first digit moves the point.
Decimal rounded(Decimal number) {
    if (number.digits.size() <= spokenDigits)
        return number;
    const bool up = number.digits.at(spokenDigits) >= '5';
    number.digits.truncate(spokenDigits);
    if (!up)
        return number;
    qsizetype position = spokenDigits - 1;
    while (position >= 0 && number.digits.at(position) == '9')
        number.digits[position--] = '0';
    if (position < 0) {
        number.digits.prepend('1');
        number.digits.chop(1);
        ++number.point;
    } else {
        number.digits[position] = QChar(number.digits.at(position).unicode() + 1);
    }
    return number;
}

QString fixedNotation(Decimal number, QChar separator) {
    while (number.digits.endsWith('0'))
        number.digits.chop(1);
    if (number.digits.isEmpty())
        return QStringLiteral("0");
    if (number.point <= 0)
        return QString("0") + separator + QString(-number.point, '0') + number.digits;
    if (number.point >= number.digits.size())
        return number.digits + QString(number.point - number.digits.size(), '0');
    return number.digits.left(number.point) + separator + number.digits.mid(number.point);
}

QString spoken(const QString& text, QChar separator, bool longNumbersToo) {
    static const QRegularExpression number(
        QStringLiteral("(-?)(\\d+)(?:([.,])(\\d+))?(?:[Ee]([+-]?\\d+))?"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        const QString whole = match.captured(2);
        const QString fraction = match.captured(4);
        const bool exponent = match.hasCaptured(5);
        const Decimal read = withoutLeadingZeros(
            {whole + fraction, whole.size() + (exponent ? match.captured(5).toLongLong() : 0)});
        if (!exponent && (!longNumbersToo || read.digits.size() <= spokenDigits))
            continue;
        const QChar point = match.hasCaptured(3) ? match.captured(3).front() : separator;
        const QString value = fixedNotation(rounded(read), point);
        result += text.mid(copied, match.capturedStart() - copied);
        result += (value == QLatin1String("0") ? QString() : match.captured(1)) + value;
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace

QString spokenNumbers(const QString& text, QChar separator) {
    return spoken(text, separator, true);
}

QString spokenENotation(const QString& text, QChar separator) {
    return spoken(text, separator, false);
}

} // namespace toolkit
