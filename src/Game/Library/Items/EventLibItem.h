#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/EventData.h"
#include "Game/Library/Items/QuestStep.h"
#include "Game/Library/Items/StepRewards.h"
#include "Game/Library/Prices/PriceData.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// Decor sold inside an event.
struct EventDecor {
    std::int32_t decorId = 0;
    std::vector<PriceData> price;

    // The season-event currency (id 3) over all price records.
    std::int32_t GetPriceCount() const;
};

// One reward tier of an event.
struct EventArrayDrop {
    std::vector<DropData> drop;
};

// One iteration of a live event.
class EventLibItem : public Core::BaseLibItem {
public:
    std::string name;
    std::string startDescription;
    std::vector<Server::ResponseTargeting> targeting;
    EventData event;
    std::vector<EventArrayDrop> arrayDrop;
    std::vector<std::int32_t> dropConditions;
    std::vector<std::int32_t> priorityDecor;
    std::vector<EventDecor> eventDecors;
    std::vector<DropData> dailyDrop;
    std::vector<RewardByStep> rewardsByStep;
    std::int32_t priceUnlock = 0;
    std::vector<QuestStep> before;
    std::vector<QuestStep> afterComplete;
    std::vector<QuestStep> afterTimeout;
    std::vector<std::int32_t> incompatibility;
    std::int32_t uiBundle = 0;
    std::int32_t artBundle = 0;

    // The reward tiers, built on first use and kept.
    const std::vector<Drops>& GetDrops() const;
    // (small, big) decor skins of a showroom event the player does not own
    // yet; two empty lists for other kinds.
    std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> GetShowroomRewards() const;

private:
    mutable std::shared_ptr<const std::vector<Drops>> _drops;
};
QM_JSON_RECORD(EventDecor)
QM_JSON_RECORD(EventArrayDrop)
QM_JSON_RECORD(EventLibItem)

} // namespace Norvellan::Game
