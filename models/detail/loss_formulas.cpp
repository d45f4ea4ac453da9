// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/detail/loss_formulas.h"

namespace models::detail {

double integerIndexDifference(std::int32_t n1, std::int32_t n2) {
    const std::int32_t numerator =
        core::checkedSubtract(core::checkedMultiply(n1, n1), core::checkedMultiply(n2, n2));
    const std::int32_t denominator = core::checkedMultiply(core::checkedAdd(n1, n1), n1);
    return core::evaluateChecked([&](auto step) {
        return step(static_cast<double>(
            step(static_cast<long double>(numerator) / static_cast<long double>(denominator))));
    });
}

} // namespace models::detail
