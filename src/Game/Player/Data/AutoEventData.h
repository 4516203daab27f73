#pragma once

#include "Game/Player/Data/EventItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The showroom live event and its lives ("autoEventData" of the save).
class AutoEventData : public EventItem {
public:
    // Level ids of this and of the previous run; none after ClearData, and
    // shared with a display copy made by CopyFrom.
    std::shared_ptr<std::vector<std::int32_t>> levels;
    std::shared_ptr<std::vector<std::int32_t>> previousLevels;
    std::int32_t currentLevelOrder = 0;
    std::int32_t previousLevelOrder = 0;
    std::int32_t shownCount = 0;
    // The event was just restarted.
    bool isShownNotification = false;
    // The showroom lives.
    std::int32_t livesCount = 0;
    std::int32_t lastAutoIncrementLiveStamp = 0;
    bool hasReservedLife = false;
    // The event's lootbox track.
    std::int32_t lastTakenLootboxId = 0;
    std::int32_t currentLootboxId = 0;
    std::int32_t currentLootboxEndTimeStamp = 0;

    using EventItem::CopyFrom;
    // The base fields and all added fields; the level lists are shared, not copied.
    void CopyFrom(const AutoEventData& source);
    // Clears the run; the lives and the base fields are kept.
    void ClearData();
};
QM_ORDERED_RECORD(AutoEventData)

} // namespace Norvellan::Game
