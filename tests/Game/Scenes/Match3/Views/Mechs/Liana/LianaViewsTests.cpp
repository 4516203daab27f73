/*
 * Checks the views of lianas, chains of flowers joined by vines, on a level with two pink chains
 * and a blue one. A hit on a cell changes the model, and the tests then step time in hundredths of
 * a second and note when each flower and vine first reacts. Two delays shape the results: a wave
 * starts half a second after a hit that leaves the chain alive, and withering starts nine tenths
 * of a second after the one that ends it, both spreading from the hit flower. Effects are not
 * looked up as objects but counted by how many instances are absent from their pools.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Liana/Liana.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaFlowerView.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace LianaViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// A null animation gives an empty name. The prefix checks below then fail with a plain mismatch
// instead of crashing.
std::string NameOf(const M3GfxAnimation* anim)
{
    return anim ? anim->Display()->GetGameObject().Name() : "";
}

// Tells whether the animation's animator is enabled, whatever state it stands in. A null
// animation, one of another kind or one without an animator counts as not playing.
bool Playing(const M3GfxAnimation* anim)
{
    const auto* typed = dynamic_cast<const Game::ByAnimatorM3GfxAnimation*>(anim);
    return typed && typed->Animator() && typed->Animator()->Enabled();
}

// liana-9x9: pink (3,1)-(3,3) at levels 2, 1, 3; blue (3,5)-(3,7) all at 2;
// a closed pink one (6,2)-(6,6) at levels 3, 2, 1, 2, 3.
class LianaViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    LianaViewsTest() { levelFile = "liana-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        lianas = view->GetMechView<Game::LianaMechView>();
        ASSERT_NE(lianas, nullptr);
        mech = scene->LevelRound().FindMech<Match3::LianaMech>();
        ASSERT_EQ(mech->Lianas().size(), 3u);
    }
    Match3::LianaFlower& FlowerAt(int row, int col) { return *mech->FindLianaFlowerAtCell(Cell(row, col)); }
    // Goes from the cell to the flower, then to its chain and that chain's view, and dereferences
    // every step. The cell must hold a flower whose chain still has a view in the map, so tests
    // that destroy a liana fetch their pointers first.
    Game::LianaView& LianaViewAt(int row, int col) { return *lianas->FindLianaView(FlowerAt(row, col).ParentChain); }
    Game::LianaFlowerView& FlowerViewAt(int row, int col)
    {
        return *LianaViewAt(row, col).FlowerView(FlowerAt(row, col));
    }
    Game::LianaMechGfx& Gfx() { return *gfx->mechs().liana; }

    Game::LianaMechView* lianas = nullptr;
    Match3::LianaMech* mech = nullptr;
};

TEST_F(LianaViewsTest, EachFlowerStandsOnItsCellWithItsLevelsFlowersAndTheVinesJoinThem)
{
    struct Case {
        int row, col;
        std::string big, little;
    };
    for (const Case& c : {Case{3, 1, "Liana_Pink_Big_2", "Liana_Pink_Little_2"},
                          Case{3, 2, "Liana_Pink_Big_1", "Liana_Pink_Little_0"},
                          Case{3, 6, "Liana_Blue_Big_2", "Liana_Blue_Little_2"},
                          Case{6, 2, "Liana_Pink_Big_3", "Liana_Pink_Little_3"}}) {
        Game::LianaFlowerView& flower = FlowerViewAt(c.row, c.col);
        // The column alone would not do, because the closed pink liana in row 6 also reaches
        // columns 5 and 6.
        const bool blue = c.col >= 5 && c.row == 3;
        // The names are compared as prefixes: find() must return 0, so anything may follow the
        // expected part.
        EXPECT_EQ(NameOf(flower.Root()).find(blue ? "Liana_Blue_RootObject" : "Liana_Pink_RootObject"), 0u);
        ExpectAt(flower.Root()->Display()->LocalPosition(), Centre({c.row, c.col}));
        EXPECT_EQ(flower.Root()->Display()->Parent(), references.boardLayers.fig2);
        EXPECT_EQ(StateOf(flower.Root()), "idle");
        EXPECT_EQ(NameOf(flower.BigFlower()).find(c.big), 0u) << NameOf(flower.BigFlower());
        EXPECT_EQ(NameOf(flower.LittleFlower()).find(c.little), 0u) << NameOf(flower.LittleFlower());
        // The order of the root's children matters: the big flower hangs under the first, the
        // little one under the second and the back leaf under the third.
        EXPECT_EQ(flower.BigFlower()->Display()->Parent(), flower.Root()->Display()->GetChild(0));
        EXPECT_EQ(flower.LittleFlower()->Display()->Parent(), flower.Root()->Display()->GetChild(1));
        EXPECT_EQ(flower.BackLeaf()->Display()->Parent(), flower.Root()->Display()->GetChild(2));
        EXPECT_EQ(StateOf(flower.BigFlower()), "end");
        EXPECT_EQ(StateOf(flower.LittleFlower()), "end");
        EXPECT_EQ(StateOf(flower.BackLeaf()), "main");
    }
    // The closed liana's last flower has no vine back to its first.
    const Game::LianaView& closed = LianaViewAt(6, 2);
    // Five flowers in a row need four vines. Vine i starts from the flower in column 2 + i.
    ASSERT_EQ(closed.Vines().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const M3GfxAnimation* vine = closed.Vines()[static_cast<std::size_t>(i)];
        ExpectAt(vine->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{6, 2 + i}, 0.5f, 1.0f));
        EXPECT_EQ(Degrees(*vine->Display()), 0.0f);
        EXPECT_EQ(StateOf(vine), "main");
        EXPECT_FALSE(Playing(vine));
    }
    // Three flowers at level 3: their levels' flowers of both sets are
    // warmed; the pink leaves and petals are warmed whatever the round.
    EXPECT_EQ(Gfx().BigFlowerPool(3, 1).PooledInstanceCount(), 3);
    EXPECT_EQ(Gfx().LittleFlowerPool(1, 1).PooledInstanceCount(), 3);
    EXPECT_EQ(Gfx().LeavesFxPool(1).PooledInstanceCount(), 3);
    EXPECT_EQ(Gfx().LeavesFxPool(0).PooledInstanceCount(), 10);
    EXPECT_EQ(Gfx().FlowersFxPool(0).PooledInstanceCount(), 5);
    EXPECT_EQ(Gfx().EndFxPool(0).PooledInstanceCount(), 3);
    ASSERT_NE(mech->MainGoal(), nullptr);
    EXPECT_NE(lianas->GetSpriteForGoalPanel(*mech->MainGoal()), nullptr);
    EXPECT_FALSE(lianas->NeedsPivotCorrectionForSpriteInGoalPanel(*mech->MainGoal()));
}

TEST_F(LianaViewsTest, AHitChangesTheFlowerAndAWaveRunsOutAlongTheLianaHalfASecondLater)
{
    Game::LianaView& liana = LianaViewAt(6, 3);
    std::vector<Game::LianaFlowerView*> flowers;
    for (int col = 2; col <= 6; ++col)
        flowers.push_back(&FlowerViewAt(6, col));
    // Kept before the hit, because the view puts a new flower in its place at once while the old
    // one plays off.
    M3GfxAnimation* oldBig = flowers[1]->BigFlower();
    const int leaves = Gfx().LeavesFxPool(0).PooledInstanceCount();
    const int petals = Gfx().FlowersFxPool(0).PooledInstanceCount();
    HitAt(6, 3);
    ASSERT_EQ(FlowerAt(6, 3).Level(), 1);
    EXPECT_EQ(HeadingOf(oldBig), "off");
    EXPECT_NE(flowers[1]->BigFlower(), oldBig);
    EXPECT_EQ(NameOf(flowers[1]->BigFlower()).find("Liana_Pink_Big_1"), 0u);
    EXPECT_EQ(NameOf(flowers[1]->LittleFlower()).find("Liana_Pink_Little_0"), 0u);
    EXPECT_EQ(StateOf(flowers[1]->BigFlower()), "on");
    // The new flower is already in its opening state, but its animator stays off until the effects
    // fly, which the loop below checks.
    EXPECT_FALSE(Playing(flowers[1]->BigFlower()));

    // Seconds after the hit at which each flower and vine starts its wave.
    std::vector<float> flowerWave(5, -1.0f);
    std::vector<float> vineWave(4, -1.0f);
    bool fxAt04 = false;
    bool newFlowersOn = false;
    for (float t = 0.01f; t < 0.8f; t += 0.01f) {
        Frames(0.01f, 0.01f);
        for (std::size_t i = 0; i < 5; ++i)
            if (flowerWave[i] < 0.0f && HeadingOf(flowers[i]->BigFlower()) == "wave")
                flowerWave[i] = t;
        for (std::size_t i = 0; i < 4; ++i)
            if (vineWave[i] < 0.0f && Playing(liana.Vines()[i]))
                vineWave[i] = t;
        // The two windows lie on either side of 0.4 s and leave a margin, so a frame's rounding
        // cannot decide the result: nothing has left the pool in the first, one of each effect has
        // in the second.
        if (t > 0.36f && t < 0.39f) {
            EXPECT_EQ(Gfx().LeavesFxPool(0).PooledInstanceCount(), leaves);
        }
        if (t > 0.43f && t < 0.46f) {
            // To level 1: the leaves and the petals fly.
            fxAt04 = Gfx().LeavesFxPool(0).PooledInstanceCount() == leaves - 1
                     && Gfx().FlowersFxPool(0).PooledInstanceCount() == petals - 1;
            newFlowersOn = Playing(flowers[1]->BigFlower());
        }
    }
    EXPECT_TRUE(fxAt04);
    EXPECT_TRUE(newFlowersOn);
    // The wave leaves the hit flower, index 1, after 0.5 s and needs 0.07 s for each further
    // flower: 0.57 for its neighbours at 0 and 2, then 0.64 and 0.71. The hit flower itself keeps
    // -1.
    const std::vector<float> flowerExpected{0.57f, -1.0f, 0.57f, 0.64f, 0.71f};
    // Vines 0 and 1 touch the hit flower and start at 0.5 s. Vines 2 and 3 start together with the
    // flower they lead away from, at 0.57 and 0.64 s. The tolerance of 0.025 is less than half a
    // step, so neighbouring steps cannot be mistaken for each other.
    const std::vector<float> vineExpected{0.5f, 0.5f, 0.57f, 0.64f};
    for (std::size_t i = 0; i < 5; ++i) {
        if (flowerExpected[i] < 0.0f) {
            EXPECT_LT(flowerWave[i], 0.0f) << "the hit flower does not wave";
        } else {
            EXPECT_NEAR(flowerWave[i], flowerExpected[i], 0.025f) << "flower " << i;
        }
    }
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(vineWave[i], vineExpected[i], 0.025f) << "vine " << i;
}

TEST_F(LianaViewsTest, AFlowerToLevelTwoShowsTheLeavesAlone)
{
    const int leaves = Gfx().LeavesFxPool(0).PooledInstanceCount();
    const int petals = Gfx().FlowersFxPool(0).PooledInstanceCount();
    HitAt(6, 2);
    ASSERT_EQ(FlowerAt(6, 2).Level(), 2);
    // Long enough for the effects of a level change to have left their pools, so an unchanged
    // petal count means that none will fly for this level.
    Frames(0.45f, 0.01f);
    EXPECT_EQ(Gfx().LeavesFxPool(0).PooledInstanceCount(), leaves - 1);
    EXPECT_EQ(Gfx().FlowersFxPool(0).PooledInstanceCount(), petals);
}

TEST_F(LianaViewsTest, TheLastHitWithersTheLianaFromTheBrokenFlowerAfterNineTenths)
{
    Game::LianaView* liana = &LianaViewAt(3, 2);
    std::vector<Game::LianaFlowerView*> flowers;
    std::vector<M3GfxAnimation*> roots, bigs;
    for (int col = 1; col <= 3; ++col) {
        flowers.push_back(&FlowerViewAt(3, col));
        roots.push_back(flowers.back()->Root());
        bigs.push_back(flowers.back()->BigFlower());
    }
    // A copy, like the roots and flowers gathered above, so the objects can be followed while the
    // liana's view is taken apart.
    const std::vector<M3GfxAnimation*> vines = liana->Vines();
    const int petals = Gfx().FlowersFxPool(0).PooledInstanceCount();
    const int ends = Gfx().EndFxPool(0).PooledInstanceCount();
    // The middle flower goes from level 1 to 0. That ends the whole liana, although its neighbours
    // still stand at levels 2 and 3.
    HitAt(3, 2);
    ASSERT_EQ(FlowerAt(3, 2).Level(), 0);
    // Out of the map at once: taps on it are not taken.
    EXPECT_EQ(lianas->LianaViewCount(), 2u);
    EXPECT_TRUE(liana->IsDestroyed());
    EXPECT_FALSE(lianas->TryShowTapEffectAtCell(Cell(3, 1), {}));
    Frames(0.45f, 0.01f);
    EXPECT_EQ(Gfx().FlowersFxPool(0).PooledInstanceCount(), petals - 1);
    // No level-change wave on a liana that is complete.
    Frames(0.2f, 0.01f);
    // By now 0.65 s have passed. A level-change wave would have reached the vines at 0.5 s and
    // this neighbour at 0.57 s.
    EXPECT_NE(HeadingOf(bigs[0]), "wave");
    EXPECT_FALSE(Playing(vines[0]));

    std::vector<float> ended(3, -1.0f), released(3, -1.0f), vineOff(2, -1.0f);
    // Starts at 0.66 because 0.45 + 0.2 s have already run, so t stays the time since the hit.
    for (float t = 0.66f; t < 1.8f; t += 0.01f) {
        Frames(0.01f, 0.01f);
        for (std::size_t i = 0; i < 3; ++i) {
            if (ended[i] < 0.0f && !flowers[i]->Flower())
                ended[i] = t;
            if (released[i] < 0.0f && roots[i]->IsInPool())
                released[i] = t;
        }
        for (std::size_t i = 0; i < 2; ++i)
            if (vineOff[i] < 0.0f && (vines[i]->IsInPool() || HeadingOf(vines[i]) == "off"))
                vineOff[i] = t;
    }
    // The broken flower in the middle goes first at 0.9 s and its neighbours 0.07 s later. Each
    // root returns to its pool 0.6 s after its flower, at 1.5 and 1.57 s, which is inside the
    // loop's 1.8 s.
    const std::vector<float> endExpected{0.97f, 0.9f, 0.97f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(ended[i], endExpected[i], 0.025f) << "flower " << i;
        EXPECT_NEAR(released[i], endExpected[i] + 0.6f, 0.025f) << "root " << i;
    }
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(vineOff[i], 0.9f, 0.025f) << "vine " << i;
    // An end effect a flower.
    EXPECT_EQ(Gfx().EndFxPool(0).PooledInstanceCount(), std::max(ends - 3, 0));
}

TEST_F(LianaViewsTest, ATapOnAFlowerWavesItAndOnlyItsCellsAreTaken)
{
    Game::LianaFlowerView& flower = FlowerViewAt(3, 6);
    EXPECT_TRUE(lianas->TryShowTapEffectAtCell(Cell(3, 6), {}));
    EXPECT_EQ(HeadingOf(flower.BigFlower()), "wave");
    EXPECT_EQ(HeadingOf(flower.LittleFlower()), "wave");
    // The flower beside it on the same liana stays still: a tap, unlike a hit, does not spread.
    EXPECT_NE(HeadingOf(FlowerViewAt(3, 5).BigFlower()), "wave");
    EXPECT_FALSE(lianas->TryShowTapEffectAtCell(Cell(0, 0), {}));
    EXPECT_EQ(lianas->TapEffectOrder(), 20);
}

TEST_F(LianaViewsTest, AFlowerLevelOutsideTheTableIsClamped)
{
    struct Case {
        int level, shown;
    };
    // Levels 0 to 3 have pictures. One step beyond either end shows the nearest of them: -1 gives
    // 0 and 4 gives 3.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{3, 3}, Case{4, 3}})
        EXPECT_EQ(Game::LianaMechGfx::ShownLevel(c.level), c.shown) << c.level;
}

} // namespace

} // namespace LianaViewsTests
