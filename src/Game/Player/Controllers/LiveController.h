#pragma once

#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The lives: "lives" of the save, with its displayed copy. A level's start
// reserves one life (taken from the count); a win gives it back, a loss
// keeps it spent. Lives are infinite until the save's end stamp.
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
    // Before the save's infinite-lives end (game time).
    bool IsInfinite() const;
    // Lives are infinite or at least one is left.
    bool CanStartLevel() const;
    // Takes one life for the level about to start (none while infinite);
    // a life already reserved stays the one.
    void ReserveLife();
    // The reserved life back on a win; on a loss it stays spent.
    void UnreserveLife(bool isWin);
};

} // namespace Norvellan::Game
