#pragma once

#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The lives: "lives" of the save, with its displayed copy.
class LiveController : public DisplayedSliceSubcontroller<LivesData, &PlayerData::lives> {
public:
    // Takes the maximum from the control library when the record has none.
    void ReloadData(PlayerData* newData) override;
    // The lives the player has now; 0 before the save is bound.
    std::int32_t Count() const { return Slice() ? Slice()->count : 0; }
};

} // namespace Norvellan::Game
