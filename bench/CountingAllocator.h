#pragma once

#include <cstdint>

// The benchmark binary replaces the global allocator, C++'s and the C
// library's (so the libraries' allocations count too), with one that counts
// the allocations of each thread, so a benchmark can report heap allocations per
// operation without a profiler. Thread-local: counting adds no contention to
// the many-threads runs.
namespace Norvellan::Bench {

std::uint64_t ThreadAllocationCount();

} // namespace Norvellan::Bench
