#pragma once

#include "Game/Scenes/Match3/Views/RecommendBoost/IBoostStock.h"

#include <map>
#include <set>

namespace Norvellan::Game {

// The boost stock until the player's boost controller exists: counts and
// first uses held in memory.
class StandInBoostStock final : public IBoostStock {
public:
    int GetBoostCount(int boostId) const override
    {
        const auto found = counts.find(boostId);
        return found == counts.end() ? 0 : found->second;
    }
    bool IsBoostHasUsedOnce(int boostId) const override { return usedOnce.contains(boostId); }

    std::map<int, int> counts;
    std::set<int> usedOnce;
};

} // namespace Norvellan::Game
