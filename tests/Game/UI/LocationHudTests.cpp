#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Catalogues/RewardLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Overlays/ReturnRewardOverlay.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/UI/UiMessageController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/WindowsHider.h"
#include "Input/GestureInput.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Platform/Screen.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/DecorRooms.h"
#include "Support/ShippedLibrarySource.h"
#include "Support/ShippedUiWorld.h"
#include "Tween/TweenDriver.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LocationHudTests {

namespace {

using namespace Norvellan;

// The game's interface with the shipped UI package over a started player.
class LocationHudTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        controller = CreateGameUi();
        controller->Activate();
    }
    void TearDown() override
    {
        if (controller)
            controller->Dispose();
        controller.reset();
        ShippedUiWorld::TearDown();
    }
    Game::PanelManager& Panels() { return controller->PanelManager(); }

    // Fingers on the location; it outlives the scene's gesture input.
    Engine::Input input;
    std::unique_ptr<Game::GameUIController> controller;
};

TEST_F(LocationHudTest, TheLocationHudCountsThePlayersLivesCoinsAndKeysAndOffersTheLevel)
{
    Game::Drops gift = Game::Drops::CreateMoneyDrop(250, 7, 0, 0);
    const auto count = [this](std::int32_t currency) {
        for (const auto& entry : player->GetData()->moneyData.currencyCounts)
            if (entry.currencyId == currency)
                return entry.count;
        return 0;
    };
    player->Drop->ApplyInstantDrop(gift);
    player->Money->SyncDatas();
    controller->SwitchToLocation();
    Frames(10);
    Game::PanelManager& panels = Panels();
    EXPECT_EQ(panels.livesPanel->State(), Game::PanelState::Shown);
    EXPECT_EQ(panels.livesPanel->GetText(), std::to_string(player->GetData()->lives.count));
    EXPECT_EQ(panels.softCurrencyPanel->GetText(), std::to_string(count(Game::CurrencyLibrary::SOFT_ID)));
    EXPECT_EQ(panels.hardCurrencyPanel->GetText(), std::to_string(count(Game::CurrencyLibrary::HARD_ID)));
    EXPECT_GE(count(Game::CurrencyLibrary::HARD_ID), 7);
    ASSERT_NE(panels.levelStartPanel->Button(), nullptr);
    EXPECT_EQ(panels.levelStartPanel->Button()->GetGameObject().Name(), Game::PanelManager::PLAY_LEVEL_BUTTON);
    EXPECT_TRUE(panels.levelStartPanel->Button()->GetGameObject().ActiveInHierarchy());
    int plays = 0;
    panels.OnPlayLevelClicked.Add([&plays] { ++plays; });
    Engine::PointerEventData click;
    panels.levelStartPanel->Button()->OnPointerClick(click);
    EXPECT_EQ(plays, 1);
    // A second press within 1.5 s is the same press; one later is a new one.
    Frames(30);
    panels.levelStartPanel->Button()->OnPointerClick(click);
    EXPECT_EQ(plays, 1);
    Frames(20);
    panels.levelStartPanel->Button()->OnPointerClick(click);
    EXPECT_EQ(plays, 2);
    EXPECT_FALSE(panels.levelConditionPanel->IsShown());

    const auto shot = Shot("location-hud.png");
    ASSERT_NE(shot, nullptr);
    // The heart of the lives counter, near the top-left corner (the shot's rows run from the top or the bottom).
    const Engine::Color32 heart = shot->GetPixel(58, 56);
    const Engine::Color32 heartFlipped = shot->GetPixel(58, HEIGHT - 1 - 56);
    EXPECT_TRUE((heart.r > 150 && heart.g < 110) || (heartFlipped.r > 150 && heartFlipped.g < 110));

    // A window's opening takes the HUD down.
    controller->SwitchToLevel(false);
    Frames(5);
    EXPECT_EQ(panels.livesPanel->State(), Game::PanelState::Hided);
    EXPECT_TRUE(panels.levelConditionPanel->IsShown());
}

// The counters follow the displayed counts as they change, and while a life
// is missing the lives' plate counts down to the next one.
TEST_F(LocationHudTest, TheCountersFollowTheDisplayedCountsAndTheTimeToTheNextLifeCountsDown)
{
    controller->SwitchToLocation();
    Frames(10);
    Game::PanelManager& panels = Panels();
    EXPECT_EQ(panels.livesPanel->GetText(), "5");
    EXPECT_EQ(panels.livesPanel->GetSubText(), "Full");
    player->Lives->ReserveLife();
    EXPECT_EQ(panels.livesPanel->GetText(), "4");
    EXPECT_EQ(panels.livesPanel->GetSubText(), "30:00");
    clock.nowMs += 61'000;
    Frames(61);
    EXPECT_EQ(panels.livesPanel->GetSubText(), "28:59");
    clock.nowMs += 28 * 60'000;
    Frames(61);
    EXPECT_EQ(panels.livesPanel->GetSubText(), "0:59");
    clock.nowMs += 59'000;
    Frames(61);
    EXPECT_EQ(panels.livesPanel->GetText(), "5");
    EXPECT_EQ(panels.livesPanel->GetSubText(), "Full") << "full: no time, the language's full text";
    // Infinite lives count their own time down.
    player->Lives->AddInfiniteLives(3600);
    Frames(61);
    EXPECT_EQ(panels.livesPanel->GetSubText(), "1:00:00");

    player->Money->ChangeFakeMoneyData(Game::CurrencyLibrary::HARD_ID, 12);
    EXPECT_EQ(panels.hardCurrencyPanel->GetText(), std::to_string(player->Money->GetFakeHardCount()));
    player->Money->ChangeFakeMoneyData(Game::CurrencyLibrary::SOFT_ID, -3);
    EXPECT_EQ(panels.softCurrencyPanel->GetText(), std::to_string(player->Money->GetFakeSoftCount()));
    EXPECT_EQ(Game::TimeUtil::CountdownText(3 * 3600 + 5 * 60 + 7), "3:05:07");
}

// A count of millions, up to the largest a save holds, reads on one line on
// its plate's cream face: every pixel the numbers change lies inside the rim.
TEST_F(LocationHudTest, CountsOfMillionsStayOnTheirPlatesFace)
{
    controller->SwitchToLocation();
    Frames(10);
    Game::PanelManager& panels = Panels();
    Game::MoneyController& money = *player->Money;
    for (const std::int32_t count : {9'999'999, 2'147'483'647}) {
        for (const std::int32_t currency : {Game::CurrencyLibrary::SOFT_ID, Game::CurrencyLibrary::HARD_ID})
            money.ChangeRealMoneyData(currency, count - money.GetCurrencyCount(currency));
        money.SyncDatas();
        money.DispatchFakeChanged();
        Frames(2);
        ASSERT_EQ(panels.softCurrencyPanel->GetText(), std::to_string(count));
        ASSERT_EQ(panels.hardCurrencyPanel->GetText(), std::to_string(count));
        const auto counted = Shot(("location-hud-" + std::to_string(count) + ".png").c_str());
        if (!counted)
            GTEST_SKIP() << "no offscreen renderer";
        panels.softCurrencyPanel->SetText("");
        panels.hardCurrencyPanel->SetText("");
        const auto bare = Shot("location-hud-bare.png");
        ASSERT_NE(bare, nullptr);
        const TestSupport::ShotChange change
            = TestSupport::ChangeBetween(*bare, *counted, [](Engine::Color32 c) { return c.r + c.g + c.b >= 640; });
        EXPECT_GT(change.changed, 200) << count;
        EXPECT_EQ(change.outside, 0) << count;
    }
}

// Infinite lives of many hours (won several times over) count down on one
// line, not broken after its hours, and every pixel of the time lies on the
// lives' plate's face.
TEST_F(LocationHudTest, TimesOfManyHoursStayOnTheLivesPlatesFace)
{
    controller->SwitchToLocation();
    Frames(10);
    Game::PanelManager& panels = Panels();
    const struct {
        std::int32_t seconds;
        const char* shown;
    } cases[] = {{10 * 3600, "10:00:00"}, {100 * 3600 + 59 * 60 + 59, "100:59:59"}};
    for (const auto& c : cases) {
        player->Lives->AddInfiniteLives(c.seconds - player->Lives->InfiniteLivesTimeLeft());
        Frames(61);
        ASSERT_EQ(panels.livesPanel->GetSubText(), c.shown);
        const auto counted = Shot((std::string("location-hud-lives-") + std::to_string(c.seconds) + ".png").c_str());
        if (!counted)
            GTEST_SKIP() << "no offscreen renderer";
        Engine::Transform* label = panels.livesPanel->GetTransform().Find("SubText");
        ASSERT_NE(label, nullptr);
        Engine::Text& time = *label->GetGameObject().GetComponent<Engine::Text>();
        EXPECT_EQ(time.LineCount(), 1u) << c.shown;
        // The time's label emptied in place: the count beside it stays where it is.
        time.SetText("");
        const auto bare = Shot("location-hud-lives-bare.png");
        ASSERT_NE(bare, nullptr);
        const TestSupport::ShotChange change
            = TestSupport::ChangeBetween(*bare, *counted, [](Engine::Color32 c) { return c.r + c.g + c.b >= 640; });
        EXPECT_GT(change.changed, 100) << c.shown;
        EXPECT_EQ(change.outside, 0) << c.shown;
    }
}

TEST_F(LocationHudTest, TheDropOverlayCreditsAnUncreditedRewardOnceWhenItShowsIt)
{
    Game::RestorePurchaseParams prms;
    prms.drops = Game::Drops::CreateMoneyDrop(40, 0, 0, 0);
    const auto coins = [this] {
        for (const auto& entry : player->GetData()->moneyData.currencyCounts)
            if (entry.currencyId == Game::CurrencyLibrary::SOFT_ID)
                return entry.count;
        return 0;
    };
    const int before = coins();
    int done = 0;
    controller->OverlayManager().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
    Game::DropOverlay* drop = controller->OverlayManager().CachedDropOverlay();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(coins(), before + 40);
    EXPECT_GE(drop->TransactionId(), 0);
    EXPECT_EQ(player->Drop->PendingTransactions(), (std::vector<int>{drop->TransactionId()}));
    Frames(10);
    Shot("drop-overlay.png");
    drop->Hider().OnPointerClick();
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coins(), before + 40);

    // Credited by its giver: shown, not credited again.
    prms.transactionId = player->Drop->ApplyAnimatedDrop(*prms.drops);
    controller->OverlayManager().ShowRestorePurchaseOverlay(prms, nullptr);
    EXPECT_EQ(coins(), before + 80);
    EXPECT_EQ(drop->TransactionId(), prms.transactionId);
}

TEST_F(LocationHudTest, TheReturnRewardOfflineCallsBackAndLeavesTheDaysGone)
{
    player->GetData()->daysGone = 9;
    int done = 0;
    // No online check runs here: the game is offline.
    controller->OverlayManager().TryShowReturnRewardOverlay([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player->GetData()->daysGone, 9);
    EXPECT_EQ(controller->OverlayManager().CurrentOpenedOverlay(), nullptr);
}

class ReturnOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// A player back after days away is greeted by the gift letter in the
// library's language and given its drop, once.
TEST_F(LocationHudTest, TheReturnRewardGreetsInTheLibrarysLanguageAndGivesItsGift)
{
    ReturnOnline online;
    struct Case {
        const char* library;
        const char* title;
    };
    for (const Case& c : {Case{"en", "Welcome back!"}, Case{"de", "Willkommen zurück!"}}) {
        SCOPED_TRACE(c.library);
        auto shipped = Game::LibrariesData::FromJson(TestSupport::ShippedLibrarySource(c.library));
        ASSERT_NE(shipped, nullptr);
        Game::RewardLibrary::Instance()->Clear();
        Game::RewardLibrary::Instance()->Load(*shipped);
        player->GetData()->daysGone = 4;
        // Written, as the game's own change would be: audience answers are
        // kept until the next save write, and the case before was seen today.
        player->ForcedSave();
        const int keys = player->Money->GetSoftCount();
        int done = 0;
        controller->OverlayManager().TryShowReturnRewardOverlay([&done] { ++done; });
        auto* greeting = dynamic_cast<Game::ReturnRewardOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(greeting, nullptr);
        EXPECT_EQ(greeting->TitleText(), c.title);
        EXPECT_EQ(greeting->ShownCounts(), std::vector<std::string>{"x200"});
        EXPECT_EQ(player->Money->GetSoftCount(), keys + 200) << "the shipped letter's 200 keys";
        EXPECT_EQ(player->GetData()->daysGone, 0);
        Frames(60);
        Shot((std::string("return-reward-") + c.library + ".png").c_str());
        greeting->Hider().OnPointerClick();
        Frames(120);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(player->Money->GetSoftCount(), keys + 200) << "credited once";

        // Seen today: no letter.
        controller->OverlayManager().TryShowReturnRewardOverlay([&done] { ++done; });
        EXPECT_EQ(done, 2);
        EXPECT_EQ(controller->OverlayManager().CurrentOpenedOverlay(), nullptr);
    }
}

// A long press on a decor of a room whose tasks are not done says so on the
// message line, over the HUD, in the library's language, for 3 s of the
// game's frames; a restart of the interface leaves one line on the canvas.
TEST_F(LocationHudTest, APressOnAnUnfinishedRoomsDecorShowsTheMessageLineForThreeSeconds)
{
    auto* gestures = Engine::GameObject::Create("GestureInput")->AddComponent<Engine::GestureInput>(input);
    Game::CameraController cameras;
    cameras.SetGestureInput(gestures);
    // The bedroom's quest is not done on a new player's save.
    const char* path = "Rooms/Room_1/Decor/Decor_1";
    Engine::GameObject* rooms = TestSupport::DecorRooms({path});
    Game::SceneDecorController decors(&cameras);
    decors.CreateInitProcess(rooms, 1);
    decors.Activate();
    Game::SceneDecor* decor = decors.FindDecor(std::string(path));
    ASSERT_NE(decor, nullptr);
    controller->SwitchToLocation();
    Frames(10);

    struct Case {
        const char* library;
        const char* text;
    };
    for (const Case& c :
         {Case{"en", "Finish this room's tasks first"}, Case{"de", "Erledige erst die Aufgaben dieses Raums"}}) {
        SCOPED_TRACE(c.library);
        auto shipped = Game::LibrariesData::FromJson(TestSupport::ShippedLibrarySource(c.library));
        ASSERT_NE(shipped, nullptr);
        Game::LocaleLibrary::Instance()->Clear();
        Game::LocaleLibrary::Instance()->Load(*shipped);
        // A restart disposes the panels and makes them again on the same canvas.
        Panels().Dispose();
        Frames(1);
        Panels().Init(controller->uiLowerLayer(), ui.get());
        Frames(1);
        ASSERT_EQ(Engine::SceneManager::FindObjectsOfType<Game::UiMessageController>(true).size(), 1u);
        Game::UiMessageController* line = Panels().MessagesPanel();
        ASSERT_NE(line, nullptr);
        ASSERT_NE(line->Message(), nullptr);
        Engine::Transform& canvas = *controller->uiCanvas();
        ASSERT_EQ(line->GetTransform().Parent(), &canvas);
        EXPECT_GT(line->GetTransform().GetSiblingIndex(), controller->uiLowerLayer()->GetSiblingIndex())
            << "drawn over the HUD";
        const Engine::GameObject& shown = line->Message()->GetGameObject();
        EXPECT_FALSE(shown.ActiveInHierarchy());

        input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, {100, 100}));
        Engine::PointerEventData data;
        data.position = {100, 100};
        decor->OnPointerDown(data);
        for (int frame = 0; frame < 30 && !shown.ActiveInHierarchy(); ++frame)
            Frames(1);
        ASSERT_TRUE(shown.ActiveInHierarchy()) << "within a second of holding";
        input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerUp, {100, 100}));
        decor->OnPointerUp(data);
        EXPECT_EQ(line->Message()->GetText(), c.text);
        Frames(87);
        EXPECT_TRUE(shown.ActiveInHierarchy()) << "2.9 s on";
        Frames(6);
        EXPECT_FALSE(shown.ActiveInHierarchy()) << "3.1 s on";
        EXPECT_FALSE(line->IsShowingText());
    }
}

// A return letter whose audience rules do not read is for nobody: the check
// still calls back, with nothing shown and the days away kept.
TEST_F(LocationHudTest, TheReturnRewardPassesOverALetterWhoseRulesDoNotRead)
{
    ReturnOnline online;
    auto library = Game::LibrariesData::FromJson(
        R"({"reward": [{"id": 1, "type": "return", "text1": "Back", "targeting": "all", "drop": []}]})");
    ASSERT_NE(library, nullptr);
    Game::RewardLibrary::Instance()->Clear();
    Game::RewardLibrary::Instance()->Load(*library);
    player->GetData()->daysGone = 4;
    int done = 0;
    EXPECT_NO_THROW(controller->OverlayManager().TryShowReturnRewardOverlay([&done] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player->GetData()->daysGone, 4);
    EXPECT_EQ(controller->OverlayManager().CurrentOpenedOverlay(), nullptr);
}

} // namespace

} // namespace LocationHudTests
