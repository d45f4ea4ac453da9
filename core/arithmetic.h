// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Extended arithmetic with faults.
//
// Every step of a model runs in long double (the x87 80-bit type on x86-64). Invalid
// operations, divisions by zero and overflows are faults, never NaN or infinity. Testing the
// floating-point flags after every step costs about twenty times the arithmetic, so a result is
// computed once unchecked, the flags are tested once, and only when one is set is the formula
// run again step by step to name the first faulting step:
//
//     double eta = core::evaluateChecked([&](auto step) {
//         long double q = step(static_cast<long double>(x) / a);
//         return step(static_cast<double>(1.0L - q));
//     });
//
// `step` returns its argument; in the step-by-step run it throws the fault of that step.

#include "core/errors.h"

#include <cfenv>
#include <cstdint>
#include <utility>

namespace core {

void clearFaultFlags() noexcept;

constexpr unsigned faultFlagBits = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Whether invalid, division by zero or overflow is raised in the x87 status word or in MXCSR.
// Read inline: the call into the C library would cost more than the test itself.
inline bool faultFlagsRaised() noexcept {
#if defined(__x86_64__)
    std::uint16_t x87Status;
    std::uint32_t sseStatus;
    asm volatile("fnstsw %0" : "=am"(x87Status));
    asm volatile("stmxcsr %0" : "=m"(sseStatus));
    return ((x87Status | sseStatus) & faultFlagBits) != 0;
#else
    return std::fetestexcept(static_cast<int>(faultFlagBits)) != 0;
#endif
}

// Whether the flags are raised once `value` is formed. The value passes through the statement
// that reads them, so neither the arithmetic that forms it nor the arithmetic that uses it can be
// moved to the other side of the test.
template <class Value> inline bool faultFlagsRaisedAfter(Value& value) noexcept {
#if defined(__x86_64__)
    std::uint16_t x87Status;
    std::uint32_t sseStatus;
    asm volatile("fnstsw %0\n\tstmxcsr %1" : "=am"(x87Status), "=m"(sseStatus), "+m"(value));
    return ((x87Status | sseStatus) & faultFlagBits) != 0;
#else
    asm volatile("" : "+m"(value));
    return std::fetestexcept(static_cast<int>(faultFlagBits)) != 0;
#endif
}

// Throws the fault named by the raised flags (invalid before division by zero before overflow).
[[noreturn]] void throwRaisedFault();

struct UncheckedStep {
    template <class Value> Value operator()(Value value) const noexcept { return value; }
};

struct CheckedStep {
    template <class Value> Value operator()(Value value) const {
        if (faultFlagsRaisedAfter(value))
            throwRaisedFault();
        return value;
    }
};

template <class Formula, class Step> auto runFormula(Formula& formula, Step step) {
    return formula(step);
}

// The step-by-step run as a call that no compiler can see through, a call through a volatile
// pointer: its arithmetic is its own, never shared with the first run's, and stays after the
// flags are cleared.
template <class Formula> auto runStepByStep(Formula& formula) {
    using Run = decltype(&runFormula<Formula, CheckedStep>);
    static constinit Run volatile run = &runFormula<Formula, CheckedStep>;
    return run(formula, CheckedStep{});
}

// Runs formula(step) and returns its result; throws the first fault of the formula.
// The first run is inline and unchecked; its result passes through the flag test, so all of
// its arithmetic is done before the test. The flags are not cleared first (that costs as much
// as a whole formula): flags left over from earlier code only cost a step-by-step run that finds
// no fault.
template <class Formula> [[gnu::always_inline]] inline auto evaluateChecked(Formula&& formula) {
    auto result = formula(UncheckedStep{});
    if (!faultFlagsRaisedAfter(result))
        return result;
    clearFaultFlags();
    result = runStepByStep(formula);
    if (faultFlagsRaised())
        throwRaisedFault();
    return result;
}

// 32-bit signed integer arithmetic; a result outside the range raises "Integer overflow".
std::int32_t checkedMultiply(std::int32_t left, std::int32_t right);
std::int32_t checkedAdd(std::int32_t left, std::int32_t right);
std::int32_t checkedSubtract(std::int32_t left, std::int32_t right);
std::int32_t checkedNegate(std::int32_t value);

// 10 raised to `exponent` in extended precision. A whole exponent is formed by repeated
// squaring and multiplying, with one reciprocal at the end for a negative exponent (so 10^0 is
// exactly 1 and 10^-1 the extended value nearest 0.1); any other exponent gives
// exp(exponent * ln 10). Raises the flags of its steps; the caller checks them.
long double powerOfTen(long double exponent) noexcept;

// The extended square root; a negative argument raises the invalid operation flag on every C
// runtime (MinGW's answers it with a NaN and no flag). The caller checks the flags.
long double squareRoot(long double value) noexcept;

} // namespace core
