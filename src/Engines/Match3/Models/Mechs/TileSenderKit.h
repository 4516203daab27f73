#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Pool.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Norvellan::Match3Core {
class BaseMech;
}

namespace Norvellan::Match3 {

class BoardCell;
class BubbleMech;
class GravityMech;
class HitMech;
class SpawnMech;
class Tile;

// A cell a sender may send to, and how good it is.
struct TileSendTarget {
    BoardCell* cell = nullptr;
    // Standing in or falling into the cell.
    Tile* tile = nullptr;
    bool withBubble = false;
    // The sent tile is a simple tile of this tile's colour.
    bool isUgly = false;
    bool hasHighPriorityMark = false;

    // Below 0 when a is the better target: unbubbled first, then not ugly,
    // then high priority.
    static int Compare(const TileSendTarget& a, const TileSendTarget& b);
};

// The cells one sender may send to, fixed at load: the preferred ones of the
// level and every other enabled cell but the prohibited ones and its own.
class TileSendTargetCells {
public:
    void Load(MechApi& api, const std::vector<Match3Core::GridCell>& preferred,
              const std::vector<Match3Core::GridCell>& prohibited, const std::vector<BoardCell*>& ownCells);
    bool IsTarget(const BoardCell& cell, bool& highPriority) const;
    // Some enabled cell is a target.
    bool HasAny(MechApi& api) const;

private:
    std::unordered_set<const BoardCell*> _highPriorityCells;
    std::unordered_set<const BoardCell*> _lowPriorityCells;
};

// One tile in flight from a sender to a board cell.
struct TileTransfer {
    // Off the board until it lands.
    Tile* TransferringTile = nullptr;
    BoardCell* DestCell = nullptr;
    // The tile to replace; null for an empty cell (or once something else killed it).
    Match3Core::M3PooledRef<Tile> DestTile;
    int StartTime = 0;
    int Duration = 0;
};

// What the elements that send tiles to the board (TVs, lollipop boxes)
// share: the choice of the target cell in the seeded order, and the flight's
// locks and landing. A target is a free cell or a simple tile that may be
// hit, on the active page, where the element's vetoing mechs allow.
class TileSenderKit {
public:
    using CellVeto = std::function<bool(BoardCell&)>;
    using TileVeto = std::function<bool(Tile&)>;

    void Load(MechApi& api, CellVeto allowsCell, TileVeto allowsTile);
    void Dispose();

    // uglyColorId: the colour of the simple tiles sent, 0 for other tiles.
    // One shuffle of the round's randomizer and the fixed sort.
    std::optional<TileSendTarget> FindTarget(const TileSendTargetCells& cells, int uglyColorId);
    bool HasTarget(const TileSendTargetCells& cells);
    // The target stays as it is until the tile lands; the cell is locked.
    void StartTransfer(TileTransfer& transfer, const TileSendTarget& target, Tile& sent);
    // The sent tile spawns in the cell and the target tile goes.
    void Land(TileTransfer& transfer);

private:
    bool TestTarget(const TileSendTargetCells& cells, BoardCell& cell, int uglyColorId, TileSendTarget& target);

    MechApi* _api = nullptr;
    BubbleMech* _bubbleMech = nullptr;
    GravityMech* _gravityMech = nullptr;
    HitMech* _hitMech = nullptr;
    SpawnMech* _spawnMech = nullptr;
    CellVeto _allowsCell;
    TileVeto _allowsTile;
};

// A sender's flights in progress, in start order, taken from the round's
// pool of TProcess (a TileTransfer with Clear()) and given back on landing.
template <class TProcess>
class TileTransfers {
public:
    static constexpr int POOL_SIZE = 10;

    TProcess& Take(MechApi& api)
    {
        std::unique_ptr<TProcess> owned = Pool(api).GetItem();
        TProcess& process = *owned;
        _active.push_back(std::move(owned));
        return process;
    }
    void Release(MechApi& api, TProcess& process)
    {
        const auto found = std::find_if(_active.begin(), _active.end(),
                                        [&](const auto& active) { return active.get() == &process; });
        if (found == _active.end())
            throw Match3Core::M3Exception("TileTransfers", "transfer is not active!");
        std::unique_ptr<TProcess> owned = std::move(*found);
        _active.erase(found);
        owned->Clear();
        Pool(api).ReleaseItem(std::move(owned));
    }
    // Without an API the flights are only cleared: the round's pool has gone.
    void Dispose(MechApi* api)
    {
        for (auto& process : _active) {
            process->Clear();
            if (api)
                Pool(*api).ReleaseItem(std::move(process));
        }
        _active.clear();
    }
    bool IsDestCell(const BoardCell& cell) const
    {
        return std::any_of(_active.begin(), _active.end(), [&](const auto& process) { return process->DestCell == &cell; });
    }
    bool IsDestTile(const Tile& tile) const
    {
        return std::any_of(_active.begin(), _active.end(),
                           [&](const auto& process) { return process->DestTile.Get() == &tile; });
    }
    const std::vector<std::unique_ptr<TProcess>>& Active() const { return _active; }

private:
    static Match3Core::M3Pool<TProcess>& Pool(MechApi& api)
    {
        return api.RoundShared<Match3Core::M3Pool<TProcess>>(POOL_SIZE);
    }

    std::vector<std::unique_ptr<TProcess>> _active;
};

} // namespace Norvellan::Match3
