/*
 * Checks how a drop reaches the player in two halves: the real counts rise at once, while the
 * displayed counts follow as parts are applied under the transaction id that the animated drop
 * returned. A transaction closes when its last owed part arrives, and when no other is open the
 * display is synced with the real counts. The fixture starts a whole player and sets three
 * currencies to zero, so expected values are plain sums. Instant drops change both halves in one
 * call, and the last test works on DropTransaction alone, without a player.
 */
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Prices/Price.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DropControllerTests {

namespace {

using namespace Norvellan::Game;

constexpr std::int32_t SOFT = CurrencyLibrary::SOFT_ID;
constexpr std::int32_t HARD = CurrencyLibrary::HARD_ID;
constexpr std::int32_t SEASON = CurrencyLibrary::SEASON_ID;

// A part of a type no drop has.
class DropControllerOddPart final : public DropItem {
public:
    // 99 is the type number that the error line "Unknown type - 99" is later checked for.
    DropControllerOddPart() : DropItem(99, 0, 1) {}
    std::optional<PreviewPicture> GetPreview() const override { return std::nullopt; }
};

class DropControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        // The order matters: the base set-up and Start provide the player, and GetData and Hold
        // work on it.
        PlayerWorld::SetUp();
        Start();
        data = player->GetData();
        for (const std::int32_t currency : {SOFT, HARD, SEASON})
            Hold(currency, 0);
    }
    DropController& Drop() { return *player->Drop; }
    MoneyController& Money() { return *player->Money; }
    LiveController& Lives() { return *player->Lives; }
    // Writes the saved count directly and then syncs, so the controller's displayed count agrees
    // with it. A currency without an entry in the save is left as it is.
    void Hold(std::int32_t currency, std::int32_t count)
    {
        for (auto& entry : data->moneyData.currencyCounts)
            if (entry.currencyId == currency)
                entry.count = count;
        Money().SyncDatas();
    }
    // Real is the count the player owns; Shown is the one the display has reached, which lags
    // behind while a transaction is open.
    std::int32_t Real(std::int32_t currency) const { return player->Money->GetCurrencyCount(currency); }
    std::int32_t Shown(std::int32_t currency) const { return player->Money->GetFakeCurrencyCount(currency); }
    // The first three arguments of CreateMoneyDrop are the soft, hard and season amounts, so these
    // coins are hard currency.
    static Drops Coins(std::int32_t count) { return Drops::CreateMoneyDrop(0, count, 0, 0); }

    // Points into the player's data, so a test that restarts the player must fetch it again before
    // using it.
    PlayerData* data = nullptr;
};

TEST_F(DropControllerTest, AnAnimatedDropGrantsTheRealCountAtOnceAndTheDisplayPartByPart)
{
    const int id = Drop().ApplyAnimatedDrop(Coins(100));
    EXPECT_EQ(id, 0) << "the first transaction of a run";
    EXPECT_EQ(Real(HARD), 100);
    EXPECT_EQ(Shown(HARD), 0);
    EXPECT_EQ(Drop().PendingTransactions(), (std::vector<int>{0}));
    // Price transactions count on their own.
    EXPECT_EQ(player->Price->GetTransactionId(Price()), 0);

    // Three parts of 25 bring the display to 75 of 100. The transaction still owes 25 and so stays
    // open after each of them.
    for (const int shown : {25, 50, 75}) {
        Drop().ApplyDropPart(MoneyDropItem(HARD, 25), id);
        EXPECT_EQ(Shown(HARD), shown);
        EXPECT_EQ(Drop().PendingTransactions().size(), 1u) << shown;
    }
    // Something else moves the real count meanwhile: the last part syncs the display with it.
    Money().ChangeRealMoneyData(HARD, 7);
    Drop().ApplyDropPart(MoneyDropItem(HARD, 25), id);
    EXPECT_TRUE(Drop().Transactions().empty());
    // The parts alone would add up to 100; the sync at the close brings in the 7 that reached only
    // the real count.
    EXPECT_EQ(Shown(HARD), 107);
    EXPECT_EQ(Real(HARD), 107);

    EXPECT_EQ(Drop().ApplyAnimatedDrop(Coins(1)), 1) << "ids go on counting";
    // A part of no open transaction still shows, and closes nothing.
    Drop().ApplyDropPart(MoneyDropItem(HARD, 3), 40);
    // The display goes from 107 to 110 although the real count is 108 by now. Id 40 closes
    // nothing, so no sync corrects it, and transaction 1 still owes its one coin.
    EXPECT_EQ(Shown(HARD), 110);
    EXPECT_EQ(Drop().PendingTransactions(), (std::vector<int>{1}));
}

TEST_F(DropControllerTest, TheSyncWaitsForTheLastOpenTransaction)
{
    const int first = Drop().ApplyAnimatedDrop(Coins(10));
    const int second = Drop().ApplyAnimatedDrop(Drops::CreateMoneyDrop(4, 0, 0, 0));
    // The real hard count is now 15 against 10 in the parts. The first transaction closes at 10
    // displayed; only the close of the second, which carries soft currency, lifts the display to
    // 15.
    Money().ChangeRealMoneyData(HARD, 5);
    Drop().ApplyDropPart(MoneyDropItem(HARD, 10), first);
    EXPECT_EQ(Shown(HARD), 10) << "another transaction is open: no sync";
    Drop().ApplyDropPart(MoneyDropItem(SOFT, 4), second);
    EXPECT_EQ(Shown(HARD), 15);
    EXPECT_EQ(Shown(SOFT), 4);
}

TEST_F(DropControllerTest, InfiniteLivesExtendByTheMinutesFillTheLivesAndTheirPartOnlyRaisesTheDisplayEvent)
{
    data->lives.count = 2;
    data->lives.infiniteLivesEndStamp = 0;
    Lives().SyncDatas();
    // Taken before the drop, since the new end is counted from it: 30 minutes are 1800 seconds.
    // The end stamp was set to 0 above so that no earlier time is extended.
    const std::int32_t now = LiveController::Now();
    Drops drops = Coins(20);
    drops.AddInfiniteLivesDrop(30);
    const int id = Drop().ApplyAnimatedDrop(drops);
    EXPECT_EQ(data->lives.infiniteLivesEndStamp, now + 1800);
    EXPECT_EQ(data->lives.count, data->lives.maxCount);
    EXPECT_TRUE(Lives().IsInfinite());

    int displayEvents = 0;
    // Subscribed after the drop was applied, so only the event raised by the part is counted.
    auto subscription = Lives().OnFakeChanged().Subscribe([&displayEvents] { ++displayEvents; });
    Drop().ApplyDropPart(*drops.infiniteLives, id);
    EXPECT_EQ(displayEvents, 1);
    EXPECT_EQ(data->lives.infiniteLivesEndStamp, now + 1800) << "the part adds no time";
    // Its coins close the transaction: the infinite lives are delivered, not owed for ever.
    Drop().ApplyDropPart(MoneyDropItem(HARD, 20), id);
    EXPECT_TRUE(Drop().Transactions().empty());
}

TEST_F(DropControllerTest, MinutesPastWhatAStampHoldsEndAtTheLargestStamp)
{
    data->lives.infiniteLivesEndStamp = 0;
    Lives().SyncDatas();
    Drops drops;
    // The minutes fit an int but their seconds do not: 71,582,788 minutes are 4,294,967,280
    // seconds, about twice the largest stamp. Wrapped to 32 bits that would be -16, an end before
    // now, so the sum has to stop at INT32_MAX.
    drops.AddInfiniteLivesDrop(INT32_MAX / 30);
    drops.AddUnlimitedBoostDrop(std::make_shared<BoostUnlimitedDropItem>(4, INT32_MAX / 30));
    Drop().ApplyInstantDrop(drops);
    EXPECT_EQ(data->lives.infiniteLivesEndStamp, INT32_MAX);
    EXPECT_TRUE(Lives().IsInfinite());
    const BoostData::BoostItem* boost = player->Boosts->GetUnlimitedBoost(4);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->endTimestamp, INT32_MAX);
}

TEST_F(DropControllerTest, ASeasonRewardOutsideItsEventOnlyShowsUntilTheNextSync)
{
    // The event exists but is not running yet, so the ten season coins of this drop are not
    // granted to the real count.
    player->EventsController->SetSeasonEvent(std::make_unique<SeasonEventController>());
    Drops drops = Drops::CreateMoneyDrop(0, 5, 10, 0);
    const int id = Drop().ApplyAnimatedDrop(drops);
    EXPECT_EQ(Real(SEASON), 0);
    Drop().ApplyDropPart(MoneyDropItem(SEASON, 10), id);
    EXPECT_EQ(Shown(SEASON), 10);
    Drop().ApplyDropPart(MoneyDropItem(HARD, 5), id);
    // The hard part was the last one owed. Its close syncs the display, which takes the season
    // count from 10 back to the real 0.
    EXPECT_EQ(Shown(SEASON), 0);
    EXPECT_EQ(Real(HARD), 5);

    // While the event runs the season currency is granted.
    player->SeasonEvent()->running = true;
    Drop().ApplyInstantDrop(Drops::CreateMoneyDrop(0, 0, 6, 0));
    EXPECT_EQ(Real(SEASON), 6);
    EXPECT_EQ(Shown(SEASON), 6);
}

TEST_F(DropControllerTest, PartsWithoutADisplayedTwinChangeNoCountAndAnUnknownPartIsLoggedAndSkipped)
{
    Drops drops = Coins(8);
    drops.AddBoostDrop(std::make_shared<BoostDropItem>(3, 2));
    drops.AddUnlimitedBoostDrop(std::make_shared<BoostUnlimitedDropItem>(4, 30));
    const int id = Drop().ApplyAnimatedDrop(drops);
    EXPECT_EQ(player->Boosts->GetBoostCount(3), 2) << "granted in full by the real half";
    EXPECT_EQ(player->Boosts->GetUnlimitedBoostDurationInMinutes(4), 30);

    // The boosts were granted when the drop was applied, so their parts must not add to them
    // again. They only come off the transaction, which still owes the 8 coins.
    Drop().ApplyDropPart(BoostDropItem(3, 2), id);
    Drop().ApplyDropPart(BoostUnlimitedDropItem(4, 30), id);
    EXPECT_EQ(player->Boosts->GetBoostCount(3), 2);
    EXPECT_EQ(player->Boosts->GetUnlimitedBoostDurationInMinutes(4), 30);
    EXPECT_EQ(Shown(HARD), 0);
    EXPECT_EQ(Drop().PendingTransactions().size(), 1u);

    // The odd part is logged once and deducts nothing that is owed, so the coins that follow can
    // still close the transaction.
    Drop().ApplyDropPart(DropControllerOddPart(), id);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Unknown type - 99"), 1);
    EXPECT_EQ(Shown(HARD), 0);
    Drop().ApplyDropPart(MoneyDropItem(HARD, 8), id);
    EXPECT_TRUE(Drop().Transactions().empty());
}

TEST_F(DropControllerTest, InstantLivesStopAtTheMaximumOnBothHalves)
{
    data->lives.maxCount = 5;
    data->lives.count = 4;
    data->lives.infiniteLivesEndStamp = 0;
    Lives().SyncDatas();
    Drops drops;
    // 4 lives and 2 more would make 6; both the saved count and the displayed one stop at 5.
    drops.ChangeLivesItem(2);
    Drop().ApplyInstantDrop(drops);
    EXPECT_EQ(data->lives.count, 5);
    EXPECT_EQ(Lives().FakeData().count, 5);
}

TEST_F(DropControllerTest, SkinsAndTicketsReachTheirOwnersAndAnUnknownDecorSkinIsSkipped)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    ASSERT_NE(skins, nullptr);
    const DecorSkinLibItem* known = nullptr;
    // Takes the first skin whose decor can be found, because the check below needs that decor's
    // scene path.
    for (const DecorSkinLibItem* skin : skins->EnumerateItems())
        if (!known && skin->Decor())
            known = skin;
    ASSERT_NE(known, nullptr) << "the shipped library has a decor skin";
    const std::int32_t npc = 9071;
    // The character gets a record of its own here, and the pass is added before the drop, so that
    // the skin and the tickets each have an owner to reach.
    data->npcData.npcs.emplace_back(npc, "Location/Npc/Test", 0);
    player->BattlePassController->AddBattlePass(std::make_unique<StandInBattlePass>(BattlePassType::Base));
    const std::size_t decorRecords = data->decorData.decorItems.size();

    Drops drops;
    drops.AddDecorSkin(987654);
    drops.AddDecorSkin(known->id);
    drops.AddNpcSkin(npc, 4242);
    drops.AddTicketDrop(6);
    Drop().ApplyInstantDrop(drops);

    EXPECT_TRUE(player->Decor->IsSkinExist(known->Decor()->scenePath, known->systemId));
    // An upper bound and not an exact count, because the known skin's decor may already have had a
    // record. Two new records would mean that the unknown skin had added one.
    EXPECT_LE(data->decorData.decorItems.size(), decorRecords + 1) << "the unknown skin adds no record";
    EXPECT_TRUE(player->Npc->HasSkin(npc, 4242));
    EXPECT_EQ(player->RegularBattlePass()->TicketsCount, 6);
}

// A skin is added without a change of its own being marked; a drop of
// nothing but skins must still reach the stored save before a quit.
TEST_F(DropControllerTest, ADropOfSkinsAloneIsKeptThroughAQuit)
{
    const DecorSkinLibItem* decorSkin = nullptr;
    for (const DecorSkinLibItem* skin : DecorSkinLibrary::Instance()->EnumerateItems())
        if (!decorSkin && skin->Decor())
            decorSkin = skin;
    ASSERT_NE(decorSkin, nullptr) << "the shipped library has a decor skin";
    ASSERT_FALSE(data->npcData.npcs.empty()) << "the shipped library has a character";
    const std::int32_t npc = data->npcData.npcs.front().id;
    const struct {
        const char* what;
        std::function<void(Drops&)> add;
        // Takes the player as an argument, because the same question is put to the player before
        // the restart and to the new one after it.
        std::function<bool(Player&)> owned;
    } cases[] = {
        {"a decor skin", [&](Drops& d) { d.AddDecorSkin(decorSkin->id); },
         [&](Player& p) { return p.Decor->IsSkinExist(decorSkin->Decor()->scenePath, decorSkin->systemId); }},
        {"a character skin", [&](Drops& d) { d.AddNpcSkin(npc, 4242); },
         [&](Player& p) { return p.Npc->HasSkin(npc, 4242); }},
    };
    for (const auto& c : cases) {
        // Nothing else is waiting to be written.
        player->ForceSave();
        Drops drops;
        c.add(drops);
        // The skin must not be owned beforehand, or the check after the restart would prove
        // nothing about this drop.
        ASSERT_FALSE(c.owned(*player)) << c.what;
        Drop().ApplyInstantDrop(drops);
        ASSERT_TRUE(c.owned(*player)) << c.what;
        // Restart puts another player in place of the current one, so data has to move to the new
        // player's save before the next case.
        Player& next = Restart();
        data = next.GetData();
        EXPECT_TRUE(c.owned(next)) << c.what;
    }
}

TEST_F(DropControllerTest, ADropBetweenClearAndInitIsKeptAndGrantedAtInit)
{
    // Between Clear and Init the drop gets its id but grants nothing. ReloadData must supply the
    // save before Init, which then grants the 12 coins to the real count; the part sent afterwards
    // settles the display under the id given earlier.
    Drop().Clear();
    const int id = Drop().ApplyAnimatedDrop(Coins(12));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(Real(HARD), 0);
    Drop().ReloadData(data);
    Drop().Init();
    EXPECT_EQ(Real(HARD), 12);
    Drop().ApplyDropPart(MoneyDropItem(HARD, 12), id);
    EXPECT_EQ(Shown(HARD), 12);
    EXPECT_TRUE(Drop().Transactions().empty()) << "the transaction outlived the Clear";
}

TEST_F(DropControllerTest, TheAnimatedDailyBonusGoesThroughATransactionThatItsFlightSettles)
{
    int done = 0;
    Drops drops = Coins(30);
    drops.AddInfiniteLivesDrop(15);
    // The flight is settled within this call. When it returns, the callback has run once, the 30
    // coins are displayed and the transaction is closed, its infinite lives included.
    player->PickupDailyBonus(drops, {}, [&done] { ++done; }, true);
    ASSERT_EQ(player->Hooks().hudDropFlights.size(), 1u);
    EXPECT_EQ(player->Hooks().hudDropFlights[0].transactionId, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Real(HARD), 30);
    EXPECT_EQ(Shown(HARD), 30);
    EXPECT_TRUE(Drop().Transactions().empty());
}

// Every kind the bundle counts towards emptiness comes off as its part
// arrives, so no transaction stays open for ever; the multiplier is never owed.
TEST(DropControllerTransactionTest, EachKindOfPartBringsItsTransactionToAClose)
{
    const struct {
        const char* name;
        std::function<void(Drops&)> add;
        // A separate object with the same content as the one that add puts in the bundle, so the
        // deduction has to go by kind and value and not by pointer.
        std::shared_ptr<DropItem> part;
    } cases[] = {
        {"coins", [](Drops& d) { d.money.push_back(std::make_shared<MoneyDropItem>(HARD, 5)); },
         std::make_shared<MoneyDropItem>(HARD, 5)},
        {"boosts", [](Drops& d) { d.AddBoostDrop(std::make_shared<BoostDropItem>(3, 2)); },
         std::make_shared<BoostDropItem>(3, 2)},
        {"lives", [](Drops& d) { d.ChangeLivesItem(2); }, std::make_shared<LivesDropItem>(2)},
        {"infinite lives", [](Drops& d) { d.AddInfiniteLivesDrop(30); }, std::make_shared<InfiniteLivesDropItem>(30)},
        {"an unlimited boost", [](Drops& d) { d.AddUnlimitedBoostDrop(std::make_shared<BoostUnlimitedDropItem>(4, 30)); },
         std::make_shared<BoostUnlimitedDropItem>(4, 30)},
        {"a decor skin", [](Drops& d) { d.AddDecorSkin(101); }, std::make_shared<DecorSkinDropItem>(101)},
        {"tickets", [](Drops& d) { d.AddTicketDrop(6); }, std::make_shared<BPTicketsDropItem>(6)},
    };
    for (const auto& c : cases) {
        Drops drops;
        c.add(drops);
        // Set in every case, so a transaction that counted the multiplier as owed would not
        // complete after its one part.
        drops.bpTicketMultiplierDrop->value = 2;
        DropTransaction transaction(drops, 3);
        EXPECT_FALSE(transaction.IsCompleted()) << c.name;
        transaction.DeductPart(*c.part);
        EXPECT_TRUE(transaction.IsCompleted()) << c.name;
        EXPECT_FALSE(drops.IsEmpty()) << c.name << ": the caller's bundle stays whole";
    }
}

} // namespace

} // namespace DropControllerTests
