/*
 * Feeds pointer, key and typed events into an Input and checks what the EventSystem makes of them:
 * presses, clicks, drags, selection and text entry. The fixture stacks two images on one canvas,
 * and probes, buttons, toggles and input fields are added to these per test. Events act inside
 * Feed, so results are read right after it with no frame stepped between. Table-driven tests that
 * need a clean start per case call SceneManager::Reset and then SetUp again, which rebuilds the
 * scene and reassigns the fixture's pointers. The Input is not rebuilt that way and carries over
 * from case to case.
 */
#include "UiTestScene.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "App/App.h"
#include "Input/Input.h"
#include "Input/ScriptedInput.h"
#include "Platform/Screen.h"
#include "Scene/SceneDriver.h"
#include "Support/LogCapture.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/EventSystem.h"
#include "Ui/ICanvasRaycastFilter.h"
#include "Ui/InputField.h"
#include "Ui/Text.h"
#include "Ui/Toggle.h"

#include <functional>
#include <string>
#include <vector>

namespace EventSystemTests {

namespace {

using namespace Engine;

// Records what reaches it, and may refuse rays left of a line.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public ICanvasRaycastFilter {
public:
    void OnPointerDown(PointerEventData&) override
    {
        // Recorded before the hook runs, so a press whose hook switches the event system off still
        // leaves its "down" entry.
        calls.push_back(Name() + ":down");
        if (onDown)
            onDown();
    }
    void OnPointerUp(PointerEventData&) override { calls.push_back(Name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { calls.push_back(Name() + ":click"); }
    void OnBeginDrag(PointerEventData&) override { calls.push_back(Name() + ":begin"); }
    // The horizontal delta is cut to a whole number: a move from x 205 to x 230 is logged as
    // "drag25".
    void OnDrag(PointerEventData& d) override { calls.push_back(Name() + ":drag" + std::to_string(int(d.delta.x))); }
    void OnEndDrag(PointerEventData&) override { calls.push_back(Name() + ":end"); }
    // With minX at 300 a ray at the canvas centre, x 200, is refused; the default lets through
    // every x these tests use.
    bool IsRaycastLocationValid(Vector2 p) const override { return p.x >= minX; }

    std::vector<std::string> calls;
    float minX = -1e9f;
    // Optional: OnPointerDown tests it before calling, so a probe without a hook just records.
    std::function<void()> onDown;
};

// Runs a callback when the pointer enters. Unlike the probe's hook, onEnter is called unchecked,
// and calling an empty std::function throws, so it must be set before a pointer event can reach
// the object.
class Hover : public Component, public IPointerEnterHandler {
public:
    void OnPointerEnter(PointerEventData&) override { onEnter(); }
    std::function<void()> onEnter;
};

// Shared scene for the tests. The pointers refer to objects of the current scene, so after a
// SceneManager::Reset they are good again only once SetUp has run.
class EventSystemTest : public UiTestSupport::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas("canvas", {400, 300});
        // The event system is built on the fixture's own input, which is what lets a test drive it
        // just by feeding events.
        system = GameObject::Create("events")->AddComponent<EventSystem>(input);
        // Both images sit at the canvas centre (200, 150). The back one spans x 100 to 300 and y
        // 50 to 250; the front one, made later and so on top, spans x 150 to 250 and y 100 to 200.
        back = MakeImage("back", canvas->GetTransform(), {}, {200, 200});
        front = MakeImage("front", canvas->GetTransform(), {}, {100, 100});
    }

    // Press and release at one point with no move between, so the pair counts as a click if the
    // same object takes both.
    void Tap(Vector2 p)
    {
        input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, p));
        input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, p));
    }

    // Deactivates the system's object rather than the component. Handlers call it in the middle of
    // a press, so the event system must cope with going inactive while it is still dispatching.
    void SwitchOff() { system->GetGameObject().SetActive(false); }

    // The graphic hit at the screen centre.
    std::string CentreHit()
    {
        // Half of the 400 by 300 canvas. A null hit becomes "none", so a miss shows up as a
        // readable mismatch instead of a crash.
        Graphic* hit = system->RaycastTop({200, 150});
        return hit ? hit->Name() : "none";
    }

    Input input;
    Canvas* canvas = nullptr;
    EventSystem* system = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
};

TEST_F(EventSystemTest, TheTopmostRaycastTargetTakesThePointer)
{
    auto* frontProbe = front->GetGameObject().AddComponent<Probe>();
    auto* backProbe = back->GetGameObject().AddComponent<Probe>();
    Tap({200, 150});
    EXPECT_EQ(frontProbe->calls, (std::vector<std::string>{"front:down", "front:up", "front:click"}));
    // The back image lies under the same point, so this shows that the press stops at the topmost
    // target and does not fall through.
    EXPECT_TRUE(backProbe->calls.empty());
    // Outside the front image, inside the back one (screen y runs down).
    Tap({200, 70});
    // The point is 80 above the centre: beyond the front image's half height of 50, within the
    // back one's 100.
    EXPECT_EQ(backProbe->calls, (std::vector<std::string>{"back:down", "back:up", "back:click"}));
    Tap({10, 10});
    // Three calls each from the first two taps make 6; the tap at (10, 10) is outside both images
    // and must add none.
    EXPECT_EQ(frontProbe->calls.size() + backProbe->calls.size(), 6u);
}

// The controls of a scene loaded since the last frame was drawn (a headless
// run draws only for its shots) take a press at once, where they will show.
TEST_F(EventSystemTest, ACanvasNoFrameHasDrawnYetTakesAPressWhereItWillShow)
{
    // The test reads its press point from Screen::Size afterwards, so it does not depend on the
    // 400 by 300 of the fixture's canvas.
    Screen::Reset();
    GameObject* loaded = GameObject::CreateWith<RectTransform>("loaded");
    loaded->AddComponent<Canvas>();
    // Placed 200 below the canvas centre. Canvas y runs up and screen y down, which is why -200
    // here becomes +200 in the press point.
    Image* control = MakeImage("control", loaded->GetTransform(), {0, -200}, {100, 100});
    auto* probe = control->GetGameObject().AddComponent<Probe>();
    const Vector2 below{Screen::Size().x * 0.5f, Screen::Size().y * 0.5f + 200.0f};
    Tap(below);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"control:down", "control:up", "control:click"}));
}

// Each case makes one change to the front image and asks what a ray at the centre hits. "front"
// means the image still takes rays, "back" that they pass through to the image behind it.
TEST_F(EventSystemTest, RaysPassWhatDoesNotTakeThem)
{
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing; they get the
        // front image as an argument, since it is a new object in every case.
        void (*change)(Image& front);
        const char* hit;
    };
    const Case cases[] = {
        {"as built", [](Image&) {}, "front"},
        {"no raycastTarget", [](Image& f) { f.SetRaycastTarget(false); }, "back"},
        {"group lets rays through",
         [](Image& f) { f.GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "back"},
        {"group above lets rays through",
         [](Image& f) {
             // The holder goes under the image's own parent and the image is then moved into it,
             // so the group acts from an ancestor and not from the image's own object.
             GameObject* holder = GameObject::CreateWith<RectTransform>("holder", f.GetTransform().Parent());
             holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             static_cast<RectTransform&>(f.GetTransform()).SetParent(&holder->GetTransform(), false);
         },
         "back"},
        {"group fades but blocks", [](Image& f) { f.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0); },
         "front"},
        {"filter refuses", [](Image& f) { f.GetGameObject().AddComponent<Probe>()->minX = 300; }, "back"},
        {"inactive", [](Image& f) { f.GetGameObject().SetActive(false); }, "back"},
        {"disabled", [](Image& f) { f.SetEnabled(false); }, "back"},
        {"moved under", [](Image& f) { f.GetTransform().SetAsFirstSibling(); }, "back"},
        // Flattened rects cover nothing, though their inverse maps every point home.
        {"scaled to nothing",
         [](Image& f) {
             f.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
         },
         "back"},
        {"holder scaled to nothing",
         [](Image& f) {
             // Here the image keeps its own scale and only its parent is flattened, so the hit
             // test has to take the scale of ancestors into account.
             GameObject* holder = GameObject::CreateWith<RectTransform>("holder", f.GetTransform().Parent());
             holder->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
             static_cast<RectTransform&>(f.GetTransform()).SetParent(&holder->GetTransform(), false);
         },
         "back"},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once. Starting over for each case keeps one
        // case's change, such as a hidden or reparented image, out of the next.
        SceneManager::Reset();
        SetUp();
        c.change(*front);
        EXPECT_EQ(CentreHit(), c.hit) << c.what;
    }
}

TEST_F(EventSystemTest, AnOverrideSortedSubCanvasWinsOverALowerOne)
{
    // A later root canvas draws over the first; a sub-canvas of the first
    // with a higher order comes over both.
    Canvas* top = MakeCanvas("top", {400, 300});
    MakeImage("cover", top->GetTransform(), {}, {400, 300});
    EXPECT_EQ(CentreHit(), "cover");
    GameObject* popup = GameObject::CreateWith<RectTransform>("popup", &canvas->GetTransform());
    auto* sub = popup->AddComponent<Canvas>();
    MakeImage("popupImage", popup->GetTransform(), {}, {50, 50});
    // Until it overrides sorting, the sub-canvas is sorted with its parent canvas and so stays
    // beneath the later root.
    EXPECT_EQ(CentreHit(), "cover");
    sub->SetOverrideSorting(true);
    // Order 5 takes effect together with the override set just before; the "top" canvas has been
    // given no order of its own.
    sub->SetSortingOrder(5);
    EXPECT_EQ(CentreHit(), "popupImage");
    // Sorting layers come before orders.
    system->SetSortingLayers({"Default", "Overlay"});
    // "Overlay" comes after "Default" in the list just set, so this canvas beats the popup even
    // though the popup has order 5.
    top->SetSortingLayerName("Overlay");
    EXPECT_EQ(CentreHit(), "cover");
}

TEST_F(EventSystemTest, AnInactiveEventSystemBlocksAllAndDropsPresses)
{
    auto* probe = front->GetGameObject().AddComponent<Probe>();
    // The one event that reaches the probe: it arrives while the system is still active and leaves
    // a press open.
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
    system->GetGameObject().SetActive(false);
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {200, 150}));
    Tap({200, 150});
    // Fed while the system is off, yet it is not lost: BackKeyDown answers false now and true once
    // the system is active again, with no second key press. The activity of the system gates the
    // answer, not the key.
    input.Feed(InputEvent::Key(EInputEventType::KeyDown, "Escape"));
    EXPECT_FALSE(system->BackKeyDown());
    system->GetGameObject().SetActive(true);
    // The press made before is gone: this release is no click.
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {200, 150}));
    // No "up" appears either: the release after switching back on finds no open press to end.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"front:down"}));
    EXPECT_TRUE(system->BackKeyDown());
}

// In each case a different callback, run in the course of the press, turns the system off. The
// press must then be forgotten, so that a release after switching back on does nothing.
TEST_F(EventSystemTest, APressWhoseOwnHandlerSwitchesTheSystemOffIsDropped)
{
    struct Case {
        const char* what;
        // Has a handler of the press switch the system off.
        std::function<void(Probe&)> arrange;
        // What the front probe should have recorded by the end. The hover case expects nothing,
        // because enter handlers run before down handlers and the system is already off by then.
        std::vector<std::string> calls;
    };
    const auto off = [this] { SwitchOff(); };
    const Case cases[] = {
        {"by its down handler",
         [&](Probe& p) {
             p.onDown = off;
             // Gives the press something it could select, so the check for an empty selection at
             // the end means something.
             p.GetGameObject().AddComponent<InputField>();
         },
         {"front:down"}},
        {"by the enter handler of what it hovers",
         [&](Probe& p) { p.GetGameObject().AddComponent<Hover>()->onEnter = off; },
         {}},
        {"by the end of the edit it deselects",
         [&](Probe&) {
             // Starts with the back image's field selected, so that pressing the front image ends
             // its edit, and the end-of-edit listener switches the system off.
             auto* field = back->GetGameObject().AddComponent<InputField>();
             system->SetSelectedGameObject(&field->GetGameObject());
             field->OnEndEdit().Add([&](const std::string&) { off(); });
         },
         {"front:down"}},
    };
    for (const Case& c : cases) {
        SceneManager::Reset();
        SetUp();
        auto* probe = front->GetGameObject().AddComponent<Probe>();
        c.arrange(*probe);
        input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
        // Confirms that the arranged handler really ran; otherwise the checks below would be
        // testing an ordinary press.
        EXPECT_FALSE(system->IsActiveAndEnabled()) << c.what;
        system->GetGameObject().SetActive(true);
        // Back on, the release of that press is no click, and nothing it pressed is selected.
        input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {200, 150}));
        EXPECT_EQ(probe->calls, c.calls) << c.what;
        EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr) << c.what;
    }
}

// The button takes the press while the probe on its parent takes the drag, so the two receivers of
// one pointer can be different objects.
TEST_F(EventSystemTest, APressThatMovesBecomesADragAndNoClick)
{
    auto* dragged = back->GetGameObject().AddComponent<Probe>();
    // Otherwise the front image would cover the button, which sits in the back image at the same
    // centre.
    front->GetGameObject().SetActive(false);
    auto* pressed = MakeImage("item", back->GetTransform(), {}, {50, 50})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    pressed->OnClick().Add([&] { ++clicks; });
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
    // Only 5 from the press point, so no drag begins and the probe records nothing yet.
    input.Feed(InputEvent::Pointer(EInputEventType::PointerMove, {205, 150})); // under the threshold
    // Now 30 from the press point: the drag begins and its first step follows at once. The delta
    // counts from the previous move, 230 - 205 = 25, not from the press.
    input.Feed(InputEvent::Pointer(EInputEventType::PointerMove, {230, 150}));
    input.Feed(InputEvent::Pointer(EInputEventType::PointerMove, {240, 150}));
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {240, 150}));
    // There is no "back:down" because the button, being nearer to the hit, took the press and did
    // not pass it up to its parent.
    EXPECT_EQ(dragged->calls, (std::vector<std::string>{"back:begin", "back:drag25", "back:drag10", "back:end"}));
    EXPECT_EQ(clicks, 0);
    // Released off the pressed object: no click either.
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {10, 10}));
    EXPECT_EQ(clicks, 0);
    // A click receiver can be invoked without a pointer.
    PointerEventData data;
    // Called straight on the button with default event data; it still notifies the listeners, so
    // code can trigger a click without the event system.
    pressed->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressLetGoForTheWindowEndsWithoutAClick)
{
    // The window put away with a button held never hears its release: the
    // press is let go for it, and the button is not pressed by that.
    front->GetGameObject().SetActive(false);
    auto* button = MakeImage("buy", back->GetTransform(), {}, {50, 50})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
    // Stands in for the release the window never hears. It has to clear the held state without
    // passing for a release over the button.
    input.ReleaseHeldPointers();
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(clicks, 0);
    // The next press and release there is a click again.
    Tap({200, 150});
    // Also shows that the dropped press left nothing behind that would swallow or double the next
    // click.
    EXPECT_EQ(clicks, 1);
}

// Serves as both state names and trigger names. ButtonController compares pointers with the first
// element to decide where a comma goes, so its loops must read the names from this array.
constexpr const char* BUTTON_STATES[] = {"Normal", "Highlighted", "Pressed", "Disabled", "Recommend"};

// Every state reaches every other by the trigger of its name.
std::string ButtonController()
{
    // Builds the controller as JSON text: first one trigger per name, then one state per name with
    // a transition to each of the other four.
    std::string json = R"({"parameters": [)";
    for (const char* s : BUTTON_STATES)
        json += std::string(s == BUTTON_STATES[0] ? "" : ",") + R"({"name": ")" + s + R"(", "type": "trigger"})";
    json += R"(], "states": [)";
    for (const char* from : BUTTON_STATES) {
        json += std::string(from == BUTTON_STATES[0] ? "" : ",") + R"({"name": ")" + from + R"(", "transitions": [)";
        // Needed because the first transition written is not always to the first name: for
        // "Normal" it is "Highlighted", since a state gets no transition to itself.
        bool first = true;
        for (const char* to : BUTTON_STATES)
            if (std::string(to) != from) {
                // For the target "Pressed" this writes {"to": "Pressed", "duration": 0,
                // "conditions": [{"parameter": "Pressed"}]}. The zero duration lets one short
                // animator update complete the change.
                json += std::string(first ? "" : ",") + R"({"to": ")" + to +
                    R"(", "duration": 0, "conditions": [{"parameter": ")" + to + R"("}]})";
                first = false;
            }
        json += "]}";
    }
    return json + "]}";
}

// The state the button's animator settles in.
std::string ShownState(Animator& animator)
{
    // Triggers set since the last call act only when the animator is updated, so asking for the
    // state also moves it on. Call it once after each change to be observed.
    animator.Update(0.01f);
    for (const char* s : BUTTON_STATES)
        if (animator.GetCurrentAnimatorStateInfo().IsName(s))
            return s;
    // Returned when the animator is in none of the known states, so a comparison fails with a
    // visible mark.
    return "?";
}

TEST_F(EventSystemTest, AButtonClickedByAScriptedPointerCallsItsListenersOnce)
{
    App app;
    SceneDriver driver{app};
    ScriptedInput script(app, input);
    // The script plays its taps as the app steps frames, so it must be registered before
    // StepFrames.
    app.AddListener(script);
    auto* button = front->GetGameObject().AddComponent<Button>();
    button->SetTargetGraphic(front);
    auto* animator = front->GetGameObject().AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(ButtonController(), "button"));
    std::vector<std::string> states;
    auto state = [&] { return ShownState(*animator); };
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });

    // First a press by hand, read in two halves so that the pressed look can be seen before the
    // release undoes it.
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
    states.push_back(state());
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {200, 150}));
    states.push_back(state());
    EXPECT_EQ(clicks, 1);

    script.Tap(0.05, {200, 150});
    script.Tap(0.15, {390, 290}); // off the button
    // Ten frames of 0.02 s make 0.2 s, enough to pass both taps at 0.05 and 0.15. The first one
    // hits the button and brings the count from 1 to 2.
    app.StepFrames(10, 0.02f);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    states.push_back(state());
    Tap({200, 150});
    // Still 2: the tap on the disabled button called no listener.
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(true);
    states.push_back(state());
    // A group above that is not interactable stops it too, and the button
    // shows it at once, and its return (a window's group while it opens).
    auto* group = front->GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    states.push_back(state());
    Tap({200, 150});
    EXPECT_EQ(clicks, 2);
    group->SetInteractable(true);
    states.push_back(state());
    // Sends a trigger by name from code. "Recommend" is a state that no pointer or interactable
    // change in this test leads to.
    button->TriggerAnimation("Recommend");
    states.push_back(state());
    // One entry per state() call, in order: press, release, button off and on, group off and on,
    // then the named trigger.
    EXPECT_EQ(states, (std::vector<std::string>{"Pressed", "Normal", "Disabled", "Normal", "Disabled", "Normal",
                                                "Recommend"}));
}

TEST_F(EventSystemTest, AButtonShowsItTakesInputAgainWhenTheGroupStoppingItGoes)
{
    struct Case {
        const char* what;
        // Ends the group's hold on the button in one of three ways.
        void (*end)(CanvasGroup& group);
    };
    const Case cases[] = {
        {"lets it take input", [](CanvasGroup& g) { g.SetInteractable(true); }},
        {"is switched off", [](CanvasGroup& g) { g.SetEnabled(false); }},
        {"is destroyed", [](CanvasGroup& g) { Object::Destroy(&g); }},
    };
    for (const Case& c : cases) {
        SceneManager::Reset();
        SetUp();
        auto* button = front->GetGameObject().AddComponent<Button>();
        auto* animator = front->GetGameObject().AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(ButtonController(), "button"));
        // The group sits on the canvas, an ancestor of the button, so the button has to learn of a
        // change made on another object.
        auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
        group->SetInteractable(false);
        // Settles the animator in "Disabled" first; without this the later "Normal" could be a
        // state it had never left.
        EXPECT_EQ(ShownState(*animator), "Disabled") << c.what;
        // No frame is ended before the checks, so even a destroyed group must stop counting at
        // once.
        c.end(*group);
        EXPECT_TRUE(button->IsInteractable()) << c.what;
        EXPECT_EQ(ShownState(*animator), "Normal") << c.what;
    }
}

TEST_F(EventSystemTest, AButtonSendsOnlyTheTransitionsItsAnimatorKnows)
{
    // Created before the animator and button so that it catches anything logged from their set-up
    // onwards.
    TestSupport::LogCapture log;
    auto* animator = front->GetGameObject().AddComponent<Animator>();
    // This controller knows just the "Pressed" trigger, and has none for the looks a button takes
    // on release or when disabled.
    animator->SetController(AnimatorController::Parse(
        R"({"parameters": [{"name": "Pressed", "type": "trigger"}],
            "states": [{"name": "Idle", "transitions": [{"to": "Down", "duration": 0, "conditions": [{"parameter": "Pressed"}]}]},
                       {"name": "Down"}]})",
        "press-only"));
    auto* button = front->GetGameObject().AddComponent<Button>();
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {200, 150}));
    animator->Update(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Down"));
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, {200, 150}));
    // The release above and this change would call for "Normal" and "Disabled". The button must
    // leave out triggers its controller lacks, and do so without a log message.
    button->SetInteractable(false);
    EXPECT_TRUE(log.Messages.empty());
}

TEST_F(EventSystemTest, AToggleFlipsOnClickAndShowsItsMark)
{
    auto* toggle = front->GetGameObject().AddComponent<Toggle>();
    Image* mark = MakeImage("mark", front->GetTransform(), {}, {20, 20});
    // Keeps the mark, which lies over the centre, from being hit in place of the image that
    // carries the toggle.
    mark->SetRaycastTarget(false);
    toggle->SetCheckMark(mark);
    std::vector<bool> values;
    toggle->OnValueChanged().Add([&](bool on) { values.push_back(on); });
    // A new toggle is off, and handing it a mark brings the mark in line with that at once.
    EXPECT_FALSE(mark->Enabled());
    Tap({200, 150});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Enabled());
    Tap({200, 150});
    // Sets the toggle without telling listeners, so the list below still holds just the two values
    // from the taps.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(EventSystemTest, AControlWhosePartIsDestroyedApartGoesOnWithoutIt)
{
    // Shared by a case's build and worked functions through reference capture: build assigns the
    // control and worked reads it after the part is gone.
    Toggle* toggle = nullptr;
    InputField* field = nullptr;
    // Makes a child image over the control's centre that takes no rays, so the later tap lands on
    // the control itself.
    const auto part = [this](const char* name) {
        Image* image = MakeImage(name, front->GetTransform(), {}, {20, 20});
        image->SetRaycastTarget(false);
        return image;
    };
    struct Case {
        const char* what;
        // Builds the control on the front image; answers the part to destroy.
        std::function<Component*()> build;
        // Once the part is freed and the control tapped and typed into:
        // whether it did its work without the part.
        std::function<bool()> worked;
    };
    const Case cases[] = {
        {"a toggle's check mark",
         [&] {
             toggle = front->GetGameObject().AddComponent<Toggle>();
             toggle->SetCheckMark(part("mark"));
             return toggle->CheckMark();
         },
         [&] { return toggle->IsOn() && !toggle->CheckMark(); }},
        {"an input field's text",
         [&] {
             field = front->GetGameObject().AddComponent<InputField>();
             field->SetTextComponent(part("text")->GetGameObject().AddComponent<Text>());
             return field->TextComponent();
         },
         [&] { return field->GetText() == "a" && !field->TextComponent(); }},
        {"an input field's placeholder",
         [&] {
             field = front->GetGameObject().AddComponent<InputField>();
             field->SetPlaceholder(part("hint"));
             return field->Placeholder();
         },
         [&] {
             // Emptying the text is when a field would show its placeholder, so this makes it
             // reach for the part that was destroyed.
             field->SetText("");
             return !field->Placeholder();
         }},
    };
    for (const Case& c : cases) {
        SceneManager::Reset();
        SetUp();
        Component* destroyed = c.build();
        Object::Destroy(&destroyed->GetGameObject());
        // Ends the frame so that the control is used after the part is freed, not while its
        // destruction is still pending.
        SceneManager::EndFrame();
        Tap({200, 150});
        // Follows the tap because a field takes text only while selected. For the toggle case it
        // has no effect on the result.
        input.Feed(InputEvent::Typed("a"));
        EXPECT_TRUE(c.worked()) << c.what;
    }
}

TEST_F(EventSystemTest, AnInputFieldTakesTypedTextWhileSelected)
{
    auto* field = front->GetGameObject().AddComponent<InputField>();
    auto* shown = MakeRect("text", front->GetTransform(), {}, {100, 30})->GetGameObject().AddComponent<Text>();
    shown->SetRaycastTarget(false);
    Image* placeholder = MakeImage("hint", front->GetTransform(), {}, {100, 30});
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    // Counted in characters, not bytes: "Jö<b>" is 5 characters but 6 bytes in UTF-8.
    field->SetCharacterLimit(5);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->OnValueChanged().Add([&](const std::string& t) { changes.push_back(t); });
    field->OnEndEdit().Add([&](const std::string& t) { ends.push_back(t); });
    auto type = [&](const char* text) { input.Feed(InputEvent::Typed(text)); };
    auto key = [&](const char* k) { input.Feed(InputEvent::Key(EInputEventType::KeyDown, k)); };

    type("x"); // not selected yet
    Tap({200, 150});
    EXPECT_EQ(system->CurrentSelectedGameObject(), &front->GetGameObject());
    EXPECT_TRUE(field->IsFocused());
    type("Jö");
    type("<b>\n");
    EXPECT_EQ(field->GetText(), "Jö<b>"); // line breaks dropped, 5 characters at most
    // The field is full, so this is refused and raises no change event; the Backspace after it
    // removes ">".
    type("z");
    key("Backspace");
    EXPECT_EQ(field->GetText(), "Jö<b");
    key("Backspace");
    key("Backspace");
    // Two more removals took "b" and "<". The text component follows the field without a frame
    // being drawn.
    EXPECT_EQ(shown->GetText(), "Jö");
    key("Backspace"); // a two-byte character goes whole
    EXPECT_EQ(field->GetText(), "J");
    EXPECT_FALSE(placeholder->Enabled());
    key("Return");
    // Return has ended the edit, so typed text no longer goes in, although no press elsewhere has
    // happened.
    type("!");
    EXPECT_EQ(field->GetText(), "J");
    EXPECT_EQ(ends, (std::vector<std::string>{"J"}));
    // Pressed again it edits again; a press elsewhere deselects it.
    Tap({200, 150});
    EXPECT_TRUE(field->IsFocused());
    Tap({390, 290});
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
    // The second edit ended because the press beside the field deselected it; listeners hear of
    // the end even though the text did not change.
    EXPECT_EQ(ends.size(), 2u);
    field->SetText("");
    EXPECT_TRUE(placeholder->Enabled());
    // One entry per actual change. The refused "x", "z" and "!" are absent, while the empty text
    // set from code is reported like a typed change.
    EXPECT_EQ(changes, (std::vector<std::string>{"Jö", "Jö<b>", "Jö<b", "Jö<", "Jö", "J", ""}));
}

// Each case takes a field away in the middle of an edit with no pointer event to end it. The edit
// must end exactly once, with the text typed so far, and typing must not resume until the field is
// pressed again.
TEST_F(EventSystemTest, AFieldWhoseWindowGoesWithoutAPressEndsItsEditAndIsDeselected)
{
    struct Case {
        const char* what;
        // Takes the field away while it edits; answers whether it can come back.
        std::function<bool(GameObject& window, InputField& field)> takeAway;
        // Its object went: the selection goes too (a field switched off keeps it, taking no text).
        bool deselected;
    };
    const Case cases[] = {
        {"its window hidden",
         [](GameObject& window, InputField&) {
             window.SetActive(false);
             return true;
         },
         true},
        {"its own object hidden",
         [](GameObject&, InputField& field) {
             field.GetGameObject().SetActive(false);
             return true;
         },
         true},
        {"the field switched off",
         [](GameObject&, InputField& field) {
             field.SetEnabled(false);
             return true;
         },
         false},
        {"its window destroyed",
         [](GameObject& window, InputField&) {
             Object::Destroy(&window);
             return false;
         },
         true},
    };
    // Outlives each case's scene, whose reset may end an edit still going.
    std::vector<std::string> ends;
    for (const Case& c : cases) {
        SceneManager::Reset();
        SetUp();
        // Comes after the reset, because the reset can end the previous case's edit and so add to
        // the list.
        ends.clear();
        // Made after the front image, so the window and its field lie on top and take the tap at
        // the centre.
        GameObject& window = MakeRect("window", canvas->GetTransform(), {}, {300, 200})->GetGameObject();
        auto* field
            = MakeImage("field", window.GetTransform(), {}, {100, 30})->GetGameObject().AddComponent<InputField>();
        field->OnEndEdit().Add([&](const std::string& t) { ends.push_back(t); });
        Tap({200, 150});
        input.Feed(InputEvent::Typed("ab"));
        const bool comesBack = c.takeAway(window, *field);
        EXPECT_EQ(ends, (std::vector<std::string>{"ab"})) << c.what;
        // Compares two booleans, so it also checks the case where the selection has to stay.
        EXPECT_EQ(system->CurrentSelectedGameObject() == nullptr, c.deselected) << c.what;
        EXPECT_FALSE(input.IsTyping()) << c.what;
        // After a destroyed window neither the window nor the field may be touched again.
        if (!comesBack)
            continue;
        // Undoes all three ways of hiding, whichever the case used; the others change nothing.
        window.SetActive(true);
        field->GetGameObject().SetActive(true);
        field->SetEnabled(true);
        // Opened again, typing goes in only once it is pressed.
        input.Feed(InputEvent::Typed("c"));
        EXPECT_FALSE(input.IsTyping()) << c.what;
        Tap({200, 150});
        input.Feed(InputEvent::Typed("d"));
        // "ab" from the first edit plus "d"; the "c" typed before the press was not taken.
        EXPECT_EQ(field->GetText(), "abd") << c.what;
        // The second edit is still going, so the one end recorded is that of the first.
        EXPECT_EQ(ends.size(), 1u) << c.what;
    }
    // The last case's listener refers to the local list, so the scene is cleared while that list
    // still exists.
    SceneManager::Reset();
}

TEST_F(EventSystemTest, TheInputIsTypingWhileASelectedFieldTakesText)
{
    auto* field = front->GetGameObject().AddComponent<InputField>();
    // Copies the point into the returned function, which runs after this call's parameter is gone.
    const auto tapAt = [this](Vector2 p) { return [this, p] { Tap(p); }; };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool typing;
    };
    // The steps build on one another in a single scene, so their order matters. Making the field
    // not interactable stops the typing but keeps the selection, which is why it resumes with no
    // new press.
    const Step steps[] = {
        {"nothing selected", [] {}, false},
        {"the field pressed", tapAt({200, 150}), true},
        {"its edit ended by Return", [&] { input.Feed(InputEvent::Key(EInputEventType::KeyDown, "Return")); }, false},
        {"pressed again", tapAt({200, 150}), true},
        {"made not interactable", [&] { field->SetInteractable(false); }, false},
        {"interactable again", [&] { field->SetInteractable(true); }, true},
        {"a press beside it", tapAt({390, 290}), false},
        {"pressed once more", tapAt({200, 150}), true},
        {"its object hidden", [&] { front->GetGameObject().SetActive(false); }, false},
        {"the event system switched off",
         [&] {
             front->GetGameObject().SetActive(true);
             SwitchOff();
         },
         false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(input.IsTyping(), step.typing) << step.what;
    }
}

} // namespace

} // namespace EventSystemTests
