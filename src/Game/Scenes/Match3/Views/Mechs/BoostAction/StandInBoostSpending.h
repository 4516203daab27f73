#pragma once

#include "Game/Scenes/Match3/Views/Mechs/BoostAction/IBoostSpending.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/StandInBoostStock.h"

#include <map>
#include <vector>

namespace Norvellan::Game {

// The boost stock, market prices and analytics sink until the player's boost
// controller, the market library and the analytics controller exist: counts,
// prices and logged events held in memory.
class StandInBoostSpending final : public IBoostSpending {
public:
    int GetBoostCount(int boostId) const override { return stock.GetBoostCount(boostId); }
    void AddBoostUsed(int boostId) override { stock.usedOnce.insert(boostId); }
    void ChangeBoostData(int boostId, int delta, bool) override { stock.counts[boostId] += delta; }
    int GetMarketHardPrice(int boostId) const override
    {
        const auto found = hardPrices.find(boostId);
        return found == hardPrices.end() ? 0 : found->second;
    }
    void LogEvent(const BoostSpendLevelData& data) override { spendEvents.push_back(data); }
    void LogEvent(const DropChangedMetaData& data) override { dropEvents.push_back(data); }

    StandInBoostStock stock;
    std::map<int, int> hardPrices;
    std::vector<BoostSpendLevelData> spendEvents;
    std::vector<DropChangedMetaData> dropEvents;
};

} // namespace Norvellan::Game
