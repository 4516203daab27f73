/*
 * Builds the tutorial bubble and the cutscene from the shipped interface package and checks their
 * timing, placing and clean-up. Time moves only through Frames, at a thirtieth of a second each,
 * so a fade can be examined at its start, middle and end. One test follows the real HUD's play
 * button from a waiting step to its end, and the last draws the bubble and pointer art and reads
 * pixels back. Pointers to the objects made are asserted first, since the package has to supply
 * them.
 */
#include "Game/Tutorial/Step.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialTextBubble.h"
#include "Game/Tutorial/TutorialUiCutscene.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Support/LogCapture.h"
#include "Support/ShippedUiWorld.h"
#include "Support/TutorialSteps.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TutorialTextBubbleTests {

namespace {

using namespace Norvellan;
using Game::TutorialLibItem;
using Game::TutorialTextBubble;

Game::Step TutorialTextBubbleStep(int id, const std::string& text, float x, float y)
{
    TutorialLibItem item = TestSupport::TutorialItem(id, TutorialLibItem::StepType::NotMatch3,
                                                     TutorialLibItem::TriggerType::LevelStart);
    item.text = text;
    item.position = {x, y};
    return Game::Step(item);
}

// The bubble and the cutscene from the shipped main UI package on a canvas.
class TutorialTextBubbleTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal assertion leaves only the function it is in, so a failed base SetUp still
        // returns here. Going on would use an interface that was not loaded.
        if (HasFatalFailure())
            return;
        canvas = CreateCanvas();
        canvas->GetGameObject().GetComponent<Engine::Canvas>()->ApplyLayout({WIDTH, HEIGHT});
    }

    // A fatal assertion needs a function returning void, so this one only records the failure and
    // returns the null. Callers assert the pointer before using it.
    TutorialTextBubble* MakeBubble()
    {
        TutorialTextBubble* bubble = TutorialTextBubble::Create(*ui, canvas);
        EXPECT_NE(bubble, nullptr) << "the package has the bubble";
        return bubble;
    }
    // Reads x alone as the measure of the bubble's size.
    static float Scale(const TutorialTextBubble& bubble) { return bubble.GetTransform().LocalScale().x; }

    Engine::RectTransform* canvas = nullptr;
};

TEST_F(TutorialTextBubbleTest, TheBubblePopsInAtItsPointAndAHideDuringTheFadeFirstCompletesIt)
{
    TutorialTextBubble* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->background, nullptr) << "its own image is the background";
    ASSERT_NE(bubble->bubbleText, nullptr);
    ASSERT_NE(bubble->icon, nullptr);
    bubble->SetText("Swap two tiles");
    EXPECT_EQ(bubble->bubbleText->GetText(), "Swap two tiles");

    bubble->ShowAtViewportPosition(TutorialTextBubbleStep(3, "Swap two tiles", 0.5f, 0.25f));
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
    EXPECT_NEAR(bubble->GetTransform().Position().x, 640.0f, 0.01f);
    EXPECT_NEAR(bubble->GetTransform().Position().y, 180.0f, 0.01f);
    // Read before any frame has run: the place and the starting values are set at once, and only
    // the way from 0.7 and from alpha 0 takes time.
    EXPECT_FLOAT_EQ(Scale(*bubble), 0.7f);
    EXPECT_FLOAT_EQ(bubble->background->GetColor().a, 0.0f);
    EXPECT_EQ(bubble->OwnCanvas(), nullptr) << "only the listed steps get a canvas";

    // The scale goes from 0.7 past its goal to 1.1 in nine frames and back to 1.0 in nine more, so
    // the whole fade-in takes 18 frames or 0.6 s.
    Frames(9);
    EXPECT_NEAR(Scale(*bubble), 1.1f, 0.02f) << "popped after 0.3 s";
    Frames(9);
    EXPECT_NEAR(Scale(*bubble), 1.0f, 0.01f);
    EXPECT_NEAR(bubble->background->GetColor().a, 1.0f, 0.01f);
    EXPECT_NEAR(bubble->icon->GetColor().a, 1.0f, 0.01f);

    bubble->ShowAtViewportPosition(TutorialTextBubbleStep(3, "again", 0.2f, 0.8f));
    Frames(3);
    // Comes three frames into the fade-in, with scale and alpha still on their way. Both must jump
    // to 1 before the next frame, so that the fade-out starts from a full bubble and not from a
    // half-grown one.
    bubble->Hide();
    EXPECT_FLOAT_EQ(Scale(*bubble), 1.0f) << "the fade-in is completed first";
    EXPECT_FLOAT_EQ(bubble->background->GetColor().a, 1.0f);
    // The way out mirrors the way in: up to 1.1 first, with the object still active, then down to
    // 0.7 and alpha 0.
    Frames(9);
    EXPECT_NEAR(Scale(*bubble), 1.1f, 0.02f);
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
    Frames(10);
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf()) << "deactivated once faded out";
    EXPECT_NEAR(Scale(*bubble), 0.7f, 0.01f);
    EXPECT_NEAR(bubble->background->GetColor().a, 0.0f, 0.01f);
    EXPECT_NEAR(bubble->bubbleText->GetColor().a, 0.0f, 0.01f);
}

TEST_F(TutorialTextBubbleTest, ACanvasStepDrawsTheBubbleOverTheEffectsUntilItHides)
{
    TutorialTextBubble* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    // Step 87 is one of those that get a canvas, unlike the 3 used in the other tests.
    bubble->ShowAtViewportPosition(TutorialTextBubbleStep(87, "Over the effects", 0.5f, 0.5f));
    Engine::Canvas* own = bubble->GetGameObject().GetComponent<Engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingLayerName(), "ParticleVFX");
    // Ten above the hider's canvas on the same layer, so the bubble is drawn over the dim.
    EXPECT_EQ(own->SortingOrder(), 130);
    bubble->Hide();
    // Twenty frames outlast the 18 of a fade, so the canvas is looked for after the bubble has
    // gone.
    Frames(20);
    EXPECT_EQ(bubble->OwnCanvas(), nullptr);
    EXPECT_EQ(bubble->GetGameObject().GetComponent<Engine::Canvas>(), nullptr) << "the canvas goes with the hide";
}

TEST_F(TutorialTextBubbleTest, ABubbleDestroyedWhileItFadesLeavesNoTweenOnItsGoneParts)
{
    // hiding chooses the fade that is running when the object goes; withLayer destroys the
    // bubble's parent in place of the bubble itself.
    struct Case {
        const char* name;
        bool hiding;
        bool withLayer;
    };
    for (const Case& c : {Case{"fading in", false, false}, Case{"fading out", true, false},
                          Case{"fading out, its layer destroyed", true, true}}) {
        Engine::GameObject* layer = Engine::GameObject::CreateWith<Engine::RectTransform>("layer", canvas);
        TutorialTextBubble* bubble = TutorialTextBubble::Create(*ui, c.withLayer ? &layer->GetTransform() : canvas);
        ASSERT_NE(bubble, nullptr);
        bubble->ShowAtViewportPosition(TutorialTextBubbleStep(3, "Swap two tiles", 0.5f, 0.5f));
        // The frames are few enough to leave the fade unfinished. At the destroy the fade-in is
        // six frames along, or the fade-out three.
        Frames(3);
        if (c.hiding)
            bubble->Hide();
        Frames(3);
        // The handle is copied before the destroy, so the sequence can still be asked about its
        // state when the bubble no longer exists.
        const Engine::SequencePtr sequence = bubble->Sequence();
        ASSERT_NE(sequence, nullptr) << c.name;
        TestSupport::LogCapture log;
        Engine::Object::Destroy(c.withLayer ? layer : &bubble->GetGameObject());
        // Longer than a whole fade, so a tween left running would have reached for its lost target
        // by now.
        Frames(20);
        EXPECT_FALSE(log.Mentions("tween target fail")) << c.name;
        EXPECT_FALSE(sequence->IsActive()) << c.name << ": the fade goes with the bubble";
    }
}

TEST_F(TutorialTextBubbleTest, TheCutsceneRunsTheIndexedAssetAndNothingForAnIndexOutside)
{
    Game::TutorialUiCutscene* cutscene = Game::TutorialUiCutscene::Create(*ui, canvas);
    ASSERT_NE(cutscene, nullptr);
    ASSERT_NE(cutscene->cutscenesTransform, nullptr);
    ASSERT_NE(cutscene->uiText, nullptr);
    EXPECT_FALSE(cutscene->GetGameObject().ActiveSelf()) << "made hidden";
    // With a single asset only index 0 is valid; 1 and -1 try both sides of that range.
    cutscene->SetPrefabs(ui.get(), {"PlaceholderPanel"});

    cutscene->Show(0, "Watch");
    ASSERT_NE(cutscene->RunningCutscene(), nullptr);
    EXPECT_EQ(cutscene->RunningCutscene()->Parent(), &cutscene->cutscenesTransform->GetGameObject());
    EXPECT_EQ(cutscene->uiText->GetText(), "Watch");
    EXPECT_TRUE(cutscene->GetGameObject().ActiveSelf());

    // Kept aside because the next Show replaces the running cutscene, and its end is checked
    // through this pointer.
    Engine::GameObject* first = cutscene->RunningCutscene();
    cutscene->Show(1, "Nothing to run");
    EXPECT_EQ(cutscene->RunningCutscene(), nullptr) << "an index outside the assets runs nothing";
    EXPECT_TRUE(first->IsDestroyed()) << "the one before goes";
    cutscene->Show(-1, "Nothing either");
    EXPECT_EQ(cutscene->RunningCutscene(), nullptr);

    // Two empty runs must not spoil the next one: a valid index starts a cutscene again, and Hide
    // destroys it along with switching the object off.
    cutscene->Show(0, "Again");
    Engine::GameObject* running = cutscene->RunningCutscene();
    cutscene->Hide();
    EXPECT_TRUE(running->IsDestroyed());
    EXPECT_FALSE(cutscene->GetGameObject().ActiveSelf());

    // Placing it also activates it, with no Show before. A quarter of 1280 is 320 and three
    // quarters of 720 are 540.
    cutscene->ShowAtViewportPosition({0.25f, 0.75f});
    EXPECT_TRUE(cutscene->GetGameObject().ActiveSelf());
    EXPECT_NEAR(cutscene->GetTransform().Position().x, 320.0f, 0.01f);
    EXPECT_NEAR(cutscene->GetTransform().Position().y, 540.0f, 0.01f);
}

// The location's play button is the element the first level's steps point at.
class TutorialHudElementTest : public TestSupport::ShippedUiWorld {};

TEST_F(TutorialHudElementTest, ThePlayButtonShowsItsStepWithItsPanelAndEndsItWhenPressed)
{
    Start();
    TutorialLibItem item = TestSupport::TutorialItem(1, TutorialLibItem::StepType::NotMatch3,
                                                     TutorialLibItem::TriggerType::LevelStart);
    item.interfaces = {static_cast<std::int32_t>(Game::InterfaceElementId::StartLevelButton)};
    item.needHider = true;
    // Declared before the controller, which keeps a pointer to it and writes the last step's id
    // there.
    Game::PlayerController::TutorialData record;
    Game::TutorialControllerServices services;
    services.match3SceneActive = [] { return false; };
    auto tutorial = std::make_unique<Game::TutorialController>(TestSupport::TutorialSteps({item}), &record, services);
    // Active before the game's interface is made, so the HUD's elements find a controller when
    // they come up.
    tutorial->Activate();
    auto game = CreateGameUi();
    game->Activate();
    // Gives the canvas its size, without which the button's rectangle could not be compared with
    // fixed numbers.
    game->uiCanvas()->GetGameObject().GetComponent<Engine::Canvas>()->ApplyLayout({WIDTH, HEIGHT});
    tutorial->WaitForStep(tutorial->FindStep(1));
    ASSERT_NE(tutorial->WaitingStep(), nullptr) << "the HUD is not up yet";

    // Nothing is shown by hand here: the switch opens the play button's panel, and that alone must
    // turn the waiting step into the current one.
    game->SwitchToLocation();
    Frames(10);
    ASSERT_NE(tutorial->CurrentStep(), nullptr) << "the play button's panel showed it";
    const auto& shown = dynamic_cast<const Game::TutorialPresentationState&>(tutorial->Presenter());
    ASSERT_EQ(shown.forms.size(), 1u);
    const Game::TutorialForm& form = shown.forms[0];
    EXPECT_EQ(form.pointer, Game::TutorialPointerType::FingerTap);
    EXPECT_NEAR(form.width, 320.0f, 0.5f);
    EXPECT_NEAR(form.height, 96.0f, 0.5f);
    // The form is kept by its lower left corner, so half the size is added to get the centre. A
    // width of 320 around 640 starts at 480, and a height of 96 around 90 starts at 42.
    EXPECT_NEAR(form.x + form.width / 2.0f, WIDTH / 2.0f, 0.5f) << "over the button, bottom centre";
    EXPECT_NEAR(form.y + form.height / 2.0f, 90.0f, 0.5f);

    game->PanelManager().levelStartPanel->Button()->OnClick().Raise();
    EXPECT_EQ(tutorial->CurrentStep(), nullptr) << "pressing play ends the step";
    EXPECT_EQ(record.lastTutorialStepId, 1);
    // The interface goes before the controller, so its elements never outlive the controller they
    // are registered with.
    game->Dispose();
    game.reset();
    tutorial.reset();
}

TEST_F(TutorialTextBubbleTest, TheBubbleFingerAndArrowDrawOnTheCanvas)
{
    // Over the hider's dim, as in the game.
    Engine::GameObject* dim = Engine::GameObject::CreateWith<Engine::RectTransform>("dim", canvas);
    // The object was created with a RectTransform, which makes the cast valid. Anchors at 0 and 1
    // stretch the dim over the whole canvas.
    auto* dimRect = static_cast<Engine::RectTransform*>(&dim->GetTransform());
    dimRect->SetAnchorMin({0.0f, 0.0f});
    dimRect->SetAnchorMax({1.0f, 1.0f});
    auto* dimImage = dim->AddComponent<Engine::Image>();
    dimImage->SetSprite(ui->GetSprite("ui-hider"));
    dimImage->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    TutorialTextBubble* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->SetText("Swap two tiles to line up three of a colour!");
    bubble->ShowAtViewportPosition(TutorialTextBubbleStep(3, "", 0.5f, 0.7f));
    // Past the end of the fade-in, so the bubble is at full size and opaque in the picture.
    Frames(20);
    // Positions are offsets from the middle of the canvas. The image is returned so that the
    // caller can assert its sprite was found in the package.
    const auto place = [this](const char* sprite, Engine::Vector2 position, Engine::Vector2 size) {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(sprite, canvas);
        auto* rect = static_cast<Engine::RectTransform*>(&object->GetTransform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(ui->GetSprite(sprite));
        return image;
    };
    ASSERT_NE(place("tutorial-finger", {-300.0f, -150.0f}, {128.0f, 128.0f})->GetSprite(), nullptr);
    ASSERT_NE(place("tutorial-finger-drag", {-100.0f, -150.0f}, {128.0f, 128.0f})->GetSprite(), nullptr);
    ASSERT_NE(place("tutorial-arrow", {100.0f, -150.0f}, {128.0f, 128.0f})->GetSprite(), nullptr);
    ASSERT_NE(place("tutorial-bubble-tail", {300.0f, -150.0f}, {64.0f, 64.0f})->GetSprite(), nullptr);
    Frames(1);
    auto shot = Shot("tutorial-bubble.png");
    // Without a renderer the pixels cannot be read, but the sprite checks above have already run.
    if (!shot)
        GTEST_SKIP() << "no offscreen renderer";
    // The bubble's middle is white, its text brown; the finger's skin and
    // the arrow's gold lie where they were put (screen rows run downwards).
    const Engine::Color32 middle = shot->GetPixel(640, 720 - 504 - 70);
    // The bubble's point is 0.7 * 720 = 504 up from the bottom, or row 216 from the top; 70 rows
    // higher lies the body, clear of the text. A sum above 600 means more than 200 a channel on
    // average.
    EXPECT_GT(middle.r + middle.g + middle.b, 600) << "the bubble's white body above its text";
    // The arrow was placed at 100, -150 from the middle, which is column 740 and, with rows
    // counted downwards, row 510.
    const Engine::Color32 arrow = shot->GetPixel(640 + 100, 360 + 150);
    EXPECT_GT(arrow.r, 200);
    EXPECT_GT(arrow.g, 150);
    EXPECT_LT(arrow.b, 120) << "gold";
}

} // namespace

} // namespace TutorialTextBubbleTests
