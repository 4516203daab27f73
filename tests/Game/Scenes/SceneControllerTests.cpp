/*
 * Checks the life cycle of a single scene and the static controller that tracks, loads and
 * switches scenes. Test scenes write their hooks and events to a journal or count their inits, so
 * the tests can compare order and number of calls. Loads are processes: Execute starts them, and a
 * load from the engine needs app frames before its scene component is found and initialised. The
 * controller and the engine's scene manager keep static state, which the fixture resets around
 * every test. Within a test the controller's registry carries over from step to step, so each
 * activation relies on the deactivation before it.
 */
#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/HardcoreEventScene.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/LocationSceneStorage.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/SceneController.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SceneControllerTests {

namespace {

using namespace Norvellan::Game;
using Norvellan::Core::Process;
using Journal = std::vector<std::string>;

// Writes each hook and event to the journal in the order it happens. The journal is held by
// reference and must outlive the scene; the tests use the fixture's, which outlives their local
// scenes.
class RecordingScene final : public BaseScene {
public:
    RecordingScene(std::string name, Journal& journal) : BaseScene(std::move(name)), _journal(journal)
    {
        // Added in the constructor, these listeners come before any that a test adds, so
        // "OnActivate" stands ahead of a test's own entry for the same event.
        OnActivate.Add([this] { _journal.push_back("OnActivate"); });
        OnDeactivate.Add([this] { _journal.push_back("OnDeactivate"); });
    }

protected:
    std::unique_ptr<Process> PerformCreateInitProcess() override
    {
        _journal.push_back("init");
        return Norvellan::Core::ProcessFactory::CreateEmpty();
    }
    // The suffix records the flag as the hook sees it. The expected "activate(active)" and
    // "deactivate(active)" mean that the flag is set before the activation hook and cleared only
    // after the deactivation hook.
    void PerformActivate() override { _journal.push_back(IsActive() ? "activate(active)" : "activate"); }
    void PerformDeactivate() override { _journal.push_back(IsActive() ? "deactivate(active)" : "deactivate"); }
    void PerformDispose() override { _journal.push_back("dispose"); }

private:
    Journal& _journal;
};

// The hardcore event scene as a loaded engine scene carries it.
int g_hardcoreInits = 0;

// The engine scene creates this component without arguments, so it cannot be handed a journal; it
// counts its inits in a global instead, which SetUp sets back to 0.
class TestHardcoreScene final : public HardcoreEventScene {
protected:
    std::unique_ptr<Process> PerformCreateInitProcess() override
    {
        ++g_hardcoreInits;
        return Norvellan::Core::ProcessFactory::CreateEmpty();
    }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    // Unloading the engine scene here is what lets the controller's slot read empty after a
    // disposal, so that a new load can start.
    void PerformDispose() override { UnloadOwnScene(); }
};

class SceneControllerTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::SceneManager::Reset();
        SceneController::ResetForTests();
        g_hardcoreInits = 0;
    }
    void TearDown() override
    {
        // The reverse of SetUp: the controller is reset while the engine scenes it refers to are
        // still there, and the base fixture goes last.
        SceneController::ResetForTests();
        Engine::SceneManager::Reset();
        JugglerFixture::TearDown();
    }

    // Runs the process over the frames its loads need.
    bool Run(Process& process)
    {
        process.Execute();
        // At most five frames, so a load that stops on an error ends in false instead of looping
        // for good.
        for (int frame = 0; frame < 5 && process.CurrentState() != Process::State::Complete; ++frame)
            app->StepFrame(0.02f);
        return process.CurrentState() == Process::State::Complete;
    }

    Journal journal;
    TestSupport::LogCapture log;
};

TEST_F(SceneControllerTest, TheLifeCycleRunsEachHookOnceAndInItsOrder)
{
    RecordingScene scene("Scene", journal);
    // The init hook runs when the process reaches it, not when it is made.
    auto init = scene.CreateInitProcess();
    EXPECT_TRUE(journal.empty());
    init->Execute();
    EXPECT_EQ(init->CurrentState(), Process::State::Complete);

    // A missing callback is allowed; the second call shows that a given one is called before the
    // method returns.
    scene.PrepareToActivate(nullptr);
    bool prepared = false;
    scene.PrepareToActivate([&prepared] { prepared = true; });
    EXPECT_TRUE(prepared);
    // Deactivating a scene that is not active and activating one that already is leave no entry,
    // so the journal below holds one pair only.
    scene.Deactivate();
    scene.Activate();
    scene.Activate();
    EXPECT_TRUE(scene.IsActive());
    // Disposing an active scene deactivates it first. On the way in the hook runs before the
    // event, on the way out the event runs before the hook.
    scene.Dispose();
    EXPECT_FALSE(scene.IsActive());
    EXPECT_EQ(journal, (Journal{"init", "activate(active)", "OnActivate", "OnDeactivate", "deactivate(active)",
                                "dispose"}));

    // Disposing an inactive scene only disposes it.
    journal.clear();
    scene.Dispose();
    EXPECT_EQ(journal, (Journal{"dispose"}));
}

TEST_F(SceneControllerTest, TheRegistryFollowsTheScenesBeforeTheirHooksRun)
{
    LocationScene location(2);
    RecordingScene level("Match3", journal);
    RecordingScene showroom("ShowroomEvent", journal);
    EXPECT_EQ(location.SceneName(), "location_2");
    EXPECT_EQ(location.GetCurrentState(), "Idle");
    // The registry is set when the hooks see the scene.
    level.OnActivate.Add([&] { journal.push_back(SceneController::CurrentScene() == &level ? "current" : "?"); });
    // By the time this event fires, the scene being left is already registered as the previous
    // one.
    level.OnDeactivate.Add([&] { journal.push_back(SceneController::PreviousScene() == &level ? "previous" : "?"); });

    SceneController::ActivateScene(&location);
    EXPECT_EQ(SceneController::CurrentLocation(), &location);
    EXPECT_TRUE(SceneController::IsLocationScene(&location));
    EXPECT_FALSE(SceneController::IsLocationScene(&level));
    EXPECT_FALSE(SceneController::IsLocationScene(nullptr));
    // Leaving a location clears the current entries but keeps the last location and its id, which
    // the log and the later checks rely on.
    SceneController::DeactivateScene(&location);
    EXPECT_EQ(SceneController::CurrentScene(), nullptr);
    EXPECT_EQ(SceneController::CurrentLocation(), nullptr);
    EXPECT_EQ(SceneController::LastLocationId(), 2);
    EXPECT_EQ(SceneController::LastLocationScene(), &location);

    SceneController::ActivateScene(&level);
    EXPECT_EQ(SceneController::CurrentLocation(), nullptr);
    // During a level the log names where the player plays from.
    EXPECT_EQ(SceneController::SceneForLog(), &location);
    SceneController::DeactivateScene(&level);
    // Both entries can differ: the level becomes the previous scene, while the non-Match3 entry
    // stays at the location. The showroom below, of the same class but another name, does replace
    // it.
    EXPECT_EQ(SceneController::PreviousScene(), &level);
    EXPECT_EQ(SceneController::PreviousNonMatch3Scene(), &location);
    EXPECT_EQ(journal, (Journal{"activate(active)", "OnActivate", "current", "OnDeactivate", "previous", "deactivate(active)"}));

    // Null and inactive scenes change nothing.
    SceneController::DeactivateScene(&level);
    SceneController::DeactivateScene(nullptr);
    SceneController::ActivateScene(nullptr);
    EXPECT_EQ(SceneController::PreviousScene(), &level);
    SceneController::ActivateScene(&showroom);
    EXPECT_EQ(SceneController::SceneForLog(), &showroom);
    SceneController::DeactivateScene(&showroom);
    EXPECT_EQ(SceneController::PreviousNonMatch3Scene(), &showroom);
}

TEST_F(SceneControllerTest, AFixedSceneLoadsOnceAndAgainAfterItsDisposal)
{
    // Three roots, two of them with a scene component. "Light" has none and is passed over, "Root"
    // is taken as the first match, and "Other" is never initialised, which keeps the init count at
    // 1.
    Engine::SceneManager::RegisterScene(HardcoreEventScene::SCENE_NAME, [](Engine::Scene&) {
        Engine::GameObject::Create("Light");
        Engine::GameObject::Create("Root")->AddComponent<TestHardcoreScene>();
        Engine::GameObject::Create("Other")->AddComponent<TestHardcoreScene>();
    });
    auto load = SceneController::GetLoadHardcoreEventSceneProcess();
    load->Execute();
    // Execute only starts the engine load. Its step weighs 7 of 88 in all and is expected at 0.9
    // of its way, so the progress is 6.3 / 88, about 0.072.
    EXPECT_EQ(load->CurrentState(), Process::State::InProgress);
    // The engine load (7 of 7 + 1 + 80) is under way.
    EXPECT_NEAR(load->GetProgress(), 7.0f * 0.9f / 88.0f, 1e-4f);
    app->StepFrame(0.02f);
    ASSERT_EQ(load->CurrentState(), Process::State::Complete);
    HardcoreEventScene* scene = SceneController::HardcoreEventScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetGameObject().Name(), "Root");
    EXPECT_EQ(g_hardcoreInits, 1);
    EXPECT_EQ(scene->GetRootGameObjects().size(), 3u);

    // Loaded: the process completes at once and initialises nothing again.
    auto again = SceneController::GetLoadHardcoreEventSceneProcess();
    again->Execute();
    EXPECT_EQ(again->CurrentState(), Process::State::Complete);
    EXPECT_EQ(g_hardcoreInits, 1);

    // The disposal unloads the engine scene: the slot reads empty and the
    // next request loads it anew.
    scene->Dispose();
    EXPECT_EQ(SceneController::HardcoreEventScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(HardcoreEventScene::SCENE_NAME), nullptr);
    // A fresh load builds new objects, so the new component is initialised too and the count goes
    // to 2.
    auto third = SceneController::GetLoadHardcoreEventSceneProcess();
    EXPECT_TRUE(Run(*third));
    EXPECT_NE(SceneController::HardcoreEventScene(), nullptr);
    EXPECT_EQ(g_hardcoreInits, 2);
}

TEST_F(SceneControllerTest, ALoadedSceneWithoutASceneComponentStopsItsLoad)
{
    Engine::SceneManager::RegisterScene(HardcoreEventScene::SCENE_NAME, [](Engine::Scene&) {
        Engine::GameObject::Create("Light");
        // Children are not searched.
        Engine::GameObject::Create("Child", &Engine::GameObject::Create("Root")->GetTransform())
            ->AddComponent<TestHardcoreScene>();
    });
    auto load = SceneController::GetLoadHardcoreEventSceneProcess();
    // The error does not come out of Run: it goes to the log as an exception and the process never
    // completes. An unknown scene name, at the end of this test, throws straight from Execute.
    EXPECT_FALSE(Run(*load));
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "BaseScene component not found in loaded scene: HardcoreEvent"), 1);
    EXPECT_EQ(SceneController::HardcoreEventScene(), nullptr);
    EXPECT_EQ(g_hardcoreInits, 0);
    // An unknown scene fails at once.
    EXPECT_THROW(SceneController::LoadScene("Nowhere")->Execute(), std::runtime_error);
}

TEST_F(SceneControllerTest, PreparingANullSceneIsLoggedAndNothingIsCalled)
{
    bool called = false;
    SceneController::PrepareSceneToActivate(nullptr, [&called] { called = true; });
    // Without a storage no location is known either.
    SceneController::PrepareLocationSceneToActivate(1, [&called] { called = true; });
    // Neither callback runs, so a caller waiting for one gets no answer. Both calls end in the
    // same warning, which is why it is counted twice.
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "Can't PrepareSceneToActivate, scene is null or SceneController already disposed"),
              2);
}

TEST_F(SceneControllerTest, LocationsLoadFromTheirScenesIntoTheStorageAndLeaveWithIt)
{
    // The id is captured by value because the builder runs at load time, after this loop is over.
    // Location 1 carries the QuillmereScene component, location 2 a plain LocationScene.
    for (int id : {1, 2})
        Engine::SceneManager::RegisterScene(LocationScene::GetSceneName(id), [id](Engine::Scene&) {
            Engine::GameObject::Create("Rooms");
            auto* root = Engine::GameObject::Create("Scene");
            if (id == 1)
                root->AddComponent<QuillmereScene>();
            else
                root->AddComponent<LocationScene>();
        });
    Engine::Transform* dialogue = &Engine::GameObject::Create("Dialogues")->GetTransform();
    SceneController::Initialize(dialogue, nullptr);
    // Asking for a process loads nothing by itself: this one is dropped without being run, and the
    // next request still has to load the location.
    EXPECT_EQ(SceneController::GetLoadLocationSceneProcess(2) != nullptr, true);
    auto load = SceneController::GetLoadLocationSceneProcess(2);
    ASSERT_TRUE(Run(*load));
    LocationScene* second = SceneController::GetLocationScene(2);
    ASSERT_NE(second, nullptr);
    // The component was added without an id, so its id, its name and the dialogue layer must have
    // been set in the course of the load.
    EXPECT_EQ(second->LocationId(), 2);
    EXPECT_EQ(second->SceneName(), "location_2");
    EXPECT_EQ(second->DialogueLayer(), dialogue);
    EXPECT_EQ(SceneController::QuillmereScene(), nullptr);
    auto main = SceneController::GetLoadLocationSceneProcess(1);
    ASSERT_TRUE(Run(*main));
    ASSERT_NE(SceneController::QuillmereScene(), nullptr);

    // A stored location loads at once; activation shows its objects.
    auto again = SceneController::GetLoadLocationSceneProcess(2);
    again->Execute();
    EXPECT_EQ(again->CurrentState(), Process::State::Complete);
    bool prepared = false;
    SceneController::PrepareLocationSceneToActivate(2, [&prepared] { prepared = true; });
    EXPECT_TRUE(prepared);
    SceneController::ActivateScene(second);
    // "Rooms" was created first and is a root of its own, not the object with the component, so
    // this shows that activation reaches the scene's other roots.
    Engine::GameObject* rooms = second->GetRootGameObjects().front();
    EXPECT_TRUE(rooms->ActiveSelf());
    SceneController::DeactivateScene(second);
    EXPECT_FALSE(rooms->ActiveSelf());

    // Disposing the controller disposes the locations with their scenes.
    SceneController::Dispose();
    // The location pointers taken above, second and rooms, must not be used from here on. The
    // controller drops its own pointer to the last location but keeps the id, a plain number.
    EXPECT_EQ(SceneController::GetLocationSceneStorage(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("location_1"), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("location_2"), nullptr);
    EXPECT_EQ(SceneController::LastLocationScene(), nullptr);
    EXPECT_EQ(SceneController::LastLocationId(), 2);
}

TEST_F(SceneControllerTest, SwitchingLocationStartsATransitionOnlyWhenOneIsNeeded)
{
    // Records the transitions that SwitchLocation asks for without carrying them out, so location
    // 2 needs no registered scene here.
    TestSupport::TestApp root;
    Engine::SceneManager::RegisterScene("location_1", [](Engine::Scene&) {
        Engine::GameObject::Create("Scene")->AddComponent<QuillmereScene>();
    });
    SceneController::Initialize(nullptr, nullptr);
    auto load = SceneController::GetLoadLocationSceneProcess(1);
    ASSERT_TRUE(Run(*load));
    // Counts the callbacks: 1 for the location already shown, 2 after the request during a level,
    // still 2 while a transition is pending, and 3 once it reports back.
    int done = 0;
    SceneController::ActivateScene(SceneController::QuillmereScene());
    // The location shown already.
    SceneController::SwitchLocation(1, [&done] { ++done; });
    EXPECT_EQ(done, 1);
    // During a level.
    RecordingScene level("Match3", journal);
    SceneController::DeactivateScene(SceneController::QuillmereScene());
    SceneController::ActivateScene(&level);
    SceneController::SwitchLocation(2, [&done] { ++done; });
    // A request without a callback is accepted as well; during a level it neither raises the count
    // nor starts a transition.
    SceneController::SwitchLocation(3, nullptr);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(root.locationStarts.empty());
    // From the location to another one: the application moves, and calls back later.
    SceneController::DeactivateScene(&level);
    SceneController::ActivateScene(SceneController::QuillmereScene());
    SceneController::SwitchLocation(2, [&done] { ++done; });
    EXPECT_EQ(done, 2);
    ASSERT_EQ(root.locationStarts.size(), 1u);
    EXPECT_EQ(root.locationStarts[0].locationId, 2);
    EXPECT_EQ(root.locationStarts[0].quest, nullptr);
    // The test plays the application's part and finishes the transition by hand; only then does
    // the caller's callback run.
    root.locationStarts[0].onDone();
    EXPECT_EQ(done, 3);
}

} // namespace

} // namespace SceneControllerTests
