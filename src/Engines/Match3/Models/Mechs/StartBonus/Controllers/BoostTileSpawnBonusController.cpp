/*
 * Turns a booster start bonus into one tile on the board: it waits for the tutorial, searches for
 * a cell, creates the tile, places it and then tells the listeners. Each early false leaves the
 * bonus unapplied, to be tried again.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/BoostTileSpawnBonusController.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/BoostTileSpawner.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

namespace Norvellan::Match3 {

BoostTileSpawnBonusController::BoostTileSpawnBonusController(StartBonusMech& mech, MechApi& api,
                                                             TutorialMech* tutorialMech, int boostTileMechId,
                                                             IBoostTileMech& boostTileMech)
    : StartBonusController(mech), _api(&api), _tutorialMech(tutorialMech), _boostTileMechId(boostTileMechId),
      _boostTileMech(&boostTileMech)
{
}

bool BoostTileSpawnBonusController::TryActivateBonus()
{
    if (_tutorialMech && !_tutorialMech->isDone)
        return false;
    auto* spawnMech = _api->FindMech<SpawnMech>();
    if (!spawnMech || !_mech)
        return false;
    // The prohibited list holds for both searches below; only the allowed-only list is dropped in
    // the second one.
    const std::vector<BoardCell*> prohibited = _mech->GetBoostTileProhibitedCells(_boostTileMechId);
    BoardCell* cell = spawnMech->TryFindCellToSpawnSomething(&prohibited, _mech->GetBoostTileAllowedOnlyCells(_boostTileMechId));
    // The reservation for this booster gives way; the others' stay.
    if (!cell)
        cell = spawnMech->TryFindCellToSpawnSomething(&prohibited, nullptr);
    if (!cell)
        return false;
    // The tile is created only once a cell is known, so an attempt that finds no cell creates
    // none.
    Tile& tile = _boostTileMech->CreateTile();
    if (!BoostTileSpawner::SpawnReplacingFixedTile(*_api, *spawnMech, tile, *cell))
        return false;
    // Sent after the spawn has reported success, so listeners don't hear of a failed one.
    _mech->listeners.Notify(&IStartBonusMechListener::OnStartBoostSpawn, *cell, tile);
    return true;
}

// TryActivateBonus goes through _api, which is null from here on.
void BoostTileSpawnBonusController::Dispose()
{
    StartBonusController::Dispose();
    _api = nullptr;
    _tutorialMech = nullptr;
    _boostTileMech = nullptr;
}

} // namespace Norvellan::Match3
