/*
 * Drives the location camera with made-up pointer events and stepped frames, and checks the drag
 * glide, the pinch zoom, the clamping to bounds, the scroll to the cutscene camera and the rest
 * while a window is open. Events enter through the engine's Input, GestureInput turns them into
 * gestures as frames run, and the controller moves the main camera, whose position the tests read
 * back. The fixture gives the controller its gestures and cameras; tests that drag, zoom or clamp
 * then create bounds before they call Activate. Glide and zoom spread over frames, so the number
 * of frames and their time step are part of the expected values.
 */
#include "Game/Scenes/Location/Camera/CameraBounds.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Windows/AvatarNicknameWindow.h"
#include "Game/Windows/Window.h"
#include "Game/Windows/WindowManager.h"
#include "Input/GestureInput.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/LocationWorld.h"
#include "Support/LogCapture.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace CameraControllerTests {

namespace {

using namespace Norvellan::Game;

// zoomInit equals the size SetUp gives the main camera, and zoomMin is the limit the pinch test
// runs into.
constexpr const char* CAMERA_DOCUMENT = R"({
    "control":{"client":{"camera":{"zoomMin":4.0,"zoomMax":9.0,"zoomInit":6.5}}}})";

// T must derive from BaseWindow. The window is not opened through a manager, so the test that
// makes it also disposes it.
template <class T>
BaseWindow* MakeWindow(const char* name)
{
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
    object->AddComponent<Engine::CanvasGroup>();
    return object->AddComponent<T>();
}

// A 1280 x 720 screen, 100 pixels a world unit at size 3.6.
class CameraControllerTest : public TestSupport::LocationWorld {
protected:
    void SetUp() override
    {
        LocationWorld::SetUp();
        // Loaded before the controller exists, so the zoom limits are there whenever it reads
        // them.
        LoadLibrary(CAMERA_DOCUMENT);
        input = std::make_unique<Engine::Input>();
        gestures = Engine::GameObject::Create("GestureInput")->AddComponent<Engine::GestureInput>(*input);
        main = Camera("MainCamera", 6.5f);
        cutscene = Camera("CutsceneCamera", 5.0f);
        controller = std::make_unique<CameraController>();
        controller->SetGestureInput(gestures);
        controller->Load(main, cutscene);
    }
    void TearDown() override
    {
        // The order matters: the controller goes while its cameras and gestures still exist,
        // running tweens are killed before the objects they may move, and input is freed last
        // because the GestureInput component was built on it.
        controller.reset();
        decors.reset();
        Engine::Tweens::KillAll();
        Engine::SceneManager::Reset();
        input.reset();
        LocationWorld::TearDown();
    }
    static Engine::SceneCamera* Camera(const char* name, float size)
    {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::SceneCamera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
    // Bounds at these world edges around the start view.
    void Bounds(float left, float right, float bottom, float top)
    {
        // Each edge varies in one coordinate; the other is fixed at the centre of the start view,
        // (18, 23).
        auto* bounds = Engine::GameObject::Create("Bounds")->AddComponent<CameraBounds>();
        const auto edge = [](const char* name, float x, float y) {
            Engine::GameObject* object = Engine::GameObject::Create(name);
            object->GetTransform().SetPosition({x, y, 0.0f});
            return &object->GetTransform();
        };
        bounds->Left = edge("Left", left, 23.0f);
        bounds->Right = edge("Right", right, 23.0f);
        bounds->Bottom = edge("Bottom", 18.0f, bottom);
        bounds->Top = edge("Top", 18.0f, top);
    }
    void Pointer(Engine::EInputEventType type, Engine::Vector2 at, int pointer = 0)
    {
        // Hands over the event without running a frame. Tests call Frame afterwards, and several
        // events fed before one Frame are handled together. The pointer number tells fingers
        // apart.
        input->Feed(Engine::InputEvent::Pointer(type, at, pointer));
    }
    void Frame(float dt = 0.02f) { app->StepFrame(dt); }
    Engine::Vector3 At() const { return main->GetTransform().Position(); }

    std::unique_ptr<Engine::Input> input;
    // The raw pointers are borrowed from scene objects, which disappear with the reset in
    // TearDown.
    Engine::GestureInput* gestures = nullptr;
    Engine::SceneCamera* main = nullptr;
    Engine::SceneCamera* cutscene = nullptr;
    std::unique_ptr<CameraController> controller;
    std::unique_ptr<SceneDecorController> decors;
};

TEST_F(CameraControllerTest, AReleasedDragGlidesLosingThirteenPercentAFrameUntilBelowAHundredth)
{
    // Bounds this far away keep clamping out of the measured glide.
    Bounds(-1000.0f, 1000.0f, -1000.0f, 1000.0f);
    controller->Activate();
    int begins = 0;
    int ends = 0;
    controller->OnCameraMoveBegin.Add([&begins](float) { ++begins; });
    controller->OnCameraMoveEnd.Add([&ends] { ++ends; });
    EXPECT_EQ(At().x, 18.0f);

    Pointer(Engine::EInputEventType::PointerDown, {640, 360});
    Frame();
    // Forty pixels to the left. At size 6.5 the 720 pixels of height show 13 world units, so this
    // distance covers about 0.72 units.
    Pointer(Engine::EInputEventType::PointerMove, {600, 360});
    Frame();
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(controller->IsMoving());
    const float dragged = At().x - 18.0f;
    EXPECT_GT(dragged, 0.0f) << "the view follows the finger: the camera moves the other way";
    // The last drag step is kept as the remaining delta, and the glide after the release starts
    // from it.
    EXPECT_NEAR(controller->RemainingMoveDelta().x, dragged, 1e-4f);

    Pointer(Engine::EInputEventType::PointerUp, {600, 360});
    Frame();
    float glide = controller->RemainingMoveDelta().x;
    ASSERT_GT(glide, 0.0f);
    int frames = 0;
    // Each frame moves the camera by the remaining delta and then cuts that delta to 87 percent:
    // 0.1 becomes 0.087, then 0.0757, and is below 0.01 after 17 frames. The cap of 200 turns a
    // glide that doesn't end into a failed check instead of a hang.
    while (ends == 0 && frames < 200) {
        const float before = At().x;
        const float expectedGlide = glide;
        Frame();
        ++frames;
        // The frame that raises the end is left out, so glide keeps the value of the frame before.
        // That value is already below the limit: 0.0109 shrinks to 0.0095, and dividing by 0.87
        // leads back above 0.01.
        if (ends)
            break;
        EXPECT_NEAR(At().x - before, expectedGlide, 1e-3f);
        EXPECT_NEAR(controller->RemainingMoveDelta().x, expectedGlide * 0.87f, 1e-4f);
        glide = controller->RemainingMoveDelta().x;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_LT(glide, 0.01f);
    EXPECT_GE(glide / 0.87f, 0.01f) << "it ends at the first glide below a hundredth";
    EXPECT_FALSE(controller->IsMoving());
}

TEST_F(CameraControllerTest, AFingerHeldStillForTwoFramesKillsTheGlide)
{
    Bounds(-1000.0f, 1000.0f, -1000.0f, 1000.0f);
    controller->Activate();
    Pointer(Engine::EInputEventType::PointerDown, {640, 360});
    Frame();
    Pointer(Engine::EInputEventType::PointerMove, {600, 360});
    Frame();
    // The first frame without a move while the finger is down. The delta survives it, so a release
    // one frame after the last move still glides; the second such frame clears it.
    Frame();
    EXPECT_GT(controller->RemainingMoveDelta().x, 0.0f) << "one still frame keeps it";
    Frame();
    EXPECT_EQ(controller->RemainingMoveDelta().x, 0.0f);
    const float held = At().x;
    Pointer(Engine::EInputEventType::PointerUp, {600, 360});
    // Two frames after the release, so a glide that started late would show as well.
    Frame();
    Frame();
    EXPECT_EQ(At().x, held);
    EXPECT_FALSE(controller->IsMoving());
}

TEST_F(CameraControllerTest, TheZoomApproachesThePinchByTheDampeningFactorWithinTheLimits)
{
    Bounds(-1000.0f, 1000.0f, -1000.0f, 1000.0f);
    controller->Activate();
    EXPECT_EQ(controller->CurrentZoom(), 6.5f);
    int begins = 0;
    int ends = 0;
    controller->OnCameraZoomBegin.Add([&begins] { ++begins; });
    controller->OnCameraZoomEnd.Add([&ends] { ++ends; });

    // Two fingers spread from 200 to 400 pixels apart: half the size asked for.
    Pointer(Engine::EInputEventType::PointerDown, {540, 360}, 0);
    Pointer(Engine::EInputEventType::PointerDown, {740, 360}, 1);
    // Lets the pinch begin at 200 pixels apart before the fingers move.
    Frame();
    // Both moves go in before one frame. A frame between them would show the fingers 300 pixels
    // apart and ask for a size in between.
    Pointer(Engine::EInputEventType::PointerMove, {440, 360}, 0);
    Pointer(Engine::EInputEventType::PointerMove, {840, 360}, 1);
    const float dt = 0.01f;
    Frame(dt);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(controller->PendingZoom(), 4.0f) << "3.25 stops at zoomMin";
    // The share of the gap closed in one frame: 1 - exp(-1) is about 0.632, so the size goes from
    // 6.5 to about 4.92.
    const float factor = 1.0f - std::exp(-100.0f * dt);
    EXPECT_NEAR(main->OrthographicSize(), 6.5f + (4.0f - 6.5f) * factor, 1e-4f);
    // Each frame leaves about 37 percent of the gap: 2.5, 0.92, 0.34 and so on, so 20 frames are
    // plenty. The check after the loop is exact: the zoom has to land on 4.0, not just come near
    // it.
    for (int i = 0; i < 20 && ends == 0; ++i)
        Frame(dt);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(controller->CurrentZoom(), 4.0f);
    EXPECT_FALSE(controller->IsZooming());
}

TEST_F(CameraControllerTest, ZoomingInNeverCorrectsTheViewZoomingOutDoes)
{
    // The left edge just inside the view: any correction would move the camera.
    Bounds(18.0f - 6.5f * 16.0f / 9.0f + 0.5f, 1000.0f, -1000.0f, 1000.0f);
    // Half the view is 11.56 wide, which puts its left edge at 6.44 while the bound lies at 6.94.
    // Activation therefore has to push the camera about 0.5 to the right.
    controller->Activate();
    const float corrected = At().x;
    EXPECT_GT(corrected, 18.0f) << "activation corrects the view";
    // Written straight to the transform, past the controller, to put the camera back where
    // activation had to correct it.
    main->GetTransform().SetPosition({18.0f, 23.0f, 22.0f});
    controller->AddZoom(-0.5f);
    EXPECT_EQ(At().x, 18.0f);
    // No frame is stepped before the check, so the correction has to happen inside AddZoom.
    controller->AddZoom(0.5f);
    EXPECT_GT(At().x, 18.0f);
}

TEST_F(CameraControllerTest, AViewLargerThanTheBoundsLinesUpWithTheLeftAndBottomFromEitherSide)
{
    // 16 x 10 world units of bounds under a 23.1 x 13 view: from wherever a
    // move left the camera, even with the left and bottom bounds carried past
    // the view's edges, the view lines up with them, never with the right or
    // top bound (which would show the empty side beyond the rooms).
    Bounds(10.0f, 26.0f, 18.0f, 28.0f);
    controller->Activate();
    const float halfWidth = 6.5f * 16.0f / 9.0f;
    for (const Engine::Vector3 from : {Engine::Vector3{0.0f, 0.0f, 22.0f}, Engine::Vector3{18.0f, 23.0f, 22.0f},
                                       Engine::Vector3{100.0f, 100.0f, 22.0f}, Engine::Vector3{-50.0f, 80.0f, 22.0f}}) {
        // The start points miss the bounds in different directions. From (-50, 80) the camera is
        // too far left but too high, so each axis has to be settled by itself.
        main->GetTransform().SetPosition(from);
        controller->ClampCamera();
        // 10 + 11.56 gives x 21.56 and 18 + 6.5 gives y 24.5. The view then reaches 33.1 on the
        // right, past the bound at 26, which is accepted.
        EXPECT_NEAR(At().x, 10.0f + halfWidth, 1e-3f) << "from " << from.x << ", " << from.y;
        EXPECT_NEAR(At().y, 18.0f + 6.5f, 1e-3f) << "from " << from.x << ", " << from.y;
    }
}

TEST_F(CameraControllerTest, TheViewKeepsToItsOwnLocationsBoundsWithAnotherLocationLoadedBeside)
{
    // Two locations' scenes side by side, the first one left hidden, built
    // as their packages build them: the bounds before their named edges.
    // Each has its main camera; the second lies 100 units away.
    struct Location {
        Engine::SceneCamera* camera = nullptr;
        CameraBounds* bounds = nullptr;
        const Engine::Scene* scene = nullptr;
    };
    // The scene builders below keep references to these elements, so the array has to outlive the
    // loading.
    Location locations[2];
    for (int i = 0; i < 2; ++i) {
        const std::string name = "location_" + std::to_string(i + 1);
        const float x = 100.0f * static_cast<float>(i);
        Location& built = locations[i];
        Engine::SceneManager::RegisterScene(name, [&built, x](Engine::Scene&) {
            built.camera = Camera("MainCamera", 6.5f);
            built.camera->GetTransform().SetPosition({x + 18.0f, 23.0f, 22.0f});
            built.bounds = Engine::GameObject::Create("CameraBounds")->AddComponent<CameraBounds>();
            const auto edge = [&built](const char* edgeName, float ex, float ey) {
                // Both locations use the same four edge names, so a search by name across all
                // scenes could return the other location's edges. The test assigns none of the
                // four references itself; the bounds have to find their own.
                Engine::GameObject::Create(edgeName, &built.bounds->GetTransform())
                    ->GetTransform()
                    .SetPosition({ex, ey, 0.0f});
            };
            edge("Left", x - 20.0f, 23.0f);
            edge("Right", x + 60.0f, 23.0f);
            edge("Bottom", x + 18.0f, 0.0f);
            edge("Top", x + 18.0f, 50.0f);
        });
        built.scene = Engine::SceneManager::LoadScene(name, Engine::ELoadSceneMode::Additive);
        ASSERT_NE(built.scene, nullptr);
    }
    // Just the camera's object is hidden. The first location's bounds and edges stay active in
    // their scene, so they remain possible wrong matches.
    locations[0].camera->GetGameObject().SetActive(false);
    // Replaces the main camera that SetUp loaded with the second location's.
    controller->Load(locations[1].camera, cutscene);
    controller->Activate();
    CameraBounds* bounds = controller->cameraBounds();
    ASSERT_EQ(bounds, locations[1].bounds);
    for (const Engine::Ref<Engine::Transform>* edge : {&bounds->Left, &bounds->Right, &bounds->Bottom, &bounds->Top}) {
        ASSERT_NE(edge->Get(), nullptr);
        EXPECT_EQ(edge->Get()->GetGameObject().GetScene(), locations[1].scene) << edge->Get()->GetGameObject().Name();
    }
    // The view spans 106.4 to 129.6 across and 16.5 to 29.5 up, inside bounds of 80 to 160 and 0
    // to 50, so clamping has nothing to change.
    EXPECT_EQ(locations[1].camera->GetTransform().Position(), (Engine::Vector3{118.0f, 23.0f, 22.0f}))
        << "inside its own bounds the view stays where it was";
}

TEST_F(CameraControllerTest, TheScrollToTheCutsceneCameraTakesDistanceOverSpeedWithinHalfASecondAndThree)
{
    decors = std::make_unique<SceneDecorController>(controller.get());
    struct Case {
        float distance;
        float duration; // 0: at once
    };
    // At speed 20, 40 units take 2 seconds. 5 units would take 0.25 and are raised to 0.5, 100
    // would take 5 and are cut to 3, and 0.05 counts as already there.
    for (const Case c : {Case{40.0f, 2.0f}, Case{5.0f, 0.5f}, Case{100.0f, 3.0f}, Case{0.05f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        main->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        // The same size as the cutscene camera's, which leaves the distance as the one difference
        // between the two views.
        main->SetOrthographicSize(5.0f);
        cutscene->GetTransform().SetPosition({0.0f, c.distance, 0.0f});
        bool done = false;
        Engine::SequencePtr scroll = controller->ScrollMainToCutsceneCamera([&done] { done = true; }, 20.0f);
        // No frame has run yet, so the move and the callback both took place inside the call.
        if (c.duration == 0.0f) {
            EXPECT_TRUE(done);
            EXPECT_FALSE(decors->CameraInAction());
            EXPECT_EQ(At().y, c.distance);
            continue;
        }
        EXPECT_TRUE(decors->CameraInAction());
        EXPECT_FLOAT_EQ(scroll->Duration(), c.duration);
        // Stops one frame short: for 2 seconds that is 39 frames, or 1.95 seconds. Two more frames
        // instead of one leave room for rounding in the summed time.
        app->StepFrames(static_cast<int>(c.duration / 0.05f) - 1, 0.05f);
        EXPECT_FALSE(done);
        app->StepFrames(2, 0.05f);
        EXPECT_TRUE(done);
        EXPECT_FALSE(decors->CameraInAction());
        EXPECT_NEAR(At().y, c.distance, 1e-4f);
    }
}

TEST_F(CameraControllerTest, AScrollWithoutACutsceneCameraLogsAndStillEnds)
{
    decors = std::make_unique<SceneDecorController>(controller.get());
    // Takes away the camera that Load set in SetUp.
    controller->SetCutsceneCamera(nullptr);
    TestSupport::LogCapture log;
    bool done = false;
    controller->ScrollMainToCutsceneCamera([&done] { done = true; }, 20.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "_cutsceneCamera is equal to null"), 1);
    // The callback has to run even on this path, since a caller waiting for the scroll's end would
    // otherwise wait for good. No frame is stepped, so the error, the callback and the release of
    // the decors all come from the call itself.
    EXPECT_TRUE(done);
    EXPECT_FALSE(decors->CameraInAction()) << "decors take presses again";
}

TEST_F(CameraControllerTest, AClosingWindowWakesTheCameraButTheNicknameWindowLeavesItResting)
{
    Bounds(-1000.0f, 1000.0f, -1000.0f, 1000.0f);
    WindowManager windows(&Engine::GameObject::Create("WindowsLayer")->GetTransform());
    // The manager didn't exist when SetUp called Load. Loading again lets the controller attach
    // its window listeners, which the next line requires.
    controller->Load(main, cutscene);
    ASSERT_TRUE(controller->WindowListenersAttached());
    BaseWindow* nickname = MakeWindow<AvatarNicknameWindow>("Nickname");
    BaseWindow* other = MakeWindow<Window>("Other");
    struct Case {
        BaseWindow* closed;
        bool wakes;
    };
    for (const Case c : {Case{nickname, false}, Case{other, true}}) {
        SCOPED_TRACE(c.closed->GetGameObject().Name());
        // Each case starts awake; the nickname case before it leaves the controller resting.
        controller->Activate();
        // The events are raised by hand, so the result depends on the controller's listeners and
        // not on how the manager opens or closes a window.
        windows.OnOpenWindow.Raise(c.closed);
        EXPECT_FALSE(controller->IsActive());
        windows.OnWindowCloseEvent.Raise(c.closed);
        EXPECT_EQ(controller->IsActive(), c.wakes);
    }
    nickname->Dispose(true);
    other->Dispose(true);
}

} // namespace

} // namespace CameraControllerTests
