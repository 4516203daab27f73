/*
 * Drives the regular battle pass and the short quest pass through quests, renewals, purchases,
 * restores and their windows, with a scripted store and a test-controlled clock. The fixture puts
 * the store behind PurchasingService, gives the passes their server time from a field and copies
 * analytics events into lists. Passes read and write the one player's data, so a second pass built
 * in the same test sees what the first one saved. A purchase takes two steps: a buy call opens a
 * product in the store, and the test then answers it with success, cancel, error or pending.
 * Library items must outlive the passes that point at them, and the global hooks are taken down
 * before the player world.
 */
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/BattlePassMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Catalogues/BattlePassQuestLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Library/Items/BattlePassQuestLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BattlePass/BattlePassFactory.h"
#include "Game/Player/Controllers/BattlePass/BattlePassRegular.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShortQuest.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Windows/BattlePassWindowStandIn.h"
#include "Game/Windows/GameWindowManager.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/AppLogCount.h"
#include "Support/PlayerWorld.h"
#include "Support/ScriptedPurchaseStore.h"
#include "Support/ShippedLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BattlePassQuestPurchaseTests {

namespace {

using namespace Norvellan::Game;
using Norvellan::Core::PurchasingService;
using Outcome = TestSupport::ScriptedPurchaseStore::Outcome;

// 10 January 2027 12:00 UTC.
constexpr int JANUARY_10 = 1799582400;
constexpr int DAY = 86400;

// Reports a connection without asking the machine, so no result here depends on the network where
// the tests run.
class QuestPurchaseOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

class BattlePassQuestPurchaseTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // The raw pointer is taken before ownership moves into PurchasingService. It stays usable
        // until TearDown resets the service, so a test can script answers through it meanwhile.
        auto made = std::make_unique<TestSupport::ScriptedPurchaseStore>();
        store = made.get();
        PurchasingService::ResetForTests(std::move(made));
        PurchasingService::Instance().Initialize({});
        // The lambda reads the field on each call, so a test moves the server time just by
        // assigning to now.
        BattlePass::SetServerTimeSource([this] { return now; });
        // The recorder gets events as their base type; the casts pick out the three kinds whose
        // details the tests compare. Names go into one list, so counts and order across kinds can
        // be checked.
        TestSupport::AnalyticsRecorder::Install([this](Norvellan::Core::EventData& event) {
            events.push_back(event.Name());
            if (auto* quest = dynamic_cast<BattlePassShortQuestCompleteMetaData*>(&event))
                questRewards.push_back(quest->reward);
            if (auto* bank = dynamic_cast<Norvellan::Game::BankPurchaseData*>(&event))
                bankPlaces.push_back(bank->place);
            // Three values are joined into one string, so a single comparison checks them all: one
            // stage bought from the window reads "bp_window:1:2301".
            if (auto* stages = dynamic_cast<BattlePassBoughtStagesMetaData*>(&event))
                stagePlaces.push_back(stages->place + ":" + std::to_string(stages->step) + ":"
                                      + std::to_string(stages->bank_id));
        });
        Start();
    }
    void TearDown() override
    {
        // Passes go first, while the player data they were loaded from still exists.
        passes.clear();
        GameAnalyticsController::Reset();
        // The installed time source captured this fixture; leaving it in place would let a later
        // call read a destroyed object.
        BattlePass::SetServerTimeSource({});
        PurchasingService::ResetForTests(nullptr);
        PlayerWorld::TearDown();
    }

    // A quest item of the goal words, count and reward.
    BattlePassQuestLibItem* QuestItem(int id, std::vector<std::string> goals, int count = 10, int reward = 1)
    {
        // The item's address is handed out and kept by callers. Adding at the end of a deque
        // leaves references to its elements valid, which a growing vector would not.
        BattlePassQuestLibItem& item = questItems.emplace_back();
        item.id = id;
        item.count = count;
        item.reward = reward;
        // The goals came in by value, so their strings can be moved out without touching the
        // caller's list.
        for (std::string& goal : goals)
            item.goalCountList.push_back({std::move(goal)});
        return &item;
    }
    // Builds a quest pass with two ladder steps, at 0 and 10, that carry no rewards. The flag
    // decides whether starter quests are loaded. Loading comes before Init, and the pass uses the
    // shared player data.
    BattlePassShortQuest& QuestPass(bool noobActive)
    {
        BattlePassLibItem& item = items.emplace_back();
        item.id = 303;
        item.battlepassData.type = "quest";
        item.battlepassData.noobActive = noobActive;
        item.rewardsByStep = {RewardByStep{0, {}, {}, {}}, RewardByStep{10, {}, {}, {}}};
        auto pass = std::make_unique<BattlePassShortQuest>(&item);
        pass->ReloadData(player->GetData());
        pass->Init();
        // The reference is taken before the pointer is moved. The pass itself stays at its heap
        // address even when the vector of pointers grows.
        auto& made = *pass;
        passes.push_back(std::move(pass));
        return made;
    }
    // The shipped regular pass 1 on its ladder, unbought.
    BattlePass& Regular()
    {
        // Needs the shipped library to be loaded: the item is dereferenced on the next line
        // without a check.
        const BattlePassLibItem* item = BattlePassLibrary::Instance()->GetItemByID(1);
        auto pass = BattlePassFactory::CreateBattlePass(*item);
        pass->ReloadData(player->GetData());
        pass->Init();
        auto& made = *pass;
        passes.push_back(std::move(pass));
        return made;
    }
    // For ids known to be in the shipped bank only, since the lookup result is dereferenced
    // directly.
    static const BankLibItem& Bank(int id) { return *BankLibrary::Instance()->GetFirstItemById(id); }

    QuestPurchaseOnline online;
    // Not owned: PurchasingService holds the store, and this pointer dies with the service's
    // reset.
    TestSupport::ScriptedPurchaseStore* store = nullptr;
    int now = JANUARY_10;
    std::vector<std::string> bankPlaces;
    std::vector<std::string> events;
    std::vector<int> questRewards;
    std::vector<std::string> stagePlaces;
    // Quest items and pass items sit in deques because their addresses are passed on while more
    // are being added.
    std::deque<BattlePassQuestLibItem> questItems;
    std::deque<BattlePassLibItem> items;
    // Declared after the items so that it is destroyed before them, as the passes hold pointers
    // into those deques.
    std::vector<std::unique_ptr<BattlePass>> passes;
};

TEST_F(BattlePassQuestPurchaseTest, StarterQuestsComeFirstAndPayTheirTicketOnce)
{
    BattlePassShortQuest& quest = QuestPass(true);
    // Before the lists are loaded an active starter set counts as not completed, so an unloaded
    // pass is not mistaken for a finished one.
    EXPECT_FALSE(quest.NoobQuestsCompleted());
    quest.LoadQuestsFromLibrary();
    ASSERT_EQ(quest.NoobQuests().size(), 2u);
    // These references point at the quest objects held by the list, so they can be read after each
    // update but not after the cleaning further down.
    const auto& first = *quest.NoobQuests()[0];
    const auto& second = *quest.NoobQuests()[1];
    EXPECT_EQ(first.id, 999);
    EXPECT_EQ(first.goals, std::vector<BattlePassShortQuest::QuestGoal>{BattlePassShortQuest::QuestGoal::Level});
    EXPECT_EQ(first.goalCount, 1);
    EXPECT_EQ(first.reward, 1);
    EXPECT_EQ(second.id, 998);
    EXPECT_EQ(second.goals, std::vector<BattlePassShortQuest::QuestGoal>{BattlePassShortQuest::QuestGoal::Red});
    EXPECT_EQ(second.goalCount, 10);

    LevelStatistics level;
    level.red_gem_collected = 4;
    // One played level meets the first quest's goal of 1 and pays a ticket, while 4 red gems bring
    // the second to 4 of 10.
    quest.UpdateProgressForDebug(level, 1);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(second.progressCount, 4);
    EXPECT_EQ(quest.TicketsCount, 1);
    // A completed quest not cleaned yet takes no more reward.
    quest.UpdateProgressForDebug(level, 1);
    EXPECT_EQ(quest.TicketsCount, 1);
    EXPECT_EQ(quest.CompletedNoobQuestsAmount(), 1);
    level.red_gem_collected = 6;
    quest.UpdateProgressForDebug(level, 1);
    // The red gems of the three levels, 4 + 4 + 6 = 14, pass the goal of 10, so the second ticket
    // is paid.
    EXPECT_EQ(quest.TicketsCount, 2);
    EXPECT_TRUE(quest.NoobQuestsCompleted());
    ASSERT_TRUE(player->GetData()->battlePass.shortQuestBattlePass);
    // The saved data must hold the same count as the live pass, or a restart would lose the
    // tickets.
    EXPECT_EQ(player->GetData()->battlePass.shortQuestBattlePass->ticketsCount, 2);

    quest.CleanCompletedNoobQuests();
    EXPECT_TRUE(quest.NoobQuests().empty());
    // Two rewards of 1 are expected after the cleaning. A quest told of twice, at completion and
    // again when cleaned, would show as a third entry.
    EXPECT_EQ(questRewards, (std::vector<int>{1, 1}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "BATTLE_PASS_SHORT_QUEST_COMPLETE_DATA"), 2);

    BattlePassShortQuest& none = QuestPass(false);
    none.LoadQuestsFromLibrary();
    EXPECT_TRUE(none.NoobQuests().empty());
    // With starter quests switched off nothing is loaded, and having nothing to do counts as done;
    // the first pass above, not yet loaded, answered false.
    EXPECT_TRUE(none.NoobQuestsCompleted());
}

TEST_F(BattlePassQuestPurchaseTest, QuestsGenerateFromTheirItemsAndSumTheirGoals)
{
    BattlePassShortQuest& quest = QuestPass(false);
    std::vector<BattlePassShortQuest::QuestPtr> list;
    BattlePassShortQuest::QuestItems mixed{QuestItem(1, {"red", "blue"}, 20)};
    // The last argument is the list size wanted, not a number to add. Asking for 2 from a single
    // item has to stop at 1 rather than repeat the quest or loop.
    quest.AddQuests(mixed, list, BattlePassShortQuest::QuestType::Daily, 2);
    ASSERT_EQ(list.size(), 1u) << "one item makes one quest";

    // Two items more, one of them already listed: the walk ends with the items.
    BattlePassShortQuest::QuestItems again{mixed[0], QuestItem(2, {"bomb"})};
    // Item 1 is skipped because its quest is already listed and item 2 is added, so the list ends
    // at 2 although 5 were asked for. Note that the list comes before the items here, the other
    // way round from AddQuests.
    quest.GenerateQuests(list, again, BattlePassShortQuest::QuestType::Daily, 5);
    ASSERT_EQ(list.size(), 2u);
    quest.AddQuests(again, list, BattlePassShortQuest::QuestType::Daily, 2);
    EXPECT_EQ(list.size(), 2u) << "a full list stays as it is";

    BattlePassShortQuest::QuestItems bad{QuestItem(3, {"winLevels"})};
    std::vector<BattlePassShortQuest::QuestPtr> other;
    // A plain try block is used so that the message can be compared too; the failure after the
    // call catches the case where nothing is thrown.
    try {
        quest.GenerateQuests(other, bad, BattlePassShortQuest::QuestType::Long, 1);
        ADD_FAILURE() << "an unknown goal word raises";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "GetGoalByString: unknown type of goal");
    }
}

TEST_F(BattlePassQuestPurchaseTest, TheShippedQuestPassAndItsGoalsConvertAndRedAndBlueGainTogether)
{
    const BattlePassQuestLibrary* library = BattlePassQuestLibrary::Instance();
    ASSERT_TRUE(library);
    ASSERT_FALSE(library->GetAllActiveLibItems().empty());
    // Goal words come from library data and an unknown one throws when its quest is generated, so
    // a mistyped word in the shipped items is caught here.
    for (const BattlePassQuestLibItem* item : library->GetAllActiveLibItems())
        for (const auto& goal : item->goalCountList)
            EXPECT_NO_THROW(BattlePassShortQuest::GetGoalByString(goal.goal)) << goal.goal;
    const BattlePassLibItem* shipped = BattlePassLibrary::Instance()->GetItemByID(3);
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->battlepassData.noobActive);

    BattlePassShortQuest& quest = QuestPass(false);
    quest.LoadQuestsFromLibrary();
    BattlePassShortQuest::QuestItems mixed{QuestItem(7, {"red", "blue"}, 20, 3)};
    // The accessor gives a read-only view. The cast lets the test place its own quest in the
    // pass's real list, where the progress update will find it.
    auto& list = const_cast<std::vector<BattlePassShortQuest::QuestPtr>&>(quest.LongQuests());
    quest.AddQuests(mixed, list, BattlePassShortQuest::QuestType::Long, 3);
    LevelStatistics level;
    level.red_gem_collected = 3;
    level.blue_gem_collected = 4;
    quest.UpdateProgressForDebug(level, 1);
    // Both goal words feed one counter: 3 red and 4 blue gems make 7 of the 20 needed.
    EXPECT_EQ(list.back()->progressCount, 7);
}

TEST_F(BattlePassQuestPurchaseTest, LongQuestsAccrueByDayAndDailyRenewalIsTheLastSecondOfTheUtcDay)
{
    BattlePassShortQuest& quest = QuestPass(false);
    // A pass with no renewal stamp yet has no time left to wait, so its daily quest is available
    // at once.
    EXPECT_EQ(quest.GetDailyTimeLeft(), 0);
    EXPECT_TRUE(quest.IsDailyQuestAvailable());
    quest.UpdateTimeOfNextDailyQuest();
    // The clock stands at noon, so 12 hours less one second gives 23:59:59 of the same day.
    EXPECT_EQ(quest.Data()->nextDailyQuestUpdateTimestamp, JANUARY_10 + 12 * 3600 - 1);
    EXPECT_FALSE(quest.IsDailyQuestAvailable());

    struct Case {
        int late;
        int accrued;
    };
    // One quest is due when the stamp is reached and another for each full day after it, up to 4.
    // Three days and 5 seconds late gives 3 + 1 = 4; thirty days late also gives 4.
    for (const Case c : {Case{0, 1}, Case{DAY - 1, 1}, Case{DAY, 2}, Case{3 * DAY + 5, 4}, Case{30 * DAY, 4}}) {
        SCOPED_TRACE(c.late);
        BattlePassShortQuest& fresh = QuestPass(false);
        // The previous case moved the clock forward. It must go back before the stamp is set, or
        // the lateness would be measured from the wrong day.
        now = JANUARY_10;
        fresh.UpdateTimeOfNextLongQuest();
        // The stamp lies one day after the moment it was set, so late counts the seconds beyond
        // it.
        now = JANUARY_10 + DAY + c.late;
        EXPECT_EQ(fresh.GetAndUpdateAvailableLongQuests(), c.accrued);
    }

    // Two listed, two accrued, five in the item: the list grows to four.
    BattlePassShortQuest& grows = QuestPass(false);
    BattlePassShortQuest::QuestItems five;
    for (int id = 11; id <= 15; ++id)
        five.push_back(QuestItem(id, {"quest"}));
    auto& list = const_cast<std::vector<BattlePassShortQuest::QuestPtr>&>(grows.LongQuests());
    grows.LoadQuestsFromLibrary();
    // Emptied after the load, so that the sizes below count only the test's own five items.
    list.clear();
    grows.AddQuests(five, list, BattlePassShortQuest::QuestType::Long, 2);
    now = JANUARY_10;
    grows.UpdateTimeOfNextLongQuest();
    now = JANUARY_10 + 2 * DAY;
    // The stamp is at one day and the clock at two, so the renewal is a full day late and two
    // quests are due.
    ASSERT_EQ(grows.GetAndUpdateAvailableLongQuests(), 2);
    // The wanted size is the present 2 plus the 2 accrued. The items already listed are passed
    // over, and the fifth stays unused because the list is full at 4.
    grows.AddQuests(five, list, BattlePassShortQuest::QuestType::Long, static_cast<int>(list.size()) + 2);
    EXPECT_EQ(list.size(), 4u);
}

// A damaged save may stamp the renewals at an int's ends, and the server time
// may read below 0: the counts and times left hold to an int, never wrapping.
TEST_F(BattlePassQuestPurchaseTest, RenewalStampsAtTheIntLimitsNeitherWrapNorOverflow)
{
    BattlePassShortQuest& quest = QuestPass(false);
    // Data() is read-only to callers; the cast plants stamps directly, as loading a damaged save
    // would.
    auto* data = const_cast<BattlePassLocalPlayerData*>(quest.Data());
    data->nextLongQuestUpdateTimestamp = std::numeric_limits<std::int32_t>::min();
    // The gap from the lowest int to this clock is 1799582400 + 2147483648 = 3947066048 seconds,
    // more than an int holds. Wrapped, it would turn negative and look like a renewal still to
    // come.
    EXPECT_EQ(quest.GetAndUpdateAvailableLongQuests(), 4) << "long overdue: the most that accrue at once";

    data->nextDailyQuestUpdateTimestamp = std::numeric_limits<std::int32_t>::max();
    data->nextLongQuestUpdateTimestamp = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int now;
        int left;
    };
    // From -1000 the true difference is 2147484647, which is held at the int's maximum. From the
    // January clock it is 347901247, which fits and must be exact.
    for (const Case c : {Case{-1000, std::numeric_limits<std::int32_t>::max()},
                         Case{JANUARY_10, std::numeric_limits<std::int32_t>::max() - JANUARY_10}}) {
        SCOPED_TRACE(c.now);
        now = c.now;
        EXPECT_EQ(quest.GetDailyTimeLeft(), c.left);
        EXPECT_EQ(quest.GetNextLongQuestTimeLeft(), c.left);
    }
}

// On the last day of the 32-bit clock the next renewals lie past its last
// stamp: they wait there instead of wrapping back before 1970.
TEST_F(BattlePassQuestPurchaseTest, RenewalsOnTheLastDayOfTheClockStayAtItsLastStamp)
{
    constexpr int LAST = std::numeric_limits<std::int32_t>::max();
    BattlePassShortQuest& quest = QuestPass(false);
    // Ten seconds before the end, both the close of the UTC day and one day ahead are past what an
    // int can store.
    now = LAST - 10;
    quest.UpdateTimeOfNextDailyQuest();
    quest.UpdateTimeOfNextLongQuest();
    EXPECT_EQ(quest.Data()->nextDailyQuestUpdateTimestamp, LAST);
    EXPECT_EQ(quest.Data()->nextLongQuestUpdateTimestamp, LAST);
    EXPECT_FALSE(quest.IsDailyQuestAvailable());
    // The stamp is still ten seconds away, so nothing is due, although it was held back to fit.
    EXPECT_EQ(quest.GetAndUpdateAvailableLongQuests(), 0) << "no long quest is due before the renewal";
}

// Before any server reply the server time reads 0: the window's renewals
// wait for a known time instead of counting their next one from 1970.
TEST_F(BattlePassQuestPurchaseTest, TheQuestWindowRenewsOnlyOnAKnownServerTime)
{
    BattlePassShortQuest& quest = QuestPass(false);
    now = 0;
    BattlePassWindowStandIn::Prepare(quest);
    // Counting from a time of 0 would have left 86399 here and 86400 for the long quests, both
    // long past once the real time arrived.
    EXPECT_EQ(quest.Data()->nextDailyQuestUpdateTimestamp, 0);
    EXPECT_EQ(quest.Data()->nextLongQuestUpdateTimestamp, 0);

    now = JANUARY_10;
    BattlePassWindowStandIn::Prepare(quest);
    EXPECT_EQ(quest.Data()->nextDailyQuestUpdateTimestamp, JANUARY_10 + 12 * 3600 - 1);
    EXPECT_EQ(quest.Data()->nextLongQuestUpdateTimestamp, JANUARY_10 + DAY);
}

TEST_F(BattlePassQuestPurchaseTest, BuyingThePassBillsAppliesTheEffectsAndRaisesItsEventsInOrder)
{
    BattlePass& pass = Regular();
    // The three subscriptions write into one list, so the order between different events can be
    // compared as well as their number.
    std::vector<std::string> order;
    auto confirm = pass.BattlePassConfirmPurchase.Subscribe([&] { order.push_back("confirm"); });
    auto bought = pass.OnBattlePassBoughtDone.Subscribe([&] { order.push_back("bought"); });
    auto done = pass.OnBattlePassPurchaceDone.Subscribe(
        [&](const Norvellan::Core::PurchasingResult& result) {
            order.push_back(result.FailureReason == Norvellan::Core::EFailureReason::None ? "done" : "failed");
        });
    EXPECT_EQ(pass.GoldCoefficient(), 1.0f);
    // Two lives are taken away first, so the full count checked after the purchase shows a refill
    // and not only a higher maximum.
    player->Lives->ChangeLiveDatas(-2, true);

    pass.BuyBattlePass("bpw");
    pass.BuyBattlePass("bpw");
    ASSERT_EQ(store->purchases, std::vector<std::string>{"bp_gold_ticket"}) << "a second buy waits for the first";
    // Another buyer's product leaves this purchase waiting.
    store->open->StoreId = "gems_small";
    // This success carries another product's id. Taking it would hand over the pass for a payment
    // made for something else.
    store->Answer(Outcome::Success);
    EXPECT_FALSE(pass.IsPurchased);
    EXPECT_TRUE(order.empty());

    // The pass is still waiting for its own answer, so the product is opened again by hand rather
    // than by a new buy.
    store->open = Norvellan::Core::BillingProduct();
    store->open->StoreId = "bp_gold_ticket";
    const auto warnings = [] { return TestSupport::AppLogCount("Purchase with bankId="); };
    // The log count is compared with this starting value, so warnings from earlier steps do not
    // matter.
    const int warned = warnings();
    store->Answer(Outcome::Cancel);
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
    EXPECT_FALSE(pass.IsPurchased);
    EXPECT_EQ(warnings(), warned) << "the player's own cancel is no fault";

    // A store error names the pass's bank item, once.
    order.clear();
    // This buy goes through because the cancel ended the wait; a flag left set would block the
    // player from trying again.
    pass.BuyBattlePass("bpw");
    store->Answer(Outcome::Error);
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
    EXPECT_FALSE(pass.IsPurchased);
    EXPECT_EQ(warnings(), warned + 1);
    EXPECT_EQ(TestSupport::AppLogCount("Purchase with bankId=1801 failed, Error"), 1);

    order.clear();
    pass.BuyBattlePass("bpw");
    store->Answer(Outcome::Success);
    // Listeners to the last event can rely on the pass being bought already, since the result is
    // told after the other two.
    EXPECT_EQ(order, (std::vector<std::string>{"confirm", "bought", "done"}));
    EXPECT_TRUE(pass.IsPurchased);
    EXPECT_EQ(pass.BeginBuyTime(), JANUARY_10);
    EXPECT_EQ(player->Lives->GetCurrentLiveMaxValue(), 8);
    EXPECT_EQ(player->Lives->Count(), 8) << "the larger maximum is filled";
    EXPECT_EQ(pass.GoldCoefficient(), 2.0f);
    ASSERT_FALSE(player->GetData()->billing.items.empty());
    EXPECT_EQ(player->GetData()->billing.items.back().bankId, 1801);

    // Finishing takes the maximum from 8 back to 5, so the lives gained do not outlast the pass.
    pass.Finish(false);
    EXPECT_EQ(player->Lives->GetCurrentLiveMaxValue(), 5) << "the regular finish takes the effects back";
}

// The save written when the store's payment is recorded holds what it paid
// for too: a crash before the next regular save must not keep the payment
// (its pending record gone, the store told) without the pass or its stages.
TEST_F(BattlePassQuestPurchaseTest, TheSaveWrittenForAPassPaymentHoldsWhatItBought)
{
    // Each row gives one kind of purchase, the bank id it must record and the check on the saved
    // pass data.
    const struct {
        const char* what;
        int bankId;
        std::function<void(BattlePass&)> buy;
        std::function<void(const BattlePassSaveData::BattlePassData&)> check;
    } cases[] = {
        {"the pass", 1801, [](BattlePass& pass) { pass.BuyBattlePass("bpw"); },
         [](const BattlePassSaveData::BattlePassData& stored) { EXPECT_TRUE(stored.isPurchased); }},
        {"a stage", 2301, [](BattlePass& pass) { pass.BuyBattlePassStage(1); },
         [](const BattlePassSaveData::BattlePassData& stored) { EXPECT_EQ(stored.ticketsCount, 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the saved pass, so the stage case starts unbought and without the tickets or
        // purchase of the case before.
        player->GetData()->battlePass.regularBattlePass.reset();
        BattlePass& pass = Regular();
        c.buy(pass);
        ASSERT_TRUE(store->open.has_value());
        store->Answer(Outcome::Success);

        // The stored text is read straight after the answer, with no other save asked for in
        // between, and parsed afresh so that live objects cannot hide a missing field.
        const std::optional<std::string> text = StoredSave();
        ASSERT_TRUE(text.has_value()) << "the payment is written at once";
        const PlayerData stored = PlayerData::FromJson(*text);
        ASSERT_FALSE(stored.billing.items.empty());
        EXPECT_EQ(stored.billing.items.back().bankId, c.bankId) << "the payment";
        ASSERT_TRUE(stored.battlePass.regularBattlePass);
        c.check(*stored.battlePass.regularBattlePass);
    }
}

// A restart keeping the player reloads the library while the store still
// asks: its answer, before or after the next set-up, goes to the pass built
// again from the new library. A success is applied and settled once; a
// payment the store holds back stays pending for the restore to give.
TEST_F(BattlePassQuestPurchaseTest, AStoreAnswerOverARestartKeepingThePlayerGoesToTheRebuiltPass)
{
    // Two purchases, two store outcomes and two moments for the answer make eight runs through the
    // same steps.
    const struct {
        const char* what;
        int bankId;
        const char* storeId;
        std::function<void(BattlePass&)> buy;
        std::function<bool(const BattlePass&)> bought;
    } purchases[] = {
        {"the pass", 1801, "bp_gold_ticket", [](BattlePass& pass) { pass.BuyBattlePass("bpw"); },
         [](const BattlePass& pass) { return pass.IsPurchased; }},
        {"a stage", 2301, "bp_stages_1", [](BattlePass& pass) { pass.BuyBattlePassStage(1); },
         [](const BattlePass& pass) { return pass.TicketsCount == 10; }},
    };
    BattlePassController& controller = *player->BattlePassController;
    for (const auto& c : purchases)
        for (const Outcome outcome : {Outcome::Success, Outcome::Pending})
            for (const bool duringHold : {true, false}) {
                const bool success = outcome == Outcome::Success;
                SCOPED_TRACE(std::string(c.what) + (success ? ", paid" : ", held back by the store")
                             + (duringHold ? ", answered while held" : ", answered after the set-up"));
                // A payment of the same item at the same moment is recorded once.
                clock.nowMs += 1000;
                // The saved pass is dropped and the controller rebuilt from the player's data, so
                // each run begins with an unbought pass.
                player->GetData()->battlePass.regularBattlePass.reset();
                controller.Clear();
                controller.ReloadData(player->GetData());
                controller.Init();
                BattlePass* pass = controller.GetBattlePassById(1);
                ASSERT_NE(pass, nullptr);
                Norvellan::Core::PendingPayment payment;
                payment.bankId = c.bankId;
                payment.storeId = c.storeId;
                // The pending record is written before buying, because it is what a restore works
                // from if the payment is held back.
                player->SetPendingPayment(payment);
                c.buy(*pass);
                ASSERT_TRUE(store->open.has_value());
                // Billing records add up over the runs, so the later check compares with this
                // count and not with a fixed number.
                const std::size_t billed = player->GetData()->billing.items.size();
                store->confirmed.clear();

                // The hold comes before the reload, since reloading replaces the library items
                // that the present passes point at.
                player->HoldTillNextFinalization();
                library->LoadDataFromLocal(*player->Settings(), [] {});
                // An answer in this gap arrives when the old pass is on its way out and the new
                // one is not yet built.
                if (duringHold)
                    store->Answer(outcome);
                finalization = player->CreateFinalizationProcess();
                ASSERT_TRUE(Run(*finalization));
                if (!duringHold)
                    store->Answer(outcome);

                // The pass is looked up again because the pointer from before the restart belongs
                // to the old set.
                BattlePass* rebuilt = controller.GetBattlePassById(1);
                ASSERT_NE(rebuilt, nullptr);
                // Compared by address: a pass still pointing at its old library item would fail
                // here even with equal contents.
                EXPECT_EQ(rebuilt->LibItem(), BattlePassLibrary::Instance()->GetItemByID(1));
                EXPECT_EQ(c.bought(*rebuilt), success);
                // The wait must end for both outcomes, or the rebuilt pass would refuse a later
                // buy.
                EXPECT_FALSE(rebuilt->IsPurchaseUnderWay());
                const BillingData& billing = player->GetData()->billing;
                ASSERT_EQ(billing.items.size(), billed + (success ? 1 : 0)) << "the payment is recorded once";
                if (success) {
                    EXPECT_EQ(billing.items.back().bankId, c.bankId);
                    EXPECT_FALSE(billing.pendingPayment) << "settled: the restore has nothing to give again";
                    EXPECT_EQ(store->confirmed, std::vector<std::string>{c.storeId});
                } else {
                    ASSERT_TRUE(billing.pendingPayment);
                    // A held-back payment keeps both its saved record and its product details, and
                    // the store is not told it was delivered.
                    EXPECT_EQ(billing.pendingPayment->bankId, c.bankId);
                    ASSERT_TRUE(PurchasingService::Instance().PendingProductInfo())
                        << "the restore gives it from these";
                    EXPECT_EQ(PurchasingService::Instance().PendingProductInfo()->StoreId, c.storeId);
                    EXPECT_TRUE(store->confirmed.empty());
                }
            }
}

TEST_F(BattlePassQuestPurchaseTest, StagesBuyTheirCountsTicketsAtTheStoresWordAndRestoreAfterARestart)
{
    BattlePass& pass = Regular();
    EXPECT_EQ(pass.GetBankItemForStages(1)->id, 2301);
    EXPECT_EQ(pass.GetBankItemForStages(3)->id, 2303);
    // The list covers one to three stages. Either side of it gives null and logs an error, which
    // makes the two counted below.
    for (const int outside : {0, 4}) {
        EXPECT_EQ(pass.GetBankItemForStages(outside), nullptr);
    }
    // The escaped bytes are part of the logged text and must stay as they are, or the count would
    // find nothing.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "need check \xd1\x81ostBuyingStages values in lib"), 2);
    pass.BuyBattlePassStage(pass.CurrentStage + 9);
    EXPECT_TRUE(store->purchases.empty()) << "a count outside the list starts nothing";

    // The result is the total needed from an empty pass: 10 for the first stage, as the purchase
    // below shows, and 25 for the second.
    EXPECT_EQ(pass.CalculateTicketsForOpenStage(2), 25);
    EXPECT_EQ(pass.CalculateTicketsForOpenStage(0), 0);
    int stagesDone = 0;
    auto stages = pass.OnBattlePassBoughtStagesDone.Subscribe([&] { ++stagesDone; });
    // The argument is the stage to reach. From stage 0, reaching 3 means buying three stages,
    // hence the product for three.
    pass.BuyBattlePassStage(3);
    ASSERT_EQ(store->purchases, std::vector<std::string>{"bp_stages_3"}) << "three stages ahead: entry 2";
    const int stageWarned = TestSupport::AppLogCount("Purchase with bankId=");
    store->Answer(Outcome::Error);
    EXPECT_EQ(stagesDone, 0);
    EXPECT_EQ(TestSupport::AppLogCount("Purchase with bankId="), stageWarned)
        << "a failed stage purchase leaves no warning";
    pass.BuyBattlePassStage(1);
    store->Answer(Outcome::Success);
    EXPECT_EQ(stagesDone, 1);
    EXPECT_EQ(pass.CurrentStage, 1) << "the tickets come with the store's success";
    // A second call for the same stage adds nothing: the count stays at 10 instead of going to 20.
    pass.AddTicketsByStagePurchase(1);
    EXPECT_EQ(pass.TicketsCount, 10) << "the window's own call finds the stage reached";
    EXPECT_EQ(stagePlaces, std::vector<std::string>{"bp_window:1:2301"});

    // A pending payment of two stages survives the restart; the stage index does not.
    Norvellan::Core::PendingPayment payment;
    payment.bankId = 2302;
    payment.storeId = "bp_stages_2";
    player->SetPendingPayment(payment);
    pass.CheckIsNeedRestoreBattlePass(Bank(2302));
    EXPECT_TRUE(pass.IsNeedRestoreStagePurchase());
    // The target is the current stage 1 plus the two paid for.
    EXPECT_EQ(pass.RestoreStageIndex(), 3);
    BattlePass& again = Regular();
    ASSERT_TRUE(again.IsNeedRestoreStagePurchase());
    // The new pass learns from the saved payment that a restore is due, but not which stage it was
    // for, so the index starts at 0.
    EXPECT_EQ(again.RestoreStageIndex(), 0);
    again.AutoBuyBankStageItemForPendingPurchase();
    // The stage is worked out again from the payment: the saved stage 1 plus 2 gives 3.
    EXPECT_EQ(again.OpeningStage(), 3);
    EXPECT_EQ(again.CurrentStage, 3);
    EXPECT_FALSE(again.IsNeedRestoreStagePurchase());

    // Given by the restore window, the payment is recorded and cleared; a
    // restart before the pass window opens still finds the stages it paid.
    payment.bankId = 2301;
    payment.storeId = "bp_stages_1";
    player->SetPendingPayment(payment);
    // The order follows a restore: the pass notes the payment first, then it is billed, then the
    // pending record is cleared. After that the pending record can no longer tell a new pass what
    // is owed.
    again.CheckIsNeedRestoreBattlePass(Bank(2301));
    Norvellan::Game::BillingData::BillingItem billed;
    billed.timestamp = 1;
    billed.bankId = 2301;
    player->AddBilling(billed);
    player->ClearPendingPayment(2301);
    BattlePass& later = Regular();
    ASSERT_TRUE(later.IsNeedRestoreStagePurchase());
    later.AutoBuyBankStageItemForPendingPurchase();
    // One stage was paid for, so the pass goes from 3 to 4.
    EXPECT_EQ(later.OpeningStage(), 4);
    EXPECT_EQ(later.CurrentStage, 4);
}

TEST_F(BattlePassQuestPurchaseTest, APendingPassPurchaseIsAppliedQuietlyAndAnotherPassesItemChangesNothing)
{
    BattlePass& pass = Regular();
    // This bank item belongs to another pass, so neither the pass restore nor the stage restore
    // may be marked as due.
    pass.CheckIsNeedRestoreBattlePass(Bank(1803));
    EXPECT_FALSE(pass.IsNeedRestorePurchase());
    EXPECT_FALSE(pass.IsNeedRestoreStagePurchase());
    pass.CheckIsNeedRestoreBattlePass(Bank(1801));
    ASSERT_TRUE(pass.IsNeedRestorePurchase());
    int confirmed = 0;
    int bought = 0;
    auto confirm = pass.BattlePassConfirmPurchase.Subscribe([&] { ++confirmed; });
    auto done = pass.OnBattlePassBoughtDone.Subscribe([&] { ++bought; });
    // Even with a restore due, a foreign item must not complete it; only the pass's own item does,
    // two lines on.
    pass.AutoBuyBankItemForPendingPurchase(Bank(1803));
    EXPECT_FALSE(pass.IsPurchased);
    pass.AutoBuyBankItemForPendingPurchase(Bank(1801));
    EXPECT_TRUE(pass.IsPurchased);
    EXPECT_FALSE(pass.IsNeedRestorePurchase());
    EXPECT_EQ(confirmed, 1);
    // The confirmation is raised but the bought event is not, so listeners to the latter stay
    // quiet while the pass and its lives are still given.
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(player->Lives->GetCurrentLiveMaxValue(), 8);

    // A pending store report is no payment yet.
    BattlePass& other = Regular();
    Norvellan::Core::PendingPayment payment;
    payment.bankId = 1801;
    payment.storeId = "bp_gold_ticket";
    player->SetPendingPayment(payment);
    // This pass was loaded from data that already records the purchase, so the flag is cleared to
    // let a new buy start.
    other.IsPurchased = false;
    other.BuyBattlePass("bpw");
    store->Answer(Outcome::Pending);
    EXPECT_FALSE(other.IsPurchased);
}

TEST_F(BattlePassQuestPurchaseTest, EachVariantNamesItsPlaceAndTransitionAndAssetsWaitForTheirPackages)
{
    BattlePass& regular = Regular();
    BattlePassShortQuest& quest = QuestPass(false);
    EXPECT_EQ(regular.GetGamePlaceTag(), "battlepass");
    EXPECT_EQ(quest.GetGamePlaceTag(), "bpw");
    // Free rewards left on the shipped ladder: the ticket's transition.
    EXPECT_EQ(regular.GetTicketTransitionName("any"), "BattlePassTicketTransition");
    regular.IsPurchased = true;
    regular.IncreaseTicketCount(regular.MaxTicketsCount());
    // The same argument gives a different name than before, so the choice rests on the pass's
    // state: bought and with its ladder full, only the big prize is left.
    EXPECT_EQ(regular.GetTicketTransitionName("any"), "BattlePassBigPrizeTransition");
    // Nothing on the quest pass's ladder to take and not bought: the gold ticket.
    EXPECT_EQ(quest.GetTicketTransitionName("any"), "ShortBattlePassGoldTicketTransition");
    EXPECT_FALSE(regular.HasCharImage());

    EXPECT_EQ(regular.GetIcon(), nullptr);
    EXPECT_EQ(quest.GetIconTickets(), nullptr);
    EXPECT_EQ(regular.GetBankBackground(), nullptr);
    // Two assets were asked of pass 1, yet the error is logged once, so a window drawing again and
    // again would not flood the log.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "UI bundle is not set in BattlepassEvent id:1"), 1);

    // Events raised by the steps above are dropped, so the comparison covers only the two calls
    // that follow.
    events.clear();
    quest.LogTaps("bpw", "take", 1, {});
    regular.LogGiveBigPrize({});
    EXPECT_EQ(events, (std::vector<std::string>{"BATTLE_PASS_SHORT_TAP_META", "BATTLE_PASS_GRAND_PRIZE_DATA"}));
}

TEST_F(BattlePassQuestPurchaseTest, ThePassWindowsStandInsKeepTheQuestListsApplyRestoresAndSellTheGoldTicket)
{
    GameWindowManager windows;
    std::vector<GameWindowManager::WindowRequest> shown;
    int answer = GameWindowManager::CHOICE_CANCEL;
    // The request is stored before the reply, and the reply comes at once, so the whole exchange
    // is over when the open call returns. The answer is read by reference and can be changed
    // between windows.
    windows.SetResponder([&](const GameWindowManager::WindowRequest& request, GameWindowManager::Answer reply) {
        shown.push_back(request);
        reply(answer);
    });
    BattlePassLibItem& item = items.emplace_back();
    item.id = 304;
    item.battlepassData.type = "quest";
    item.battlepassData.noobActive = true;
    auto made = std::make_unique<BattlePassShortQuest>(&item);
    made->ReloadData(player->GetData());
    made->Init();
    BattlePassShortQuest& quest = *made;
    // The windows are given no pass and find it through the player's controller, so the pass must
    // be handed over first; the reference above stays valid.
    player->BattlePassController->AddBattlePass(std::move(made));

    windows.OpenBattlePassShortQuestWindow("auto", false, nullptr, "bpw_session_start");
    ASSERT_EQ(quest.NoobQuests().size(), 2u) << "the window's first showing loads the lists";
    ASSERT_EQ(shown.size(), 1u);
    // The text shows the first starter quest at 0 of its goal of 1.
    EXPECT_NE(shown.back().text.find("0/1"), std::string::npos) << shown.back().text;
    LevelStatistics level;
    // The statistics are blank, so only the quest for playing a level moves; the red gem quest
    // stays open and is the one left after cleaning.
    quest.UpdateProgressForDebug(level, 1);
    windows.OpenBattlePassShortQuestWindow("auto", false, nullptr, "bpw_session_start");
    EXPECT_NE(shown.back().text.find("1 ticket,"), std::string::npos) << shown.back().text;
    EXPECT_EQ(quest.NoobQuests().size(), 1u) << "the closed window cleans the completed quest";
    EXPECT_EQ(questRewards, std::vector<int>{1});

    auto regular = BattlePassFactory::CreateBattlePass(*BattlePassLibrary::Instance()->GetItemByID(1));
    regular->ReloadData(player->GetData());
    regular->Init();
    BattlePass& pass = *regular;
    player->BattlePassController->AddBattlePass(std::move(regular));
    {
        // Its buttons speak the player's language.
        auto german = TestSupport::LoadShippedLocale("de");
        ASSERT_NE(german, nullptr);
        windows.OpenBattlePassRegularWindow("side_panel", false, nullptr, "side_panel");
        EXPECT_EQ(shown.back().okLabel, "Kaufen");
        EXPECT_EQ(shown.back().cancelLabel, "Nein, danke");
        EXPECT_TRUE(store->purchases.empty()) << "declined";
        // Puts the labels back to the default language; the next window is expected to say "Buy".
        Norvellan::Game::LocaleLibrary::Instance()->Clear();
    }
    answer = GameWindowManager::CHOICE_OK;
    windows.OpenBattlePassRegularWindow("manual", false, nullptr, "meta");
    EXPECT_EQ(shown.back().okLabel, "Buy");
    ASSERT_EQ(store->purchases, std::vector<std::string>{"bp_gold_ticket"});
    store->Answer(Outcome::Success);
    EXPECT_TRUE(pass.IsPurchased);
    // The window was opened with "manual" and "meta"; the purchase event must carry the second.
    EXPECT_EQ(bankPlaces, std::vector<std::string>{"meta"}) << "told by where the window was opened from";
    windows.OpenBattlePassRegularWindow("side_panel", false, nullptr, "side_panel");
    EXPECT_EQ(shown.back().okLabel, "OK") << "a bought pass offers no gold ticket";
    EXPECT_EQ(store->purchases.size(), 1u);

    // A stage bought while the game was away opens with the next opening.
    Norvellan::Core::PendingPayment payment;
    payment.bankId = 2301;
    payment.storeId = "bp_stages_1";
    player->SetPendingPayment(payment);
    pass.CheckIsNeedRestoreBattlePass(Bank(2301));
    // Opening the window is what applies the noted stage, taking the pass from 0 to 1 without a
    // new store request.
    windows.OpenBattlePassRegularWindow("side_panel", false, nullptr, "side_panel");
    EXPECT_FALSE(pass.IsNeedRestoreStagePurchase());
    EXPECT_EQ(pass.CurrentStage, 1);
}

// A pass window answered after its pass ended, the next pass of its type in
// its place, buys nothing: its gold ticket was the gone pass's.
TEST_F(BattlePassQuestPurchaseTest, APassWindowAnsweredAfterItsPassGaveWayBuysNoOtherPass)
{
    GameWindowManager windows;
    GameWindowManager::Answer reply;
    windows.SetResponder(
        [&reply](const GameWindowManager::WindowRequest&, const GameWindowManager::Answer& answer) { reply = answer; });
    // Hands the pass to the player's controller and returns a reference taken before the move,
    // which is valid as long as the controller keeps that pass.
    const auto add = [this](int id) -> BattlePass& {
        auto made = BattlePassFactory::CreateBattlePass(*BattlePassLibrary::Instance()->GetItemByID(id));
        made->ReloadData(player->GetData());
        made->Init();
        BattlePass& pass = *made;
        player->BattlePassController->AddBattlePass(std::move(made));
        return pass;
    };
    add(1);
    windows.OpenBattlePassRegularWindow("manual", false, nullptr, "meta");
    ASSERT_TRUE(reply) << "the window waits for the player";
    BattlePass& next = add(2);
    // Both passes share a type, so a lookup by type now finds the new one. A window that searched
    // again on reply would buy this pass.
    ASSERT_EQ(player->BattlePassController->GetBattlePassByType(BattlePassType::Base), &next);
    // Shows that the new pass could be sold, so the empty purchase list below comes from the old
    // window's reply being ignored.
    ASSERT_TRUE(BattlePassWindowStandIn::OffersPurchase(next));
    reply(GameWindowManager::CHOICE_OK);
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_FALSE(next.IsPurchased);
}

} // namespace

} // namespace BattlePassQuestPurchaseTests
