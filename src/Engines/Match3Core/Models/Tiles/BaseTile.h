#pragma once

#include "Core/Observers.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Models/Tiles/ITilePositionListener.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvellan::Match3Core {

class BaseMech;
class BaseMechApi;
class BaseTile;
class BaseTileState;

// The untyped face of every tile pool: tiles go back to it without knowing
// their kind.
using BaseTilePool = BaseM3ObjectPool<BaseTile>;

// A tile's entry in its mech API's list of existent tiles (creation order),
// kept in the tile so that removal costs nothing.
struct BaseTileListNode {
    BaseTile* previous = nullptr;
    BaseTile* next = nullptr;
    bool isLinked = false;
};

// A piece that lies in a board cell and can move. Tiles cycle between their
// kind's pool and a round: only the mech API creates (numbers) and releases
// them, the board places them, views follow them through the position
// listeners.
class BaseTile {
public:
    BaseTile() = default;
    BaseTile(const BaseTile&) = delete;
    BaseTile& operator=(const BaseTile&) = delete;
    virtual ~BaseTile() = default;

    // The tile's number in its round; 0 while it rests in a pool.
    int Id() const { return _id; }
    BaseMech* ParentMech() const { return _parentMech; }
    // One of the engine's colour ids, 0 for none.
    int ColorId() const { return _colorId; }
    // Position in cell units; a tile resting in cell (r, c) is at (r, c).
    const GridPoint& Pos() const { return _pos; }
    BaseTilePool* ParentPool() const { return _parentPool; }
    BaseMechApi* Api() const { return _api; }

    // Called by the mech API when it creates the tile.
    void Load(int id, BaseMech* parentMech, BaseTilePool* parentPool, BaseMechApi* api, int colorId);

    // Set the position, then tell the position listeners.
    void Move(const GridPoint& pos);
    void Move(const GridCell& cellPos);
    // Set the colour, then tell the colour listeners.
    void ChangeColor(int newColorId);

    // Clears the tile and hands it back to its pool through its mech API
    // ("tile already released!" for a tile that is in its pool already).
    void Release();

    // Each coordinate of Pos rounded to the nearest integer, halves to even.
    GridCell NearestGridCell() const;

    // CreateState, then SaveState into the new record.
    std::unique_ptr<BaseTileState> CreateSavedState();

    // Forgets the round: id, owner, colour, board flag, the listeners, pool
    // and API. Pos stays; the next owner sets it.
    virtual void Clear();
    virtual std::unique_ptr<BaseTileState> CreateState() = 0;
    virtual void SaveState(BaseTileState& state);
    // Sets Pos directly: the position listeners are not told.
    virtual void LoadState(const BaseTileState& state);

    // "(id17,red,3.000,4.500)"; the colour from the engine's colour table,
    // "noColor" below 1, "color{id}" for an id the table does not know.
    virtual std::string ToString() const;

    // The tile is in the board's list of tiles; kept by the board.
    bool isOnBoard = false;
    // The tile's views; released when the tile goes back to its pool.
    Engine::Observers<ITilePositionListener> positionListeners;
    Engine::Observers<ITileColorListener> colorListeners;
    // The tile rests in its pool; kept by the mech API.
    bool isInPool = false;
    // Kept by the mech API.
    BaseTileListNode node;
    // The tile's slots in the board's list and in its owner's list; kept by
    // those lists (M3SlottedTileList).
    std::uint32_t boardSlot = 0;
    std::uint32_t ownerSlot = 0;
    // The tile's record while a round snapshot is saved; none otherwise.
    BaseTileState* tempState = nullptr;

protected:
    // "(id{id},{colorName},{row:F3},{col:F3})".
    std::string FormatText(const std::string& colorName) const;
    // The engine's name of a colour id, as the base text form shows it.
    static std::string ColorName(int colorId);

private:
    int _id = 0;
    BaseMech* _parentMech = nullptr;
    int _colorId = 0;
    GridPoint _pos;
    BaseTilePool* _parentPool = nullptr;
    BaseMechApi* _api = nullptr;
};

} // namespace Norvellan::Match3Core
