#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

void M3Randomizer::SetSeed(std::int64_t seed)
{
    if (seed < 0)
        throw M3Exception(*this, "seed can not be negative");
    if (seed == 0 || seed == MODULUS)
        Engine::Log::Warning("M3Randomizer: seed " + std::to_string(seed) + " gives a constant stream");
    _currentSeed = seed;
}

float M3Randomizer::GetValue()
{
    const std::int64_t state = _currentSeed;
    if (state >= 0 && state < MODULUS) {
        // The product is below 2^46; as 2^31 is 1 modulo 2^31 - 1, its high
        // and low 31 bits add up to the same remainder, at most one modulus
        // too big. No division on the path every draw takes.
        const std::int64_t product = state * MULTIPLIER;
        const std::int64_t sum = (product & MODULUS) + (product >> 31);
        _currentSeed = sum >= MODULUS ? sum - MODULUS : sum;
    } else {
        // A state the generator never makes (a seed past the modulus):
        // reducing first keeps the product in range.
        _currentSeed = ((state % MODULUS) * MULTIPLIER) % MODULUS;
    }
    const float value = static_cast<float>(_currentSeed) * (1.0f / 2147483648.0f);
    return value >= 1.0f ? MAX_VALUE : value;
}

float M3Randomizer::GetFloat(float minValue, float maxValue)
{
    const float value = GetValue();
    const float range = maxValue - minValue;
    const float scaled = range * value;
    return scaled + minValue;
}

int M3Randomizer::GetInt(int variantCount)
{
    const float product = GetValue() * static_cast<float>(variantCount);
    return static_cast<int>(product);
}

int M3Randomizer::GetInt(int minValue, int maxValue)
{
    // The count wraps in 32-bit arithmetic, as does the final sum.
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(maxValue) - static_cast<std::uint32_t>(minValue) + 1u);
    const int offset = GetInt(count);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minValue) + static_cast<std::uint32_t>(offset));
}

} // namespace Norvellan::Match3Core
