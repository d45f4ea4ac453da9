// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the fuzz targets: an independent reading of the field grammar and a failure that
// libFuzzer records with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void fail(const char* property, std::string_view input) {
    std::fprintf(stderr, "property broken: %s\ninput: '%.*s'\n", property,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

inline void require(bool holds, const char* property, std::string_view input) {
    if (!holds)
        fail(property, input);
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number of decimal digits at the start of `text`.
inline std::size_t digitRun(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    return count;
}

inline std::string_view withoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

// [+-] digits, nothing else.
inline bool isIntegerText(std::string_view text) {
    const std::string_view digits = withoutSign(text);
    return !digits.empty() && digitRun(digits) == digits.size();
}

// The text in C form ("1.5e3") if it is [+-] (digits [sep digits*] | sep digits) [(e|E) [+-]
// digits], else empty.
inline std::string cFloatText(std::string_view text, std::string_view separator) {
    std::string c(text.substr(0, text.size() - withoutSign(text).size()));
    std::string_view rest = withoutSign(text);
    const std::size_t whole = digitRun(rest);
    c.append(rest.substr(0, whole));
    rest.remove_prefix(whole);
    std::size_t fraction = 0;
    if (rest.substr(0, separator.size()) == separator) {
        rest.remove_prefix(separator.size());
        fraction = digitRun(rest);
        c += '.';
        c.append(rest.substr(0, fraction));
        rest.remove_prefix(fraction);
    }
    if (whole + fraction == 0)
        return {};
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        const std::string_view exponent = withoutSign(rest);
        const std::size_t digits = digitRun(exponent);
        if (digits == 0)
            return {};
        c += 'e';
        c.append(rest.substr(0, rest.size() - exponent.size() + digits));
        rest = exponent.substr(digits);
    }
    return rest.empty() ? c : std::string{};
}

} // namespace fuzz
