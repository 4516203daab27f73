/*
 * Checks how grass sacks look while a round runs: pool counts, animation states, parents and
 * positions after hits, taps and belt rides. The fixture's set-up fetches the sack view from the
 * board view and the sack mech from the round; the tests go from a cell to its model and from
 * there to its view. They act on a cell, step time with Frames, and compare what has left a pool
 * with what is already active on a layer. The two can differ, as a delayed effect leaves its pool
 * before it shows.
 */
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSack.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardObjects/BoardObjectViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

namespace GrassSackViewTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// grass-sacks-9x9: level 2 at (2,2) and (2,6), level 1 at (6,2), level 3 at
// (6,6).
class GrassSackViewsTest : public TestSupport::BoardObjectViewsFixture {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the name is in place when the base
    // set-up starts.
    GrassSackViewsTest() { levelFile = "grass-sacks-9x9.json"; }
    void SetUp() override
    {
        // Must come first, as view and scene are used right after it. A failed ASSERT here also
        // keeps gtest from running the test body, so the tests use both pointers unchecked.
        BoardObjectViewsFixture::SetUp();
        sacks = view->GetMechView<Game::GrassSackMechView>();
        ASSERT_NE(sacks, nullptr);
        mech = scene->LevelRound().FindMech<Match3::GrassSackMech>();
        ASSERT_NE(mech, nullptr);
    }
    // The cell must hold a sack, because the model found there is dereferenced.
    Game::GrassSackView* ViewAt(int row, int col) { return sacks->ViewOf(*mech->GetSackAtCell(Cell(row, col))); }
    Game::GrassSackMechGfx& Art() { return *gfx->mechs().grassSack; }
    int Puffs() { return ActiveNamed(references.boardLayers.explosion.fx, "GrassSack_SackTapFx"); }
    static std::string BodyName(const Game::GrassSackView& sack)
    {
        return sack.Body()->Display()->GetGameObject().Name();
    }

    Game::GrassSackMechView* sacks = nullptr;
    Match3::GrassSackMech* mech = nullptr;
};

TEST_F(GrassSackViewsTest, SacksShowTheirLevelAndTheRoundPrewarmsEachPool)
{
    EXPECT_EQ(sacks->SackViewCount(), 4u);
    // Four sacks: four bodies a level and four of every effect, less those shown.
    EXPECT_EQ(Art().BodyPool(1).PooledInstanceCount(), 4 - 1);
    // Two of the four sacks are level 2, so two bodies of that pool are in use; levels 1 and 3
    // have one each.
    EXPECT_EQ(Art().BodyPool(2).PooledInstanceCount(), 4 - 2);
    EXPECT_EQ(Art().BodyPool(3).PooledInstanceCount(), 4 - 1);
    EXPECT_EQ(Art().BodyFxPool(2).PooledInstanceCount(), 4);
    EXPECT_EQ(Art().BodyFxPool(3).PooledInstanceCount(), 4);
    EXPECT_EQ(Art().TapFxPool().PooledInstanceCount(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Art().BlowFxPool(i).PooledInstanceCount(), 4) << i;
    Game::GrassSackView& sack = *ViewAt(6, 6);
    EXPECT_EQ(sack.Element()->Display()->Parent(), references.boardLayers.fig2);
    ExpectAt(sack.Element()->Display()->LocalPosition(), Centre({6, 6}));
    EXPECT_EQ(Playing(sack.Element()), "stay");
    // The body hangs on the root's first child, so moving the root carries it along.
    EXPECT_EQ(sack.Body()->Display()->Parent(), sack.Element()->Display()->GetChild(0));
    EXPECT_EQ(BodyName(sack), "GrassSack_SackLvl3");
    EXPECT_NE(sacks->GetSpriteForGoalPanel(*scene->LevelRound().FindMech<Match3::GoalMech>()->RoundGoals().front()), nullptr);
}

TEST_F(GrassSackViewsTest, EachLostLayerBurstsAndTheOpenedSackPuffsGrassAQuarterSecondLater)
{
    Game::GrassSackView& sack = *ViewAt(6, 6);
    // Kept before the hit, since Body() gives the level-2 body afterwards while this one still
    // plays out.
    M3GfxAnimation* full = sack.Body();
    HitAt(6, 6);
    EXPECT_EQ(Playing(sack.Element()), "switch");
    EXPECT_EQ(Playing(full), "off");
    EXPECT_EQ(BodyName(sack), "GrassSack_SackLvl2");
    EXPECT_EQ(Playing(sack.Body()), "on");
    // The burst comes from the pool of the level lost, 3, not of the level now shown, so pool 2
    // stays at four.
    EXPECT_EQ(Art().BodyFxPool(3).PooledInstanceCount(), 3);
    EXPECT_EQ(Art().BodyFxPool(2).PooledInstanceCount(), 4);
    Frames(0.5f);
    EXPECT_TRUE(full->IsInPool());
    EXPECT_EQ(Art().BodyFxPool(3).PooledInstanceCount(), 4);

    HitAt(6, 6);
    EXPECT_EQ(BodyName(sack), "GrassSack_SackLvl1");
    EXPECT_EQ(Art().BodyFxPool(2).PooledInstanceCount(), 3);
    // The puff has left its pool, 4 to 3, but is not active yet: Puffs() is 0 now and 1 after 0.3
    // s.
    EXPECT_EQ(Art().TapFxPool().PooledInstanceCount(), 3);
    EXPECT_EQ(Puffs(), 0);
    Frames(0.3f);
    ASSERT_EQ(Puffs(), 1);
    // 0.3 of a cell below the cell's top edge, centred across it.
    ExpectAt(LastActive(references.boardLayers.explosion.fx)->LocalPosition(),
             Game::BoardView::GetLocalPosition(Match3Core::GridCell{6, 6}, 0.3f, 0.5f));
}

TEST_F(GrassSackViewsTest, ATornSackBurstsThreeTimesAndLeavesNothingBehind)
{
    // Root and body are fetched first because the hit drops the view, 4 to 3, while both
    // animations play on until they are pooled.
    Game::GrassSackView* sack = ViewAt(6, 2);
    M3GfxAnimation* root = sack->Element();
    M3GfxAnimation* body = sack->Body();
    HitAt(6, 2);
    EXPECT_EQ(sacks->SackViewCount(), 3u);
    EXPECT_EQ(Playing(root), "switch");
    EXPECT_EQ(Playing(body), "off");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Art().BlowFxPool(i).PooledInstanceCount(), 3) << i;
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    // The third at once, the first after 0.25 s, the second after 0.4 s.
    EXPECT_EQ(ActiveNamed(fx, "GrassSack_SackBlowFx2"), 1);
    EXPECT_EQ(ActiveNamed(fx, "GrassSack_SackBlowFx0"), 0);
    // 0.3 s lies between the two delays, so the first burst shows and the second does not; 0.15 s
    // more makes 0.45 s, past 0.4 s.
    Frames(0.3f);
    EXPECT_EQ(ActiveNamed(fx, "GrassSack_SackBlowFx0"), 1);
    EXPECT_EQ(ActiveNamed(fx, "GrassSack_SackBlowFx1"), 0);
    Frames(0.15f);
    EXPECT_EQ(ActiveNamed(fx, "GrassSack_SackBlowFx1"), 1);
    EXPECT_TRUE(root->IsInPool());
    EXPECT_TRUE(body->IsInPool());
    Frames(1.2f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Art().BlowFxPool(i).PooledInstanceCount(), 4) << i;
}

TEST_F(GrassSackViewsTest, OnlyAnOpenSackPuffsGrassWhenTapped)
{
    EXPECT_EQ(sacks->TapEffectOrder(), 20);
    EXPECT_FALSE(sacks->TryShowTapEffectAtCell(Cell(0, 0), {0.5f, 0.5f}));
    // A closed sack answers too, but only its root plays "tap": the body keeps "stay" and no grass
    // comes.
    EXPECT_TRUE(sacks->TryShowTapEffectAtCell(Cell(2, 2), {2.5f, 2.5f}));
    EXPECT_EQ(Playing(ViewAt(2, 2)->Element()), "tap");
    EXPECT_EQ(Playing(ViewAt(2, 2)->Body()), "stay");
    EXPECT_EQ(Puffs(), 0);
    EXPECT_TRUE(sacks->TryShowTapEffectAtCell(Cell(6, 2), {6.5f, 2.5f}));
    EXPECT_EQ(Playing(ViewAt(6, 2)->Body()), "tap");
    // On a tap the puff is active at once, without the delay that follows an opening hit.
    EXPECT_EQ(Puffs(), 1);
}

TEST_F(GrassSackViewsTest, ABeltRideShakesTheSackAndLandsItOnTheNewCell)
{
    Game::GrassSackView& sack = *ViewAt(2, 6);
    sacks->TryMoveElementFromEdgeToEdge(Cell(2, 6), Cell(2, 7), Match3Core::GridDir::RIGHT,
                                        Match3Core::GridDir::RIGHT);
    EXPECT_EQ(Playing(sack.Body()), "conveyor");
    Frames(0.85f);
    ExpectAt(sack.Element()->Display()->LocalPosition(), Centre({2, 7}));
    // The push goes to another sack, one that is not riding, and shows as its x axis asking for
    // updates.
    sacks->TryAddImpulseAtCell(Cell(2, 2), 1.2f, 0.0f);
    EXPECT_TRUE(ViewAt(2, 2)->Pulsator()->XAxis().needUpdates);
}

} // namespace

} // namespace GrassSackViewTests
