#pragma once

#include <cstddef>

namespace core {

// The processors this process may run on, at least 1. hardware_concurrency counts the machine's
// whatever the affinity mask allows, and threads sharing one processor only add their overhead.
std::size_t usableProcessors();

} // namespace core
