#pragma once

#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

namespace Norvellan::Game {

// The lives: "lives" of the save, with its displayed copy.
class LiveController : public DisplayedSliceSubcontroller<LivesData, &PlayerData::lives> {
public:
    // Takes the maximum from the control library when the record has none.
    void ReloadData(PlayerData* newData) override;
};

} // namespace Norvellan::Game
