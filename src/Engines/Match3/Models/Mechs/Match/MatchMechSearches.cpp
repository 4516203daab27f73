// The match mech's hypothetical searches: what one swap could match, asked
// by the round's rules and, through a scratch of their own, by the hint.

#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

#include <algorithm>
#include <memory>

namespace Norvellan::Match3 {

bool MatchMech::SwapIsBlockedStably(BoardCell* swapInCell, BoardCell* swapOutCell) const
{
    return _nearbyPosActionMech && _nearbyPosActionMech->CheckActionWithCellsIsBlockedStably(*swapInCell, *swapOutCell);
}

bool MatchMech::TryDetectHypotethicalMatch(const CellSet& availableForMatchCells, BoardCell& originCell, Tile* tile,
                                           BoardCell* fakeCell, Tile* fakeTile)
{
    return _fieldSearch.TryDetectHypotethicalMatch(availableForMatchCells, &originCell, tile, fakeCell, fakeTile);
}

void MatchMech::PrepareForCheckHasAnySwapMatchOnField(const CellSet& fieldCells)
{
    _fieldSearch.PrepareForCheckHasAnySwapMatchOnField(fieldCells, _swapBlockedTest);
}

MatchCellsDataPool& MatchMech::QueryCellsDataPool() const
{
    if (!_queryCellsDataPool) {
        // Empty: a query holds a few patterns at a time, made as it first
        // needs them (or at a reserve) and reused by every later one.
        _queryCellsDataPool = std::make_unique<MatchCellsDataPool>(0);
        _queryDetectionData.SetCellsDataPool(_queryCellsDataPool.get());
    }
    return *_queryCellsDataPool;
}

const MatchMech::HypotheticalMatchData* MatchMech::GetBestHypotheticalMatchOnField() const
{
    QueryCellsDataPool();
    return _queryFieldSearch.GetBestHypotheticalMatchOnField(api->UnhiddenCells(), _swapBlockedTest, _queryBest)
               ? &_queryBest
               : nullptr;
}

void MatchMech::ReserveBestHypotheticalMatchQuery() const
{
    // Each candidate's detection is cleared before the next and stops at the
    // first type that finds a pattern: the query holds one type's patterns
    // at most.
    std::size_t patterns = 0;
    for (const MatchType* type : types())
        patterns = std::max(patterns, type->Patterns().size());
    QueryCellsDataPool().Populate(static_cast<int>(patterns));
    // The unhidden cells the query searches are among the enabled ones.
    _queryFieldSearch.ReserveBestHypotheticalMatch(static_cast<int>(api->EnabledBoardCells().size()), _queryBest);
}

bool MatchMech::CheckHasAnySwapMatchOnField() const
{
    return _fieldSearch.CheckHasAnySwapMatchOnField();
}

bool MatchMech::HasAnySwapMatchOnField(const CellSet& fieldCells) const
{
    return MatchFieldSearch::HasAnySwapMatchOnField(fieldCells, _swapBlockedTest);
}

bool MatchMech::HasAnySwapMatchOnUnlockedCells(const CellSet& cells) const
{
    return _fieldSearch.HasAnySwapMatchOnUnlockedCellsFromLastFound(cells, _swapBlockedTest);
}

void MatchMech::CleanupAfterCheckHasAnySwapMatchOnField()
{
    _fieldSearch.CleanupAfterCheckHasAnySwapMatchOnField();
}

void MatchMech::PrepareForCheckHasAnyMatchOnField(const CellSet& fieldCells)
{
    _fieldSearch.PrepareForCheckHasAnyMatchOnField(fieldCells);
}

bool MatchMech::CheckHasAnyMatchOnField() const
{
    return _fieldSearch.CheckHasAnyMatchOnField();
}

void MatchMech::CleanupAfterCheckHasAnyMatchOnField()
{
    _fieldSearch.CleanupAfterCheckHasAnyMatchOnField();
}

} // namespace Norvellan::Match3
