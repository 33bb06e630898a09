#pragma once

#include <cstddef>

namespace game {

/// How many times the process has allocated from the heap through operator new since it started. The benchmarks
/// replace the global operator new for this; any thread's allocations count.
std::size_t allocationCount();

} // namespace game
