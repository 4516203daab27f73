#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LevelLibItem.h"

#include <vector>

namespace Norvellan::Game {

// The "eventLevel" section: the levels of the live events.
class EventLevelLibrary : public Core::BaseItemListLibrary<EventLevelLibrary, LevelLibItem> {
public:
    static constexpr const char* NAME = "eventLevel";

    EventLevelLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }

    // The event levels of that type and difficulty, in document order.
    std::vector<LevelLibItem*> GetItems(LevelType type, LevelDifficulty difficulty) const;

protected:
    void OnLoaded() override;
    bool TestItemIsValid(LevelLibItem& item) override;
};

} // namespace Norvellan::Game
