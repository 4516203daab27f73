/*
 * Checks the popcorn views through their whole life: the pack for each level, the swap when a
 * level is lost, smoke at level 1, the burst, idle pauses and belt rides. A popcorn view outlives
 * its packs: a lost level gives it another pack object, and after the burst it stays with none.
 * The tests therefore keep pointers to the old pack and smoke before a hit and follow them back to
 * their pools. Most steps pair an action with Frames, as the outcome depends on how long "on",
 * "off", "tap" or a ride has played.
 */
#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/Popcorn/Popcorn.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardObjects/BoardObjectViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace PopcornViewTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Match3Core::GridDir;

// popcorn-9x9: level 2 at (2,1), (2,7), (6,1), (6,7); level 3 at (2,4),
// (4,2), (4,6), (6,4).
class PopcornViewsTest : public TestSupport::BoardObjectViewsFixture {
protected:
    // gtest constructs the fixture before calling SetUp, so the base set-up already finds this
    // name.
    PopcornViewsTest() { levelFile = "popcorn-9x9.json"; }
    void SetUp() override
    {
        BoardObjectViewsFixture::SetUp();
        popcorns = view->GetMechView<Game::PopcornMechView>();
        ASSERT_NE(popcorns, nullptr);
        mech = scene->LevelRound().FindMech<Match3::PopcornMech>();
        ASSERT_NE(mech, nullptr);
    }
    // The cell must hold a popcorn in the model. Belt calls made on the view alone do not change
    // which cell that is.
    Match3::Popcorn& PopcornAt(int row, int col) { return *mech->GetPopcornAtCell(Cell(row, col)); }
    Game::PopcornView& ViewAt(int row, int col) { return *popcorns->ViewOf(PopcornAt(row, col)); }
    Game::PopcornMechGfx& Art() { return *gfx->mechs().popcorn; }
    // White cell frames left in the board's pool. Each highlighted cell takes one, so tests
    // compare the count before and after and need not know the pool's size.
    int FreeHighlights() { return gfx->mechs().board->WhiteCellFramePool().PooledInstanceCount(); }
    // The objects playing "off" at the cell's centre, on the packs' layer
    // and the explosion layer they are peeled onto.
    int OffAt(Match3Core::GridCell pos)
    {
        // Both layers are searched because a pack in its place sits on fig2 while a peeled one is
        // moved to the explosion layer.
        int count = 0;
        for (Engine::Transform* layer : {references.boardLayers.explosion.fig2, references.boardLayers.fig2})
            for (int i = 0; i < layer->ChildCount(); ++i) {
                const Engine::Transform* display = layer->GetChild(i);
                const auto* animator = display->GetGameObject().GetComponent<Engine::Animator>();
                const Engine::Vector3 at = display->LocalPosition();
                const Engine::Vector3 centre = Centre(pos);
                // Adds 1 for an object that meets every condition and 0 otherwise. The animator is
                // tested before use, as objects without one share these layers' child lists; the
                // position may differ by less than 0.001 on each axis.
                count += display->GetGameObject().ActiveSelf() && animator
                         && animator->GetCurrentAnimatorStateInfo().name == "off"
                         && std::abs(at.x - centre.x) < 1e-3f && std::abs(at.y - centre.y) < 1e-3f;
            }
        return count;
    }
    static bool Smoking(const Game::PopcornView& popcorn)
    {
        // False both when there is no smoke and when smoke has stopped emitting but is not yet
        // back in its pool.
        return popcorn.Smoke() && popcorn.Smoke()->ParticleSystem()->IsEmitting();
    }
    Game::PopcornMechView* popcorns = nullptr;
    Match3::PopcornMech* mech = nullptr;
};

TEST_F(PopcornViewsTest, PacksShowTheirLevelAndTheRoundPrewarmsByTheTable)
{
    EXPECT_EQ(popcorns->PopcornViewCount(), 8u);
    // Four level-2 and four level-3 popcorns.
    EXPECT_EQ(Art().PackPool(2).PooledInstanceCount(), 5 - 4);
    // No popcorn starts at level 1, so that pool is untouched, while the four level-3 packs on the
    // board leave theirs with no spare.
    EXPECT_EQ(Art().PackPool(1).PooledInstanceCount(), 8);
    EXPECT_EQ(Art().PackPool(3).PooledInstanceCount(), 0);
    EXPECT_EQ(Art().TransformFxPool().PooledInstanceCount(), 8);
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), 5);
    EXPECT_EQ(Art().SmokePool().PooledInstanceCount(), 5);
    for (const auto& [row, col, level] : {std::tuple{2, 1, 2}, std::tuple{2, 4, 3}}) {
        Game::PopcornView& popcorn = ViewAt(row, col);
        EXPECT_EQ(popcorn.ShownLevel(), level);
        EXPECT_EQ(popcorn.Pack()->Display()->Parent(), references.boardLayers.fig2);
        ExpectAt(popcorn.Pack()->Display()->LocalPosition(), Centre({row, col}));
        EXPECT_EQ(Playing(popcorn.Pack()), "idle");
        // Idle events come at times: no smoke above level 1.
        EXPECT_TRUE(popcorn.Idle()->IsActive());
        EXPECT_EQ(popcorn.Smoke(), nullptr);
    }
    EXPECT_NE(popcorns->GetSpriteForGoalPanel(*scene->LevelRound().FindMech<Match3::GoalMech>()->RoundGoals().front()), nullptr);
}

TEST_F(PopcornViewsTest, ALostLevelSwapsThePackAndLevelOneSmokesUntilTheBurst)
{
    Game::PopcornView& popcorn = ViewAt(2, 1);
    // Kept because Pack() gives the level-1 pack after the hit, while this one still has to play
    // "off" and return.
    M3GfxAnimation* old = popcorn.Pack();
    HitAt(2, 1);
    EXPECT_EQ(old->Display()->Parent(), references.boardLayers.explosion.fig2);
    EXPECT_EQ(Playing(old), "off");
    M3GfxAnimation* pack = popcorn.Pack();
    ASSERT_NE(pack, old);
    EXPECT_EQ(popcorn.ShownLevel(), 1);
    EXPECT_EQ(pack->Display()->Parent(), references.boardLayers.fig2);
    ExpectAt(pack->Display()->LocalPosition(), Centre({2, 1}));
    EXPECT_EQ(Playing(pack), "on");
    // One transform effect is taken for the lost level, 8 to 7.
    EXPECT_EQ(Art().TransformFxPool().PooledInstanceCount(), 7);
    // Once "on" has played, the level-1 pack loops its idle and smokes.
    Frames(0.45f);
    EXPECT_TRUE(old->IsInPool());
    EXPECT_EQ(Playing(pack), "idle");
    ASSERT_TRUE(Smoking(popcorn));
    EXPECT_EQ(popcorn.Smoke()->Display()->Parent(), pack->Display());

    const Game::M3GfxParticleSystem* smoke = popcorn.Smoke();
    // Read after the first hit, so the difference below belongs to the burst alone.
    const int highlights = FreeHighlights();
    HitAt(2, 1);
    // The view lets go of its pack at once, though the object still plays "off".
    EXPECT_EQ(popcorn.Pack(), nullptr);
    EXPECT_EQ(Playing(pack), "off");
    // The smoke moves from the pack to the effects layer and stops emitting, then goes back to its
    // pool by itself within 0.3 s.
    EXPECT_EQ(smoke->Display()->Parent(), references.boardLayers.explosion.fx);
    EXPECT_FALSE(smoke->ParticleSystem()->IsEmitting());
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), 4);
    // The whole 3 x 3 around (2,1) is on the board.
    EXPECT_EQ(FreeHighlights(), highlights - 9);
    Frames(0.3f);
    EXPECT_TRUE(smoke->IsInPool());
    // The view stays, empty, until the round clears.
    EXPECT_EQ(popcorns->PopcornViewCount(), 8u);
}

TEST_F(PopcornViewsTest, ALevelThreePackTakenAtOnceShowsEveryLevelGoingInOneFrame)
{
    Match3::Popcorn& model = PopcornAt(2, 4);
    Game::PopcornView& popcorn = ViewAt(2, 4);
    // Pool counts are taken before the call, so the checks below measure just what this one
    // destruction takes.
    const int level2 = Art().PackPool(2).PooledInstanceCount();
    const int level1 = Art().PackPool(1).PooledInstanceCount();
    const int highlights = FreeHighlights();
    // Called on the view directly with a level-3 model, so the view has to go through levels 3, 2
    // and 1 in a single call: three packs play "off" at once, and the shown level ends at 1.
    popcorns->OnPopcornDestroyed(model);
    // A fresh level 2 and level 1 beside the level-3 pack, at its place.
    EXPECT_EQ(Art().PackPool(2).PooledInstanceCount(), level2 - 1);
    EXPECT_EQ(Art().PackPool(1).PooledInstanceCount(), level1 - 1);
    EXPECT_EQ(OffAt({2, 4}), 3);
    EXPECT_EQ(popcorn.Pack(), nullptr);
    EXPECT_EQ(popcorn.ShownLevel(), 1);
    EXPECT_EQ(FreeHighlights(), highlights - 9);
    // The burst waits for the model's blow, half a second on.
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), 4);
    // The burst has left its pool, 5 to 4, but shows on the layer between 0.45 s and 0.55 s.
    Frames(0.45f);
    EXPECT_EQ(ActiveNamed(references.boardLayers.explosion.fx, "Popcorn_BlowFx"), 0);
    Frames(0.1f);
    EXPECT_EQ(ActiveNamed(references.boardLayers.explosion.fx, "Popcorn_BlowFx"), 1);
}

TEST_F(PopcornViewsTest, TapsAndBeltRidesPauseTheIdleUntilTheirAnimationEnds)
{
    EXPECT_EQ(popcorns->TapEffectOrder(), 20);
    EXPECT_FALSE(popcorns->TryShowTapEffectAtCell(Cell(0, 0), {0.5f, 0.5f}));
    EXPECT_TRUE(popcorns->TryShowTapEffectAtCell(Cell(2, 4), {2.5f, 4.5f}));
    Game::PopcornView& tapped = ViewAt(2, 4);
    EXPECT_EQ(Playing(tapped.Pack()), "tap");
    // The idle is suspended while "tap" plays, so an idle event cannot cut into it; half a second
    // later it runs again.
    EXPECT_FALSE(tapped.Idle()->IsActive());
    Frames(0.5f);
    EXPECT_TRUE(tapped.Idle()->IsActive());

    // A level-1 popcorn carried edge to edge stops smoking during the ride.
    HitAt(6, 7);
    // The hit takes the level-2 popcorn to level 1; smoke starts after the "on" animation, hence
    // the wait before the ride.
    Frames(0.45f);
    Game::PopcornView& rider = ViewAt(6, 7);
    ASSERT_TRUE(Smoking(rider));
    popcorns->TryMoveElementFromEdgeToEdge(Cell(6, 7), Cell(6, 0), GridDir::RIGHT, GridDir::RIGHT);
    EXPECT_EQ(Playing(rider.Pack()), "conveyor");
    EXPECT_FALSE(Smoking(rider));
    EXPECT_FALSE(rider.Idle()->IsActive());
    // By 0.85 s the ride is over: smoke and idle are back, and the pack stands at the cell it was
    // sent to.
    Frames(0.85f);
    EXPECT_TRUE(Smoking(rider));
    EXPECT_EQ(Playing(rider.Pack()), "idle");
    ExpectAt(rider.Pack()->Display()->LocalPosition(), Centre({6, 0}));
}

// A pack peeled off or burst mid belt step goes back to its pool with the
// step ended: the next pack taken from that pool stays where it is put.
TEST_F(PopcornViewsTest, APackHitOnABeltStepLeavesItsPoolsNextPackWhereItIsPut)
{
    // Level-2 popcorns at the right end of rows 6 and 2, carried edge to edge.
    struct Case {
        const char* name;
        int row;
        // Each hit takes one level from a level-2 popcorn, so the pack that goes back has level 2
        // - hitsBefore: 2 for "peeled off" and 1 for "burst".
        int hitsBefore;
        int level; // of the pack that goes back
    };
    const Case cases[] = {{"peeled off", 6, 0, 2}, {"burst", 2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.hitsBefore; ++i) {
            HitAt(c.row, 7);
            Frames(0.45f);
        }
        // Fetched after the earlier hits, as they replace the pack.
        M3GfxAnimation* pack = ViewAt(c.row, 7).Pack();
        ASSERT_NE(pack, nullptr);
        popcorns->TryMoveElementFromEdgeToEdge(Cell(c.row, 7), Cell(c.row, 0), GridDir::RIGHT, GridDir::RIGHT);
        Frames(0.1f);
        // The hit still names column 7, since the ride was told to the view and not to the model.
        // It lands 0.1 s into the step, well before its end.
        HitAt(c.row, 7);
        Frames(0.45f);
        ASSERT_TRUE(pack->IsInPool());
        // The pool hands out the object given back last.
        M3GfxAnimation* next = Art().GetPackElement(c.level, references.boardLayers.fig2);
        // The check needs the very same object: another one from the pool could not show a step
        // that was left running.
        ASSERT_EQ(next, pack);
        next->Display()->SetLocalPosition(Centre({0, 0}));
        // This makes 1.05 s since the ride began, longer than a whole ride, so a step still
        // running would have moved the pack off its place by now.
        Frames(0.5f);
        ExpectAt(next->Display()->LocalPosition(), Centre({0, 0}));
        // Handed back so that no pack taken by hand is left out when the next case starts.
        next->Release();
    }
}

TEST_F(PopcornViewsTest, ABeltPushAfterALevelChangeShakesTheNewPack)
{
    HitAt(6, 1);
    Game::PopcornView& popcorn = ViewAt(6, 1);
    M3GfxAnimation* pack = popcorn.Pack();
    popcorns->TryAddImpulseAtCell(Cell(6, 1), 1.5f, 0.0f);
    // The push comes in the same frame as the swap, so the pulsator must already drive the level-1
    // pack and not the one peeled off.
    EXPECT_TRUE(popcorn.Pulsator()->XAxis().needUpdates);
    Frames(0.1f);
    EXPECT_GT(pack->Display()->LocalPosition().x, Centre({6, 1}).x + 1e-3f);
    // A cell without popcorn is left alone.
    popcorns->TryAddImpulseAtCell(Cell(0, 0), 1.0f, 1.0f);
    popcorns->TryMoveElementBetweenAdjacentCells(Cell(0, 0), Cell(0, 1));
}

} // namespace

} // namespace PopcornViewTests
