#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

// What the use of an in-level boost changes outside the round: the player's
// stock, the price the market asks for the boost and the analytics events.
// While it lives it is Instance; without one nothing is spent.
class IBoostSpending : public LiveInstance<IBoostSpending> {
public:
    enum class EBroadcastChannel { Default = 0, Norvellan = 1, Firebase = 2 };
    enum class LevelTradePlace { Start = 0, Inside = 1, Fail = 2 };

    struct BoostSpendLevelData {
        LevelTradePlace place = LevelTradePlace::Inside;
        int boostId = 0;
        int boostPrice = 0;
        std::string name;
        EBroadcastChannel channel = EBroadcastChannel::Default;
    };
    // Of the record's fields, those a boost's use sets; the other counts are 0.
    struct DropChangedMetaData {
        std::string placeTag;
        EBroadcastChannel channel = EBroadcastChannel::Default;
        std::vector<int> boostId;
        std::vector<int> boostCount;
        std::string type;
    };

    virtual ~IBoostSpending() = default;
    virtual int GetBoostCount(int boostId) const = 0;
    // Remembers that the boost was used at least once.
    virtual void AddBoostUsed(int boostId) = 0;
    virtual void ChangeBoostData(int boostId, int delta, bool sendAction) = 0;
    // The hard-currency price of the first market item that drops the boost; 0 without one.
    virtual int GetMarketHardPrice(int boostId) const = 0;
    virtual void LogEvent(const BoostSpendLevelData& data) = 0;
    virtual void LogEvent(const DropChangedMetaData& data) = 0;
};

} // namespace Norvellan::Game
