/*
 * Checks what an M3TweenManager does with its tweens when it is cleared, and which errors it
 * throws when called out of turn. The tween service is global, so the fixture resets it before and
 * after each test, and time passes only when a test calls Step. The manager moves from inactive to
 * active and back, and the tests call it in both states.
 */
#include "Game/Scenes/Match3/M3TweenManager.h"

#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace M3TweenManagerTests {

namespace {

using Norvellan::Game::M3TweenManager;

class M3TweenManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Tweens::Reset(); }
    void TearDown() override { Engine::Tweens::Reset(); }

    static void Step(float seconds) { Engine::Tweens::Update(Engine::EUpdateType::Normal, seconds, seconds); }
};

// A finished tween kept alive (auto-kill off, to be restarted) is killed as
// well: left alive it would stay with the tweening service past the round,
// holding what its callbacks hold, and a restart in a later round would run
// unregistered there.
TEST_F(M3TweenManagerTest, ClearingKillsEveryTweenWithoutCompletingAnyAndLetsWhatTheyHoldGo)
{
    M3TweenManager manager;
    manager.Activate();
    int finishedCompletions = 0;
    int runningCompletions = 0;
    auto held = std::make_shared<int>(0);
    // After the reset below, the callback has the last strong reference. The weak pointer
    // therefore shows whether the callback itself was destroyed, not just stopped.
    std::weak_ptr<int> heldByTheFinished = held;
    auto finished = Engine::Tweens::DelayedCall(0.1f, [held] { ++*held; });
    held.reset();
    finished->SetAutoKill(false).OnComplete([&] { ++finishedCompletions; });
    auto running = manager.GetNewSequence();
    running->AppendInterval(1.0f).OnComplete([&] { ++runningCompletions; });
    manager.AddTween(finished);
    // 0.2 s is past the 0.1 s call and short of the 1 s interval, so one tween is finished and the
    // other is halfway.
    Step(0.2f);
    ASSERT_TRUE(finished->IsComplete());
    ASSERT_TRUE(finished->IsActive());
    ASSERT_TRUE(running->IsPlaying());

    manager.ClearAndDeactivate();
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_FALSE(running->IsActive());
    EXPECT_EQ(runningCompletions, 0);
    EXPECT_FALSE(finished->IsActive()) << "a finished tween kept alive is killed too";
    EXPECT_EQ(finishedCompletions, 1) << "and is not completed again";
    EXPECT_EQ(Engine::Tweens::TotalActiveTweens(), 0);
    // The local handles go first, so that they can't keep the tweens alive. The 2 s step would
    // complete the 1 s sequence if the service still ran it.
    finished.reset();
    running.reset();
    Step(2.0f);
    EXPECT_EQ(runningCompletions, 0);
    EXPECT_TRUE(heldByTheFinished.expired()) << "the finished tween's callback still holds its object";
}

TEST_F(M3TweenManagerTest, MisuseThrowsItsMessage)
{
    M3TweenManager manager;
    EXPECT_EQ(M3TweenManager::Instance(), &manager);
    const auto expectError = [](const auto& call, const char* message) {
        try {
            call();
            // Without this line a call that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    expectError([&] { manager.GetNewSequence(); }, "m3TweenManager is not active!");
    expectError([&] { manager.AddTween(Engine::Tweens::DelayedCall(1.0f, [] {})); }, "m3TweenManager is not active!");
    expectError([&] { manager.ClearAndDeactivate(); }, "m3TweenManager is already inactive!");
    manager.Activate();
    expectError([&] { manager.Activate(); }, "m3TweenManager is already active!");
    manager.Dispose();
    EXPECT_EQ(M3TweenManager::Instance(), nullptr);
}

} // namespace

} // namespace M3TweenManagerTests
