#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Robot/BatteryTile.h"
#include "Engines/Match3/Models/Mechs/Robot/Robot.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/BatteryTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotRoadView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RobotViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Game::RobotRoadView;
using Game::RobotView;

Engine::SpriteRenderer* Renderer(Engine::Transform* object)
{
    return object->GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

// The layer's children made from templates whose names start with prefix.
std::vector<Engine::Transform*> ChildrenNamed(Engine::Transform* layer, const std::string& prefix)
{
    std::vector<Engine::Transform*> found;
    for (int i = 0; i < layer->ChildCount(); ++i)
        if (layer->GetChild(i)->GetGameObject().Name().rfind(prefix, 0) == 0)
            found.push_back(layer->GetChild(i));
    return found;
}

class RobotFixture : public TestSupport::MultiCellViewsFixture {
protected:
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        robots = view->GetMechView<Game::RobotMechView>();
        ASSERT_NE(robots, nullptr);
        mech = scene->LevelRound().FindMech<Match3::RobotMech>();
        ASSERT_NE(mech, nullptr);
        robotGfx = gfx->mechs().robot.get();
    }
    Match3::Robot& RobotAt(int index) { return *mech->Robots()[static_cast<std::size_t>(index)]; }
    RobotView& ViewOf(int index) { return *robots->FindRobotView(RobotAt(index)); }
    double Now() const { return scene->EngineUpdater().passedTime / 1000.0; }
    void Until(double seconds) { FramesUntil(seconds * 1000.0); }
    static Engine::Vector3 CentreOf(const Match3::BoardCell& cell)
    {
        return Game::BoardView::GetLocalPosition(cell.Pos(), 0.5f, 0.5f, 0.0f);
    }

    Game::RobotMechView* robots = nullptr;
    Match3::RobotMech* mech = nullptr;
    Game::RobotMechGfx* robotGfx = nullptr;
};

// robot-roads-7x7: robot 0 walks right along row 2 from (2,0) to (2,3);
// robot 1 down from (4,4) and right to (5,6); robot 2 along row 0 from
// (0,0) to (0,2) and back to (0,1); robot 3 down from (0,3) to the end of
// robot 0's road, (2,3).
class RobotRoadViewTest : public RobotFixture {
protected:
    RobotRoadViewTest() { levelFile = "../../tests/fixtures/levels/robot-roads-7x7.json"; }
    void SetUp() override
    {
        _logSubscription = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error && message.rfind("robot road", 0) == 0)
                    roadErrors.push_back(message);
            });
        RobotFixture::SetUp();
    }
    const RobotRoadView::RoadElement* PieceAt(int row, int col)
    {
        return robots->RoadView().FindElement(Cell(row, col));
    }

    std::vector<std::string> roadErrors;

private:
    Engine::EventSubscription _logSubscription;
};

TEST_F(RobotRoadViewTest, EachRoadCellAfterTheStartGetsThePieceOfItsTurnsMirroredTurnedAndMovedOnTheBackLayer)
{
    struct Case {
        int row, col;
        int piece;
        bool flipX, flipY, rot;
        float padX, padY;
    };
    const Case cases[] = {
        // Right along a row: straight pieces and the end, turned and mirrored.
        {2, 1, 0, false, true, true, 0.12f, 0.0f},
        {2, 2, 0, false, true, true, 0.12f, 0.0f},
        {2, 3, 2, false, true, true, 0.0f, 0.0f},
        // Down then right: the corner's bend mirrored both ways, unturned.
        {5, 4, 1, true, true, false, 0.12f, 0.0f},
        {5, 5, 0, false, true, true, 0.12f, 0.0f},
        {5, 6, 2, false, true, true, 0.0f, 0.0f},
        // Down.
        {1, 3, 0, false, true, false, 0.0f, -0.12f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const RobotRoadView::RoadElement* element = PieceAt(c.row, c.col);
        ASSERT_NE(element, nullptr);
        ASSERT_NE(element->staticView, nullptr);
        Engine::Transform& piece = element->staticView->GetTransform();
        EXPECT_EQ(piece.Parent(), references.boardLayers.back);
        const Engine::SpriteRenderer* renderer = Renderer(&piece);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetSprite(), robotGfx->GetRoadElementSprite(c.piece));
        EXPECT_EQ(renderer->FlipX(), c.flipX);
        EXPECT_EQ(renderer->FlipY(), c.flipY);
        EXPECT_NEAR(piece.LocalEulerAngles().z, c.rot ? 90.0f : 0.0f, 1e-3f);
        ExpectAt(piece.LocalPosition(),
                 Game::BoardView::GetLocalPosition(Cell(c.row, c.col).Pos(), 0.5f - c.padY, 0.5f + c.padX, 0.0f));
    }
    for (const Match3Core::GridCell start : {Match3Core::GridCell{2, 0}, {4, 4}, {0, 3}})
        EXPECT_EQ(PieceAt(start.row, start.col), nullptr) << start.ToString();
    // The pictures' names: piece i is "robot-road-" i + 1.
    EXPECT_EQ(robotGfx->GetRoadElementSprite(2), gfx->GetSprite("robot-road-3"));
}

TEST_F(RobotRoadViewTest, AReversalOrACellOnTwoRoadsIsLoggedAndDrawnWithoutThatPiece)
{
    // Row 0 goes right twice and back: the turn-back cell has no picture and
    // the cell passed again keeps its first piece (straight on to the right).
    EXPECT_EQ(PieceAt(0, 2), nullptr);
    ASSERT_NE(PieceAt(0, 1), nullptr);
    EXPECT_EQ(PieceAt(0, 1)->variantInfo, &robots->RoadView().VariantInfo(5 * 1 + 1));
    EXPECT_EQ(PieceAt(0, 0), nullptr);
    // The second road ending on (2,3) leaves the first road's end piece there.
    ASSERT_NE(PieceAt(2, 3), nullptr);
    EXPECT_EQ(PieceAt(2, 3)->variantInfo->spriteIndex, 2);
    ASSERT_EQ(roadErrors.size(), 3u);
    EXPECT_NE(roadErrors[0].find("right"), std::string::npos) << roadErrors[0];
    EXPECT_NE(roadErrors[0].find("left"), std::string::npos) << roadErrors[0];
    EXPECT_EQ(robots->RoadView().ElementCount(), 3u + 3u + 1u + 1u);
    for (int i = 0; i < RobotRoadView::VARIANT_COUNT; ++i) {
        const bool noPiece = i == 0 || i == 8 || i == 14 || i == 16 || i == 22;
        EXPECT_EQ(robots->RoadView().VariantInfo(i).spriteIndex == RobotRoadView::NO_PIECE, noPiece) << i;
    }
}

TEST_F(RobotRoadViewTest, ARemovedPieceGoesOffMirroredAsItLayOnceAndTheRestGoWithTheRound)
{
    RobotRoadView& road = robots->RoadView();
    Engine::Transform* back = references.boardLayers.back;
    const Engine::Vector3 at = PieceAt(5, 4)->staticView->GetTransform().LocalPosition();
    const int before = back->ChildCount();
    road.ShowElementRemoving(Cell(5, 4));
    Frames(0.01f, 0.01f);
    ASSERT_NE(PieceAt(5, 4), nullptr);
    EXPECT_EQ(PieceAt(5, 4)->staticView, nullptr);
    const std::vector<Engine::Transform*> going = ChildrenNamed(back, "Robot_Road2");
    ASSERT_EQ(going.size(), 1u);
    ExpectAt(going[0]->LocalPosition(), at);
    ExpectAt(going[0]->LocalScale(), {-1.0f, -1.0f, 1.0f});
    EXPECT_EQ(back->ChildCount(), before);
    // Again, and on a cell that never had a piece: nothing more goes off.
    road.ShowElementRemoving(Cell(5, 4));
    road.ShowElementRemoving(Cell(0, 2));
    road.ShowElementRemoving(Cell(6, 6));
    Frames(0.01f, 0.01f);
    EXPECT_EQ(ChildrenNamed(back, "Robot_Road1").size() + ChildrenNamed(back, "Robot_Road2").size()
                  + ChildrenNamed(back, "Robot_Road3").size(),
              1u);
    Frames(1.0f, 0.05f);
    EXPECT_EQ(ChildrenNamed(back, "Robot_Road2").size(), 0u) << "back in its pool after \"off\"";

    EXPECT_EQ(ChildrenNamed(back, "Robot_Road0").size(), robots->RoadView().ElementCount() - 1);
    road.Clear();
    EXPECT_EQ(road.ElementCount(), 0u);
    Frames(0.01f, 0.01f);
    EXPECT_EQ(ChildrenNamed(back, "Robot_Road0").size(), 0u);
}

TEST_F(RobotRoadViewTest, AtLoadARobotFacesItsNearestSideStepElseTowardTheBoardsMiddle)
{
    // The art faces left: x scale 1 for left, -1 for any other way.
    const auto scaleX = [&](int index) { return ViewOf(index).RobotAnim()->Display()->LocalScale().x; };
    EXPECT_EQ(scaleX(0), -1.0f) << "right along its row";
    EXPECT_EQ(scaleX(1), -1.0f) << "down, then right";
    EXPECT_EQ(scaleX(2), -1.0f) << "right first";
    // Straight down from column 3 of 7: the right half of the board.
    EXPECT_EQ(scaleX(3), 1.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ViewOf(i).RobotAnim()->Display()->Parent(), references.boardLayers.fig2);
        ExpectAt(ViewOf(i).RobotAnim()->Display()->LocalPosition(), CentreOf(RobotAt(i).CurrentCell()));
    }
}

// robot-9x9: robot 0 from (8,1) up to (4,1) and right to (4,2), robot 1 from
// (8,7) up to (4,7) and left to (4,6); batteries at (2,2), (2,6) and (4,4).
class RobotViewTest : public RobotFixture {
protected:
    RobotViewTest() { levelFile = "robot-9x9.json"; }
    const Engine::Sprite* Face(int index) { return ViewOf(index).FaceRenderer()->GetSprite().get(); }
};

TEST_F(RobotViewTest, TheRobotSelectedForChargingStandsByAndTheOtherIsOff)
{
    ASSERT_EQ(robots->RobotViewCount(), 2u);
    ASSERT_EQ(mech->RobotToCharge(), &RobotAt(0));
    EXPECT_EQ(Face(0), robotGfx->RobotStandbySprite().get());
    EXPECT_EQ(StateOf(ViewOf(0).RobotAnim()), RobotView::IDLE_STATE);
    EXPECT_EQ(Face(1), robotGfx->RobotOffSprite().get());
    EXPECT_EQ(ViewOf(0).RobotAnim()->Display()->LocalScale().x, -1.0f);
    EXPECT_EQ(ViewOf(1).RobotAnim()->Display()->LocalScale().x, 1.0f);
    EXPECT_EQ(robotGfx->RobotSparksFxPool().PooledInstanceCount(), Game::RobotMechGfx::SPARKS_POOL_SIZE);
    EXPECT_EQ(robotGfx->BatteryElementPool().PooledInstanceCount(), Game::RobotMechGfx::BATTERY_POOL_MARGIN);
}

TEST_F(RobotViewTest, AChargeSparksWakesTheRobotAndWalksOneCellAsTheTileSlidesTheOtherWayThenItStandsBy)
{
    RobotView& robot = ViewOf(0);
    const Match3::BoardCell& from = Cell(8, 1);
    const Match3::BoardCell& to = Cell(7, 1);
    const double hit = Now();
    HitAt(2, 2);
    EXPECT_EQ(robot.SparkFxCount(), 1u);
    EXPECT_EQ(StateOf(robot.RobotAnim()), RobotView::SWITCH_STATE);
    Until(hit + RobotView::FACE_SWITCH_DELAY - 0.02);
    EXPECT_EQ(Face(0), robotGfx->RobotStandbySprite().get()) << "the face changes inside the switch";
    Until(hit + RobotView::FACE_SWITCH_DELAY + 0.02);
    EXPECT_EQ(Face(0), robotGfx->RobotWorkSprite().get());

    for (int i = 0; i < 100 && !robot.RobotSwapTween(); ++i)
        Frames(0.01f, 0.01f);
    ASSERT_NE(robot.RobotSwapTween(), nullptr);
    ASSERT_NE(RobotAt(0).swappingTile, nullptr);
    Game::TileView* tileView = robot.SwappingTileView();
    ASSERT_NE(tileView, nullptr);
    EXPECT_EQ(tileView, tiles->GetTileViewByModel(*RobotAt(0).swappingTile));
    EXPECT_EQ(Played("robot_start_move"), 1);
    // The piece of the entered cell goes off as the step starts.
    EXPECT_EQ(robots->RoadView().FindElement(to)->staticView, nullptr);
    EXPECT_NE(robots->RoadView().FindElement(Cell(6, 1))->staticView, nullptr);

    // Linear both ways over the step.
    for (const double part : {0.25, 0.7}) {
        const double start = Now() - robot.RobotSwapTween()->Elapsed();
        Until(start + part * RobotView::SWAP_DURATION);
        const float t = robot.RobotSwapTween()->Elapsed() / RobotView::SWAP_DURATION;
        const Engine::Vector3 a = CentreOf(from);
        const Engine::Vector3 b = CentreOf(to);
        ExpectAt(robot.RobotAnim()->Display()->LocalPosition(), a + (b - a) * t);
        ExpectAt(tileView->Display()->LocalPosition(), b + (a - b) * t);
    }
    EXPECT_EQ(robot.RobotSwapTween()->Duration(), RobotView::SWAP_DURATION);

    Frames(0.4f, 0.01f);
    EXPECT_EQ(robot.RobotSwapTween(), nullptr);
    EXPECT_EQ(robot.TileSwapTween(), nullptr);
    EXPECT_EQ(robot.SwappingTileView(), nullptr);
    EXPECT_EQ(&RobotAt(0).CurrentCell(), &to);
    ExpectAt(robot.RobotAnim()->Display()->LocalPosition(), CentreOf(to));
    ExpectAt(tileView->Display()->LocalPosition(), CentreOf(from));
    Frames(0.6f, 0.05f);
    EXPECT_FALSE(RobotAt(0).isActive);
    EXPECT_EQ(Face(0), robotGfx->RobotStandbySprite().get());
    EXPECT_EQ(StateOf(robot.RobotAnim()), RobotView::IDLE_STATE);
    EXPECT_EQ(Played("robot_start_move"), 1);
    EXPECT_EQ(Played("robot_fail_move"), 0);
    EXPECT_TRUE(robot.IsStartMoveSfxAllowed()) << "the next walk plays the start again";
    Frames(1.0f, 0.05f);
    EXPECT_EQ(robot.SparkFxCount(), 0u);
}

TEST_F(RobotViewTest, ATileViewLeavingTheRegistryMidStepIsLetGoWhileTheRobotWalksOn)
{
    RobotView& robot = ViewOf(0);
    HitAt(2, 2);
    for (int i = 0; i < 100 && !robot.RobotSwapTween(); ++i)
        Frames(0.01f, 0.01f);
    ASSERT_NE(robot.SwappingTileView(), nullptr);
    Frames(0.1f, 0.01f);
    Match3::Tile& tile = *RobotAt(0).swappingTile;
    Game::TileView* tileView = robot.SwappingTileView();
    tiles->RemoveTileView(tile, true);
    EXPECT_EQ(robot.SwappingTileView(), nullptr);
    EXPECT_EQ(robot.TileSwapTween(), nullptr);
    ASSERT_NE(robot.RobotSwapTween(), nullptr);
    EXPECT_TRUE(robot.RobotSwapTween()->IsActive());
    EXPECT_TRUE(tileView->IsInPool());
    // The tile's view comes back and the step ends as usual.
    tiles->AddTileView(tile);
    Frames(0.5f, 0.01f);
    EXPECT_EQ(robot.RobotSwapTween(), nullptr);
    ExpectAt(robot.RobotAnim()->Display()->LocalPosition(), CentreOf(Cell(7, 1)));
}

TEST_F(RobotViewTest, AWalkOfSeveralChargesPlaysTheStartSoundOnlyAtItsFirstStep)
{
    HitAt(2, 2);
    HitAt(2, 6);
    HitAt(4, 4);
    EXPECT_EQ(ViewOf(0).SparkFxCount(), 3u);
    for (int i = 0; i < 400 && (RobotAt(0).isActive || RobotAt(0).CurrentRoadCellIndex() == 0); ++i)
        Frames(0.01f, 0.01f);
    EXPECT_GE(RobotAt(0).CurrentRoadCellIndex(), 2);
    EXPECT_EQ(Played("robot_start_move"), 1);
    for (int i = 1; i <= RobotAt(0).CurrentRoadCellIndex(); ++i)
        EXPECT_EQ(robots->RoadView().FindElement(*RobotAt(0).roadCells[static_cast<std::size_t>(i)])->staticView,
                  nullptr)
            << i;
}

TEST_F(RobotViewTest, ABlockedStepShowsTheErrorFaceWithItsSoundThenStandsBy)
{
    RobotView& robot = ViewOf(0);
    const double start = Now();
    robots->OnRobotDeactivated(RobotAt(0), true);
    EXPECT_EQ(Played("robot_fail_move"), 1);
    EXPECT_TRUE(robot.IsStartMoveSfxAllowed());
    Until(start + RobotView::FACE_SWITCH_DELAY + 0.02);
    EXPECT_EQ(Face(0), robotGfx->RobotErrorSprite().get());
    EXPECT_EQ(StateOf(robot.RobotAnim()), RobotView::SWITCH_STATE);
    for (int i = 0; i < 200 && Face(0) == robotGfx->RobotErrorSprite().get(); ++i)
        Frames(0.01f, 0.01f);
    EXPECT_EQ(Face(0), robotGfx->RobotStandbySprite().get());
    Frames(0.6f, 0.05f);
    EXPECT_EQ(StateOf(robot.RobotAnim()), RobotView::IDLE_STATE);

    // Deselected: off, and the idle stops on its first frame.
    robots->OnRobotDeselectedForCharge(RobotAt(0));
    Frames(0.6f, 0.05f);
    EXPECT_EQ(Face(0), robotGfx->RobotOffSprite().get());
    EXPECT_EQ(StateOf(robot.RobotAnim()), RobotView::IDLE_STATE);
}

TEST_F(RobotViewTest, ATapOnAnInactiveRobotsCellPlaysItsSoundAndABatteryAnswersItself)
{
    EXPECT_TRUE(robots->TryShowTapEffectAtCell(Cell(8, 1), {}));
    EXPECT_TRUE(robots->TryShowTapEffectAtCell(Cell(8, 7), {}));
    EXPECT_FALSE(robots->TryShowTapEffectAtCell(Cell(7, 1), {}));
    EXPECT_EQ(Played("robot_tap"), 2);
    RobotAt(0).isActive = true;
    EXPECT_FALSE(robots->TryShowTapEffectAtCell(Cell(8, 1), {}));
    RobotAt(0).isActive = false;
    auto* battery = dynamic_cast<Game::BatteryTileView*>(tiles->GetTileViewByModel(TileAt(2, 2)));
    ASSERT_NE(battery, nullptr);
    battery->ShowTapEffect();
    EXPECT_EQ(Played("robot_tap"), 3);
    EXPECT_EQ(robots->TapEffectOrder(), 20);
}

TEST_F(RobotViewTest, ARobotAtItsRoadsEndFliesToTheGoalWithItsWorkingFace)
{
    const Match3::Goal& goal = *mech->MainGoal();
    M3GfxAnimation* anim = ViewOf(1).RobotAnim();
    robots->OnRobotFinishedRoad(RobotAt(1));
    EXPECT_EQ(robots->FindRobotView(RobotAt(1)), nullptr);
    EXPECT_EQ(robots->RobotViewCount(), 1u);
    EXPECT_TRUE(anim->IsInPool());
    EXPECT_EQ(Game::GoalMechView::CurrentInstance()->FlyingCount(goal), 1);
    EXPECT_EQ(robots->GetSpriteForGoalElement(Game::GoalElement::Of(RobotAt(1))), robotGfx->RobotWorkSprite());
    EXPECT_NE(robots->GetSpriteForGoalPanel(goal), nullptr);
}

TEST_F(RobotViewTest, ABatteryShowsItsColourAndBlowsOnTheTileLayerAMatchAddingItsBurstAfterTheDelay)
{
    auto* battery = dynamic_cast<Game::BatteryTileView*>(tiles->GetTileViewByModel(TileAt(4, 4)));
    ASSERT_NE(battery, nullptr);
    M3GfxAnimation* content = battery->MainAnim();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Display()->Parent(), battery->ContentDisplay());
    const int colorId = TileAt(4, 4).ColorId();
    EXPECT_EQ(Renderer(content->Display()->GetChild(0))->GetSprite(), robotGfx->GetBatterySprite(colorId));
    ASSERT_EQ(battery->EnumerateCurrentContentSpriteRenderers().size(), 1u);

    battery->SaveDataForShowMatch(2);
    EXPECT_EQ(battery->SavedForShowMatchIndex(), 2);
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    const int fxBefore = static_cast<int>(ChildrenNamed(fx, "Robot_BatteryBlowFx").size());
    battery->ShowMatch(0.2f);
    EXPECT_EQ(battery->MainAnim(), nullptr);
    EXPECT_EQ(content->Display()->Parent(), references.boardLayers.fig1);
    EXPECT_EQ(HeadingOf(content), Game::BatteryTileView::BLOW_STATE);
    EXPECT_EQ(Played("battery_match"), 1);
    const std::vector<Engine::Transform*> bursts = ChildrenNamed(fx, "Robot_BatteryBlowFx" + std::to_string(colorId));
    ASSERT_EQ(static_cast<int>(bursts.size()), fxBefore + 1);
    ExpectAt(bursts.back()->LocalPosition(), CentreOf(Cell(4, 4)));
    EXPECT_FALSE(bursts.back()->GetGameObject().ActiveSelf()) << "waits for the match delay";
    Frames(0.3f, 0.05f);
    EXPECT_TRUE(bursts.back()->GetGameObject().ActiveSelf());
    Frames(1.0f, 0.05f);
    EXPECT_TRUE(content->IsInPool());

    // Blown by a booster: the content plays "match" at once, with the sound.
    auto* other = dynamic_cast<Game::BatteryTileView*>(tiles->GetTileViewByModel(TileAt(2, 6)));
    ASSERT_NE(other, nullptr);
    M3GfxAnimation* otherContent = other->MainAnim();
    other->ShowBlow();
    EXPECT_EQ(other->MainAnim(), nullptr);
    EXPECT_EQ(HeadingOf(otherContent), Game::BatteryTileView::BLOW_STATE);
    EXPECT_EQ(Played("battery_match"), 2);
}

} // namespace

} // namespace RobotViewsTests
