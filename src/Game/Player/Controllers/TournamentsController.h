#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The tournaments: "tournaments" of the save.
class TournamentsController : public SliceSubcontroller<TournamentsSaveData, &PlayerData::tournaments> {};

} // namespace Norvellan::Game
