/*
 * Replaces random draws with values queued by a test, kept apart for ints and floats, and records
 * the bounds of each request. Both Range overloads share one draw count, so draws gives the total
 * across the two kinds.
 */
#pragma once

#include "Core/Random.h"

#include <deque>
#include <utility>
#include <vector>

namespace TestSupport {

// Hands out scripted draws and counts them; installed as the engine's global
// source while it lives unless told otherwise.
class ScriptedRandom : public Engine::IRandomSource {
public:
    explicit ScriptedRandom(bool installGlobally = true)
        : _installed(installGlobally)
    {
        if (_installed)
            Engine::Random::SetSource(this);
    }
    ~ScriptedRandom() override
    {
        // Clears the global source rather than bringing back an earlier one, so installed objects
        // should not overlap.
        if (_installed)
            Engine::Random::SetSource(nullptr);
    }
    // A copy would carry _installed and clear the global source when it was destroyed.
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int Range(int minInclusive, int maxExclusive) override
    {
        ++draws;
        intBounds.emplace_back(minInclusive, maxExclusive);
        // An empty queue yields the lower bound, and a queued value is returned without a range
        // check. With ints holding 4, two calls of Range(0, 10) give 4 and then 0.
        int value = ints.empty() ? minInclusive : ints.front();
        if (!ints.empty())
            ints.pop_front();
        return value;
    }
    float Range(float minInclusive, float maxInclusive) override
    {
        ++draws;
        floatBounds.emplace_back(minInclusive, maxInclusive);
        float value = floats.empty() ? minInclusive : floats.front();
        if (!floats.empty())
            floats.pop_front();
        return value;
    }

    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> intBounds;
    std::vector<std::pair<float, float>> floatBounds;
    int draws = 0;

private:
    bool _installed;
};

} // namespace TestSupport
