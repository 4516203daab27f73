/*
 * Keeps the books on one kind of water tile for WaterMech: the live tiles, the number created
 * against a total, and the balance on the active page. The mech calls Load first, then AddTile for
 * the level's tiles, then sets the creation total and calls PostLoad. After that it passes on page
 * changes and kills for tiles of this direction.
 */
#include "Engines/Match3/Models/Mechs/Water/WaterTileHelper.h"

#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMechState.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTile.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTileGenerationSource.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/StateTool.h"

#include <algorithm>

namespace Norvellan::Match3 {

// Runs from the mech's own initialiser list, so the reference may be kept here but the mech's
// members must not be used yet.
WaterTileHelper::WaterTileHelper(WaterMech& mech, Match3Core::GridDir tileWaterDir)
    : _mech(mech),
      _tileWaterDir(tileWaterDir),
      _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(mech))
{
}

std::vector<std::unique_ptr<WaterTileGenerationSource>> WaterTileHelper::CreateTileGenerationSources()
{
    std::vector<std::unique_ptr<WaterTileGenerationSource>> sources;
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        sources.push_back(std::make_unique<WaterTileGenerationSource>(_mech, colorId, _tileWaterDir));
    return sources;
}

void WaterTileHelper::Load(MechApi& api, int maxTilesOnBoard)
{
    _activePageTileCountBalanceHelper->Load(api, std::max(maxTilesOnBoard, 0));
}

// Counts tiles made, not tiles alive: RemoveTile takes nothing off, so a collected tile frees no
// place in the creation total unless the mech shifts that total.
void WaterTileHelper::AddTile(WaterTile& tile)
{
    Tiles.push_back(&tile);
    _tileCreationProgress.Increment(1);
}

void WaterTileHelper::RemoveTile(WaterTile& tile)
{
    OwnTiles::Forget(Tiles, tile);
}

void WaterTileHelper::PostLoad()
{
    _activePageTileCountBalanceHelper->PostLoad(Tiles);
}

void WaterTileHelper::ReactOnProgressionPageChanged()
{
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(Tiles);
}

void WaterTileHelper::OnTileEnteredActivePage(const WaterTile& tile)
{
    _activePageTileCountBalanceHelper->OnTileEnteredActivePage(tile);
}

void WaterTileHelper::OnTileLeftActivePage(const WaterTile& tile)
{
    _activePageTileCountBalanceHelper->OnTileLeftActivePage(tile);
}

// The balance helper is replaced by a new one, so Load has to run again before the page limit can
// be used.
void WaterTileHelper::Dispose()
{
    Tiles.clear();
    _tileCreationProgress = {};
    _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(_mech);
}

void WaterTileHelper::SaveState(WaterTileHelperState& state) const
{
    Match3Core::StateTool::SaveTileCollection(Tiles, state.tiles);
    _tileCreationProgress.SaveState(state.tileCreationProgress);
    _activePageTileCountBalanceHelper->SaveState(state.activePageTileCountBalanceHelper);
}

void WaterTileHelper::LoadState(const WaterTileHelperState& state)
{
    Match3Core::StateTool::LoadTileCollection<WaterTile>(Tiles, state.tiles);
    _tileCreationProgress.LoadState(state.tileCreationProgress);
    _activePageTileCountBalanceHelper->LoadState(state.activePageTileCountBalanceHelper);
}

} // namespace Norvellan::Match3
