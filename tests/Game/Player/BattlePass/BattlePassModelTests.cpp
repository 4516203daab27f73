/*
 * Checks the rules of a battle pass on its own and then under its controller. The first fixture
 * builds library items by hand, makes passes from them through the factory, links them to a
 * PlayerData of its own and activates them at a fixed time, so tickets, stages, prizes and the
 * saved record can be compared exactly. The second fixture drives the player's real controller
 * over the shipped library, with a clock the test sets and ticks made of game frames. Packages
 * come from a scripted source in both, which can be told to have none. Coins granted by a pass go
 * to the world's player, not to the fixture's own data.
 */
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BattlePass/BattlePassFactory.h"
#include "Game/Player/Controllers/BattlePass/BattlePassRegular.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShort.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/PlayerWorld.h"
#include "Support/ScriptedPurchaseStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BattlePassModelTests {

namespace {

using namespace Norvellan::Game;

constexpr int DAY = 86400;
// 10 January 2027 12:00 UTC.
constexpr int JANUARY_10 = 1799582400;

// The connection as the test sets it. It is up by default, because a win earns tickets only while
// online.
class BattlePassModelOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

// A package that is loaded as soon as it is asked.
class BattlePassModelPackage final : public TestSupport::EmptyAssetFactory {
public:
    // The id is kept so that a test can tell which package a pass holds and which one was given
    // back.
    explicit BattlePassModelPackage(int id) : id(id) {}
    void PreloadAllAssets(std::function<void()> onDone) override { onDone(); }
    const int id;
};

// The passes' packages: every one there unless the test takes them away.
struct BattlePassModelContent {
    bool available = true;
    std::vector<int> asked;
    std::vector<int> destroyed;

    // Both functions capture this object, so it must outlive the time they are installed. The
    // fixture removes them in TearDown, before its content member is destroyed.
    Norvellan::Game::AssetsLoadingHelper::FactorySource Source()
    {
        return {
            [this](const Norvellan::Core::BundleLibItem& item) -> std::shared_ptr<Norvellan::Core::IAssetFactory> {
                // The request is noted before the answer is chosen, so asked counts failed
                // attempts as well.
                asked.push_back(item.id);
                return available ? std::make_shared<BattlePassModelPackage>(item.id) : nullptr;
            },
            [this](const std::shared_ptr<Norvellan::Core::IAssetFactory>& factory) {
                // The cast holds because this source hands out no other kind of factory.
                destroyed.push_back(static_cast<const BattlePassModelPackage&>(*factory).id);
            },
        };
    }
};

// Two sets of player data are in play: data, which the passes made here read and write, and
// player->GetData(), where granted coins arrive. A test that compares the wrong one sees no
// change.
class BattlePassModelTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // The source is static to BattlePass, so it is in place before the world starts and
        // replaced by an empty one in TearDown.
        BattlePass::SetBundleFactorySource(content.Source());
        Start();
    }
    void TearDown() override
    {
        // The passes go while the source that gave them their packages is still installed, and
        // before the items they refer to.
        passes.clear();
        BattlePass::SetBundleFactorySource({});
        PlayerWorld::TearDown();
    }

    // The defaults make a ladder of four stages whose prices add up to 30 and no big prizes. Dates
    // are written day first, so the window from {1, 1} to {31, 12} covers the whole year and a
    // test that does not care about dates is never outside it.
    BattlePassLibItem& Item(int id, const std::string& type, std::vector<int> prices = {0, 10, 10, 10},
                            std::vector<int> prizes = {})
    {
        // The items live in a deque because adding at its end leaves references to the earlier
        // ones valid, and both the passes and the tests keep such references.
        BattlePassLibItem& item = items.emplace_back();
        item.id = id;
        item.battlepassData.type = type;
        item.battlepassData.durationInDays = 14;
        item.battlepassData.begin = {1, 1};
        item.battlepassData.end = {31, 12};
        for (const int price : prices)
            item.rewardsByStep.push_back(RewardByStep{price, {}, {}, {}});
        for (const int prize : prizes)
            item.mainPrize.push_back(BattlePassBigPrizeData{prize, {}});
        return item;
    }
    // A pass of the item linked to the slice of data and loaded.
    BattlePass& Pass(const BattlePassLibItem& item)
    {
        // The order is that of a normal load: the factory picks the class, ReloadData links the
        // save and Init reads the record in it. A record already there under the same id is picked
        // up, which several tests use to load a value they have damaged.
        std::unique_ptr<BattlePass> made = BattlePassFactory::CreateBattlePass(item);
        made->ReloadData(&data);
        made->Init();
        return *passes.emplace_back(std::move(made));
    }
    // A regular pass activated at the fixed date.
    BattlePass& Running(std::vector<int> prices = {0, 10, 10, 10}, std::vector<int> prizes = {})
    {
        // Without this the new pass, which has the same id 101, would load the tickets and prizes
        // of the one before it. It makes repeated calls in a loop independent.
        data.battlePass.regularBattlePass.reset();
        BattlePass& pass = Pass(Item(101, "base", std::move(prices), std::move(prizes)));
        InitializeTables();
        EXPECT_TRUE(pass.TryActivate(JANUARY_10));
        // Activation alone leaves the state at Empty. No controller loads packages and moves the
        // pass on here, so the test does it by hand.
        pass.SwitchToState(BattlePassState::Active);
        return pass;
    }
    // Rebuilds the shared priority and order tables from the passes made so far. It has to run
    // after the last pass is made and its order set, and before the test asks which pass may
    // start.
    void InitializeTables()
    {
        std::vector<BattlePass*> all;
        for (const auto& pass : passes)
            all.push_back(pass.get());
        BattlePassShort::InitializePriorities(all, *data.battlePass.finishedShortBattlePasses);
        BattlePassRegular::InitializePriorities(all, *data.battlePass.finishedRegularBattlePasses);
        // The last argument stands in for the check of an item's targeting: an item without any
        // passes it, and one with an entry does not and is counted as finished.
        BattlePassRegular::InitializeOrdering(all, data.battlePass, nullptr,
                                              [](const auto& targeting) { return targeting.empty(); });
    }

    BattlePassModelContent content;
    BattlePassModelOnline online;
    PlayerData data;
    std::deque<BattlePassLibItem> items;
    std::vector<std::unique_ptr<BattlePass>> passes;
};

TEST_F(BattlePassModelTest, TicketsFillTheLadderStageByStage)
{
    struct Case {
        std::vector<int> prices;
        int tickets;
        int stage;
        int inside;
        bool all;
    };
    // With prices 0, 10, 10, 10, 29 tickets pay for stages 1 and 2 and leave 9 inside stage 2. At
    // 30 the last stage is reached and the count inside it shows its full price of 10 rather than
    // 0, and 45 tickets look the same.
    const Case cases[] = {
        {{0, 0, 5, 5}, 0, 0, 0, false},      // stage 0 even when stage 1 costs nothing
        {{0, 10, 10, 10}, 9, 0, 9, false},
        {{0, 10, 10, 10}, 10, 1, 0, false},  // exactly the first price
        {{0, 10, 10, 10}, 29, 2, 9, false},
        {{0, 10, 10, 10}, 30, 3, 10, true},  // the sum: last stage, its price inside
        {{0, 10, 10, 10}, 45, 3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets);
        BattlePass& pass = Running(c.prices);
        // The pass is new in each round, so the tickets added are also its total, and the record
        // must hold that same total and not the part inside the stage.
        pass.IncreaseTicketCount(c.tickets);
        EXPECT_EQ(pass.CurrentStage, c.stage);
        EXPECT_EQ(pass.CurrentTicketsCount, c.inside);
        EXPECT_EQ(pass.HasCollectAllTickets, c.all);
        EXPECT_EQ(pass.GetPreviousTickets(c.tickets), c.inside);
        ASSERT_TRUE(data.battlePass.regularBattlePass);
        EXPECT_EQ(data.battlePass.regularBattlePass->ticketsCount, c.tickets);
    }
    BattlePass& pass = Running();
    pass.IncreaseTicketCount(5);
    // 5 - 20 would be -15, and the total stops at 0.
    pass.IncreaseTicketCount(-20);
    EXPECT_EQ(pass.TicketsCount, 0);
}

// The ladder costs 20 and the prizes 10 and 20. The first prize is due as soon as the ladder is
// full, at 20 tickets, the second 20 later at 40, and the third is the first prize again at 50.
TEST_F(BattlePassModelTest, BigPrizesCycleAndEachNeedsItsOwnPrice)
{
    BattlePass& pass = Running({0, 10, 10}, {10, 20});
    pass.IncreaseTicketCount(19);
    EXPECT_FALSE(pass.CanTakeBigPrize());
    pass.IncreaseTicketCount(1);
    ASSERT_EQ(pass.MaxTicketsCount(), 20);
    EXPECT_TRUE(pass.CanTakeBigPrize());
    // Counts the current prize as taken and moves on to the next one, so TicketPrices changes with
    // this call.
    pass.GiveBigPrizeDropDataOnly();
    EXPECT_EQ(pass.TicketPrices, 20);
    pass.IncreaseTicketCount(19);
    EXPECT_FALSE(pass.CanTakeBigPrize());
    pass.IncreaseTicketCount(1);
    EXPECT_TRUE(pass.CanTakeBigPrize());
    pass.GiveBigPrizeDropDataOnly();
    EXPECT_EQ(pass.TicketPrices, 10);
    pass.IncreaseTicketCount(9);
    EXPECT_FALSE(pass.CanTakeBigPrize());
    pass.IncreaseTicketCount(1);
    EXPECT_TRUE(pass.CanTakeBigPrize());
    EXPECT_EQ(data.battlePass.regularBattlePass->takenBigPrizes, 2);

    BattlePass& plain = Running({0, 10});
    // 50 tickets are far beyond the ladder's 10, so what refuses the prize here is the empty list
    // of prizes and not a lack of tickets. Asking for the current prize then gives null, and
    // taking one gives an empty list.
    plain.IncreaseTicketCount(50);
    EXPECT_FALSE(plain.HasBigPrize);
    EXPECT_FALSE(plain.CanTakeBigPrize());
    EXPECT_EQ(plain.GetCurrentBigPrize(), nullptr);
    EXPECT_TRUE(plain.GiveBigPrizeDropDataOnly().empty());
}

// A damaged save may hold a count of taken big prizes below 0: it reads as
// none taken, so the first prize is the next and the next one taken counts.
TEST_F(BattlePassModelTest, ASavedCountOfTakenBigPrizesBelowZeroReadsAsNone)
{
    // In C++ the remainder of a negative number is negative, -1 % 2 being -1, so such a count
    // could not serve as an index into the two prizes. The lowest int is included because it
    // cannot be negated.
    for (const std::int32_t saved : {-1, -3, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(saved);
        BattlePass& first = Running({0, 10, 10}, {10, 20});
        first.IncreaseTicketCount(20);
        // The record is damaged behind the first pass's back, and the second pass below, of the
        // same id, loads it as a restarted game would.
        data.battlePass.regularBattlePass->takenBigPrizes = saved;
        BattlePass& pass = Pass(Item(101, "base", {0, 10, 10}, {10, 20}));
        EXPECT_EQ(pass.TakenBigPrizes(), 0);
        ASSERT_NE(pass.GetCurrentBigPrize(), nullptr);
        EXPECT_EQ(pass.GetCurrentBigPrize()->ticketPrices, 10);
        EXPECT_TRUE(pass.CanTakeBigPrize());
        pass.GiveBigPrizeDropDataOnly();
        // The new count starts from 0 and not from the damaged number, and writing it also repairs
        // the record.
        EXPECT_EQ(pass.TakenBigPrizes(), 1);
        EXPECT_EQ(data.battlePass.regularBattlePass->takenBigPrizes, 1);
        EXPECT_EQ(pass.GetCurrentBigPrize()->ticketPrices, 20);
    }
}

// The tickets towards the current big prize are what is left after the
// ladder and every prize taken, however many a save holds.
TEST_F(BattlePassModelTest, TheTicketsTowardsTheBigPrizeAreLeftAfterEveryPrizeTaken)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::vector<int> prizes;
        std::int32_t taken;
        int towards;
        bool canTake;
    };
    // 100 tickets over a ladder of 20, with the first prize's price back.
    const Case cases[] = {
        {{10, 20, 5}, 0, 90, true},  {{10, 20, 5}, 1, 80, true},
        {{10, 20, 5}, 2, 60, true},  {{10, 20, 5}, 3, 55, true}, // one whole cycle
        {{10, 20, 5}, 4, 45, true},  {{10, 20, 5}, 5, 25, true},
        {{10, 20, 5}, 7, 10, false}, // two cycles and the first prize; 20 is due
        {{0}, top, 80, true},        {{10, 20, 5}, top, std::numeric_limits<std::int32_t>::min(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        BattlePass& first = Running({0, 10, 10}, c.prizes);
        first.IncreaseTicketCount(100);
        data.battlePass.regularBattlePass->takenBigPrizes = c.taken;
        // The second pass reads the changed count from the record, so both the calculation and the
        // stored field are checked right after a load.
        BattlePass& pass = Pass(Item(101, "base", {0, 10, 10}, c.prizes));
        EXPECT_EQ(pass.CalculateBigPrizeTickets(), c.towards);
        EXPECT_EQ(pass.BigPrizeTicketsCount, c.towards);
        EXPECT_EQ(pass.CanTakeBigPrize(), c.canTake);
    }
}

TEST_F(BattlePassModelTest, AnOnlineWinEarnsTicketsForTheAttempts)
{
    struct Case {
        int tries;
        bool multiplier;
        int earned;
    };
    // A win at the first attempt earns 4 tickets, one less for each attempt already counted, and
    // never less than 1, so five attempts still earn 1. With the multiplier of 2, one attempt
    // gives 3 * 2 = 6.
    const Case cases[] = {{0, false, 4}, {1, false, 3}, {2, false, 2}, {3, false, 1}, {5, false, 1}, {1, true, 6}};
    ControlLibrary::Instance()->Data()->client.ticketMultiplier = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tries);
        BattlePass& pass = Running();
        pass.IsTicketMultiplierEnable = c.multiplier;
        for (int i = 0; i < c.tries; ++i)
            pass.IncreaseTriesNumber();
        pass.OnLevelWin();
        EXPECT_EQ(pass.EarnedTicketsCount, c.earned);
        EXPECT_EQ(pass.TicketsCount, c.earned);
        // The win closes the run of attempts, and the next level starts from 0 again.
        EXPECT_EQ(pass.GetTriesNumber(), 0);
        EXPECT_TRUE(pass.CanOpenByBigPrizeFull);
    }
}

TEST_F(BattlePassModelTest, TicketsOfAbsurdLibraryValuesHoldAtTheIntLimit)
{
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    const struct {
        const char* what;
        int levelMultiplier;
        // The base is 4 tickets, as no attempt has been counted. In the last case 4 times the
        // lowest int twice is 2 to the power of 64, more than a signed 64-bit number holds, so the
        // limit has to hold on the way and not just at the end.
        int ticketMultiplier; // 0: the control multiplier is off
    } cases[] = {
        {"the level's multiplier", top, 0},
        {"the control multiplier", 2, top},
        {"both at the bottom", bottom, bottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BattlePass& pass = Running();
        pass.IsTicketMultiplierEnable = c.ticketMultiplier != 0;
        ControlLibrary::Instance()->Data()->client.ticketMultiplier = c.ticketMultiplier;
        pass.OnLevelWinUseMultiplier(c.levelMultiplier);
        EXPECT_EQ(pass.EarnedTicketsCount, top);
        EXPECT_EQ(pass.TicketsCount, top);
    }
    // A win near the limit stops there too.
    BattlePass& pass = Running();
    pass.IsTicketMultiplierEnable = false;
    // One ticket is missing to the limit. The win is reported with its 4 tickets, while the total
    // takes what fits and stays at the limit.
    pass.IncreaseTicketCount(top - 1);
    pass.OnLevelWinUseMultiplier(1);
    EXPECT_EQ(pass.EarnedTicketsCount, 4);
    EXPECT_EQ(pass.TicketsCount, top);
    EXPECT_EQ(data.battlePass.regularBattlePass->ticketsCount, top);
    // Given tickets stop there as well, and still count towards the big prize.
    BattlePass& prized = Running({0, 10, 10, 10}, {5});
    prized.IncreaseTicketCount(top);
    prized.IncreaseTicketCount(top);
    EXPECT_EQ(prized.TicketsCount, top);
    // The ladder costs 30 and the first prize's price of 5 is added back, which gives top - 30 + 5
    // = top - 25. The second gift does not change this, because the total was full already.
    EXPECT_EQ(prized.BigPrizeTicketsCount, top - 25);
    EXPECT_TRUE(prized.CanTakeBigPrize());
    // Absurd stage prices hold their sum at the limit.
    BattlePass& dear = Running({0, top, top});
    EXPECT_EQ(dear.MaxTicketsCount(), top);
    EXPECT_EQ(dear.CalculateTicketsForOpenStage(2), top);
    dear.IncreaseTicketCount(top);
    EXPECT_TRUE(dear.HasCollectAllTickets);
    // A stage priced below 0 is passed without the tickets left wrapping round.
    BattlePass& cheap = Running({0, bottom, 10});
    cheap.IncreaseTicketCount(1);
    EXPECT_EQ(cheap.CurrentStage, 2);
    EXPECT_EQ(cheap.CurrentTicketsCount, 10);
    // The same 2147483649 tickets, less the 2147483647 of stage 2, leave 2. Stage 3 is out of
    // reach, so the answer is stage 2 with 2 inside.
    const std::vector<RewardByStep> steep{{0, {}, {}, {}}, {bottom, {}, {}, {}}, {top, {}, {}, {}}, {top, {}, {}, {}}};
    EXPECT_EQ(BattlePass::StageOf(steep, 1), 2);
    EXPECT_EQ(BattlePass::TicketsInsideStage(steep, 1), 2);
    // The stand-in pass of tests and scripts holds given tickets the same way.
    StandInBattlePass standIn(BattlePassType::Base);
    standIn.IncreaseTicketCount(top);
    standIn.IncreaseTicketCount(top);
    EXPECT_EQ(standIn.TicketsCount, top);
    // 2147483647 plus the lowest int is -1, which is held at 0.
    standIn.IncreaseTicketCount(bottom);
    EXPECT_EQ(standIn.TicketsCount, 0);
}

TEST_F(BattlePassModelTest, TriesOfADamagedSaveAtEitherIntEndEarnWithoutOverflowing)
{
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    const struct {
        int tries;
        int forLevel;
        int forStartLevel;
        int afterStart;
        // With the lowest int as attempts, 4 minus the attempts is 2147483652 and is held at top.
        // With the highest, the count without the flag falls to 0 and the one with it stays at 1.
        // Counting one more attempt moves the lowest int up by one and leaves the highest where it
        // is.
        int earned;
    } cases[] = {
        {bottom, top, top, bottom + 1, top},
        {top, 0, 1, top, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tries);
        BattlePass& pass = Running();
        pass.IsTicketMultiplierEnable = false;
        // Data() gives a read-only view. The cast puts the damaged number straight into the pass,
        // past the methods that would keep it in range.
        const_cast<BattlePassLocalPlayerData*>(pass.Data())->triesNumber = c.tries;
        EXPECT_EQ(pass.GetTicketsCountForLevel(false), c.forLevel);
        EXPECT_EQ(pass.GetTicketsCountForLevel(true), c.forStartLevel);
        pass.IncreaseTriesNumber();
        EXPECT_EQ(pass.GetTriesNumber(), c.afterStart);
        // IncreaseTriesNumber has changed the number, so it is set again before the win is tried.
        const_cast<BattlePassLocalPlayerData*>(pass.Data())->triesNumber = c.tries;
        pass.OnLevelWinUseMultiplier(1);
        EXPECT_EQ(pass.EarnedTicketsCount, c.earned);
        EXPECT_EQ(pass.TicketsCount, c.earned);
    }
}

TEST_F(BattlePassModelTest, OfflineAResultOnlyTakesTheAttemptBack)
{
    BattlePass& pass = Running();
    pass.IncreaseTriesNumber();
    pass.IncreaseTriesNumber();
    // Online, a loss leaves the two attempts standing, and they lower what the next win earns.
    pass.OnLevelLose();
    EXPECT_EQ(pass.GetTriesNumber(), 2);
    online.online = false;
    // Offline, even a win earns nothing. It takes one attempt back, 2 to 1, and the two losses
    // after it go to 0 and stay there.
    pass.OnLevelWin();
    EXPECT_EQ(pass.GetTriesNumber(), 1);
    pass.OnLevelLose();
    pass.OnLevelLose();
    EXPECT_EQ(pass.GetTriesNumber(), 0);
    EXPECT_EQ(pass.TicketsCount, 0);
    EXPECT_EQ(pass.EarnedTicketsCount, 0);
    EXPECT_EQ(data.battlePass.regularBattlePass->triesNumber, 0);
}

TEST_F(BattlePassModelTest, ActivationStartsFreshDataOnServerTimeOnly)
{
    BattlePass& pass = Pass(Item(101, "base"));
    InitializeTables();
    // A time of 0 means that no server time is known, and the pass refuses to start on it.
    EXPECT_FALSE(pass.TryActivate(0));
    // Old tickets are planted in the record to show that activation replaces it: the count is 0
    // afterwards, not 7.
    data.battlePass.regularBattlePass->ticketsCount = 7;
    ASSERT_TRUE(pass.TryActivate(JANUARY_10));
    EXPECT_EQ(pass.Data()->startStamp, JANUARY_10);
    EXPECT_EQ(pass.EndStamp(), JANUARY_10 + 14 * DAY);
    // Activation writes the start and end, but the pass runs only once its state is switched to
    // Active.
    EXPECT_EQ(pass.State(), BattlePassState::Empty);
    EXPECT_EQ(data.battlePass.regularBattlePass->id, 101);
    EXPECT_EQ(data.battlePass.regularBattlePass->ticketsCount, 0);
    EXPECT_EQ(data.battlePass.regularBattlePass->type, BattlePassType::Base);

    BattlePass& unknown = Pass(Item(102, "base"));
    // An id of 0 makes the pass's data invalid. The message is logged once in the whole test, so
    // the earlier refusal for lack of server time did not log it.
    const_cast<BattlePassLocalPlayerData*>(unknown.Data())->id = 0;
    EXPECT_FALSE(unknown.TryActivate(JANUARY_10));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "BattlePass::TryActivate: data is not valid"), 1);
}

TEST_F(BattlePassModelTest, APassPastItsEndFinishesOnItsFirstTick)
{
    BattlePass& pass = Running();
    std::vector<int> reported;
    const auto handler = [&reported](int timeLeft) { reported.push_back(timeLeft); };
    // The handler is added twice under the same key, the address of the list. One value per update
    // is expected below, so a second registration with the same key does not add a second call.
    pass.AddOnUpdate(&reported, handler);
    pass.AddOnUpdate(&reported, handler);
    pass.Update(JANUARY_10 + DAY);
    EXPECT_EQ(reported, (std::vector<int>{13 * DAY}));
    // One second after the end the listeners get 0 rather than -1. The pass then completes, saves
    // that state and moves the regular chain on by one.
    pass.Update(JANUARY_10 + 14 * DAY + 1);
    EXPECT_EQ(reported, (std::vector<int>{13 * DAY, 0}));
    EXPECT_EQ(pass.State(), BattlePassState::Complete);
    EXPECT_EQ(data.battlePass.regularBattlePass->state, BattlePassState::Complete);
    EXPECT_EQ(data.battlePass.currentBaseBattlePassOrder, 1);
}

TEST_F(BattlePassModelTest, TheTimeLeftHoldsToAnIntInsteadOfWrapping)
{
    BattlePass& pass = Running();
    std::vector<int> reported;
    pass.AddOnUpdate(&reported, [&reported](int timeLeft) { reported.push_back(timeLeft); });
    // The end is set at the last second an int can hold. A server time of -1000 would make the
    // time left 1000 more than that, and it is held at the limit, while 1000 gives the plain
    // difference.
    const_cast<BattlePassLocalPlayerData*>(pass.Data())->endStamp = std::numeric_limits<std::int32_t>::max();
    const struct {
        int serverTime;
        int left;
    } cases[]
        = {{-1000, std::numeric_limits<std::int32_t>::max()}, {1000, std::numeric_limits<std::int32_t>::max() - 1000}};
    for (const auto& c : cases) {
        pass.Update(c.serverTime);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), c.left) << c.serverTime;
        EXPECT_EQ(pass.TimeLeft(), c.left) << c.serverTime;
        // A wrapped difference would be negative and would end the pass at once, so the state is
        // checked along with the number.
        EXPECT_EQ(pass.State(), BattlePassState::Active) << c.serverTime;
    }
}

TEST_F(BattlePassModelTest, ASavedPassLoadsItsRecordAndAnOldRegularTypeLoadsAsBase)
{
    // The record is written by hand as a save would hold it. 15 tickets over prices 0, 10, 10, 10
    // pay for stage 1 and leave 5, so loading has to work out the stage, which is not stored here.
    data.battlePass.regularBattlePass = std::make_shared<BattlePassSaveData::BattlePassData>();
    data.battlePass.regularBattlePass->id = 101;
    data.battlePass.regularBattlePass->type = BattlePassType::Regular;
    data.battlePass.regularBattlePass->ticketsCount = 15;
    data.battlePass.regularBattlePass->state = BattlePassState::Active;
    BattlePass& pass = Pass(Item(101, "base"));
    EXPECT_TRUE(pass.IsValid());
    EXPECT_EQ(data.battlePass.regularBattlePass->type, BattlePassType::Base);
    EXPECT_EQ(pass.TicketsCount, 15);
    EXPECT_EQ(pass.CurrentStage, 1);
    EXPECT_TRUE(pass.IsActive());

    // Without a slice nothing is written.
    BattlePass& loose = *passes.emplace_back(BattlePassFactory::CreateBattlePass(Item(101, "base")));
    // ReloadData is left out on purpose. The pass works on its own data, has no save to show, and
    // the record of the same id keeps its 15 tickets.
    loose.Init();
    loose.IncreaseTicketCount(3);
    EXPECT_EQ(loose.GetSaveData(), nullptr);
    EXPECT_EQ(data.battlePass.regularBattlePass->ticketsCount, 15);
}

TEST_F(BattlePassModelTest, TheFactoryMakesThePassOfTheItemsType)
{
    struct Case {
        int id;
        const char* type;
        BattlePassType made;
        BattlePassType subType;
        bool isShortClass;
    };
    // The type string alone does not decide. A "short" item of id 6 becomes a pass of the short
    // class, while id 2 becomes a Base pass that carries Short as its sub-type and takes part in
    // the regular chain. Quest passes share the short class.
    const Case cases[] = {
        {1, "base", BattlePassType::Base, BattlePassType::Invalid, false},
        {6, "short", BattlePassType::Short, BattlePassType::Invalid, true},
        {2, "short", BattlePassType::Base, BattlePassType::Short, false},
        {3, "quest", BattlePassType::Quest, BattlePassType::Invalid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<BattlePass> pass = BattlePassFactory::CreateBattlePass(Item(c.id, c.type));
        EXPECT_EQ(pass->Type(), c.made);
        EXPECT_EQ(pass->SubType(), c.subType);
        EXPECT_EQ(dynamic_cast<BattlePassShort*>(pass.get()) != nullptr, c.isShortClass);
    }
    try {
        BattlePassFactory::CreateBattlePass(Item(4, "weekly"));
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "BattlePassFactory: unknown type of battlepass");
    }
}

TEST_F(BattlePassModelTest, AWindowAcrossTheNewYearHoldsBothEnds)
{
    BattlePassTimeData window;
    // The dates are day first: 20 December to 10 January. When the beginning lies later in the
    // year than the end, a day is inside if it is on or after the one or on or before the other,
    // and both end days count.
    window.begin = {20, 12};
    window.end = {10, 1};
    struct Case {
        int month;
        int day;
        bool inside;
    };
    const Case cases[] = {{12, 20, true}, {12, 25, true}, {1, 1, true},   {1, 10, true},
                          {12, 19, false}, {1, 11, false}, {6, 15, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BattlePassShort::WindowContains(window, c.month, c.day), c.inside) << c.month << "/" << c.day;
    // A window that begins and ends on the same day holds exactly that day, 5 March, and is not
    // taken for one that runs round the whole year.
    window.begin = {5, 3};
    window.end = {5, 3};
    EXPECT_TRUE(BattlePassShort::WindowContains(window, 3, 5));
    EXPECT_FALSE(BattlePassShort::WindowContains(window, 3, 6));
    EXPECT_FALSE(BattlePassShort::WindowContains(window, 3, 4));
    const BattlePassTimeData::Date date = BattlePassShort::DateOf(JANUARY_10);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 10);
}

TEST_F(BattlePassModelTest, AmongOverlappingShortPassesOnlyTheLowestOrderStarts)
{
    // The first window ends on 10 January, the fixed date, so this pass may start on that day and
    // not on the next. The quest passes keep the default window of the whole year.
    BattlePassLibItem& first = Item(6, "short");
    first.battlepassData.order = 2;
    first.battlepassData.begin = {20, 12};
    first.battlepassData.end = {10, 1};
    BattlePassLibItem& quest = Item(7, "quest");
    quest.battlepassData.order = 2;
    BattlePassLibItem& later = Item(8, "quest");
    later.battlepassData.order = 3;
    BattlePass& shortPass = Pass(first);
    BattlePass& questPass = Pass(quest);
    BattlePass& laterPass = Pass(later);
    InitializeTables();
    int endTime = 0;
    EXPECT_TRUE(shortPass.CheckCanActivate(JANUARY_10, endTime));
    EXPECT_EQ(endTime, JANUARY_10 + 14 * DAY);
    EXPECT_TRUE(questPass.CheckCanActivate(JANUARY_10, endTime));
    // Its window is open, but two passes of order 2 are still unfinished, and a higher order waits
    // for them. Passes of the same order do not hold each other back.
    EXPECT_FALSE(laterPass.CheckCanActivate(JANUARY_10, endTime));
    EXPECT_FALSE(shortPass.CheckCanActivate(JANUARY_10 + DAY, endTime));
    *data.battlePass.finishedShortBattlePasses = {6, 7};
    EXPECT_FALSE(shortPass.CheckCanActivate(JANUARY_10, endTime));
    EXPECT_TRUE(laterPass.CheckCanActivate(JANUARY_10, endTime));
}

TEST_F(BattlePassModelTest, AnEndPastTheLastStampStaysAtTheLastStamp)
{
    constexpr int LAST = std::numeric_limits<int>::max();
    struct Case {
        int id;
        const char* type;
        int start;
        int days;
    };
    // A start in the days before the 32-bit clock ends, and a library duration
    // whose seconds alone pass an int.
    const Case cases[] = {
        {6, "short", LAST - 3 * DAY, 14}, {2, "short", LAST - 3 * DAY, 14}, {101, "base", LAST - 3 * DAY, 14},
        {6, "short", JANUARY_10, 30000},  {101, "base", JANUARY_10, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.id) + " for " + std::to_string(c.days) + " days");
        // The passes refer to their items, so they are cleared first. An empty save then keeps one
        // case from being held back by another.
        passes.clear();
        items.clear();
        data.battlePass = {};
        BattlePassLibItem& item = Item(c.id, c.type);
        item.battlepassData.durationInDays = c.days;
        BattlePass& pass = Pass(item);
        InitializeTables();
        int endTime = 0;
        ASSERT_TRUE(pass.CheckCanActivate(c.start, endTime));
        EXPECT_EQ(endTime, LAST);
    }
}

TEST_F(BattlePassModelTest, TheRegularChainOffersItsPassesInOrder)
{
    BattlePass& a = Pass(Item(101, "base"));
    // The order is set on the item after its pass is made. That is early enough, because it is
    // read when the tables are built below.
    items.back().battlepassData.order = 1;
    BattlePass& b = Pass(Item(102, "base"));
    items.back().battlepassData.order = 2;
    BattlePass& c = Pass(Item(103, "base"));
    items.back().battlepassData.order = 3;
    InitializeTables();
    int endTime = 0;
    EXPECT_TRUE(a.CheckCanActivate(JANUARY_10, endTime));
    EXPECT_FALSE(b.CheckCanActivate(JANUARY_10, endTime));
    ASSERT_TRUE(a.TryActivate(JANUARY_10));
    a.SwitchToState(BattlePassState::Active);
    // Finishing moves the position in the chain from 0 to 1. Listing the id as finished is done by
    // the test, since no controller is there to do it.
    a.Finish(false);
    data.battlePass.finishedRegularBattlePasses->push_back(101);
    EXPECT_EQ(data.battlePass.currentBaseBattlePassOrder, 1);
    EXPECT_TRUE(b.CheckCanActivate(JANUARY_10, endTime));
    EXPECT_FALSE(c.CheckCanActivate(JANUARY_10, endTime));

    // C's skins are owned at start-up: it is listed and the position moves.
    data.battlePass = {};
    // An entry in the targeting makes the check given to InitializeOrdering fail for this item, so
    // 103 is counted as finished before any pass has run. A is then still the first to be offered,
    // although the position is already 1.
    items[2].targeting.emplace_back();
    InitializeTables();
    EXPECT_EQ(*data.battlePass.finishedRegularBattlePasses, (std::vector<std::int32_t>{103}));
    EXPECT_EQ(data.battlePass.currentBaseBattlePassOrder, 1);
    EXPECT_TRUE(a.CheckCanActivate(JANUARY_10, endTime));
    EXPECT_FALSE(b.CheckCanActivate(JANUARY_10, endTime));
    // Taking A out by hand needs both steps, the list and the position, for B to be offered next.
    data.battlePass.finishedRegularBattlePasses->push_back(101);
    ++data.battlePass.currentBaseBattlePassOrder;
    EXPECT_TRUE(b.CheckCanActivate(JANUARY_10, endTime));
}

TEST_F(BattlePassModelTest, EachPassLoadsItsOwnUiAndArtPackages)
{
    BattlePassLibItem& regularItem = Item(101, "base");
    regularItem.uiBundle = 703;
    regularItem.artBundle = 328;
    // Its item names no UI package: its loader has the art package only.
    BattlePassLibItem& questItem = Item(7, "quest");
    questItem.artBundle = 328;
    BattlePass& regular = Pass(regularItem);
    BattlePass& quest = Pass(questItem);
    ASSERT_NE(regular.AssetManager(), nullptr);
    ASSERT_NE(quest.AssetManager(), nullptr);
    // Each pass has a loader of its own, although both items name art package 328. Disposing one
    // must not take the other's package away.
    EXPECT_NE(regular.AssetManager(), quest.AssetManager());

    std::vector<bool> results;
    const auto record = [&results](bool success) { results.push_back(success); };
    regular.LoadBundles(record);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // The UI package is asked for before the art package, and one answer comes for the two of
    // them.
    EXPECT_EQ(content.asked, (std::vector<int>{703, 328}));
    ASSERT_NE(regular.UiBundleFactory(), nullptr);
    ASSERT_NE(regular.ArtBundleFactory(), nullptr);
    EXPECT_EQ(static_cast<const BattlePassModelPackage&>(*regular.UiBundleFactory()).id, 703);
    EXPECT_EQ(static_cast<const BattlePassModelPackage&>(*regular.ArtBundleFactory()).id, 328);
    EXPECT_EQ(regular.GetIconTickets(), nullptr) << "the package has no ticket picture";
    EXPECT_EQ(quest.ArtBundleFactory(), nullptr) << "the other pass has loaded nothing";

    regular.Dispose();
    EXPECT_EQ(content.destroyed, (std::vector<int>{703, 328}));
    // A disposed pass cannot be loaded again. Asking it to is an error in the caller, not a failed
    // load, and so it throws instead of answering false.
    EXPECT_THROW(regular.LoadBundles(record), std::logic_error);
    quest.LoadBundles(record);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(content.asked, (std::vector<int>{703, 328, 328}));
    EXPECT_EQ(quest.UiBundleFactory(), nullptr);
    ASSERT_NE(quest.ArtBundleFactory(), nullptr);
    EXPECT_EQ(content.destroyed.size(), 2u) << "disposing one pass left the other's packages";

    // A failed set is asked afresh on the next load.
    BattlePassLibItem& laterItem = Item(102, "base");
    laterItem.artBundle = 328;
    BattlePass& later = Pass(laterItem);
    content.available = false;
    // The item names one package, so each of the three attempts adds one request, 3 to 6 in all.
    // The two failures each answer false and leave nothing behind that would stop the third from
    // succeeding.
    later.LoadBundles(record);
    later.LoadBundles(record);
    content.available = true;
    later.LoadBundles(record);
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(content.asked.size(), 6u);

    // An invalid pass loads nothing and never answers.
    const_cast<BattlePassLocalPlayerData*>(later.Data())->id = 0;
    later.LoadBundles(record);
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(content.asked.size(), 6u);
}

// Builds a quest list from pairs of progress and goal. The ids count down from firstId, so two
// quests from 999 are 999 and 998.
BattlePassSaveData::QuestList BattlePassModelQuests(std::vector<std::pair<int, int>> progressAndGoal, int firstId)
{
    auto list = std::make_shared<std::vector<std::shared_ptr<BattlePassSaveData::Quest>>>();
    for (const auto& [progress, goal] : progressAndGoal) {
        auto quest = std::make_shared<BattlePassSaveData::Quest>();
        quest->id = firstId--;
        quest->progressCount = progress;
        quest->goalCount = goal;
        list->push_back(quest);
    }
    return list;
}

// Reads the ids in list order. The list must not be null, because it is dereferenced unchecked.
std::vector<int> BattlePassModelQuestIds(const BattlePassSaveData::QuestList& list)
{
    std::vector<int> ids;
    for (const auto& quest : *list)
        ids.push_back(quest->id);
    return ids;
}

TEST_F(BattlePassModelTest, ACompletedStarterQuestIsDroppedOnLoadWhileQuestsStayShared)
{
    auto saved = std::make_shared<BattlePassSaveData::BattlePassData>();
    saved->id = 7;
    saved->type = BattlePassType::Quest;
    saved->state = BattlePassState::Active;
    // Quest 999 has 5 of 5 and is complete, and 998 has 1 of 3. On load the pass leaves the
    // complete one out of its own list, while the record keeps both until the pass writes.
    saved->noobQuests = BattlePassModelQuests({{5, 5}, {1, 3}}, 999);
    saved->dailyQuests = BattlePassModelQuests({{0, 2}}, 10);
    data.battlePass.shortQuestBattlePass = saved;
    BattlePass& pass = Pass(Item(7, "quest"));
    ASSERT_TRUE(pass.IsValid());
    EXPECT_EQ(BattlePassModelQuestIds(pass.Data()->noobQuests), (std::vector<int>{998}));
    EXPECT_EQ(BattlePassModelQuestIds(saved->noobQuests), (std::vector<int>{999, 998})) << "until the next write";

    // Progress reaches the record at once; the lists are the record's own after a write.
    (*pass.Data()->dailyQuests)[0]->progressCount = 1;
    EXPECT_EQ((*saved->dailyQuests)[0]->progressCount, 1);
    // Any write will do here, and adding tickets causes one. The record then gets a new list, so
    // it is not the same list object as the pass's, with the same quest objects in it.
    pass.IncreaseTicketCount(2);
    EXPECT_EQ(BattlePassModelQuestIds(saved->noobQuests), (std::vector<int>{998}));
    EXPECT_NE(saved->dailyQuests, pass.Data()->dailyQuests);
    EXPECT_EQ((*saved->dailyQuests)[0], (*pass.Data()->dailyQuests)[0]);
    EXPECT_FALSE(saved->longQuests) << "a list that is none stays none";
}

// Counts the currency of id 2, the one BattlePassModelCoins hands out. A player without an entry
// for it has 0.
std::int32_t BattlePassModelHardCoins(const PlayerData& data)
{
    for (const auto& entry : data.moneyData.currencyCounts)
        if (entry.currencyId == 2)
            return entry.count;
    return 0;
}

// Declared ahead because the reward tests below need it before its definition, which stands among
// the controller tests.
DropData BattlePassModelCoins(int count);

TEST_F(BattlePassModelTest, TakingTheLastRewardFinishesAPassWithoutBigPrizes)
{
    struct Case {
        std::vector<int> prizes;
        bool finishes;
    };
    // The same rewards are taken with and without a big prize. A pass with one left to earn has to
    // go on running after its last stage reward, so it stays Active.
    const Case cases[] = {{{}, true}, {{10}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prizes.size());
        data.battlePass = {};
        BattlePassLibItem& item = Item(101, "base", {0, 10}, c.prizes);
        item.rewardsByStep[0].free = {BattlePassModelCoins(1)};
        item.rewardsByStep[1].free = {BattlePassModelCoins(10)};
        item.rewardsByStep[1].paid = {BattlePassModelCoins(100)};
        BattlePass& pass = Pass(item);
        InitializeTables();
        ASSERT_TRUE(pass.TryActivate(JANUARY_10));
        pass.SwitchToState(BattlePassState::Active);
        pass.IncreaseTicketCount(10);
        // The shipped player may already own coins, so the test compares with the amount before
        // and expects 1 + 10 + 100 = 111 more.
        const std::int32_t before = BattlePassModelHardCoins(*player->GetData());
        pass.AddCollectedItem(0, BattlePassDrop::Free);
        pass.AddCollectedItem(1, BattlePassDrop::Free);
        EXPECT_EQ(pass.State(), BattlePassState::Active) << "the paid reward counts though not bought";
        // The pass itself was never bought, yet the paid reward is granted: AddCollectedItem does
        // not ask, and it is for its caller to check.
        pass.AddCollectedItem(1, BattlePassDrop::Paid);
        EXPECT_EQ(pass.State(), c.finishes ? BattlePassState::Complete : BattlePassState::Active);
        EXPECT_EQ(BattlePassModelHardCoins(*player->GetData()), before + 111);
        EXPECT_EQ(*data.battlePass.regularBattlePass->collectedPaidEventItemNumbers, (std::vector<std::int32_t>{1}));
    }
}

TEST_F(BattlePassModelTest, AStageRewardIsPaidOnlyOnce)
{
    struct Case {
        const char* name;
        bool finishFirst;
        int paid;
    };
    // Once finished, the untaken rewards are the pending ones: a window still
    // open on the pass pays nothing more.
    const Case cases[] = {{"running", false, 10}, {"finished", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The big prize keeps the pass from completing by itself once its one reward is taken, so
        // the first case really stays in the running state.
        BattlePass& pass = Running({0, 10}, {10});
        pass.RewardsByStep[1].free = {BattlePassModelCoins(10)};
        pass.IncreaseTicketCount(10);
        if (c.finishFirst)
            pass.Finish(false);
        const std::int32_t before = BattlePassModelHardCoins(*player->GetData());
        pass.AddCollectedItem(1, BattlePassDrop::Free);
        // The second call finds the reward already taken and grants nothing, so 10 coins and not
        // 20 arrive.
        pass.AddCollectedItem(1, BattlePassDrop::Free);
        EXPECT_EQ(BattlePassModelHardCoins(*player->GetData()), before + c.paid);
    }
}

TEST_F(BattlePassModelTest, APassStartedAgainRecordsTheRewardsTakenInItsNewRun)
{
    // A quest pass is listed as finished nowhere: it starts again inside its window.
    BattlePassLibItem& item = Item(301, "quest", {0, 10});
    item.rewardsByStep[0].free = {BattlePassModelCoins(1)};
    BattlePass& pass = Pass(item);
    InitializeTables();
    ASSERT_TRUE(pass.TryActivate(JANUARY_10));
    pass.SwitchToState(BattlePassState::Active);
    pass.Finish(false);
    // The pass starts a second time a day later. Activation makes fresh data, and the reward taken
    // now has to show both in the pass and in the record of the new run, not in the one left from
    // the first.
    ASSERT_TRUE(pass.TryActivate(JANUARY_10 + DAY));
    pass.SwitchToState(BattlePassState::Active);
    pass.AddCollectedItem(0, BattlePassDrop::Free);
    EXPECT_TRUE(pass.CheckItemIsTaken(0, BattlePassDrop::Free));
    ASSERT_TRUE(data.battlePass.shortQuestBattlePass->collectedFreeEventItemNumbers);
    EXPECT_EQ(*data.battlePass.shortQuestBattlePass->collectedFreeEventItemNumbers, (std::vector<std::int32_t>{0}));
}

TEST_F(BattlePassModelTest, TheBigPrizeIsCountedAndGrantedAndAPassWithoutOneGrantsNothing)
{
    BattlePassLibItem& item = Item(101, "base", {0, 10}, {10, 20});
    item.mainPrize[0].drop = {BattlePassModelCoins(50)};
    item.mainPrize[1].drop = {BattlePassModelCoins(70)};
    BattlePass& pass = Pass(item);
    InitializeTables();
    ASSERT_TRUE(pass.TryActivate(JANUARY_10));
    pass.IncreaseTicketCount(10);
    const std::int32_t before = BattlePassModelHardCoins(*player->GetData());
    // GiveBigPrize does not look at the tickets. After the first prize nothing is left towards the
    // 20 of the second, and the second call still grants it, so callers have to ask
    // CanTakeBigPrize first.
    pass.GiveBigPrize();
    EXPECT_EQ(pass.TakenBigPrizes(), 1);
    EXPECT_EQ(data.battlePass.regularBattlePass->takenBigPrizes, 1);
    pass.GiveBigPrize();
    EXPECT_EQ(BattlePassModelHardCoins(*player->GetData()), before + 50 + 70);
    // Two prizes taken from a list of two lead back to the first, with its price of 10.
    EXPECT_EQ(pass.TicketPrices, 10) << "the prizes cycle";

    // The slot is emptied so that pass 102 gets a record of its own instead of meeting that of
    // 101.
    data.battlePass.regularBattlePass.reset();
    BattlePass& plain = Pass(Item(102, "base", {0, 10}));
    InitializeTables();
    // Comparing the number of open transactions shows that no empty grant was started, which
    // unchanged coins alone would not.
    const std::size_t open = player->Drop->PendingTransactions().size();
    plain.GiveBigPrize();
    EXPECT_EQ(plain.TakenBigPrizes(), 0);
    EXPECT_EQ(player->Drop->PendingTransactions().size(), open);
}

// Works on the player's own controller and save, not on the data member of the base fixture. The
// controller makes its passes from the library, so the Item and Pass helpers are not used here.
class BattlePassControllerTest : public BattlePassModelTest {
protected:
    void SetUp() override
    {
        BattlePassModelTest::SetUp();
        // The clock reads now at each call, so a test moves time by assigning to it and then
        // ticking.
        Controller().ServerTimeSource = [this] { return now; };
        Controller().SetOnBattlePassActivated([this](BattlePass& pass) { activated.push_back(pass.ID()); });
    }
    BattlePassController& Controller() { return *player->BattlePassController; }
    // One tick of the controller: it works on the first frame, then on every 60th.
    void Tick()
    {
        // The bound is inclusive and steps one frame more than the skip count, so that a count
        // already under way still comes to a working frame.
        for (int frame = 0; frame <= BattlePassController::UPDATE_SKIP_FRAME_COUNT; ++frame)
            app->StepFrame(0.02f);
    }
    // The controller started afresh on an empty record, and its regular pass running.
    BattlePass& FreshRegularPass()
    {
        // The controller lets go of its passes before the save is replaced, and then loads the
        // empty record. The tick at the end lets the first regular pass start, and the returned
        // reference relies on that, as there is no pass to refer to otherwise.
        Controller().Clear();
        player->GetData()->battlePass = {};
        Controller().ReloadData(player->GetData());
        Controller().Init();
        Tick();
        return *Controller().RegularBattlePass();
    }
    // Gives 0 when no pass of the type is running, which keeps a missing pass from being
    // dereferenced in the comparisons.
    int ActiveId(BattlePassType type) { return Controller().GetBattlePassByType(type) ? Controller().GetBattlePassByType(type)->ID() : 0; }

    int now = JANUARY_10;
    std::vector<int> activated;
};

TEST_F(BattlePassControllerTest, TheShippedPassesStartOnServerTimeOneOfEachTypePerTick)
{
    now = 0;
    Tick();
    EXPECT_TRUE(activated.empty());
    now = JANUARY_10;
    Tick();
    // The base chain's first pass holds the regular slot; the other regular
    // item waits for it. The short pass of id 6 and the quest pass share one
    // order, so both start in their windows.
    EXPECT_EQ(ActiveId(BattlePassType::Base), 1);
    EXPECT_EQ(ActiveId(BattlePassType::Quest), 3);
    EXPECT_EQ(ActiveId(BattlePassType::Short), 6);
    // The activations are noted in the order they happen: the short pass, then the quest pass,
    // then the regular one.
    EXPECT_EQ(activated, (std::vector<int>{6, 3, 1}));
    EXPECT_TRUE(Controller().RegularBattlePass()->IsActive());
    EXPECT_EQ(Controller().RegularBattlePass()->EndStamp(), JANUARY_10 + 14 * DAY);
    BattlePass* shortPass = Controller().GetBattlePassByType(BattlePassType::Short);
    EXPECT_NE(dynamic_cast<BattlePassShort*>(shortPass), nullptr);
    EXPECT_TRUE(shortPass->IsActive());
    EXPECT_EQ(shortPass->EndStamp(), JANUARY_10 + 7 * DAY);
    EXPECT_TRUE(Controller().GetBattlePassByType(BattlePassType::Quest)->IsActive());

    BattlePass* regular = Controller().RegularBattlePass();
    regular->Finish(false);
    // Finishing a second time must change nothing, so id 1 is listed once below.
    regular->Finish(false);
    const BattlePassSaveData& slice = *Controller().Slice();
    EXPECT_EQ(*slice.finishedRegularBattlePasses, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(ActiveId(BattlePassType::Base), 0);
    Tick();
    // Id 2 has the item type "short" but belongs to the regular chain, so it takes the Base slot
    // after id 1 and shows Short as its sub-type.
    EXPECT_EQ(ActiveId(BattlePassType::Base), 2);
    EXPECT_EQ(Controller().RegularBattlePass()->SubType(), BattlePassType::Short);
}

TEST_F(BattlePassControllerTest, ASavedActivePassGoesThroughWaitingToActiveAtEveryStart)
{
    Tick();
    Controller().RegularBattlePass()->IncreaseTicketCount(4);
    // Forgets the activations of the first start, so that what is noted afterwards belongs to the
    // second.
    activated.clear();
    Controller().Clear();
    Controller().ReloadData(player->GetData());
    // The packages are taken away before Init, since Init already begins to load for the passes it
    // finds in the save.
    content.available = false;
    content.asked.clear();
    Controller().Init();
    ASSERT_NE(Controller().RegularBattlePass(), nullptr);
    // Every content load failed at their first package: the passes wait,
    // keeping their records.
    EXPECT_EQ(Controller().RegularBattlePass()->State(), BattlePassState::WaitingForActivation);
    EXPECT_EQ(Controller().ShortQuestBattlePass()->State(), BattlePassState::WaitingForActivation);
    EXPECT_EQ(content.asked.size(), 3u);
    EXPECT_TRUE(activated.empty());
    content.available = true;
    Tick();
    // The three passes are activated again by the tick that finds their packages, with the 4
    // tickets kept. The activation event therefore comes at each start of the game and not once in
    // a pass's life.
    EXPECT_EQ(activated, (std::vector<int>{1, 6, 3}));
    EXPECT_EQ(Controller().RegularBattlePass()->TicketsCount, 4);
    EXPECT_EQ(Controller().RegularBattlePass()->State(), BattlePassState::Active);
}

TEST_F(BattlePassControllerTest, AFinishedPassLeavesTheRecordOfThePassThatTookItsSlotOver)
{
    Tick();
    // The reference is used after the pass has finished and lost its slot, so the test relies on
    // the controller keeping finished passes alive.
    BattlePass& first = *Controller().RegularBattlePass();
    first.Finish(false);
    Tick();
    BattlePass* next = Controller().RegularBattlePass();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->ID(), first.ID());
    next->IncreaseTicketCount(7);
    // A purchase of the finished pass that the store completes only now.
    first.OnBought();
    const BattlePassSaveData::BattlePassData& record = *Controller().Slice()->regularBattlePass;
    EXPECT_EQ(record.id, next->ID());
    EXPECT_EQ(record.state, BattlePassState::Active);
    EXPECT_EQ(record.ticketsCount, 7);
    EXPECT_FALSE(record.isPurchased);
}

// Makes a drop of the currency of id 2, which is what the tests count. Different powers of ten as
// amounts let a sum show which rewards were in it.
DropData BattlePassModelCoins(int count)
{
    DropData drop;
    drop.id = 1;
    drop.data.currency = std::vector<DropCurrencyEntry>{{2, count}};
    return drop;
}

TEST_F(BattlePassControllerTest, AFinishedPassLeavesItsUntakenRewardsToThePendingOnes)
{
    struct Case {
        bool purchased;
        int pendingCoins;
    };
    // Stage 1 has promo rewards: a non-buyer gets nothing of it, a buyer its
    // promo and paid rewards; stage 2 is not reached.
    const Case cases[] = {{false, 5 + 1}, {true, 5 + 1 + 100 + 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchased);
        BattlePass& pass = FreshRegularPass();
        // The lists after the price are the free, paid and promo rewards. The buyer gets 5 that
        // were pending, 1 of stage 0, and 1000 and 100 of stage 1. The free 10 of stage 1 goes to
        // neither, because the stage has a promo reward, and the 10000 lies beyond the 10 tickets.
        pass.RewardsByStep = {RewardByStep{0, {BattlePassModelCoins(1)}, {}, {}},
                              RewardByStep{10, {BattlePassModelCoins(10)}, {BattlePassModelCoins(1000)},
                                           {BattlePassModelCoins(100)}},
                              RewardByStep{10, {BattlePassModelCoins(10000)}, {}, {}}};
        pass.IsPurchased = c.purchased;
        pass.IncreaseTicketCount(10);
        // Something is already pending before the pass ends, so finishing has to add to the list
        // and not replace it.
        Controller().AddPendingBattlePassDrop(BattlePassModelCoins(5));
        DropData skin;
        skin.id = 4;
        skin.data.decorSkin = std::vector<DropDecorSkinEntry>{{7}};
        Controller().AddPendingBattlePassDrop(skin);
        pass.Finish(false);
        const std::vector<DropData> pending = Controller().GetPendingBattlePassDrops();
        int coins = 0;
        int skins = 0;
        for (const DropData& drop : pending) {
            coins += CurrencyCountOf(drop.GetCurrency(), 2);
            skins += drop.GetDecorSkins() ? static_cast<int>(drop.GetDecorSkins()->size()) : 0;
        }
        EXPECT_EQ(coins, c.pendingCoins);
        EXPECT_EQ(skins, 1);
        // Takes the decor skins out and leaves the currency, so the same coins are counted again
        // afterwards.
        Controller().ClearPendingBattlePassDropSkins();
        coins = 0;
        for (const DropData& drop : Controller().GetPendingBattlePassDrops()) {
            coins += CurrencyCountOf(drop.GetCurrency(), 2);
            EXPECT_FALSE(drop.GetDecorSkins() && !drop.GetDecorSkins()->empty());
        }
        EXPECT_EQ(coins, c.pendingCoins);
        Controller().ClearPendingBattlePassDrops();
        EXPECT_TRUE(Controller().GetPendingBattlePassDrops().empty());
    }
}

// A payment the store completes after the pass's time ran out, the store's
// dialog open across the end, still buys what it paid for: the gold ticket
// the paid rewards of the stages reached, a stage purchase its stage's
// rewards. The pass ends once the answer is in, and takes back what the
// gold ticket lent while it ran.
TEST_F(BattlePassControllerTest, APaymentAnsweredAfterThePassEndedIsPaidIntoItsRewards)
{
    using Outcome = TestSupport::ScriptedPurchaseStore::Outcome;
    auto made = std::make_unique<TestSupport::ScriptedPurchaseStore>();
    // The service owns the store once it is handed over. The reference stays usable until the
    // service is reset at the end of the test.
    TestSupport::ScriptedPurchaseStore& store = *made;
    Norvellan::Core::PurchasingService::ResetForTests(std::move(made));
    Norvellan::Core::PurchasingService::Instance().Initialize({});
    struct Case {
        const char* what;
        std::function<void(BattlePass&)> buy;
        int pendingCoins;
    };
    // Stage 1 is reached by tickets for the gold ticket, by the purchase for the stage.
    const Case cases[] = {
        {"the gold ticket",
         [](BattlePass& pass) {
             pass.IncreaseTicketCount(10);
             pass.BuyBattlePass("bpw");
         },
         1 + 1000 + 10 + 100},
        {"a stage", [](BattlePass& pass) { pass.BuyBattlePassStage(1); }, 1 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = JANUARY_10;
        BattlePass& pass = FreshRegularPass();
        pass.RewardsByStep = {RewardByStep{0, {BattlePassModelCoins(1)}, {BattlePassModelCoins(1000)}, {}},
                              RewardByStep{10, {BattlePassModelCoins(10)}, {BattlePassModelCoins(100)}, {}},
                              RewardByStep{10, {BattlePassModelCoins(10000)}, {}, {}}};
        c.buy(pass);
        // The purchase is still open, as the scripted store answers when it is told to. If it had
        // been refused at the start, the rest of the test would prove nothing.
        ASSERT_TRUE(store.open.has_value());
        // One second past the end, the tick brings the time left to 0 while the payment is still
        // unanswered. The answer comes after that, and the next tick completes the pass.
        now = pass.EndStamp() + 1;
        Tick();
        EXPECT_EQ(pass.TimeLeft(), 0);
        store.Answer(Outcome::Success);
        Tick();
        EXPECT_EQ(pass.State(), BattlePassState::Complete);
        int coins = 0;
        for (const DropData& drop : Controller().GetPendingBattlePassDrops())
            coins += CurrencyCountOf(drop.GetCurrency(), 2);
        // The gold ticket adds the paid 1000 and 100 to the free 1 and 10 of the two stages
        // reached. Buying stage 1 opens the free 10 and no paid reward. Stage 2 with its 10000 is
        // reached in neither case.
        EXPECT_EQ(coins, c.pendingCoins);
        EXPECT_EQ(player->Lives->GetCurrentLiveMaxValue(), 5) << "the gold ticket's lives end with the pass";
        Controller().ClearPendingBattlePassDrops();
    }
    // The service is shared, so the scripted store is taken out again for the tests that follow.
    Norvellan::Core::PurchasingService::ResetForTests(nullptr);
}

// A cycle of big prizes that costs no tickets never uses the surplus up: the
// finished pass leaves one cycle of them instead of taking them for ever.
TEST_F(BattlePassControllerTest, AFinishedPassLeavesPrizesThatCostNothingOnce)
{
    struct Case {
        std::vector<int> prices;
        int pendingCoins;
    };
    // With 10 tickets on a ladder of 10, a prize of price 0 has 0 left towards it and is due, and
    // taking it changes nothing, so it is due again. At -5 the amount is 10 - 10 - 5 = -5, which
    // also meets the price. One cycle gives 50, or 50 + 70 with two prizes.
    const Case cases[] = {{{0}, 50}, {{0, 0}, 50 + 70}, {{-5}, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prices.size());
        BattlePass& pass = FreshRegularPass();
        // The pass reads its big prizes from the library item, so the shipped item is edited in
        // place through the cast.
        auto* item = const_cast<BattlePassLibItem*>(pass.LibItem());
        ASSERT_NE(item, nullptr);
        item->mainPrize.clear();
        const int coins[] = {50, 70};
        for (std::size_t i = 0; i < c.prices.size(); ++i)
            item->mainPrize.push_back(BattlePassBigPrizeData{c.prices[i], {BattlePassModelCoins(coins[i])}});
        pass.RewardsByStep = {RewardByStep{0, {}, {}, {}}, RewardByStep{10, {}, {}, {}}};
        pass.IsPurchased = true;
        pass.IncreaseTicketCount(10);
        // Makes sure the prize is really due before the pass finishes, so that the coins found
        // afterwards come from the rule for prizes left untaken.
        ASSERT_TRUE(pass.CanTakeBigPrize());
        pass.Finish(false);
        int pending = 0;
        for (const DropData& drop : Controller().GetPendingBattlePassDrops())
            pending += CurrencyCountOf(drop.GetCurrency(), 2);
        EXPECT_EQ(pending, c.pendingCoins);
    }
}

} // namespace

} // namespace BattlePassModelTests
