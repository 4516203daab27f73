#pragma once

#include "Json/RawValue.h"

namespace Norvellan::Game {

// "battlePass" of the save. The battle pass owns its fields; until its records
// exist the member keeps the object it was read with and writes it back.
struct BattlePassSaveData : Engine::Json::RawObject {};

} // namespace Norvellan::Game
