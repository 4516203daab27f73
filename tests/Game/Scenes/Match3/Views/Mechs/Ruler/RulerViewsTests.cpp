/*
 * Checks how ruler views are drawn, wind in and leave the board, on a level run frame by frame.
 * The winding and snapping tests take a model ruler from the mech and its view from the mech view,
 * hit cells, step the clock and compare transforms, animators and pools with the model. A hit
 * changes the model and the view follows over the frames, so the checks depend on where the clock
 * stands. Frames are stepped in seconds, while the round's clock is read in milliseconds.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Ruler/Ruler.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace RulerViewsTests {

namespace {

using namespace Norvellan;
using Game::RulerView;
using Match3Core::GridDir;

// ruler-9x9: rulers heading RIGHT from (1,0) (length 4, yellow), LEFT from
// (1,8) and UP from (8,0) (length 3, orange), DOWN from (4,4) (length 3,
// yellow); the goal asks for all four.
class RulerViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    RulerViewsTest() { levelFile = "ruler-9x9.json"; }
    void SetUp() override
    {
        // The base set-up comes first, since view and scene are used right after it. A failed
        // ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use both pointers
        // unchecked.
        MultiCellViewsFixture::SetUp();
        rulers = view->GetMechView<Game::RulerMechView>();
        ASSERT_NE(rulers, nullptr);
        mech = scene->LevelRound().FindMech<Match3::RulerMech>();
        ASSERT_NE(mech, nullptr);
    }
    Match3::Ruler& RulerAt(int row, int col) { return *mech->FindStripAtCell(Cell(row, col)); }
    static void ExpectLength(const RulerView& rulerView, float length)
    {
        // The strip covers one cell less than the length: length 4 gives three cells and length 1
        // gives zero. The reel sits a fixed 0.56 beyond the strip's end.
        const float h = (length - 1.0f) * RulerView::CELL_SIZE;
        EXPECT_NEAR(rulerView.MainSize().y, h, 1e-4f);
        EXPECT_NEAR(rulerView.ReelTransform()->LocalPosition().y, -0.56f - h, 1e-4f);
        // The strip's drawn height is its size.
        const auto* strip = rulerView.MainImage()->Display()->GetGameObject().GetChildAt(1);
        const auto* renderer = strip->GetComponent<Engine::SpriteRenderer>();
        // The sprite's own height times the child's vertical scale is the height drawn, so this
        // fails if MainSize changes without the strip being stretched to match.
        EXPECT_NEAR(renderer->GetSprite()->Size().y * strip->GetTransform().LocalScale().y, h, 1e-4f);
    }
    static float AngleOf(const Engine::Transform& t) { return t.LocalRotation().EulerAngles().z; }
    static void ExpectAngle(float actual, float expected)
    {
        // Angles are compared modulo a full turn, as an Euler angle may come back as 270 where -90
        // is expected: the difference of 360 leaves a remainder of 0.
        EXPECT_NEAR(std::remainder(actual - expected, 360.0f), 0.0f, 1e-2f);
    }
    void HitAndSettle(int row, int col)
    {
        HitAt(row, col);
        Frames(1.0f, 0.05f);
    }

    Game::RulerMechView* rulers = nullptr;
    Match3::RulerMech* mech = nullptr;
};

TEST_F(RulerViewsTest, EachRulerHangsFromItsHeadEdgeTurnedAndMirroredByDirectionInItsSkin)
{
    EXPECT_EQ(rulers->RulerViewCount(), 4u);
    Game::RulerMechGfx& kit = *gfx->mechs().ruler;
    struct Case {
        int row, col;
        float angle, scaleX, holderY;
        int length;
    };
    const Case cases[] = {
        {1, 0, 90.0f, -1.0f, -0.09f, 4},
        {1, 8, -90.0f, 1.0f, -0.09f, 3},
        {4, 4, 0.0f, 1.0f, -0.29f, 3},
        {8, 0, 180.0f, -1.0f, -0.09f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const Match3::Ruler& ruler = RulerAt(c.row, c.col);
        const RulerView& rulerView = *rulers->FindRulerView(ruler);
        Engine::Transform& display = *rulerView.MainImage()->Display();
        EXPECT_EQ(display.Parent(), references.boardLayers.fig2);
        EXPECT_NE(display.GetGameObject().Name().find("Ruler_Ruler"), std::string::npos);
        ExpectAt(display.LocalPosition(), Game::BoardView::GetLocalPosition(ruler.headEdge));
        ExpectAngle(AngleOf(display), c.angle);
        EXPECT_FLOAT_EQ(display.LocalScale().x, c.scaleX);
        EXPECT_EQ(ruler.Length(), c.length);
        ExpectLength(rulerView, static_cast<float>(c.length));
        const Engine::Vector3 holder = display.GetGameObject().GetChildAt(0)->GetTransform().LocalPosition();
        EXPECT_NEAR(holder.x, 0.087f, 1e-5f);
        EXPECT_NEAR(holder.y, c.holderY, 1e-5f);
        // The reel lies over the ruler's far cell on the board.
        const Engine::Vector3 reel = rulerView.ReelTransform()->Position();
        const Engine::Vector3 far = Game::BoardView::GetLocalPosition(ruler.ReelPos(), 0.5f, 0.5f);
        // Subtracting the display's position on both sides cancels the board's own place in the
        // world, so just the offset from head edge to far cell has to agree.
        EXPECT_NEAR(reel.x - display.Position().x, far.x - display.LocalPosition().x, 1e-3f);
        EXPECT_NEAR(reel.y - display.Position().y, far.y - display.LocalPosition().y, 1e-3f);
        ASSERT_NE(rulerView.ReelAnimator(), nullptr);
        EXPECT_FALSE(rulerView.ReelAnimator()->Enabled());
        // The skin of the variation on the strip and the reel.
        const auto& skin = kit.Skin(ruler.variation);
        Engine::GameObject& root = display.GetGameObject();
        // Parts are found by their place in the hierarchy: child 1 of the root is the strip, and
        // child 2 holds the reel's sprite two levels down. Reordering the children breaks these
        // lookups.
        EXPECT_EQ(root.GetChildAt(1)->GetComponent<Engine::SpriteRenderer>()->GetSprite(), skin.partSprite);
        EXPECT_EQ(root.GetChildAt(2)->GetChildAt(0)->GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->GetSprite(),
                  skin.reelSprite);
    }
    // If both skins shared a strip sprite, the comparison above could not tell a wrong variation
    // from the right one.
    EXPECT_NE(kit.Skin(1).partSprite, kit.Skin(2).partSprite);
}

TEST(RulerViewTest, DirectionsTurnAndMirrorThePicture)
{
    struct Case {
        GridDir dir;
        float angle, scale;
    };
    const Case cases[] = {{GridDir::DOWN, 0.0f, 1.0f},   {GridDir::LEFT, -90.0f, 1.0f},
                          {GridDir::UP, 180.0f, -1.0f},  {GridDir::RIGHT, 90.0f, -1.0f},
                          {GridDir::DOWN_RIGHT, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RulerView::GetRulerRotationAngle(c.dir), c.angle);
        EXPECT_FLOAT_EQ(RulerView::GetRulerScaleCoef(c.dir), c.scale);
    }
}

TEST_F(RulerViewsTest, AVariationOutsideTheSkinTableTakesTheNearestSkin)
{
    Game::RulerMechGfx& kit = *gfx->mechs().ruler;
    // Addresses are compared, so the lookup must return the table's own entry: 0 is raised to 1
    // and 7 is lowered to 2.
    EXPECT_EQ(&kit.Skin(0), &kit.Skin(1));
    EXPECT_EQ(&kit.Skin(7), &kit.Skin(2));
}

TEST_F(RulerViewsTest, WindingFollowsTheModelsLengthAndStopsSnapToItWithTheReelAnimatorRunningUntilTheLastStopEnds)
{
    Match3::Ruler& ruler = RulerAt(1, 0);
    RulerView& rulerView = *rulers->FindRulerView(ruler);
    // The strip covers columns 0 to 3, so this hit lands away from the head and still winds the
    // ruler from 4 to 3.
    HitAt(1, 2);
    ASSERT_TRUE(ruler.IsReducing());
    EXPECT_TRUE(rulerView.IsRolling());
    bool sawFraction = false;
    while (ruler.IsReducing()) {
        Frames(0.01f, 0.01f);
        // The frame just stepped may have ended the winding; the exact length is then checked
        // after the loop.
        if (!ruler.IsReducing())
            break;
        const float length = ruler.GetDynamicLength(static_cast<int>(scene->EngineUpdater().passedTime));
        ExpectLength(rulerView, length);
        // At least one length well between 3 and 4 has to turn up, because a model that jumped
        // from 4 to 3 would satisfy the comparison above in each frame.
        sawFraction = sawFraction || (length > 3.05f && length < 3.95f);
    }
    EXPECT_TRUE(sawFraction) << "the strip shortens smoothly, not cell by cell";
    EXPECT_FALSE(rulerView.IsRolling());
    ASSERT_EQ(ruler.Length(), 3);
    ExpectLength(rulerView, 3.0f);
    Engine::Animator& reel = *rulerView.ReelAnimator();
    EXPECT_TRUE(reel.Enabled());
    EXPECT_EQ(reel.GetCurrentAnimatorStateInfo().name, "stop");
    EXPECT_EQ(rulerView.ReelAnimationCount(), 1);

    // A second stop within 0.4 s keeps the reel running until 0.4 s after it.
    const double firstStop = scene->EngineUpdater().passedTime;
    HitAt(1, 1);
    while (ruler.IsReducing())
        Frames(0.01f, 0.01f);
    const double secondStop = scene->EngineUpdater().passedTime;
    // The two running times must overlap: with the stops 400 ms or more apart, the first would
    // have run out before the second began.
    ASSERT_LT(secondStop - firstStop, 400.0);
    EXPECT_EQ(rulerView.ReelAnimationCount(), 2);
    // At 20 ms past the first stop's end its count has gone, but the second still holds the
    // animator on; it goes off when the count reaches 0.
    FramesUntil(firstStop + 420.0);
    EXPECT_EQ(rulerView.ReelAnimationCount(), 1);
    EXPECT_TRUE(reel.Enabled());
    FramesUntil(secondStop + 420.0);
    EXPECT_EQ(rulerView.ReelAnimationCount(), 0);
    EXPECT_FALSE(reel.Enabled());
}

TEST_F(RulerViewsTest, AWoundInRulerSnapsOffTurnsAndTravelsTwoCellsThenFliesToTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    Game::RulerMechGfx& kit = *gfx->mechs().ruler;
    struct Case {
        int row, col;
        const char* state;
        float dx, dy;
    };
    // These rulers all start at length 3. dx and dy give the travel along each one's heading, and
    // the upward one plays the mirrored state.
    const Case cases[] = {
        {1, 8, "transform", -2.24f, 0.0f},
        {4, 4, "transform", 0.0f, -2.24f},
        {8, 0, "transformMirror", 0.0f, 2.24f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        Match3::Ruler& ruler = RulerAt(c.row, c.col);
        // Taken while the ruler is still registered: after the snap FindRulerView gives null, yet
        // the leaving view is read until it is disposed.
        RulerView* rulerView = rulers->FindRulerView(ruler);
        Game::M3GfxImage* picture = rulerView->MainImage();
        const Engine::Vector3 at = picture->Display()->LocalPosition();
        HitAndSettle(c.row, c.col);
        const int snapsFree = kit.SnapFxPool().PooledInstanceCount();
        HitAt(c.row, c.col);
        while (rulers->FindRulerView(ruler) && ruler.IsReducing())
            Frames(0.01f, 0.01f);
        // Wound in to its last cell: gone from the map, no reel stop.
        ASSERT_EQ(rulers->FindRulerView(ruler), nullptr);
        EXPECT_EQ(rulerView->MainImage(), nullptr);
        EXPECT_TRUE(picture->IsInPool());
        EXPECT_EQ(rulerView->ReelAnimator(), nullptr);
        EXPECT_EQ(kit.SnapFxPool().PooledInstanceCount(), snapsFree - 1);
        Game::M3GfxAnimation* leaving = rulerView->TransAnim();
        ASSERT_NE(leaving, nullptr);
        EXPECT_EQ(leaving->Display()->Parent(), references.boardLayers.explosion.fig2);
        EXPECT_EQ(StateOf(leaving), c.state);
        // The flight is reserved at the snap and leaves from the end of the travel.
        EXPECT_EQ(goals->FlyingCount(goal), 1);
        // Stops 0.02 s before the recoil ends, while the picture is still out of its pool; the
        // tolerances below allow for the movement still to come.
        Frames(RulerView::RECOIL_TIME - 0.02f, 0.01f);
        ASSERT_NE(rulerView->TransAnim(), nullptr);
        const Engine::Transform& t = *leaving->Display();
        EXPECT_NEAR(std::remainder(AngleOf(t) - RulerView::RECOIL_ANGLE, 360.0f), 0.0f, 1.5f);
        EXPECT_NEAR(t.LocalPosition().x - at.x, c.dx, 0.02f);
        EXPECT_NEAR(t.LocalPosition().y - at.y, c.dy, 0.02f);
        // Crosses the end by 0.03 s: the picture returns to its pool and the view is disposed,
        // while the flight goes on without them.
        Frames(0.05f, 0.01f);
        EXPECT_EQ(rulerView->TransAnim(), nullptr);
        EXPECT_TRUE(leaving->IsInPool());
        EXPECT_EQ(goals->FlyingCount(goal), 1);
        EXPECT_TRUE(rulerView->IsDisposed());
        // Gives the flight time to land. The next case expects exactly one flight to the same
        // goal, so a leftover one would make its count 2.
        Frames(1.5f, 0.05f);
    }
    // Three of the four rulers have left; the one at (1,0) was not hit.
    EXPECT_EQ(rulers->RulerViewCount(), 1u);
}

TEST_F(RulerViewsTest, ALeavingPictureTakenAgainShowsTheTipItsLastLeavingFadedOut)
{
    // In a level without a ruler goal a snapped ruler fades its tip out as it
    // leaves; the next ruler to snap takes that picture back from the pool.
    Game::RulerMechGfx& kit = *gfx->mechs().ruler;
    auto tipOf = [](Game::M3GfxAnimation& leaving) {
        Engine::GameObject* tip = leaving.Display()->GetGameObject().GetChildAt(1)->GetChildAt(0)->GetChildAt(0);
        return tip->GetComponent<Engine::SpriteRenderer>();
    };
    Game::M3GfxAnimation* first = kit.GetRulerTransAnim(1, references.boardLayers.explosion.fig2);
    Engine::SpriteRenderer* tip = tipOf(*first);
    tip->SetColor({tip->GetColor().r, tip->GetColor().g, tip->GetColor().b, 0.0f});
    first->Release();
    Game::M3GfxAnimation* next = kit.GetRulerTransAnim(2, references.boardLayers.explosion.fig2);
    // The same object must come back although the variation changed from 1 to 2; with a fresh one
    // the alpha check would prove nothing.
    ASSERT_EQ(next, first);
    next->PlayOnce("transform");
    Frames(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(tipOf(*next)->GetColor().a, 1.0f);
    next->Release();
}

} // namespace

} // namespace RulerViewsTests
