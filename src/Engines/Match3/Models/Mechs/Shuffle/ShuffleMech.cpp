/*
 * Recolours the board's tiles when no move is left. A request passes a row of early exits, then
 * Shuffle gathers the tiles that may change and TryPaintField permutes their colours until no
 * match stands ready and a move exists. On success the mech stays unstable, with input locked,
 * until the scheduled OnShuffleFinished; on failure the round is marked failed at once. The tile,
 * colour and cell buffers are members, refilled for each use.
 */
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Painter/PainterMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleMechListener.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMechState.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialActivityMech.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

namespace Norvellan::Match3 {

namespace {

using ShuffleKeptLists = Match3Core::RoundKeptBuffers<ShuffleMech, std::vector<BoardCell*>, std::vector<BoardCell*>>;

} // namespace

void ShuffleMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // The two lists taken here go back through Give in Dispose.
    ShuffleKeptLists::Take(api, _fieldCellList, _collectedCells);
}

void ShuffleMech::Load(Match3Core::BaseLevel& /*level*/)
{
    // The goal, input, match and tutorial pointers may be null; each use below tests for that.
    _affectMechs = api->GetMechsOfType<IShuffleAffectMech>();
    _goalMech = api->FindMech<GoalMech>();
    _inputMech = api->FindMech<InputMech>();
    _matchMech = api->FindMech<MatchMech>();
    _tutorialMech = api->FindMech<ITutorialActivityMech>();
    _isStable = true;
    _isFailed = false;
    _isInputLocked = false;
    _isWakeUpScheduled = false;
    shuffleCount = 0;
}

void ShuffleMech::Dispose()
{
    _goalMech = nullptr;
    _inputMech = nullptr;
    _matchMech = nullptr;
    _tutorialMech = nullptr;
    _affectMechs.clear();
    _tilesForShuffle.clear();
    _tilesColors.clear();
    _fieldCells.Clear();
    ShuffleKeptLists::Give(api, _fieldCellList, _collectedCells);
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> ShuffleMech::CreateState()
{
    return std::make_unique<ShuffleMechState>();
}

// Only the count and the failed flag are kept. The stable, input lock and wake-up flags are not
// part of the state, and LoadState leaves them as they are.
void ShuffleMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& shuffleState = Match3Core::TypedState<ShuffleMechState>(*this, state);
    shuffleState.shuffleCount = shuffleCount;
    shuffleState.isFailed = _isFailed;
}

void ShuffleMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& shuffleState = Match3Core::TypedState<ShuffleMechState>(*this, state);
    shuffleCount = shuffleState.shuffleCount;
    _isFailed = shuffleState.isFailed;
}

// For callers that do not know whether the board rests; TryMakeShuffleAtRest takes the rest as
// given.
void ShuffleMech::TryMakeShuffle(bool forced)
{
    if (!_isFailed && api->AreAllMechIsStable())
        TryMakeShuffleAtRest(forced);
}

void ShuffleMech::TryMakeShuffleAtRest(bool forced)
{
    // Development builds prove the rest the caller vouches for.
    if (Match3Core::CROSS_CHECKS && !api->AreAllMechIsStable())
        throw Match3Core::M3Exception(*this, "the shuffle was asked at a rest that is none");
    // These exits bind a forced request too: forced skips just the two searches for a move further
    // down.
    if (_isFailed)
        return;
    if (_goalMech && _goalMech->TestAllRoundGoalsCompleted())
        return;
    if (_tutorialMech && _tutorialMech->IsActive())
        return;

    // The swap search needs no gathered field: the usual rest ends there.
    if (!forced && _matchMech && _matchMech->HasAnySwapMatchOnUnlockedCells(api->UnhiddenCells()))
        return;
    const CellSet& fieldCells = CollectFieldCells();
    if (!forced && PainterMech::CheckHasUnrelatedTurns(*api, fieldCells))
        return;

    const int passedTime = api->LevelRoundPassedTime();
    if (passedTime < MIN_ROUND_TIME) {
        // Come back at 50 ms: a task on the timeline brings the next rest.
        if (!_isWakeUpScheduled) {
            // The flag keeps repeated rests from piling up tasks. A request at 30 ms sets one 20
            // ms ahead; the task itself only clears the flag and does not shuffle.
            _isWakeUpScheduled = true;
            api->ScheduleAction(MIN_ROUND_TIME - passedTime, [this] { _isWakeUpScheduled = false; });
        }
        return;
    }
    Shuffle(MAX_ITERATIONS_COUNT, fieldCells);
}

void ShuffleMech::Shuffle(int maxIterationsCount, const CellSet& cellsForShuffle)
{
    // The flag changes before the event is raised, so a handler that asks already sees the new
    // state.
    _isStable = false;
    ++shuffleCount;
    _hasBecomeUnstable.Raise();

    _tilesForShuffle.clear();
    _tilesColors.clear();
    // Both lists grow in step: colour i is the one tile i had. Tiles without a colour and tiles
    // some mech holds stay out and keep their look.
    for (Tile* tile : api->GetActivePageTiles()) {
        if (!tile->isColorType || !tile->hasColor || !TestShuffleAllowedByMechsForTile(*tile))
            continue;
        _tilesForShuffle.push_back(tile);
        _tilesColors.push_back(tile->ColorId());
    }

    if (TryPaintField(maxIterationsCount, cellsForShuffle)) {
        if (_inputMech) {
            _inputMech->AddLockCount();
            // Remembers that this mech added a lock, so that OnShuffleFinished takes off exactly
            // that one.
            _isInputLocked = true;
        }
        listeners.Notify(&IShuffleMechListener::OnShuffleStarted, _tilesForShuffle);
        api->ScheduleAction(shuffleTime, [this] { OnShuffleFinished(); });
        return;
    }

    // The tiles keep the colours of the last attempt; the round is over.
    _isFailed = true;
    // Raised before the mech turns stable, so handlers of the stable event already find the round
    // failed.
    _shuffleFailed.Raise();
    _isStable = true;
    _hasBecomeStable.Raise();
}

bool ShuffleMech::TryPaintField(int attemptsNumber, const CellSet& fieldCells)
{
    MatchMech* matchMech = _matchMech;
    if (matchMech) {
        matchMech->PrepareForCheckHasAnyMatchOnField(fieldCells);
        matchMech->PrepareForCheckHasAnySwapMatchOnField(fieldCells);
    }
    // Asked once, before any painting; the answer serves all attempts.
    const bool hasUnrelatedTurns = PainterMech::CheckHasUnrelatedTurns(*api, fieldCells);

    shuffleSuccessfulComplete = false;
    // A negative number paints nothing and counts as success. Otherwise the bound is inclusive: 0
    // allows one attempt, 10 up to eleven.
    if (attemptsNumber < 0) {
        shuffleSuccessfulComplete = true;
    } else {
        for (int attempt = 0; attempt <= attemptsNumber; ++attempt) {
            PaintTiles();
            const bool hasReadyMatch = matchMech && matchMech->CheckHasAnyMatchOnField();
            // A ready match spoils the attempt even if a move exists. Without a match mech, only
            // the unrelated turns can make an attempt succeed.
            if (!hasReadyMatch && (hasUnrelatedTurns || (matchMech && matchMech->CheckHasAnySwapMatchOnField()))) {
                shuffleSuccessfulComplete = true;
                // Leaves the loop rather than the method, so the cleanup below still pairs with
                // the two Prepare calls.
                break;
            }
        }
    }

    if (matchMech) {
        matchMech->CleanupAfterCheckHasAnyMatchOnField();
        matchMech->CleanupAfterCheckHasAnySwapMatchOnField();
    }
    return shuffleSuccessfulComplete;
}

// Colours are only dealt out anew, so the number of tiles of each colour stays the same: red, red,
// blue may become red, blue, red.
void ShuffleMech::PaintTiles()
{
    // Each attempt permutes the previous one's result.
    api->Random().ShuffleList(_tilesColors);
    for (std::size_t i = 0; i < _tilesForShuffle.size(); ++i) {
        _tilesForShuffle[i]->ChangeColor(_tilesColors[i]);
        api->MarkTileForTurnSearch(*_tilesForShuffle[i]);
    }
}

// One refusal is enough to leave a tile out; with no such mech on the level nothing is refused.
bool ShuffleMech::TestShuffleAllowedByMechsForTile(Tile& tile) const
{
    for (IShuffleAffectMech* mech : _affectMechs)
        if (!mech->AllowsShuffleForTile(tile))
            return false;
    return true;
}

void ShuffleMech::OnShuffleFinished()
{
    if (_isInputLocked) {
        _isInputLocked = false;
        if (_inputMech)
            _inputMech->RemoveLockCount();
    }
    // Listeners hear of the end while the mech still counts as unstable; the stable event follows
    // last.
    listeners.Notify(&IShuffleMechListener::OnShuffleFinished);
    _isStable = true;
    _hasBecomeStable.Raise();
}

// Gathers the unhidden cells free of matching locks. The result refers to the member set, so a
// later call may change what an earlier caller still holds.
const ShuffleMech::CellSet& ShuffleMech::CollectFieldCells()
{
    // A plain list is cheap to gather and compare; the set's hashing is paid
    // only when the sequence moved. The same sequence added to a cleared set
    // gives the same set, order included.
    _collectedCells.clear();
    for (BoardCell* cell : api->UnhiddenCells())
        if (cell->matchingLockCount == 0)
            _collectedCells.push_back(cell);
    // An equal list means the set still fits, because the two are refilled together below. The
    // comparison includes order, so the same cells in another sequence rebuild the set.
    if (_collectedCells == _fieldCellList)
        return _fieldCells;
    // The swap takes over the new sequence without copying and leaves the old storage as the next
    // call's scratch list.
    _fieldCellList.swap(_collectedCells);
    _fieldCells.Clear();
    _fieldCells.Reserve(static_cast<int>(_fieldCellList.size()));
    for (BoardCell* cell : _fieldCellList)
        _fieldCells.Add(cell);
    return _fieldCells;
}

} // namespace Norvellan::Match3
