// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// attenuator-cli as a function: the arguments (UTF-8, without the program name), the decimal
// symbol of the user's locale (anything but "." and "," taken as ".") and the three streams
// (standard input for batch); returns the exit status (0 done, 1 an error of the calculation, 2 a
// usage error).

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

int run(const std::vector<std::string>& arguments, std::string_view localeSymbol, std::istream& in,
        std::ostream& out, std::ostream& err);

} // namespace cli
