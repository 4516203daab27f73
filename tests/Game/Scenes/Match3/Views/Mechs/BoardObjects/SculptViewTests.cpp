/*
 * Checks the sculpture views: a pedestal with a body and, below level 3, a head, which change look
 * with each hit. The last hit ends in one of two ways, a flight to the goal panel while the goal
 * is open or a fade once it is complete. For this the fixture also shows the goal panel and adds a
 * board camera, then fetches the sculpture view and mech. Level 1 comes in several variations
 * chosen by the model, so expected names are built from the variation read there.
 */
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Sculpt/Sculpt.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardObjects/BoardObjectViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SculptViewTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Match3Core::GridPoint;

// sculpts-9x9: level 2 at (3,1), (3,7), (5,1), (5,7); level 3 at (4,4);
// level 1 at (7,3) and (7,5); the goal asks for all seven.
class SculptViewsTest : public TestSupport::BoardObjectViewsFixture {
protected:
    SculptViewsTest() { levelFile = "sculpts-9x9.json"; }
    // Overrides the base fixture's hook to put a board camera among the scene references.
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = TestSupport::MakeBoardCamera(5.04f, -5.04f);
    }
    void SetUp() override
    {
        BoardObjectViewsFixture::SetUp();
        // Needs the scene made by the base set-up, so it follows it.
        ShowGoalPanel();
        sculpts = view->GetMechView<Game::SculptMechView>();
        ASSERT_NE(sculpts, nullptr);
        mech = scene->LevelRound().FindMech<Match3::SculptMech>();
        ASSERT_NE(mech, nullptr);
    }
    // The cell must hold a sculpture, so whatever a test needs of one is read before the hit that
    // destroys it.
    Match3::Sculpt& SculptAt(int row, int col) { return *mech->GetSculptAtCell(Cell(row, col)); }
    Game::SculptView* ViewAt(int row, int col) { return sculpts->ViewOf(SculptAt(row, col)); }
    Game::SculptMechGfx& Art() { return *gfx->mechs().sculpt; }

    Game::SculptMechView* sculpts = nullptr;
    Match3::SculptMech* mech = nullptr;
};

TEST_F(SculptViewsTest, EachLevelHasItsContentsOnThePedestal)
{
    // One of level 3, four of level 2 and two of level 1.
    EXPECT_EQ(sculpts->SculptViewCount(), 7u);
    // One level 3 and four level 2: one spare level-2 body and head each.
    EXPECT_EQ(Art().BodyPool(2, 1).PooledInstanceCount(), 1);
    EXPECT_EQ(Art().HeadPool(2, 1).PooledInstanceCount(), 1);
    EXPECT_EQ(Art().TapFxPool().PooledInstanceCount(), 2);
    EXPECT_EQ(Art().SwitchFxPool().PooledInstanceCount(), 5);
    // With the goal open no sculpture fades.
    EXPECT_EQ(Art().OffFxPool().PooledInstanceCount(), 0);

    Game::SculptView& block = *ViewAt(4, 4);
    EXPECT_EQ(block.Element()->Display()->Parent(), references.boardLayers.fig2);
    ExpectAt(block.Element()->Display()->LocalPosition(), Centre({4, 4}));
    EXPECT_EQ(Playing(block.Element()), "idle");
    EXPECT_EQ(block.Body()->Display()->Parent(), block.Element()->Display()->GetChild(0));
    EXPECT_EQ(Playing(block.Body()), "idle");
    // Level 3 is a single block: the body is the whole content, and a head first comes with level
    // 2.
    EXPECT_EQ(block.Head(), nullptr);
    Game::SculptView& carved = *ViewAt(3, 1);
    ASSERT_NE(carved.Head(), nullptr);
    // The head hangs one node deeper than the body: on the first child of the node that holds the
    // body.
    EXPECT_EQ(carved.Head()->Display()->Parent(), carved.Element()->Display()->GetChild(0)->GetChild(0));
    const int variation = SculptAt(7, 3).Variation();
    // The variation becomes part of the object names below, and the looks are numbered 1 to 4.
    ASSERT_GE(variation, 1);
    ASSERT_LE(variation, 4);
    EXPECT_EQ(ViewAt(7, 3)->Body()->Display()->GetGameObject().Name(),
              "Sculpt_BodyContent1v" + std::to_string(variation));
    EXPECT_EQ(ViewAt(7, 3)->Head()->Display()->GetGameObject().Name(),
              "Sculpt_HeadContent1v" + std::to_string(variation));
}

TEST_F(SculptViewsTest, HitsCrumbleTheContentsThreeToTwoToTheVariationsLook)
{
    Game::SculptView& sculpt = *ViewAt(4, 4);
    // Read at level 3, where it does not show yet; the level-1 look must still match it two hits
    // later.
    const int variation = SculptAt(4, 4).Variation();
    // Kept because Body() gives the level-2 body after the hit.
    M3GfxAnimation* block = sculpt.Body();
    HitAt(4, 4);
    EXPECT_EQ(Playing(block), "off");
    EXPECT_EQ(Playing(sculpt.Element()), "switch");
    EXPECT_EQ(sculpt.Body()->Display()->GetGameObject().Name(), "Sculpt_BodyContent2");
    ASSERT_NE(sculpt.Head(), nullptr);
    EXPECT_EQ(sculpt.Head()->Display()->GetGameObject().Name(), "Sculpt_HeadContent2");
    EXPECT_EQ(Playing(sculpt.Body()), "on");
    // One switch effect for the lost level, 5 to 4.
    EXPECT_EQ(Art().SwitchFxPool().PooledInstanceCount(), 4);
    // Half a second lets "off" and "on" finish, so the block is pooled and the level-2 contents
    // idle before the next hit.
    Frames(0.5f);
    EXPECT_TRUE(block->IsInPool());
    EXPECT_EQ(Playing(sculpt.Body()), "idle");
    EXPECT_EQ(Playing(sculpt.Element()), "idle");
    HitAt(4, 4);
    EXPECT_EQ(sculpt.Body()->Display()->GetGameObject().Name(), "Sculpt_BodyContent1v" + std::to_string(variation));
    EXPECT_EQ(sculpt.Head()->Display()->GetGameObject().Name(), "Sculpt_HeadContent1v" + std::to_string(variation));
}

TEST_F(SculptViewsTest, WhileTheGoalIsOpenTheLastLevelFliesAsItsVariationsPicture)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    ASSERT_NE(goals, nullptr);
    // Variation and pedestal are read first, as the hit takes the sculpture off the board and its
    // view out of the count, 7 to 6.
    const int variation = SculptAt(7, 3).Variation();
    M3GfxAnimation* pedestal = ViewAt(7, 3)->Element();
    HitAt(7, 3);
    EXPECT_EQ(sculpts->SculptViewCount(), 6u);
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    // The pedestal stays behind to play this state. The one child left under its first node is the
    // node on which heads hang.
    EXPECT_EQ(Playing(pedestal), "off-goal");
    // The contents went with the flight.
    EXPECT_EQ(pedestal->Display()->GetChild(0)->ChildCount(), 1);
    // The departing sculpture uses a tap effect too, 2 to 1.
    EXPECT_EQ(Art().TapFxPool().PooledInstanceCount(), 1);
    const int one = 1;
    EXPECT_EQ(sculpts->GetSpriteForGoalElement(Game::GoalElement::Of(one)), assets.GetSprite("sculpt-goal-pic-v1"));
    EXPECT_NE(sculpts->GetSpriteForGoalElement(Game::GoalElement::Of(variation)), nullptr);
    EXPECT_EQ(sculpts->FindGoalForTileFly(TileAt(0, 0)), &goal);
    Frames(0.5f);
    EXPECT_TRUE(pedestal->IsInPool());
}

TEST_F(SculptViewsTest, ASculptureGoneWithItsGoalCompleteFadesInstead)
{
    Match3::Goal& goal = *mech->MainGoal();
    // Has to precede the destruction: whether the goal is complete decides between flight and
    // fade.
    goal.ForceCompleteForDebug();
    ASSERT_TRUE(goal.IsComplete());
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    Game::SculptView& sculpt = *ViewAt(7, 5);
    M3GfxAnimation* pedestal = sculpt.Element();
    M3GfxAnimation* body = sculpt.Body();
    // The model's own call: a hit would find the round won.
    sculpts->OnSculptDestroyed(SculptAt(7, 5));
    EXPECT_EQ(goals->FlyingCount(goal), 0);
    EXPECT_EQ(Playing(pedestal), "fade");
    EXPECT_EQ(Playing(body), "fade");
    // This effect's pool is not filled in advance, so the instance is made when first needed.
    EXPECT_EQ(ActiveNamed(references.boardLayers.explosion.fx, "Sculpt_OffFx"), 1);
    Frames(0.6f);
    EXPECT_TRUE(pedestal->IsInPool());
    EXPECT_TRUE(body->IsInPool());
}

// The effect goes towards the finger, no more than 0.35 cells off the
// centre; a tap right on the centre keeps it there.
TEST_F(SculptViewsTest, TheTapEffectLeansTowardsTheFingerAndTheTapGoesOn)
{
    // The limit is on the length of the offset, not on each axis. A tap at column 4.95 is 0.45 off
    // and is cut to 0.35, giving 4.85. The tap at (5.4, 5.4) is 0.9 off on both axes, about 1.273
    // long, and shrinks to 0.2475 on each. A tap on the centre has no direction and must yield the
    // centre itself.
    const GridPoint centre{4.5f, 4.5f};
    struct Case {
        GridPoint tap;
        GridPoint expected;
    };
    for (const Case& c : {Case{{4.5f, 4.6f}, {4.5f, 4.6f}}, Case{{4.5f, 4.95f}, {4.5f, 4.85f}},
                          Case{{4.05f, 4.5f}, {4.15f, 4.5f}}, Case{{4.5f, 4.5f}, {4.5f, 4.5f}},
                          Case{{5.4f, 5.4f}, {4.5f + 0.2475f, 4.5f + 0.2475f}}}) {
        const GridPoint at = Game::SculptView::TapFxPoint(centre, c.tap);
        EXPECT_NEAR(at.row, c.expected.row, 1e-3f) << c.tap.row << " " << c.tap.col;
        EXPECT_NEAR(at.col, c.expected.col, 1e-3f) << c.tap.row << " " << c.tap.col;
    }
    EXPECT_EQ(sculpts->TapEffectOrder(), 20);
    // False although the effect is shown: the sculpture reacts but does not claim the tap, unlike
    // the sacks, hydrants and popcorn, which return true.
    EXPECT_FALSE(sculpts->TryShowTapEffectAtCell(Cell(4, 4), {4.5f, 4.95f}));
    Game::SculptView& sculpt = *ViewAt(4, 4);
    EXPECT_EQ(Playing(sculpt.Element()), "tap");
    EXPECT_EQ(Playing(sculpt.Body()), "tap");
    EXPECT_EQ(Art().TapFxPool().PooledInstanceCount(), 1);
    // The effect stands at the shortened point, column 4.85, not under the finger at 4.95.
    ExpectAt(LastActive(references.boardLayers.explosion.fx)->LocalPosition(),
             Game::BoardView::GetLocalPosition(GridPoint{4.5f, 4.85f}));
    Frames(0.5f);
    EXPECT_EQ(Playing(sculpt.Element()), "idle");
}

TEST_F(SculptViewsTest, ABeltRideCarriesThePedestalWithItsContents)
{
    // A level-2 sculpture has a head, so the ride can be checked on pedestal, body and head alike.
    Game::SculptView& sculpt = *ViewAt(3, 1);
    sculpts->TryMoveElementFromEdgeToEdge(Cell(3, 1), Cell(3, 0), Match3Core::GridDir::LEFT,
                                          Match3Core::GridDir::LEFT);
    EXPECT_EQ(Playing(sculpt.Element()), "conveyor");
    EXPECT_EQ(Playing(sculpt.Body()), "conveyor");
    EXPECT_EQ(Playing(sculpt.Head()), "conveyor");
    Frames(0.85f);
    // Checking the pedestal is enough for the place, as body and head are parented beneath it.
    ExpectAt(sculpt.Element()->Display()->LocalPosition(), Centre({3, 0}));
    EXPECT_EQ(Playing(sculpt.Head()), "idle");
}

} // namespace

} // namespace SculptViewTests
