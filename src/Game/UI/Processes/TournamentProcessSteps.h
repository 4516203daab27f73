#pragma once

#include "CommonCore/Processes/Process.h"

namespace Norvellan::Game {

class Tournament;

// The player's tournament of that kind (a TournamentKind value); none without one.
Tournament* TournamentProcessStepsTournament(int type);
// The nickname window (outside the queue) while the tournament is ready
// and the player has no nickname; else onDone at once.
void TournamentProcessStepsTryShowNickname(const Tournament* tournament, Core::Process::DoneCallback onDone);
// After a tournament's end window: the reward overlay of that kind while it
// gives its reward (which then finishes it); else onDone at once.
void TournamentProcessStepsAfterEndWindow(int type, Core::Process::DoneCallback onDone);
// Marks that a window of the location chain opened.
void TournamentProcessStepsShowedWindow();

} // namespace Norvellan::Game
