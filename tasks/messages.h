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

// The error box's text: the message with a full stop appended unless it already ends with a
// full stop or a character that sorts before it.
std::string errorBoxText(std::string_view message);

} // namespace tasks
