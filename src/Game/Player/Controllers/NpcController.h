#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The characters and their skins: "npcData" of the save.
class NpcController : public SliceSubcontroller<NpcData, &PlayerData::npcData> {
public:
    // Whether the character with that id owns the skin; false before the save is bound.
    bool HasSkin(std::int32_t npcId, std::int32_t skinId) const;
    // Appends the skin to the character's record when it does not own it;
    // nothing without a record. The save is not marked.
    void AddSkin(std::int32_t npcId, std::int32_t skinId);
};

} // namespace Norvellan::Game
