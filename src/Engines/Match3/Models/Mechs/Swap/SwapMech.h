#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionReactMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxAffectMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapProcess.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class ISwapMechListener;
class ISwapResultAffectMech;

// Moves the tiles of two neighbouring cells past each other as a timed
// process. As the last reactor of the swap gesture it makes the plain swap:
// when the move is done the judges (the match mech) say whether either tile
// takes effect in its new cell; if one does the move counts as a turn,
// otherwise the tiles go back. Boosters, the glove and the colour bomb move
// tiles through it with their own done handlers. While a swap runs its two
// cells and tiles are off limits to fixing, spawning, hitting, aiming and
// further gestures. Several swaps may run at once; none is saved with the
// round state.
class SwapMech final : public Match3Core::BaseApiMech<MechApi>,
                       public INearbyPosActionReactMech,
                       public IFixTilesInCellAffectMech,
                       public IStabilizableMech,
                       public ITileKillListenMech,
                       public ITileHitAffectMech,
                       public INearbyPosActionTemporaryAffectMech,
                       public ITileSpawnOrReplaceAffectMech,
                       public ILollipopBoxAffectMech,
                       public ITvAffectMech {
public:
    static constexpr int DEFAULT_SWAP_DURATION = 300;

    void Load(Match3Core::BaseLevel& level) override;
    // Every process back to the pool, the lists emptied.
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    // The plain swap of the gesture: always taken.
    int NearbyPosActionReactPriority() const override { return 0; }
    bool TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) override;

    // Swaps the tiles fixed in the two cells now; a duration of -1 is the
    // round's SwapDuration.
    SwapProcess& StartProcessWithFixedTiles(BoardCell& fromCell, BoardCell& toCell, SwapProcess::DoneHandler onDone,
                                            int swapDuration);
    SwapProcess& StartProcess(BoardCell& fromCell, BoardCell& toCell, Tile* fromTile, Tile* toTile,
                              SwapProcess::DoneHandler onDone, bool isBackSwap, int swapDuration);

    bool IsStable() const override { return _processes.empty(); }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    bool AllowsFixTilesInCell(BoardCell& targetCell) override;
    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    bool TestAllowsTileHit(Tile& tile) override;
    bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) override;
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override;
    bool AllowsLollipopBoxAimingToTile(Tile& tile) override;
    bool AllowsLollipopBoxAimingToCell(BoardCell& cell) override;
    bool AllowsTvAimingToTile(Tile& tile) override;
    bool AllowsTvAimingToCell(BoardCell& cell) override;

    // The default duration of a swap, ms; set at load.
    int SwapDuration = DEFAULT_SWAP_DURATION;
    Engine::Observers<ISwapMechListener> listeners;

    // Running swaps, oldest first (a finished one stays until its handlers ran).
    std::vector<SwapProcess*> Processes() const;

private:
    void FinishProcess(SwapProcess& process);
    void OnPosActionSwapDone(SwapProcess& process);
    void OnBackSwapDone(SwapProcess& process);
    void FixIfPresent(Tile* tile, BoardCell& cell);
    ISwapResultAffectMech* FindJudge(Tile* tile, BoardCell& cell) const;
    // A running (not done) process moves the tile / uses the cell.
    bool RunningProcessMoves(const Tile& tile) const;
    bool RunningProcessUses(const BoardCell& cell) const;
    bool AnyProcessUses(const BoardCell& cell) const;

    std::vector<std::unique_ptr<SwapProcess>> _processes;
    std::vector<ISwapResultAffectMech*> _resultAffectMechs;
    SwapProcessPool* _pool = nullptr;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
};

} // namespace Norvellan::Match3
