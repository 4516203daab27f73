/*
 * Checks that a safe's pictures follow the level of its model, from load through hits to breaking
 * open. The tests hit or tap cells, step the round's clock and read the states of the view's root,
 * cap, key and content animations. Losing a level adds a key; at level 1 the cap blinks, and the
 * next hit starts a timed sequence that ends with the view disposed. One test without a level
 * checks how many keys are made in advance.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Safe/Safe.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SafeViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Game::SafeView;

// safe-9x9: level-3 safes with their top-left cells at (3,1) and (3,6), a
// level-2 one at (6,3).
class SafeViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    SafeViewsTest() { levelFile = "safe-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        safes = view->GetMechView<Game::SafeMechView>();
        ASSERT_NE(safes, nullptr);
        mech = scene->LevelRound().FindMech<Match3::SafeMech>();
    }
    static bool AnimatorRuns(const M3GfxAnimation* anim)
    {
        // A null animation fails the cast and counts as not running, as does one of another kind
        // or one without an animator.
        const auto* typed = dynamic_cast<const Game::ByAnimatorM3GfxAnimation*>(anim);
        return typed && typed->Animator() && typed->Animator()->Enabled();
    }
    Match3::Safe& SafeAt(int row, int col) { return *mech->FindSafeAtCell(Cell(row, col)); }
    SafeView* ViewAt(int row, int col) { return safes->FindSafeView(SafeAt(row, col)); }
    // Waits for the board to rest between hits, so that each is taken.
    void HitAndSettle(int row, int col)
    {
        HitAt(row, col);
        Frames(1.0f, 0.05f);
    }

    Game::SafeMechView* safes = nullptr;
    Match3::SafeMech* mech = nullptr;
};

TEST(SafeMechGfxTest, KeysArePrewarmedForTheRoundsSafes)
{
    // Indexed by the number of safes less one: three safes need 10 keys, and a fourth adds none.
    const int expected[] = {4, 7, 10, 10, 12};
    for (int safes = 1; safes <= 5; ++safes)
        EXPECT_EQ(Game::SafeMechGfx::KeyCountToPopulate(safes), expected[safes - 1]) << safes;
}

TEST_F(SafeViewsTest, EachSafeShowsAKeyForEveryLevelLostAndBlinksAtTheLast)
{
    EXPECT_EQ(safes->SafeViewCount(), 3u);
    SafeView& safe = *ViewAt(3, 1);
    // An offset of one whole cell both ways from the top-left cell is the middle of a safe two
    // cells wide and high.
    ExpectAt(safe.RootAnim()->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{3, 1}, 1.0f, 1.0f));
    EXPECT_EQ(safe.RootAnim()->Display()->Parent(), references.boardLayers.fig2);
    // The number of keys shown is 5 less the level: two for each level-3 safe and three for the
    // level-2 one, so 2 + 2 + 3 = 7 on the board.
    ASSERT_EQ(safe.KeyAnims().size(), 2u);
    for (std::size_t i = 0; i < safe.KeyAnims().size(); ++i) {
        ExpectAt(safe.KeyAnims()[i]->Display()->LocalPosition(), SafeView::KEY_POSITIONS[i]);
        EXPECT_EQ(StateOf(safe.KeyAnims()[i]), "stay-on");
    }
    // Ten keys for three safes, seven of them shown at load.
    EXPECT_EQ(gfx->mechs().safe->KeyPool().PooledInstanceCount(), 10 - 7);
    EXPECT_FALSE(AnimatorRuns(safe.CapAnim()));

    HitAndSettle(3, 1);
    ASSERT_EQ(SafeAt(3, 1).Level, 2);
    ASSERT_EQ(safe.KeyAnims().size(), 3u);
    ExpectAt(safe.KeyAnims()[2]->Display()->LocalPosition(), SafeView::KEY_POSITIONS[2]);
    EXPECT_FALSE(AnimatorRuns(safe.CapAnim()));

    // No settling here: the new key's on state and the shake are read before further frames can
    // carry them past.
    HitAt(3, 1);
    ASSERT_EQ(SafeAt(3, 1).Level, 1);
    ASSERT_EQ(safe.KeyAnims().size(), 4u);
    EXPECT_EQ(StateOf(safe.KeyAnims()[3]), "on");
    ExpectAt(safe.KeyAnims()[3]->Display()->LocalPosition(), SafeView::KEY_POSITIONS[3]);
    EXPECT_EQ(StateOf(safe.RootAnim()), "shake");
    Frames(1.5f);
    EXPECT_EQ(StateOf(safe.CapAnim()), "blink");
    EXPECT_TRUE(AnimatorRuns(safe.CapAnim()));
}

TEST_F(SafeViewsTest, BreakingOpenTakesTheDoorAndKeysOffShowsTheTreasureAndFliesToTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    Match3::Safe& model = SafeAt(6, 3);
    SafeView* safe = safes->FindSafeView(model);
    HitAndSettle(6, 3);
    ASSERT_EQ(model.Level, 1);
    // A copy, since breaking open empties the view's own list while the keys are still to be
    // watched.
    const std::vector<M3GfxAnimation*> keys = safe->KeyAnims();
    ASSERT_EQ(keys.size(), 4u);
    M3GfxAnimation* cap = safe->CapAnim();
    Hit({{6, 3}});
    // The view time the break is seen at.
    Frames(0.01f, 0.01f);
    // Milliseconds turned into seconds, less the one frame just stepped: a clock at 2500 ms gives
    // 2.49.
    const double broke = scene->EngineUpdater().passedTime / 1000.0 - 0.01;
    EXPECT_EQ(safes->FindSafeView(model), nullptr);
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    EXPECT_EQ(StateOf(safe->RootAnim()), "shake");
    EXPECT_TRUE(safe->KeyAnims().empty());
    const auto until = [&](double seconds) {
        // Steps on only while the moment lies ahead, so the calls must come in rising order of
        // time. It overshoots by about one 0.01 s frame at most, within the 0.02 s margins.
        while (scene->EngineUpdater().passedTime / 1000.0 < broke + seconds)
            Frames(0.01f, 0.01f);
    };
    until(SafeView::CAP_OFF_DELAY - 0.02);
    EXPECT_EQ(StateOf(cap), "blink");
    until(SafeView::CAP_OFF_DELAY + 0.02);
    EXPECT_EQ(StateOf(cap), "off");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        until(SafeView::KeyOffDelay(static_cast<int>(i)) - 0.02);
        EXPECT_NE(StateOf(keys[i]), "off") << i;
        until(SafeView::KeyOffDelay(static_cast<int>(i)) + 0.02);
        EXPECT_EQ(StateOf(keys[i]), "off") << i;
    }
    until(SafeView::CONTENT_DELAY - 0.02);
    EXPECT_EQ(safe->ContentAnim(), nullptr);
    until(SafeView::CONTENT_DELAY + 0.02);
    ASSERT_NE(safe->ContentAnim(), nullptr);
    EXPECT_EQ(StateOf(safe->ContentAnim()), "off");
    until(SafeView::ROOT_OFF_DELAY - 0.02);
    EXPECT_NE(StateOf(safe->RootAnim()), "off");
    until(SafeView::ROOT_OFF_DELAY + 0.02);
    EXPECT_EQ(StateOf(safe->RootAnim()), "off");
    until(SafeView::ROOT_OFF_DELAY + 1.0);
    EXPECT_TRUE(safe->IsDisposed());
}

TEST_F(SafeViewsTest, ATapOnAnyOfItsCellsShakesIt)
{
    for (const Match3Core::GridCell cell : {Match3Core::GridCell{3, 1}, {3, 2}, {4, 1}, {4, 2}}) {
        // Put back to rest first; otherwise the shake from the previous cell could satisfy the
        // check for this one.
        ViewAt(3, 1)->RootAnim()->GotoAndStop("stay", 0.0f);
        EXPECT_TRUE(safes->TryShowTapEffectAtCell(Cell(cell.row, cell.col), {})) << cell.row << cell.col;
        // Past its cross-fade.
        Frames(SafeView::TAP_CROSSFADE + 0.05f, 0.01f);
        EXPECT_EQ(StateOf(ViewAt(3, 1)->RootAnim()), "shake");
    }
    EXPECT_FALSE(safes->TryShowTapEffectAtCell(Cell(0, 0), {}));
}

} // namespace

} // namespace SafeViewsTests
