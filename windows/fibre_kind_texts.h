#pragma once

// The radial offset windows' fibre kinds, in the order of models::RadialFibreKind.

#include <array>

namespace fibre_kind_texts {

// As the kind lists show them and the reports write them: the first two lack the space in
// "профилем показателя" and the fourth has a double space before "учетом". Stored reports carry
// these texts, so they stay as they are.
inline constexpr std::array list{
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод",
    "Со ступенчатым профилемпоказателя преломления и учетом мод оболочки",
    "С градиентным профилем показателя преломления и однородным возбуждением мод",
    "С градиентным профилем показателя преломления и  учетом мод оболочки",
};

// The profile coefficient k of each kind, always written with a point whatever the decimal
// separator.
inline constexpr std::array coefficients{"0.64", "0.5", "0.85", "0.75"};

} // namespace fibre_kind_texts
