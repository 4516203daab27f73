#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

class Drops;

// A change of the player's goods ("DROP_CHANGED_META"): where it happened,
// its kind ("reward", "spend", ...) and the amounts that changed.
class DropChangedMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "DROP_CHANGED_META";

    DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, std::int32_t soft, std::int32_t hard,
                        std::vector<std::int32_t> boostId, std::vector<std::int32_t> boostCount,
                        std::vector<std::int32_t> decorSkins, std::vector<std::int32_t> characterSkin,
                        std::int32_t life, std::int32_t ticketUpdate, std::int32_t eventCurrency,
                        std::int32_t showroomPointsUpdate, std::string type);
    // The amounts of a bundle: keys, coins and season currency, boosts, decor
    // and character skins, lives and tickets.
    DropChangedMetaData(std::string placeTag, EBroadcastChannel channel, const Drops& drops, std::int32_t bankId,
                        std::string type, std::int32_t showroomPointsUpdate);

    std::string place_tag;
    std::int32_t soft = 0;
    std::int32_t hard = 0;
    std::vector<std::int32_t> boost_id;
    std::vector<std::int32_t> boost_count;
    std::vector<std::int32_t> decor_skins;
    std::vector<std::int32_t> character_skin;
    std::int32_t life = 0;
    std::int32_t ticket_update = 0;
    std::int32_t event_currency = 0;
    std::int32_t showroom_points_update = 0;
    std::int32_t bank_id = 0;
    std::string type;
};

} // namespace Norvellan::Game
