#include "Game/Scenes/Match3/Views/Anims/AnimationCalculateHelper.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"

#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace Norvellan;
using Engine::Vector3;
using Game::AnimationCalculateHelper;
using Game::TweenM3Animations;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(AnimationCalculateHelperTest, PointsOnALine)
{
    struct Case {
        Vector3 p0, p1;
        float R;
        bool belongsSegment;
        Vector3 expected;
    };
    for (const Case& c : {
             Case{{0, 0, 5}, {0, 2, 0}, 1, true, {0, 1, 5}},
             Case{{0, 0, 5}, {0, 2, 0}, 1, false, {0, -1, 5}},
             Case{{0, 0, 0}, {3, 4, 0}, 5, true, {3, 4, 0}},
             Case{{3, 4, 0}, {0, 0, 0}, 5, true, {0, 0, 0}},
             Case{{3, 4, 0}, {0, 0, 0}, 5, false, {6, 8, 0}},
             Case{{1, 1, 2}, {1, 1, 0}, 2, true, {1, -1, 2}},
         }) {
        SCOPED_TRACE(testing::Message() << c.p0.x << "," << c.p0.y << " -> " << c.p1.x << "," << c.p1.y);
        ExpectNear(AnimationCalculateHelper::CalculatePointOnLine(c.p0, c.p1, c.R, c.belongsSegment), c.expected);
    }
}

TEST(AnimationCalculateHelperTest, SupportPointLiesRightOfTheTravel)
{
    ExpectNear(AnimationCalculateHelper::GetBezierSupportPoint({0, 0, 0}, {0, 10, 0}, {0, 5, 0}), {4, 5, 0});
    ExpectNear(AnimationCalculateHelper::GetBezierSupportPoint({0, 10, 0}, {0, 0, 0}, {0, 5, 0}), {-4, 5, 0});
    // Horizontal flights: below when going right, above when going left.
    ExpectNear(AnimationCalculateHelper::GetBezierSupportPoint({0, 0, 0}, {10, 0, 0}, {5, 0, 3}), {5, -4, 3});
    ExpectNear(AnimationCalculateHelper::GetBezierSupportPoint({10, 0, 0}, {0, 0, 0}, {5, 0, 0}), {5, 4, 0});
}

TEST(AnimationCalculateHelperTest, BezierPoints)
{
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(0.5f, {0, 0, 0}, {2, 2, 0}, {4, 0, 0}), {2, 1, 0});
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(0.0f, {1, 2, 3}, {2, 2, 0}, {4, 0, 0}), {1, 2, 3});
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(1.0f, {1, 2, 3}, {2, 2, 0}, {4, 0, 7}), {4, 0, 7});
}

class TweenM3AnimationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        Engine::Tweens::Reset();
        manager.Activate();
    }
    void TearDown() override
    {
        manager.ClearAndDeactivate();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
    }
    static void Step(int frames, float seconds)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Tweens::Update(Engine::EUpdateType::Normal, seconds, seconds);
    }

    Game::M3TweenManager manager;
};

TEST_F(TweenM3AnimationsTest, ComboMeetsAtTheToTileAndRestoresBothScales)
{
    auto* from = Engine::GameObject::Create("from");
    auto* to = Engine::GameObject::Create("to");
    from->GetTransform().SetPosition({0, 0, 0});
    to->GetTransform().SetPosition({1.12f, 0, 0});
    int done = 0;
    TweenM3Animations::DoCombo(from->GetTransform(), to->GetTransform(), Match3Core::GridDir::RIGHT, [&] { ++done; });

    // The from-tile has shrunk by the end of its first scale.
    Step(27, 0.01f);
    EXPECT_NEAR(from->GetTransform().LocalScale().x, 0.7f, 1e-3f);
    Step(52, 0.01f);
    EXPECT_EQ(done, 0);
    Step(3, 0.01f);
    EXPECT_EQ(done, 1);
    ExpectNear(from->GetTransform().Position(), {1.12f, 0, 0});
    ExpectNear(to->GetTransform().Position(), {1.12f, 0, 0});
    EXPECT_EQ(from->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(to->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenM3AnimationsTest, TagsCountTheTweensOfOneOperation)
{
    EXPECT_EQ(TweenM3Animations::Tag("DoCombo"), "TweenM3Animations::DoCombo");
    EXPECT_EQ(TweenM3Animations::Tag("DoCombo", 2), "TweenM3Animations::DoCombo(2)");
    EXPECT_EQ(TweenM3Animations::Tag("DoCombo", 8), "TweenM3Animations::DoCombo(8)");
}

TEST_F(TweenM3AnimationsTest, MoveToCellKeepsTheWorldDepth)
{
    auto* tile = Engine::GameObject::Create("tile");
    tile->GetTransform().SetPosition({0, 0, -2});
    int done = 0;
    TweenM3Animations::DoTweenMoveToCell(tile->GetTransform(), {1, 2}, 0.2f, [&] { ++done; });
    Step(21, 0.01f);
    EXPECT_EQ(done, 1);
    ExpectNear(tile->GetTransform().Position(), {2.5f * 1.12f, -1.5f * 1.12f, -2});
}

TEST_F(TweenM3AnimationsTest, BuildersNeedAnActiveRound)
{
    manager.ClearAndDeactivate();
    auto* tile = Engine::GameObject::Create("tile");
    EXPECT_THROW(TweenM3Animations::DoMoveTo(tile->GetTransform(), {1, 1, 0}, 0.1f, nullptr), std::logic_error);
    manager.Activate();
}

TEST(TweenM3AnimationsRotateTest, TurnsCounterClockwise)
{
    const Engine::Vector2 v = TweenM3Animations::Rotate({1, 0}, 90.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

} // namespace
