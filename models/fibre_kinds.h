// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fibre kinds of the radial offset model: what the windows show of each kind and its profile
// coefficient k. Texts are UTF-8; the command line and the windows take them from here.

#include <array>
#include <cstddef>
#include <string_view>

namespace models {

// In the order of the windows' lists and menus.
enum class RadialFibreKind { StepUniform, StepCladdingModes, GradedUniform, GradedCladdingModes };

struct FibreKindDescriptor {
    RadialFibreKind kind;
    // As the kind lists show it and the reports write it. The first two lack the space in
    // "профилем показателя" and the fourth has a double space before "учетом": stored reports
    // carry these texts, so they stay as they are.
    std::string_view listText;
    // The item of the "Вид волокна" submenu, spelt correctly.
    std::string_view menuText;
    // k as shown, always with a point whatever the decimal separator.
    std::string_view coefficientText;
    // k with a 64-bit significand; rounded to a double it is the nearest double to k, so both
    // forms come from here.
    long double coefficient;
};

inline constexpr std::array<FibreKindDescriptor, 4> fibreKinds{{
    {RadialFibreKind::StepUniform,
     "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод",
     "Со ступенчатым профилем показателя преломления и однородным возбуждением мод", "0.64", 0.64L},
    {RadialFibreKind::StepCladdingModes,
     "Со ступенчатым профилемпоказателя преломления и учетом мод оболочки",
     "Со ступенчатым профилем показателя преломления и учетом мод оболочки", "0.5", 0.5L},
    {RadialFibreKind::GradedUniform,
     "С градиентным профилем показателя преломления и однородным возбуждением мод",
     "С градиентным профилем показателя преломления и однородным возбуждением мод", "0.85", 0.85L},
    {RadialFibreKind::GradedCladdingModes,
     "С градиентным профилем показателя преломления и  учетом мод оболочки",
     "С градиентным профилем показателя преломления и учетом мод оболочки", "0.75", 0.75L},
}};

static_assert(
    [] {
        for (std::size_t index = 0; index < fibreKinds.size(); ++index) {
            if (static_cast<std::size_t>(fibreKinds[index].kind) != index)
                return false;
        }
        return true;
    }(),
    "the table is indexed by the kind");

constexpr const FibreKindDescriptor& fibreKind(RadialFibreKind kind) {
    return fibreKinds[static_cast<std::size_t>(kind)];
}

// k as the direct problem and the curve use it.
constexpr long double extendedProfileCoefficient(RadialFibreKind kind) {
    return fibreKind(kind).coefficient;
}

// k rounded to a double, as the inverse problem uses it.
constexpr double profileCoefficient(RadialFibreKind kind) {
    return static_cast<double>(fibreKind(kind).coefficient);
}

} // namespace models
