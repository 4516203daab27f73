#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Prices/Price.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/UI/Hud/HudDrop.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameHudDropControllerTests {

namespace {

using namespace Norvellan;
using Game::CurrencyLibrary;
using Game::GameHudDropController;

// The location HUD over a started player, with the flying icons on their own
// upper layer; frames step 1/30 s.
class GameHudDropControllerTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        upper = Layer("UIUpperLayer", *CreateCanvas());
        hud = std::make_unique<GameHudDropController>(upper, ui.get());
        controller = CreateGameUi();
        controller->Activate();
        controller->SwitchToLocation();
        Frames(40);
    }
    void TearDown() override
    {
        // A test's recorder goes with it.
        Game::GameAnalyticsController::Reset();
        if (hud)
            hud->Dispose();
        hud.reset();
        if (controller)
            controller->Dispose();
        controller.reset();
        ShippedUiWorld::TearDown();
    }
    std::int32_t FakeCoins() const { return player->Money->GetFakeCurrencyCount(CurrencyLibrary::HARD_ID); }
    std::int32_t RealCoins() const { return player->Money->GetCurrencyCount(CurrencyLibrary::HARD_ID); }
    // The displayed coins after each frame while they change, for seconds.
    std::vector<std::int32_t> CoinSteps(float seconds)
    {
        std::vector<std::int32_t> steps{FakeCoins()};
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            Frames(1);
            if (FakeCoins() != steps.back())
                steps.push_back(FakeCoins());
        }
        return steps;
    }
    Game::Drops Coins(std::int32_t count) const { return Game::Drops::CreateMoneyDrop(0, count, 0, 0); }

    Engine::RectTransform* upper = nullptr;
    std::unique_ptr<GameHudDropController> hud;
    std::unique_ptr<Game::GameUIController> controller;
};

TEST(GameHudDropPartsTest, AnAmountSplitsIntoWholePartsAndTheRest)
{
    struct Case {
        std::int32_t perPart;
        std::int32_t full;
        std::vector<std::int32_t> parts;
    };
    const std::vector<Case> cases = {
        {100, 250, {100, 100, 50}}, {10, 30, {10, 10, 10}}, {0, 37, {37}}, {5, 0, {0}}, {50, 50, {50}}, {60, 50, {50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perPart) + " of " + std::to_string(c.full));
        EXPECT_EQ(GameHudDropController::GetParts(c.perPart, c.full), c.parts);
    }
}

// 100 coins in parts of 25: the save has them at once, the coin counter
// climbs with each landing icon, and the last one closes the transaction
// before the drop's end is told.
TEST_F(GameHudDropControllerTest, CoinsReachTheCounterPartByPartAndTheLastPartClosesTheTransaction)
{
    const std::int32_t before = RealCoins();
    const Game::Drops drop = Coins(100);
    const int id = player->Drop->ApplyAnimatedDrop(drop);
    EXPECT_EQ(RealCoins(), before + 100);
    EXPECT_EQ(FakeCoins(), before);
    int done = 0;
    std::int32_t shownAtDone = -1;
    std::vector<int> pendingAtDone{-1};
    hud->ShowHudDrop(
        drop, {upper->Position()}, id, 25, Game::HudDrop::ANIM_DURATION, Game::PreviewType::size100x100,
        [&] {
            ++done;
            shownAtDone = FakeCoins();
            pendingAtDone = player->Drop->PendingTransactions();
        },
        false, true, false);
    ASSERT_EQ(hud->ProcessingHudDrops().size(), 4u);
    Engine::Transform* receiver = hud->MoneyReceiver(CurrencyLibrary::HARD_ID);
    ASSERT_NE(receiver, nullptr);
    for (const Game::HudDrop* icon : hud->ProcessingHudDrops()) {
        EXPECT_EQ(icon->Item()->value, 25);
        EXPECT_EQ(icon->HudReciever(), receiver);
        ASSERT_NE(icon->PreviewImage(), nullptr);
        EXPECT_NE(icon->PreviewImage()->GetSprite(), nullptr) << "the coin picture";
    }
    EXPECT_EQ(CoinSteps(4.0f), (std::vector<std::int32_t>{before, before + 25, before + 50, before + 75, before + 100}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shownAtDone, before + 100);
    EXPECT_TRUE(pendingAtDone.empty());
    EXPECT_TRUE(hud->ProcessingHudDrops().empty());
    EXPECT_TRUE(player->Drop->PendingTransactions().empty());
    EXPECT_EQ(controller->PanelManager().hardCurrencyPanel->GetText(), std::to_string(before + 100));
}

// Thirty minutes of infinite lives fly as one heart: its landing closes the
// transaction, so the counters are synced again after it. Each icon shows
// its picture from the main UI package, not a bare square.
TEST_F(GameHudDropControllerTest, InfiniteLivesLandAsOneHeartThatClosesTheTransaction)
{
    Game::Drops drop = Coins(10);
    drop.infiniteLives = std::make_shared<Game::InfiniteLivesDropItem>(30);
    const int id = player->Drop->ApplyAnimatedDrop(drop);
    int done = 0;
    hud->ShowHudDrop(
        drop, {upper->Position()}, id, 10, 0.68f, Game::PreviewType::size100x100, [&done] { ++done; }, false, true,
        false);
    ASSERT_EQ(hud->ProcessingHudDrops().size(), 2u);
    for (const Game::HudDrop* icon : hud->ProcessingHudDrops()) {
        ASSERT_NE(icon->PreviewImage(), nullptr);
        EXPECT_NE(icon->PreviewImage()->GetSprite(), nullptr) << icon->Item()->GetPreview()->name;
    }
    Frames(150);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hud->ProcessingHudDrops().empty());
    EXPECT_TRUE(player->Drop->PendingTransactions().empty());
}

// An icon lands when its flight has ended, not before: one coin with the
// flight of 0.68 s reaches the counter's point at 0.68 s and is credited
// once its shrink and the pause after it are over, at 2.09 s.
TEST_F(GameHudDropControllerTest, AnIconArrivesAtItsCounterAndIsCreditedWhenItsFlightEnds)
{
    const std::int32_t before = FakeCoins();
    const Game::Drops drop = Coins(7);
    const int id = player->Drop->ApplyAnimatedDrop(drop);
    hud->ShowHudDrop(drop, {upper->Position()}, id, 100, 0.68f, Game::PreviewType::size67x67, nullptr, false, true,
                     false);
    ASSERT_EQ(hud->ProcessingHudDrops().size(), 1u);
    Game::HudDrop* icon = hud->ProcessingHudDrops().front();
    app->StepFrames(35, 0.02f); // 0.70 s
    EXPECT_NEAR(icon->GetTransform().LocalPosition().x, icon->toPosition.x, 0.5f);
    EXPECT_NEAR(icon->GetTransform().LocalPosition().y, icon->toPosition.y, 0.5f);
    app->StepFrames(65, 0.02f); // 2.00 s
    EXPECT_EQ(FakeCoins(), before);
    app->StepFrames(6, 0.02f); // 2.12 s
    EXPECT_EQ(FakeCoins(), before + 7);
}

// A new reward while one flies lands the flying one first; a season
// currency while the season is not on shows no icon, the lives still fly.
TEST_F(GameHudDropControllerTest, AFlightStillPlayingLandsAtOnceAndAnUnreadySeasonFliesNoIcon)
{
    const Game::Drops drop = Coins(60);
    const int id = player->Drop->ApplyAnimatedDrop(drop);
    int done = 0;
    hud->ShowHudDrop(drop, {upper->Position()}, id, 10, 0.68f, Game::PreviewType::size100x100, [&done] { ++done; },
                     false, true, false);
    Frames(75); // 2.5 s: the first icons have landed
    ASSERT_GT(FakeCoins(), RealCoins() - 60);
    ASSERT_LT(FakeCoins(), RealCoins());
    const int next = player->Drop->ApplyAnimatedDrop(Coins(5));
    EXPECT_EQ(FakeCoins(), RealCoins() - 5) << "the flight landed before the next drop was credited";
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hud->ProcessingHudDrops().empty());
    EXPECT_EQ(player->Drop->PendingTransactions(), std::vector<int>{next});

    // So does a price paid with icons.
    hud->ShowHudDrop(Coins(5), {upper->Position()}, next, 1, 0.68f, Game::PreviewType::size100x100, nullptr, false,
                     true, false);
    Frames(5);
    Game::Price coin;
    coin.moneyPriceItems = {Game::MoneyPriceItem(Game::CurrencyLibrary::HARD_ID, 1)};
    player->Price->PayAnimatedPrice(coin);
    EXPECT_TRUE(hud->ProcessingHudDrops().empty());
    EXPECT_TRUE(player->Drop->PendingTransactions().empty());

    Game::Drops mixed = Game::Drops::CreateMoneyDrop(0, 0, 10, 0);
    mixed.lives = std::make_shared<Game::LivesDropItem>(2);
    hud->ShowHudDrop(mixed, {upper->Position()}, -1, 1, 0.68f, Game::PreviewType::size100x100, nullptr, false, true,
                     false);
    ASSERT_EQ(hud->ProcessingHudDrops().size(), 2u);
    for (const Game::HudDrop* icon : hud->ProcessingHudDrops())
        EXPECT_EQ(icon->Item()->type, Game::DropItem::LIVES_DROP);
}

// An icon whose object goes before it lands: the rest of its drop lands at
// once, its own part is not credited and its transaction stays open.
TEST_F(GameHudDropControllerTest, AnIconDestroyedInFlightLandsTheOthersAndLosesOnlyItsPart)
{
    const std::int32_t before = FakeCoins();
    const Game::Drops drop = Coins(30);
    const int id = player->Drop->ApplyAnimatedDrop(drop);
    int done = 0;
    hud->ShowHudDrop(drop, {upper->Position()}, id, 10, 0.68f, Game::PreviewType::size100x100, [&done] { ++done; },
                     false, true, false);
    ASSERT_EQ(hud->ProcessingHudDrops().size(), 3u);
    Frames(5);
    Engine::Object::Destroy(&hud->ProcessingHudDrops()[1]->GetGameObject());
    EXPECT_EQ(FakeCoins(), before + 20);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hud->ProcessingHudDrops().empty());
    EXPECT_EQ(player->Drop->PendingTransactions(), (std::vector<int>{id}));
    Frames(30);
}

// The drop overlay credits the save when it shows; as it goes its icons fly
// to the counters and the display follows the save.
TEST_F(GameHudDropControllerTest, TheDropOverlayFliesItsRewardToTheCountersAsItGoes)
{
    Game::RestorePurchaseParams prms;
    prms.drops = Game::Drops::CreateMoneyDrop(0, 40, 0, 0);
    const std::int32_t before = FakeCoins();
    int done = 0;
    controller->OverlayManager().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
    Game::DropOverlay* drop = controller->OverlayManager().CachedDropOverlay();
    ASSERT_NE(drop, nullptr);
    Frames(10);
    EXPECT_EQ(RealCoins(), before + 40);
    EXPECT_EQ(FakeCoins(), before);
    EXPECT_TRUE(hud->ProcessingHudDrops().empty());
    drop->Hider().OnPointerClick();
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hud->ProcessingHudDrops().size(), 10u);
    const std::vector<std::int32_t> steps = CoinSteps(6.0f);
    EXPECT_EQ(steps.size(), 11u);
    EXPECT_EQ(FakeCoins(), before + 40);
    EXPECT_TRUE(player->Drop->PendingTransactions().empty());
}

// With no season running, a drop's season currency comes as coins: shown,
// credited and flown as such, so its transaction closes.
TEST_F(GameHudDropControllerTest, TheDropOverlayGivesSeasonCurrencyAsCoinsWhenNoSeasonRuns)
{
    ASSERT_FALSE(Game::DropController::SeasonCurrencyTaken());
    Game::RestorePurchaseParams prms;
    prms.drops = Game::Drops::CreateMoneyDrop(0, 50, 30, 0);
    const std::int32_t before = FakeCoins();
    controller->OverlayManager().ShowRestorePurchaseOverlay(prms, [] {});
    Game::DropOverlay* drop = controller->OverlayManager().CachedDropOverlay();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->LoadedDrops().GetMoneyDropByCurrencyId(Game::CurrencyLibrary::HARD_ID)->value, 80);
    EXPECT_EQ(drop->LoadedDrops().GetMoneyDropByCurrencyId(Game::CurrencyLibrary::SEASON_ID)->value, 0);
    EXPECT_EQ(prms.drops->GetMoneyDropByCurrencyId(Game::CurrencyLibrary::SEASON_ID)->value, 30) << "the caller's own";
    Frames(10);
    EXPECT_EQ(RealCoins(), before + 80);
    drop->Hider().OnPointerClick();
    Frames(200);
    EXPECT_EQ(FakeCoins(), before + 80);
    EXPECT_TRUE(player->Drop->PendingTransactions().empty());
}

// The event's present is credited as it shows and recorded once under the
// event's place, as a reward.
TEST_F(GameHudDropControllerTest, TheHardcoreEventsPresentIsCreditedAndRecordedUnderItsPlace)
{
    std::vector<std::pair<std::string, std::string>> records;
    std::vector<std::int32_t> coins;
    TestSupport::AnalyticsRecorder::Install([&](Core::EventData& event) {
        if (const auto* drop = dynamic_cast<const Game::DropChangedMetaData*>(&event)) {
            records.emplace_back(drop->place, drop->type);
            coins.push_back(drop->hard_update);
        }
    });
    const std::int32_t before = RealCoins();
    int done = 0;
    Game::DropOverlay* drop = controller->OverlayManager().ShowHardcorePresentOverlay(Coins(60), [&done] { ++done; });
    ASSERT_NE(drop, nullptr);
    Frames(10);
    EXPECT_EQ(RealCoins(), before + 60);
    const std::vector<std::pair<std::string, std::string>> expected = {{"hardcore_event_complete", "reward"}};
    EXPECT_EQ(records, expected);
    EXPECT_EQ(coins, std::vector<std::int32_t>{60});
    drop->Hider().OnPointerClick();
    Frames(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(records, expected) << "recorded once";
}

} // namespace

} // namespace GameHudDropControllerTests
