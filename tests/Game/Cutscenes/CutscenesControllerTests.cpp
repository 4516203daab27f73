/*
 * Checks when a test cutscene calls back: after its timeline has run out, or within the call when
 * there is no timeline or the controller was disposed of first. One table drives the cases, each
 * with its own object and controller, and each must end with exactly one call.
 */
#include "Animation/Timeline.h"
#include "Animation/TimelinePlayer.h"
#include "Game/Cutscenes/CutscenesController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace CutscenesControllerTests {

namespace {

using namespace Norvellan;

// Resetting the scene on both sides keeps the game objects made here from reaching another test.
class CutscenesControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::SceneManager::Reset(); }
    void TearDown() override { Engine::SceneManager::Reset(); }
};

// The test cutscene's done callback: once it has played to its end, and at
// once when there is nothing to play, so that a caller waiting on it goes on.
TEST_F(CutscenesControllerTest, ATestCutsceneCallsBackAtItsEndOrAtOnceWhenNothingPlays)
{
    const struct {
        const char* what;
        bool timeline;
        bool disposedFirst;
        int callsAtOnce;
    } cases[] = {
        {"a timeline plays to its end", true, false, 0},
        {"no timeline", false, false, 1},
        {"no timeline player left", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* object = Engine::GameObject::Create("director");
        Engine::TimelinePlayer* director = object->AddComponent<Engine::TimelinePlayer>();
        Game::CutscenesController controller(*director);
        controller.Activate();
        if (c.disposedFirst)
            controller.Dispose();
        int calls = 0;
        controller.PlayTestCutSceneDebug(
            c.timeline ? Engine::Timeline::Parse(R"({"duration": 1, "tracks": []})") : nullptr, [&calls] { ++calls; });
        EXPECT_EQ(calls, c.callsAtOnce);
        // The null check covers the disposed case. An update of 1.5 s passes the timeline's
        // duration of 1 in one step.
        if (Engine::TimelinePlayer* playing = controller.Director(); playing && c.timeline) {
            playing->Update(1.5f);
            EXPECT_FALSE(playing->IsPlaying());
        }
        EXPECT_EQ(calls, 1) << "once, never again";
        // In the disposed case this is the second Dispose, which the controller has to bear.
        controller.Dispose();
    }
}

} // namespace

} // namespace CutscenesControllerTests
