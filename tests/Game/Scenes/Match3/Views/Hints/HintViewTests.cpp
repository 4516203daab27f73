#include "Game/Scenes/Match3/Views/Hints/HintView.h"

#include "Animation/Animator.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StandInMechViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Turn/TurnMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Render/LineRenderer.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HintViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;
using Match3Core::GridNode;

class HintViewTest : public TestSupport::RoundViewsFixture {
protected:
    std::string StateOf(int row, int col)
    {
        const Game::TileView* tileView = tiles->GetTileViewByModel(TileAt(row, col));
        return tileView->ContentDisplayAnimation()->Animator()->GetCurrentAnimatorStateInfo().name;
    }
    // Two tiles of a new colour in row 0 from column 0, the one to swap up
    // under column 2; with fourth set, a third at column 3 makes it four.
    void PlantMatch(bool fourth)
    {
        PaintWithoutMoves();
        for (GridCell cell : {GridCell(0, 0), GridCell(0, 1), GridCell(1, 2)})
            TileAt(cell.row, cell.col).ChangeColor(6);
        if (fourth)
            TileAt(0, 3).ChangeColor(6);
    }
};

TEST_F(HintViewTest, AMatchOfFourIsHintedFourSecondsAfterARestingLoadOutlinedWhileItsHighlightsPlay)
{
    PlantMatch(true);
    Step(3.9f);
    EXPECT_FALSE(hint.HintIsActive()) << "2 s after loading, then 2 s of rest";
    // Each countdown ends on a frame of its own.
    Step(0.3f);
    ASSERT_TRUE(hint.HintIsActive());
    EXPECT_EQ(hint.LastHintedTurnAction(), Match3::TurnAction(GridCell(0, 2), GridCell(1, 2)));
    EXPECT_EQ(StateOf(1, 2), "hint-up");
    for (int col : {0, 1, 3})
        EXPECT_EQ(StateOf(0, col), "hint") << col;
    EXPECT_EQ(StateOf(2, 2), "stay");

    // The outline runs round the four cells of the row, its corners cut.
    ASSERT_TRUE(hint.FrameIsShown());
    EXPECT_EQ(hint.WhiteCellFrames().size(), 4u);
    ASSERT_NE(hint.FrameLine(), nullptr);
    const std::vector<Engine::Vector3>& line = hint.FrameLine()->Positions();
    ASSERT_EQ(line.size(), 8u);
    EXPECT_FLOAT_EQ(line[0].x, 0.0f);
    EXPECT_FLOAT_EQ(line[0].y, -0.07f * 1.12f);
    EXPECT_FLOAT_EQ(line[1].x, 0.07f * 1.12f);
    EXPECT_FLOAT_EQ(line[1].y, 0.0f);

    // Once the highlights have played the outline goes; the tiles keep their hint.
    for (Game::M3GfxAnimation* highlight : hint.WhiteCellFrames())
        dynamic_cast<Game::ByAnimatorM3GfxAnimation&>(*highlight).Animator()->Update(1.0f);
    Step(0.05f);
    EXPECT_FALSE(hint.FrameIsShown());
    EXPECT_TRUE(hint.WhiteCellFrames().empty());
    EXPECT_EQ(StateOf(1, 2), "hint-up");

    // The board moves: the hint goes at once; it comes back 2 s after the next rest.
    view->OnMechDestabilised();
    EXPECT_FALSE(hint.HintIsActive());
    EXPECT_EQ(StateOf(1, 2), "stay");
    EXPECT_EQ(StateOf(0, 0), "stay");
    view->OnAllMechStabilized();
    Step(1.9f);
    EXPECT_FALSE(hint.HintIsActive());
    Step(0.3f);
    EXPECT_TRUE(hint.HintIsActive());
}

TEST_F(HintViewTest, APlainRowOfThreeAnimatesItsTilesWithoutOutlineOrHighlights)
{
    PlantMatch(false);
    Step(4.2f);
    ASSERT_TRUE(hint.HintIsActive());
    EXPECT_EQ(StateOf(1, 2), "hint-up");
    EXPECT_EQ(StateOf(0, 0), "hint");
    EXPECT_EQ(StateOf(0, 1), "hint");
    EXPECT_FALSE(hint.FrameIsShown());
    EXPECT_TRUE(hint.WhiteCellFrames().empty());
}

TEST_F(HintViewTest, ABoardWithoutMovesShowsNothingAndStaysSilentUntilTheBoardMovesAgain)
{
    PaintWithoutMoves();
    Step(4.2f);
    EXPECT_TRUE(hint.HintIsActive());
    EXPECT_EQ(hint.LastHintedTurnAction(), Match3::TurnAction());
    EXPECT_EQ(StateOf(0, 0), "stay");

    // A match appears without the board moving: no new hint.
    TileAt(0, 0).ChangeColor(6);
    TileAt(0, 1).ChangeColor(6);
    TileAt(1, 2).ChangeColor(6);
    Step(3.0f);
    EXPECT_EQ(StateOf(0, 0), "stay");
    view->OnMechDestabilised();
    view->OnAllMechStabilized();
    Step(2.2f);
    EXPECT_EQ(StateOf(0, 0), "hint");
}

TEST_F(HintViewTest, OnlyTheHintedMoveCountsAsAHintedTurn)
{
    PlantMatch(false);
    auto* turnView = view->GetMechView<Game::TurnMechView>();
    ASSERT_NE(turnView, nullptr);
    // Before any hint the empty move is no hinted move.
    turnView->OnTurnSpend(Match3::TurnAction());
    EXPECT_EQ(scene->LevelRound().hintedTurnCount, 0);
    Step(4.2f);
    ASSERT_TRUE(hint.HintIsActive());
    turnView->OnTurnSpend(Match3::TurnAction(GridCell(4, 4), GridCell(4, 5)));
    EXPECT_EQ(scene->LevelRound().hintedTurnCount, 0);
    turnView->OnTurnSpend(hint.LastHintedTurnAction());
    EXPECT_EQ(scene->LevelRound().hintedTurnCount, 1);
}

TEST_F(HintViewTest, WithoutAMatchABoosterIsHintedWithASparkFiredAloneOrSwappedIntoItsNeighbour)
{
    PaintWithoutMoves();
    Game::QuillmereLevelRound& round = scene->LevelRound();
    round.debugActionsAllowed = true;
    const auto spawnBomb = [&](GridCell at) {
        ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<Match3::DbgSpawnBoostTileAction>(at, Match3::MechId::BOMB)));
        Step(1.0f);
        ASSERT_TRUE(round.AreAllMechIsStable());
        ASSERT_EQ(TileAt(at.row, at.col).ParentMech()->Id(), Match3::MechId::BOMB);
    };

    // A lone bomb: fired where it stands, shown with one neighbour.
    spawnBomb({4, 4});
    // The countdown waits for the 2 s after loading.
    Step(3.3f);
    ASSERT_TRUE(hint.HintIsActive());
    EXPECT_EQ(hint.LastHintedTurnAction(), Match3::TurnAction(TileAt(4, 4).Id()));
    EXPECT_TRUE(hint.FrameIsShown());
    EXPECT_EQ(hint.WhiteCellFrames().size(), 2u);
    // Both cells are the set's: the bomb's swap hint gives way to the plain one.
    EXPECT_EQ(StateOf(4, 4), "hint");

    // A second bomb beside it: the hint is their swap.
    spawnBomb({4, 5});
    Step(2.3f);
    ASSERT_TRUE(hint.HintIsActive());
    EXPECT_EQ(hint.LastHintedTurnAction(), Match3::TurnAction(GridCell(4, 4), GridCell(4, 5)));
    EXPECT_EQ(hint.WhiteCellFrames().size(), 2u);
    // Side by side: a spark on the middle of the edge they share.
    const Engine::Transform* spark = nullptr;
    for (int i = 0; i < references.boardLayers.back->ChildCount(); ++i) {
        const Engine::Transform* child = references.boardLayers.back->GetChild(i);
        if (child->GetGameObject().Name() == "Hint_HorSpark" && child->GetGameObject().ActiveSelf())
            spark = child;
    }
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->LocalPosition().x, 5.0f * 1.12f);
    EXPECT_FLOAT_EQ(spark->LocalPosition().y, -4.5f * 1.12f);
}

TEST(HintViewOutline, CornerNodesRunClockwiseFromTheFirstCellsTopLeftAndCutEveryCorner)
{
    struct Case {
        const char* name;
        std::vector<GridCell> cells;
        std::vector<GridNode> nodes;
    };
    const std::vector<Case> cases = {
        {"one cell", {{2, 3}}, {{2, 3}, {2, 4}, {3, 4}, {3, 3}}},
        {"row of three", {{1, 2}, {1, 0}, {1, 1}}, {{1, 0}, {1, 3}, {2, 3}, {2, 0}}},
        {"column of two", {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
        // An L: down the first column, then a foot to the right.
        {"L", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{0, 0}, {0, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}},
        // A T opening downwards: the inner corners are turns too.
        {"T", {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, {{0, 0}, {0, 3}, {1, 3}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Game::HintView::GetBoundPathNodesFromCells(c.cells), c.nodes) << c.name;
        const std::vector<Match3Core::GridPoint> points = Game::HintView::GetRoundedPathPoints(c.nodes);
        ASSERT_EQ(points.size(), 2 * c.nodes.size()) << c.name;
        // Each corner is left 0.07 towards the previous node and 0.07 towards the next.
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            const GridNode node = c.nodes[i];
            for (const Match3Core::GridPoint& p : {points[2 * i], points[2 * i + 1]}) {
                const float moved = std::abs(p.row - node.row) + std::abs(p.col - node.col);
                EXPECT_NEAR(moved, 0.07f, 1e-5f) << c.name << " node " << i;
            }
        }
    }
    EXPECT_TRUE(Game::HintView::GetBoundPathNodesFromCells({}).empty());
}

} // namespace

} // namespace HintViewTests
