#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The characters and their skins: "npcData" of the save.
class NpcController : public SliceSubcontroller<NpcData, &PlayerData::npcData> {};

} // namespace Norvellan::Game
