#include "App/App.h"
#include "App/HeadlessBackend.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "Input/Input.h"
#include "Input/ScriptedInput.h"
#include "Input/SdlAppBackend.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace InputTests {

namespace {

using namespace Engine;

InputEvent Pointer(EInputEventType type, float x, float y, int pointer = 0)
{
    return InputEvent::Pointer(type, {x, y}, pointer);
}

// SDL's events as the platform sends them.
void Push(SDL_Event e)
{
    SDL_PushEvent(&e);
}

SDL_Event WindowEvent(Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event Mouse(Uint32 type, Sint32 x, Sint32 y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    return e;
}

// The releases an input takes, as "pointer@x,y", marked when let go for the
// platform.
struct Releases {
    explicit Releases(Input& input)
        : subscription(input.Received().Subscribe([this](const InputEvent& e) {
              if (e.type == EInputEventType::PointerUp)
                  seen.push_back(std::to_string(e.pointer) + "@" + std::to_string(static_cast<int>(e.position.x)) + ","
                                 + std::to_string(static_cast<int>(e.position.y)) + (e.cancelled ? " cancelled" : ""));
          }))
    {
    }
    Releases(const Releases&) = delete;
    Releases& operator=(const Releases&) = delete;

    std::vector<std::string> seen;
    EventSubscription subscription;
};

TEST(InputTest, DownAndUpHoldForTheirFrameEvenTogether)
{
    Input input;
    input.Feed(Pointer(EInputEventType::PointerDown, 5, 5));
    input.Feed(Pointer(EInputEventType::PointerUp, 5, 5));
    input.Feed(Pointer(EInputEventType::PointerDown, 9, 9, 1));
    EXPECT_TRUE(input.GetPointerDown(0));
    EXPECT_TRUE(input.GetPointerUp(0));
    EXPECT_FALSE(input.GetPointer(0));
    EXPECT_TRUE(input.GetPointer(1));
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown(0));
    EXPECT_FALSE(input.GetPointerUp(0));
    EXPECT_TRUE(input.GetPointer(1));
    EXPECT_FALSE(input.GetPointer(99));
}

TEST(InputTest, APressBecomesADragPastTheThreshold)
{
    Input input;
    input.Feed(Pointer(EInputEventType::PointerDown, 100, 100));
    input.Feed(Pointer(EInputEventType::PointerMove, 108, 100));
    EXPECT_FALSE(input.IsDragging());
    input.Feed(Pointer(EInputEventType::PointerMove, 111, 100));
    EXPECT_TRUE(input.IsDragging());
    EXPECT_EQ(input.DragDelta(), (Vector2{11, 0}));
    input.Feed(Pointer(EInputEventType::PointerUp, 111, 100));
    EXPECT_FALSE(input.IsDragging());
    // Moving without a press is no drag.
    input.Feed(Pointer(EInputEventType::PointerMove, 300, 300));
    EXPECT_FALSE(input.IsDragging());
}

TEST(InputTest, OnlyThePressOfPointerZeroMovingMakesItADrag)
{
    Input input;
    input.Feed(Pointer(EInputEventType::PointerDown, 100, 100));
    input.Feed(Pointer(EInputEventType::PointerDown, 300, 300, 1));
    input.Feed(Pointer(EInputEventType::PointerMove, 301, 300, 1));
    EXPECT_FALSE(input.IsDragging()) << "a second finger far from the first moved a little";
    input.Feed(Pointer(EInputEventType::PointerMove, 104, 100));
    EXPECT_FALSE(input.IsDragging());
    EXPECT_EQ(input.DragDelta(), (Vector2{4, 0}));
    input.Feed(Pointer(EInputEventType::PointerMove, 111, 100));
    EXPECT_TRUE(input.IsDragging());
    input.Feed(Pointer(EInputEventType::PointerMove, 500, 500, 1));
    EXPECT_EQ(input.DragDelta(), (Vector2{11, 0})) << "the drag follows pointer 0";
}

TEST(InputTest, KeyRepeatCountsOnce)
{
    Input input;
    input.Feed(InputEvent::Key(EInputEventType::KeyDown, "Space"));
    input.BeginFrame();
    input.Feed(InputEvent::Key(EInputEventType::KeyDown, "Space"));
    EXPECT_TRUE(input.GetKey("Space"));
    EXPECT_FALSE(input.GetKeyDown("Space"));
    input.Feed(InputEvent::Key(EInputEventType::KeyUp, "Space"));
    EXPECT_TRUE(input.GetKeyUp("Space"));
    EXPECT_FALSE(input.GetKey("Space"));
}

TEST(ScriptedInputTest, EventsArriveInTheFrameThatReachesTheirTime)
{
    App app(std::make_unique<HeadlessBackend>());
    Input input;
    ScriptedInput script(app, input);
    script.Drag(0.1, {0, 0}, {40, 0}, 0.2, 2);
    script.Tap(0.05, {7, 7});
    app.AddListener(script);
    std::vector<std::string> seen;
    input.Received().Add([&](const InputEvent& e) {
        seen.push_back(std::to_string(app.FrameCount()) + ":" + std::to_string(static_cast<int>(e.type)) + "@"
            + std::to_string(static_cast<int>(e.position.x)));
    });
    app.StepFrames(20, 0.025f); // frames end at 0.025, 0.05, ...
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(seen, (std::vector<std::string>{"2:0@7", "2:2@7", "4:0@0", "8:1@20", "12:1@40", "12:2@40"}));
}

class SdlAppBackendTest : public ::testing::Test {
protected:
    explicit SdlAppBackendTest(bool software = true) : _software(software) {}

    void SetUp() override
    {
        SceneManager::Reset();
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        SdlAppBackend::Options options;
        options.width = 64;
        options.height = 48;
        options.software = _software;
        auto made = SdlAppBackend::Create(options, &error);
        if (!made && _software)
            GTEST_SKIP() << "no SDL video: " << error;
        ASSERT_TRUE(made) << error;
        backend = made.get();
        app = std::make_unique<App>(std::move(made));
    }
    void TearDown() override
    {
        app.reset();
        SceneManager::Reset();
    }

    // A blue background and a red sprite drawn into the window.
    void ExpectDrawsTheScenes()
    {
        auto* camera = GameObject::Create("cam")->AddComponent<SceneCamera>();
        camera->SetBackgroundColor({0, 0, 1, 1});
        auto texture = std::make_shared<Texture2D>("red", 10, 10);
        texture->Fill({255, 0, 0, 255});
        // Five units wide: 48 of the window's 64 pixels, centred.
        GameObject::Create("red")->AddComponent<SpriteRenderer>()->SetSprite(
            std::make_shared<Sprite>(texture, RectInt{0, 0, 10, 10}, Vector2{0.5f, 0.5f}, 2.0f));
        backend->Renderer().CaptureNextFrame();
        app->StepFrame(0.0f);
        backend->EndFrame(*app);
        const auto shot = backend->Renderer().TakeCapture();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), 64);
        EXPECT_EQ(shot->GetPixel(32, 24), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(shot->GetPixel(2, 2), (Color32{0, 0, 255, 255}));
    }

    // The left button dragging and the right one held when the window goes
    // `away` (the app paused, or else unfocused) are let go where they were:
    // back, the bare mouse drags nothing.
    void ExpectTheMouseLetGoAcross(Uint8 away, Uint8 back, bool pausesTheApp)
    {
        Input& input = backend->GetInput();
        Releases released(input);
        Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
        Push(Mouse(SDL_MOUSEMOTION, 30, 20));
        Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 20, SDL_BUTTON_RIGHT));
        backend->BeginFrame(*app);
        ASSERT_TRUE(input.IsDragging());
        Push(WindowEvent(away));
        backend->BeginFrame(*app);
        EXPECT_EQ(released.seen, (std::vector<std::string>{"0@30,20 cancelled", "1@30,20 cancelled"}));
        EXPECT_FALSE(input.GetPointer(0));
        EXPECT_FALSE(input.GetPointer(1));
        EXPECT_EQ(app->IsPaused(), pausesTheApp);
        EXPECT_TRUE(pausesTheApp || !app->HasFocus());
        Push(WindowEvent(back));
        Push(Mouse(SDL_MOUSEMOTION, 60, 40));
        backend->BeginFrame(*app);
        EXPECT_FALSE(input.IsDragging());
        EXPECT_FALSE(input.GetPointer(0));
    }

    std::unique_ptr<App> app;
    SdlAppBackend* backend = nullptr;

private:
    bool _software;
};

// The GPU asked for where the display has no GPU renderer (the dummy driver
// has none, as an X server without GLX).
class SdlAppBackendGpuAskedTest : public SdlAppBackendTest {
protected:
    SdlAppBackendGpuAskedTest() : SdlAppBackendTest(false) {}
};

TEST_F(SdlAppBackendTest, EventsReachTheAppAndInput)
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_GE(backend->BeginFrame(*app), 0.0f);
    EXPECT_TRUE(backend->GetInput().GetPointerDown(0));
    EXPECT_EQ(backend->GetInput().PointerPosition(), (Vector2{10, 20}));
    EXPECT_TRUE(backend->GetInput().GetKeyDown("Escape"));
    EXPECT_FALSE(app->HasFocus());
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    backend->BeginFrame(*app);
    EXPECT_TRUE(app->IsQuitting());
}

TEST_F(SdlAppBackendTest, DrawsTheScenesIntoTheWindow)
{
    ExpectDrawsTheScenes();
}

// Without a GPU renderer the window still opens and draws, in software,
// rather than the game going on offscreen with no window at all.
TEST_F(SdlAppBackendGpuAskedTest, OpensAndDrawsInSoftwareWhereNoGpuRendererIs)
{
    ExpectDrawsTheScenes();
}

TEST_F(SdlAppBackendTest, AMinimisedWindowDrawsNothingUntilRestored)
{
    GameObject::Create("cam")->AddComponent<SceneCamera>()->SetBackgroundColor({0, 0, 1, 1});
    const auto frameAfter = [this](Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
        backend->Renderer().CaptureNextFrame();
        backend->BeginFrame(*app);
        app->StepFrame(0.0f);
        backend->EndFrame(*app);
        return backend->Renderer().TakeCapture();
    };
    EXPECT_FALSE(frameAfter(SDL_WINDOWEVENT_MINIMIZED)) << "a frame was drawn while minimised";
    EXPECT_TRUE(app->IsPaused());
    EXPECT_FALSE(frameAfter(SDL_WINDOWEVENT_FOCUS_LOST)) << "a frame was drawn while minimised";
    const auto shot = frameAfter(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(shot) << "no frame drawn once restored";
    EXPECT_EQ(shot->GetPixel(2, 2), (Color32{0, 0, 255, 255}));
}

// Minimised, the window misses the release of what was held (X11 sends it
// elsewhere): the press is let go where it was, so the bare mouse moving
// once the window is back drags nothing, and a finger that never reported
// its lift leaves its pointer to the next touch.
TEST_F(SdlAppBackendTest, WhatIsHeldWhenTheWindowIsMinimisedIsLetGoWhereItWas)
{
    ExpectTheMouseLetGoAcross(SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, true);
    EXPECT_FALSE(app->IsPaused());

    Input& input = backend->GetInput();
    Releases released(input);
    Push(Finger(SDL_FINGERDOWN, 7));
    backend->BeginFrame(*app);
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    backend->BeginFrame(*app);
    EXPECT_EQ(released.seen, (std::vector<std::string>{"0@32,24 cancelled"}));
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(Finger(SDL_FINGERDOWN, 8));
    Push(Finger(SDL_FINGERUP, 7));
    backend->BeginFrame(*app);
    EXPECT_TRUE(input.GetPointer(0))
        << "the next touch did not take the freed pointer, or the lost one's lift let go of it";
    EXPECT_EQ(released.seen.size(), 1u);
}

// With the focus SDL gives up its hold on the mouse (seen under X11): a
// button let go outside the window from then on never reaches it. What the
// buttons hold is let go where it was, so the bare mouse back in the window
// drags nothing; a finger, whose lift still comes, stays down.
TEST_F(SdlAppBackendTest, WhatTheMouseHoldsWhenTheWindowLosesTheFocusIsLetGoWhereItWas)
{
    ExpectTheMouseLetGoAcross(SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, false);
    EXPECT_TRUE(app->HasFocus());

    Input& input = backend->GetInput();
    Releases released(input);
    Push(Finger(SDL_FINGERDOWN, 7));
    backend->BeginFrame(*app);
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    backend->BeginFrame(*app);
    EXPECT_TRUE(input.GetPointer(0)) << "a finger was let go though its lift still comes";
    Push(Finger(SDL_FINGERUP, 7));
    backend->BeginFrame(*app);
    EXPECT_EQ(released.seen, (std::vector<std::string>{"0@32,24"}));
}

// As a phone's game put away: quiet while minimised (a focus loss on the
// way changes nothing), sounding once restored, and not left quiet by a
// window closed while minimised.
TEST_F(SdlAppBackendTest, AMinimisedWindowIsQuietUntilRestored)
{
    AudioSystem::Use(std::make_unique<SilentAudioBackend>());
    const auto& silent = static_cast<const SilentAudioBackend&>(AudioSystem::Backend());
    const auto mutedAfter = [&](Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
        backend->BeginFrame(*app);
        return silent.IsMuted();
    };
    EXPECT_FALSE(mutedAfter(SDL_WINDOWEVENT_RESTORED)) << "a window restored from maximised went quiet";
    EXPECT_TRUE(mutedAfter(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(mutedAfter(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(mutedAfter(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(mutedAfter(SDL_WINDOWEVENT_MINIMIZED));
    app.reset();
    EXPECT_FALSE(AudioSystem::IsMuted());
    EXPECT_FALSE(silent.IsMuted());
    AudioSystem::Close();
}

TEST_F(SdlAppBackendTest, ANamedTargetReadAfterTheWindowShrankIsReadAtItsOwnSize)
{
    auto* camera = GameObject::Create("cam")->AddComponent<SceneCamera>();
    camera->SetBackgroundColor({0, 1, 0, 1});
    camera->SetTargetTexture("rt");
    app->StepFrame(0.0f);
    backend->EndFrame(*app);
    // The target keeps its size until it is drawn on again.
    backend->ResizeWindow(32, 24);
    backend->BeginFrame(*app);
    backend->Renderer().BeginFrame();
    const auto shot = backend->Renderer().ReadPixels("rt");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 64);
    EXPECT_EQ(shot->Height(), 48);
    EXPECT_EQ(shot->GetPixel(63, 47), (Color32{0, 255, 0, 255}));
}

} // namespace

} // namespace InputTests

// A window at rest sleeps out the rest of its frame period rather than
// drawing again at once; a late frame starts without a pause.
TEST(SdlAppBackendFrameCap, SleepsOnlyTheRestOfThePeriod)
{
    const double period = 1.0 / 60.0;
    EXPECT_DOUBLE_EQ(Engine::SdlAppBackend::FrameCapDelay(0.0, period), period);
    EXPECT_NEAR(Engine::SdlAppBackend::FrameCapDelay(0.010, period), period - 0.010, 1e-12);
    EXPECT_EQ(Engine::SdlAppBackend::FrameCapDelay(period, period), 0.0);
    EXPECT_EQ(Engine::SdlAppBackend::FrameCapDelay(0.1, period), 0.0);
    EXPECT_EQ(Engine::SdlAppBackend::FrameCapDelay(0.0, 0.0), 0.0) << "no period: uncapped";
}

// A window asked larger than the screen would leave the game's buttons past
// its edge: it shrinks to the largest of its shape the screen holds.
TEST(SdlAppBackendFitWindow, ShrinksToTheScreenKeepingItsShape)
{
    using Engine::ScreenResolution;
    struct Case {
        ScreenResolution asked, usable, fitted;
    };
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}, {1280, 720}}, // fits: as asked
        {{1280, 720}, {1280, 720}, {1280, 720}}, // exactly
        {{1280, 720}, {3840, 2160}, {1280, 720}}, // never grown
        {{1280, 720}, {800, 600}, {800, 450}}, // too wide
        {{1280, 720}, {640, 480}, {640, 360}},    {{1280, 720}, {1600, 600}, {1066, 600}}, // too tall
        {{1280, 720}, {1280, 700}, {1244, 700}}, // a panel's height short
        {{16, 8192}, {1024, 768}, {1, 768}}, // a side rounded down stays at least one pixel
        {{8192, 16}, {100, 4000}, {100, 1}},      {{1280, 720}, {0, 0}, {1280, 720}}, // no display size known
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::SdlAppBackend::FitWindow(c.asked, c.usable), c.fitted)
            << c.asked.width << "x" << c.asked.height << " on " << c.usable.width << "x" << c.usable.height;
}
