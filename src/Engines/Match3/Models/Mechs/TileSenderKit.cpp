/*
 * Chooses the board cell a sent tile flies to and keeps the board locked around that flight.
 * TileSendTargetCells holds the cells fixed at load, and TestTarget narrows them by the state of
 * the board at the moment of asking. FindTarget ranks what passes, StartTransfer locks the chosen
 * cell and its tile, and Land releases those locks while swapping the tiles. Load must run before
 * any of the kit's searches or transfers, since they use the pointers and vetoes it stores.
 */
#include "Engines/Match3/Models/Mechs/TileSenderKit.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"

#include <algorithm>

namespace Norvellan::Match3 {

int TileSendTarget::Compare(const TileSendTarget& a, const TileSendTarget& b)
{
    // The first difference decides, so an unbubbled target without the priority mark still beats a
    // bubbled one that has it.
    if (a.withBubble != b.withBubble)
        return a.withBubble ? 1 : -1;
    if (a.isUgly != b.isUgly)
        return a.isUgly ? 1 : -1;
    if (a.hasHighPriorityMark != b.hasHighPriorityMark)
        return a.hasHighPriorityMark ? -1 : 1;
    return 0;
}

void TileSendTargetCells::Load(MechApi& api, const std::vector<Match3Core::GridCell>& preferred,
                               const std::vector<Match3Core::GridCell>& prohibited,
                               const std::vector<BoardCell*>& ownCells)
{
    for (const Match3Core::GridCell& pos : preferred)
        if (BoardCell* cell = api.GetBoardCell(pos))
            _highPriorityCells.insert(cell);
    // Exclusion filters only the low-priority set: a preferred cell stays a target even when it is
    // also prohibited or one of the sender's own.
    std::unordered_set<const BoardCell*> excluded(ownCells.begin(), ownCells.end());
    for (const Match3Core::GridCell& pos : prohibited)
        if (BoardCell* cell = api.GetBoardCell(pos))
            excluded.insert(cell);
    for (const BoardCell* cell : api.EnabledBoardCells())
        if (!excluded.contains(cell) && !_highPriorityCells.contains(cell))
            _lowPriorityCells.insert(cell);
}

bool TileSendTargetCells::IsTarget(const BoardCell& cell, bool& highPriority) const
{
    // The flag is written on every call, also when the cell turns out to be no target.
    highPriority = _highPriorityCells.contains(&cell);
    return highPriority || _lowPriorityCells.contains(&cell);
}

bool TileSendTargetCells::HasAny(MechApi& api) const
{
    bool highPriority = false;
    return std::any_of(api.EnabledBoardCells().begin(), api.EnabledBoardCells().end(),
                       [&](const BoardCell* cell) { return IsTarget(*cell, highPriority); });
}

void TileSenderKit::Load(MechApi& api, CellVeto allowsCell, TileVeto allowsTile)
{
    _api = &api;
    _bubbleMech = api.FindMech<BubbleMech>();
    _gravityMech = api.FindMech<GravityMech>();
    _hitMech = api.FindMech<HitMech>();
    _spawnMech = api.FindMech<SpawnMech>();
    // TestTarget calls both vetoes without checking them, so each must hold a callable; an empty
    // std::function would throw.
    _allowsCell = std::move(allowsCell);
    _allowsTile = std::move(allowsTile);
}

void TileSenderKit::Dispose()
{
    *this = {};
}

bool TileSenderKit::TestTarget(const TileSendTargetCells& cells, BoardCell& cell, int uglyColorId,
                               TileSendTarget& target)
{
    bool highPriority = false;
    if (!cells.IsTarget(cell, highPriority) || !_api->UnhiddenCells().Contains(&cell)
        || !_api->IsTileSpawnOrReplaceAllowedAtCell(&cell) || !_allowsCell(cell))
        return false;
    // A tile standing in the cell wins over one falling towards it; with neither, the cell counts
    // as free and skips the tile checks.
    Tile* tile = cell.fixedTile ? cell.fixedTile : (_gravityMech ? _gravityMech->FindTileWhichIsMovingToCell(cell) : nullptr);
    if (tile) {
        const bool isSimple = tile->ParentMech() && tile->ParentMech()->Id() == MechId::SIMPLE_TILE;
        // Without a hit mech no occupied cell passes, which is why StartTransfer and Land can use
        // _hitMech unchecked whenever there is a target tile.
        if (!isSimple || !_hitMech || !_hitMech->TestTileHitAllowed(tile) || !_allowsTile(*tile))
            return false;
    }
    target.cell = &cell;
    target.tile = tile;
    target.withBubble = _bubbleMech && tile && _bubbleMech->BubbledTiles().Contains(tile);
    target.isUgly = uglyColorId != 0 && tile && tile->ColorId() == uglyColorId;
    target.hasHighPriorityMark = highPriority;
    return true;
}

std::optional<TileSendTarget> TileSenderKit::FindTarget(const TileSendTargetCells& cells, int uglyColorId)
{
    std::vector<TileSendTarget> targets;
    for (BoardCell* cell : _api->ActivePageEnabledBoardCells())
        if (TileSendTarget target; TestTarget(cells, *cell, uglyColorId, target))
            targets.push_back(target);
    // Returning before the shuffle means a search without targets takes nothing from the round's
    // randomizer.
    if (targets.empty())
        return std::nullopt;
    ReceiverGroupOrder::ShuffleThenSort(targets, _api->Random(), &TileSendTarget::Compare);
    return targets.front();
}

bool TileSenderKit::HasTarget(const TileSendTargetCells& cells)
{
    TileSendTarget target;
    // Stops at the first match and draws no random number, so asking does not disturb the seeded
    // order. Colour 0 will do because ugliness only ranks targets and never rejects one.
    for (BoardCell* cell : _api->ActivePageEnabledBoardCells())
        if (TestTarget(cells, *cell, 0, target))
            return true;
    return false;
}

void TileSenderKit::StartTransfer(TileTransfer& transfer, const TileSendTarget& target, Tile& sent)
{
    transfer.TransferringTile = &sent;
    transfer.DestCell = target.cell;
    transfer.DestTile = target.tile;
    // Duration is not set here and stays as the caller has it.
    transfer.StartTime = _api->LevelRoundPassedTime();
    // Every lock taken on the tile here has its matching release in Land; change the two together.
    if (Tile* destTile = target.tile) {
        _api->AddTileMovingLock(*destTile);
        _api->AddTileColorLock(*destTile);
        _hitMech->AddTileHitLock(*destTile);
    }
    _api->AddCellLock(*target.cell);
}

void TileSenderKit::Land(TileTransfer& transfer)
{
    BoardCell& cell = *transfer.DestCell;
    // The reference is empty if the tile was killed during the flight; then there are no tile
    // locks to release and nothing to kill.
    Tile* destTile = transfer.DestTile.Get();
    if (destTile) {
        _hitMech->RemoveTileHitLock(*destTile);
        _api->RemoveTileMovingLock(*destTile, true);
        _api->RemoveTileColorLock(*destTile, true);
    }
    if (_spawnMech)
        _spawnMech->StartSpawnProcess(*transfer.TransferringTile, cell);
    if (destTile)
        _api->KillTile(*destTile, true);
    // The cell lock goes last, covering both the start of the spawn and the kill of the old tile.
    _api->RemoveCellLock(cell);
}

} // namespace Norvellan::Match3
