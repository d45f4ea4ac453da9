// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"

namespace core {

namespace {

const char* faultMessage(FaultKind kind) {
    switch (kind) {
    case FaultKind::InvalidOperation:
        return "Invalid floating point operation";
    case FaultKind::DivisionByZero:
        return "Floating point division by zero";
    case FaultKind::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

} // namespace

ArithmeticFault::ArithmeticFault(FaultKind kind)
    : ArithmeticFault(faultMessage(kind), false) {}

ArithmeticFault::ArithmeticFault(const std::string& message, bool integerOverflow)
    : CommandError(message)
    , integerOverflow_(integerOverflow) {}

ArithmeticFault ArithmeticFault::integerOverflow() {
    return ArithmeticFault("Integer overflow", true);
}

} // namespace core
