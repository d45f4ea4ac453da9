// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field text either converts to the 32-bit integer it shows or raises the exact error.

#include "core/conversion.h"
#include "core/errors.h"
#include "tests/fuzz/fuzz_support.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool inRange = false;
    long long expected = 0;
    if (fuzz::isIntegerText(text)) {
        errno = 0;
        expected = std::strtoll(text.c_str(), nullptr, 10);
        inRange = errno == 0 && expected >= std::numeric_limits<std::int32_t>::min() &&
                  expected <= std::numeric_limits<std::int32_t>::max();
    }
    try {
        const std::int32_t value = core::convertInteger(text);
        fuzz::require(inRange, "a text outside the grammar or the range converts", text);
        fuzz::require(value == expected, "the value is the one shown", text);
    } catch (const core::ConversionError& error) {
        fuzz::require(!inRange, "a valid integer is refused", text);
        fuzz::require(error.message() == "'" + text + "' is not a valid integer value",
                      "the refusal names the text", text);
    }
    return 0;
}
