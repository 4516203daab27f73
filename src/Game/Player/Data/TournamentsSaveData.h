#pragma once

#include "Json/RawValue.h"

namespace Norvellan::Game {

// "tournaments" of the save. The tournaments own its fields; until their
// records exist the member keeps the object it was read with and writes it back.
struct TournamentsSaveData : Engine::Json::RawObject {};

} // namespace Norvellan::Game
