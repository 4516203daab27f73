/*
 * Sends one hit, drawn from a wave, through a cell in three stages: reactors placed before the
 * tile, the tile itself, then the remaining reactors. The same Hit object travels the whole way,
 * so a stage that stops it hides everything behind it. Load fills the two reactor lists that the
 * walks share, and until it has run they see no reactors. Hit acts for real and also finds moving
 * tiles, while the hypothetical walks look only at the fixed tile and turn the stopping point into
 * an answer or into marked cells.
 */
#include "Engines/Match3/Models/Mechs/Hit/CellHitHelper.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Match3 {

namespace {

// Null when the parent mech does not implement ITileOwnMech; the hypothetical walks then pass such
// a tile as if it could not stop the hit.
ITileOwnMech* OwnerOf(const Tile& tile)
{
    return dynamic_cast<ITileOwnMech*>(tile.ParentMech());
}

// The two interfaces are separate bases of one object, so their addresses may differ; the cross
// cast brings both to BaseMech before comparing. A reactor that is no BaseMech casts to null and
// matches nothing.
bool IsMech(ICellHitReactMech* reactor, const Match3Core::BaseMech& mech)
{
    return dynamic_cast<const Match3Core::BaseMech*>(reactor) == &mech;
}

void SortByReactOrder(std::vector<ICellHitReactMech*>& mechs)
{
    std::stable_sort(mechs.begin(), mechs.end(), [](const ICellHitReactMech* a, const ICellHitReactMech* b) {
        return a->HitReactOrder() < b->HitReactOrder();
    });
}

} // namespace

CellHitHelper::CellHitHelper(HitMech& mech, MechApi& api) : _mech(mech), _api(api) {}

void CellHitHelper::Load()
{
    _beforeTileReactMechs.clear();
    _afterTileReactMechs.clear();
    for (ICellHitReactMech* mech : _api.GetMechsOfType<ICellHitReactMech>()) {
        // Orders -5, 0 and 3 put the first two mechs before the tile and the third after it. Zero
        // belongs to the front list.
        if (mech->HitReactOrder() <= 0)
            _beforeTileReactMechs.push_back(mech);
        else
            _afterTileReactMechs.push_back(mech);
    }
    SortByReactOrder(_beforeTileReactMechs);
    SortByReactOrder(_afterTileReactMechs);
}

void CellHitHelper::Dispose()
{
    _beforeTileReactMechs.clear();
    _afterTileReactMechs.clear();
}

// A fixed tile wins without a look at the moving ones. Otherwise the first unfixed tile close
// enough on both axes is taken, not the nearest: for a cell in row 3, a tile at row 3.1 in the
// right column counts and one at 3.2 does not.
Tile* CellHitHelper::FindTileInCell(BoardCell& cell)
{
    if (cell.fixedTile)
        return cell.fixedTile;
    const auto row = static_cast<float>(cell.Pos().row);
    const auto col = static_cast<float>(cell.Pos().col);
    const std::vector<Tile*>& moving = _api.UnfixedTiles();
    for (std::size_t i = 0; i < moving.size(); ++i) {
        Tile* tile = moving[i];
        // The position is refreshed before it is read, because the distance test needs where the
        // tile is now.
        _api.RefreshTilePos(*tile);
        if (std::fabs(tile->Pos().row - row) < MOVING_TILE_DETECTOR_SIZE
            && std::fabs(tile->Pos().col - col) < MOVING_TILE_DETECTOR_SIZE)
            return tile;
    }
    return nullptr;
}

void CellHitHelper::Hit(BoardCell& targetCell, HitWave& hitWave, TileSet* gotHitTiles)
{
    // Exactly one hit is drawn per call, and all stages share it, so a stop set by one reactor is
    // seen by the next check.
    Match3::Hit hit = hitWave.GetNextHit();
    for (ICellHitReactMech* mech : _beforeTileReactMechs) {
        mech->ReactOnCellHit(targetCell, hit);
        if (hit.IsStopped())
            return;
    }
    if (Tile* tile = FindTileInCell(targetCell)) {
        // The set lets a caller hit several cells without striking the same tile twice; null turns
        // this off. The tile is entered even if HitTile then refuses it. A repeated tile skips
        // only its own stage, and the reactors after it still get the hit.
        const bool alreadyHit = gotHitTiles && !gotHitTiles->Add(tile);
        if (!alreadyHit)
            _mech.HitTile(*tile, hit);
    }
    if (hit.IsStopped())
        return;
    for (ICellHitReactMech* mech : _afterTileReactMechs) {
        mech->ReactOnCellHit(targetCell, hit);
        if (hit.IsStopped())
            return;
    }
}

// False covers three cases: no owner, a tile that may not be hit now, and an owner that let the
// hit pass. True therefore guarantees that the tile has an owner.
bool CellHitHelper::TryHandleHypoHitByTile(Tile& tile, Match3::Hit& hypoHit)
{
    ITileOwnMech* owner = OwnerOf(tile);
    if (!owner || !_mech.TestTileHitAllowed(&tile))
        return false;
    owner->ReactOnOwnTileHit(tile, hypoHit);
    return hypoHit.IsStopped();
}

bool CellHitHelper::TestSomeEffectWillOccurOnCellStrongHit(BoardCell& targetCell, HitWave& hypoWave)
{
    Match3::Hit hit = hypoWave.GetNextHit();
    // True at the first reactor with an effect, false at the first that
    // absorbs the hit without one.
    const auto reactorsDecide = [&](const std::vector<ICellHitReactMech*>& reactors, bool& decided) {
        for (ICellHitReactMech* mech : reactors) {
            // The effect is asked for before the reactor gets the hit, so a reactor that both
            // changes something and absorbs the hit answers true.
            if (mech->WillHaveEffectOnCellStrongHit(targetCell)) {
                decided = true;
                return true;
            }
            mech->ReactOnCellHit(targetCell, hit);
            if (hit.IsStopped()) {
                decided = true;
                return false;
            }
        }
        return false;
    };
    // Tells a false that ends the walk (hit absorbed) from a false that only means the list ran
    // out and the next stage must be asked.
    bool decided = false;
    bool result = reactorsDecide(_beforeTileReactMechs, decided);
    if (decided)
        return result;
    if (Tile* tile = targetCell.fixedTile) {
        if (ITileOwnMech* owner = OwnerOf(*tile)) {
            if (owner->WillHaveEffectOnOwnTileStrongHit(*tile))
                return true;
            // The owner has just denied any effect, so a stop here means the hit is swallowed for
            // nothing and the later reactors stay out of reach.
            if (TryHandleHypoHitByTile(*tile, hit))
                return false;
        }
    }
    result = reactorsDecide(_afterTileReactMechs, decided);
    return decided && result;
}

void CellHitHelper::MarkJetHitCellsForOwnTileHitReaction(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                         HitWave& hypoWave, int hitCount)
{
    Match3::Hit hit = hypoWave.GetNextHit();
    for (ICellHitReactMech* mech : _beforeTileReactMechs) {
        mech->ReactOnCellHit(targetCell, hit);
        if (hit.IsStopped()) {
            mech->MarkJetHitCellsForCellHitStopReactionRemoval(marker, targetCell, hit);
            return;
        }
    }
    Tile* tile = targetCell.fixedTile;
    // TestTileHitAllowed throws on a null tile, hence the precondition that the cell holds a fixed
    // one. It runs first, so OwnerOf can dereference the pointer.
    if (_mech.TestTileHitAllowed(tile) && OwnerOf(*tile))
        marker.MarkHitCell(targetCell, hitCount);
}

void CellHitHelper::MarkJetHitCellsForCellHitReaction(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      ICellHitReactMech& reactMech, HitWave& hypoWave, int hitCount)
{
    Match3::Hit hit = hypoWave.GetNextHit();
    // True when the walk ends at one of the reactors.
    const auto walkReactors = [&](const std::vector<ICellHitReactMech*>& reactors) {
        for (ICellHitReactMech* mech : reactors) {
            // The target is compared before it reacts, so its own absorbing of the hit cannot
            // count as an obstacle.
            if (mech == &reactMech) {
                marker.MarkHitCell(targetCell, hitCount);
                return true;
            }
            mech->ReactOnCellHit(targetCell, hit);
            if (hit.IsStopped()) {
                mech->MarkJetHitCellsForCellHitStopReactionRemoval(marker, targetCell, hit);
                return true;
            }
        }
        return false;
    };
    if (walkReactors(_beforeTileReactMechs))
        return;
    if (Tile* tile = targetCell.fixedTile) {
        if (TryHandleHypoHitByTile(*tile, hit)) {
            // The owner needs no null check, as TryHandleHypoHitByTile returns true only after
            // finding one.
            OwnerOf(*tile)->MarkJetHitCellsForOwnTileHitStopReactionRemoval(marker, *tile, hit);
            return;
        }
    }
    walkReactors(_afterTileReactMechs);
}

bool CellHitHelper::TestMechIsHidden(BoardCell& targetCell, const Match3Core::BaseMech& targetMech, HitWave& hypoWave)
{
    Match3::Hit hit = hypoWave.GetNextHit();
    // Decided at the target itself (reachable) or at a reactor that absorbs the hit (hidden).
    const auto reactorsDecide = [&](const std::vector<ICellHitReactMech*>& reactors, bool& decided) {
        for (ICellHitReactMech* mech : reactors) {
            if (IsMech(mech, targetMech)) {
                decided = true;
                return false;
            }
            mech->ReactOnCellHit(targetCell, hit);
            if (hit.IsStopped()) {
                decided = true;
                return true;
            }
        }
        return false;
    };
    bool decided = false;
    bool hidden = reactorsDecide(_beforeTileReactMechs, decided);
    if (decided)
        return hidden;
    if (Tile* tile = targetCell.fixedTile) {
        if (OwnerOf(*tile)) {
            // The tile's owner may be the target itself, which the hit has then reached.
            if (tile->ParentMech() == &targetMech)
                return false;
            // A tile that absorbs the hit ends the walk but does not count as hiding the target,
            // unlike a reactor that does so.
            if (TryHandleHypoHitByTile(*tile, hit))
                return false;
        }
    }
    hidden = reactorsDecide(_afterTileReactMechs, decided);
    // A target that the walk never meets, with nothing absorbing the hit, gives false.
    return decided && hidden;
}

} // namespace Norvellan::Match3
