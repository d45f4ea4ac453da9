// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/processors.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace core {

std::size_t usableProcessors() {
    std::size_t processors = std::thread::hardware_concurrency();
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        processors = std::min<std::size_t>(processors, CPU_COUNT(&allowed));
#endif
    return std::max<std::size_t>(processors, 1);
}

} // namespace core
