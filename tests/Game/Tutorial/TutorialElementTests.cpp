/*
 * Puts tutorial elements of several kinds into a headless window world and checks when each counts
 * as usable and what its showing and using do. Every element reports through OnShown and OnUsing.
 * Once registered, its showing turns the controller's waiting step into the current one, and its
 * using ends that step. Tests that need a controller make it themselves, before or after the
 * elements, because the order of the two is one of the things checked. Windows, panels, overlays,
 * buttons and decor switches serve as the sources of those two signals.
 */
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Support/DecorRooms.h"
#include "Game/Tutorial/MysteryCaseTutorialElement.h"
#include "Game/Tutorial/TutorialAfterOverlayHiddenButtonUiElement.h"
#include "Game/Tutorial/TutorialAfterOverlayHiddenUiElement.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialDecorElement.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/Buttons/BaseButton.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Panels/BasePanel.h"
#include "Game/UI/Overlays/Overlay.h"
#include "Render/SpriteRenderer.h"
#include "Support/TutorialSteps.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TutorialElementTests {

namespace {

using namespace Norvellan;
using Game::InterfaceElementId;
using Game::TutorialController;
using Game::TutorialLibItem;
using Game::WindowState;
using TestSupport::TutorialItem;

// Adds nothing to its base; the tests need a class of their own to hand to AddComponent.
class TestButton final : public Game::BaseButton {};
class TestPanel final : public Game::BasePanel {};
// Another overlay class: only the drop reward overlay's own class counts.
class OtherOverlay final : public Game::Overlay {};

// The elements over a headless window world, with a tutorial controller
// whose steps the tests choose.
class TutorialElementTest : public TestSupport::WindowWorld {
protected:
    // The base SetUp has to run first, because layer belongs to the world it builds.
    void SetUp() override
    {
        WindowWorld::SetUp();
        // The cut-outs are measured on the root canvas.
        layer->GetGameObject().AddComponent<Engine::Canvas>();
    }
    // The controller goes first, then the decors, then the world, so neither outlives the scene it
    // was working on. Resetting a pointer that a test never filled does nothing.
    void TearDown() override
    {
        controller.reset();
        decors.reset();
        WindowWorld::TearDown();
    }

    // Builds the controller over the given steps and activates it, which is also the moment when
    // elements already in the scene are registered. It gets the address of record, so the progress
    // it writes can be read back from the fixture. The services are stubs: no match-3 scene is
    // active and a camera request does nothing.
    void MakeController(const std::vector<TutorialLibItem>& items)
    {
        Game::TutorialControllerServices services;
        services.match3SceneActive = [] { return false; };
        services.setLocationCameraActive = [](bool) {};
        controller = std::make_unique<TutorialController>(TestSupport::TutorialSteps(items), &record, services);
        controller->Activate();
    }

    // A step showing the hider over the listed elements until one is used.
    static TutorialLibItem PointingStep(int id, std::vector<std::int32_t> elements)
    {
        // Without needHider the step would not ask for the dim, and the button test reads both the
        // hider and the cut-outs.
        TutorialLibItem item = TutorialItem(id, TutorialLibItem::StepType::NotMatch3, TutorialLibItem::TriggerType::LevelStart);
        item.interfaces = std::move(elements);
        item.needHider = true;
        return item;
    }

    // The element on a new child of parent, given its id before it is enabled.
    template <typename T>
    T* MakeElement(Engine::Transform* parent, const std::string& id, const char* name = "Element")
    {
        // The object is switched off while the component is added. On an active object
        // AddComponent would enable the element at once with an empty id, and an element without
        // an id is not registered.
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        object->SetActive(false);
        T* element = object->AddComponent<T>();
        element->id = id;
        object->SetActive(true);
        return element;
    }

    // Gives the elements below it a canvas group of their own, so a test can allow or forbid
    // interaction for them without touching the layer.
    Engine::Transform* Group(bool interactable)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Group", layer);
        object->AddComponent<Engine::CanvasGroup>()->SetInteractable(interactable);
        return &object->GetTransform();
    }

    // Zero stands for no current step, so the steps made here are numbered from 1.
    int CurrentId() const { return controller->CurrentStep() ? controller->CurrentStep()->id : 0; }

    // The controller keeps a pointer to this record. It is declared before the controller and so
    // destroyed after it.
    Game::PlayerController::TutorialData record;
    std::unique_ptr<TutorialController> controller;
    // Stays null except in the decor test, which fills it.
    std::unique_ptr<Game::SceneDecorController> decors;
};

TEST_F(TutorialElementTest, AnElementIsUsableOnlyWhileItsGroupAllowsItAndItsWindowIsOpen)
{
    // Both elements carry the id 2. No controller exists in this test, so only their own state is
    // looked at.
    auto* outside = MakeElement<Game::TutorialUiElement>(Group(true), "2");
    auto* locked = MakeElement<Game::TutorialUiElement>(Group(false), "2");
    EXPECT_TRUE(outside->IsActive()) << "no window: the canvas group alone decides";
    EXPECT_FALSE(locked->IsActive());

    TestSupport::TestWindow* window = MakeWindow("Window");
    // Deferring holds the window in Opening and in Closing until FinishShow and FinishHide are
    // called, which lets the test look at the element in between.
    window->deferShow = window->deferHide = true;
    auto* inside = MakeElement<Game::TutorialUiElement>(&window->GetTransform(), "20");
    int shown = 0;
    int used = 0;
    inside->OnShown.Add([&shown] { ++shown; });
    inside->OnUsing.Add([&used] { ++used; });

    window->Prepare();
    window->Show();
    Frames(1);
    ASSERT_EQ(window->State(), WindowState::Opening);
    // The group is made interactable by hand, so the refusal on the next line can come only from
    // the window's state.
    window->CanvasGroup()->SetInteractable(true);
    EXPECT_FALSE(inside->IsActive()) << "an opening window's element is not usable yet";
    window->FinishShow();
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_TRUE(inside->IsActive());
    EXPECT_EQ(shown, 1) << "the window's opening shows it";

    window->Hide();
    ASSERT_EQ(window->State(), WindowState::Closing);
    // Forced again for the same reason on the way out: with the group allowing input, only the
    // Closing state is left to refuse it.
    window->CanvasGroup()->SetInteractable(true);
    EXPECT_FALSE(inside->IsActive()) << "a closing window's element is not usable";
    EXPECT_EQ(used, 1) << "the window's closing uses it";
    window->FinishHide();
    EXPECT_FALSE(inside->IsActive());
    window->Dispose(true);
}

TEST_F(TutorialElementTest, NumberingRegistersOnceAndRefusesADifferentNumber)
{
    MakeController({PointingStep(1, {14})});
    auto* element = MakeElement<Game::TutorialUiElement>(Group(true), "");
    // The step waits for element 14, but the only element has an empty id. Calling its shown
    // handler by hand therefore leaves step 1 waiting.
    controller->WaitForStep(controller->FindStep(1));
    element->OnShownHandler();
    EXPECT_EQ(controller->WaitingStep()->id, 1) << "an element without an id is not registered";

    element->SetId(14);
    EXPECT_NO_THROW(element->SetId(14)) << "the same number only tries the registration again";
    EXPECT_EQ(element->InterfaceId(), InterfaceElementId::M3StartBoost3Button);
    // The exception is caught by hand because its text is compared too. ADD_FAILURE is reached
    // only when SetId returns normally.
    try {
        element->SetId(13);
        ADD_FAILURE() << "a second number must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "id already defined!");
    }
    // The refused 13 has left the earlier number in place, and the number is kept as text.
    EXPECT_EQ(element->id, "14");

    element->OnShownHandler();
    EXPECT_EQ(CurrentId(), 1) << "registered: its showing shows the waiting step";
    element->OnUsingHandler();
    EXPECT_EQ(CurrentId(), 0) << "registered once: one use ends the step";
    EXPECT_EQ(record.lastTutorialStepId, 1);
}

TEST_F(TutorialElementTest, ElementsMadeBeforeTheControllerAreRegisteredAtItsActivation)
{
    // Enabled while there is no controller to register with; the activation inside MakeController
    // has to pick it up.
    auto* early = MakeElement<Game::TutorialUiElement>(Group(true), "21");
    MakeController({PointingStep(1, {21})});
    controller->WaitForStep(controller->FindStep(1));
    EXPECT_EQ(CurrentId(), 1) << "registered and active: the step shows at once";
    early->OnUsingHandler();
    EXPECT_EQ(CurrentId(), 0);
}

TEST_F(TutorialElementTest, ButtonPanelAndDestroyedElementReachTheController)
{
    // Two steps point at the same element, so one can be ended by a click and the other by the
    // panel's hide.
    MakeController({PointingStep(1, {2}), PointingStep(2, {2})});
    Engine::Transform* group = Group(true);
    Engine::GameObject* panelObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel", group);
    auto* panel = panelObject->AddComponent<TestPanel>();
    Engine::GameObject* buttonObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Button", &panelObject->GetTransform());
    auto* plain = buttonObject->AddComponent<Engine::Button>();
    // The plain button and the game button share one object. The element finds the game button
    // there, and a click raised on the plain one reaches it.
    buttonObject->AddComponent<TestButton>();
    buttonObject->SetActive(false);
    auto* element = buttonObject->AddComponent<Game::TutorialUiElement>();
    element->id = "2";
    buttonObject->SetActive(true);
    Frames(1);
    EXPECT_FALSE(element->IsActive()) << "its panel is hidden";

    controller->WaitForStep(controller->FindStep(1));
    ASSERT_NE(controller->WaitingStep(), nullptr);
    EXPECT_EQ(controller->WaitingStep()->id, 1) << "the panel has not shown yet";
    panel->Show(nullptr);
    Frames(1);
    EXPECT_EQ(CurrentId(), 1) << "the panel's show shows the element";
    ASSERT_NE(element->Button(), nullptr) << "the object's own game button is taken";

    int clicks = 0;
    auto subscription = element->ButtonClicked()->Subscribe([&clicks] { ++clicks; });
    // One click is seen in two places: the subscriber counts it, and the element's use ends step
    // 1.
    plain->OnClick().Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CurrentId(), 0) << "the button's click ends the step";

    // ShowStep puts the step up directly, with no waiting for the element to show. Step 2 is shown
    // this way three times, and having ended before does not prevent it.
    controller->ShowStep(controller->FindStep(2), false);
    panel->Hide(nullptr);
    Frames(1);
    EXPECT_EQ(CurrentId(), 0) << "the panel's hide uses the element";

    panel->Show(nullptr);
    Frames(1);
    controller->ShowStep(controller->FindStep(2), false);
    ASSERT_EQ(controller->Presenter().IsHiderActive(), true);
    // The presenter is reached through its interface. Casting to a reference throws if it is of
    // another class, so the test fails instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const Game::TutorialPresentationState&>(controller->Presenter()).forms.size(), 1u)
        << "the element's cut-out";
    // The frame after Destroy lets the removal take place before the step looks for its elements
    // again.
    Engine::Object::Destroy(buttonObject);
    Frames(1);
    controller->ShowStep(controller->FindStep(2), false);
    EXPECT_TRUE(dynamic_cast<const Game::TutorialPresentationState&>(controller->Presenter()).forms.empty())
        << "a destroyed element leaves the controller";
    panel->Dispose();
}

TEST_F(TutorialElementTest, AfterOverlayElementsWaitForTheirOverlayClassExactly)
{
    Engine::Transform* group = Group(true);
    // Both elements listen to the same overlay event, and each has to pick out its own overlay by
    // class.
    auto* drop = MakeElement<Game::TutorialAfterOverlayHiddenUiElement>(group, "3");
    auto* battlePass = MakeElement<Game::TutorialAfterOverlayHiddenButtonUiElement>(group, "4");
    int dropShown = 0;
    int battlePassShown = 0;
    drop->OnShown.Add([&dropShown] { ++dropShown; });
    battlePass->OnShown.Add([&battlePassShown] { ++battlePassShown; });

    auto* other = Engine::GameObject::Create("Other")->AddComponent<OtherOverlay>();
    // The event is raised by hand with the overlay as its argument; no overlay is really shown or
    // hidden.
    Game::Overlay::OnHideDoneForTutor().Raise(other);
    EXPECT_FALSE(drop->IsActive()) << "another overlay's hide does not count";
    EXPECT_EQ(dropShown, 0);

    auto* reward = Engine::GameObject::Create("DropOverlay")->AddComponent<Game::DropOverlay>();
    Game::Overlay::OnHideDoneForTutor().Raise(reward);
    EXPECT_TRUE(drop->IsActive());
    EXPECT_EQ(dropShown, 1);
    Game::Overlay::OnHideDoneForTutor().Raise(reward);
    EXPECT_EQ(dropShown, 1) << "it stops listening after the first";
    EXPECT_FALSE(battlePass->IsActive()) << "the battle pass element waits for its own overlay";
    EXPECT_EQ(battlePassShown, 0);

    // Switching the object off and on takes back the hide that already counted, so the element is
    // unusable again until another one comes.
    drop->GetGameObject().SetActive(false);
    drop->GetGameObject().SetActive(true);
    EXPECT_FALSE(drop->IsActive()) << "enabled again, it waits for the next hide";

    // This button sits on the layer, apart from the element's object and group. SetTutorialButton
    // is the only link between the two.
    Engine::GameObject* buttonObject = Engine::GameObject::CreateWith<Engine::RectTransform>("PageButton", layer);
    auto* plain = buttonObject->AddComponent<Engine::Button>();
    auto* page = buttonObject->AddComponent<TestButton>();
    Frames(1);
    int used = 0;
    battlePass->OnUsing.Add([&used] { ++used; });
    battlePass->SetTutorialButton(page);
    EXPECT_EQ(battlePass->TutorialButton(), page);
    plain->OnClick().Raise();
    EXPECT_EQ(used, 1) << "the handed-over button uses it";
    battlePass->SetTutorialButton(nullptr);
    plain->OnClick().Raise();
    EXPECT_EQ(used, 1) << "a button handed back no longer does";
}

TEST_F(TutorialElementTest, MysteryCaseWindowReportsShowAndUse)
{
    auto* element = MakeElement<Game::MysteryCaseTutorialElement>(Group(true), "5");
    // One list for both signals checks their order as well as their number.
    std::vector<std::string> seen;
    element->OnShown.Add([&seen] { seen.push_back("shown"); });
    element->OnUsing.Add([&seen] { seen.push_back("using"); });
    element->OnTutorialStepAnimationFinished();
    element->OnTutorialButtonClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "using"}));
}

TEST_F(TutorialElementTest, SwitchingTheBedDecorUsesItsElementOnceAndRemovesIt)
{
    decors = std::make_unique<Game::SceneDecorController>();
    // Decor_3 is the one the element watches; Decor_1 is there to be switched without effect.
    decors->CreateInitProcess(TestSupport::DecorRooms({"Rooms/Room_1/Decor/Decor_3", "Rooms/Room_1/Decor/Decor_1"}), 1);
    Engine::GameObject* bed = Engine::GameObject::Create("Decor_3");
    Engine::GameObject* part = Engine::GameObject::Create("Blanket", &bed->GetTransform());
    auto* sprite = part->AddComponent<Engine::SpriteRenderer>();
    (void)sprite;
    MakeController({PointingStep(1, {18}), PointingStep(2, {18})});
    // Off while the id and the decor are set, as in MakeElement, which cannot be used here because
    // it makes an object of its own.
    bed->SetActive(false);
    auto* element = bed->AddComponent<Game::TutorialDecorElement>();
    element->id = "18";
    element->decor = decors->FindDecor(std::string("Rooms/Room_1/Decor/Decor_3"));
    bed->SetActive(true);
    controller->RegisterElement(*element);
    EXPECT_TRUE(element->IsActive());

    int used = 0;
    element->OnUsing.Add([&used] { ++used; });
    controller->ShowStep(controller->FindStep(1), false);
    decors->OnDecorSwitch.Raise(decors->FindDecor(std::string("Rooms/Room_1/Decor/Decor_1")));
    EXPECT_EQ(used, 0) << "another decor's switch is not this one";
    EXPECT_EQ(CurrentId(), 1);

    decors->OnDecorSwitch.Raise(element->decor);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(CurrentId(), 0) << "the switch ends the step";
    // Looked up by path and not through element, which is removed after its first switch and must
    // not be read once it is gone.
    decors->OnDecorSwitch.Raise(decors->FindDecor(std::string("Rooms/Room_1/Decor/Decor_3")));
    EXPECT_EQ(used, 1) << "once only";
    Frames(1);
    EXPECT_EQ(bed->GetComponent<Game::TutorialDecorElement>(), nullptr) << "the element is gone";

    // Shown after the element has been destroyed, so the switch that ended step 1 leaves this step
    // current.
    controller->ShowStep(controller->FindStep(2), false);
    decors->OnDecorSwitch.Raise(decors->FindDecor(std::string("Rooms/Room_1/Decor/Decor_3")));
    EXPECT_EQ(CurrentId(), 2) << "a later step pointing at the bed finds no element to end it";
}

} // namespace

} // namespace TutorialElementTests
