/*
 * Sends one hit over the edge between two adjacent cells, first to the edge reactors and then to
 * at most two moving tiles. Load collects and sorts the reactors, and Hit walks them until one
 * stops the hit. If none does, it searches the unfixed tiles for one lying on the line between the
 * cells, then for the one best placed across that line. Both searches treat the axis joining the
 * cells as "along" and the other as "across", so one piece of code serves vertical and horizontal
 * edges.
 */
#include "Engines/Match3/Models/Mechs/Hit/DirectionHitHelper.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/IDirectionHitReactMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Match3 {

DirectionHitHelper::DirectionHitHelper(HitMech& mech, MechApi& api) : _mech(mech), _api(api) {}

void DirectionHitHelper::Load()
{
    _hitReactMechs = _api.GetMechsOfType<IDirectionHitReactMech>();
    // Ascending order decides who may stop the hit first; the stable sort keeps mechs of equal
    // order as the registry listed them.
    std::stable_sort(_hitReactMechs.begin(), _hitReactMechs.end(),
                     [](const IDirectionHitReactMech* a, const IDirectionHitReactMech* b) {
                         return a->HitReactOrder() < b->HitReactOrder();
                     });
}

void DirectionHitHelper::Dispose()
{
    _hitReactMechs.clear();
}

void DirectionHitHelper::Hit(BoardCell& fromCell, BoardCell& toCell, HitWave& hitWave, float tileDetectorSizeDelta,
                             TileSet* gotHitTiles)
{
    BoardCell* const to = &toCell;
    // Adjacency is judged by the cells' own links, so a diagonal cell or the same cell passed
    // twice throws before anything is hit.
    if (fromCell.LeftCell != to && fromCell.RightCell != to && fromCell.UpCell != to && fromCell.DownCell != to)
        throw Match3Core::M3Exception(
            *this, "Направленный удар не может быть выполнен между ячейками, которые расположены не рядом");
    // Leaves before a hit is drawn, so a disabled target does not use up one of the wave's hits.
    if (!toCell.IsEnabled())
        return;

    Match3::Hit hit = hitWave.GetNextHit();
    for (IDirectionHitReactMech* mech : _hitReactMechs) {
        mech->ReactOnDirectionHit(fromCell, toCell, hit);
        if (hit.IsStopped())
            return;
    }
    auto hitMovingTile = [&](Tile* tile) {
        if (!tile)
            return;
        // A tile already in the set is skipped, which also covers a tile that both searches find.
        if (gotHitTiles && !gotHitTiles->Add(tile))
            return;
        _mech.HitTile(*tile, hit);
    };
    hitMovingTile(FindTileMovingAlongEdge(fromCell, toCell, tileDetectorSizeDelta));
    if (!hit.IsStopped())
        hitMovingTile(FindTileCrossingEdge(fromCell, toCell, tileDetectorSizeDelta));
}

// The across coordinate must equal the line exactly, and the along one may overrun the cell
// centres by delta. For cells at rows 3 and 4 of column 2 with delta 0.1, a tile at column 2 and
// row 2.9 to 4.1 matches, while one at column 2.01 does not. The first match in the list wins.
Tile* DirectionHitHelper::FindTileMovingAlongEdge(const BoardCell& fromCell, const BoardCell& toCell, float delta)
{
    const Match3Core::GridCell& from = fromCell.Pos();
    const Match3Core::GridCell& to = toCell.Pos();
    const bool sameCol = from.col == to.col;
    const auto line = static_cast<float>(sameCol ? from.col : from.row);
    const float low = static_cast<float>(sameCol ? std::min(from.row, to.row) : std::min(from.col, to.col)) - delta;
    const float high = static_cast<float>(sameCol ? std::max(from.row, to.row) : std::max(from.col, to.col)) + delta;
    const std::vector<Tile*>& moving = _api.UnfixedTiles();
    for (std::size_t i = 0; i < moving.size(); ++i) {
        Tile* tile = moving[i];
        _api.RefreshTilePos(*tile);
        const float across = sameCol ? tile->Pos().col : tile->Pos().row;
        const float along = sameCol ? tile->Pos().row : tile->Pos().col;
        if (across == line && along >= low && along <= high)
            return tile;
    }
    return nullptr;
}

Tile* DirectionHitHelper::FindTileCrossingEdge(const BoardCell& fromCell, const BoardCell& toCell, float delta)
{
    const Match3Core::GridCell& from = fromCell.Pos();
    const Match3Core::GridCell& to = toCell.Pos();
    const bool sameCol = from.col == to.col;
    Tile* best = nullptr;
    float bestScore = 0.0f;
    const std::vector<Tile*>& moving = _api.UnfixedTiles();
    for (std::size_t i = 0; i < moving.size(); ++i) {
        Tile* tile = moving[i];
        _api.RefreshTilePos(*tile);
        const float along = sameCol ? tile->Pos().row : tile->Pos().col;
        const float across = sameCol ? tile->Pos().col : tile->Pos().row;
        const auto toAlong = static_cast<float>(sameCol ? to.row : to.col);
        const auto fromAlong = static_cast<float>(sameCol ? from.row : from.col);
        const auto toAcross = static_cast<float>(sameCol ? to.col : to.row);
        // Zero can never beat bestScore, so a tile outside both bands drops out; the strict
        // comparison also leaves the earlier tile in place on a tie.
        float score = 0.0f;
        if (std::fabs(along - toAlong) <= delta || std::fabs(along - fromAlong) <= delta)
            score = CROSSING_TILE_SCORE - std::fabs(toAcross - across);
        if (score > bestScore) {
            bestScore = score;
            best = tile;
        }
    }
    return best;
}

} // namespace Norvellan::Match3
