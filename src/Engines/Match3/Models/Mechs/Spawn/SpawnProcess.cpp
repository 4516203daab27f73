/*
 * Lends spawn processes from a pool and takes them back. Between GetInstance and Release a process
 * is a bare pointer that no smart pointer owns, so whoever took it must release it exactly once.
 */
#include "Engines/Match3/Models/Mechs/Spawn/SpawnProcess.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

SpawnProcess& SpawnProcess::GetInstance(SpawnProcessPool& pool)
{
    SpawnProcess* process = pool._pool.GetItem().release();
    process->_pool = &pool;
    // A reused process still carries the true set by its last release.
    process->_isInPool = false;
    return *process;
}

void SpawnProcess::Load(Tile& tileToSpawn, BoardCell& targetCell, int processStartTime)
{
    tile = &tileToSpawn;
    cell = &targetCell;
    startTime = processStartTime;
}

void SpawnProcess::Release()
{
    if (_isInPool || _pool == nullptr)
        throw Match3Core::M3Exception("SpawnProcess", "process already released!");
    cell = nullptr;
    tile = nullptr;
    startTime = 0;
    _isInPool = true;
    // Ownership returns to the pool here, so no member may be touched after this line.
    _pool->_pool.ReleaseItem(std::unique_ptr<SpawnProcess>(this));
}

} // namespace Norvellan::Match3
