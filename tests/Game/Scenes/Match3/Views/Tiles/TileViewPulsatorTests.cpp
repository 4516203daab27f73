#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"

#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TileViewPulsatorTests {

namespace {

using Norvellan::Game::PulsatorSettings;
using Norvellan::Game::TileViewPulsator;
using Axis = TileViewPulsator::AxisData;

TEST(TileViewPulsatorTest, AnImpulseSwingsOutBackThroughRestAndDiesDownAtTheSlowdownRate)
{
    Axis axis;
    axis.AddImpulse(1.0f);
    EXPECT_TRUE(axis.needUpdates);
    EXPECT_FLOAT_EQ(axis.Acceleration(), -7.0f);
    EXPECT_FLOAT_EQ(axis.EndTime(), 2.0f / 7.0f);
    axis.Update(1.0f / 7.0f);
    EXPECT_NEAR(axis.pos, 1.0f / 14.0f, 1e-6f) << "the top of the swing";
    // Just past rest: the other way at 0.4 of the speed, pulled back by +7 a unit.
    axis.Update(1.0f / 7.0f + 1e-4f);
    EXPECT_NEAR(axis.Velocity(), -0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(axis.Acceleration(), 7.0f);
    EXPECT_LT(axis.pos, 0.0f);
    // Each swing is 0.4 as long; one under 0.01 s ends the wobble at rest.
    int swings = 0;
    while (axis.needUpdates && swings < 100) {
        axis.Update(axis.EndTime());
        ++swings;
    }
    EXPECT_FALSE(axis.needUpdates);
    EXPECT_EQ(axis.pos, 0.0f);
    EXPECT_EQ(axis.Velocity(), 0.0f);
    EXPECT_LT(swings, 10);
}

// A slow frame (the window takes up to 0.25 s) may span several swings: the
// wobble stays within its first swing and comes to rest when it would have
// at a smooth frame rate.
TEST(TileViewPulsatorTest, LongFramesNeitherThrowTheWobbleOutOfItsSwingNorProlongIt)
{
    // The first swing peaks at v² / (2 × 7v) = 1/14; the swings last
    // 2/7 s × (1 + 0.4 + 0.4² + 0.4³), the next being under 0.01 s.
    constexpr float PEAK = 1.0f / 14.0f;
    constexpr float AT_REST_AFTER = 2.0f / 7.0f * (1.0f + 0.4f + 0.16f + 0.064f);
    for (const float frame : {1.0f / 60.0f, 0.1f, 0.15f, 0.2f, 0.25f}) {
        Axis axis;
        axis.AddImpulse(1.0f);
        float largest = 0.0f;
        float passed = 0.0f;
        while (axis.needUpdates && passed < 3.0f) {
            axis.Update(frame);
            passed += frame;
            largest = std::max(largest, std::fabs(axis.pos));
        }
        EXPECT_LE(largest, PEAK + 1e-5f) << "frames of " << frame << " s";
        EXPECT_FALSE(axis.needUpdates) << "frames of " << frame << " s";
        EXPECT_LT(passed, AT_REST_AFTER + frame) << "frames of " << frame << " s";
    }
}

TEST(TileViewPulsatorTest, ImpulsesAgainstTheMotionSlowItOthersReplaceTheVelocityAndTinyOnesAreIgnored)
{
    struct Case {
        float first;
        float second;
        float velocity;
    };
    for (const Case& c : {Case{0.8f, -0.5f, 0.3f}, Case{0.8f, 0.5f, 0.5f}, Case{-0.8f, 0.5f, -0.3f}}) {
        Axis axis;
        axis.AddImpulse(c.first);
        axis.AddImpulse(c.second);
        EXPECT_NEAR(axis.Velocity(), c.velocity, 1e-6f) << c.first << " then " << c.second;
    }
    Axis resting;
    resting.AddImpulse(0.0005f);
    EXPECT_FALSE(resting.needUpdates);
    // Cancelling the motion exactly leaves it as it was.
    Axis moving;
    moving.AddImpulse(0.5f);
    moving.AddImpulse(-0.5f);
    EXPECT_FLOAT_EQ(moving.Velocity(), 0.5f);
}

TEST(TileViewPulsatorTest, TheTargetMovesAndScalesWithItsAxesAndTheSceneMayRetuneThePull)
{
    Engine::SceneManager::Reset();
    Engine::Transform& target = Engine::GameObject::Create("content")->GetTransform();
    TileViewPulsator pulsator(&target);
    pulsator.AddImpulse(0.0f, -1.5f, {0.0f, 0.0f, 0.0f});
    pulsator.AddScaleImpulse(0.5f, -0.35f);
    pulsator.Step(0.05f);
    EXPECT_EQ(target.LocalPosition().x, 0.0f);
    EXPECT_LT(target.LocalPosition().y, 0.0f);
    EXPECT_GT(target.LocalScale().x, 1.0f);
    EXPECT_LT(target.LocalScale().y, 1.0f);
    {
        PulsatorSettings settings;
        settings.acc = 14.0f;
        Axis axis;
        axis.AddImpulse(1.0f);
        EXPECT_FLOAT_EQ(axis.EndTime(), 1.0f / 7.0f);
    }
    EXPECT_FLOAT_EQ(PulsatorSettings::Current().acc, 7.0f);
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace TileViewPulsatorTests
