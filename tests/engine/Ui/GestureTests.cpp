/*
 * Drives pointer, finger and wheel input through a small scene and checks which objects get the
 * events and what the gesture code measures. The fixture gives the event system and the gesture
 * component the same Input. The tap tests feed that Input directly and read the log the probes
 * share straight afterwards. The finger test queues timed events in a script instead, and they
 * arrive only as the app's frames are stepped.
 */
#include "UiTestScene.h"

#include "App/App.h"
#include "Input/GestureInput.h"
#include "Input/Input.h"
#include "Input/ScriptedInput.h"
#include "Physics/BoxCollider2D.h"
#include "Platform/Screen.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneDriver.h"
#include "Ui/Button.h"
#include "Ui/EventHandlers.h"
#include "Ui/EventSystem.h"
#include "Ui/PhysicsRaycaster2D.h"

#include <algorithm>
#include <cmath>

namespace GestureTests {

namespace {

using namespace Engine;

// A scene object that records the pointer events it gets.
class Probe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& d) override
    {
        calls.push_back(Name() + ":down");
        // Tells whether this probe's own object was in the event's hovered list. Only a down sets
        // it, so a test that reuses a probe clears it first.
        hoveredSelf = std::find(d.hovered.begin(), d.hovered.end(), &GetGameObject()) != d.hovered.end();
    }
    void OnPointerUp(PointerEventData&) override { calls.push_back(Name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { calls.push_back(Name() + ":click"); }
    // Held by reference: the probes of a test append to one list, so the order across objects can
    // be compared too.
    std::vector<std::string>& calls;
    bool hoveredSelf = false;
    explicit Probe(std::vector<std::string>& log) : calls(log) {}
};

// Multiplies up the pinch ratio of two fingers each frame.
class PinchMeter : public Component {
public:
    explicit PinchMeter(GestureInput& gestures) : gestures(gestures) {}
    void Update() override
    {
        // The frame ratios multiply into the whole pinch: closing from 200 px to 100 px by way of
        // 150 gives 200/150 * 150/100 = 2, however the frames cut it up. A frame without movement
        // has to yield 1 or the product would drift.
        ratio *= gestures.GetPinchRatio(gestures.GetFingers(false, 2));
        // With no fingers given, the ratio comes from the mouse wheel at this sensitivity.
        wheel *= gestures.GetPinchRatio({}, 0.2f);
    }
    GestureInput& gestures;
    float ratio = 1.0f;
    float wheel = 1.0f;
};

class GestureTest : public UiTestSupport::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Screen 400 x 300; the camera shows 10 units of height: 30 px a unit, world (0, 0) at (200, 150).
        MakeCanvas("canvas", {400, 300});
        system = GameObject::Create("events")->AddComponent<EventSystem>(input);
        GameObject* cameraObject = GameObject::Create("camera");
        cameraObject->AddComponent<SceneCamera>()->SetOrthographicSize(5.0f);
        raycaster = cameraObject->AddComponent<PhysicsRaycaster2D>();
        // A set size keeps this raycaster independent of Screen; the test that changes the
        // resolution switches it off and adds one without a set size.
        raycaster->SetScreenSize({400, 300});
        gestures = GameObject::Create("gestures")->AddComponent<GestureInput>(input);
    }

    GameObject* Crate(const char* name, Vector3 position)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        return object;
    }

    // No frame is stepped between or after the two events, so callers can check at once only
    // because the event system handles each event as it is fed.
    void Tap(Vector2 p)
    {
        input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, p));
        input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, p));
    }

    Input input;
    EventSystem* system = nullptr;
    PhysicsRaycaster2D* raycaster = nullptr;
    GestureInput* gestures = nullptr;
};

TEST_F(GestureTest, TapsReachCollidersThroughTheRaycasterAfterTheCanvases)
{
    std::vector<std::string> calls;
    auto* crate = Crate("crate", {4, 0, 0})->AddComponent<Probe>(calls);
    // Its 60 px wide collider spans x 170 to 230, wholly within the button's 150 to 250. A tap
    // there must reach the button alone, which shows that canvas hits come first.
    Crate("under", {0, 0, 0})->AddComponent<Probe>(calls);
    MakeImage("button", GameObject::Find("canvas")->GetTransform(), {}, {100, 100})
        ->GetGameObject()
        .AddComponent<Probe>(calls);

    struct Case {
        const char* what;
        Vector2 at;
        bool raycasterOn;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"the crate", {320, 150}, true, {"crate:down", "crate:up", "crate:click"}},
             Case{"the button over a collider", {200, 150}, true, {"button:down", "button:up", "button:click"}},
             Case{"nothing there", {20, 20}, true, {}}, Case{"raycaster off", {320, 150}, false, {}}}) {
        calls.clear();
        crate->hoveredSelf = false;
        raycaster->SetEnabled(c.raycasterOn);
        Tap(c.at);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    raycaster->SetEnabled(true);
    Tap({320, 150});
    EXPECT_TRUE(crate->hoveredSelf);
}

// A window made larger or of another shape: taps land on the object drawn
// under them, not where a 1280 x 720 screen would have it.
TEST_F(GestureTest, ARaycasterWithoutASetSizeFollowsTheScreen)
{
    std::vector<std::string> calls;
    Crate("crate", {4, 0, 0})->AddComponent<Probe>(calls);
    // Catches a wrong screen size: taken as 1280 x 720, a tap at (640, 300) would map to world (0,
    // 0.83), inside this box, and log "under" instead of "crate".
    Crate("under", {0, 0, 0})->AddComponent<Probe>(calls);
    raycaster->SetEnabled(false);
    GameObject* cameraObject = GameObject::Create("screen camera");
    cameraObject->AddComponent<SceneCamera>()->SetOrthographicSize(5.0f);
    auto* following = cameraObject->AddComponent<PhysicsRaycaster2D>();
    // Resets the screen on leaving the test, so the changed resolution does not carry over into
    // later ones.
    struct ScreenBack {
        ~ScreenBack() { Screen::Reset(); }
    } screenBack;

    struct Case {
        int width, height;
        // The crate's centre on that screen: 10 units of height, the world's origin in the middle.
        Vector2 crate;
    };
    // Pixels per unit are the height / 10: at 1600 x 900 that is 90, so the crate, four units
    // right of the middle, is at x 800 + 360 = 1160.
    for (const Case& c : {Case{800, 600, {640, 300}}, Case{1600, 900, {1160, 450}}, Case{2520, 1080, {1692, 540}}}) {
        Screen::SetResolution(c.width, c.height, false);
        calls.clear();
        Tap(c.crate);
        EXPECT_EQ(following->ScreenSize(), (Vector2{float(c.width), float(c.height)})) << c.width;
        EXPECT_EQ(calls, (std::vector<std::string>{"crate:down", "crate:up", "crate:click"})) << c.width;
    }
}

TEST_F(GestureTest, FingersPinchAndAreFilteredByWhereTheyStarted)
{
    App app;
    ScriptedInput script(app, input);
    app.AddListener(script);
    SceneDriver driver{app};
    GameObject* canvas = GameObject::Find("canvas");
    MakeImage("button", canvas->GetTransform(), {}, {100, 100})->GetGameObject().AddComponent<Button>();
    auto* meter = GameObject::Create("meter")->AddComponent<PinchMeter>(*gestures);
    std::vector<int> downs;
    std::vector<int> taps;
    gestures->OnFingerDown().Add([&](const GestureFinger& f) { downs.push_back(f.index); });
    gestures->OnFingerTap().Add([&](const GestureFinger& f) { taps.push_back(f.index); });

    // 200 px apart closing to 100 px, over four frames, then held.
    script.Drag(0.0, {100, 150}, {150, 150}, 0.08, 4, 0, false);
    script.Drag(0.0, {300, 150}, {250, 150}, 0.08, 4, 1, false);
    app.StepFrames(8, 0.02f);
    EXPECT_NEAR(meter->ratio, 2.0f, 1e-4f);
    EXPECT_EQ(downs, (std::vector<int>{0, 1}));
    ASSERT_EQ(gestures->GetFingers(false, 2).size(), 2u);
    EXPECT_TRUE(gestures->GetFingers(false, 3).empty());
    EXPECT_EQ(gestures->GetFingers(false)[0]->startScreenPosition, (Vector2{100, 150}));
    EXPECT_EQ(gestures->GetFingers(false)[0]->screenPosition, (Vector2{150, 150}));

    // A third finger goes down on the button: left out when asked.
    script.Add(0.2, InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}, 2));
    // Down for 0.05 s without moving counts as a tap. Fingers 0 and 1 are still held, so they
    // report none.
    script.Add(0.25, InputEvent::Pointer(EInputEventType::PointerUp, {200, 150}, 2));
    script.Scroll(0.26, 1.0f);
    app.StepFrames(8, 0.02f);
    EXPECT_EQ(taps, (std::vector<int>{2}));
    EXPECT_NEAR(meter->wheel, 0.8f, 1e-5f) << "one notch of the wheel at sensitivity 0.2";
    script.Add(0.5, InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}, 2));
    app.StepFrames(14, 0.02f);
    ASSERT_EQ(gestures->GetFingers(false).size(), 3u);
    // What counts is where a finger started: finger 0 went down at x 100 and now rests at 150, the
    // button's edge, yet it still belongs to the ones outside.
    const auto outsideUi = gestures->GetFingers(true);
    ASSERT_EQ(outsideUi.size(), 2u);
    EXPECT_FALSE(outsideUi[0]->startedOverGui);
    EXPECT_TRUE(gestures->GetFingers(false)[2]->startedOverGui);

    // World movement of one finger: 30 px is one unit.
    auto* camera = GameObject::Find("camera")->GetComponent<SceneCamera>();
    GestureFinger moved;
    moved.lastScreenPosition = {200, 150};
    moved.screenPosition = {260, 120};
    // 60 px to the right is 2 units. Screen y runs down, so going from 150 to 120 is one unit up
    // and the result is positive.
    const Vector3 delta = GestureInput::GetWorldDelta({&moved}, *camera, 10.0f, {400, 300});
    EXPECT_NEAR(delta.x, 2.0f, 1e-4f);
    EXPECT_NEAR(delta.y, 1.0f, 1e-4f);
}

} // namespace

} // namespace GestureTests
