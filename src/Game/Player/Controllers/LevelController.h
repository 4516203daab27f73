#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The level progress: "levels" of the save.
class LevelController : public SliceSubcontroller<PlayerController::LevelData, &PlayerData::levels> {
public:
    // A level was being played when the game closed.
    bool IsPlayingLevel() const { return Slice() && Slice()->isPlayingLevel; }
    // Data-fix hook of older saves; no fix is needed yet.
    void TryFixData() {}
};

} // namespace Norvellan::Game
