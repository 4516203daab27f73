#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BaseBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombBlowProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombEffectOptions.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombTile.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"

#include <climits>
#include <vector>

namespace Norvellan::Match3 {

class HitMech;
class IColorBombMechListener;

// The booster of a five-in-a-row match. Swapped with a coloured tile it
// destroys every visible tile of that colour on the active page; a double tap
// or a hit never sets it off, and a swap with a colourless partner is undone.
// The bonus phase fires it without a swap on a colour of its own choice.
// While it blows, nothing moves into or out of its cell, and its targets
// neither move nor get swapped until they are struck; two blows never share
// a target.
class ColorBombMech final
    : public BaseBoostTileMech<ColorBombTile, ColorBombEffectOptions, ColorBombBlowProcess>,
      public IGravityMovingTemporaryAffectMech,
      public INearbyPosActionTemporaryAffectMech,
      public ITileFixReactMech {
public:
    static constexpr int NEARBY_POS_ACTION_REACT_PRIORITY = 40;
    static constexpr int BOOST_TRIGGER_ACTION_REACT_PRIORITY = INT_MIN;
    // The blow of a swap starts this long after the move ends.
    static constexpr int SWAP_BLOW_DELAY = 110;

    // Places the level's colour bombs.
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;

    // A blow from the cell on the colour (the colour bomb tile, if any, is
    // killed by the blow's own hit on its cell).
    void StartBlowProcess(const Match3Core::GridCell& fromPos, int colorId);
    // The bonus phase: the board's most common colour, unless a running blow
    // holds a tile of it already; then the first colour no blow holds.
    void TryTriggerTileWithoutSwap(Tile& tile);

    // Every tile a running blow has taken and not yet struck or dropped.
    const std::vector<Tile*>& AllTargetTiles() const { return _allTargetTiles; }

    // ---- Overrides of the boost tile base and its interfaces ----
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/) override {}
    // Only the hit of a blow started at the tile's cell kills it.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return false; }
    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    bool TryPerformBoostTriggerAction(BoardCell& /*cell*/) override { return false; }
    int NearbyPosActionReactPriority() const override { return NEARBY_POS_ACTION_REACT_PRIORITY; }
    int BoostTriggerActionReactPriority() const override { return BOOST_TRIGGER_ACTION_REACT_PRIORITY; }
    bool CanCreateBonusTileForMatch(const MatchType& matchType) override;
    Tile& CreateTileForMatch(MatchDetectionData& data) override;

    bool BlocksGravityMovingTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) override;
    void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) override;

    Engine::Observers<IColorBombMechListener> listeners;

protected:
    void TriggerEffect(ColorBombEffectOptions& effectOptions) override;
    // Gravity may move out of and into the start cell again.
    void HandleOnWaveProcessDone(ColorBombBlowProcess& process) override;
    // A coloured partner sets the bomb off 110 ms later; anything else swaps back.
    void OnSwapProcessDone(SwapProcess& swapProc) override;

private:
    friend class ColorBombBlowProcess;

    void OnBackSwapDone(SwapProcess& proc);
    // The swap's blow, then the kill of its tile should the blow's own hit
    // not have reached it.
    void BlowFromSwap(ColorBombEffectOptions& options, Match3Core::M3PooledRef<Tile> colorBombTile);
    bool IsBlowingAt(const BoardCell& cell) const;
    bool IsTarget(const Tile& tile) const;
    void RemoveFromAllTargetTiles(const Tile& tile);
    HitMech& Hits() const;

    std::vector<Tile*> _allTargetTiles;
};

} // namespace Norvellan::Match3
