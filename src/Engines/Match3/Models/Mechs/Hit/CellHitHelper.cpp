#include "Engines/Match3/Models/Mechs/Hit/CellHitHelper.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Match3 {

namespace {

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

Tile* CellHitHelper::FindTileInCell(BoardCell& cell)
{
    if (cell.fixedTile)
        return cell.fixedTile;
    const auto row = static_cast<float>(cell.Pos().row);
    const auto col = static_cast<float>(cell.Pos().col);
    const std::vector<Tile*>& moving = _api.UnfixedTiles();
    for (std::size_t i = 0; i < moving.size(); ++i) {
        Tile* tile = moving[i];
        _api.RefreshTilePos(*tile);
        if (std::fabs(tile->Pos().row - row) < MOVING_TILE_DETECTOR_SIZE
            && std::fabs(tile->Pos().col - col) < MOVING_TILE_DETECTOR_SIZE)
            return tile;
    }
    return nullptr;
}

void CellHitHelper::Hit(BoardCell& targetCell, HitWave& hitWave, TileSet* gotHitTiles)
{
    HitHandle hit = hitWave.GetNextHit();
    for (ICellHitReactMech* mech : _beforeTileReactMechs) {
        mech->ReactOnCellHit(targetCell, *hit);
        if (hit->IsStopped())
            return;
    }
    if (Tile* tile = FindTileInCell(targetCell)) {
        const bool alreadyHit = gotHitTiles && !gotHitTiles->Add(tile);
        if (!alreadyHit)
            _mech.HitTile(*tile, *hit);
    }
    if (hit->IsStopped())
        return;
    for (ICellHitReactMech* mech : _afterTileReactMechs) {
        mech->ReactOnCellHit(targetCell, *hit);
        if (hit->IsStopped())
            return;
    }
}

} // namespace Norvellan::Match3
