/*
 * Starts effects on tile views of a real round and checks what they leave on screen and in the
 * shared bookkeeping. A test finds the view through its tile's model, calls a Show method, moves
 * time on with Step, then reads the animator's state name, the first sprite's alpha or the
 * display's position and scale. Some effects end on the animator's clock, so those tests also
 * update the animator by hand. Views go back to a pool when released, so several tests check that
 * nothing of an effect, an attached element or the static floating count outlives the release.
 */
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include "Animation/Animator.h"
#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileViewElement.h"
#include "Render/SpriteRenderer.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TileViewEffectsTests {

namespace {

using namespace Norvellan;

class TileViewEffectsTest : public TestSupport::RoundViewsFixture {
protected:
    // The lookup's result is dereferenced unchecked, so the cell must hold a tile that still has
    // its view.
    Game::TileView& ViewAt(int row, int col) { return *tiles->GetTileViewByModel(TileAt(row, col)); }
    static std::string State(const Game::TileView& view)
    {
        return view.ContentDisplayAnimation()->Animator()->GetCurrentAnimatorStateInfo().name;
    }
    static float Alpha(Game::TileView& view)
    {
        // One sprite stands for the whole content; the content must have at least one renderer, as
        // front() on an empty list is undefined.
        return view.EnumerateCurrentContentSpriteRenderers().front()->GetColor().a;
    }
};

// Logs the calls a view passes on, in order, so a test can compare the whole sequence at once.
class RecordingElement final : public Game::ITileViewElement {
public:
    void ShowIdle() override { calls.push_back("idle"); }
    void Freeze() override { calls.push_back("freeze"); }
    void Unfreeze() override { calls.push_back("unfreeze"); }
    void ShowConveyor() override { calls.push_back("conveyor"); }
    std::vector<std::string> calls;
};

TEST_F(TileViewEffectsTest, TheContentIsACopyOfTheTemplateWithoutItsPreviewAndPlaysItsStates)
{
    Game::TileView& view = ViewAt(4, 4);
    // The template's preview is gone; the plain tile's element is all it holds.
    ASSERT_EQ(view.ContentDisplay()->ChildCount(), 1);
    EXPECT_EQ(view.ContentDisplay()->GetChild(0)->GetGameObject().Name(), "SimpleTile_Element");
    ASSERT_NE(view.ContentDisplayAnimation(), nullptr);
    EXPECT_EQ(State(view), "stay");

    view.ShowHintSwap(Match3Core::GridDir::LEFT);
    EXPECT_EQ(State(view), "hint-left");
    view.HideHint();
    EXPECT_EQ(State(view), "stay");
    view.ShowSpinnerAim();
    EXPECT_EQ(State(view), "spinner-aim");
    // Ice over the cell: the tile stops; broken ice shakes it free.
    tiles->FreezeTileInCell(*Board().GetCell({4, 4}));
    // The view was still in the aim state, so reading "stay" here shows that freezing breaks off a
    // running effect.
    EXPECT_EQ(State(view), "stay");
    tiles->UnfreezeTileInCell(*Board().GetCell({4, 4}), true);
    EXPECT_EQ(State(view), "unfreeze");
}

// The floating count is static, shared by all views, so a view that leaves early must take off its
// own share and no more.
TEST_F(TileViewEffectsTest, ClearingOneViewTakesBackOnlyItsOwnFloatingAnimations)
{
    Game::TileView& rising = ViewAt(3, 3);
    Game::TileView& landing = ViewAt(5, 5);
    // Taken before the effect starts, because ShowFloatingUp moves the display's z at once.
    const Engine::Vector3 rest = rising.Display()->LocalPosition();
    rising.ShowFloatingUp(0.5f, 0.3f);
    landing.ShowDelayedLanding(0.2f);
    EXPECT_EQ(Game::TileView::FloatingAnimCount(), 2);
    EXPECT_FLOAT_EQ(rising.Display()->LocalPosition().z, 1000000.0f) << "out of sight until it starts";

    // The landing tile leaves: its animation ends with it, the other still counts.
    tiles->RemoveTileView(TileAt(5, 5), true);
    EXPECT_EQ(Game::TileView::FloatingAnimCount(), 1);
    EXPECT_EQ(landing.OwnFloatingAnimCount(), 0);

    // The rise waits 0.5 s and lasts 0.3 s: 0.6 s is 0.1 s into it, and the next 0.3 s reach 0.9
    // s, past its end at 0.8 s.
    Step(0.6f);
    // Started: three quarters of a cell below its place, rising.
    EXPECT_LT(rising.Display()->LocalPosition().y, rest.y);
    EXPECT_EQ(Game::TileView::FloatingAnimCount(), 1);
    Step(0.3f);
    EXPECT_EQ(Game::TileView::FloatingAnimCount(), 0);
    EXPECT_FLOAT_EQ(rising.Display()->LocalPosition().y, rest.y);
    EXPECT_FLOAT_EQ(rising.Display()->LocalPosition().z, 0.0f);

    // Views cleared with the round while floating: never below 0, never stuck above.
    ViewAt(1, 1).ShowFloatingUp(1.0f, 0.3f);
    ViewAt(2, 2).ShowDelayedLanding(1.0f);
    view->Clear(false);
    view.reset();
    // The count needs no live view, so it can be read after the reset; the tile view references
    // above can't.
    EXPECT_EQ(Game::TileView::FloatingAnimCount(), 0);
}

TEST_F(TileViewEffectsTest, TheConveyorFadeTakesItsSpritesOutAndBackIn0_634Seconds)
{
    Game::TileView& view = ViewAt(0, 0);
    // The second pass shows that the fade leaves the sprites fit to run it again.
    for (int pass = 0; pass < 2; ++pass) {
        view.ShowConveyor();
        EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
        Step(0.267f, 0.267f);
        EXPECT_NEAR(Alpha(view), 0.0f, 1e-4f) << "faded out after the interval and 0.2 s";
        Step(0.167f, 0.167f);
        EXPECT_NEAR(Alpha(view), 0.0f, 1e-4f);
        // Now at 0.267 + 0.167 + 0.1 = 0.534 s, part of the way back in; the last 0.1 s makes the
        // full 0.634 s.
        Step(0.1f, 0.1f);
        EXPECT_GT(Alpha(view), 0.0f);
        EXPECT_LT(Alpha(view), 1.0f);
        Step(0.1f, 0.1f);
        EXPECT_FLOAT_EQ(Alpha(view), 1.0f) << "pass " << pass;
    }
}

TEST_F(TileViewEffectsTest, AnAttachedElementFollowsItsTileViewUntilTheViewIsReleased)
{
    Game::TileView& view = ViewAt(2, 3);
    RecordingElement element;
    RecordingElement other;
    try {
        view.RemoveElement();
        // FAIL returns from the test, so a call that doesn't throw ends it here.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "TileView has not element!");
    }
    view.AddElement(element);
    try {
        view.AddElement(other);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "TileView already has element!");
    }
    view.ShowIdle();
    view.Freeze();
    // The flag stays with the view: the element's Unfreeze takes no argument and is called all the
    // same.
    view.Unfreeze(false);
    view.ShowConveyor();
    EXPECT_EQ(element.calls, (std::vector<std::string>{"idle", "freeze", "unfreeze", "conveyor"}));
    EXPECT_TRUE(other.calls.empty());

    tiles->RemoveTileView(TileAt(2, 3), true);
    // The element is a local of this test while the view returns to its pool, so a pointer kept
    // there would dangle.
    EXPECT_EQ(view.Element(), nullptr);
}

TEST_F(TileViewEffectsTest, AShuffleFadesTheSpritesAndReportsWhenTheOutStateHasPlayed)
{
    Game::TileView& view = ViewAt(6, 6);
    int done = 0;
    view.ShowShuffleOut([&done] { ++done; });
    EXPECT_EQ(State(view), "shuffle-out");
    Step(0.25f, 0.125f);
    EXPECT_NEAR(Alpha(view), 0.0f, 1e-4f);
    EXPECT_EQ(done, 0) << "the state has not played yet";
    // The fade is over, but the callback waits for the animator's state; done is read after one
    // more Step.
    view.ContentDisplayAnimation()->Animator()->Update(0.3f);
    Step(0.05f);
    EXPECT_EQ(done, 1);

    // Alpha is still 0 from the way out, so the 1 below comes from this fade.
    view.ShowShuffleIn();
    EXPECT_EQ(State(view), "shuffle-in");
    Step(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
}

TEST_F(TileViewEffectsTest, APortalSqueezesTheViewToASliverAndBack)
{
    Game::TileView& view = ViewAt(4, 1);
    view.ShowPortal(1.0f);
    Step(0.65f);
    EXPECT_NEAR(view.Display()->LocalScale().x, 0.1f, 1e-3f);
    EXPECT_NEAR(view.Display()->LocalScale().y, 0.1f, 1e-3f);
    // 1.05 s in all, just past the portal's 1 s.
    Step(0.4f);
    EXPECT_FLOAT_EQ(view.Display()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(view.Display()->LocalScale().y, 1.0f);
}

TEST_F(TileViewEffectsTest, AViewGivenBackMidPortalComesOutOfItsPoolUnsqueezed)
{
    Game::TileView& squeezed = ViewAt(4, 1);
    squeezed.ShowPortal(1.0f);
    Step(0.3f);
    ASSERT_LT(squeezed.Display()->LocalScale().x, 1.0f) << "squeezing when its tile goes";
    tiles->RemoveTileView(TileAt(4, 1), true);

    // The pool hands the same view to the next tile.
    Game::TileView* next = tiles->CreateUnlinkedTileView(TileAt(0, 0), references.boardLayers.fig1);
    ASSERT_EQ(next, &squeezed);
    // Time must pass before the check: a squeeze still running from the last use would show up
    // here.
    Step(0.3f);
    EXPECT_FLOAT_EQ(next->Display()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(next->Display()->LocalScale().y, 1.0f);
    next->Release();
}

TEST_F(TileViewEffectsTest, BlownBySpinnersAViewLeavesItsTileAndGoesBackToItsPoolOnceItsStateHasPlayed)
{
    // Read before the blow, as the check below is for one instance more than this.
    const int pooled = tiles->Factory().PoolForMechId(Match3::MechId::SIMPLE_TILE)->PooledInstanceCount();
    Match3::Tile& single = TileAt(2, 2);
    Game::TileView* spun = tiles->UnlinkTileView(single);
    spun->ShowBlowFromSpinnerHitAndRelease();
    EXPECT_TRUE(single.positionListeners.Empty());
    EXPECT_EQ(State(*spun), "off-by-spinner");
    spun->ContentDisplayAnimation()->Animator()->Update(0.5f);
    Step(0.05f);
    EXPECT_EQ(tiles->Factory().PoolForMechId(Match3::MechId::SIMPLE_TILE)->PooledInstanceCount(), pooled + 1);

    // Thrown away from the blow: first half a unit off its cell's centre, then further.
    Match3::Tile& thrown = TileAt(2, 5);
    Game::TileView* view = tiles->UnlinkTileView(thrown);
    view->ShowBlowFromDoubleColorBombHitAndRelease({2, 3});
    Step(0.05f, 0.05f);
    // The blow is at column 3 of the same row, so the tile at column 5 flies right: x is 5.5 *
    // 1.12 + 0.5 = 6.66 and y stays at the row's centre, -2.8.
    EXPECT_NEAR(view->Display()->LocalPosition().x, 5.5f * 1.12f + 0.5f, 1e-4f);
    EXPECT_NEAR(view->Display()->LocalPosition().y, -2.5f * 1.12f, 1e-4f);
    Step(0.05f, 0.05f);
    const float further = view->Display()->LocalPosition().x - (5.5f * 1.12f + 0.5f);
    // The second move is held to a range, not a value: x ends between 7.16 and 7.66.
    EXPECT_GE(further, 0.5f - 1e-4f);
    EXPECT_LE(further, 1.0f + 1e-4f);
    EXPECT_EQ(State(*view), "off-by-dbl-spinner");
}

} // namespace

} // namespace TileViewEffectsTests
