#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

class Drops;

// A change of the player's goods ("DROP_CHANGED_META", table "meta"): where
// it happened, its kind ("reward", "spend", ...) and the change of every
// currency, boost, skin, life and ticket count it caused.
class DropChangedMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "DROP_CHANGED_META";

    // Each boost id's count goes to that boost's column (7: extra turns);
    // other ids are left out.
    DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::int32_t soft, std::int32_t hard,
                        std::vector<std::int32_t> boostId, std::vector<std::int32_t> boostCount,
                        std::vector<std::int32_t> decorSkins, std::vector<std::int32_t> characterSkin,
                        std::int32_t life, std::int32_t ticketUpdate, std::int32_t eventCurrency,
                        std::int32_t showroomPointsUpdate, std::string type);
    // The amounts of a bundle: keys, coins and season currency, boosts and
    // their unlimited time, decor and character skins, lives and their
    // infinite time.
    DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, const Drops& drops, std::int32_t bankId,
                        std::string type, std::int32_t showroomPointsUpdate);
    // The same amounts with a step and a status, no bank item.
    DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::uint32_t step, std::string status,
                        const Drops& drops, std::string type);

    std::string type;
    std::string status;
    std::int32_t soft_update = 0;
    std::int32_t hard_update = 0;
    std::int32_t event_currency_update = 0;
    std::int32_t boost_spinner_update = 0;
    std::int32_t boost_spinner_time_update = 0;
    std::int32_t boost_rocket_bomb_update = 0;
    std::int32_t boost_rocket_bomb_time_update = 0;
    std::int32_t boost_bee_update = 0;
    std::int32_t boost_bee_time_update = 0;
    std::int32_t boost_hammer_update = 0;
    std::int32_t boost_maul_update = 0;
    std::int32_t boost_glove_update = 0;
    std::vector<std::int32_t> decor_skin_update;
    std::vector<std::int32_t> character_skin_update;
    std::int32_t life_update = 0;
    std::int32_t life_time_update = 0;
    std::int32_t turn_update = 0;
    std::int32_t hardcore_ticket_update = 0;
    // Seconds since the piggy-bank offer began showing.
    std::int32_t counter = 0;
    // 1 past level order 14.
    std::uint8_t activation = 0;
    std::int16_t bank_id = 0;
    std::int16_t decor_id = 0;
    std::int16_t decor_skin_id = 0;
    std::uint16_t npc_id = 0;
    std::uint16_t npc_skin_id = 0;
    std::int32_t showroom_points_update = 0;
    std::string timeline_name;
    std::uint32_t step = 0;
    std::uint32_t scene_id = 0;
    std::uint32_t scene_duration = 0;
    std::uint32_t scene_first_tap = 0;
    std::uint32_t tap_count = 0;
    std::string place;

private:
    // The column of a boost's count by its id; null for an id without one.
    std::int32_t* BoostColumn(std::int32_t boostId);
    std::int32_t* UnlimitedBoostColumn(std::int32_t boostId);
    // The piggy-bank offer's time and the player's activation.
    void LogBaseFields();
};

} // namespace Norvellan::Game
