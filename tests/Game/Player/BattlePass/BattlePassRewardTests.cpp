/*
 * Checks how a battle pass hands out its rewards and what becomes of its window afterwards. The
 * fixture brings up the game interface, then a window manager, then one 14-day pass bound to the
 * player's save. Tests give drops to the pass and read the outcome in the save's currency counts,
 * the drop controller's pending transactions and the overlay manager's current overlay. A
 * recording window takes the place of the real one where the calls to it matter; the last two
 * tests open the real window and step frames until it has opened or closed.
 */
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassFactory.h"
#include "Game/Player/Controllers/BattlePass/IBattlePassWindow.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/EventWindowParts.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BattlePassRewardTests {

namespace {

namespace Game = Norvellan::Game;
using Game::BattlePass;
using Game::BattlePassDrop;
using Game::Drops;

// A pass window that records what the pass asks of it.
class BattlePassRewardWindow final : public Game::IBattlePassWindow {
public:
    // Each call leaves a short tag in order, so comparing one vector shows both that the right
    // method ran and that no other did.
    void LockWindowInteraction() override { calls.emplace_back("lock"); }
    void ShowElements() override { calls.emplace_back("elements"); }
    void ShowRestorePurchaseOverlayWithDecorSkins(const Game::RestorePurchaseParams& prms,
                                                  std::function<void()> onClose) override
    {
        calls.emplace_back("decor");
        transactionId = prms.transactionId;
        placeTag = prms.placeTag;
        // The callback has to arrive empty; a pass that handed one over would fail here, inside
        // the call.
        EXPECT_FALSE(onClose);
    }
    void ShowRestorePurchaseOverlayWithNpcSkins(const Game::RestorePurchaseParams& prms) override
    {
        calls.emplace_back("npc");
        transactionId = prms.transactionId;
        placeTag = prms.placeTag;
    }

    std::vector<std::string> calls;
    // Stays -1 until one of the two skin calls fills it. ShowElements carries no transaction, so
    // the coins case leaves it alone.
    int transactionId = -1;
    std::string placeTag;
};

// A regular pass of the player's save with the game's interface and window
// manager over the shipped UI package.
class BattlePassRewardTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would run on a half-built world. TearDown still runs then, which is why
        // it tests controller for null.
        if (HasFatalFailure())
            return;
        controller = StartUnderGameUi();
        // The manager gets a raw pointer to ui, so TearDown drops it before the base class takes
        // the world down.
        windows = std::make_unique<Game::GameWindowManager>(
            &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform(), ui.get());
        item.id = 101;
        item.battlepassData.type = "base";
        item.battlepassData.durationInDays = 14;
        pass = Game::BattlePassFactory::CreateBattlePass(item);
        pass->ReloadData(player->GetData());
        pass->Init();
    }
    void TearDown() override
    {
        // Goes down in the reverse order of SetUp. A test may have moved the pass out already, and
        // resetting the null pointer then does nothing.
        pass.reset();
        windows.reset();
        if (controller)
            controller->Dispose();
        controller.reset();
        // The window cache outlives the manager.
        Game::GameWindowManager::DisposeAssets();
        ShippedUiWorld::TearDown();
    }
    Game::OverlayManager& Overlays() { return controller->OverlayManager(); }
    std::int32_t HardCoins() const
    {
        // The first record of the currency decides, and a save without one reads as 0.
        for (const auto& entry : player->GetData()->moneyData.currencyCounts)
            if (entry.currencyId == Game::CurrencyLibrary::HARD_ID)
                return entry.count;
        return 0;
    }
    static Drops Coins(int count) { return Drops::CreateMoneyDrop(0, count, 0, 0); }
    static Drops NpcSkin()
    {
        Drops drops;
        drops.AddNpcSkin(3, 7);
        return drops;
    }
    static Drops DecorSkin()
    {
        Drops drops;
        drops.AddDecorSkin(424242);
        return drops;
    }

    std::unique_ptr<Game::GameUIController> controller;
    std::unique_ptr<Game::GameWindowManager> windows;
    Game::BattlePassLibItem item;
    std::unique_ptr<BattlePass> pass;
};

TEST_F(BattlePassRewardTest, WithoutAWindowTheRewardOverlayShowsEveryRewardUnderItsTransaction)
{
    // The save may already hold coins, so the grant is measured against this count.
    const std::int32_t before = HardCoins();
    pass->GiveReward(Coins(25));
    EXPECT_EQ(HardCoins(), before + 25) << "granted at once";
    Game::DropOverlay* drop = Overlays().CachedDropOverlay();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), drop);
    ASSERT_EQ(player->Drop->PendingTransactions().size(), 1u);
    EXPECT_EQ(drop->TransactionId(), player->Drop->PendingTransactions().front()) << "not credited twice";
    // Read again once the overlay is up: if showing the reward credited it too, the count would be
    // before + 50.
    EXPECT_EQ(HardCoins(), before + 25);
    // The click dismisses the overlay and the frames let it go, so the next reward starts with the
    // screen free.
    drop->Hider().OnPointerClick();
    Frames(30);

    // Skins have no window to show them: the overlay manager's reward shows them.
    pass->GiveReward(NpcSkin());
    Game::DecorRewardOverlay* decor = Overlays().CachedDecorRewardOverlay();
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), decor);
    // The newest transaction is at the back, so the check holds whether or not the coins' one has
    // left the list.
    EXPECT_EQ(decor->transactionId, player->Drop->PendingTransactions().back());
    EXPECT_EQ(decor->placeTag, "battlepass");

    // Nothing to give: no transaction that nothing would close.
    const std::size_t open = player->Drop->PendingTransactions().size();
    pass->GiveReward(Drops());
    // The decor overlay is still open, so the list is compared with its earlier size and not with
    // 0.
    EXPECT_EQ(player->Drop->PendingTransactions().size(), open);
}

TEST_F(BattlePassRewardTest, AnOpenWindowShowsTheSkinsAndComesBackAfterTheDropOverlay)
{
    struct Case {
        const char* name;
        Drops drop;
        std::vector<std::string> calls;
        bool dropOverlay;
    };
    // Coins go to the shared drop overlay and the window only gets its elements back; a skin goes
    // straight to the window and leaves that overlay closed.
    const Case cases[] = {
        {"coins", Coins(10), {"elements"}, true},
        {"decor skin", DecorSkin(), {"decor"}, false},
        {"npc skin", NpcSkin(), {"npc"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePassRewardWindow window;
        pass->SetWindow(&window);
        pass->GiveReward(c.drop);
        Game::DropOverlay* drop = Overlays().CachedDropOverlay();
        // The overlay stays cached after the coins case, so a non-null pointer alone would not
        // prove that it is on screen for the skins.
        const bool shown = drop && Overlays().CurrentOpenedOverlay() == drop;
        EXPECT_EQ(shown, c.dropOverlay);
        if (shown) {
            EXPECT_TRUE(window.calls.empty()) << "the window comes back as the overlay goes";
            drop->Hider().OnPointerClick();
            Frames(30);
        } else {
            EXPECT_EQ(window.transactionId, player->Drop->PendingTransactions().back());
            EXPECT_EQ(window.placeTag, "battlepass");
        }
        EXPECT_EQ(window.calls, c.calls);
        // The window is a local of this loop pass and the battle pass holds its address, so it
        // must be detached before it goes out of scope.
        pass->SetWindow(nullptr);
    }
}

TEST_F(BattlePassRewardTest, TheMainWindowShownOnceIsKeptInTheSave)
{
    // Taken before the move empties the fixture's pointer; the controller owns the pass from then
    // on.
    BattlePass* regular = pass.get();
    player->BattlePassController->AddBattlePass(std::move(pass));
    ASSERT_EQ(player->BattlePassController->RegularBattlePass(), regular);
    ASSERT_NE(regular->GetSaveData(), nullptr);
    ASSERT_FALSE(regular->GetSaveData()->showedMainWindow);
    windows->OpenBattlePassRegularWindow("test", false, nullptr, "test");
    Frames(20);
    EXPECT_TRUE(regular->ShowedMainWindow);
    EXPECT_TRUE(regular->GetSaveData()->showedMainWindow) << "a restart reads the save";
}

TEST_F(BattlePassRewardTest, AFinishedPassLetsGoOfItsClosedWindowAndKeepsOneOnScreen)
{
    windows->OpenBattlePassRegularWindow("test", false, nullptr, "test");
    Frames(20);
    Game::PlaceholderWindow* window = windows->CachedWindow(Game::EventWindowParts::BATTLE_PASS_WINDOW);
    ASSERT_NE(window, nullptr);
    pass->Finish(false);
    // Finishing under an open window only marks it for later disposal, and the cached asset stays
    // loaded for it.
    EXPECT_TRUE(pass->NeedsToDisposeWindow) << "on screen: kept";
    EXPECT_NE(Game::GameWindowManager::CachedWindowAsset("BattlePassWindow"), nullptr);

    // The finished pass takes no more rewards while its window waits to go.
    pass->CollectItem(0, BattlePassDrop::Free);
    EXPECT_FALSE(pass->CheckItemIsTaken(0, BattlePassDrop::Free));

    window->Close();
    Frames(30);
    // Cleared by hand so that the check after the second Finish reads that call's own decision and
    // not the mark left by the first.
    pass->NeedsToDisposeWindow = false;
    pass->Finish(false);
    EXPECT_FALSE(pass->NeedsToDisposeWindow);
    EXPECT_EQ(Game::GameWindowManager::CachedWindowAsset("BattlePassWindow"), nullptr);
}

} // namespace

} // namespace BattlePassRewardTests
