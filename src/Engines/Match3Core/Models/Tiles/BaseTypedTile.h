#pragma once

#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"

#include <typeinfo>

namespace Norvellan::Match3Core {

// A tile that knows the cell type of its board: the board sets fixedCell when
// it puts the tile into a cell.
template <class TTile, class TBoardCell>
class BaseTypedTile : public BaseTile {
public:
    void Clear() override
    {
        PerformClear();
        fixedCell = nullptr;
        BaseTile::Clear();
    }

    void SaveState(BaseTileState& state) override
    {
        BaseTile::SaveState(state);
        state.fixedCell = fixedCell;
        PerformSaveState(state);
    }

    // A record whose fixed cell is of another cell type fails with std::bad_cast.
    void LoadState(const BaseTileState& state) override
    {
        BaseTile::LoadState(state);
        if (state.fixedCell) {
            fixedCell = dynamic_cast<TBoardCell*>(state.fixedCell);
            if (!fixedCell)
                throw std::bad_cast();
        } else {
            fixedCell = nullptr;
        }
        PerformLoadState(state);
    }

    // The cell in which the tile lies fixed; none otherwise.
    TBoardCell* fixedCell = nullptr;

protected:
    virtual void PerformClear() {}
    virtual void PerformSaveState(BaseTileState& state) = 0;
    virtual void PerformLoadState(const BaseTileState& state) = 0;
};

} // namespace Norvellan::Match3Core
