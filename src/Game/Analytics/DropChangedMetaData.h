#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// What a reward, a payment or a restore changed of the player's stock, by
// the place it happened ("lives_restore_online", "quest_complete"...) and
// its kind ("reward", "spend"...).
class DropChangedMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "DROP_CHANGED_META";

    DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::int32_t soft, std::int32_t hard,
                        std::vector<std::int32_t> boostId, std::vector<std::int32_t> boostCount,
                        std::vector<std::int32_t> decorSkins, std::vector<std::int32_t> characterSkin,
                        std::int32_t life, std::int32_t ticketUpdate, std::int32_t eventCurrency,
                        std::int32_t showroomPointsUpdate, std::string type)
        : EventData(EVENT_NAME, ToInt(channel)), placeTag(std::move(placeTag)), soft(soft), hard(hard),
          boostId(std::move(boostId)), boostCount(std::move(boostCount)), decor_skins(std::move(decorSkins)),
          character_skin(std::move(characterSkin)), life(life), ticketUpdate(ticketUpdate),
          event_currency(eventCurrency), showroom_points_update(showroomPointsUpdate), type(std::move(type))
    {
    }

    // A change of lives only.
    static DropChangedMetaData Lives(std::string placeTag, std::int32_t life, std::string type)
    {
        return {std::move(placeTag), EBroadcastChannel::Default, 0, 0, {}, {}, {}, {}, life, 0, 0, 0, std::move(type)};
    }

    std::string placeTag;
    std::int32_t soft;
    std::int32_t hard;
    std::vector<std::int32_t> boostId;
    std::vector<std::int32_t> boostCount;
    std::vector<std::int32_t> decor_skins;
    std::vector<std::int32_t> character_skin;
    std::int32_t life;
    std::int32_t ticketUpdate;
    std::int32_t event_currency;
    std::int32_t showroom_points_update;
    std::string type;
};

} // namespace Norvellan::Game
