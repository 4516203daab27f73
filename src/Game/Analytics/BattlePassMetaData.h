#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Library/Drops/Drops.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvellan::Game {

// The battle pass's analytics records. The regular and the short pass send
// the same fields under their own event names.

// A tap in a pass window: where, what, at which stage, with the drops given.
class BattlePassTapMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "BATTLE_PASS_TAP_META";
    static constexpr const char* SHORT_EVENT_NAME = "BATTLE_PASS_SHORT_TAP_META";

    BattlePassTapMetaData(std::string place, std::string status, std::int32_t step, Drops drops, std::string name,
                          EBroadcastChannel channel)
        : EventData(std::move(name), ToInt(channel)), place(std::move(place)), status(std::move(status)), step(step),
          drops(std::move(drops))
    {
    }

    std::string place;
    std::string status;
    std::int32_t step = 0;
    Drops drops;
};
using BattlePassShortTapMetaData = BattlePassTapMetaData;

// A stage reward taken: the drops of that stage and track.
class BattlePassBoughtItemMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "BATTLE_PASS_BOUGHT_ITEM_META";
    static constexpr const char* SHORT_EVENT_NAME = "BATTLE_PASS_SHORT_BOUGHT_ITEM_META";

    BattlePassBoughtItemMetaData(Drops drops, std::string status, std::int32_t step, std::int32_t ticketUpdate,
                                 std::string name, EBroadcastChannel channel)
        : EventData(std::move(name), ToInt(channel)), drops(std::move(drops)), status(std::move(status)), step(step),
          ticket_update(ticketUpdate)
    {
    }

    Drops drops;
    std::string status;
    std::int32_t step = 0;
    std::int32_t ticket_update = 0;
};
using BattlePassShortBoughtItemMetaData = BattlePassBoughtItemMetaData;

// The big prize: the drops, status "grand", no ticket change.
class BattlePassGrandPrizeMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "BATTLE_PASS_GRAND_PRIZE_DATA";
    static constexpr const char* SHORT_EVENT_NAME = "BATTLE_PASS_SHORT_GRAND_PRIZE_DATA";

    BattlePassGrandPrizeMetaData(Drops drops, std::string status, std::int32_t ticketUpdate, std::string name,
                                 EBroadcastChannel channel)
        : EventData(std::move(name), ToInt(channel)), drops(std::move(drops)), status(std::move(status)),
          ticket_update(ticketUpdate)
    {
    }

    Drops drops;
    std::string status;
    std::int32_t ticket_update = 0;
};
using BattlePassShortGrandPrizeMetaData = BattlePassGrandPrizeMetaData;

// Stages bought in the store: the stage reached, the bank item, the place.
class BattlePassBoughtStagesMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "BATTLE_PASS_BOUGHT_STAGES_META";

    BattlePassBoughtStagesMetaData(std::int32_t step, std::int32_t bankId, std::string place, std::string name,
                                   EBroadcastChannel channel)
        : EventData(std::move(name), ToInt(channel)), step(step), bank_id(bankId), place(std::move(place))
    {
    }

    std::int32_t step = 0;
    std::int32_t bank_id = 0;
    std::string place;
};

// A quest of the quest pass completed and cleaned.
class BattlePassShortQuestCompleteMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "BATTLE_PASS_SHORT_QUEST_COMPLETE_DATA";

    BattlePassShortQuestCompleteMetaData(std::string status, std::int32_t reward, std::string name,
                                         EBroadcastChannel channel)
        : EventData(std::move(name), ToInt(channel)), status(std::move(status)), reward(reward)
    {
    }

    std::string status;
    std::int32_t reward = 0;
};

} // namespace Norvellan::Game
