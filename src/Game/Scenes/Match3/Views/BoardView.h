#pragma once

#include "Core/EventSubscription.h"
#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/Board/IBoardMechListener.h"
#include "Game/Scenes/Match3/LiveInstance.h"

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class BoardCell;
class BoardMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class ITilesView;

// The board's geometry in board units (1.12 a cell, x growing with the
// column, y falling with the row) and the board mech's listener, which
// hands entering and leaving tiles to the tiles view. One per scene.
class BoardView : public Match3Core::IBoardMechListener, public LiveInstance<BoardView> {
public:
    static constexpr float CELL_SIZE = 1.12f;
    static constexpr float CELL_HALF_SIZE = 0.56f;

    // Becomes Instance; tileLayer is the scene's tile layer (may be null).
    BoardView(Engine::Transform* tileLayer, ITilesView* tilesView);

    void Load(Match3::BoardMech& boardMech);
    void Clear();
    void OnBoardTileAdded(Match3Core::BaseTile& tile) override;
    void OnBoardTileRemoved(Match3Core::BaseTile& tile, bool isSilent) override;

    // New parent keeping the world position, then local z 0.
    static void TransferToLayer(Engine::Transform& objectToTransfer, Engine::Transform* layer);
    void TransferToTileLayer(Engine::Transform& objectToTransfer) { TransferToLayer(objectToTransfer, _tileLayer); }
    static void TransferToExplosionLayer(Engine::Transform& objectToTransfer, Engine::Transform* destExplosionLayer)
    {
        TransferToLayer(objectToTransfer, destExplosionLayer);
    }

    const Match3Core::GridRect& BoardArea() const;
    Match3::BoardMech* BoardMech() const { return _boardMech; }

    static Engine::Vector3 GetLocalPosition(Match3Core::GridPoint point, float deltaRow = 0.0f, float deltaCol = 0.0f,
                                            float z = 0.0f)
    {
        return {(point.col + deltaCol) * CELL_SIZE, -(point.row + deltaRow) * CELL_SIZE, z};
    }
    static Engine::Vector3 GetLocalPosition(Match3Core::GridCell pos, float deltaRow = 0.0f, float deltaCol = 0.0f,
                                            float z = 0.0f)
    {
        return GetLocalPosition(Match3Core::GridPoint(static_cast<float>(pos.row), static_cast<float>(pos.col)),
                                deltaRow, deltaCol, z);
    }
    // A node is the top-left corner of the cell with its indices.
    static Engine::Vector3 GetLocalPosition(Match3Core::GridNode node, float deltaRow = 0.0f, float deltaCol = 0.0f,
                                            float z = 0.0f)
    {
        return GetLocalPosition(static_cast<Match3Core::GridPoint>(node), deltaRow, deltaCol, z);
    }
    static Engine::Vector3 GetLocalPosition(Match3Core::GridEdge edge, float deltaRow = 0.0f, float deltaCol = 0.0f,
                                            float z = 0.0f)
    {
        return GetLocalPosition(edge.CenterPoint(), deltaRow, deltaCol, z);
    }
    static Engine::Vector3 GetLocalPosition(const Match3::BoardCell& cell, float deltaRow = 0.0f,
                                            float deltaCol = 0.0f, float z = 0.0f);
    static Engine::Vector3 GetLocalPosition(float deltaRow, float deltaCol, float z)
    {
        return GetLocalPosition(Match3Core::GridPoint::ZERO, deltaRow, deltaCol, z);
    }
    // The board's space is the world's.
    static Engine::Vector3 GetWorldPosition(Match3Core::GridCell pos, float deltaRow = 0.0f, float deltaCol = 0.0f,
                                            float z = 0.0f)
    {
        return GetLocalPosition(pos, deltaRow, deltaCol, z);
    }
    static Engine::Vector3 GetWorldPosition(float deltaRow, float deltaCol, float z)
    {
        return GetLocalPosition(deltaRow, deltaCol, z);
    }
    // Rounds halves to the even integer.
    static Match3Core::GridCell GetNearestCellPos(Engine::Vector3 position);
    // The four main directions; (0, 0, 0) for any other.
    static Engine::Vector3 GetVectorFromDir(const Match3Core::GridDir& dir);
    static Engine::Rect GetLocalRect(const Match3Core::GridRect& gridRect);

private:
    Match3::BoardMech* _boardMech = nullptr;
    Engine::EventSubscription _boardSubscription;
    Engine::Transform* _tileLayer;
    ITilesView* _tilesView;
};

// What the board view hands tiles to; the tile views build on it.
class ITilesView {
public:
    virtual ~ITilesView() = default;
    virtual void Load() = 0;
    virtual void Clear() = 0;
    virtual void AddTileView(Match3Core::BaseTile& tile) = 0;
    virtual void RemoveTileView(Match3Core::BaseTile& tile, bool isSilent) = 0;
};

} // namespace Norvellan::Game
