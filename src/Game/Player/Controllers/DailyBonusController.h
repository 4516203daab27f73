#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <functional>

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class DailyLibItem;

// The daily bonus: "dailyBonus" of the save.
class DailyBonusController : public SliceSubcontroller<DailyBonusData, &PlayerData::dailyBonus> {
public:
    // The id of the daily library item the player is on; 0 when none.
    std::int32_t CurrentLibItem() const { return Slice() ? Slice()->libItemId : 0; }
    // The item's id and type become the current ones.
    void UpdateDailyBonusData(const DailyLibItem& item);

    // The bonus window's content, the adverts it needs, the server time and
    // the day of the last pick-up come with the daily bonus itself; until
    // then "available" answers for all of them.
    bool IsReadyToShow() const { return available; }
    // Not yet shown since the game started.
    bool NeedShowOnStart() const { return !_shownOnStart; }
    void SetShownOnStart() { _shownOnStart = true; }
    // onDone(whether the bonus can be picked up now), at once.
    void IsAvailable(const std::function<void(bool)>& onDone) const
    {
        if (onDone)
            onDone(available);
    }

    // The day whose bonus comes next: 0 to 14.
    std::int32_t CurrentDayIndex() const { return Slice() ? Slice()->currentDayIndex : 0; }
    // The day is taken: the index moves on, and past the 15th day the
    // calendar ends (a new one is chosen next time).
    void PickupBonus();

    bool available = false;
    // The bonus window's content package (none until it is loaded); the one
    // named SCROLLABLE_FACTORY holds the scrollable calendar.
    static constexpr const char* SCROLLABLE_FACTORY = "ui/dailybonus_scrollable";
    Core::IAssetFactory* factory = nullptr;

private:
    bool _shownOnStart = false;
};

} // namespace Norvellan::Game
