#pragma once

#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3SlottedTileList.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Norvellan::Match3Core {

// The board over a concrete cell and tile type. The board's cells are made
// at Load and kept by the round for its next loads; tiles come from their pools
// through the mech API, and the board releases the ones on it when it is
// disposed. Lookups outside the area throw std::out_of_range unless checked.
template <class TBoardCell, class TTile>
class BaseTypedBoardMech : public BaseBoardMech {
public:
    void Init(const BaseMechDescriptor& descriptor, BaseMechApi* api) override
    {
        BaseBoardMech::Init(descriptor, api);
        _api = api;
    }

    void Load(BaseLevel& level) override
    {
        BaseBoardMech::Load(level);
        // Without an API (a board on its own) the cells live with the board.
        CellStore& store = _api ? _api->template RoundShared<CellStore>() : _ownCells;
        KeptLists::Take(_api, cells, enabledCells, _tiles, _disposedTiles);
        cells.reserve(static_cast<std::size_t>(_area.Cells().size()));
        // A tile a cell, give or take those entering from above.
        _tiles.Reserve(cells.capacity());
        for (const GridCell pos : _area.Cells())
            cells.push_back(&store.Take(cells.size(), pos, *this));
        for (TBoardCell* cell : cells) {
            const GridCell& pos = cell->Pos();
            cell->LoadAdjCells(GetCell(pos.LeftCell(), true), GetCell(pos.RightCell(), true),
                               GetCell(pos.UpCell(), true), GetCell(pos.DownCell(), true));
        }
        enabledCells.reserve(level.BoardMech()->EnabledCells.size());
        for (const GridCell& pos : level.BoardMech()->EnabledCells) {
            TBoardCell* cell = GetCell(pos);
            cell->ChangeIsEnabled(true);
            enabledCells.push_back(cell);
        }
    }

    // A position outside the area throws std::out_of_range.
    TBoardCell* GetCell(const GridCell& pos) const
    {
        if (!IsInArea(pos))
            throw std::out_of_range("board cell " + pos.ToString() + " is outside the board");
        return CellAt(pos);
    }

    // With the check, null outside the area.
    TBoardCell* GetCell(const GridCell& pos, bool withCheck) const
    {
        if (!withCheck)
            return GetCell(pos);
        return IsInArea(pos) ? CellAt(pos) : nullptr;
    }

    // Places a tile while the level loads: on the board, fixed in the cell at
    // pos and moved there. Unseen by the listener; the enabled flag is not
    // checked. A cell that holds a tile already refuses the level (two blocks,
    // or one twice, placing there): the first tile would stay on the board in
    // no cell, and the round would fault once it moves.
    void LoadTileInCell(TTile& tile, const GridCell& pos)
    {
        if (tile.isOnBoard)
            throw M3Exception(*this, "tile is already on board!");
        TBoardCell* cell = GetCell(pos);
        if (cell->fixedTile != nullptr)
            RefuseSecondTile(tile, *cell->fixedTile, pos);
        _tiles.Add(tile);
        tile.isOnBoard = true;
        tile.fixedCell = cell;
        cell->fixedTile = &tile;
        tile.Move(cell->Pos());
    }

    // Enters a tile into the board's list, fixed in no cell, and tells the listener.
    void AddTile(TTile& tile)
    {
        if (tile.isOnBoard)
            throw M3Exception(*this, "tile is already on board!");
        _tiles.Add(tile);
        tile.isOnBoard = true;
        listeners.Notify(&IBoardMechListener::OnBoardTileAdded, tile);
    }

    // Takes a tile off the board's list (the others keep their order) and
    // tells the listener, passing isSilent on.
    void RemoveTile(TTile& tile, bool isSilent)
    {
        if (!tile.isOnBoard)
            throw M3Exception(*this, "tile is not on board!");
        _tiles.Remove(tile);
        tile.isOnBoard = false;
        listeners.Notify(&IBoardMechListener::OnBoardTileRemoved, tile, isSilent);
    }

    // Releases the tiles on the board to their pools, then unlinks and drops the cells.
    void Dispose() override
    {
        BaseBoardMech::Dispose();
        // Copied: a release may not edit the list being walked.
        _disposedTiles.assign(_tiles.Items().begin(), _tiles.Items().end());
        for (TTile* tile : _disposedTiles) {
            if (!tile->isOnBoard)
                throw M3Exception(*this, "tile is not on board!");
            tile->isOnBoard = false;
            tile->Release();
        }
        _tiles.Clear();
        for (TBoardCell* cell : cells)
            cell->Dispose();
        KeptLists::Give(_api, cells, enabledCells, _tiles, _disposedTiles);
    }

    std::unique_ptr<BaseMechState> CreateState() override { return std::make_unique<BaseBoardMechState>(*this); }

    // The tiles first: the cells resolve their tiles through the records the
    // tile step (the mech API's save) left in them.
    void SaveState(BaseMechState& state) override
    {
        auto& boardState = Match3Core::TypedState<BaseBoardMechState>(*this, state);
        boardState.tiles.clear();
        for (TTile* tile : _tiles.Items())
            boardState.tiles.push_back(tile->tempState);
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i]->SaveState(*boardState.cells.at(i));
    }

    void LoadState(const BaseMechState& state) override
    {
        const auto& boardState = Match3Core::TypedState<BaseBoardMechState>(*this, state);
        std::vector<TTile*> loaded;
        loaded.reserve(boardState.tiles.size());
        for (BaseTileState* tileState : boardState.tiles) {
            TTile* tile = nullptr;
            if (tileState && tileState->tempTile) {
                tile = dynamic_cast<TTile*>(tileState->tempTile);
                if (!tile)
                    throw std::bad_cast();
            }
            loaded.push_back(tile);
        }
        _tiles.Assign(loaded);
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i]->LoadState(*boardState.cells.at(i));
    }

    std::vector<BaseBoardCell*> EnumerateBaseBoardCells() const override
    {
        return std::vector<BaseBoardCell*>(cells.begin(), cells.end());
    }

    std::vector<BaseTile*> EnumerateBaseTiles() const override
    {
        const std::vector<TTile*>& tiles = Tiles();
        return std::vector<BaseTile*>(tiles.begin(), tiles.end());
    }

    // The tiles on the board in the order they were added. A tile taken off
    // the board leaves the list on the next read: hold no reference to it
    // across a removal.
    const std::vector<TTile*>& Tiles() const { return _tiles.Items(); }
    // Every cell of the area, row-major.
    std::vector<TBoardCell*> cells;
    // The enabled cells in the order of the level's list.
    std::vector<TBoardCell*> enabledCells;

protected:
    virtual std::unique_ptr<TBoardCell> CreateCell(const GridCell& pos) = 0;

private:
    // The cells of a round's loads: a load takes them made anew in place, so
    // a round kept for many loads allocates its board's cells once and a cell
    // carries nothing of the last load.
    class CellStore {
    public:
        static_assert(std::is_nothrow_constructible_v<TBoardCell, const GridCell&>,
                      "a cell is remade in place: its constructor must not throw");

        TBoardCell& Take(std::size_t index, const GridCell& pos, BaseTypedBoardMech& board)
        {
            if (index < _cells.size() && typeid(*_cells[index]) == typeid(TBoardCell)) {
                TBoardCell* cell = _cells[index].get();
                std::destroy_at(cell);
                std::construct_at(cell, pos);
                return *cell;
            }
            std::unique_ptr<TBoardCell> cell = board.CreateCell(pos);
            if (index < _cells.size())
                _cells[index] = std::move(cell);
            else
                _cells.push_back(std::move(cell));
            return *_cells[index];
        }

    private:
        std::vector<std::unique_ptr<TBoardCell>> _cells;
    };

    bool IsInArea(const GridCell& pos) const
    {
        return pos.row >= 0 && pos.row < _area.rowCount && pos.col >= 0 && pos.col < _area.colCount;
    }
    TBoardCell* CellAt(const GridCell& pos) const
    {
        return cells[static_cast<std::size_t>(pos.row * _area.colCount + pos.col)];
    }

    using TileList = M3SlottedTileList<TTile, &BaseTile::boardSlot>;
    // The lists below and the two cell lists, kept by the round between its
    // loads: only their room passes on.
    using KeptLists = RoundKeptBuffers<BaseTypedBoardMech, std::vector<TBoardCell*>, std::vector<TBoardCell*>, TileList,
                                       std::vector<TTile*>>;

    BaseMechApi* _api = nullptr;
    CellStore _ownCells;
    TileList _tiles;
    // Dispose's copy of the tiles it releases.
    std::vector<TTile*> _disposedTiles;
};

} // namespace Norvellan::Match3Core
