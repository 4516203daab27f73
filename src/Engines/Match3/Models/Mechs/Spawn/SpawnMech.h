#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileUnfixReactMech.h"
#include "Engines/Match3Core/Models/IUpdatableMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <vector>

namespace Norvellan::Match3 {

class SpawnProcess;
class SpawnProcessPool;

// Puts a given new tile into a given cell: at once when the cell is empty,
// otherwise as soon as the cell's tile leaves it (the caller kills or moves
// it right after starting). The cell is locked meanwhile, so no falling tile
// takes it and no swap goes into it. Also chooses a random cell where
// something may be spawned.
//
// A cell takes one pending spawn at a time (a second is refused as a fault of
// the caller), and a spawn whose cell does not free within SPAWN_WAIT_LIMIT
// ms of round time is given up (its tile is dropped, the lock removed), so a
// caller's slip can neither put two tiles into one cell nor keep the round
// unstable for ever.
class SpawnMech final : public Match3Core::BaseApiMech<MechApi>,
                        public ITileUnfixReactMech,
                        public IStabilizableMech,
                        public INearbyPosActionTemporaryAffectMech,
                        public Match3Core::IUpdatableMech {
public:
    static constexpr int SPAWN_WAIT_LIMIT = 5000;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState&) override {}
    void LoadState(const Match3Core::BaseMechState&) override {}

    // Starts spawning the tile (not on the board yet) into the cell under a
    // cell lock; finishes at once when the cell holds no tile. False, with
    // the tile killed silently and the fault logged, when the cell already
    // has a pending spawn.
    bool StartSpawnProcess(Tile& tileToSpawn, BoardCell& targetCell);

    // The cell's tile left: its pending spawn finishes now.
    void OnTileUnfixedFromCell(Tile& unfixedTile, BoardCell* unfixedCell) override;

    bool IsStable() const override { return _processes.empty(); }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // No swap into a cell with a pending spawn.
    bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) override;

    // Gives up spawns that waited too long.
    void Update(int passedTime) override;

    // Among the unhidden cells, in their order, those that hold no tile or a
    // plain colour tile and allow spawning, less exceptCells, only those of
    // allowedOnlyCells (each when given): one draw of the round's randomizer
    // picks one; null (no draw) when none is left.
    BoardCell* TryFindCellToSpawnSomething(const std::vector<BoardCell*>* exceptCells = nullptr,
                                           const std::vector<BoardCell*>* allowedOnlyCells = nullptr);

    // Pending spawns in start order.
    int PendingProcessCount() const { return static_cast<int>(_processes.size()); }
    bool HasPendingProcessForCell(const BoardCell& cell) const;

private:
    void OnSpawnProcessDone(SpawnProcess& process);
    void GiveUpSpawnProcess(SpawnProcess& process);
    void RemoveFromList(SpawnProcess& process);
    // The regular update and the unfix notices, both wanted only while a spawn waits.
    void SetHasPendingSpawns(bool pending);

    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    std::vector<SpawnProcess*> _processes;
    std::vector<BoardCell*> _candidateCells;
    SpawnProcessPool* _pool = nullptr;
};

} // namespace Norvellan::Match3
