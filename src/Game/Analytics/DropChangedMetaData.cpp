/*
 * Fills one wide row with the changes to a player's goods, from loose amounts or from a Drops
 * bundle. Both ways sort boosts into columns through BoostColumn, which returns a pointer to the
 * field or null for an id without a column. Amounts are added to columns that start at zero, and
 * LogBaseFields then completes the row with the state of the player at that moment.
 */
#include "Game/Analytics/DropChangedMetaData.h"

#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Game/Player/Player.h"

#include <cstddef>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr std::uint32_t ACTIVATION_LEVEL_ORDER = 14;

} // namespace

DropChangedMetaData::DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::int32_t soft,
                                         std::int32_t hard, std::vector<std::int32_t> boostId,
                                         std::vector<std::int32_t> boostCount, std::vector<std::int32_t> decorSkins,
                                         std::vector<std::int32_t> characterSkin, std::int32_t life,
                                         std::int32_t ticketUpdate, std::int32_t eventCurrency,
                                         std::int32_t showroomPointsUpdate, std::string type)
    : EventData(EVENT_NAME, ToInt(channel)), type(std::move(type)), soft_update(soft), hard_update(hard),
      event_currency_update(eventCurrency), decor_skin_update(std::move(decorSkins)),
      character_skin_update(std::move(characterSkin)), life_update(life), hardcore_ticket_update(ticketUpdate),
      showroom_points_update(showroomPointsUpdate), place(std::move(placeTag))
{
    // The two lists are read in pairs and the longer one's surplus is ignored. Repeated ids add
    // up: ids 1, 1, 9 with counts 2, 3, 4 give 5 spinners, and the 4 is dropped because id 9 has
    // no column.
    for (std::size_t i = 0; i < boostId.size() && i < boostCount.size(); ++i)
        if (std::int32_t* column = BoostColumn(boostId[i]))
            *column += boostCount[i];
    LogBaseFields();
}

// A bundle without lives or infinite lives leaves a null pointer there, which is written as 0. The
// status, step and hardcore_ticket_update keep their defaults on this path.
DropChangedMetaData::DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, const Drops& drops,
                                         std::int32_t bankId, std::string type, std::int32_t showroomPointsUpdate)
    : EventData(EVENT_NAME, ToInt(channel)), type(std::move(type)), decor_skin_update(drops.decorSkins),
      life_update(drops.lives ? drops.lives->value : 0),
      life_time_update(drops.infiniteLives ? drops.infiniteLives->value : 0),
      bank_id(static_cast<std::int16_t>(bankId)), showroom_points_update(showroomPointsUpdate),
      place(std::move(placeTag))
{
    // Several drops of one currency are summed: two of id 2 worth 50 and 20 make hard_update 70.
    // Money with an id other than 1, 2 or 3 is not reported.
    for (const auto& money : drops.money) {
        if (money->id == 1)
            soft_update += money->value;
        else if (money->id == 2)
            hard_update += money->value;
        else if (money->id == 3)
            event_currency_update += money->value;
    }
    for (const auto& boost : drops.boosts)
        if (std::int32_t* column = BoostColumn(boost->id))
            *column += boost->value;
    // Unlimited boosts go to the time columns, apart from the counts above, so one boost id can
    // fill both.
    for (const auto& boost : drops.unlimitedBoosts)
        if (std::int32_t* column = UnlimitedBoostColumn(boost->id))
            *column += boost->value;
    for (const auto& skin : drops.npcSkins)
        character_skin_update.push_back(skin->skin);
    LogBaseFields();
}

DropChangedMetaData::DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::uint32_t step,
                                         std::string status, const Drops& drops, std::string type)
    : DropChangedMetaData(std::move(placeTag), channel, drops, 0, std::move(type), 0)
{
    // The parameters hide the fields of the same name, so this-> is needed to reach the fields.
    // The delegated constructor has already run LogBaseFields.
    this->status = std::move(status);
    this->step = step;
}

std::int32_t* DropChangedMetaData::BoostColumn(std::int32_t boostId)
{
    switch (boostId) {
    case 1:
        return &boost_spinner_update;
    case 2:
        return &boost_bee_update;
    case 3:
        return &boost_rocket_bomb_update;
    case 4:
        return &boost_hammer_update;
    case 5:
        return &boost_maul_update;
    case 6:
        return &boost_glove_update;
    case 7:
        return &turn_update;
    default:
        return nullptr;
    }
}

// Only ids 1 to 3 have a time column; unlimited time for a boost such as the hammer (4) is left
// out of the row.
std::int32_t* DropChangedMetaData::UnlimitedBoostColumn(std::int32_t boostId)
{
    switch (boostId) {
    case 1:
        return &boost_spinner_time_update;
    case 2:
        return &boost_bee_time_update;
    case 3:
        return &boost_rocket_bomb_time_update;
    default:
        return nullptr;
    }
}

void DropChangedMetaData::LogBaseFields()
{
    // Without a player, counter and activation stay 0 and the rest of the row remains usable.
    const Player* player = Player::Instance();
    if (!player)
        return;
    const BaseSpecialOfferController* piggyBank
        = player->SpecialOffers ? player->SpecialOffers->GetOffer(BankType::DoggyBank) : nullptr;
    counter = piggyBank ? piggyBank->TimePassedFromBeginning() : 0;
    // The comparison is strict: order 14 still gives 0 and order 15 gives 1. A player without a
    // level controller also counts as 0.
    activation = player->Levels && player->Levels->CurrentLevelOrder() > ACTIVATION_LEVEL_ORDER ? 1 : 0;
}

} // namespace Norvellan::Game
