// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages a task shows besides its results.

#include <string>
#include <string_view>

namespace tasks {

inline constexpr std::string_view fibreKindNotice = "Выберите вид волокна !";
inline constexpr std::string_view offsetBeyondDiameterWarning =
    "Смещение не может быть больше диаметра сердцевины";

// The command line's notes where a window resets its fields, does nothing or draws nothing,
// silently.
inline constexpr std::string_view radialResetNotice =
    "Поля не приняты (окно сбросило бы их к «3» и «0»): радиус и смещение — от 1 до 3 "
    "цифр; радиус не начинается с 0, смещение — «0» или не начинается с 0";
inline constexpr std::string_view gapResetNotice =
    "Поля не приняты (окно сбросило бы их к начальным): показатели преломления — по одной "
    "цифре, радиус и расстояние — от 1 до 3 цифр; радиус не начинается с 0, расстояние — одна "
    "цифра или не начинается с 0";
inline constexpr std::string_view zeroRefusalNotice =
    "Затухание 0 или радиус 0: окно в этом случае ничего не рассчитывает";
inline constexpr std::string_view emptyCurveNotice =
    "У кривой нет ни одной точки: окно показало бы пустой график";

// The error box's text: the message with a full stop appended unless it already ends with a
// full stop or a character that sorts before it.
std::string errorBoxText(std::string_view message);

} // namespace tasks
