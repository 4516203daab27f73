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

void M3Randomizer::ReduceOutOfRangeState()
{
    // Reducing first keeps the product in range.
    _currentSeed = ((_currentSeed % MODULUS) * MULTIPLIER) % MODULUS;
}

int M3Randomizer::GetInt(int minValue, int maxValue)
{
    // The count wraps in 32-bit arithmetic, as does the final sum.
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(maxValue) - static_cast<std::uint32_t>(minValue) + 1u);
    const int offset = GetInt(count);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minValue) + static_cast<std::uint32_t>(offset));
}

} // namespace Norvellan::Match3Core
