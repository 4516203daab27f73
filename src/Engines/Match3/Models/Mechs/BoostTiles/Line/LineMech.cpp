/*
 * Creates line tiles and runs their firing. A hit or a combo fills an options record,
 * TriggerEffect or TriggerEffectForDir schedules the start, and the scheduled step launches the
 * waves and releases the record. While a wave is set as active, TriggerEffect turns a two-wave
 * firing across it. Sub-ids, match bonuses and level entries all come down to the same choice
 * between a horizontal and a vertical tile.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/LineLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchCellsData.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row4MatchType.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"

namespace Norvellan::Match3 {

using Match3Core::GridDir;
using Match3Core::GridOrient;

Tile& LineTileGenerationSource::CreateTile()
{
    return _mech.CreateTile(_tileOrient);
}

LineMech::LineMech() = default;

LineMech::~LineMech() = default;

void LineMech::Load(Match3Core::BaseLevel& level)
{
    Base::Load(level);
    // A level without line data gives null here and adds no tiles.
    if (const auto* levelMech = level.GetMech<LineLevelMech>(true))
        for (const LineLevelMech::Tile& entry : levelMech->Tiles) {
            Tile& tile = CreateTile(entry.Orient());
            api->LoadTileInCell(tile, entry.Pos());
        }
}

void LineMech::Dispose()
{
    Base::Dispose();
    // A pointer kept past this would let a later firing read the direction of a finished wave.
    _activeWaveProcess = nullptr;
    EndListeners(listeners);
}

Tile& LineMech::CreateTile()
{
    return CreateTile(api->Random().ChooseOneOf(GridOrient::HOR, GridOrient::VER, 0.5f));
}

Tile& LineMech::CreateTile(GridOrient orient)
{
    LineTile& tile = CreateConcreteTile();
    tile.orient = orient;
    return tile;
}

bool LineMech::CanCreateBonusTileForMatch(const MatchType& matchType)
{
    return Match3Core::M3DownCast<const Row4MatchType>(&matchType) != nullptr;
}

Tile& LineMech::CreateTileForMatch(MatchDetectionData& data)
{
    // A horizontal row gives HOR and so a VER tile; the HOR fallback for a missing pattern also
    // ends in a vertical line.
    return CreateTile(GetRow4MatchOrient(data).OrthoOrient());
}

GridOrient LineMech::GetRow4MatchOrient(const MatchDetectionData& data)
{
    const MatchCellsData* best = data.GetBestMatchCellsData();
    // An axis needs two cells, and both are indexed below.
    if (!best || best->Cells.size() < 2)
        return GridOrient::HOR;
    return GridOrient::From(best->Cells[0]->Pos(), best->Cells[1]->Pos());
}

void LineMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    // The static_cast below relies on the IsOwnTile test.
    if (hit.Strength() != HitStrength::Strong || hit.IsHypo() || !IsOwnTile(targetOwnTile))
        return;
    // The nearest cell is looked up and locked before the tile is triggered. The 700 ms outlast
    // the 200 ms wait before the waves by 500 ms.
    if (BoardCell* nearestCell = api->GetNearestToTileCell(targetOwnTile))
        api->AddTemporaryCellLock(*nearestCell, HIT_TRIGGER_CELL_LOCK_TIME);
    TriggerTile(static_cast<LineTile&>(targetOwnTile), nullptr);
}

LineBoostEffectOptions* LineMech::GetEffectOptions(Tile& sourceTile, IParquetCarryProcess* parentParquetCarryProcess)
{
    LineBoostEffectOptions* options = Base::GetEffectOptions(sourceTile, parentParquetCarryProcess);
    // The base may give no options, and that null is passed on.
    if (options)
        options->lineOrient = static_cast<LineTile&>(sourceTile).orient;
    return options;
}

LineBoostEffectOptions& LineMech::GetEffectOptions(const Match3Core::GridCell& pos, GridOrient orient)
{
    LineBoostEffectOptions& options = Base::GetEffectOptions(pos);
    // Only the axis is set, so this record belongs with TriggerEffect.
    options.lineOrient = orient;
    return options;
}

LineBoostEffectOptions& LineMech::GetEffectOptions(const Match3Core::GridCell& pos, GridDir dir)
{
    LineBoostEffectOptions& options = Base::GetEffectOptions(pos);
    // Only the direction is set, so this record belongs with TriggerEffectForDir.
    options.lineDir = dir;
    return options;
}

void LineMech::TriggerEffect(LineBoostEffectOptions& effectOptions)
{
    // This replaces the tile's own axis: struck by a wave going RIGHT, a line fires UP and DOWN
    // even if it is horizontal.
    if (_activeWaveProcess)
        effectOptions.lineOrient = _activeWaveProcess->direction.Orient().OrthoOrient();
    listeners.Notify(&ILineMechListener::OnLineTileBlow, effectOptions.EpicenterPos);
    LineBoostEffectOptions* options = &effectOptions;
    // 20 * 10 gives the 200 ms wait. The action keeps a bare pointer, so the record must stay
    // untouched until StartProcesses releases it.
    api->ScheduleAction(WAVE_STEP_DELAY * BEFORE_WAVE_START_FACTOR, [this, options] { StartProcesses(*options); });
}

void LineMech::TriggerEffectForDir(LineBoostEffectOptions& effectOptions)
{
    // The given direction stands here, whatever wave is active.
    LineBoostEffectOptions* options = &effectOptions;
    api->ScheduleAction(WAVE_STEP_DELAY * BEFORE_WAVE_START_FACTOR,
                        [this, options] { StartProcessesForDir(*options); });
}

void LineMech::StartProcesses(LineBoostEffectOptions& effectOptions)
{
    // The cell is looked up after the wait; if there is none, no wave starts but the record is
    // still released.
    BoardCell* epicenter = api->GetBoardCell(effectOptions.EpicenterPos);
    if (epicenter) {
        if (effectOptions.lineOrient == GridOrient::HOR) {
            // At most one of the two waves includes the epicenter, so the pair does not hit it
            // twice.
            StartLineProcess(*epicenter, GridDir::RIGHT, effectOptions, effectOptions.IncludeEpicenterInProcess);
            StartLineProcess(*epicenter, GridDir::LEFT, effectOptions, false);
        } else {
            StartLineProcess(*epicenter, GridDir::UP, effectOptions, effectOptions.IncludeEpicenterInProcess);
            StartLineProcess(*epicenter, GridDir::DOWN, effectOptions, false);
        }
    }
    // Release comes last because both wave starts read the record.
    ReleaseEffectOptions(effectOptions);
}

void LineMech::StartProcessesForDir(LineBoostEffectOptions& effectOptions)
{
    if (BoardCell* epicenter = api->GetBoardCell(effectOptions.EpicenterPos))
        StartLineProcess(*epicenter, effectOptions.lineDir, effectOptions, effectOptions.IncludeEpicenterInProcess);
    ReleaseEffectOptions(effectOptions);
}

void LineMech::StartLineProcess(BoardCell& epicenter, GridDir waveDirection, LineBoostEffectOptions& effectOptions,
                                bool includeEpicenterInProcess)
{
    LineWaveProcess& wave = LineWaveProcess::GetInstance(*api);
    // The wave is loaded and registered before listeners hear of it, so they receive one that is
    // set up.
    wave.Load(*this, epicenter, waveDirection, effectOptions.ParentParquetCarryProcess, includeEpicenterInProcess);
    _processes.push_back(&wave);
    OnStartNewProcess(wave);
    listeners.Notify(&ILineMechListener::OnLineWaveProcessStarted, epicenter, wave);
}

TileGenerationSource* LineMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    // Mirrors GetOwnTileSubId: 2 is vertical, and 0, 1 or 7 all give the horizontal source.
    return ownTileVariantSubId == 2 ? &_verTileGenerationSource : &_horTileGenerationSource;
}

int LineMech::GetOwnTileSubId(const Tile& ownTile)
{
    const auto* lineTile = Match3Core::M3DownCast<const LineTile>(&ownTile);
    return lineTile && lineTile->orient == GridOrient::VER ? 2 : 1;
}

} // namespace Norvellan::Match3
