/*
 * Takes a location's scene through loading, visits and disposal, with its art package downloaded
 * from a static test host or the scene built in code. A load process preloads the package, loads
 * the scene and runs its init, which hands the scene's objects to the camera and decor controllers
 * and loads the states; the storage keeps the scene for later loads. The fixture makes those
 * managers before the storage and disposes the storage before them. Windows stay unanswered until
 * a test answers them, and downloads move on as frames are pumped. A second fixture adds a fuller
 * scene for visits, levels and cutscenes.
 */
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Scenes/Location/AdditionalScene.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/CurtainController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/LocationSceneStorage.h"
#include "Game/Scenes/Location/QuestsCutscenesController.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/ContentHostFixture.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"
#include "Support/TestApp.h"
#include "Tween/TweenDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LocationSceneLoadTests {

namespace {

using namespace Norvellan;
using Fault = QmTest::TestServer::EStaticFault;
using State = Core::Process::State;

// Reports a connection whatever the state of the machine's network, so an internet alert in these
// tests comes from a failed download.
class Online final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// The scene name, the served paths and the expected log texts below spell this id out, so it
// cannot be changed alone.
constexpr int LOCATION = 2;

// The roots of a small location scene: rooms with one decor, the two cutscene
// cameras and the scene component.
const char* const LOCATION_SCENE = R"({"name": "location_2", "children": [
    {"name": "Rooms", "children": [{"name": "Lobby", "children": [{"name": "Decor", "children": [{"name": "Decor_1"}]}]}]},
    {"name": "CutSceneCamera", "active": false, "components": [{"type": "Camera", "size": 3.6}]},
    {"name": "SecondaryCutSceneCamera", "active": false, "components": [{"type": "Camera", "size": 3.6}]},
    {"name": "Scene", "components": [{"type": "AdditionalScene"}]}]})";

// Location 2 of the shipped library, served from the static host, with
// the location managers the start-up makes.
class LocationSceneLoadTest : public TestSupport::ContentHostFixtureOn<TestSupport::PlayerWorld> {
protected:
    // The steps build on each other: the base brings the app that the tween driver takes and the
    // frames run on, the assets helper is waited for before the assets controller is made, and the
    // location's record is looked up only after Start.
    void SetUp() override
    {
        ContentHostFixtureOn::SetUp();
        TestSupport::CopyShippedPackages();
        Engine::SceneManager::Reset();
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        // Keeps each answer instead of calling it, so a window counts as open until the test calls
        // AnswerAll. This lets a test look at the state while an alert is still up.
        windows.SetResponder([this](const Game::GameWindowManager::WindowRequest& request, auto answer) {
            opened.push_back(request.window);
            pending.push_back(std::move(answer));
        });
        Start();
        bool ready = false;
        Core::AssetsHelper::Init([&ready] { ready = true; });
        ASSERT_TRUE(PumpFramesUntil([&ready] { return ready; }));
        assets = std::make_unique<Game::GameAssetsController>();
        cameras = std::make_unique<Game::CameraController>();
        decor = std::make_unique<Game::SceneDecorController>();
        machine = std::make_unique<Game::LocationSceneStateMachine>(states);
        dialogueLayer = &Engine::GameObject::Create("DialogueLayer")->GetTransform();
        storage = std::make_unique<Game::LocationSceneStorage>(dialogueLayer, nullptr);
        location = Game::LocationLibrary::Instance()->GetItem(LOCATION);
        ASSERT_NE(location, nullptr);
        // With id 0 the init has no During package to fetch, so by default the art package is the
        // only download. The test of the init items sets an id of its own.
        location->defaultDuringBundle = 0;
    }
    void TearDown() override
    {
        // The storage is null when SetUp stopped at a failed assertion. Otherwise it is disposed
        // first, while the managers its scene was given to still exist; they then go in the
        // reverse order of their making, and the tween driver goes before the base that owns its
        // app.
        if (storage)
            storage->Dispose();
        storage.reset();
        machine.reset();
        decor.reset();
        cameras.reset();
        assets.reset();
        Core::AssetsHelper::ResetForTests();
        Engine::SceneManager::Reset();
        tweens.reset();
        ContentHostFixtureOn::TearDown();
    }

    // The package record id of the location's art, served at path with the
    // scene in it under sceneAsset.
    void ServeLocationPackage(const std::string& path, const char* scene = LOCATION_SCENE,
                              const std::string& sceneAsset = "location_2")
    {
        const std::filesystem::path folder = cacheDir / "pack-location";
        std::filesystem::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes" / "location.json") << scene;
        // The scene file is listed under sceneAsset, while the package name stays location_2.
        // Passing another sceneAsset gives a package that downloads well but does not hold the
        // scene the load asks for.
        std::ofstream(folder / "manifest.json") << R"({"name": "location_2", "version": 1, "assets": [
            {"name": ")" + sceneAsset + R"(", "type": "scene", "file": "scenes/location.json"}]})";
        const auto packed = Engine::PackageArchive::Pack(folder);
        const std::string bytes(packed.begin(), packed.end());
        PutFile(path, bytes);
        // The library record has to describe exactly the bytes served: path, size and checksum are
        // all taken from the archive just packed. A change to the scene text therefore needs no
        // other edit.
        Core::BundleLibItem* record = Core::BundleLibrary::Instance()->GetItem(location->bundle);
        ASSERT_NE(record, nullptr);
        record->file.binary = path;
        record->file.size = static_cast<std::uint32_t>(bytes.size());
        record->crc = TestSupport::CrcOf(bytes);
    }
    // A scene built in code, with no package to preload.
    void RegisterScene(const std::function<void()>& build)
    {
        location->bundle = 0;
        // The builder is captured by copy, because the scene manager calls it when the scene is
        // loaded, after this method has returned and its argument may be gone.
        Engine::SceneManager::RegisterScene(Game::LocationScene::GetSceneName(LOCATION),
                                            [build](Engine::Scene&) { build(); });
    }
    // The answers of the windows opened so far, in order.
    void AnswerAll()
    {
        // The list is moved out before the loop because an answer may open the next window at
        // once, which adds to pending. That new answer waits for the next AnswerAll, and the loop
        // does not run over a vector that grows under it.
        auto answers = std::move(pending);
        pending.clear();
        for (auto& answer : answers)
            answer(Game::GameWindowManager::CHOICE_OK);
    }
    // Frames of real time, for the delayed calls that wait on it.
    void Seconds(float seconds)
    {
        // Steps of 0.1 s until at least the asked time has passed, rather than one long frame.
        for (float passed = 0.0f; passed < seconds; passed += 0.1f)
            app->StepFrame(0.1f);
    }
    int Opened(const char* window) const
    {
        // The list of opened windows is never cleared within a test, so this is a running total: a
        // second alert is seen as 2, not as another 1. Each name adds 1 when it matches and 0 when
        // it does not.
        int count = 0;
        for (const std::string& name : opened)
            count += name == window;
        return count;
    }

    Online online;
    std::unique_ptr<Engine::TweenDriver> tweens;
    Game::GameWindowManager windows;
    std::vector<std::string> opened;
    std::vector<Game::GameWindowManager::Answer> pending;
    std::unique_ptr<Game::GameAssetsController> assets;
    std::unique_ptr<Game::CameraController> cameras;
    std::unique_ptr<Game::SceneDecorController> decor;
    // Held by value and declared before the machine built on it, so it outlives the machine. Tests
    // read IsLoaded here to see whether the init has loaded the states.
    Game::LocationSceneStatesFactory states;
    std::unique_ptr<Game::LocationSceneStateMachine> machine;
    Engine::Transform* dialogueLayer = nullptr;
    std::unique_ptr<Game::LocationSceneStorage> storage;
    // Not owned: it points at the record inside the location library, so setting its bundle ids
    // changes what the next load reads.
    Game::LocationLibItem* location = nullptr;
};

TEST_F(LocationSceneLoadTest, ALocationLoadsFromItsArtPackageOnceAndThenOnlyBecomesCurrentAgain)
{
    ServeLocationPackage("bundles/location-2");
    // The host holds this answer back until ReleaseDelayed, which gives the test a fixed moment at
    // which the preload is still under way.
    SetFault("bundles/location-2", Fault::Slow);
    auto load = storage->GetLoadSceneProcess(LOCATION);
    load->Execute();
    // The preload, the scene load and the init share the progress 13 : 7 : 80.
    ASSERT_TRUE(server->WaitForStaticRequests(1));
    // The request has reached the host but has no answer, so even after a frame the progress must
    // still be 0.
    app->StepFrame(0.0f);
    EXPECT_EQ(load->GetProgress(), 0.0f);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpFramesUntil([&load] { return load->GetProgress() > 0.0f; }, 1));
    // Past the preload, short of the init: the scene load is on its way.
    const float total = 13.0f + 7.0f + 0.01f + 80.0f;
    // The total is 100.01, so the preload alone gives about 0.1300 and preload, scene load and the
    // small 0.01 step give about 0.2001. The 1e-4 on both bounds only absorbs float rounding.
    EXPECT_GE(load->GetProgress(), 13.0f / total - 1e-4f);
    EXPECT_LT(load->GetProgress(), 20.01f / total + 1e-4f);
    ASSERT_TRUE(PumpFramesUntil([&load] { return load->CurrentState() == State::Complete; }));

    Game::LocationScene* scene = storage->GetArtScene(LOCATION);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<Game::AdditionalScene*>(scene), nullptr);
    EXPECT_EQ(scene->LocationId(), LOCATION);
    EXPECT_EQ(scene->SceneName(), "location_2");
    EXPECT_EQ(scene->DialogueLayer(), dialogueLayer);
    // The init gave the managers the scene's objects and the states loaded.
    ASSERT_NE(scene->RoomsRootGameObject(), nullptr);
    EXPECT_EQ(decor->RoomsRoot(), scene->RoomsRootGameObject());
    ASSERT_NE(scene->CutsceneCamera(), nullptr);
    EXPECT_EQ(cameras->CutsceneCamera(), scene->CutsceneCamera());
    EXPECT_TRUE(states.IsLoaded());
    // Both cutscene cameras draw the decor layer.
    EXPECT_NE(scene->CutsceneCamera()->CullingMask() & 0x200u, 0u);
    auto* secondary = scene->SecondaryCutSceneCameraGameObject()->GetComponent<Engine::SceneCamera>();
    EXPECT_NE(secondary->CullingMask() & 0x200u, 0u);
    // No During package: logged, and the init went on.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "DefaultDuringBundle is Null! Location id 2"), 1);
    EXPECT_EQ(scene->GetDefaultDuring(), nullptr);

    // Back to the stored location: nothing is asked of the host or loaded.
    const std::size_t requests = server->StaticRequests().size();
    // Hands the decor controller another rooms root, for id 7, between the two loads. The check of
    // RoomsRoot below then wants the stored scene's own root again.
    decor->CreateInitProcess(Engine::GameObject::Create("OtherRooms"), 7);
    auto again = storage->GetLoadSceneProcess(LOCATION);
    again->Execute();
    // No frame has run since Execute, so a load of a stored location has to complete inside that
    // call.
    EXPECT_EQ(again->CurrentState(), State::Complete);
    EXPECT_EQ(storage->GetArtScene(LOCATION), scene);
    EXPECT_EQ(decor->RoomsRoot(), scene->RoomsRootGameObject());
    app->StepFrame(0.0f);
    // The frame before this gives a request that was only queued the chance to show up; the count
    // must still match the one taken before the second load.
    EXPECT_EQ(server->StaticRequests().size(), requests);
    EXPECT_EQ(Opened(Game::GameWindowManager::INTERNET_ALERT_WINDOW), 0);
}

// The location's package, downloaded over frames, lacks its scene: the load
// still completes, with the failure logged and nothing stored.
TEST_F(LocationSceneLoadTest, AnArtPackageWithoutTheLocationsSceneCompletesTheLoadWithNothingStored)
{
    // The package lists its scene as location_9, while the load asks for location_2.
    ServeLocationPackage("bundles/location-2", LOCATION_SCENE, "location_9");
    auto load = storage->GetLoadSceneProcess(LOCATION);
    load->Execute();
    EXPECT_NE(load->CurrentState(), State::Complete) << "the package is on its way";
    ASSERT_TRUE(PumpFramesUntil([&load] { return load->CurrentState() == State::Complete; }));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the scene location_2 could not be loaded: no scene of that name"), 1);
    EXPECT_EQ(storage->GetArtScene(LOCATION), nullptr);
}

TEST_F(LocationSceneLoadTest, AnArtPackageThatFailsTwiceShowsTheInternetAlertTwiceAndThenLoads)
{
    ServeLocationPackage("bundles/location-2");
    SetFault("bundles/location-2", Fault::NotFound);
    auto load = storage->GetLoadSceneProcess(LOCATION);
    load->Execute();
    // Each round waits for one more alert, checks that the load is still open, and answers. Round
    // 1 leaves the fault in place, so the retry fails and brings alert 2; round 2 removes it, so
    // the next retry can succeed.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(PumpFramesUntil(
            [this, round] { return Opened(Game::GameWindowManager::INTERNET_ALERT_WINDOW) == round; }));
        EXPECT_NE(load->CurrentState(), State::Complete);
        // The fault has to go before the answer is given, since closing the alert is what sets off
        // the retry.
        if (round == 2)
            SetFault("bundles/location-2", Fault::None);
        AnswerAll();
        // The retry waits half a second of real time after the alert closes.
        app->StepFrame(0.1f);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "ALERT: location scene"), round);
        // Together with the frame of 0.1 s above, about 0.7 s pass, which is more than the half
        // second the retry waits.
        Seconds(0.6f);
    }
    ASSERT_TRUE(PumpFramesUntil([&load] { return load->CurrentState() == State::Complete; }));
    // Still 2 after completion: the retry that succeeded opened no third alert.
    EXPECT_EQ(Opened(Game::GameWindowManager::INTERNET_ALERT_WINDOW), 2);
    EXPECT_NE(storage->GetArtScene(LOCATION), nullptr);
}

// The assets controller tries a failed download once more on its own: the
// package that second attempt brings completes the load, with no alert.
TEST_F(LocationSceneLoadTest, AnArtPackageWhoseFirstDownloadFailsLoadsFromTheControllersOwnRetry)
{
    const std::string path = "bundles/location-2";
    ServeLocationPackage(path);
    SetFault(path, Fault::NotFound);
    const std::string firstFailure = "Download error: uri=" + path;
    // The error line in the log marks the end of the first attempt, so the listener uses it to
    // lift the fault just before the second one. Lifting it earlier would let the first attempt
    // succeed; lifting it later would lead to the alert.
    const auto handle = Engine::Log::MessageReceived().Add(
        [this, path, firstFailure](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find(firstFailure) != std::string::npos)
                SetFault(path, Fault::None);
        });
    auto load = storage->GetLoadSceneProcess(LOCATION);
    load->Execute();
    // The result is kept in a bool and not asserted here, because a fatal assertion would leave
    // the test before the listener is removed. The listener captures the fixture and must not stay
    // registered after it is gone.
    const bool ended = PumpFramesUntil([&load] { return load->CurrentState() == State::Complete; });
    Engine::Log::MessageReceived().Remove(handle);
    EXPECT_TRUE(ended);
    EXPECT_GT(log.Count(Engine::LogType::Error, firstFailure), 0) << "the first attempt failed";
    EXPECT_EQ(Opened(Game::GameWindowManager::INTERNET_ALERT_WINDOW), 0);
    EXPECT_NE(storage->GetArtScene(LOCATION), nullptr);
}

TEST_F(LocationSceneLoadTest, ALoadThatCannotFinishItsSceneIsLoggedAndCompletesWithNothingStored)
{
    // An empty build function means that no scene is registered. The error text differs from case
    // to case, so each can be counted as exactly 1 although the cases share one log.
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no scene component", [] { Engine::GameObject::Create("Rooms"); },
         "BaseScene component not found in loaded scene: location_2"},
        {"no rooms root", [] { Engine::GameObject::Create("Scene")->AddComponent<Game::AdditionalScene>(); },
         "rooms gameobject not found!"},
        // A location of a newer library than this build's.
        {"no scene of that name", nullptr, "the scene location_2 could not be loaded: no scene of that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.build)
            RegisterScene(c.build);
        else
            location->bundle = 0;
        auto load = storage->GetLoadSceneProcess(LOCATION);
        ASSERT_TRUE(Run(*load));
        EXPECT_EQ(log.Count(Engine::LogType::Error, c.error), 1);
        EXPECT_EQ(storage->GetArtScene(LOCATION), nullptr);
        // Drops the scene and its registration before the next case. The last case depends on
        // this: with the builder of the case before it still registered, location_2 would be
        // found.
        Engine::SceneManager::Reset();
    }
}

TEST_F(LocationSceneLoadTest, InitItemsWaitOnlyForWhatTheyNeedAndTheDecorAndQuestItemsCarryTheWeight)
{
    // The During package hangs on the host: only its own item waits for it.
    Core::BundleLibItem* during = nullptr;
    // Takes the first library record that is not the location's art to act as the During package.
    // This has to come before RegisterScene, which sets the location's bundle to 0 and would leave
    // nothing to compare with.
    for (Core::BundleLibItem* item : Core::BundleLibrary::Instance()->EnumerateItems())
        if (!during && item->id != location->bundle)
            during = item;
    ASSERT_NE(during, nullptr);
    const std::string bytes = PutPackage("bundles/during-2", "during");
    during->file.binary = "bundles/during-2";
    during->file.size = static_cast<std::uint32_t>(bytes.size());
    during->crc = TestSupport::CrcOf(bytes);
    location->defaultDuringBundle = during->id;
    SetFault("bundles/during-2", Fault::Slow);
    RegisterScene([] {
        Engine::GameObject::Create("Rooms");
        Engine::GameObject::Create("CutSceneCamera")->AddComponent<Engine::SceneCamera>();
        Engine::GameObject::Create("Scene")->AddComponent<Game::AdditionalScene>();
    });
    auto load = storage->GetLoadSceneProcess(LOCATION);
    load->Execute();
    // The storage already hands out the scene while its init is running, so a scene returned by
    // GetArtScene does not mean that the load is complete.
    ASSERT_TRUE(PumpFramesUntil([this] { return storage->GetArtScene(LOCATION) != nullptr; }, 1));
    ASSERT_TRUE(server->WaitForStaticRequests(1));
    app->StepFrame(0.0f);
    Game::LocationScene* scene = storage->GetArtScene(LOCATION);
    // The states are loaded although the download is still held back, which shows that the items
    // do not queue behind one another.
    EXPECT_EQ(scene->IncompleteInitItems(), std::vector<std::string>{"loadDuringBundleInitItem"});
    EXPECT_TRUE(states.IsLoaded());
    EXPECT_NE(load->CurrentState(), State::Complete);
    // Eleven items done of weights 64, 36 and nine synchronous steps; the
    // During item (1) still open.
    const float init = (64.0f + 36.0f + 9 * 0.01f) / (64.0f + 36.0f + 9 * 0.01f + 1.0f);
    // The init stands at 100.09 / 101.09, about 0.9901, so the whole load is at (20.01 + 79.21) /
    // 100.01, about 0.9921. The tolerance of 0.002 is smaller than the 0.0079 left to 1, so a
    // finished load would not pass as this one.
    EXPECT_NEAR(load->GetProgress(), (13.0f + 7.0f + 0.01f + 80.0f * init) / (13.0f + 7.0f + 0.01f + 80.0f), 2e-3f);

    server->ReleaseDelayed();
    ASSERT_TRUE(PumpFramesUntil([&load] { return load->CurrentState() == State::Complete; }));
    EXPECT_TRUE(scene->IncompleteInitItems().empty());
    // A During package without the timeline leaves the location without one.
    EXPECT_EQ(scene->GetDefaultDuring(), nullptr);
    // A package that arrives without the timeline gives this warning; the error counted below
    // belongs to a location whose During id is 0.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "LocationScene: the default During timeline is missing"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "DefaultDuringBundle is Null! Location id 2"), 0);
}

TEST_F(LocationSceneLoadTest, NewCharacterFactsOpenTheirWindowsOneAfterAnother)
{
    // The second value decides whether a fact asks for a window: 11 and 13 do, 12 does not, so
    // three facts give two windows.
    auto& facts = player->Npc->NewFactsForReminder();
    facts.push_back({11, true, false});
    facts.push_back({12, false, false});
    facts.push_back({13, true, false});
    RegisterScene([] {
        Engine::GameObject::Create("Rooms");
        Engine::GameObject::Create("Scene")->AddComponent<Game::AdditionalScene>();
    });
    auto load = storage->GetLoadSceneProcess(LOCATION);
    ASSERT_TRUE(Run(*load));
    Game::LocationScene* scene = storage->GetArtScene(LOCATION);
    ASSERT_NE(scene, nullptr);
    scene->OnShowAllCutscenesDone();
    // Out of the cutscenes into Idle; one window per fact that asks for one.
    EXPECT_EQ(scene->GetCurrentState(), "Idle");
    // Only one window is open although two facts want one. The second is opened from the first
    // one's answer, without a frame in between, and after the second answer the count stays at 2.
    EXPECT_EQ(Opened("NpcSkinsWindow"), 1);
    AnswerAll();
    EXPECT_EQ(Opened("NpcSkinsWindow"), 2);
    AnswerAll();
    EXPECT_EQ(Opened("NpcSkinsWindow"), 2);
}

// A location scene built in code with every object the scene component
// names, loaded and initialised.
class LocationSceneLifeTest : public LocationSceneLoadTest {
protected:
    // Returns null when the load failed. The check in here is not fatal, because a fatal assertion
    // needs a function returning void, so callers assert on the pointer before using it.
    Game::LocationScene* LoadFullScene()
    {
        RegisterScene([] {
            for (const char* name : {"Base", "VfxAnimationHelper", "Rooms", "Characters"})
                Engine::GameObject::Create(name);
            for (const char* name : {"MainCamera", "CutSceneCamera", "SecondaryCutSceneCamera", "UICutSceneCamera"})
                Engine::GameObject::Create(name)->AddComponent<Engine::SceneCamera>();
            Engine::GameObject::Create("Scene")->AddComponent<Game::AdditionalScene>();
        });
        auto load = storage->GetLoadSceneProcess(LOCATION);
        EXPECT_TRUE(Run(*load));
        return storage->GetArtScene(LOCATION);
    }
};

TEST_F(LocationSceneLifeTest, EachVisitShowsTheSceneFreeOnItAndLeavingHidesItOutsideAnyState)
{
    Game::LocationScene* scene = LoadFullScene();
    ASSERT_NE(scene, nullptr);
    const std::vector<Engine::GameObject*> shown = {scene->BaseGameObject(), scene->VfxAnimationHelper(),
                                                    scene->RoomsRootGameObject(), scene->CharsRootGameObject()};
    const std::vector<Engine::GameObject*> cutsceneCameras = {scene->CutsceneCameraGameObject(),
                                                              scene->SecondaryCutSceneCameraGameObject(),
                                                              scene->UiCutSceneCameraGameObject()};
    for (Engine::GameObject* object : shown)
        ASSERT_NE(object, nullptr);
    ASSERT_NE(scene->MainCamera(), nullptr);
    EXPECT_EQ(scene->MainCamera()->GetGameObject().Name(), "MainCamera");
    // Loading alone puts the location into no state; that is left to Activate.
    EXPECT_EQ(scene->GetCurrentState(), "Empty");

    // Twice: the first visit, and the return from a level.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        bool prepared = false;
        scene->PrepareToActivate([&prepared] { prepared = true; });
        // The callback has already run when PrepareToActivate returns, as no frame is stepped
        // here. The reference to the local flag therefore does not outlive the loop pass.
        ASSERT_TRUE(prepared);
        scene->Activate();
        for (Engine::GameObject* object : shown)
            EXPECT_TRUE(object->ActiveSelf()) << object->Name();
        // With no cutscene to play, the location is free: the main camera
        // on, the cutscene cameras off, decor selectable.
        EXPECT_EQ(scene->GetCurrentState(), "Idle");
        EXPECT_TRUE(scene->MainCamera()->GetGameObject().ActiveSelf());
        for (Engine::GameObject* camera : cutsceneCameras)
            EXPECT_FALSE(camera->ActiveSelf()) << camera->Name();
        EXPECT_TRUE(cameras->IsActive());
        EXPECT_TRUE(decor->IsActive());
        EXPECT_FALSE(decor->IsSelectorBlocked());

        scene->PrepareToDeactivate();
        // Leaving takes two steps: preparing moves Idle to lockedIdle, and only Deactivate goes on
        // to Empty and hides the objects.
        EXPECT_EQ(scene->GetCurrentState(), "lockedIdle");
        scene->Deactivate();
        EXPECT_EQ(scene->GetCurrentState(), "Empty");
        for (Engine::GameObject* object : shown)
            EXPECT_FALSE(object->ActiveSelf()) << object->Name();
        EXPECT_FALSE(scene->MainCamera()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(scene->GetGameObject().ActiveSelf());
        EXPECT_FALSE(cameras->IsActive());
        EXPECT_FALSE(decor->IsActive());
        EXPECT_TRUE(decor->IsSelectorBlocked());
    }

    // Disposed with the storage: the managers it loaded go with it, and a
    // later load starts again.
    storage->Dispose();
    // The fixture's pointer still holds the camera controller, so the null Instance means that the
    // storage disposed it, not that it was destroyed.
    EXPECT_EQ(Game::CameraController::Instance(), nullptr);
    EXPECT_EQ(storage->GetArtScene(LOCATION), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("location_2"), nullptr);
    // Disposing unloaded the scene but left its builder registered, which is why the same location
    // can be loaded again without another RegisterScene.
    auto again = storage->GetLoadSceneProcess(LOCATION);
    ASSERT_TRUE(Run(*again));
    EXPECT_NE(storage->GetArtScene(LOCATION), nullptr);
}

TEST_F(LocationSceneLifeTest, LeavingTheCutscenesStartsTheFirstLevelsByThemselvesElseFreesTheLocation)
{
    // The shipped library has the first-time experience and the automatic
    // first level on.
    Game::LocationScene* scene = LoadFullScene();
    ASSERT_NE(scene, nullptr);
    Game::LevelLibrary* levels = Game::LevelLibrary::Instance();
    // The cases that start a level look it up by order, 1 or 2, so the list needs at least the
    // indices 0 to 2. Order 3 starts nothing and is never used as an index.
    ASSERT_GE(levels->LevelsByOrder().size(), 3u);
    Game::LevelLibItem* first = levels->LevelsByOrder()[1];
    ASSERT_NE(first, nullptr);
    // The played level the first-time experience forgets is the one of id 1.
    Game::LevelLibItem levelOne;
    // A local record with just the id set. The player's levels hold a pointer to it only in the
    // last case, which expects that pointer to be cleared.
    levelOne.id = 1;
    struct Case {
        std::uint32_t order;
        Game::LevelLibItem* played;
        bool starts;
        bool playedCleared;
    };
    // Orders 1 and 2 start by themselves when no level has been played, and order 3 does not. A
    // played level stops the start and is kept, except the one of id 1 at order 2: that one is
    // forgotten, yet this call still only frees the location.
    const Case cases[] = {
        {1, nullptr, true, false},
        {2, nullptr, true, false},
        {3, nullptr, false, false},
        {1, first, false, false},
        {2, first, false, false},
        {2, &levelOne, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << (c.played ? " with a level played" : ""));
        // A new app for each case, so the state read below cannot be the level start of an earlier
        // one.
        TestSupport::TestApp root;
        player->Levels->Slice()->currentLevelOrder = c.order;
        player->Levels->SetCurrentPlayedUsualLevel(c.played);
        // An earlier case may have left the location in Idle, where ExitStateCutscene does
        // nothing. Going to Empty first makes the call count.
        machine->SwitchToEmptyState();
        scene->ExitStateCutscene();
        const auto* appState = root.StateMachine().CurrentState();
        // The cast gives null both for another app state and for none, so either one reads as no
        // level started.
        const auto* levelStart = dynamic_cast<const Game::Match3SceneTransitionAppState*>(appState);
        EXPECT_EQ(levelStart != nullptr, c.starts);
        // The level of that order, with nothing else asked for.
        if (levelStart && c.starts) {
            EXPECT_EQ(levelStart->LevelToPlay(), levels->LevelsByOrder()[c.order]);
        }
        // A started level leaves the location's state to the level's road.
        EXPECT_EQ(scene->GetCurrentState(), c.starts ? "Empty" : "Idle");
        // Null is expected in two ways: nothing was played to begin with, or the played level was
        // cleared. With a played level that is kept, both sides are false.
        EXPECT_EQ(player->Levels->CurrentPlayedUsualLevel() == nullptr, c.played == nullptr || c.playedCleared);
        // Outside the cutscene states it does nothing.
        if (!c.starts) {
            scene->ExitStateCutscene();
            EXPECT_EQ(scene->GetCurrentState(), "Idle");
        }
        // The overlay manager is static and would otherwise carry over into the next case.
        Game::LoaderOverlayManager::Dispose();
    }
}

TEST_F(LocationSceneLifeTest, TheCurtainAndCutsceneControllersAndTheCameraWindowListenersFollowTheVisits)
{
    Game::LocationScene* scene = LoadFullScene();
    ASSERT_NE(scene, nullptr);
    Game::CurtainController curtain(nullptr);
    // Having this controller is what sets this test apart from the plain visits: there Activate
    // goes straight to Idle, here the location stays Empty until DefaultState is called.
    Game::QuestsCutscenesController cutscenes;
    ASSERT_FALSE(curtain.IsActive());
    ASSERT_FALSE(cutscenes.IsActive());

    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        bool prepared = false;
        // Preparing is what switches the curtain and cutscene controllers on, before Activate is
        // called. The second pass shows that they come back after having been switched off.
        scene->PrepareToActivate([&prepared] { prepared = true; });
        ASSERT_TRUE(prepared);
        EXPECT_TRUE(curtain.IsActive());
        EXPECT_TRUE(cutscenes.IsActive());
        scene->Activate();
        // The current quests hold the location until their cutscenes free it.
        EXPECT_EQ(scene->GetCurrentState(), "Empty");
        scene->DefaultState();
        // Free on it: the camera moves and follows the windows again.
        EXPECT_EQ(scene->GetCurrentState(), "Idle");
        EXPECT_TRUE(cameras->IsActive());
        EXPECT_TRUE(cameras->WindowListenersAttached());

        scene->PrepareToDeactivate();
        scene->Deactivate();
        EXPECT_FALSE(curtain.IsActive());
        EXPECT_FALSE(cutscenes.IsActive());
        EXPECT_FALSE(cameras->IsActive());
        EXPECT_FALSE(cameras->WindowListenersAttached()) << "a window over a level must not wake the location camera";
    }
}

TEST_F(LocationSceneLifeTest, TheCutsceneCameraGoesToTheDecorAndTakesItsZoomElseTheDefaultOne)
{
    Game::LocationScene* scene = LoadFullScene();
    ASSERT_NE(scene, nullptr);
    Engine::SceneCamera* camera = scene->CutsceneCamera();
    ASSERT_NE(camera, nullptr);
    const Game::ControlClient* client = Game::ControlLibrary::Instance()->Client();
    ASSERT_NE(client, nullptr);
    const float defaultZoom = client->defaultDecorZoom;
    // A default of 0 could not be told from a zoom taken over from a library record that holds 0,
    // so the third case would prove nothing.
    ASSERT_GT(defaultZoom, 0.0f);
    constexpr const char* shippedDecor = "Rooms/Lobby/Decor/Decor_2";
    Game::DecorLibItem* item = Game::DecorLibrary::Instance()->GetItemByScenePath(shippedDecor);
    ASSERT_NE(item, nullptr);
    // The cases write to the library's own record, so the shipped zoom is remembered and put back
    // after the loop. The checks inside the loop are not fatal, so a failed one does not skip
    // that.
    const float shippedZoom = item->zoom;

    const Engine::Vector3 start{1.0f, 2.0f, -10.0f};
    const Engine::Vector3 focus{4.0f, 5.0f, 0.0f};
    struct Case {
        const char* name;
        const char* scenePath;
        bool hasPosition;
        float libraryZoom;
        float expectedSize;
    };
    // The library zoom counts only when the decor's path is found and the value is not 0. In the
    // last case the record still says 8, but Decor_99 has no record, so the default applies.
    const Case cases[] = {
        {"position and zoom", shippedDecor, true, 8.0f, 8.0f},
        {"no position: only the zoom", shippedDecor, false, 8.0f, 8.0f},
        {"library zoom 0", shippedDecor, true, 0.0f, defaultZoom},
        {"not in the library", "Rooms/Lobby/Decor/Decor_99", true, 8.0f, defaultZoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->zoom = c.libraryZoom;
        // Position and size are set back for each case, so values left by the one before cannot
        // pass as the result.
        camera->GetTransform().SetPosition(start);
        camera->SetOrthographicSize(3.6f);
        Engine::GameObject* object = Engine::GameObject::Create("Decor_2");
        // Inside the loop this name hides the fixture's decor controller.
        auto* decor = object->AddComponent<Game::SceneDecor>();
        decor->ScenePath = c.scenePath;
        if (c.hasPosition) {
            // The focus comes from a child object found by this name. Without that child the
            // camera keeps its place and only its size changes.
            Engine::GameObject* helper = Engine::GameObject::Create(Game::SceneDecor::SETUP_HELPER, &object->GetTransform());
            helper->GetTransform().SetPosition(focus);
        }
        scene->SetCutsceneCameraToDecor(*decor);
        // All three coordinates come from the helper, z included: with a helper the camera goes
        // from z -10 to 0.
        const Engine::Vector3 expected = c.hasPosition ? focus : start;
        const Engine::Vector3 at = camera->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.y, expected.y);
        EXPECT_FLOAT_EQ(at.z, expected.z);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expectedSize);
        // Removes the decor with its helper, so that the next case does not meet a second Decor_2.
        Engine::GameObject::Destroy(object);
    }
    item->zoom = shippedZoom;
}

} // namespace

} // namespace LocationSceneLoadTests
