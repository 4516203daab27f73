#pragma once

#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class MechApi;
class WaterMech;
class WaterTile;
class WaterTileGenerationSource;
struct WaterTileHelperState;

// One kind of the water's tiles (cans or sponges): the live tiles, how many
// may still be created and how many stand on the active page.
class WaterTileHelper {
public:
    WaterTileHelper(WaterMech& mech, Match3Core::GridDir tileWaterDir);

    Match3Core::GridDir TileWaterDir() const { return _tileWaterDir; }
    // One source per engine colour, in the engine's order.
    std::vector<std::unique_ptr<WaterTileGenerationSource>> CreateTileGenerationSources();

    // The on-page limit; a negative one reads as 0 (none may come).
    void Load(MechApi& api, int maxTilesOnBoard);
    // The creation total; the tiles created so far stay counted.
    void LoadCreationProgress(int totalCount) { _tileCreationProgress.TotalCount = totalCount; }
    void ShiftCreationProgressTotalCount(int delta) { _tileCreationProgress.ShiftTotalCount(delta); }
    // Appends the tile and counts it as created.
    void AddTile(WaterTile& tile);
    void RemoveTile(WaterTile& tile);
    void ClearTiles() { Tiles.clear(); }
    // Counts the tiles fixed on the active page.
    void PostLoad();

    bool CreationProgressIsComplete() const { return _tileCreationProgress.IsComplete(); }
    bool ActivePageTileCountBalanceIsComplete() const { return _activePageTileCountBalanceHelper->IsComplete(); }
    bool HasActivePageTiles() const { return _activePageTileCountBalanceHelper->CurrentCount() > 0; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tileCreationProgress; }
    const ActivePageTileCountBalanceHelper& ActivePageTileCountBalance() const { return *_activePageTileCountBalanceHelper; }

    void ReactOnProgressionPageChanged();
    void OnTileEnteredActivePage(const WaterTile& tile);
    void OnTileLeftActivePage(const WaterTile& tile);

    void Dispose();
    void SaveState(WaterTileHelperState& state) const;
    void LoadState(const WaterTileHelperState& state);

    // The live tiles of the kind, in creation order.
    std::vector<WaterTile*> Tiles;

private:
    WaterMech& _mech;
    Match3Core::GridDir _tileWaterDir;
    Match3Core::M3CountRelation _tileCreationProgress;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
};

} // namespace Norvellan::Match3
