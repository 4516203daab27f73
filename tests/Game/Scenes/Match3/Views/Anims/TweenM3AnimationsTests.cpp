/*
 * Runs the match-3 tile and goal animations frame by frame and checks where things are at chosen
 * moments. The first tests cover the plain geometry behind the flights; most others build an
 * animation through TweenM3Animations, push time forward with Step and then read positions,
 * scales, colours and the done counter. Tween time moves only through Step, so a number of frames
 * stands for a fixed duration. Building a tween needs an active M3TweenManager, which the fixture
 * switches on before a test and clears after it.
 */
#include "Game/Scenes/Match3/Views/Anims/AnimationCalculateHelper.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"

#include "Core/Random.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Ui/Image.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TweenM3AnimationsTests {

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
    // The result lies R away from p0 on the line through both points, measured in x and y only:
    // towards p1 when belongsSegment is true, away from it otherwise. From (3, 4) to the origin, R
    // = 5 gives (0, 0) or (6, 8). Depth comes from p0. When both points coincide in x and y there
    // is no direction, and the last case goes straight down: y = 1 - 2 = -1.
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

// The third argument is shifted sideways and keeps its own depth. For these flights, each 10 long,
// the shift is 4: travelling up moves it to x = 4, travelling down to x = -4.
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
    // Halfway, the ends weigh 0.25 each and the middle point 0.5: x = 0.5 * 2 + 0.25 * 4 = 2 and y
    // = 0.5 * 2 = 1.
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
        // Taken down in the reverse order of SetUp, so the tweens are gone before the objects they
        // move are reset.
        manager.ClearAndDeactivate();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
    }
    // Some tests step one frame beyond a deadline, such as 21 frames of 0.01 s for a 0.2 s move,
    // because the repeated float sums may fall just short of it.
    static void Step(int frames, float seconds)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Tweens::Update(Engine::EUpdateType::Normal, seconds, seconds);
    }

    // Random draws in the middle of their range.
    class CentreRandom final : public Engine::IRandomSource {
    public:
        int Range(int minInclusive, int maxExclusive) override { return (minInclusive + maxExclusive) / 2; }
        float Range(float minInclusive, float maxInclusive) override { return (minInclusive + maxInclusive) * 0.5f; }
    };

    Game::M3TweenManager manager;
    CentreRandom centre;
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
    // This makes 79 frames, just before the end; the next three reach 0.82 s, so the whole combo
    // takes about 0.8 s.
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
    // Cell {1, 2} is row 1, column 2, with cells 1.12 wide and rows counted downwards: x = 2.5 *
    // 1.12 = 2.8, y = -1.5 * 1.12 = -1.68. The z of -2 stays as it was.
    ExpectNear(tile->GetTransform().Position(), {2.5f * 1.12f, -1.5f * 1.12f, -2});
}

TEST_F(TweenM3AnimationsTest, AGoalFlightLeavesToTheRightAndFadesItsImageOrThroughTheHandler)
{
    Engine::Random::SetSource(&centre);
    struct Case {
        bool withImage;
        bool withHandler;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "image " << c.withImage << ", handler " << c.withHandler);
        auto* element = Engine::GameObject::Create("element");
        element->GetTransform().SetPosition({2, -3, 0});
        auto* image = c.withImage ? element->AddComponent<Engine::Image>() : nullptr;
        std::vector<float> handled;
        TweenM3Animations::FadeHandler handler;
        if (c.withHandler)
            handler = [&handled](Engine::Transform&, float alpha) { handled.push_back(alpha); };
        int done = 0;
        // The goal lies up and to the left, the direction is zero: the flight
        // still starts towards the right.
        TweenM3Animations::DoMoveImageToCondition(element->GetTransform(), image, {-4, 6, 0}, 1.0f, {0, 0, 0},
                                                  [&done] { ++done; }, handler);
        // The handler gets full opacity while the flight is being built, before the first frame.
        if (c.withHandler) {
            EXPECT_EQ(handled, std::vector<float>{1.0f});
        }
        Step(10, 0.01f);
        EXPECT_GT(element->GetTransform().Position().x, 2.0f);
        // 80 frames are now done. With a flight of 1 s and a fade of 0.16 s, fading starts at 0.84
        // s, so the image is still opaque.
        Step(70, 0.01f);
        if (image) {
            EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f) << "the fade starts 0.16 s before the end";
        }
        Step(21, 0.01f);
        EXPECT_EQ(done, 1);
        ExpectNear(element->GetTransform().Position(), {-4, 6, 0});
        if (image) {
            EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
        }
        if (c.withHandler) {
            ASSERT_GT(handled.size(), 2u);
            EXPECT_FLOAT_EQ(handled.back(), 0.0f);
        }
    }
    // The source is shared beyond this test, and centre is destroyed with the fixture, so its
    // pointer must not stay set.
    Engine::Random::SetSource(nullptr);
}

TEST_F(TweenM3AnimationsTest, AFollowEndsOnItsTargetOnceWhetherTheTargetMovesOrNot)
{
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "still");
        auto* element = Engine::GameObject::Create("element");
        auto* goal = Engine::GameObject::Create("goal");
        goal->GetTransform().SetPosition({3, 1, 0});
        int done = 0;
        auto [move, fade] =
            TweenM3Animations::DoFollow(element->GetTransform(), nullptr, goal->GetTransform(), 0.5f, [&done] { ++done; });
        EXPECT_EQ(move->Id(), "TweenM3Animations::DoFollow");
        for (int i = 0; i < 60; ++i) {
            // The goal is moved before the step, so the fiftieth frame, with i = 49, sees it at x
            // = 3 - 0.02 * 49 = 2.02.
            if (moving)
                goal->GetTransform().SetPosition({3.0f - 0.02f * static_cast<float>(i), 1, 0});
            Step(1, 0.01f);
            if (i == 48) {
                EXPECT_EQ(done, 0);
            }
        }
        // Ten more frames have run since the end, in which a moving goal went on to x = 1.82, yet
        // the callback ran once and the element stayed.
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(move->IsActive());
        // It landed where the target was in the frame the chase ended.
        ExpectNear(element->GetTransform().Position(), moving ? Vector3{3.0f - 0.02f * 49.0f, 1, 0} : Vector3{3, 1, 0});
    }
}

TEST_F(TweenM3AnimationsTest, AShadowDropsFollowsTheElementAndFadesOut)
{
    auto* holder = Engine::GameObject::Create("shadow holder");
    auto* shadowObject = Engine::GameObject::Create("shadow", &holder->GetTransform());
    auto* shadow = shadowObject->AddComponent<Engine::Image>();
    shadow->SetColor({0, 0, 0, 0});
    auto* element = Engine::GameObject::Create("element");
    element->GetTransform().SetPosition({1, 2, 0});
    // The holder takes the element's world position while the shadow moves inside the holder, so
    // its offset is read as a local position. For a 1 s flight the alpha is 0.6 at 0.2 s and has
    // fallen to 0.4 at 0.25 s, with the offset at (84, -84); by the end both are back at zero.
    TweenM3Animations::DoShadow(*shadow, element->GetTransform(), 1.0f);
    Step(20, 0.01f);
    EXPECT_NEAR(shadow->GetColor().a, 0.6f, 1e-4f);
    element->GetTransform().SetPosition({2, 3, 0});
    Step(5, 0.01f);
    ExpectNear(shadowObject->GetTransform().LocalPosition(), {84, -84, 0});
    EXPECT_NEAR(shadow->GetColor().a, 0.4f, 1e-4f);
    ExpectNear(holder->GetTransform().Position(), {2, 3, 0});
    Step(76, 0.01f);
    ExpectNear(shadowObject->GetTransform().LocalPosition(), {0, 0, 0});
    EXPECT_NEAR(shadow->GetColor().a, 0.0f, 1e-4f);
}

TEST_F(TweenM3AnimationsTest, AConditionEffectRidesOnTheElementAndGoesBackToItsPool)
{
    auto* container = Engine::GameObject::Create("pools");
    container->SetActive(false);
    Game::M3PoolContext pools;
    pools.pooledGameObjectContainer = &container->GetTransform();
    Game::ByActivationM3GfxAnimationPool pool(
        [](Engine::Transform* parent) { return Engine::GameObject::Create("glow", parent); }, 0.5f, nullptr);
    auto* board = Engine::GameObject::Create("board");
    Game::M3GfxAnimation* glow = pool.GetInstance(&board->GetTransform());
    auto* element = Engine::GameObject::Create("element");
    element->GetTransform().SetPosition({1, 1, 0});
    TweenM3Animations::DoConditionEffect(*glow, element->GetTransform(), 0.3f);
    EXPECT_TRUE(glow->Display()->GetGameObject().ActiveSelf());
    ExpectNear(glow->Display()->Position(), {1, 1, 0});
    element->GetTransform().SetPosition({2, 0, 0});
    Step(10, 0.01f);
    ExpectNear(glow->Display()->Position(), {2, 0, 0});
    EXPECT_FALSE(glow->IsInPool());
    // 31 frames pass the 0.3 s duration, and the effect has gone back by itself: the test does not
    // release it.
    Step(21, 0.01f);
    EXPECT_TRUE(glow->IsInPool());
    pools.DisposeAllInstancesOfAllPools();
}

// Without a loaded round every cell counts as hidden: nothing moves until
// the jump to the target's centre halfway, and the callback comes at the end.
TEST_F(TweenM3AnimationsTest, AConveyorJumpBetweenHiddenCellsOnlyJumps)
{
    auto* box = Engine::GameObject::Create("box");
    box->GetTransform().SetPosition({0.56f, -0.56f, 0});
    int done = 0;
    const auto sequence = TweenM3Animations::DoTweenElementBetweenConveyorEdges(
        box->GetTransform(), {0, 0}, {3, 4}, Match3Core::GridDir::RIGHT, Match3Core::GridDir::DOWN, 0.4f,
        [&done] { ++done; });
    EXPECT_EQ(sequence->Id(), "TweenM3Animations::DoTweenElementBetweenConveyorEdges");
    // 0.19 s is just before the halfway point of 0.4 s; two frames later it is passed and the box
    // stands in row 3, column 4: x = 4.5 * 1.12 = 5.04, y = -3.5 * 1.12 = -3.92.
    Step(19, 0.01f);
    ExpectNear(box->GetTransform().Position(), {0.56f, -0.56f, 0});
    Step(2, 0.01f);
    ExpectNear(box->GetTransform().Position(), {4.5f * 1.12f, -3.5f * 1.12f, 0});
    EXPECT_EQ(done, 0);
    Step(20, 0.01f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenM3AnimationsTest, BuildersNeedAnActiveRound)
{
    manager.ClearAndDeactivate();
    auto* tile = Engine::GameObject::Create("tile");
    EXPECT_THROW(TweenM3Animations::DoMoveTo(tile->GetTransform(), {1, 1, 0}, 0.1f, nullptr), std::logic_error);
    // Switched on again so TearDown clears an active manager, as after the other tests.
    manager.Activate();
}

TEST(TweenM3AnimationsRotateTest, TurnsCounterClockwise)
{
    // The angle is in degrees: a quarter turn takes the x axis to the y axis.
    const Engine::Vector2 v = TweenM3Animations::Rotate({1, 0}, 90.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

} // namespace

} // namespace TweenM3AnimationsTests
