#include "Game/Analytics/DropChangedMetaData.h"

#include "Game/Library/Drops/Drops.h"

#include <utility>

namespace Norvellan::Game {

DropChangedMetaData::DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::int32_t soft,
                                         std::int32_t hard, std::vector<std::int32_t> boostId,
                                         std::vector<std::int32_t> boostCount, std::vector<std::int32_t> decorSkins,
                                         std::vector<std::int32_t> characterSkin, std::int32_t life,
                                         std::int32_t ticketUpdate, std::int32_t eventCurrency,
                                         std::int32_t showroomPointsUpdate, std::string type)
    : EventData(EVENT_NAME, ToInt(channel)), place_tag(std::move(placeTag)), soft(soft), hard(hard),
      boost_id(std::move(boostId)), boost_count(std::move(boostCount)), decor_skins(std::move(decorSkins)),
      character_skin(std::move(characterSkin)), life(life), ticket_update(ticketUpdate),
      event_currency(eventCurrency), showroom_points_update(showroomPointsUpdate), type(std::move(type))
{
}

DropChangedMetaData::DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, const Drops& drops,
                                         std::int32_t bankId, std::string type, std::int32_t showroomPointsUpdate)
    : EventData(EVENT_NAME, ToInt(channel)), place_tag(std::move(placeTag)),
      soft(drops.GetMoneyDropByCurrencyId(1)->value), hard(drops.GetMoneyDropByCurrencyId(2)->value),
      decor_skins(drops.decorSkins), life(drops.lives->value), ticket_update(drops.tickets->value),
      event_currency(drops.GetMoneyDropByCurrencyId(3)->value), showroom_points_update(showroomPointsUpdate),
      bank_id(bankId), type(std::move(type))
{
    for (const auto& boost : drops.boosts) {
        boost_id.push_back(boost->id);
        boost_count.push_back(boost->value);
    }
    for (const auto& skin : drops.npcSkins)
        character_skin.push_back(skin->skin);
}

} // namespace Norvellan::Game
