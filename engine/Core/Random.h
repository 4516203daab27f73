#pragma once

#include <cstdint>

namespace Engine {

// Where the global generator draws from; tests install a scripted one.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // minInclusive <= result < maxExclusive; minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // minInclusive <= result <= maxInclusive.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// The engine's global random generator for effects, texts and choices outside
// the match-3 round (which has its own seeded randomizer). Main thread only.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // 0 to 1, both included.
    static float Value();
    // Reseeds the built-in generator.
    static void InitState(std::uint32_t seed);
    // Draws from source from now on (not owned); null restores the built-in generator.
    static void SetSource(IRandomSource* source);
};

} // namespace Engine
