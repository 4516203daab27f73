#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/Tournament.h"

#include <memory>

namespace Norvellan::Game {

// The tournaments: "tournaments" of the save, and the one running tournament.
class TournamentsController : public SliceSubcontroller<TournamentsSaveData, &PlayerData::tournaments> {
public:
    // None while no tournament runs.
    Tournament* CurrentTournament() const { return _current.get(); }
    // No scheduler starts tournaments yet: the running one is handed in (none ends it).
    void SetCurrentTournament(std::unique_ptr<Tournament> tournament) { _current = std::move(tournament); }
    // The current tournament when it is of that kind, else none.
    Tournament* GetTournamentByType(TournamentKind type, bool logError) const;
    Tournament* GetHiverTournament(bool logError) const { return GetTournamentByType(TournamentKind::Hiver, logError); }

private:
    std::unique_ptr<Tournament> _current;
};

} // namespace Norvellan::Game
