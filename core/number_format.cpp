// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

namespace core {

namespace {

constexpr int significantDigits = 15;

// The shown digits: value = 0.d1d2... x 10^exponent.
struct Decimal {
    std::array<char, significantDigits> digits;
    int count; // without trailing zeros, at least one
    int exponent;
};

// The digits of `magnitude` correctly rounded to `precision` digits after the first, written
// into `buffer`, and the exponent: value = 0.digits x 10^exponent.
template <std::size_t Size>
std::string_view scientificDigits(std::array<char, Size>& buffer, double magnitude, int precision,
                                  int& exponent) {
    char* const end = std::to_chars(buffer.data(), buffer.data() + Size, magnitude,
                                    std::chars_format::scientific, precision)
                          .ptr;
    // "d.ddd...e-XX": the point at 1, then the digits up to the exponent mark.
    char* const mark = std::find(buffer.data(), end, 'e');
    int decimalExponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, decimalExponent);
    exponent = decimalExponent + 1;
    buffer[1] = buffer[0];
    return {buffer.data() + 1, static_cast<std::size_t>(mark - buffer.data() - 1)};
}

// Whether the exact value's digits after the 15th make it round up (the 16th is 5 or more).
// 17 correctly rounded digits decide it unless their last two are "50": the exact tail then
// lies within 0.005 of the half. 41 digits decide it unless they read "5" and zeros from the
// 16th on; only the exact expansion (800 digits hold every double's) tells that case.
bool roundsUp(double magnitude, std::string_view seventeenDigits) {
    if (seventeenDigits.substr(significantDigits, 2) != "50")
        return seventeenDigits[significantDigits] >= '5';
    int exponent = 0;
    std::array<char, 64> longer{};
    const std::string_view digits = scientificDigits(longer, magnitude, 40, exponent);
    if (digits.find_first_not_of('0', significantDigits + 1) != std::string_view::npos)
        return digits[significantDigits] >= '5';
    std::array<char, 1100> exact{};
    return scientificDigits(exact, magnitude, 800, exponent)[significantDigits] >= '5';
}

// The value cut to 15 digits and rounded half up from its exact decimal expansion.
Decimal roundedDecimal(double magnitude) {
    Decimal decimal{};
    if (const std::optional<SignificantDigits> fast =
            exactSignificantDigits(magnitude, significantDigits, DigitRounding::HalfUp)) {
        writeDigits(decimal.digits.data(), fast->digits, significantDigits);
        decimal.exponent = fast->exponent;
        decimal.count = significantDigits;
        while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0')
            --decimal.count;
        return decimal;
    }
    std::array<char, 32> buffer{};
    const std::string_view digits =
        scientificDigits(buffer, magnitude, significantDigits + 1, decimal.exponent);
    std::copy_n(digits.begin(), significantDigits, decimal.digits.begin());
    if (roundsUp(magnitude, digits)) {
        int position = significantDigits - 1;
        while (position >= 0 && decimal.digits[position] == '9')
            decimal.digits[position--] = '0';
        if (position < 0) {
            decimal.digits[0] = '1';
            ++decimal.exponent;
        } else {
            ++decimal.digits[position];
        }
    }
    decimal.count = significantDigits;
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
    return decimal;
}

char* put(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

char* zeros(char* out, int count) {
    return std::fill_n(out, std::max(count, 0), '0');
}

char* fixedNotation(char* out, const Decimal& decimal, std::string_view separator) {
    const std::string_view digits(decimal.digits.data(), static_cast<std::size_t>(decimal.count));
    if (decimal.exponent <= 0) {
        *out++ = '0';
        out = put(out, separator);
        out = zeros(out, -decimal.exponent);
        return put(out, digits);
    }
    if (decimal.exponent >= decimal.count)
        return zeros(put(out, digits), decimal.exponent - decimal.count);
    const auto integerDigits = static_cast<std::size_t>(decimal.exponent);
    out = put(out, digits.substr(0, integerDigits));
    out = put(out, separator);
    return put(out, digits.substr(integerDigits));
}

char* scientificNotation(char* out, const Decimal& decimal, std::string_view separator) {
    *out++ = decimal.digits[0];
    if (decimal.count > 1) {
        out = put(out, separator);
        out = put(out, std::string_view(decimal.digits.data() + 1,
                                        static_cast<std::size_t>(decimal.count - 1)));
    }
    *out++ = 'E';
    return std::to_chars(out, out + 5, decimal.exponent - 1).ptr;
}

} // namespace

std::string_view usableDecimalSeparator(std::string_view localeSymbol) {
    return localeSymbol == "," ? "," : ".";
}

std::optional<SignificantDigits> exactSignificantDigits(double magnitude, int count,
                                                        DigitRounding rounding) {
    using Wide = unsigned __int128;
    // 10^22 times a 53-bit significand stays below 2^127.
    constexpr int largestScale = 22;
    static constexpr std::array<Wide, largestScale + 1> powersOfTen = [] {
        std::array<Wide, largestScale + 1> powers{};
        Wide power = 1;
        for (Wide& each : powers) {
            each = power;
            power *= 10;
        }
        return powers;
    }();
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    // magnitude = significand / 2^shift exactly; denormals and whole numbers from 2^52 left out.
    const int shift = 1075 - biasedExponent;
    if (biasedExponent == 0 || shift <= 0 || shift > 127)
        return std::nullopt;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                    << 52;
    // 0.d1d2... x 10^exponent: lg of the value lies in [(b - 1) lg 2, b lg 2), b = its binary
    // exponent; the estimate is the exponent or one below it.
    int exponent = static_cast<int>(std::floor((biasedExponent - 1023) * 0.30102999566398120)) + 1;
    const Wide limit = powersOfTen[static_cast<std::size_t>(count)];
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int scale = count - exponent;
        if (scale < 0 || scale > largestScale)
            return std::nullopt;
        const Wide product = Wide{significand} * powersOfTen[static_cast<std::size_t>(scale)];
        const Wide whole = product >> shift;
        if (whole >= limit)
            continue;
        const Wide rest = product - (whole << shift);
        const Wide half = Wide{1} << (shift - 1);
        const bool up = rounding == DigitRounding::HalfUp
                            ? rest >= half
                            : rest > half || (rest == half && (whole & 1) != 0);
        auto digits = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
        if (digits == limit) {
            digits /= 10;
            ++exponent;
        }
        return SignificantDigits{digits, exponent};
    }
    return std::nullopt;
}

namespace {

// Up to 9 digits, two at a time, in 32-bit arithmetic.
void writeShortDigits(char* out, std::uint32_t digits, int count) {
    static constexpr std::array<char, 200> pairs = [] {
        std::array<char, 200> table{};
        for (int value = 0; value < 100; ++value) {
            table[static_cast<std::size_t>(2 * value)] = static_cast<char>('0' + value / 10);
            table[static_cast<std::size_t>(2 * value + 1)] = static_cast<char>('0' + value % 10);
        }
        return table;
    }();
    int position = count;
    while (position >= 2) {
        const std::size_t pair = (digits % 100) * 2;
        digits /= 100;
        position -= 2;
        out[position] = pairs[pair];
        out[position + 1] = pairs[pair + 1];
    }
    if (position == 1)
        out[0] = static_cast<char>('0' + digits % 10);
}

} // namespace

char* writeDigits(char* out, std::uint64_t digits, int count) {
    constexpr int lowCount = 8;
    constexpr std::uint64_t lowLimit = 100'000'000;
    if (count <= lowCount) {
        writeShortDigits(out, static_cast<std::uint32_t>(digits), count);
        return out + count;
    }
    writeShortDigits(out, static_cast<std::uint32_t>(digits / lowLimit), count - lowCount);
    writeShortDigits(out + count - lowCount, static_cast<std::uint32_t>(digits % lowLimit),
                     lowCount);
    return out + count;
}

char* formatGeneral(char* out, double value, std::string_view decimalSeparator) {
    if (value == 0)
        return put(out, "0");
    if (std::isnan(value))
        return put(out, "NAN");
    if (std::isinf(value))
        return put(out, value < 0 ? "-INF" : "INF");
    const Decimal decimal = roundedDecimal(std::fabs(value));
    if (value < 0)
        *out++ = '-';
    const bool fixed = decimal.exponent >= -3 && decimal.exponent <= 15;
    return fixed ? fixedNotation(out, decimal, decimalSeparator)
                 : scientificNotation(out, decimal, decimalSeparator);
}

std::string formatGeneral(double value, std::string_view decimalSeparator) {
    std::string text(generalFormatMaxLength + decimalSeparator.size(), '\0');
    text.resize(static_cast<std::size_t>(formatGeneral(text.data(), value, decimalSeparator) -
                                         text.data()));
    return text;
}

} // namespace core
