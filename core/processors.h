// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace core {

// The processors this process may run on, at least 1. hardware_concurrency counts the machine's
// whatever the affinity mask allows, and threads sharing one processor only add their overhead.
std::size_t usableProcessors();

} // namespace core
