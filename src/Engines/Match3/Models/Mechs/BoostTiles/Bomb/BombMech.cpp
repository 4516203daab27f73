/*
 * Puts bomb tiles on the board and turns their firings into explosions. Tiles come from the
 * level's list in Load or from a match that CanCreateBonusTileForMatch accepts. A firing enters
 * through TriggerEffect, which resolves the cell and lets StartWaveProcess set up a pooled wave.
 * The wave then stands in _processes, through which tile exchanges reach it.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/IBombMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/BombLevelMech.h"
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeLMatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeTMatchType.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"

namespace Norvellan::Match3 {

void BombMech::Load(Match3Core::BaseLevel& level)
{
    Base::Load(level);
    if (const auto* levelMech = level.GetMech<BombLevelMech>(true))
        for (const Match3Core::GridCell& pos : levelMech->TilePoses) {
            Tile& tile = CreateTile();
            api->LoadTileInCell(tile, pos);
        }
}

void BombMech::Dispose()
{
    Base::Dispose();
    EndListeners(listeners);
}

bool BombMech::CanCreateBonusTileForMatch(const MatchType& matchType)
{
    return Match3Core::M3DownCast<const ShapeLMatchType>(&matchType) != nullptr
        || Match3Core::M3DownCast<const ShapeTMatchType>(&matchType) != nullptr;
}

Tile& BombMech::CreateTileForMatch(MatchDetectionData& /*data*/)
{
    return CreateTile();
}

void BombMech::TriggerEffect(BoostEffectOptions& effectOptions)
{
    BoardCell* epicenter = api->GetBoardCell(effectOptions.EpicenterPos);
    if (!epicenter) {
        // With no cell at the position nothing explodes and no listener is told, but the record
        // still has to be given back.
        ReleaseEffectOptions(effectOptions);
        return;
    }
    StartWaveProcess(*epicenter, effectOptions);
    // Released only now: the wave's Load has already taken the cause and the epicentre flag out of
    // the record and keeps no reference to it.
    ReleaseEffectOptions(effectOptions);
    listeners.Notify(&IBombMechListener::OnBombWaveStarted, *epicenter);
}

void BombMech::StartWaveProcess(BoardCell& epicenter, BoostEffectOptions& effectOptions)
{
    BombWaveProcess& wave = BombWaveProcess::GetInstance(*api);
    wave.Load(*this, epicenter, effectOptions.ParentParquetCarryProcess, effectOptions.IncludeEpicenterInProcess);
    _processes.push_back(&wave);
    OnStartNewProcess(wave);
}

void BombMech::OnTileExchanged(Tile& srcTile, Tile& destTile)
{
    for (BombWaveProcess* wave : _processes)
        wave->OnTileExchanged(srcTile, destTile);
}

} // namespace Norvellan::Match3
