#pragma once

#include "Game/Scenes/Match3/Views/Mechs/BoostAction/IBoostSpending.h"

namespace Norvellan::Game {

// The use of an in-level boost on the live player's boosts (through
// PlayerMatch3Link), its drop record through the game's analytics. No market
// prices are read and no level spend record exists on this build: the price
// is 0 and those records go nowhere. While it lives it is the IBoostSpending.
class LiveBoostSpending final : public IBoostSpending {
public:
    int GetBoostCount(int boostId) const override;
    void AddBoostUsed(int boostId) override;
    void ChangeBoostData(int boostId, int delta, bool sendAction) override;
    int GetMarketHardPrice(int) const override { return 0; }
    void LogEvent(const BoostSpendLevelData&) override {}
    void LogEvent(const DropChangedMetaData& data) override;
};

} // namespace Norvellan::Game
