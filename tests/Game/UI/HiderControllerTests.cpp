/*
 * Exercises two controllers that keep things on the upper UI layer: one closes a cutscene curtain
 * over the screen, the other floats prize icons over decor in the location. The curtain tests
 * build the curtain from the shipped main UI package, then step frames and count its shown and
 * hidden callbacks to see when it closes and when its object goes. The icon tests register icons
 * for a decor and read back their parent, world point and show and hide counts. Both controllers
 * publish themselves through a static Instance that Dispose clears.
 */
#include "Animation/Animator.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/UI/CutsceneHider.h"
#include "Game/UI/HiderController.h"
#include "Game/UI/ImmobilePackagePrizePanel.h"
#include "Game/UI/ImmobileUIController.h"
#include "Scene/SceneCamera.h"
#include "Support/LibraryFolders.h"
#include "Support/LogCapture.h"
#include "Support/ShippedPackages.h"
#include "Support/WindowTestKit.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HiderControllerTests {

namespace {

using Norvellan::Game::CutsceneHider;
using Norvellan::Game::HiderController;
using Norvellan::Game::ImmobilePackagePrizePanel;
using Norvellan::Game::ImmobileUIController;
using Norvellan::Game::SceneDecorController;

// The upper UI layer with the shipped main UI package, its atlases loaded.
class HiderWorld : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        folders = std::make_unique<TestSupport::LibraryFolders>();
        TestSupport::CopyShippedPackages();
        ui = TestSupport::LoadShippedMainUi([this] { Frames(1); });
        // A fatal failure here keeps the test body from running, but TearDown still runs and finds
        // hiders empty, which reset() accepts.
        ASSERT_NE(ui, nullptr);
        hiders = std::make_unique<HiderController>(layer, ui.get());
    }
    void TearDown() override
    {
        // The hider controller was given a bare pointer to the factory, so it goes first; the
        // scene is reset while the factory still exists.
        hiders.reset();
        Engine::SceneManager::Reset();
        ui.reset();
        folders.reset();
        WindowWorld::TearDown();
    }
    // Real seconds in frames of a tenth.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    std::unique_ptr<TestSupport::LibraryFolders> folders;
    std::shared_ptr<Norvellan::Core::AssetFactory> ui;
    std::unique_ptr<HiderController> hiders;
};

TEST_F(HiderWorld, TheCurtainIsTheDrapeWithItsTextAndItsShowAndHideStates)
{
    CutsceneHider* curtain = hiders->CreateCutsceneHider(5.0f);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(HiderController::Instance(), hiders.get());
    EXPECT_EQ(curtain->GetTransform().Parent(), layer);
    int shown = 0, hidden = 0;
    curtain->Load("Loading", [&shown] { ++shown; }, [&hidden] { ++hidden; });
    ASSERT_NE(curtain->Label(), nullptr);
    EXPECT_EQ(curtain->Label()->GetText(), "Loading");
    const auto* drape = curtain->GetComponent<Engine::Image>();
    ASSERT_NE(drape, nullptr);
    ASSERT_NE(drape->GetSprite(), nullptr);
    EXPECT_EQ(drape->GetSprite()->Name(), "ui-curtain");
    auto* animator = curtain->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    curtain->Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Show"));
    curtain->Hide();
    // The second hide has to be ignored, or the callback would be counted twice.
    curtain->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hide"));
}

TEST_F(HiderWorld, HideBeforeTheDelayClosesAtOnceAndTheTimerFiresNothingLater)
{
    // A Ref can still be asked IsAlive after the object is destroyed, which a raw pointer could
    // not.
    Engine::Ref<CutsceneHider> curtain = hiders->CreateCutsceneHider(5.0f);
    int hidden = 0;
    curtain->Load("", nullptr, [&hidden] { ++hidden; });
    curtain->Show();
    Seconds(2.0f);
    EXPECT_EQ(hidden, 0);
    hiders->Hide();
    EXPECT_EQ(hidden, 1);
    // The controller forgets the curtain at once, though its object lives on for a short while.
    EXPECT_EQ(hiders->Hider(), nullptr);
    // The checks at 0.4 s and 0.6 s bracket the half second between hiding and destruction.
    Seconds(0.4f);
    EXPECT_TRUE(curtain.IsAlive());
    Seconds(0.2f);
    EXPECT_FALSE(curtain.IsAlive()) << "destroyed half a second after its hide";
    // This brings the total to 6.6 s, past the original delay of 5 s, so a timer still running
    // would have had time to fire.
    Seconds(4.0f);
    EXPECT_EQ(hidden, 1);
    hiders->Hide();
}

TEST_F(HiderWorld, ASecondCurtainHidesTheFirstAndClosesOnItsOwnDelayInRealTime)
{
    CutsceneHider* first = hiders->CreateCutsceneHider(1.0f);
    int firstHidden = 0, secondHidden = 0;
    first->Load("", nullptr, [&firstHidden] { ++firstHidden; });
    Seconds(0.5f);
    // The first curtain is half a second into its one second and has to give way at once, with its
    // callback run.
    Engine::Ref<CutsceneHider> second = hiders->CreateCutsceneHider(2.5f);
    second->Load("", nullptr, [&secondHidden] { ++secondHidden; });
    EXPECT_EQ(firstHidden, 1);
    // Game time stands still from here, so the close below can only come from a timer that counts
    // real time.
    app->SetTimeScale(0.0f);
    // The first timer had 0.5 s to go and would have fired in this stretch; the second needs 2.5
    // s.
    Seconds(2.4f);
    EXPECT_EQ(secondHidden, 0) << "the first curtain's timer was cancelled";
    Seconds(0.2f);
    EXPECT_EQ(secondHidden, 1);
    EXPECT_EQ(hiders->Hider(), nullptr);
    Seconds(0.6f);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(firstHidden, 1);
}

TEST_F(HiderWorld, ADisposedControllerLeavesItsCurtainToTheAutomaticClose)
{
    Engine::Ref<CutsceneHider> curtain = hiders->CreateCutsceneHider(1.0f);
    hiders->Dispose();
    EXPECT_EQ(HiderController::Instance(), nullptr);
    hiders.reset();
    Seconds(1.1f);
    // About 0.1 s after the automatic close, the curtain is hidden but not yet destroyed, so it
    // can still be asked.
    EXPECT_TRUE(curtain->IsHidden());
}

// An icon that counts what it is asked, shown only when allowed.
class CountingIco final : public ImmobilePackagePrizePanel {
public:
    bool CanShow() const override { return canShow; }
    // Counting replaces the fade, so calls can be checked without stepping frames.
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    bool canShow = true;
    int shows = 0;
    int hides = 0;
};

class ImmobileWorld : public TestSupport::WindowWorld {
protected:
    CountingIco* MakeIcon(const std::string& name)
    {
        // Made without a parent, so that a later parent shows the controller took the icon in.
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name)->AddComponent<CountingIco>();
    }
    ImmobileUIController controller;
};

TEST_F(ImmobileWorld, IconsAreRegisteredOnceFirstOnTheLayerAndShowWhenTheyMay)
{
    auto* mainCamera = Engine::GameObject::Create("Main")->AddComponent<Engine::SceneCamera>();
    // An object already on the layer, without which index 0 would say nothing about being put
    // first.
    Engine::GameObject::CreateWith<Engine::RectTransform>("Other", layer);
    auto* decor = Engine::GameObject::Create("Decor")->AddComponent<Norvellan::Game::SceneDecor>();
    decor->ScenePath = "Decor";
    decor->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    controller.Load(layer, nullptr, mainCamera);
    CountingIco* prize = MakeIcon("Prize");
    prize->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    controller.AddImmobilePackagePrizePanel(*decor, "prize", prize);
    EXPECT_EQ(prize->GetTransform().Parent(), layer);
    EXPECT_EQ(prize->GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(prize->GetTransform().LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(prize->VerticalOffset(), 50.0f);
    EXPECT_EQ(prize->WorldPoint(), (Engine::Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(prize->shows, 1);

    TestSupport::LogCapture log;
    CountingIco* duplicate = MakeIcon("Duplicate");
    controller.AddImmobilePackagePrizePanel(*decor, "prize", duplicate);
    // Warnings pass only in builds with the game's log on.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "name prize to add in ImmobileUIController already exist"),
              Norvellan::Core::Debug::LOG_ENABLED ? 1 : 0);
    EXPECT_EQ(duplicate->GetTransform().Parent(), nullptr) << "left untouched";
    EXPECT_EQ(duplicate->VerticalOffset(), 0.0f);
    EXPECT_EQ(controller.Panels().size(), 1u);

    CountingIco* hidden = MakeIcon("Hidden");
    hidden->canShow = false;
    controller.AddImmobilePackagePrizePanel(*decor, "hidden", hidden);
    // Each accepted icon sets off a show of all registered ones that may show: prize is at 2 after
    // its own adding and this one, and the refused duplicate added nothing.
    EXPECT_EQ(prize->shows, 2);
    EXPECT_EQ(hidden->shows, 0);
    controller.HidePanels();
    EXPECT_EQ(prize->hides, 1);
    EXPECT_EQ(hidden->hides, 1) << "every icon hides, shown or not";
    controller.TryShowPanels();
    EXPECT_EQ(hidden->shows, 0);

    Engine::Ref<CountingIco> gone = prize;
    controller.TryDestroyPanel("missing");
    controller.TryDestroyPanel("prize");
    EXPECT_FALSE(gone.IsAlive());
    ASSERT_EQ(controller.Panels().size(), 1u);
    EXPECT_EQ(controller.Panels()[0].first, "hidden");
    controller.Dispose();
    EXPECT_EQ(ImmobileUIController::Instance(), nullptr);
    EXPECT_TRUE(controller.Panels().empty());
}

TEST_F(ImmobileWorld, AnIconFloatsOverTheDecorsFocusPointElseOverTheDecorItself)
{
    auto* mainCamera = Engine::GameObject::Create("Main")->AddComponent<Engine::SceneCamera>();
    controller.Load(layer, nullptr, mainCamera);
    // The first point is the decor's position plus the child's offset: 2.0 + 0.5 and 1.0 + 1.5
    // give 2.5 and 2.5. Without the child it is the decor's position alone.
    const struct {
        const char* name;
        bool focusPoint;
        bool roomShown;
        Engine::Vector3 point;
    } cases[] = {
        {"focus point", true, true, {2.5f, 2.5f, 0.0f}},
        // The parcel may come while its location is hidden behind a level.
        {"hidden room", false, false, {2.0f, 1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* room = Engine::GameObject::Create(std::string("Room ") + c.name);
        Engine::GameObject* decorObject = Engine::GameObject::Create("Decor", &room->GetTransform());
        auto* decor = decorObject->AddComponent<Norvellan::Game::SceneDecor>();
        decor->ScenePath = room->Name() + "/Decor";
        decorObject->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
        if (c.focusPoint)
            Engine::GameObject::Create("Setup_halper", &decorObject->GetTransform())
                ->GetTransform()
                .SetLocalPosition({0.5f, 1.5f, 0.0f});
        // Switched off before the icon is added, so the point has to be found on an inactive
        // decor.
        room->SetActive(c.roomShown);
        CountingIco* icon = MakeIcon(c.name);
        controller.AddImmobilePackagePrizePanel(*decor, c.name, icon);
        EXPECT_EQ(icon->WorldPoint(), c.point);
    }
}

TEST_F(ImmobileWorld, AHiddenIconLeavesPlayOnceFadedOutAndComesBackWhenShown)
{
    // Hidden with the location UI under a level, an icon still in play would
    // take the taps on its spot of the screen.
    auto* icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Prize", layer)
                     ->AddComponent<ImmobilePackagePrizePanel>();
    icon->Show();
    Frames(8, 0.1f);
    icon->Hide();
    Frames(3, 0.1f);
    EXPECT_TRUE(icon->GetGameObject().ActiveSelf()) << "still fading out";
    // With the three frames before it, 0.8 s since the hide: the fade is over and the object is
    // switched off.
    Frames(5, 0.1f);
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    icon->Show();
    EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
    icon->Hide();
    Frames(3, 0.1f);
    icon->Show();
    // Long enough for the interrupted fade to have ended, so an icon still active proves that the
    // show cancelled its switching off.
    Frames(8, 0.1f);
    EXPECT_TRUE(icon->GetGameObject().ActiveSelf()) << "a show during the fade-out keeps it";
}

TEST_F(ImmobileWorld, ThePackagePrizeIconShowsOnlyOnLocationOne)
{
    auto* icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Prize")->AddComponent<ImmobilePackagePrizePanel>();
    // The fixture sets up neither, and the question must get a plain no instead of failing.
    EXPECT_FALSE(icon->CanShow()) << "no player and no location";
}

} // namespace

} // namespace HiderControllerTests
