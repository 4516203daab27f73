#pragma once

#include "Engines/Match3Core/Utils/M3Pool.h"

namespace Norvellan::Match3 {

class BoardCell;
class SpawnProcessPool;
class Tile;

// One pending spawn: a new tile waiting for its cell to free.
class SpawnProcess {
public:
    static SpawnProcess& GetInstance(SpawnProcessPool& pool);

    void Load(Tile& tileToSpawn, BoardCell& targetCell, int startTime);
    // Clears the fields and goes back to the pool ("process already
    // released!" for one that is there). Read what you need first.
    void Release();

    BoardCell* cell = nullptr;
    Tile* tile = nullptr;
    // Round time at which the process started waiting.
    int startTime = 0;

private:
    SpawnProcessPool* _pool = nullptr;
    bool _isInPool = false;
};

// The round's pool of spawn processes (BaseMechApi::RoundShared).
class SpawnProcessPool {
public:
    static constexpr int POOL_SIZE = 10;

    int StoredItemCount() const { return _pool.StoredItemCount(); }

private:
    friend class SpawnProcess;
    Match3Core::M3Pool<SpawnProcess> _pool{POOL_SIZE};
};

} // namespace Norvellan::Match3
