#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/EventLibItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The "event" section: one item per event iteration.
class EventLibrary : public Core::BaseItemListLibrary<EventLibrary, EventLibItem> {
public:
    static constexpr const char* NAME = "event";

    EventLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first item of that event kind (exact), or none.
    EventLibItem* GetItemByType(const std::string& type) const;
    std::vector<EventLibItem*> GetAllActiveLibItems(const std::string& type) const;
    // Counts loads and clears: items taken before a change are gone after it.
    std::uint64_t Generation() const { return _generation; }

protected:
    void OnLoaded() override { ++_generation; }
    void OnClear() override { ++_generation; }

private:
    std::uint64_t _generation = 0;
};

} // namespace Norvellan::Game
