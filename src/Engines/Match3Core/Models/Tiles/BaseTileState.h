#pragma once

#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Models/Tiles/BaseTile.h"

namespace Norvellan::Match3Core {

class BaseBoardCell;

// A tile's record in a round snapshot. It refers to the round's live objects
// (mech, pool, API, cell), so it fits only the round and load it came from.
class BaseTileState {
public:
    BaseTileState() = default;
    BaseTileState(const BaseTileState&) = delete;
    BaseTileState& operator=(const BaseTileState&) = delete;
    virtual ~BaseTileState() = default;

    // A tile from the record's pool carrying the record's fields; the caller
    // (the mech API) owns it and completes it.
    std::unique_ptr<BaseTile> CreateLoadedTile() const;

    int id = 0;
    BaseMech* parentMech = nullptr;
    int colorId = 0;
    bool isOnBoard = false;
    GridPoint pos;
    BaseTilePool* parentPool = nullptr;
    BaseMechApi* api = nullptr;
    BaseBoardCell* fixedCell = nullptr;
    // The tile made from this record while a snapshot is restored; none otherwise.
    BaseTile* tempTile = nullptr;
};

} // namespace Norvellan::Match3Core
