#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardCell.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"

#include <array>
#include <cstddef>
#include <typeinfo>

namespace Norvellan::Match3Core {

// Up to N cells, held inline: neighbour enumerations run in matching and
// gravity, so they must not allocate. Entries may be null where asked for.
template <class TCell, std::size_t N>
class BoardCellList {
public:
    void Add(TCell* cell) { _items[_count++] = cell; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    TCell* operator[](std::size_t index) const { return _items[index]; }
    TCell* const* begin() const { return _items.data(); }
    TCell* const* end() const { return _items.data() + _count; }

private:
    std::array<TCell*, N> _items{};
    std::size_t _count = 0;
};

// A board cell linked to its four side neighbours (null where the area ends),
// holding the one tile fixed in it. TBoardCell is the concrete cell class
// deriving from this one.
template <class TBoardCell, class TTile>
class BaseTypedBoardCell : public BaseBoardCell {
public:
    using AdjCells = BoardCellList<TBoardCell, 5>;
    using AroundCells = BoardCellList<TBoardCell, 9>;

    explicit BaseTypedBoardCell(const GridCell& pos) noexcept : BaseBoardCell(pos) {}

    void LoadAdjCells(TBoardCell* leftCell, TBoardCell* rightCell, TBoardCell* upCell, TBoardCell* downCell)
    {
        LeftCell = leftCell;
        RightCell = rightCell;
        UpCell = upCell;
        DownCell = downCell;
    }

    // The linked neighbour for a main direction (null at the area's edge);
    // ZERO and the diagonals give the cell itself.
    TBoardCell* GetAdjCell(GridDir dir) const
    {
        if (dir == GridDir::RIGHT)
            return RightCell;
        if (dir == GridDir::DOWN)
            return DownCell;
        if (dir == GridDir::LEFT)
            return LeftCell;
        if (dir == GridDir::UP)
            return UpCell;
        return Self();
    }

    // The cell itself first when asked, then left, right, up, down. With
    // nullAllowed a missing neighbour is yielded as null, else skipped.
    AdjCells EnumerateAdjCells(bool includeSelf, bool nullAllowed) const
    {
        AdjCells cells;
        if (includeSelf)
            cells.Add(Self());
        for (TBoardCell* cell : {LeftCell, RightCell, UpCell, DownCell})
            if (cell || nullAllowed)
                cells.Add(cell);
        return cells;
    }

    // As EnumerateAdjCells, then up's left, up's right, down's left, down's
    // right, reached through the up and down neighbours' links.
    AroundCells EnumerateAroundCells(bool includeSelf, bool nullAllowed) const
    {
        AroundCells cells;
        if (includeSelf)
            cells.Add(Self());
        TBoardCell* const around[] = {
            LeftCell,
            RightCell,
            UpCell,
            DownCell,
            UpCell ? UpCell->LeftCell : nullptr,
            UpCell ? UpCell->RightCell : nullptr,
            DownCell ? DownCell->LeftCell : nullptr,
            DownCell ? DownCell->RightCell : nullptr,
        };
        for (TBoardCell* cell : around)
            if (cell || nullAllowed)
                cells.Add(cell);
        return cells;
    }

    // Stores the record of the fixed tile (made by the round's tile save
    // step), then the cell kind's own fields.
    void SaveState(BaseBoardCellState& state) override
    {
        state.fixedTile = fixedTile ? fixedTile->tempState : nullptr;
        PerformSaveState(state);
    }

    // The fixed tile becomes the tile restored from the record; a tile of
    // another type than the board's fails with std::bad_cast.
    void LoadState(const BaseBoardCellState& state) override
    {
        fixedTile = nullptr;
        if (state.fixedTile && state.fixedTile->tempTile) {
            fixedTile = dynamic_cast<TTile*>(state.fixedTile->tempTile);
            if (!fixedTile)
                throw std::bad_cast();
        }
        PerformLoadState(state);
    }

    // Unlinks the neighbours and forgets the fixed tile.
    virtual void Dispose()
    {
        LoadAdjCells(nullptr, nullptr, nullptr, nullptr);
        fixedTile = nullptr;
    }

    TBoardCell* Self() const { return static_cast<TBoardCell*>(const_cast<BaseTypedBoardCell*>(this)); }

    TBoardCell* LeftCell = nullptr;
    TBoardCell* RightCell = nullptr;
    TBoardCell* UpCell = nullptr;
    TBoardCell* DownCell = nullptr;
    // The tile resting in the cell, or null.
    TTile* fixedTile = nullptr;

protected:
    virtual void PerformSaveState(BaseBoardCellState& state) = 0;
    virtual void PerformLoadState(const BaseBoardCellState& state) = 0;
};

} // namespace Norvellan::Match3Core
