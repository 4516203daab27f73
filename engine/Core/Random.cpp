/*
 * Sends each global draw through Current, which picks the installed source or else the built-in
 * Mersenne Twister. Both live in function-local statics, so they are set up on first use.
 */
#include "Core/Random.h"

#include <random>

namespace Engine {

namespace {

class BuiltInSource final : public IRandomSource {
public:
    BuiltInSource()
        : _engine(std::random_device{}())
    {
    }

    int Range(int minInclusive, int maxExclusive) override
    {
        if (maxExclusive <= minInclusive)
            return minInclusive;
        // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
        // It needs min <= max, which the early return ensures.
        std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
        return static_cast<int>(dist(_engine));
    }

    float Range(float minInclusive, float maxInclusive) override
    {
        // Both ends reachable: a 32-bit draw scaled onto the closed interval.
        const double unit = static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
    }

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

private:
    std::mt19937 _engine;
};

BuiltInSource& BuiltIn()
{
    static BuiltInSource source;
    return source;
}

// Returns a reference to the pointer so that SetSource can assign through it.
IRandomSource*& Installed()
{
    static IRandomSource* source = nullptr;
    return source;
}

IRandomSource& Current() { return Installed() ? *Installed() : BuiltIn(); }

} // namespace

int Random::Range(int minInclusive, int maxExclusive) { return Current().Range(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) { return Current().Range(minInclusive, maxInclusive); }

float Random::Value() { return Range(0.0f, 1.0f); }

// Seeds the built-in generator even while another source is installed; that source is unaffected.
void Random::InitState(std::uint32_t seed) { BuiltIn().Seed(seed); }

void Random::SetSource(IRandomSource* source) { Installed() = source; }

} // namespace Engine
