#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that keeps the simple tiles' start fill out of a cell (boxes,
// flowered gifts, popcorn).
class ISimpleTileSpawnAtStartAffectMech {
public:
    virtual ~ISimpleTileSpawnAtStartAffectMech() = default;
    virtual bool AllowsSimpleTileSpawnAtStart(BoardCell& spawnCell) = 0;
};

} // namespace Norvellan::Match3
