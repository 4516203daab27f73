/*
 * Checks how the UI fits itself to the screen: scaler match values, letterbox bars and camera
 * viewports, canvas corners, orientation reports, timed messages, full screen switching and canvas
 * coordinates. ScreenWorld builds one root canvas to which the fixture tests add what else they
 * need, and its Resize changes the screen and lays the canvas out in one step. Screen is global
 * state, so SetUp and TearDown both reset it; otherwise the size left by one test would reach the
 * next. The timed tests advance through Frames, so their waits are sums of frame steps.
 */
#include "Game/UI/CanvasScalerConstants.h"
#include "Game/UI/ClipBorders.h"
#include "Game/UI/OrientationManager.h"
#include "Game/UI/RootCanvasController.h"
#include "Game/UI/ScreenAspectRatioController.h"
#include "Game/UI/UiMessageController.h"
#include "Game/UI/Utils.h"
#include "Platform/Screen.h"
#include "Scene/SceneCamera.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace ScreenAdaptationTests {

namespace {

using Norvellan::Game::CanvasScalerConstants;
using Norvellan::Game::ClipBorders;
using Norvellan::Game::OrientationManager;
using Norvellan::Game::RootCanvasController;
using Norvellan::Game::ScreenAspectRatioController;
using Norvellan::Game::UiMessageController;
using Norvellan::Game::UI::Utils;

TEST(CanvasScalerConstantsTest, PicksTheMatchOfTheClosestRatioInTableOrder)
{
    struct Case {
        float width, height, match;
    };
    // Direction counts as well as shape: 1920x1080 gives 1.0, while the same screen turned to
    // 1080x1920 gives 0.5.
    for (const Case& c : std::vector<Case>{{1920, 1080, 1.0f}, {1080, 1920, 0.5f}, {1000, 1000, 0.5f},
             {2048, 1536, 0.0f}, {1080, 2340, 0.45f}, {2560, 1600, 0.0f}, {1170, 2532, 0.45f}, {1000, 2330, 0.4f}, {1440, 900, 0.0f}})
        EXPECT_FLOAT_EQ(CanvasScalerConstants::GetClosestCanvasScalerValue(c.width, c.height), c.match)
            << c.width << "x" << c.height;
    // Half-way between two keys, in single precision, keeps the row entered first.
    const CanvasScalerConstants::Ratios tie = {{1.0f, 0.25f}, {2.0f, 0.75f}};
    // 1.5 is 0.5 away from both keys, so a later row has to be strictly closer to replace an
    // earlier one.
    EXPECT_FLOAT_EQ(CanvasScalerConstants::GetMinDiffValue(tie, 1.5f), 0.25f);
    const CanvasScalerConstants::Ratios reversed = {{2.0f, 0.75f}, {1.0f, 0.25f}};
    // The same two rows swapped give the other value: order decides the tie, not the size of the
    // key.
    EXPECT_FLOAT_EQ(CanvasScalerConstants::GetMinDiffValue(reversed, 1.5f), 0.75f);
    // 3:2 (1.5) lies between 1.43 and 16:10 but is a key of its own.
    EXPECT_FLOAT_EQ(CanvasScalerConstants::GetClosestCanvasScalerValueVertical(1.5f), 0.44f);
}

// A root canvas with the aspect controller, its clip borders and two cameras.
class ScreenWorld : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        Engine::Screen::Reset();
        root = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        canvas = root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1280.0f, 720.0f});
        Engine::GameObject* borders = Engine::GameObject::CreateWith<Engine::RectTransform>("ClipBorders", &root->GetTransform());
        clip = borders->AddComponent<ClipBorders>();
        // A bar starts with no thickness along the edge it hugs: bottom runs from x 0 to 1 with
        // both y anchors at 0. The tests expect it to grow by the one anchor that faces the middle
        // of the screen.
        const auto bar = [borders](const char* name, Engine::Vector2 min, Engine::Vector2 max) {
            auto* rect = static_cast<Engine::RectTransform*>(
                &Engine::GameObject::CreateWith<Engine::RectTransform>(name, &borders->GetTransform())->GetTransform());
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
            return rect;
        };
        clip->SetBars(bar("bottom", {0, 0}, {1, 0}), bar("top", {0, 1}, {1, 1}), bar("left", {0, 0}, {0, 1}),
                      bar("right", {1, 0}, {1, 1}));
        aspect = root->AddComponent<ScreenAspectRatioController>();
        aspect->SetClipBorders(clip);
        for (auto*& camera : cameras)
            camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::SceneCamera>();
    }
    void TearDown() override
    {
        Engine::Screen::Reset();
        WindowWorld::TearDown();
    }
    // Runs no frame. The tests read viewports and bars right after it, so the controller has to
    // have reacted by the time this returns.
    void Resize(int width, int height)
    {
        Engine::Screen::SetResolution(width, height, false);
        canvas->ApplyLayout(Engine::Screen::Size());
    }

    Engine::GameObject* root = nullptr;
    Engine::Canvas* canvas = nullptr;
    ClipBorders* clip = nullptr;
    ScreenAspectRatioController* aspect = nullptr;
    Engine::SceneCamera* cameras[2] = {};
};

// Viewport rects are fractions of the screen; a tolerance of 1e-5 is about 0.024 pixel on a width
// of 2400.
void ExpectRect(Engine::Rect actual, Engine::Rect expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.width, expected.width, 1e-5f);
    EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

TEST(ScreenAspectRatioControllerTest, TheDrawRectBoxesTheAspectOnEveryShapeOfScreen)
{
    struct Case {
        float width, height;
        Engine::Rect rect;
    };
    // At 1440x1080 a 16:9 picture is 1440 by 810, so it covers 810/1080 = 0.75 of the height and
    // the other 0.25 is split into 0.125 below and above. At 2400x1080 it is 1920 wide, which is
    // 0.8 of the width with 0.1 on either side.
    for (const Case& c : std::vector<Case>{{1440, 1080, {0.0f, 0.125f, 1.0f, 0.75f}},
             {2400, 1080, {0.1f, 0.0f, 0.8f, 1.0f}}, {1280, 720, {0.0f, 0.0f, 1.0f, 1.0f}},
             {1440, 900, {0.0f, 0.05f, 1.0f, 0.9f}}, {1080, 1920, {0.0f, 0.341796875f, 1.0f, 0.31640625f}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ExpectRect(ScreenAspectRatioController::ComputeDrawRect(c.width, c.height, 16, 9), c.rect);
    }
    // A portrait aspect on a landscape screen pillarboxes.
    ExpectRect(ScreenAspectRatioController::ComputeDrawRect(1600, 900, 9, 16), {0.341796875f, 0.0f, 0.31640625f, 1.0f});
}

TEST_F(ScreenWorld, CamerasAndBarsFollowTheScreenUntilACameraIsRemoved)
{
    Resize(1440, 1080);
    EXPECT_EQ(cameras[0]->ViewportRect(), (Engine::Rect{0, 0, 1, 1})) << "no camera yet: nothing updates";
    aspect->AddCamera(cameras[0]);
    aspect->AddCamera(cameras[1]);
    aspect->AddCamera(cameras[1]);
    // Adding a camera applies the rect at once, with the 16:9 the controller has when SetAspect
    // was not called. The second add of the same camera must not disturb it.
    ExpectRect(cameras[1]->ViewportRect(), {0.0f, 0.125f, 1.0f, 0.75f});
    EXPECT_FLOAT_EQ(clip->Bottom()->AnchorMax().y, 0.125f);
    // The bars take what the rect leaves free: the top one starts at 0.125 + 0.75 = 0.875.
    EXPECT_FLOAT_EQ(clip->Top()->AnchorMin().y, 0.875f);
    EXPECT_FLOAT_EQ(clip->Left()->AnchorMax().x, 0.0f);
    EXPECT_FLOAT_EQ(clip->Right()->AnchorMin().x, 1.0f);
    EXPECT_EQ(clip->Bottom()->AnchorMax().x, 1.0f) << "the other anchor coordinates stay";

    Resize(2400, 1080);
    ExpectRect(cameras[0]->ViewportRect(), {0.1f, 0.0f, 0.8f, 1.0f});
    EXPECT_FLOAT_EQ(clip->Left()->AnchorMax().x, 0.1f);
    EXPECT_FLOAT_EQ(clip->Right()->AnchorMin().x, 0.9f);
    EXPECT_FLOAT_EQ(clip->Bottom()->AnchorMax().y, 0.0f);

    aspect->RemoveCamera(cameras[0]);
    // Removal gives the camera the whole screen back, and the later resize must not touch it.
    EXPECT_EQ(cameras[0]->ViewportRect(), (Engine::Rect{0, 0, 1, 1}));
    Engine::Object::Destroy(&cameras[1]->GetGameObject());
    Resize(1440, 1080);
    EXPECT_EQ(cameras[0]->ViewportRect(), (Engine::Rect{0, 0, 1, 1})) << "a removed camera stays full";
    EXPECT_FLOAT_EQ(clip->Bottom()->AnchorMax().y, 0.125f) << "a destroyed camera is skipped";
}

TEST_F(ScreenWorld, AZeroAspectIsAnErrorAndNeverUpdates)
{
    TestSupport::LogCapture log;
    aspect->SetAspect(16, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Aspect ratio can't be 0"), 1);
    // A height of 0 leaves no ratio to work with, so adding a camera and resizing both leave the
    // viewport and the bars at their starting values.
    aspect->AddCamera(cameras[0]);
    Resize(1440, 1080);
    EXPECT_EQ(cameras[0]->ViewportRect(), (Engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(clip->Bottom()->AnchorMax().y, 0.0f);
}

TEST_F(ScreenWorld, TheRootCanvasKeepsItsWorldCornersForTheScreen)
{
    auto* controller = root->AddComponent<RootCanvasController>();
    EXPECT_EQ(controller->GetCanvas(), canvas);
    EXPECT_EQ(controller->Transform(), &root->GetTransform());
    // The corners come out in pixels of this size, not in the scaler's 1280 by 720 reference
    // units.
    Resize(1440, 900);
    const auto& corners = controller->Corners();
    // Screen pixels from the bottom left: bottom-left, top-left, top-right, bottom-right.
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[1].y, 900.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1440.0f, 1e-3f);
    EXPECT_NEAR(corners[3].y, 0.0f, 1e-3f);
}

TEST_F(ScreenWorld, AnOrientationChangeIsReportedOnceWithinAFifthOfASecond)
{
    std::vector<Engine::EScreenOrientation> changes;
    // changes is declared first, so it is destroyed after the subscription whose callback writes
    // to it.
    Engine::EventSubscription subscription
        = OrientationManager::OnOrientationChangedEvent().Subscribe([&](Engine::EScreenOrientation o) { changes.push_back(o); });
    root->AddComponent<OrientationManager>();
    EXPECT_EQ(OrientationManager::Orientation(), Engine::EScreenOrientation::LandscapeLeft);
    Frames(5, 0.05f);
    Resize(1080, 1920);
    float waited = 0.0f;
    // The 1 s limit ends the loop when no report comes; waited is then above 0.2 and the next
    // check fails.
    while (changes.empty() && waited < 1.0f) {
        Frames(1, 0.01f);
        waited += 0.01f;
    }
    EXPECT_LE(waited, 0.2f + 1e-3f);
    Frames(60, 0.05f);
    EXPECT_EQ(changes, std::vector<Engine::EScreenOrientation>{Engine::EScreenOrientation::Portrait});
    EXPECT_EQ(OrientationManager::Orientation(), Engine::EScreenOrientation::Portrait);
    Engine::Object::Destroy(root);
    Frames(1);
    // A turn back to landscape would be a change to report. The canvas was destroyed with root, so
    // the size is set directly and not through Resize.
    Engine::Screen::SetResolution(1280, 720, false);
    Frames(30, 0.05f);
    EXPECT_EQ(changes.size(), 1u) << "a destroyed manager polls no more";
}

TEST_F(ScreenWorld, AMessageShowsForThreeSecondsAndOneAskedMeanwhileIsDropped)
{
    Engine::GameObject* panel = Engine::GameObject::CreateWith<Engine::RectTransform>("message", &root->GetTransform());
    auto* text = Engine::GameObject::CreateWith<Engine::RectTransform>("text", &panel->GetTransform())
                     ->AddComponent<Engine::Text>();
    auto* messages = root->AddComponent<UiMessageController>();
    messages->SetMessage(text, panel);
    panel->SetActive(false);
    messages->ShowMessage("Saved");
    EXPECT_TRUE(panel->ActiveSelf());
    // 2 s have passed when the second message is asked for. The 11 frames further down bring the
    // total to 3.1 s, so a timer restarted by that call would still be showing the panel.
    Frames(20, 0.1f);
    messages->ShowMessage("Dropped");
    EXPECT_EQ(text->GetText(), "Saved");
    // The hide runs in real time, whatever the time scale.
    app->SetTimeScale(0.0f);
    Frames(11, 0.1f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(messages->IsShowingText());
    messages->ShowMessage("Next");
    EXPECT_EQ(text->GetText(), "Next");
    EXPECT_TRUE(panel->ActiveSelf());
    // Destroys the controller but not the panel, which is an object of its own. The 4 s that
    // follow are longer than the 3 s a message lasts.
    Engine::Object::Destroy(messages);
    Frames(40, 0.1f);
    EXPECT_TRUE(panel->ActiveSelf()) << "a destroyed controller hides nothing later";
}

TEST_F(ScreenWorld, FullScreenChangesOnlyWhenAllowedAndLeavingRestoresTheStartSize)
{
    const Engine::ScreenResolution start{1280, 720};
    Utils::SetFullscreenMode(true, false, start);
    EXPECT_FALSE(Engine::Screen::FullScreen()) << "not allowed by the library";
    // Enters full screen without Utils and at a size other than start, so an unwanted change by
    // the next call would show in the width.
    Engine::Screen::SetResolution(1920, 1080, true);
    Utils::SetFullscreenMode(true, true, start);
    EXPECT_EQ(Engine::Screen::Width(), 1920) << "already full screen: nothing";
    Utils::SetFullscreenMode(false, true, start);
    EXPECT_FALSE(Engine::Screen::FullScreen());
    EXPECT_EQ(Engine::Screen::CurrentResolution(), start);
    // Without a loaded library full screen is not allowed.
    Utils::SetFullscreenMode(true);
    EXPECT_FALSE(Engine::Screen::FullScreen());
}

TEST_F(ScreenWorld, CanvasPositionsCountFromTheCentreOrTheBottomLeft)
{
    Resize(1280, 720);
    auto& canvasRect = static_cast<Engine::RectTransform&>(root->GetTransform());
    Engine::GameObject* item = Engine::GameObject::CreateWith<Engine::RectTransform>("item", &root->GetTransform());
    static_cast<Engine::RectTransform&>(item->GetTransform()).SetAnchoredPosition({100.0f, -50.0f});
    canvas->ApplyLayout(Engine::Screen::Size());
    const Engine::Vector2 centre = Utils::UIToCanvasPosition(canvasRect, item->GetTransform(), false);
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, -50.0f, 1e-3f);
    const Engine::Vector2 corner = Utils::UIToCanvasPosition(canvasRect, item->GetTransform(), true);
    // The centre of a 1280x720 canvas is (640, 360), so (100, -50) from the centre is (740, 310)
    // from the bottom left.
    EXPECT_NEAR(corner.x, 740.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 310.0f, 1e-3f);
    // The screen's top-left pixel is the canvas's top-left corner.
    const Engine::Vector2 topLeft = Utils::ScreenToCanvasPosition(nullptr, canvasRect, {0.0f, 0.0f}, true);
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 720.0f, 1e-3f);
    // The orthographic size is half the visible height, so 7.2 units cover the 720 pixels.
    cameras[0]->SetOrthographicSize(3.6f);
    const Engine::Vector2 world = Utils::WorldToCanvasPosition(*cameras[0], canvasRect, {1.0f, 0.0f}, false);
    EXPECT_NEAR(world.x, 100.0f, 1e-2f) << "one world unit is 100 pixels at that size";
    EXPECT_NEAR(world.y, 0.0f, 1e-2f);

    Engine::GameObject* layer = Engine::GameObject::CreateWith<Engine::RectTransform>("layer", &root->GetTransform());
    Utils::SetUiLayer(&layer->GetTransform(), item, true);
    EXPECT_EQ(item->GetTransform().Parent(), &layer->GetTransform());
}

} // namespace

} // namespace ScreenAdaptationTests
