#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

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

bool M3Randomizer::IntTable::Build(int variantCount)
{
    _variantCount = 0;
    if (variantCount < 1 || variantCount > MAX_COUNT)
        return false;
    const auto intOf = [variantCount](std::int64_t state) { return IntOfMadeState(state, variantCount); };
    // The first state of each int past 0: the last int's states run to the
    // last state the generator makes.
    std::array<std::int64_t, MAX_COUNT + 1> steps{};
    for (int value = 1; value < variantCount; ++value) {
        std::int64_t low = steps[static_cast<std::size_t>(value - 1)];
        std::int64_t high = MODULUS;
        while (low < high) {
            const std::int64_t middle = low + (high - low) / 2;
            if (intOf(middle) >= value)
                high = middle;
            else
                low = middle + 1;
        }
        steps[static_cast<std::size_t>(value)] = low;
    }
    steps[static_cast<std::size_t>(variantCount)] = MODULUS;
    for (std::size_t index = 0; index < RANGE_COUNT; ++index) {
        const std::int64_t first = static_cast<std::int64_t>(index) << RANGE_BITS;
        const std::int64_t end = std::min(first + (std::int64_t{1} << RANGE_BITS), MODULUS);
        const int low = intOf(first);
        // Two steps within one range: the table cannot tell them.
        if (intOf(end - 1) > low + 1)
            return false;
        // The range's end where its states are all of one int.
        const std::int64_t step = std::min(steps[static_cast<std::size_t>(low) + 1], end);
        _ranges[index] = {static_cast<std::int32_t>(step), low};
    }
    _variantCount = variantCount;
    return true;
}

int M3Randomizer::GetInt(int minValue, int maxValue)
{
    // The count wraps in 32-bit arithmetic, as does the final sum.
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(maxValue) - static_cast<std::uint32_t>(minValue) + 1u);
    const int offset = GetInt(count);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minValue) + static_cast<std::uint32_t>(offset));
}

} // namespace Norvellan::Match3Core
