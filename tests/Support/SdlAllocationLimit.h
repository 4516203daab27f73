#pragma once

#include <SDL.h>

#include <cstddef>

namespace TestSupport {

// While alive, an SDL allocation (SDL and its image and font libraries) of more
// than `bytes` fails as on a device without that memory, and the largest size
// asked for is kept. Everything else goes to the allocator SDL had, so blocks
// made before or after are freed by the same one.
class SdlAllocationLimit {
public:
    explicit SdlAllocationLimit(std::size_t bytes)
    {
        SDL_GetMemoryFunctions(&saved.malloc, &saved.calloc, &saved.realloc, &saved.free);
        limit = bytes;
        largest = 0;
        SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, saved.free);
    }
    ~SdlAllocationLimit() { SDL_SetMemoryFunctions(saved.malloc, saved.calloc, saved.realloc, saved.free); }
    SdlAllocationLimit(const SdlAllocationLimit&) = delete;
    SdlAllocationLimit& operator=(const SdlAllocationLimit&) = delete;

    // The largest single allocation asked for, refused or not.
    std::size_t Largest() const { return largest; }

private:
    struct Functions {
        SDL_malloc_func malloc;
        SDL_calloc_func calloc;
        SDL_realloc_func realloc;
        SDL_free_func free;
    };
    static inline Functions saved{};
    static inline std::size_t limit = 0;
    static inline std::size_t largest = 0;

    static bool Allowed(std::size_t bytes)
    {
        if (bytes > largest)
            largest = bytes;
        return bytes <= limit;
    }
    static void* Malloc(size_t bytes) { return Allowed(bytes) ? saved.malloc(bytes) : nullptr; }
    static void* Calloc(size_t count, size_t size)
    {
        const std::size_t bytes
            = size != 0 && count > static_cast<std::size_t>(-1) / size ? static_cast<std::size_t>(-1) : count * size;
        return Allowed(bytes) ? saved.calloc(count, size) : nullptr;
    }
    static void* Realloc(void* block, size_t bytes) { return Allowed(bytes) ? saved.realloc(block, bytes) : nullptr; }
};

} // namespace TestSupport
