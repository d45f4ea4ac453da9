// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion.h"

#include "core/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace core {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSign(std::string_view text, std::size_t position) {
    return position < text.size() && (text[position] == '+' || text[position] == '-') ? position + 1
                                                                                      : position;
}

std::size_t skipDigits(std::string_view text, std::size_t position) {
    while (position < text.size() && isDigit(text[position]))
        ++position;
    return position;
}

[[noreturn]] void refuseFloat(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

// The float text in the C form ("-12.5e3"), or empty if it is not of the accepted form.
std::string plainFloatText(std::string_view text, std::string_view separator) {
    std::string plain;
    std::size_t position = skipSign(text, 0);
    plain.append(text.substr(0, position));
    std::size_t digitsEnd = skipDigits(text, position);
    std::size_t mantissaDigits = digitsEnd - position;
    plain.append(text.substr(position, digitsEnd - position));
    position = digitsEnd;
    if (!separator.empty() && text.substr(position, separator.size()) == separator) {
        position += separator.size();
        digitsEnd = skipDigits(text, position);
        mantissaDigits += digitsEnd - position;
        plain += '.';
        plain.append(text.substr(position, digitsEnd - position));
        position = digitsEnd;
    }
    if (mantissaDigits == 0)
        return {};
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        const std::size_t exponentStart = position + 1;
        const std::size_t exponentDigits = skipSign(text, exponentStart);
        const std::size_t exponentEnd = skipDigits(text, exponentDigits);
        if (exponentEnd == exponentDigits)
            return {};
        plain += 'e';
        plain.append(text.substr(exponentStart, exponentEnd - exponentStart));
        position = exponentEnd;
    }
    return position == text.size() ? plain : std::string{};
}

// The exponent's value, saturated at a magnitude that no text's digits can balance.
long long saturatedExponent(std::string_view text) {
    constexpr long long limit = 1'000'000'000'000'000LL;
    const std::size_t digitsStart = skipSign(text, 0);
    long long magnitude = 0;
    for (const char digit : text.substr(digitsStart))
        magnitude = std::min(limit, magnitude * 10 + (digit - '0'));
    return text[0] == '-' ? -magnitude : magnitude;
}

// Whether a text of the accepted form that did not fit a double is too large (else too small):
// writing its value as 0.d1d2... * 10^E, whether E is positive.
bool isBeyondRange(std::string_view plain) {
    const std::size_t exponentMark = plain.find('e');
    const long long exponent = exponentMark == std::string_view::npos
                                   ? 0
                                   : saturatedExponent(plain.substr(exponentMark + 1));
    const std::string_view mantissa = plain.substr(0, exponentMark);
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    const std::size_t point = mantissa.find('.');
    const std::size_t integerEnd = point == std::string_view::npos ? mantissa.size() : point;
    // Digits from the first significant one to the point; minus the zeros after the point.
    const long long leading = static_cast<long long>(integerEnd) -
                              static_cast<long long>(firstSignificant) +
                              (firstSignificant > integerEnd ? 1 : 0);
    return exponent + leading > 0;
}

} // namespace

std::int32_t convertInteger(std::string_view text) {
    const std::size_t digitsStart = skipSign(text, 0);
    const bool wellFormed =
        digitsStart < text.size() && skipDigits(text, digitsStart) == text.size();
    std::int32_t value = 0;
    if (wellFormed) {
        const char* first = text.data() + (text[0] == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

double convertFloat(std::string_view text, std::string_view decimalSeparator) {
    const std::string plain = plainFloatText(text, decimalSeparator);
    if (plain.empty())
        refuseFloat(text);
    const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (isBeyondRange(plain))
            throw ArithmeticFault(FaultKind::Overflow);
        return plain[0] == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != plain.data() + plain.size())
        refuseFloat(text);
    return value;
}

} // namespace core
