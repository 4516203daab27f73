#include "CountingAllocator.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocationCount = 0;

} // namespace

std::uint64_t Norvellan::Bench::ThreadAllocationCount()
{
    return allocationCount;
}

const char* Norvellan::Bench::WhyNotMeasured()
{
#if defined(QM_BENCH_SANITIZED)
    return "built with AddressSanitizer, whose heap these figures would measure; scripts/bench builds them in release";
#else
    return nullptr;
#endif
}

// Left to the sanitizer in a build with it.
#if !defined(QM_BENCH_SANITIZED)

// The C allocator's own entry points (glibc), under the ones defined below:
// the libraries the game draws and loads with (SDL, libpng, zlib) allocate
// through malloc, and their allocations are the game's as much as its own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

void* Allocate(std::size_t size)
{
    ++allocationCount;
    if (void* memory = __libc_malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    ++allocationCount;
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = __libc_memalign(align, size == 0 ? align : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Defined in the program, these stand in for the C library's in every
// library it loads.
extern "C" {
void* malloc(std::size_t size)
{
    ++allocationCount;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    ++allocationCount;
    return __libc_calloc(count, size);
}
// Counted as an allocation whenever it may move the block.
void* realloc(void* memory, std::size_t size)
{
    if (size != 0)
        ++allocationCount;
    return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size)
{
    ++allocationCount;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    ++allocationCount;
    void* memory = __libc_memalign(alignment, size);
    if (!memory)
        return ENOMEM;
    *out = memory;
    return 0;
}
void free(void* memory)
{
    __libc_free(memory);
}
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    __libc_free(memory);
}

#endif
