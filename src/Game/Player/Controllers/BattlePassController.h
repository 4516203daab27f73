#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The battle passes: "battlePass" of the save.
class BattlePassController : public SliceSubcontroller<BattlePassSaveData, &PlayerData::battlePass> {};

} // namespace Norvellan::Game
