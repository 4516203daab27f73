#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The level progress: "levels" of the save.
class LevelController : public SliceSubcontroller<PlayerController::LevelData, &PlayerData::levels> {
public:
    // A level was being played when the game closed.
    bool IsPlayingLevel() const { return Slice() && Slice()->isPlayingLevel; }
    // Data-fix hook of older saves; no fix is needed yet.
    void TryFixData() {}
    // 0 before the save is bound.
    std::uint32_t CurrentLevelOrder() const { return Slice() ? Slice()->currentLevelOrder : 0; }
    // The last level played was lost (the fail streak runs).
    bool IsLastLevelFailed() const { return Slice() && Slice()->failStreak != 0; }
    // The level of the event scene being played. Only the showroom and
    // hardcore event scenes play event levels, and there is no scene
    // controller to name one yet, so no scene is an event scene.
    std::uint32_t GetEventLevelId() const { return 0; }
};

} // namespace Norvellan::Game
