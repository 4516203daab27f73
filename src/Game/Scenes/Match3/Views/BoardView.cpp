/*
 * Passes the board mech's tile events on to the tiles view between Load and Clear, and converts
 * between grid cells and board units. The tiles view may be null, and events are then ignored. The
 * conversions are static and need no loaded board.
 */
#include "Game/Scenes/Match3/Views/BoardView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Scene/Transform.h"

#include <cmath>

namespace Norvellan::Game {

BoardView::BoardView(Engine::Transform* tileLayer, ITilesView* tilesView) : _tileLayer(tileLayer), _tilesView(tilesView)
{
}

void BoardView::Load(Match3::BoardMech& boardMech)
{
    _boardMech = &boardMech;
    if (_tilesView)
        _tilesView->Load();
    // Subscribing comes last, so the tiles view is loaded before it gets tile events. The board
    // mech is kept by pointer and must live until Clear.
    _boardSubscription = _boardMech->listeners.Subscribe(*this);
}

void BoardView::Clear()
{
    // Unsubscribing first keeps tile events away from a view that is being cleared.
    _boardSubscription.Reset();
    if (_tilesView)
        _tilesView->Clear();
    _boardMech = nullptr;
}

void BoardView::OnBoardTileAdded(Match3Core::BaseTile& tile)
{
    if (_tilesView)
        _tilesView->AddTileView(tile);
}

void BoardView::OnBoardTileRemoved(Match3Core::BaseTile& tile, bool isSilent)
{
    if (_tilesView)
        _tilesView->RemoveTileView(tile, isSilent);
}

void BoardView::TransferToLayer(Engine::Transform& objectToTransfer, Engine::Transform* layer)
{
    objectToTransfer.SetParent(layer, true);
    Engine::Vector3 local = objectToTransfer.LocalPosition();
    local.z = 0.0f;
    objectToTransfer.SetLocalPosition(local);
}

const Match3Core::GridRect& BoardView::BoardArea() const
{
    // Before Load and after Clear the area is the zero rectangle.
    return _boardMech ? _boardMech->Area() : Match3Core::GridRect::ZERO;
}

Engine::Vector3 BoardView::GetLocalPosition(const Match3::BoardCell& cell, float deltaRow, float deltaCol, float z)
{
    return GetLocalPosition(cell.Pos(), deltaRow, deltaCol, z);
}

// Undoes GetLocalPosition with zero deltas: (3.36, -2.24) gives row 2, column 3.
Match3Core::GridCell BoardView::GetNearestCellPos(Engine::Vector3 position)
{
    // nearbyint rounds halves to even under the default rounding mode.
    const int row = -static_cast<int>(std::nearbyint(position.y / CELL_SIZE));
    const int col = static_cast<int>(std::nearbyint(position.x / CELL_SIZE));
    return {row, col};
}

Engine::Vector3 BoardView::GetVectorFromDir(const Match3Core::GridDir& dir)
{
    if (dir == Match3Core::GridDir::RIGHT)
        return {1.0f, 0.0f, 0.0f};
    if (dir == Match3Core::GridDir::DOWN)
        return {0.0f, -1.0f, 0.0f};
    if (dir == Match3Core::GridDir::LEFT)
        return {-1.0f, 0.0f, 0.0f};
    if (dir == Match3Core::GridDir::UP)
        return {0.0f, 1.0f, 0.0f};
    return {0.0f, 0.0f, 0.0f};
}

Engine::Rect BoardView::GetLocalRect(const Match3Core::GridRect& gridRect)
{
    // Row 1, column 2 with 2 rows and 3 columns gives x 2.24, y -1.12, width 3.36 and height 2.24;
    // y is the upper edge.
    return {static_cast<float>(gridRect.col) * CELL_SIZE, -static_cast<float>(gridRect.row) * CELL_SIZE,
            static_cast<float>(gridRect.colCount) * CELL_SIZE, static_cast<float>(gridRect.rowCount) * CELL_SIZE};
}

} // namespace Norvellan::Game
