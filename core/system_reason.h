// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

#ifdef _WIN32
// The system's message for an error code (GetLastError) in the user's language.
std::string systemReason(unsigned long error);
#else
// The system's message for an error code (errno) in Russian, from the C library's message
// catalogue; the C library's English where the Russian locale is not installed.
std::string systemReason(int errorNumber);
#endif

} // namespace core
