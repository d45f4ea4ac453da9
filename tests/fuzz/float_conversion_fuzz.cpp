// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field text with either decimal separator either converts to the correctly rounded value it
// shows, raises "Floating point overflow" beyond the double range, or raises the exact error.
// The first byte chooses the separator; strtod on the C form is the reference.

#include "core/conversion.h"
#include "core/errors.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char* separator = (data[0] & 1) != 0 ? "," : ".";
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string c = fuzz::cFloatText(text, separator);
    const double expected = c.empty() ? 0 : std::strtod(c.c_str(), nullptr);
    try {
        const double value = core::convertFloat(text, separator);
        fuzz::require(!c.empty(), "a text outside the grammar converts", text);
        fuzz::require(!std::isinf(expected), "a text beyond the double range converts", text);
        fuzz::require(std::memcmp(&value, &expected, sizeof value) == 0,
                      "the value is the correctly rounded one", text);
    } catch (const core::ConversionError& error) {
        fuzz::require(c.empty(), "a text in the grammar is refused", text);
        fuzz::require(error.message() == "'" + text + "' is not a valid floating point value",
                      "the refusal names the text", text);
    } catch (const core::ArithmeticFault& fault) {
        fuzz::require(!c.empty() && std::isinf(expected), "an overflow within the range", text);
        fuzz::require(fault.message() == "Floating point overflow", "the overflow's text", text);
    }
    return 0;
}
