/*
 * Checks that shown windows lock the match-3 round and that closing them gives back exactly what
 * they took. A test opens and closes plain test windows through the window core, then compares two
 * counts: the manager's own and the one held by the scene. The scene offers no direct count to
 * these tests, so it is measured by emptying and refilling it. The blocking flag is static and is
 * cleared after each test.
 */
#include "Engines/Match3/Models/M3.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Windows/GameWindowManager.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace GameWindowLockTests {

namespace {

using Norvellan::Game::GameWindowManager;
using Norvellan::Game::Match3Scene;
using Norvellan::Game::WindowManager;
using TestSupport::TestWindow;

// The manager's interaction locks on a match-3 scene.
class GameWindowLockTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        windows = std::make_unique<GameWindowManager>(layer, nullptr);
    }
    void TearDown() override
    {
        // The flag is static and would outlast this fixture, so it is cleared even when a test
        // stopped before doing so itself.
        WindowManager::hasBlockedWindow = false;
        windows.reset();
        scene.reset();
        WindowWorld::TearDown();
    }
    void MakeScene() { scene = std::make_unique<Match3Scene>(Norvellan::Game::ControlLibraryClient{}, [] { return nullptr; }); }
    // The scene's lock count, read by giving every lock back (a removal past
    // the last throws) and taking them again.
    int SceneLocks() const
    {
        if (!scene)
            return 0;
        int count = 0;
        try {
            // The count goes up only after a removal that succeeded. With two locks held, two
            // removals pass and the third throws, which leaves count at 2.
            for (;; ++count)
                scene->RemoveM3RoundInteractionsLock();
        } catch (const std::runtime_error&) {
        }
        // Puts back as many locks as were taken, so measuring leaves the scene as it was and can
        // be repeated within a test.
        for (int i = 0; i < count; ++i)
            scene->AddM3RoundInteractionsLock();
        return count;
    }

    // The window core's operations, which the game's openers hide.
    WindowManager& Core() { return *windows; }

    // The engine object the scene's round needs.
    Norvellan::Match3::M3 engine;
    // Null until MakeScene is called, which lets a test cover a manager that works without a
    // match-3 scene.
    std::unique_ptr<Match3Scene> scene;
    std::unique_ptr<GameWindowManager> windows;
};

TEST_F(GameWindowLockTest, EachShownWindowHoldsOneLockAndGivesBackOnlyItsOwn)
{
    struct Case {
        bool withScene;
        int heldWhileShown;
    };
    // Three windows are opened but two are shown: the active one and the one above it. Each holds
    // one lock, hence 2 with a scene and 0 without.
    for (const Case c : {Case{false, 0}, Case{true, 2}}) {
        if (c.withScene)
            MakeScene();
        TestWindow* active = MakeWindow("Active");
        TestWindow* queued = MakeWindow("Queued");
        TestWindow* above = MakeWindow("Above");
        Core().Open(active, true);
        Core().Open(queued, true);
        Core().Open(above, false);
        Frames(2);
        EXPECT_EQ(windows->M3RoundInteractionLockCount(), c.heldWhileShown) << c.withScene;
        EXPECT_EQ(SceneLocks(), c.heldWhileShown);
        if (c.withScene) {
            EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
        }

        // A queued window never shown took nothing and gives nothing back.
        Core().Close(queued);
        EXPECT_EQ(SceneLocks(), c.heldWhileShown) << c.withScene;
        Core().Close(above);
        Core().Close(above);
        // From 2 locks the window above returns one, which leaves 2 / 2 = 1 for the active window.
        // Had the second close counted too, the result would be 0.
        EXPECT_EQ(SceneLocks(), c.heldWhileShown / 2) << "a second close returns nothing";
        Core().Close(active);
        Frames(2);
        EXPECT_EQ(SceneLocks(), 0);
        EXPECT_EQ(windows->M3RoundInteractionLockCount(), 0);
    }
}

TEST_F(GameWindowLockTest, CloseAllReturnsEveryLockUnlessABlockingWindowIsUp)
{
    MakeScene();
    Core().Open(MakeWindow("A"), false);
    Core().Open(MakeWindow("B"), false);
    Core().Open(MakeWindow("C"), true);
    Frames(2);
    ASSERT_EQ(SceneLocks(), 3);
    WindowManager::hasBlockedWindow = true;
    Core().CloseAllWindows(true, false);
    // With the flag set the call closes nothing that holds a lock, so the same call has to be made
    // again once the flag is cleared.
    EXPECT_EQ(SceneLocks(), 3) << "a blocking window keeps every lock";
    WindowManager::hasBlockedWindow = false;
    Core().CloseAllWindows(true, false);
    EXPECT_EQ(SceneLocks(), 0);
    EXPECT_EQ(windows->M3RoundInteractionLockCount(), 0);
}

TEST_F(GameWindowLockTest, ALockOnASceneSinceGoneIsNotTakenFromTheNextScene)
{
    MakeScene();
    TestWindow* window = MakeWindow("A");
    Core().Open(window, false);
    Frames(2);
    ASSERT_EQ(SceneLocks(), 1);
    // The lock goes away with its scene while the window stays open. The new scene starts at 0, so
    // closing the window must not try to remove a lock there.
    scene.reset();
    MakeScene();
    // A removal without an addition would throw "M3 round interaction lock error!".
    EXPECT_NO_THROW(Core().Close(window));
    EXPECT_EQ(SceneLocks(), 0);
    EXPECT_EQ(windows->M3RoundInteractionLockCount(), 0);
}

} // namespace

} // namespace GameWindowLockTests
