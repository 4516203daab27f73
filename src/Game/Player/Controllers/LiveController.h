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
    // The lives equal the maximum (or exceed it); true before the save is bound.
    bool IsFull() const;
    // The maximum minus the lives, never below 0.
    std::int32_t CountToFull() const;
    // Seconds until the next life comes back, counted on the game's clock
    // from the last restore; 0 when full, and never below 0 unless
    // allowNegative.
    std::int32_t GetTimeToAutoIncrement(bool allowNegative) const;
};

} // namespace Norvellan::Game
