#pragma once

#include "Core/Random.h"

#include <utility>
#include <vector>

namespace Norvellan::Game {

// Random helpers for view code. They draw from the engine's general random
// source, never from the round's seeded randomizer, so views cannot change
// how a round plays.
class M3RandomUtil {
public:
    M3RandomUtil() = delete;

    static int Range(int minInclusive, int maxExclusive) { return Engine::Random::Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive)
    {
        return Engine::Random::Range(minInclusive, maxInclusive);
    }

    template <typename T>
    static void ShuffleList(std::vector<T>& targetList)
    {
        for (int n = static_cast<int>(targetList.size()); n >= 2; --n) {
            const int k = Engine::Random::Range(0, n);
            if (k != n - 1)
                std::swap(targetList[static_cast<std::size_t>(n - 1)], targetList[static_cast<std::size_t>(k)]);
        }
    }
};

} // namespace Norvellan::Game
