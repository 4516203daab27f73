/*
 * Answers the round's stability and snapshot questions through its typed mech API, and passes the
 * read-only queries of a view on to the round. The typed pointer is null when the round runs under
 * another kind of API, so each use of it is guarded and has a fallback. After a state load the API
 * is told first, then the board's cells renew their match colours.
 */
#include "Engines/Match3/Models/LevelRound.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"

namespace Norvellan::Match3 {

const MechApi* LevelRound::AsMechApi(const Match3Core::BaseMechApi& api)
{
    // Casting a pointer rather than a reference yields null on a mismatch instead of throwing.
    return dynamic_cast<const MechApi*>(&api);
}

bool LevelRound::AreAllMechIsStable() const
{
    if (_typedMechApi)
        return _typedMechApi->AreAllMechIsStable();
    return !TimeLine().HasTasks();
}

bool LevelRound::SaveStateAllowed() const
{
    // Both parts are needed: without an input mech the answer is no, even when nothing is moving.
    return InputMech() != nullptr && AreAllMechIsStable();
}

bool LevelRound::LoadStateAllowed() const
{
    return InputMech() != nullptr && AreAllMechIsStable();
}

void LevelRound::PerformLoadState(Match3Core::BaseLevelRoundState& /*state*/)
{
    if (_typedMechApi)
        _typedMechApi->OnMechStatesLoaded();
    // Runs after the API's notice because the colours are taken afresh from loaded tiles; without
    // a typed API or a board there is nothing to renew.
    if (const MechApi::BoardMechType* board = _typedMechApi ? _typedMechApi->BoardMech() : nullptr)
        for (BoardCell* cell : board->cells)
            cell->RenewMatchColorId();
}

const BoardMech* LevelRoundQueries::Board() const
{
    return _round.FindMech<BoardMech>();
}

const IRoundView::CellSet& LevelRoundQueries::UnhiddenCells() const
{
    // A static empty set gives the returned reference something that outlives the call.
    static const CellSet none;
    return _round._typedMechApi ? _round._typedMechApi->UnhiddenCells() : none;
}

std::optional<Match3Core::GridCell> LevelRoundQueries::FindGoalCompletingHitCell() const
{
    if (!_round._typedMechApi)
        return std::nullopt;
    // The API's question is not marked const, yet it only reads the goals.
    Match3Core::GridCell pos;
    if (!const_cast<MechApi*>(_round._typedMechApi)->TestCanDestroyLastMechInCell(pos))
        return std::nullopt;
    // The cell is handed out only after a true answer, so an unset pos cannot pass for a real one.
    return pos;
}

std::size_t LevelRoundQueries::MechCount() const
{
    return _round.Mechs().size();
}

const Match3Core::BaseMech& LevelRoundQueries::MechAt(std::size_t index) const
{
    // The index is not checked here; callers keep it below MechCount().
    return *_round.Mechs()[index];
}

int LevelRoundQueries::PassedTime() const
{
    return _round.PassedTime();
}

bool LevelRoundQueries::AreAllMechIsStable() const
{
    return _round.AreAllMechIsStable();
}

bool LevelRoundQueries::IsReplayPlaybackMode() const
{
    return _round.IsReplayPlaybackMode();
}

std::string LevelRoundQueries::GetEncodedReplay() const
{
    return _round.GetEncodedReplay();
}

std::string LevelRoundQueries::GetReplayDebugInfo() const
{
    return _round.GetReplayDebugInfo();
}

} // namespace Norvellan::Match3
