/*
 * Checks how grid coordinates become local positions and back: x grows with the column and y falls
 * as the row grows, at 1.12 units a cell. The geometry tests call static BoardView methods on
 * plain values and create no objects. The layer transfer test needs real transforms, so it builds
 * its own in the scene manager and resets that before and after.
 */
#include "Game/Scenes/Match3/Views/BoardView.h"

#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

namespace BoardViewTests {

namespace {

using namespace Norvellan;
using Game::BoardView;
using Match3Core::GridCell;
using Match3Core::GridDir;

TEST(BoardViewGeometryTest, PositionsAreCellsOfOnePointOneTwoWithYFallingWithTheRow)
{
    const Engine::Vector3 centre = BoardView::GetLocalPosition(GridCell{2, 3}, 0.5f, 0.5f, 4.0f);
    EXPECT_FLOAT_EQ(centre.x, 3.5f * 1.12f);
    EXPECT_FLOAT_EQ(centre.y, -2.5f * 1.12f);
    EXPECT_FLOAT_EQ(centre.z, 4.0f);
    // A vertical edge's centre is half a row down its left column.
    const Engine::Vector3 edge = BoardView::GetLocalPosition(Match3Core::GridEdge{1, 2, true});
    EXPECT_FLOAT_EQ(edge.x, 2.0f * 1.12f);
    EXPECT_FLOAT_EQ(edge.y, -1.5f * 1.12f);
    const Engine::Vector3 node = BoardView::GetLocalPosition(Match3Core::GridNode{1, 1}, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(node.x, 1.12f);
    EXPECT_FLOAT_EQ(node.y, -1.12f);

    // The four numbers are first row, first column, row count and column count. The rect's y is
    // that of the top grid line, -1 * 1.12, while its height stays positive.
    const Engine::Rect rect = BoardView::GetLocalRect({1, 2, 3, 4});
    EXPECT_FLOAT_EQ(rect.x, 2.0f * 1.12f);
    EXPECT_FLOAT_EQ(rect.y, -1.12f);
    EXPECT_FLOAT_EQ(rect.width, 4.0f * 1.12f);
    EXPECT_FLOAT_EQ(rect.height, 3.0f * 1.12f);
}

TEST(BoardViewGeometryTest, NearestCellRoundsHalvesToEven)
{
    struct Case {
        Engine::Vector3 position;
        GridCell expected;
    };
    // Column comes from x / 1.12 and row from -y / 1.12, each rounded: 0.56 gives 0.5 and goes to
    // 0, 1.68 gives 1.5 and goes to 2. The last case, about -0.54, goes to -1, so a place off the
    // board is not clamped to it.
    for (const Case& c : {Case{{0.56f, -0.56f, 0.0f}, {0, 0}}, Case{{1.68f, -1.68f, 0.0f}, {2, 2}},
                          Case{{1.2f, -2.3f, 0.0f}, {2, 1}}, Case{{-0.6f, 0.6f, 0.0f}, {-1, -1}}}) {
        const GridCell cell = BoardView::GetNearestCellPos(c.position);
        EXPECT_EQ(cell.row, c.expected.row) << c.position.x << ", " << c.position.y;
        EXPECT_EQ(cell.col, c.expected.col) << c.position.x << ", " << c.position.y;
    }
}

TEST(BoardViewGeometryTest, OnlyTheMainDirectionsHaveAVector)
{
    EXPECT_EQ(BoardView::GetVectorFromDir(GridDir::RIGHT), (Engine::Vector3{1, 0, 0}));
    EXPECT_EQ(BoardView::GetVectorFromDir(GridDir::DOWN), (Engine::Vector3{0, -1, 0}));
    EXPECT_EQ(BoardView::GetVectorFromDir(GridDir::LEFT), (Engine::Vector3{-1, 0, 0}));
    EXPECT_EQ(BoardView::GetVectorFromDir(GridDir::UP), (Engine::Vector3{0, 1, 0}));
    // A diagonal gives the zero vector, not a sum of two main directions.
    EXPECT_EQ(BoardView::GetVectorFromDir(GridDir::DOWN_LEFT), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(BoardView::GetVectorFromDir(GridDir::ZERO), (Engine::Vector3{0, 0, 0}));
}

TEST(BoardViewGeometryTest, TransferToLayerKeepsTheWorldPlaceAndFlattensDepth)
{
    Engine::SceneManager::Reset();
    auto* from = Engine::GameObject::Create("from");
    from->GetTransform().SetLocalPosition({1, 2, 0});
    auto* layer = Engine::GameObject::Create("layer");
    layer->GetTransform().SetLocalPosition({-3, 0.5f, 2});
    auto* object = Engine::GameObject::Create("fx", &from->GetTransform());
    object->GetTransform().SetLocalPosition({0.5f, 0.25f, 5});
    // The object stands at (1 + 0.5, 2 + 0.25) = (1.5, 2.25) in the world. Under a layer at (-3,
    // 0.5) it needs the local place (4.5, 1.75) to stay there, with its local z of 5 dropped to 0.
    BoardView::TransferToLayer(object->GetTransform(), &layer->GetTransform());
    EXPECT_EQ(object->GetTransform().Parent(), &layer->GetTransform());
    const Engine::Vector3 local = object->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(local.z, 0.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 1.5f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 2.25f);
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace BoardViewTests
