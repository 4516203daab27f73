/*
 * Checks the camera views of a loaded level against a goal panel, from pool sizes at the start to
 * the removal of all cameras. A hit goes through the round to the model, and the view answers with
 * a flash, a photo that drifts and then flies to the goal, and a pause in the idle sparkles. The
 * tests step time to points between those events, so the order and size of the Frames calls
 * matter. Effects reads the shared effect layer, where flashes and photos are told apart by name.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/GoalPanelViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace CameraViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// cameras-9x9: cameras at (3,2), (3,6), (5,4), (6,2) and (6,6) on one page;
// the goal is 30 triggers.
class CameraViewsTest : public TestSupport::GoalPanelViewsFixture {
protected:
    CameraViewsTest() : GoalPanelViewsFixture("cameras-9x9.json", 5.04f, -5.04f) {}
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        // Stored in the order flashes, photos, sparkles, cameras. It reads only the gfx, not the
        // mech or cameras fields that SetUp assigns.
        prewarmed = {Art().FlashFxPool().PooledInstanceCount(), Art().PhotoPool().PooledInstanceCount(),
                     Art().IdleFxPool().PooledInstanceCount(), Art().CameraPool().PooledInstanceCount()};
    }
    void SetUp() override
    {
        GoalPanelViewsFixture::SetUp();
        mech = scene->LevelRound().FindMech<Match3::CameraMech>();
        cameras = view->GetMechView<Game::CameraMechView>();
        ASSERT_NE(mech, nullptr);
        ASSERT_NE(cameras, nullptr);
    }
    Game::CameraMechGfx& Art() { return *gfx->mechs().camera; }
    // CameraAt and ViewAt dereference their lookups, so the cell must hold a camera that still has
    // a view.
    const Match3::Camera& CameraAt(int row, int col) { return *mech->GetCameraAtCell(*Board().GetCell({row, col})); }
    Game::CameraView& ViewAt(int row, int col) { return *cameras->FindViewOf(CameraAt(row, col)); }
    // The active objects of the effect layer whose names start with the prefix.
    std::vector<Engine::GameObject*> Effects(const std::string& prefix)
    {
        std::vector<Engine::GameObject*> found;
        Engine::GameObject& layer = references.boardLayers.explosion.fx->GetGameObject();
        // Matches come in child order. Inactive children are skipped, so a finished effect that
        // stays in the layer is not counted.
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.GetChildAt(i)->ActiveSelf() && layer.GetChildAt(i)->Name().rfind(prefix, 0) == 0)
                found.push_back(layer.GetChildAt(i));
        return found;
    }
    static std::string AnimatorState(const Engine::GameObject& object)
    {
        return object.GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }

    std::vector<int> prewarmed;
    Match3::CameraMech* mech = nullptr;
    Game::CameraMechView* cameras = nullptr;
};

// With n = 5, 4n = 20 is cut to 10 for flashes and photos, while sparkles stay at 5.
TEST_F(CameraViewsTest, EachCameraRestsOnItsCellAndThrowsItsPhotoTowardsThePagesMiddle)
{
    // Five cameras: flashes and photos min(4n, 10), sparkles min(n, 10); the cameras are not pre-warmed.
    EXPECT_EQ(prewarmed, (std::vector<int>{10, 10, 5, 0}));
    // On nine rows the middle one is row 4: row 3 lies above it and throws down, rows 5 and 6 lie
    // below it and throw up.
    const struct {
        int row, col;
        const char* direction;
    } cases[] = {{3, 2, "down"}, {3, 6, "down"}, {5, 4, "up"}, {6, 2, "up"}, {6, 6, "up"}};
    for (const auto& c : cases) {
        Game::CameraView& camera = ViewAt(c.row, c.col);
        ASSERT_NE(camera.Element(), nullptr);
        EXPECT_EQ(camera.Element()->Display()->Parent(), references.boardLayers.fig2);
        ExpectAt(camera.Element()->Display()->LocalPosition(), Centre({c.row, c.col}));
        EXPECT_EQ(StateOf(camera.Element()), "trigger");
        EXPECT_TRUE(camera.IdleEvents().IsActive());
        EXPECT_EQ(camera.PhotoDirection(), c.direction) << c.row << "," << c.col;
    }
    EXPECT_EQ(cameras->GetSpriteForGoalPanel(*mech->MainGoal()), cameras->GetSpriteForGoalPanel(*mech->MainGoal()));
    // Two null sprites would also be equal, so the check above needs this one.
    EXPECT_NE(cameras->GetSpriteForGoalPanel(*mech->MainGoal()), nullptr);
    for (const int variation : {1, 2})
        EXPECT_EQ(cameras->GetSpriteForGoalElement(Game::GoalElement::Of(variation)),
                  assets.GetSprite("photo-" + std::to_string(variation)));
}

TEST_F(CameraViewsTest, ATriggerFlashesAtOnceThrowsAPhotoAtAFifthAndFliesItAtSevenTenths)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    ASSERT_NE(goals, nullptr);
    Game::CameraView& camera = ViewAt(3, 2);
    HitAt(3, 2);
    // "trigger" is also the state a camera rests in, so the paused idle events are what shows that
    // the hit has started something.
    EXPECT_EQ(StateOf(camera.Element()), "trigger");
    EXPECT_FALSE(camera.IdleEvents().IsActive());
    EXPECT_EQ(cameras->ActiveTriggerAnimCount(), 1);
    EXPECT_EQ(goals->FlyingCount(goal), 1) << "the flight is reserved at the trigger";
    ASSERT_EQ(Effects("Camera_FlashFx").size(), 1u);
    ExpectAt(Effects("Camera_FlashFx").front()->GetTransform().LocalPosition(), Centre({3, 2}));
    EXPECT_TRUE(Effects("Camera_Photo").empty());

    Frames(0.2f);
    const std::vector<Engine::GameObject*> photos = Effects("Camera_Photo");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(AnimatorState(*photos.front()), "fly-down");
    // Either picture may be drawn for a photo, so both are accepted.
    const auto sprite = photos.front()->GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->GetSprite();
    EXPECT_TRUE(sprite == assets.GetSprite("photo-1") || sprite == assets.GetSprite("photo-2"));
    Frames(0.3f);
    // The drift has ended within half a unit of the cell's centre.
    const Engine::Vector3 drifted = photos.front()->GetTransform().LocalPosition();
    // The drift's end is not fixed, only its bound, so each axis is checked against the limit with
    // a little room for float error.
    EXPECT_LE(std::abs(drifted.x - Centre({3, 2}).x), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(drifted.y - Centre({3, 2}).y), 0.5f + 1e-4f);
    EXPECT_EQ(Effects("Camera_Photo").size(), 1u);

    // In steps of 10 ms: the flight starts at 0.7 s, the period ends at 0.717 s.
    Frames(0.2f, 0.01f);
    // 0.2 + 0.3 + 0.2 s brings the clock to 0.7 s. The photo has left the effect layer, yet the
    // trigger still counts as active for another 17 ms, a gap that a coarse step could jump over.
    EXPECT_TRUE(Effects("Camera_Photo").empty()) << "the goal view flies the photo from 0.7 s";
    EXPECT_EQ(cameras->ActiveTriggerAnimCount(), 1);
    // This reaches 0.75 s, past the period's end at 0.717 s.
    Frames(0.05f);
    EXPECT_EQ(cameras->ActiveTriggerAnimCount(), 0);
    EXPECT_TRUE(camera.IdleEvents().IsActive()) << "the sparkles come back when the trigger has played";
    EXPECT_EQ(StateOf(camera.Element()), "trigger");
    EXPECT_TRUE(playedClips.empty());
}

TEST_F(CameraViewsTest, TheCamerasGoTogetherAPeriodAfterTheTriggerThatCompletesTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    // 28 triggers spread over the cameras, then all their periods over.
    const Match3Core::GridCell cells[] = {{3, 2}, {3, 6}, {5, 4}, {6, 2}, {6, 6}};
    // 28 hits over five cameras give the first three cells six each and the last two five each.
    for (int i = 0; i < 28; ++i)
        HitAt(cells[i % 5].row, cells[i % 5].col);
    Frames(2.0f);
    ASSERT_EQ(goal.Progress.TotalCount - goal.Progress.CurrentCount, 2) << "two triggers short of the goal";
    ASSERT_EQ(cameras->ActiveTriggerAnimCount(), 0);
    // The pieces are gathered while every camera still has a view; after the last hit the test
    // needs them without a lookup.
    std::vector<M3GfxAnimation*> elements;
    for (const Match3::Camera* camera : mech->Cameras())
        elements.push_back(cameras->FindViewOf(*camera)->Element());

    // Counted from this hit, its period ends at about 0.717 s. The second hit comes at 0.29 s, so
    // its period ends at about 1.007 s. The checks at 0.89 s and 1.04 s fall on either side of
    // that second end.
    HitAt(5, 4);
    Frames(0.29f);
    HitAt(6, 6);
    // The view reports the cameras as removed at once, although their pieces stay on screen until
    // the periods are over.
    ASSERT_TRUE(cameras->AllCamerasRemoved());
    // The first of the two ends its period; the cameras wait for the second.
    Frames(0.6f);
    for (const M3GfxAnimation* element : elements)
        EXPECT_NE(StateOf(element), "off");
    Frames(0.15f);
    for (const M3GfxAnimation* element : elements)
        EXPECT_EQ(StateOf(element), "off");
    Frames(0.6f);
    for (const M3GfxAnimation* element : elements)
        EXPECT_TRUE(element->IsInPool());
}

TEST_F(CameraViewsTest, ATapPlaysTheTriggerWithoutAFlashOrPhotoAndAMovedCameraStandsOnItsNewCell)
{
    Game::CameraView& camera = ViewAt(5, 4);
    EXPECT_FALSE(cameras->TryShowTapEffectAtCell(*Board().GetCell({5, 5}), {5.5f, 5.5f}));
    ASSERT_TRUE(cameras->TryShowTapEffectAtCell(*Board().GetCell({5, 4}), {5.5f, 4.5f}));
    EXPECT_EQ(StateOf(camera.Element()), "trigger");
    EXPECT_FALSE(camera.IdleEvents().IsActive());
    // The sparkles are back by 0.7 s, when a real trigger would still be counted as active.
    Frames(0.7f);
    EXPECT_TRUE(camera.IdleEvents().IsActive());
    EXPECT_TRUE(Effects("Camera_FlashFx").empty());
    EXPECT_TRUE(Effects("Camera_Photo").empty());
    EXPECT_TRUE(playedClips.empty());

    // The piece is pushed off its place by hand while the model's camera stays on (5, 4). Only
    // OnCameraMoved, reading the cell from the model, can bring it back.
    camera.Element()->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    cameras->OnCameraMoved(const_cast<Match3::Camera&>(CameraAt(5, 4)));
    ExpectAt(camera.Element()->Display()->LocalPosition(), Centre({5, 4}));
}

} // namespace

} // namespace CameraViewsTests
