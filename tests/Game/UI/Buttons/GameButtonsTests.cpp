/*
 * Builds the game's button classes on bare scene objects, clicks them and reads back sounds,
 * labels, sprites, scales and tweens. The fixture sets up a silent audio backend and a database
 * whose one clip is the click sound, so that a button's audio source shows whether the click was
 * heard. A test makes a button, hangs child objects under it, hands them over through the button's
 * template and then advances time frame by frame. Animations are read both part way and after
 * their end, so a frame count and its step length belong together. The bank button has a fixture
 * of its own on top, with a spinner and two labels.
 */
#include "Audio/AudioSource.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Audio/AudioDatabase.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/UI/Buttons/AnimatedTextButton.h"
#include "Game/UI/Buttons/BankTextButton.h"
#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Game/UI/Buttons/DummyButton.h"
#include "Game/UI/Buttons/FullscreenButton.h"
#include "Game/UI/Buttons/IconButton.h"
#include "Game/UI/Buttons/IconPriceButton.h"
#include "Game/UI/Buttons/IconSwitchButton.h"
#include "Game/UI/Buttons/ObjectSwitchButton.h"
#include "Game/UI/Buttons/SimpleTextAnimationEventButton.h"
#include "Game/UI/Buttons/SimpleTextButton.h"
#include "Game/UI/Buttons/TextPriceButton.h"
#include "Game/UI/Buttons/ToggleSlideButton.h"
#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Support/FakeSettings.h"
#include "Support/ScriptedPurchaseStore.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameButtonsTests {

namespace {

using namespace Norvellan::Game;
using Norvellan::Core::AudioController;

// The audio system and controller are reached through static calls, so state left by one test
// would reach the next. The controller is therefore reset at both ends of each test.
class GameButtonsTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        Engine::AudioSystem::Use(std::make_unique<Engine::SilentAudioBackend>());
        // Clears the controller before it is given this test's settings and database.
        AudioController::ResetForTests();
        // A generated tone stands in the database under the click sound's name. The name matters,
        // because Sounding recognises the click by it.
        database = std::make_unique<Norvellan::Core::AudioDatabase>("SharedAudioDatabase",
            std::vector<Engine::AudioClipPtr>{Engine::AudioClip::CreateTone(ButtonClickSound::CLIP, 440.0f, 0.25f, 8000)});
        AudioController::Init(&settings);
        // The controller gets a bare pointer while the fixture keeps ownership, so the database
        // has to stay alive until the controller is reset.
        AudioController::AddDatabase(database.get());
    }
    void TearDown() override
    {
        // The controller is reset while the settings and database members still exist. The scene,
        // with its audio sources, is reset before the audio system closes, and the window world
        // goes last.
        AudioController::ResetForTests();
        Engine::SceneManager::Reset();
        Engine::AudioSystem::Close();
        WindowWorld::TearDown();
    }

    // A button of that class on a new object with the toolkit's button and
    // an audio source, started.
    template <typename T>
    T* Make(const std::string& name)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        // The toolkit button and the audio source go on before T, so both are already present when
        // T is added. Click and Sounding rely on them too.
        object->AddComponent<Engine::Button>();
        object->AddComponent<Engine::AudioSource>();
        return object->AddComponent<T>();
    }
    static Engine::GameObject* Child(const std::string& name, Engine::Component& parent)
    {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent.GetTransform());
    }
    // Tests compare sprites by shared pointer, so the one-pixel texture is enough; each call gives
    // a distinct sprite, whatever its name.
    static std::shared_ptr<const Engine::Sprite> MakeSprite(const std::string& name)
    {
        return std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture2D>(name, 1, 1), name);
    }
    // Sends a pointer click through the toolkit's button, not straight to the listeners. It sends
    // no pointer-down, which matters for the fullscreen button.
    static void Click(BaseButton& button)
    {
        Engine::PointerEventData data;
        button.Button()->OnPointerClick(data);
    }
    // True only while the click clip is assigned and playing. The clip is tested for null before
    // its name is read; the source is not, so the button must come from Make.
    static bool Sounding(BaseButton& button)
    {
        const auto* source = button.GetComponent<Engine::AudioSource>();
        return source->Clip() && source->Clip()->Name() == ButtonClickSound::CLIP && source->IsPlaying();
    }

    // Passed by address to AudioController::Init, so it must live until the controller is reset in
    // TearDown.
    TestSupport::FakeSettings settings;
    std::unique_ptr<Norvellan::Core::AudioDatabase> database;
};

TEST_F(GameButtonsTest, TheClickSoundPlaysBeforeTheHandlersAndThePriceButtonsAndTheToggleAreSilent)
{
    struct Case {
        const char* name;
        // A factory and not a ready button, so that each button is created in its own pass of the
        // loop.
        std::function<BaseButton*()> make;
        bool sound;
    };
    const std::vector<Case> cases{
        {"SimpleTextButton", [this] { return Make<SimpleTextButton>("a"); }, true},
        {"AnimatedTextButton", [this] { return Make<AnimatedTextButton>("b"); }, true},
        {"SimpleTextAnimationEventButton", [this] { return Make<SimpleTextAnimationEventButton>("c"); }, true},
        {"BankTextButton", [this] { return Make<BankTextButton>("d"); }, true},
        {"IconButton", [this] { return Make<IconButton>("e"); }, true},
        {"FullscreenButton", [this] { return Make<FullscreenButton>("f"); }, true},
        {"IconSwitchButton", [this] { return Make<IconSwitchButton>("g"); }, true},
        {"ObjectSwitchButton", [this] { return Make<ObjectSwitchButton>("h"); }, true},
        {"DummyButton", [this] { return Make<DummyButton>("i"); }, true},
        {"IconPriceButton", [this] { return Make<IconPriceButton>("j"); }, false},
        {"TextPriceButton", [this] { return Make<TextPriceButton>("k"); }, false},
        {"ToggleSlideButton", [this] { return Make<ToggleSlideButton>("l"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseButton* button = c.make();
        Frames(1);
        // One entry per handler call. Comparing the whole vector checks the sound and also that
        // the handler ran exactly once: a silent button must give {false}, not an empty list.
        std::vector<bool> heard;
        button->AddListener([&heard](BaseButton* b) { heard.push_back(Sounding(*b)); });
        // Silence before the click proves that a sound heard by the handler came from the click
        // itself.
        EXPECT_FALSE(Sounding(*button));
        Click(*button);
        EXPECT_EQ(heard, std::vector<bool>{c.sound}) << "what the first click handler hears";
    }
}

// The button carries two lists: its own, whose handlers take a FullscreenButton, and the one of
// its base, reached through Base().
TEST_F(GameButtonsTest, AFullscreenButtonsOwnListRunsOnPointerDownNeverOnAClick)
{
    auto* button = Make<FullscreenButton>("FullscreenBtn");
    Frames(1);
    int own = 0;
    int base = 0;
    button->AddListener([&own](FullscreenButton*) { ++own; });
    button->Base().AddListener([&base](BaseButton*) { ++base; });
    Click(*button);
    EXPECT_EQ(own, 0);
    EXPECT_EQ(base, 1);
    EXPECT_TRUE(Sounding(*button));
    // Called directly, because Click sends no pointer-down. Only the own counter moves, from 0 to
    // 1.
    button->PerformOnPointerDown();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(base, 1);
    // After this the pointer-down adds nothing and own stays at 1, while the click still takes
    // base from 1 to 2.
    button->RemoveAllListeners();
    button->PerformOnPointerDown();
    Click(*button);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(base, 2) << "clearing its own list leaves the base's";
}

TEST_F(GameButtonsTest, AnIconButtonThirdInARowPopsInAfterItsDelay)
{
    auto* button = Make<IconButton>("IconBtn");
    auto* background = Child("Background", *button)->AddComponent<Engine::Image>();
    auto* icon = Child("Icon", *button)->AddComponent<Engine::Image>();
    button->SetTemplate({icon, background, nullptr});
    Frames(1);
    int shown = 0;
    int hidden = 0;
    button->OnShow.Add([&shown] { ++shown; });
    button->OnHide.Add([&hidden] { ++hidden; });

    // Preparing sets the delay and puts both images at scale 0 at once, before Show and before
    // another frame runs.
    button->PrepareForAnimation(3);
    EXPECT_FLOAT_EQ(button->Delay(), 0.24f);
    EXPECT_EQ(icon->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(background->GetTransform().LocalScale().x, 0.0f);
    button->Show();
    // 23 frames of 0.01 s make 0.23 s, just short of the 0.24 s delay.
    Frames(23, 0.01f);
    EXPECT_EQ(icon->GetTransform().LocalScale().x, 0.0f) << "still waiting at 0.23 s";
    EXPECT_EQ(background->GetTransform().LocalScale().x, 0.0f);
    Frames(3, 0.01f);
    EXPECT_GT(icon->GetTransform().LocalScale().x, 0.0f) << "growing at 0.26 s";
    // 41 frames in all, or 0.41 s: the delay of 0.24 s is over and the growth has finished within
    // the remaining 0.17 s.
    Frames(15, 0.01f);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(background->GetTransform().LocalScale().y, 1.0f);
    EXPECT_EQ(shown, 1);

    button->Hide();
    Frames(41, 0.01f);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(hidden, 1);

    // No frame runs between Show and ForceShowComplete, so the full scale checked below comes from
    // the forced end and not from the animation playing out.
    button->PrepareForAnimation(1);
    button->Show();
    button->ForceShowComplete();
    EXPECT_EQ(shown, 2) << "forcing the show raises OnShow";
    EXPECT_FLOAT_EQ(background->GetTransform().LocalScale().x, 1.0f);
}

// Each test sets the template itself, because the tests differ in its leading flag and in whether
// a disabled label is given.
class BankTextButtonTest : public GameButtonsTest {
protected:
    void SetUp() override
    {
        GameButtonsTest::SetUp();
        button = Make<BankTextButton>("BuyBtn");
        // The downcast holds because Child creates its objects with a RectTransform.
        loading = static_cast<Engine::RectTransform*>(&Child("Loading", *button)->GetTransform());
        // The spinner starts hidden, so a test that finds it active knows that the button showed
        // it.
        loading->GetGameObject().SetActive(false);
        label = Child("Label", *button)->AddComponent<Engine::Text>();
        disabledLabel = Child("DisabledLabel", *button)->AddComponent<Engine::Text>();
        Frames(1);
    }
    float Angle() const { return loading->LocalEulerAngles().z; }

    BankTextButton* button = nullptr;
    Engine::RectTransform* loading = nullptr;
    Engine::Text* label = nullptr;
    Engine::Text* disabledLabel = nullptr;
};

// The angle is sampled at a quarter turn, a full turn and a quarter turn beyond, which together
// fix direction, speed and looping.
TEST_F(BankTextButtonTest, TheSpinnerTurnsClockwiseOnceEveryTwoSecondsAndTwoBeginsMakeOneSpin)
{
    button->SetTemplate({true, loading, label, nullptr});
    button->BeginShowWaitingConnectionIcon();
    // The shared pointer keeps the tween readable after the button has ended it, for the last
    // check of this test.
    const Engine::TweenPtr spin = button->WaitingConnectionTween();
    ASSERT_NE(spin, nullptr);
    button->BeginShowWaitingConnectionIcon();
    EXPECT_EQ(button->WaitingConnectionTween(), spin) << "a second begin starts no second spin";
    EXPECT_TRUE(loading->GetGameObject().ActiveSelf());
    EXPECT_FALSE(label->GetGameObject().ActiveSelf());
    Frames(50, 0.01f);
    // A quarter turn clockwise: -90 degrees, read back as 270.
    EXPECT_NEAR(std::fmod(Angle() + 360.0f, 360.0f), 270.0f, 0.5f);
    // 50 and 150 frames of 0.01 s add up to the full two seconds.
    Frames(150, 0.01f);
    // The extra half degree keeps a reading near zero away from the wrap. An angle of -0.3 gives
    // 0.2 and one of 0.3 gives 0.8, both within 0.5 of the expected 0.5; without the shift -0.3
    // would read as 359.7.
    EXPECT_NEAR(std::fmod(Angle() + 360.5f, 360.0f), 0.5f, 0.5f) << "one whole turn in two seconds";
    Frames(50, 0.01f);
    EXPECT_NEAR(std::fmod(Angle() + 360.0f, 360.0f), 270.0f, 0.5f) << "and it goes on";

    button->EndShowWaitingConnectionIcon();
    EXPECT_FALSE(button->WaitingConnectionStatus());
    EXPECT_FALSE(loading->GetGameObject().ActiveSelf());
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    EXPECT_FALSE(spin->IsActive());
}

// With the template's leading flag false, ending the wait changes neither the status nor the
// tween. Disabling the button is what stops both, and even then the spinner object stays active.
TEST_F(BankTextButtonTest, WithoutLoadingTheMarkStaysUntilTheButtonIsDisabled)
{
    button->SetTemplate({false, loading, label, nullptr});
    button->BeginShowWaitingConnectionIcon();
    const Engine::TweenPtr spin = button->WaitingConnectionTween();
    button->EndShowWaitingConnectionIcon();
    EXPECT_TRUE(button->WaitingConnectionStatus());
    EXPECT_TRUE(spin->IsActive());
    button->SetEnabled(false);
    EXPECT_FALSE(button->WaitingConnectionStatus());
    EXPECT_FALSE(spin->IsActive());
    EXPECT_TRUE(loading->GetGameObject().ActiveSelf()) << "the mark keeps its visibility";
}

TEST_F(BankTextButtonTest, TextsAndStorePrices)
{
    button->SetTemplate({true, loading, label, disabledLabel});
    button->SetText(std::optional<std::string>("Buy"));
    EXPECT_EQ(label->GetText(), "Buy");
    EXPECT_EQ(disabledLabel->GetText(), "Buy");
    // Both labels must be emptied; leaving "Buy" in place would fail here.
    button->SetText(std::nullopt);
    EXPECT_EQ(label->GetText(), "") << "a missing text shows nothing, not a word for null";
    EXPECT_EQ(disabledLabel->GetText(), "");

    auto owned = std::make_unique<TestSupport::ScriptedPurchaseStore>();
    // The service takes ownership of the store below. This bare pointer lets the test go on
    // driving it and is valid only while the service holds it.
    TestSupport::ScriptedPurchaseStore* store = owned.get();
    // Holds the store back from being ready, so that the label can be seen before any price is
    // known.
    store->initializeAtOnce = false;
    store->listed["com.quillmere.coins_12"] = {"com.quillmere.coins_12", "4,99 €", 4.99};
    Norvellan::Core::PurchasingService service(std::move(owned));
    BankLibItem bank;
    // Matches the key in the store's list; the price is found through this identifier.
    bank.identificator = "com.quillmere.coins_12";

    // A second button that is given plain text and never an item, to show that readiness of the
    // store leaves such a button alone.
    auto* other = Make<BankTextButton>("OtherBtn");
    auto* otherLabel = Child("Label", *other)->AddComponent<Engine::Text>();
    other->SetTemplate({true, nullptr, otherLabel, nullptr});
    other->SetText(std::optional<std::string>("kept"));
    Frames(1);

    button->SetText(&bank);
    EXPECT_EQ(label->GetText(), "$0") << "the store is not ready yet";
    // The cast picks the item overload among the SetText variants. A null item changes no text and
    // does not drop the earlier one either, as the price appears on this label once the store is
    // ready.
    button->SetText(static_cast<const BankLibItem*>(nullptr));
    EXPECT_EQ(label->GetText(), "$0") << "no item: nothing";
    store->FinishInitialize(true);
    EXPECT_EQ(label->GetText(), "4,99 €") << "the store's readiness refreshes the shown price";
    EXPECT_EQ(otherLabel->GetText(), "kept") << "a button given no item ignores it";

    // Written straight to the label, so any refresh by the button would overwrite it and be
    // noticed.
    label->SetText("stale");
    button->SetEnabled(false);
    store->FinishInitialize(true);
    EXPECT_EQ(label->GetText(), "stale") << "a disabled button no longer follows the store";
}

TEST_F(GameButtonsTest, AToggleStartsOnAndAClickTurnsItOffWithTheKnobAtTheLeftGuide)
{
    auto* toggle = Make<ToggleSlideButton>("SoundToggle");
    auto* background = Child("Background", *toggle)->AddComponent<Engine::Image>();
    auto* knob = Child("Knob", *toggle)->AddComponent<Engine::Image>();
    Engine::GameObject* left = Child("Left", *toggle);
    Engine::GameObject* right = Child("Right", *toggle);
    left->GetTransform().SetLocalPosition({-20.0f, 0.0f, 0.0f});
    right->GetTransform().SetLocalPosition({20.0f, 0.0f, 0.0f});
    // The knob starts at the right guide, the on side. Its y of 3 differs from the guides' 0, so
    // the test can tell that the slide moves x alone.
    knob->GetTransform().SetLocalPosition({20.0f, 3.0f, 0.0f});
    auto on = MakeSprite("on");
    auto off = MakeSprite("off");
    toggle->SetTemplate({background, knob, on, off, &left->GetTransform(), &right->GetTransform()});
    Frames(1);
    EXPECT_TRUE(toggle->IsToggled());
    std::vector<bool> read;
    // Records the state at the moment of the call, which proves that the toggle flips before its
    // handlers run.
    toggle->AddListener([&read, toggle](BaseButton*) { read.push_back(toggle->IsToggled()); });
    Click(*toggle);
    EXPECT_EQ(read, std::vector<bool>{false}) << "the handlers read the new state";
    EXPECT_EQ(background->GetSprite(), off);
    Frames(5, 0.01f);
    EXPECT_GT(knob->GetTransform().LocalPosition().x, -20.0f) << "still sliding at 0.05 s";
    // 11 frames make 0.11 s, so the slide takes more than 0.05 s and at most 0.11 s.
    Frames(6, 0.01f);
    EXPECT_FLOAT_EQ(knob->GetTransform().LocalPosition().x, -20.0f);
    EXPECT_FLOAT_EQ(knob->GetTransform().LocalPosition().y, 3.0f);
    // The second click takes the same way back: on sprite, knob at x 20.
    Click(*toggle);
    Frames(11, 0.01f);
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_EQ(background->GetSprite(), on);
    EXPECT_FLOAT_EQ(knob->GetTransform().LocalPosition().x, 20.0f);
}

TEST_F(GameButtonsTest, AnObjectSwitchAfterTheLastShowsTheFirst)
{
    auto* button = Make<ObjectSwitchButton>("SwitchBtn");
    // Three objects but two labels, so the text checks below can pass both too many texts and too
    // few.
    std::vector<Engine::GameObject*> objects{Child("A", *button), Child("B", *button), Child("C", *button)};
    objects[1]->SetActive(false);
    objects[2]->SetActive(false);
    std::vector<Engine::Text*> labels{Child("L0", *button)->AddComponent<Engine::Text>(),
                                      Child("L1", *button)->AddComponent<Engine::Text>()};
    button->SetTemplate({labels, objects, nullptr, {"a", "b", "c"}});
    // Reads each object's own active flag, in list order, so one comparison shows that exactly the
    // expected object is on.
    const auto visible = [&objects] {
        std::vector<bool> shown;
        for (auto* object : objects)
            shown.push_back(object->ActiveSelf());
        return shown;
    };
    button->ObjectSwitch(2);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    // From index 2 the next would be 3, past the end, so the counter wraps to 0.
    button->ObjectSwitch();
    EXPECT_EQ(button->ObjectsCounter(), 0);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    // The visible object changes within the call; no frame is needed for the animated variant
    // either.
    button->ObjectSwitchWithAnim();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));

    // A surplus text is ignored, but a list shorter than the labels throws, as the last check
    // shows.
    button->SetText(std::vector<std::string>{"one", "two", "unused"});
    EXPECT_EQ(labels[0]->GetText(), "one");
    EXPECT_EQ(labels[1]->GetText(), "two");
    button->SetText("same");
    EXPECT_EQ(labels[1]->GetText(), "same");
    EXPECT_THROW(button->SetText(std::vector<std::string>{"short"}), std::invalid_argument);
}

TEST_F(GameButtonsTest, TextLabelsAndSwitchIcons)
{
    auto* text = Make<SimpleTextButton>("TextBtn");
    auto* label = Child("Label", *text)->AddComponent<Engine::Text>();
    text->SetTemplate({label, nullptr});
    text->SetText("Play");
    EXPECT_EQ(label->GetText(), "Play") << "no disabled label: only the main one";

    auto* sw = Make<IconSwitchButton>("MusicBtn");
    auto* icon = Child("Icon", *sw)->AddComponent<Engine::Image>();
    auto yes = MakeSprite("yes");
    auto no = MakeSprite("no");
    // The sprite for the off state comes before the one for on, the reverse of the toggle's
    // template.
    sw->SetTemplate({icon, no, yes, nullptr});
    Frames(1);
    sw->SetState(true);
    EXPECT_EQ(icon->GetSprite(), yes);
    // Starts as true so that the check for false also fails if the handler is not called.
    bool read = true;
    sw->AddListener([&read, sw](BaseButton*) { read = sw->Enabled(); });
    Click(*sw);
    EXPECT_FALSE(read);
    EXPECT_EQ(icon->GetSprite(), no);
}

} // namespace

} // namespace GameButtonsTests
