/*
 * Checks how towel strips look and behave on a loaded level: where each one lies, how it shortens
 * while it rolls, which pooled effect it borrows and how it leaves for the goal. The fixture loads
 * the level and takes the view and the model of the same round, so a test can hit a cell, run
 * frames and compare what is drawn with what the model says. Since a hit changes the towel for the
 * rest of the test, later checks build on the lengths left by earlier hits. The test of the colour
 * table needs no level and calls static functions alone.
 */
#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Towel/Towel.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TowelViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Game::TowelView;
using Match3Core::GridDir;

// towel-9x9: length-3 towels rolling RIGHT from (2,0), LEFT from (2,8),
// DOWN from (5,4) and UP from (8,8); the goal asks for all four.
class TowelViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    // The file name is set in the constructor because that runs before SetUp, where the base
    // fixture does its work.
    TowelViewsTest() { levelFile = "towel-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        // Both lookups need the round that the base SetUp makes. A failed assert here keeps the
        // test body from running with null pointers.
        towels = view->GetMechView<Game::TowelMechView>();
        ASSERT_NE(towels, nullptr);
        mech = scene->LevelRound().FindMech<Match3::TowelMech>();
        ASSERT_NE(mech, nullptr);
    }
    // The result is dereferenced unchecked, so the cell must belong to a towel that is still on
    // the board. Any cell the strip still covers will do, not just its roll cell.
    Match3::Towel& TowelAt(int row, int col) { return *mech->FindStripAtCell(Cell(row, col)); }
    TowelView* ViewAt(int row, int col) { return towels->FindTowelView(TowelAt(row, col)); }
    // A flipped towel stretches along the negative x of its own display, so its distances change
    // sign: two cells become -2 * CELL_SIZE.
    static float Signed(const Match3::Towel& towel, float d) { return Game::TowelMechGfx::IsFlipped(towel.headDir) ? -d : d; }
    // The length counts cells and may be fractional during a roll. The far end sits at the centre
    // of the last cell, hence the minus one: length 3 gives 2 * CELL_SIZE, and length 1 gives 0.
    void ExpectLength(const Match3::Towel& towel, const TowelView& towelView, float length)
    {
        const float d = (length - 1.0f) * TowelView::CELL_SIZE;
        EXPECT_NEAR(towelView.EndTransform()->LocalPosition().x, Signed(towel, d), 1e-4f);
        // The width carries no sign, unlike the end's position. At length 1 the distance is 0 and
        // the middle keeps its minimum width instead of vanishing.
        EXPECT_NEAR(towelView.MidSize().x, d > 0.0f ? d : TowelView::MIN_MID_WIDTH, 1e-4f);
    }
    // Runs thirty frames after the hit, so the roll is over and the model has its new length
    // before the next hit comes.
    void HitAndSettle(int row, int col)
    {
        HitAt(row, col);
        Frames(1.5f, 0.05f);
    }

    Game::TowelMechView* towels = nullptr;
    Match3::TowelMech* mech = nullptr;
};

TEST_F(TowelViewsTest, EachTowelLiesFromItsRollCellTurnedAndMirroredByDirection)
{
    EXPECT_EQ(towels->TowelViewCount(), 4u);
    // The angle and the mirroring tell rows from columns, while the prefab tells the head's sense:
    // RIGHT and DOWN use the plain one, LEFT and UP the flipped one. A turn of -90 points local x
    // down the board, so a DOWN towel ends at positive x and an UP towel at negative x.
    struct Case {
        int row, col;
        float angle, scaleY;
        const char* prefab;
    };
    const Case cases[] = {
        {2, 0, 0.0f, 1.0f, "Towel_Towel"},
        {2, 8, 0.0f, 1.0f, "Towel_FlippedTowel"},
        {5, 4, -90.0f, -1.0f, "Towel_Towel"},
        {8, 8, -90.0f, -1.0f, "Towel_FlippedTowel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const Match3::Towel& towel = TowelAt(c.row, c.col);
        const TowelView& towelView = *towels->FindTowelView(towel);
        Engine::Transform& display = *towelView.MainAnim()->Display();
        EXPECT_EQ(display.Parent(), references.boardLayers.fig2);
        ExpectAt(display.LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{c.row, c.col}, 0.5f, 0.5f));
        // The plain name is no substring of the flipped one, so this search cannot mistake one
        // prefab for the other.
        EXPECT_NE(display.GetGameObject().Name().find(c.prefab), std::string::npos) << display.GetGameObject().Name();
        const Engine::Vector3 euler = display.LocalRotation().EulerAngles();
        // The remainder folds whole turns away: an angle read back as 270 against an expected -90
        // differs by 360, which gives 0.
        EXPECT_NEAR(std::remainder(euler.z - c.angle, 360.0f), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(display.LocalScale().y, c.scaleY);
        EXPECT_EQ(StateOf(towelView.MainAnim()), "off");
        ExpectLength(towel, towelView, 3.0f);
        // The far end lies over the towel's last cell on the board.
        const Engine::Vector3 end = towelView.EndTransform()->Position();
        const Engine::Vector3 last = Game::BoardView::GetLocalPosition(*towel.Cells.back(), 0.5f, 0.5f, 0.0f);
        const Engine::Vector3 roll = Game::BoardView::GetLocalPosition(towel.RollCell(), 0.5f, 0.5f, 0.0f);
        // Differences from the roll cell are compared, not positions, so a shift of the whole
        // board layer cancels out.
        EXPECT_NEAR(end.x - display.Position().x, last.x - roll.x, 1e-3f);
        EXPECT_NEAR(end.y - display.Position().y, last.y - roll.y, 1e-3f);
    }
}

TEST_F(TowelViewsTest, ARollFollowsTheModelsLengthEveryFrameAndSnapsToItsLengthOnStop)
{
    Match3::Towel& towel = TowelAt(2, 0);
    TowelView& towelView = *ViewAt(2, 0);
    // The hit lands on the far end of the strip, yet the whole towel starts to roll.
    HitAt(2, 2);
    ASSERT_TRUE(towel.IsReducing());
    EXPECT_TRUE(towelView.IsRolling());
    EXPECT_EQ(StateOf(towelView.MainAnim()), "start");
    ASSERT_NE(towelView.Fx(), nullptr);
    // Kept apart because the view drops its own pointer when the roll stops, while the effect
    // stays out of the pool a little longer.
    M3GfxAnimation* fx = towelView.Fx();
    EXPECT_FALSE(fx->IsInPool());
    bool sawFraction = false;
    while (towel.IsReducing()) {
        Frames(0.01f, 0.01f);
        // This frame may have ended the roll. The stopped length is then checked after the loop,
        // not against the dynamic one.
        if (!towel.IsReducing())
            break;
        // Read at the clock the frame has just used, so the model and the view are compared at the
        // same moment.
        const float length = towel.GetDynamicLength(static_cast<int>(scene->EngineUpdater().passedTime));
        ExpectLength(towel, towelView, length);
        // The band leaves out values close to a whole cell. As ExpectLength has just passed on the
        // same length, the view showed that fraction too.
        sawFraction = sawFraction || (length > 2.05f && length < 2.95f);
    }
    EXPECT_TRUE(sawFraction) << "the strip shortens smoothly, not cell by cell";
    EXPECT_EQ(towel.Length(), 2);
    ExpectLength(towel, towelView, 2.0f);
    EXPECT_FALSE(towelView.IsRolling());
    EXPECT_EQ(towelView.Fx(), nullptr);
    EXPECT_EQ(StateOf(towelView.MainAnim()), "stop");
    // The effect goes back 0.1 s after the stop.
    Frames(TowelView::FX_RELEASE_DELAY - 0.03f, 0.01f);
    EXPECT_FALSE(fx->IsInPool());
    // The two waits straddle the delay, ending 0.03 s before it and 0.03 s after it: 0.07 s and
    // 0.13 s for a delay of 0.1 s.
    Frames(0.06f, 0.01f);
    EXPECT_TRUE(fx->IsInPool());
}

TEST(TowelMechGfxTest, RollEffectGradientsFollowTheDirectionNotThePool)
{
    // DOWN takes the normal colours, UP the flipped ones; red starts
    // (0.906, 0.122, 0.106) at 0 normally and (0.737, 0.086, 0.122) at 0.115 flipped.
    const auto& down = Game::TowelMechGfx::RollFxColorKeys(1, GridDir::DOWN);
    const auto& up = Game::TowelMechGfx::RollFxColorKeys(1, GridDir::UP);
    // Comparing addresses shows that the two directions share one table, which equal values alone
    // would not.
    EXPECT_EQ(&down, &Game::TowelMechGfx::RollFxColorKeys(1, GridDir::RIGHT));
    EXPECT_EQ(&up, &Game::TowelMechGfx::RollFxColorKeys(1, GridDir::LEFT));
    ASSERT_EQ(down.size(), 4u);
    EXPECT_FLOAT_EQ(down[0].color.r, 0.906f);
    EXPECT_FLOAT_EQ(down[0].time, 0.0f);
    EXPECT_FLOAT_EQ(up[0].color.r, 0.737f);
    EXPECT_FLOAT_EQ(up[0].time, 0.115f);
    // The number of keys depends on the colour, four for 1 but five for 5, so code that copies
    // them must go by the size.
    EXPECT_EQ(Game::TowelMechGfx::RollFxColorKeys(5, GridDir::DOWN).size(), 5u);
}

TEST_F(TowelViewsTest, RollEffectsComeFromThePoolOfTheirDirectionInTheColoursOfTheirTable)
{
    // The pool and the colours are chosen separately. RIGHT and UP take the normal pool, LEFT and
    // DOWN the flipped one, and only the columns turn the effect by 90 degrees.
    struct Case {
        int row, col;
        bool flippedPool;
        float angle;
    };
    // DOWN: the flipped pool, the normal colours; UP: the normal pool, the flipped colours.
    const Case cases[] = {{2, 2, false, 0.0f}, {2, 6, true, 0.0f}, {7, 4, true, 90.0f}, {6, 8, false, 90.0f}};
    Game::TowelMechGfx& kit = *gfx->mechs().towel;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        Match3::Towel& towel = *mech->FindStripAtCell(Cell(c.row, c.col));
        TowelView& towelView = *towels->FindTowelView(towel);
        // Counted just before the hit, so the checks below show that one instance left the
        // expected pool and none left the other.
        const int normalFree = kit.RollFxPool().PooledInstanceCount();
        const int flippedFree = kit.FlippedRollFxPool().PooledInstanceCount();
        HitAt(c.row, c.col);
        ASSERT_NE(towelView.Fx(), nullptr);
        EXPECT_EQ(kit.FlippedRollFxPool().PooledInstanceCount(), flippedFree - (c.flippedPool ? 1 : 0));
        EXPECT_EQ(kit.RollFxPool().PooledInstanceCount(), normalFree - (c.flippedPool ? 0 : 1));
        Engine::Transform& fx = *towelView.Fx()->Display();
        EXPECT_NEAR(std::remainder(fx.LocalRotation().EulerAngles().z - c.angle, 360.0f), 0.0f, 1e-3f);
        const auto* ps = fx.GetGameObject().GetComponent<Engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        ASSERT_TRUE(ps->Settings().colorOverLifetimeEnabled);
        const auto& keys = ps->Settings().colorOverLifetime.colorKeys;
        // The expected keys come from the model's colour and head direction, never from the pool,
        // since an instance taken from a pool has to be recoloured for the towel that borrows it.
        const auto& expected = Game::TowelMechGfx::RollFxColorKeys(towel.ColorId, towel.headDir);
        ASSERT_EQ(keys.size(), expected.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_FLOAT_EQ(keys[i].time, expected[i].time);
            EXPECT_FLOAT_EQ(keys[i].color.g, expected[i].color.g);
        }
        // The template's alpha keys stay.
        EXPECT_FALSE(ps->Settings().colorOverLifetime.alphaKeys.empty());
        // Lets the roll end and the effect go back, so that a late return cannot disturb the
        // counts of the next case.
        Frames(1.5f, 0.05f);
    }
}

TEST_F(TowelViewsTest, TowelsRolledToTheirLastCellLeaveWithoutRollingAndEveryOneFliesToTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    const Match3Core::GridCell rolls[] = {{2, 0}, {2, 8}, {5, 4}, {8, 8}};
    int flown = 0;
    for (const Match3Core::GridCell roll : rolls) {
        SCOPED_TRACE(std::to_string(roll.row) + "," + std::to_string(roll.col));
        // Two settled hits bring the towel from 3 cells to 2 and then to 1. The roll cell is the
        // one that remains, so the same cell serves for every hit and lookup.
        HitAndSettle(roll.row, roll.col);
        HitAndSettle(roll.row, roll.col);
        Match3::Towel& towel = TowelAt(roll.row, roll.col);
        ASSERT_EQ(towel.Length(), 1);
        // Fetched before the last hit, because after it the mech view no longer finds a view for
        // this towel.
        TowelView* towelView = towels->FindTowelView(towel);
        ExpectLength(towel, *towelView, 1.0f);
        HitAt(roll.row, roll.col);
        // Straight to the removal: no roll at length 1.
        EXPECT_EQ(towels->FindTowelView(towel), nullptr);
        EXPECT_FALSE(towelView->IsRolling());
        EXPECT_EQ(towelView->Fx(), nullptr);
        ASSERT_NE(towelView->Wrapper(), nullptr);
        EXPECT_EQ(towelView->Wrapper()->Display()->Parent(), references.boardLayers.explosion.fig2);
        // The towel hangs two levels below the wrapper's display, under an inner node, so it moves
        // with whatever animates that node.
        EXPECT_EQ(towelView->MainAnim()->Display()->Parent()->Parent(), towelView->Wrapper()->Display());
        // The last towel too: the goal counts it only after the removal.
        EXPECT_EQ(StateOf(towelView->Wrapper()), "goal-off");
        // Exactly one is in flight each time, which also requires that the towel of the previous
        // case has arrived by now.
        EXPECT_EQ(goals->FlyingCount(goal), 1);
        Frames(1.0f, 0.05f);
        EXPECT_TRUE(towelView->IsDisposed());
        ++flown;
    }
    EXPECT_EQ(flown, 4);
    EXPECT_EQ(towels->TowelViewCount(), 0u);
}

} // namespace

} // namespace TowelViewsTests
