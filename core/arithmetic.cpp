// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arithmetic.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace core {

namespace {
constexpr long double ln10 = 2.302585092994045684017991454684364208L;
} // namespace

void clearFaultFlags() noexcept {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void throwRaisedFault() {
    const int raised = std::fetestexcept(static_cast<int>(faultFlagBits));
    clearFaultFlags();
    if (raised & FE_INVALID)
        throw ArithmeticFault(FaultKind::InvalidOperation);
    if (raised & FE_DIVBYZERO)
        throw ArithmeticFault(FaultKind::DivisionByZero);
    throw ArithmeticFault(FaultKind::Overflow);
}

std::int32_t checkedMultiply(std::int32_t left, std::int32_t right) {
    std::int32_t result;
    if (__builtin_mul_overflow(left, right, &result))
        throw ArithmeticFault::integerOverflow();
    return result;
}

std::int32_t checkedAdd(std::int32_t left, std::int32_t right) {
    std::int32_t result;
    if (__builtin_add_overflow(left, right, &result))
        throw ArithmeticFault::integerOverflow();
    return result;
}

std::int32_t checkedSubtract(std::int32_t left, std::int32_t right) {
    std::int32_t result;
    if (__builtin_sub_overflow(left, right, &result))
        throw ArithmeticFault::integerOverflow();
    return result;
}

std::int32_t checkedNegate(std::int32_t value) {
    return checkedSubtract(0, value);
}

namespace {
long double wholePowerOfTen(unsigned long long exponent) noexcept {
    long double result = 1.0L;
    long double base = 10.0L;
    while (exponent > 0) {
        while ((exponent & 1U) == 0) {
            exponent >>= 1U;
            base *= base;
        }
        --exponent;
        result *= base;
    }
    return result;
}
} // namespace

long double powerOfTen(long double exponent) noexcept {
    constexpr long double largestWholeExponent = std::numeric_limits<std::int32_t>::max();
    const bool whole = std::trunc(exponent) == exponent;
    if (whole && std::fabs(exponent) <= largestWholeExponent) {
        const long double power =
            wholePowerOfTen(static_cast<unsigned long long>(std::fabs(exponent)));
        return exponent < 0 ? 1.0L / power : power;
    }
    return std::exp(exponent * ln10);
}

long double squareRoot(long double value) noexcept {
    if (value < 0) {
        std::feraiseexcept(FE_INVALID);
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return std::sqrt(value);
}

} // namespace core
