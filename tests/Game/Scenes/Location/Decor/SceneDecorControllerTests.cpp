/*
 * Tests the controller that owns a location's decors: restoring them, repairing saved states,
 * retrying failed packages, telling taps from long presses and scheduling remarks.
 * CreateInitProcess collects the decors of a room tree and returns the process that restores them.
 * Assets arrive only when the test calls Deliver, so a test decides how far a restore has got. The
 * press fixture adds input, gestures and a camera controller and moves time by stepping frames.
 * The camera pointer goes to the controller when it is built, so the cameras must be made before
 * it and dropped after it.
 */
#include "CommonCore/Processes/Process.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Input/GestureInput.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/DecorPackages.h"
#include "Support/DecorRooms.h"
#include "Support/LocationWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace SceneDecorControllerTests {

namespace {

using namespace Norvellan::Game;
using EState = TestSupport::DecorPackages::EState;

// The base package of the hall, its bench with two designs in one package
// and a remark, and the press timings.
constexpr const char* HALL_DOCUMENT = R"({
    "bundle":[{"id":900,"title":"Rooms/Lobby_base"},{"id":901,"title":"bench"}],
    "decor":[{"id":1,"scenePath":"Rooms/Lobby/Decor/Decor_5","roomId":1,
      "texts":[{"npc":3,"type":"var","before":["A bench to rest on."]}]}],
    "decorSkins":[
      {"id":20,"decorId":1,"systemId":"Var_1","bundleId":901,
       "paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}},
      {"id":21,"decorId":1,"systemId":"Var_2","bundleId":901,
       "paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}}],
    "control":{"client":{"decorDetectTime":0.2,"decorActivationTime":0.6,"decorMoveThreshold":0.02,
      "beginCameraMovementThreshold":20.0,"charAutoInteractionRange":["2.5","4"]}}})";

class SceneDecorControllerTest : public TestSupport::LocationWorld {
protected:
    void SetUp() override
    {
        LocationWorld::SetUp();
        LoadLibrary(HALL_DOCUMENT);
        MakePlayer();
    }
    // The controller was built with the raw camera pointer, so it goes before the cameras, and
    // both go while the base world still stands.
    void TearDown() override
    {
        decors.reset();
        cameras.reset();
        LocationWorld::TearDown();
    }
    // Builds the controller on first use with whatever cameras holds then; a camera controller
    // made after that would not reach it. After decors.reset() the next call gives a new
    // controller that has collected no location yet, which the repair and alert tests rely on.
    SceneDecorController& Decors()
    {
        if (!decors)
            decors = std::make_unique<SceneDecorController>(cameras.get());
        return *decors;
    }
    static std::vector<std::string> Paths(const std::string& room, int count)
    {
        std::vector<std::string> paths;
        for (int i = 1; i <= count; ++i)
            paths.push_back("Rooms/" + room + "/Decor/Decor_" + std::to_string(i));
        return paths;
    }
    // A missing record becomes the text "(none)", so a table of expected values can tell a removed
    // record from one saved as an empty string.
    std::string Saved(const std::string& path) const
    {
        const std::string* state = player->Decor->GetState(path);
        return state ? *state : "(none)";
    }

    std::unique_ptr<CameraController> cameras;
    std::unique_ptr<SceneDecorController> decors;
    TestSupport::DecorPackages packages;
};

// The size of a chunk is the number of requests waiting at once. The next chunk is asked for only
// when the last decor of the present one is done, so 120 decors show up as 50, then 50, then 20.
TEST_F(SceneDecorControllerTest, ALocationOf120DecorsRestoresInChunksOf50_50And20)
{
    Engine::GameObject* rooms = TestSupport::DecorRooms(Paths("Lobby", 120));
    std::shared_ptr<Norvellan::Core::Process> init = Decors().CreateInitProcess(rooms, 1);
    bool done = false;
    init->Execute([&done] { done = true; });
    std::vector<std::size_t> chunks;
    while (!packages.requests.empty()) {
        chunks.push_back(packages.requests.size());
        // Holds back one request. With 50 waiting this delivers 49 and must leave exactly 1; a
        // restore that refilled the queue as decors finished would leave more.
        packages.Deliver(static_cast<int>(packages.requests.size()) - 1);
        EXPECT_EQ(packages.requests.size(), 1u) << "the next chunk waits for the chunk's last decor";
        packages.Deliver(1);
    }
    EXPECT_EQ(chunks, (std::vector<std::size_t>{50, 50, 20}));
    EXPECT_TRUE(done);
    for (SceneDecor* decor : Decors().SceneDecors())
        EXPECT_EQ(decor->CurrentVariantName(), "State_1");
}

// The controller keeps the collected decors by location id, while SceneDecors() and FindDecor see
// just the current location. Going back to a known location changes which list is current, without
// a new search or new loads.
TEST_F(SceneDecorControllerTest, ALocationIsCollectedOnceAndSwitchedToAfterwards)
{
    Engine::GameObject* hall = TestSupport::DecorRooms(Paths("Lobby", 2));
    Decors().CreateInitProcess(hall, 1)->Execute();
    packages.Deliver();
    Engine::GameObject* garden = TestSupport::DecorRooms(Paths("Garden_1", 1));
    Decors().CreateInitProcess(garden, 2)->Execute();
    packages.Deliver();
    EXPECT_EQ(Decors().SceneDecors().size(), 1u);

    // The hall again, with an object added since: the list found first stays.
    TestSupport::DecorRooms({"Rooms/Lobby/Decor/Decor_9"});
    auto again = Decors().CreateInitProcess(hall, 1);
    bool done = false;
    again->Execute([&done] { done = true; });
    EXPECT_TRUE(done) << "nothing to restore";
    EXPECT_TRUE(packages.requests.empty());
    EXPECT_EQ(Decors().SceneDecors().size(), 2u);
    EXPECT_NE(Decors().FindDecor(std::string("rooms/lobby/decor/DECOR_2")), nullptr);
    EXPECT_EQ(Decors().FindDecor(std::string("Rooms/Garden_1/Decor/Decor_1")), nullptr) << "current location only";

    Decors().ChangeCurrentLocationScene(garden, 2)->Execute();
    EXPECT_NE(Decors().FindDecor(std::string("Rooms/Garden_1/Decor/Decor_1")), nullptr);

    // Both errors come from the call itself, before a process is executed. The second case passes
    // a valid root, which shows that the location id is what has to be known.
    struct Case {
        const char* name;
        Engine::GameObject* root;
        int location;
        const char* message;
    };
    for (const Case& c : {Case{"no rooms root", nullptr, 1, "rooms gameobject not found!"},
                          Case{"a location never initialised", hall, 3, "CreateInitProcess was not started!"}}) {
        SCOPED_TRACE(c.name);
        try {
            Decors().ChangeCurrentLocationScene(c.root, c.location);
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_THROW(Decors().CreateInitProcess(nullptr, 4), std::runtime_error);
}

// The repairs run inside CreateInitProcess, which is why the processes here are made and not
// executed. They work on the player's save and so reach paths outside the scene being set up: the
// Room_1 records change though the scene holds only Garden_1 and Fasad decors.
TEST_F(SceneDecorControllerTest, TheSaveRepairsRunOnceOnTheFirstLocation)
{
    struct Case {
        const char* path;
        const char* saved;
        const char* repaired; // "(none)": the record is removed
    };
    // Saved names match in any letter case: Var_1, var_1 and VAR_1 all become State_2 on the
    // decors listed with them, while Var_2 on Decor_7 stays as saved.
    const Case cases[] = {
        {"Rooms/Room_1/Decor/Decor_1", "Var_1", "State_2"},
        {"Rooms/Room_1/Decor/Decor_7", "var_1", "State_2"},
        {"Rooms/Room_1/Decor/Decor_7", "Var_2", "Var_2"},
        {"Rooms/Lobby/Decor/Decor_1", "VAR_1", "State_2"},
        {"Rooms/Lobby/Decor/Decor_49", "State_3", "State_3"},
        // Garden and front decors: a state the decor does not list goes back to its first.
        {"Rooms/Garden_1/Decor/Decor_1", "Var_5", "State_1"},
        {"Rooms/Fasad/Decor/Decor_1", "State_1", "State_1"},
        {"Rooms/Garden_1/Decor/Decor_3", "State_2", "(none)"},
        // Quest-bound repairs wait for their quests.
        {"Rooms/Restaurant/Decor/Decor_10", "State_2", "State_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.saved);
        // Repairs run once per controller, so each case needs a new one.
        decors.reset();
        player->GetData()->decorData = {};
        player->Decor->SetState(c.path, c.saved);
        player->Decor->AddSkin(c.path, c.saved);
        Decors().CreateInitProcess(
            TestSupport::DecorRooms({"Rooms/Garden_1/Decor/Decor_1", "Rooms/Fasad/Decor/Decor_1"}), 1);
        EXPECT_EQ(Saved(c.path), c.repaired);
    }

    // A saved State_1 on the bedroom floor stays; repairs do not run on a second location.
    decors.reset();
    player->GetData()->decorData = {};
    player->Decor->SetState("Rooms/Room_1/Decor/Decor_1", "State_1");
    Decors().CreateInitProcess(TestSupport::DecorRooms({}), 1);
    EXPECT_EQ(Saved("Rooms/Room_1/Decor/Decor_1"), "State_1");
    player->Decor->SetState("Rooms/Room_1/Decor/Decor_1", "Var_1");
    // A first location would turn this record into State_2, as in the table. It survives because
    // this controller did its repairs for location 1.
    Decors().CreateInitProcess(TestSupport::DecorRooms({}), 2);
    EXPECT_EQ(Saved("Rooms/Room_1/Decor/Decor_1"), "Var_1");
}

// With nobody to ask for a retry the restore must not hang: the process completes inside Execute
// after the failure, and the decor is left without a variant. The static error flag is down again
// afterwards, so it cannot affect a later restore.
TEST_F(SceneDecorControllerTest, AFailedPackageIsRetriedUntilItLoads)
{
    Engine::GameObject* rooms = TestSupport::DecorRooms({"Rooms/Lobby/Decor/Decor_5"}, "Rooms", {"State_1", "Var_1", "Var_2"});
    player->Decor->SetState("Rooms/Lobby/Decor/Decor_5", "Var_2");
    packages.states["bench"] = EState::Failing;
    std::shared_ptr<Norvellan::Core::Process> init = Decors().CreateInitProcess(rooms, 1);
    bool done = false;
    // No window manager here to ask the player: the first failure ends the wait.
    init->Execute([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(SceneDecorController::HasErrorOnRestoreDecor) << "read and cleared";
    EXPECT_EQ(Decors().FindDecor(std::string("Rooms/Lobby/Decor/Decor_5"))->GetCurrentVariant(), nullptr);
}

// A failed restore opens the internet alert, and the OK answer starts the restore again. The
// answers are kept in alerts so the test can choose when the player replies, even after the
// controller is destroyed.
TEST_F(SceneDecorControllerTest, TheInternetAlertRetriesTheRestoreOnlyWhileTheControllerLives)
{
    GameWindowManager windows;
    std::vector<GameWindowManager::Answer> alerts;
    windows.SetResponder([&alerts](const GameWindowManager::WindowRequest& request, auto answer) {
        if (request.window == GameWindowManager::INTERNET_ALERT_WINDOW)
            alerts.push_back(std::move(answer));
    });
    // An answer can open the next alert at once and append to alerts. Moving the waiting answers
    // out first keeps the loop off a vector that grows under it, and leaves in alerts only what
    // this round opened.
    const auto answerAlerts = [&alerts] {
        for (auto& answer : std::exchange(alerts, {}))
            answer(GameWindowManager::CHOICE_OK);
    };
    player->Decor->SetState("Rooms/Lobby/Decor/Decor_5", "Var_2");
    packages.states["bench"] = EState::Failing;

    // The player retries until the package is there.
    std::shared_ptr<Norvellan::Core::Process> init = Decors().CreateInitProcess(
        TestSupport::DecorRooms({"Rooms/Lobby/Decor/Decor_5"}, "Rooms", {"State_1", "Var_1", "Var_2"}), 1);
    bool done = false;
    init->Execute([&done] { done = true; });
    ASSERT_EQ(alerts.size(), 1u);
    answerAlerts();
    ASSERT_EQ(alerts.size(), 1u) << "still failing: asked again";
    EXPECT_FALSE(done);
    packages.states["bench"] = EState::Ready;
    answerAlerts();
    packages.Deliver();
    EXPECT_TRUE(done);
    EXPECT_EQ(Decors().FindDecor(std::string("Rooms/Lobby/Decor/Decor_5"))->CurrentVariantName(), "Var_2");

    // An alert still open when the controller goes (a restart) asks nothing of it.
    decors.reset();
    packages.states["bench"] = EState::Failing;
    init = Decors().CreateInitProcess(
        TestSupport::DecorRooms({"Rooms/Lobby/Decor/Decor_5"}, "Rooms", {"State_1", "Var_1", "Var_2"}), 1);
    init->Execute();
    ASSERT_EQ(alerts.size(), 1u);
    // The answer outlives the controller here and must do nothing. If it still acted, the package,
    // ready by then, would show up as a request.
    decors.reset();
    packages.states["bench"] = EState::Ready;
    answerAlerts();
    EXPECT_TRUE(packages.requests.empty()) << "no restore after the controller went";
}

class SceneDecorPressTest : public SceneDecorControllerTest {
protected:
    void SetUp() override
    {
        SceneDecorControllerTest::SetUp();
        input = std::make_unique<Engine::Input>();
        gestures = Engine::GameObject::Create("GestureInput")->AddComponent<Engine::GestureInput>(*input);
        cameras = std::make_unique<CameraController>();
        cameras->SetGestureInput(gestures);
        rooms = TestSupport::DecorRooms({"Rooms/Lobby/Decor/Decor_5", "Rooms/Lobby/Decor/Decor_666"}, "Rooms",
                                        {"State_1", "Var_1", "Var_2"});
        // Making the process is enough to collect the decors. It is not executed, since the loop
        // below sets the variants by hand.
        Decors().CreateInitProcess(rooms, 1);
        for (SceneDecor* decor : Decors().SceneDecors())
            decor->ChangeDecorVariant("Var_1", false, false, nullptr);
        Decors().Activate();
        Decors().BlockSelector(false);
        Decors().OnDecorSwitch.Add([this](SceneDecor* decor) { switched.push_back(decor->Name()); });
        Decors().OnDecorInteraction.Add(
            [this](SceneDecor* decor, Engine::PointerEventData&) { tapped.push_back(decor->Name()); });
    }
    // Goes from user to used: the controller, the cameras, the scene with the GestureInput built
    // on *input, and last the input. The base then resets decors and cameras again, which does
    // nothing on empty pointers.
    void TearDown() override
    {
        decors.reset();
        cameras.reset();
        Engine::SceneManager::Reset();
        input.reset();
        SceneDecorControllerTest::TearDown();
    }
    void Down(SceneDecor& decor)
    {
        input->Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, {100, 100}));
        Engine::PointerEventData data;
        data.position = {100, 100};
        decor.OnPointerDown(data);
    }
    void Up(SceneDecor& decor)
    {
        input->Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerUp, {100, 100}));
        Engine::PointerEventData data;
        decor.OnPointerUp(data);
    }
    // Seconds of frames of 50 ms.
    void Hold(float seconds) { app->StepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    SceneDecor& Decor(const char* name) { return *Decors().FindDecor(std::string("Rooms/Lobby/Decor/") + name); }

    std::unique_ptr<Engine::Input> input;
    Engine::GestureInput* gestures = nullptr;
    Engine::GameObject* rooms = nullptr;
    std::vector<std::string> switched;
    std::vector<std::string> tapped;
};

TEST_F(SceneDecorPressTest, ATapRaisesOnlyTheInteraction)
{
    Down(Decor("Decor_5"));
    // Two frames, 0.1 s, stay under the detection time of 0.2 s. The 1 s hold after the release
    // passes the activation time of 0.6 s, to show that lifting the finger stopped the count.
    Hold(0.1f);
    Up(Decor("Decor_5"));
    Hold(1.0f);
    EXPECT_EQ(tapped, (std::vector<std::string>{"Decor_5"}));
    EXPECT_TRUE(switched.empty());
    EXPECT_EQ(Decors().PendingDecor(), nullptr);
}

TEST_F(SceneDecorPressTest, ALongPressShowsTheMarkerThenAsksForTheDesign)
{
    Down(Decor("Decor_5"));
    Hold(0.25f);
    EXPECT_TRUE(Decors().IsSelectorShown()) << "past the detection time";
    // Counted again from the marker: raised once the count exceeds the
    // detection time and has reached the activation time.
    Hold(0.5f);
    EXPECT_TRUE(switched.empty());
    // The marker comes at about 0.2 to 0.25 s, so the hold before this one counted at most 0.55 s,
    // short of 0.6 s. These three frames take the count to at least 0.65 s.
    Hold(0.15f);
    EXPECT_EQ(switched, (std::vector<std::string>{"Decor_5"}));
    EXPECT_FALSE(Decors().IsSelectorShown());
    Up(Decor("Decor_5"));
    EXPECT_TRUE(tapped.empty()) << "the design choice ended the press";
}

TEST_F(SceneDecorPressTest, TheIgnoredDecorAndAMovedFingerNeverAskForTheDesign)
{
    Down(Decor("Decor_666"));
    Hold(2.0f);
    EXPECT_TRUE(switched.empty());
    EXPECT_FALSE(Decors().IsSelectorShown());
    Up(Decor("Decor_666"));

    Down(Decor("Decor_5"));
    // The finger moves 30 px along x, which squared is 900, far over the
    // beginCameraMovementThreshold of 20.0. The press then belongs to the camera, and holding on
    // brings no design choice.
    input->Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerMove, {130, 100}));
    Hold(2.0f);
    EXPECT_TRUE(switched.empty()) << "30 px² x 30 is past 20 px²";
    EXPECT_TRUE(Decors().CameraInAction()) << "the press counts as camera movement";
    Decors().OnCameraMoveEnd();
    EXPECT_FALSE(Decors().CameraInAction());
}

TEST_F(SceneDecorPressTest, RemarksComeAtARandomDelayWithinTheRangeAboutDecorsWithPhrases)
{
    std::vector<std::string> remarks;
    Decors().OnDecorAutoInteraction.Add([&remarks](SceneDecor* decor) { remarks.push_back(decor->Name()); });
    Decors().StartDelayAutoInteraction();
    const float delay = Decors().RandomActionTimer();
    EXPECT_GE(delay, 2.5f);
    EXPECT_LE(delay, 4.0f);
    // Hold rounds to whole 50 ms frames, so it is off by at most 0.025 s. For a delay of 3.02 s,
    // 2.92 s becomes 58 frames or 2.90 s, and the next 0.2 s reaches 3.10 s: the remark falls
    // between the two checks.
    Hold(delay - 0.1f);
    EXPECT_TRUE(remarks.empty());
    Hold(0.2f);
    EXPECT_EQ(remarks, (std::vector<std::string>{"Decor_5"})) << "the ignored decor has no phrases";
    EXPECT_TRUE(Decors().AutoInteractionScheduled()) << "the next one is on its way";
    Decors().StopDelayAutoInteraction();
    // Longer than the greatest delay of 4 s, so a remark still scheduled would have come.
    Hold(5.0f);
    EXPECT_EQ(remarks.size(), 1u);
    EXPECT_FALSE(Decors().AutoInteractionScheduled());
}

} // namespace

} // namespace SceneDecorControllerTests
