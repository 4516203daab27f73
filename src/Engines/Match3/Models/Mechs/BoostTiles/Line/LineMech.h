#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BaseBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineBoostEffectOptions.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineWaveProcess.h"

#include <memory>

namespace Norvellan::Match3 {

class HitMech;
class ILineMechListener;

// The booster of a row of four. Fired, it waits 200 ms and sends two waves
// from its cell in opposite directions along its orientation, hitting every
// cell to the board's edge with a strong hit until something stops them. A
// line tile hit by a line wave fires across that wave's path.
class LineMech final : public BaseBoostTileMech<LineTile, LineBoostEffectOptions, LineWaveProcess>,
                       public ILineMech {
public:
    using Base = BaseBoostTileMech<LineTile, LineBoostEffectOptions, LineWaveProcess>;

    static constexpr int WAVE_STEP_DELAY = 20;
    static constexpr int BEFORE_WAVE_START_FACTOR = 10;
    static constexpr int WAVE_STEP_LOCK_FACTOR = 25;
    // A line fired by a hit keeps the cell nearest to it locked this long.
    static constexpr int HIT_TRIGGER_CELL_LOCK_TIME = 700;

    LineMech();
    ~LineMech() override;

    // The base's, then the level's line tiles in list order.
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;

    using Base::CreateTile;
    // Horizontal or vertical at even odds of the round's randomizer.
    Tile& CreateTile() override;
    Tile& CreateTile(Match3Core::GridOrient orient) override;

    int NearbyPosActionReactPriority() const override { return 10; }
    int BoostTriggerActionReactPriority() const override { return 10; }
    bool CanCreateBonusTileForMatch(const MatchType& matchType) override;
    // Across the row: a horizontal row of four makes a vertical line.
    Tile& CreateTileForMatch(MatchDetectionData& data) override;
    // The row's axis from the first two cells of the best pattern; HOR when
    // there is none.
    static Match3Core::GridOrient GetRow4MatchOrient(const MatchDetectionData& data);

    // Like the base's firing, after a 700 ms lock of the tile's nearest cell.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;

    using Base::GetEffectOptions;
    // The base's options along the tile's orientation.
    LineBoostEffectOptions* GetEffectOptions(Tile& sourceTile, IParquetCarryProcess* parentParquetCarryProcess) override;
    // A two-wave effect at a cell without a tile (maul, line combos).
    LineBoostEffectOptions& GetEffectOptions(const Match3Core::GridCell& pos, Match3Core::GridOrient orient);
    // A one-wave effect in the direction.
    LineBoostEffectOptions& GetEffectOptions(const Match3Core::GridCell& pos, Match3Core::GridDir dir);
    // One wave in options.lineDir, 200 ms on, without the view's blow notice.
    void TriggerEffectForDir(LineBoostEffectOptions& effectOptions);

    void SetActiveWaveProcess(LineWaveProcess* process) { _activeWaveProcess = process; }
    LineWaveProcess* ActiveWaveProcess() const { return _activeWaveProcess; }

    // Sub-id 2 names a vertical line, any other a horizontal one.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& ownTile) override;

    // After each edge hit of a wave that did not stop it.
    Engine::Event<BoardCell&, BoardCell&> DirectionHitMade;
    Engine::Observers<ILineMechListener> listeners;

protected:
    // Inside a wave's step the firing runs across that wave; then the
    // view's blow notice and, 200 ms on, the two waves.
    void TriggerEffect(LineBoostEffectOptions& effectOptions) override;

private:
    void StartProcesses(LineBoostEffectOptions& effectOptions);
    void StartProcessesForDir(LineBoostEffectOptions& effectOptions);
    void StartLineProcess(BoardCell& epicenter, Match3Core::GridDir waveDirection, LineBoostEffectOptions& effectOptions,
                          bool includeEpicenterInProcess);

    LineTileGenerationSource _horTileGenerationSource{*this, Match3Core::GridOrient::HOR};
    LineTileGenerationSource _verTileGenerationSource{*this, Match3Core::GridOrient::VER};
    LineWaveProcess* _activeWaveProcess = nullptr;
};

} // namespace Norvellan::Match3
