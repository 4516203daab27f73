#pragma once

#include <cstdint>

// AddressSanitizer owns the heap and its C entry points: a build with it (the
// dev preset) keeps its allocator and counts nothing, and its figures would
// measure the sanitizer, so its benchmark programs refuse to run.
#if defined(__SANITIZE_ADDRESS__)
#define QM_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_BENCH_SANITIZED 1
#endif
#endif

// The benchmark binary replaces the global allocator, C++'s and the C
// library's (so the libraries' allocations count too), with one that counts
// the allocations of each thread, so a benchmark can report heap allocations per
// operation without a profiler. Thread-local: counting adds no contention to
// the many-threads runs.
namespace Norvellan::Bench {

std::uint64_t ThreadAllocationCount();

// Null when the figures can be measured; else why not, for the program to say.
const char* WhyNotMeasured();

} // namespace Norvellan::Bench
