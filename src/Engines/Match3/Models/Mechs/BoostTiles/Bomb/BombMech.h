#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BaseBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombTile.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombWaveProcess.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileExchangeListenMech.h"

namespace Norvellan::Match3 {

class HitMech;
class IBombMechListener;

// The booster of an L or T match. Fired, it explodes at once over the 5 x 5
// square around its cell without the corners (BombWaveProcess).
class BombMech final : public BaseBoostTileMech<BombTile, BoostEffectOptions, BombWaveProcess>,
                       public ITileExchangeListenMech {
public:
    using Base = BaseBoostTileMech<BombTile, BoostEffectOptions, BombWaveProcess>;

    // The base's, then the level's bomb tiles.
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;

    int NearbyPosActionReactPriority() const override { return 20; }
    int BoostTriggerActionReactPriority() const override { return 20; }
    bool CanCreateBonusTileForMatch(const MatchType& matchType) override;
    Tile& CreateTileForMatch(MatchDetectionData& data) override;

    void StartWaveProcess(BoardCell& epicenter, BoostEffectOptions& effectOptions);
    void OnTileExchanged(Tile& srcTile, Tile& destTile) override;

    // After each edge hit of an explosion.
    Engine::Event<BoardCell&, BoardCell&> DirectionHitMade;
    Engine::Observers<IBombMechListener> listeners;

protected:
    void TriggerEffect(BoostEffectOptions& effectOptions) override;
};

} // namespace Norvellan::Match3
