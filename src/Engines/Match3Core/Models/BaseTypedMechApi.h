#pragma once

#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardMech.h"

#include <vector>

namespace Norvellan::Match3Core {

// The mech API with typed access to a board of TBoardCell cells and TTile
// tiles; the game's MechApi is BaseTypedMechApi<BoardCell, Tile>.
template <class TBoardCell, class TTile>
class BaseTypedMechApi : public BaseMechApi {
public:
    using BoardMechType = BaseTypedBoardMech<TBoardCell, TTile>;

    void Load() override
    {
        BaseMechApi::Load();
        _typedBoardMech = FindMech<BoardMechType>();
    }

    void Clear() override
    {
        _typedBoardMech = nullptr;
        BaseMechApi::Clear();
    }

    BoardMechType* BoardMech() const { return _typedBoardMech; }

    // The board's own lists, not copies.
    const std::vector<TBoardCell*>& BoardCells() const { return Board().cells; }
    const std::vector<TBoardCell*>& EnabledBoardCells() const { return Board().enabledCells; }
    const std::vector<TTile*>& BoardTiles() const { return Board().Tiles(); }

    // The board cell at pos, or null outside the board.
    TBoardCell* GetBoardCell(const GridCell& pos) const { return Board().GetCell(pos, true); }
    // The board's placement of a tile in a cell during loading.
    void LoadTileInCell(TTile& tile, const GridCell& pos) { Board().LoadTileInCell(tile, pos); }

private:
    BoardMechType& Board() const
    {
        if (!_typedBoardMech)
            throw M3Exception(*this, "board mech required!");
        return *_typedBoardMech;
    }

    BoardMechType* _typedBoardMech = nullptr;
};

} // namespace Norvellan::Match3Core
