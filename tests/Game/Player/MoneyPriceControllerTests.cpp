/*
 * Drives a player's money and price controllers through a started world and checks the two
 * balances kept for a currency: the real count in the save and the displayed count, which may lag
 * behind it or drop below zero. An animated payment takes the real amount at once and hands back
 * an id; parts paid under that id then move the display until they add up to the price. When the
 * last open transaction closes, a sync sets the display to the real counts. Tests write balances
 * straight into the save and sync, so both counts start out equal.
 */
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Prices/Price.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Windows/GameWindowManager.h"
#include "Support/PlayerWorld.h"
#include "../UI/Processes/UiProcessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace MoneyPriceControllerTests {

namespace {

using namespace Norvellan::Game;

// The case names below call SOFT keys and HARD coins.
constexpr std::int32_t SOFT = CurrencyLibrary::SOFT_ID;
constexpr std::int32_t HARD = CurrencyLibrary::HARD_ID;
constexpr std::int32_t SEASON = CurrencyLibrary::SEASON_ID;
constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();

// Counts the money controller's change notifications during a test, so that a test can also prove
// that a refused change stays silent.
class MoneyPriceTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        // The listener is added after Start, so whatever the start-up itself raises is not
        // counted.
        changes = 0;
        subscription = Money().AddOnInternalDataChanged([this] { ++changes; });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it is taken off while the controller can still be
        // reached.
        Money().RemoveOnInternalDataChanged(subscription);
        PlayerWorld::TearDown();
    }
    // Looked up at each call, so a test that reloads the subcontrollers does not go on using an
    // earlier reference. It needs Start to have run.
    MoneyController& Money() { return *player->Money; }
    PriceController& Prices() { return *player->Price; }
    // Real and displayed counts of a currency set alike.
    void Hold(std::int32_t currency, std::int32_t count)
    {
        // Changes existing entries and adds none: for a currency the save does not list, just the
        // sync below takes place.
        for (auto& entry : player->GetData()->moneyData.currencyCounts)
            if (entry.currencyId == currency)
                entry.count = count;
        // The save was written behind the controller's back, so the display would otherwise keep
        // its earlier count.
        Money().SyncDatas();
    }
    static Price Costing(std::vector<MoneyPriceItem> money, std::int32_t lives = 0)
    {
        Price price;
        price.moneyPriceItems = std::move(money);
        price.lives.value = lives;
        return price;
    }

    int changes = 0;
    Engine::EventHandle subscription = 0;
};

TEST_F(MoneyPriceTest, RealCountsStayBetweenZeroAndTheLargestCountWhileDisplayedOnesCatchUpBelowZero)
{
    // Each row gives the stock held, the change, then the expected real and displayed counts. With
    // 20 coins and a change of -30 the sum is -10: the real count stops at 0 while the display
    // shows -10. At the upper end both stop at MOST, where a plain int sum such as MOST - 5 + 100
    // would overflow.
    const struct {
        const char* name;
        std::int32_t currency, stock, delta, real, shown;
    } cases[] = {
        {"a reward past the largest count", HARD, MOST - 5, 100, MOST, MOST},
        {"a reward of the largest count on top of some", SOFT, 3, MOST, MOST, MOST},
        {"30 coins paid from 20", HARD, 20, -30, 0, -10},
        {"keys won", SOFT, 5, 12, 17, 17},
        {"an unknown currency lowered", 7, 0, -5, 0, -5},
        {"an unknown currency raised", 9, 0, 4, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.currency, c.stock);
        // Reset after Hold, so that the count covers ChangeMoneyDatas alone.
        changes = 0;
        Money().ChangeMoneyDatas(c.currency, c.delta);
        EXPECT_EQ(Money().GetCurrencyCount(c.currency), c.real);
        EXPECT_EQ(Money().GetFakeCurrencyCount(c.currency), c.shown);
        // One call moves both the real and the displayed count, yet listeners hear of it once.
        EXPECT_EQ(changes, 1);
    }
    // The sync brings the display back; displayed entries of their own stay,
    // and a later displayed change never reaches the save.
    Money().ChangeFakeMoneyData(11, 3);
    Money().SyncDatas();
    // The third row left coins at a real 0 and a displayed -10; a sync, which the later Hold calls
    // also run, lifts the display to 0.
    EXPECT_EQ(Money().GetFakeHardCount(), 0);
    EXPECT_EQ(Money().GetFakeCurrencyCount(7), 0);
    EXPECT_EQ(Money().GetFakeCurrencyCount(11), 3);
    Money().ChangeFakeMoneyData(HARD, -4);
    EXPECT_EQ(Money().GetHardCount(), 0);
    EXPECT_EQ(Money().GetFakeHardCount(), -4);
}

TEST_F(MoneyPriceTest, ABalanceCheckOfAMissingCurrencyCoversOnlyZero)
{
    auto& counts = player->GetData()->moneyData.currencyCounts;
    // Removes the entry itself rather than setting it to 0, so the check has to cope with finding
    // nothing.
    std::erase_if(counts, [](const auto& entry) { return entry.currencyId == SEASON; });
    EXPECT_TRUE(Money().HasEnough(SEASON, 0));
    EXPECT_FALSE(Money().HasEnough(SEASON, 1));
    Hold(HARD, 10);
    // A balance equal to the price is enough: 10 covers 10 but not 11.
    EXPECT_TRUE(Money().HasEnough(MoneyPriceItem(HARD, 10)));
    EXPECT_FALSE(Money().HasEnough(MoneyPriceItem(HARD, 11)));
}

// Outside the season event its currency stands still (a drop neither adds
// nor takes it), and the conversion at the event's reset pays what is held
// into coins once per controller, also across a reload of the save.
TEST_F(MoneyPriceTest, TheSeasonCurrencyStaysOutsideItsEventAndConvertsOnce)
{
    ASSERT_NE(player->EventsController, nullptr);
    player->EventsController->SetSeasonEvent(std::make_unique<SeasonEventController>());
    // The player owns the event controller after the move; this pointer is borrowed to switch the
    // event on and off.
    SeasonEventController* season = player->SeasonEvent();
    season->running = true;
    Money().ChangeMoneyDatas(SEASON, 25);
    EXPECT_EQ(Money().GetSeasonCount(), 25);
    season->running = false;
    // Declared before the subscription, so it outlives the callback that writes to it.
    int shown = 0;
    Engine::EventSubscription fake = Money().OnFakeChanged().Subscribe([&shown] { ++shown; });
    changes = 0;
    // Both directions are tried, since 25 would become 65 if gains got through and 15 if losses
    // did.
    Money().ChangeRealMoneyData(SEASON, 40);
    Money().ChangeRealMoneyData(SEASON, -10);
    EXPECT_EQ(Money().GetSeasonCount(), 25);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(shown, 0);

    // 3 coins plus the 25 held season currency make the 28 expected below, in the real and the
    // displayed count alike.
    Hold(HARD, 3);
    Money().ConvertSeasonCurrencyToHard();
    EXPECT_EQ(Money().GetHardCount(), 28);
    EXPECT_EQ(Money().GetFakeHardCount(), 28);
    EXPECT_EQ(Money().GetSeasonCount(), 0);
    EXPECT_EQ(Money().GetFakeSeasonCount(), 0);

    // The event must run again for the 9 to be accepted. They then stay unconverted after the
    // reload: a second conversion would give 37 coins and leave 0.
    season->running = true;
    Money().ChangeMoneyDatas(SEASON, 9);
    player->ReloadSubcontrollers();
    Money().ConvertSeasonCurrencyToHard();
    EXPECT_EQ(Money().GetHardCount(), 28);
    EXPECT_EQ(Money().GetSeasonCount(), 9);
}

TEST_F(MoneyPriceTest, APriceIsCoveredByEveryCurrencyAndTheLives)
{
    Hold(SOFT, 40);
    Hold(HARD, 10);
    player->GetData()->lives.count = 2;
    // The payable rows match the balances exactly; the others exceed one requirement by one, which
    // is enough to refuse the whole price.
    const struct {
        const char* name;
        Price price;
        bool payable;
    } cases[] = {
        {"nothing", Costing({}), true},
        {"all of both", Costing({MoneyPriceItem(SOFT, 40), MoneyPriceItem(HARD, 10)}, 2), true},
        {"a key more", Costing({MoneyPriceItem(SOFT, 41), MoneyPriceItem(HARD, 10)}), false},
        {"a coin more", Costing({MoneyPriceItem(SOFT, 1), MoneyPriceItem(HARD, 11)}), false},
        {"a life more", Costing({MoneyPriceItem(SOFT, 1)}, 3), false},
        {"a currency not held", Costing({MoneyPriceItem(7, 1)}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Prices().CheckCanPayPrice(c.price), c.payable) << c.name;
}

// 50 coins paid at once for real; the display pays them as five parts of 10
// arrive, and the fifth closes the transaction.
TEST_F(MoneyPriceTest, AnAnimatedPriceClosesWhenItsPartsSumToItAndOnlyTheLastOpenOneSyncs)
{
    Hold(HARD, 80);
    const Price fifty = Costing({MoneyPriceItem(HARD, 50)});
    const std::int32_t id = Prices().PayAnimatedPrice(fifty);
    EXPECT_EQ(Money().GetHardCount(), 30);
    EXPECT_EQ(Money().GetFakeHardCount(), 80);
    // Opens a second transaction without going through PayAnimatedPrice. It stays open through the
    // coin parts and so holds back the sync.
    const std::int32_t other = Prices().GetTransactionId(Costing({MoneyPriceItem(SOFT, 5)}));
    EXPECT_EQ(other, id + 1);
    for (int part = 1; part <= 5; ++part) {
        Prices().PayPricePart(MoneyPriceItem(HARD, 10), id);
        // The display falls 70, 60, 50, 40, 30 while the real count has been 30 since the payment.
        EXPECT_EQ(Money().GetFakeHardCount(), 80 - 10 * part);
        EXPECT_EQ(Prices().Transactions().size(), part < 5 ? 2u : 1u) << "part " << part;
    }
    // The other one still open: no sync yet. A stray part lowers the display only.
    Money().ChangeFakeMoneyData(HARD, 7);
    // No open transaction has the id 99, so this part closes nothing.
    Prices().PayPricePart(MoneyPriceItem(HARD, 2), 99);
    EXPECT_EQ(Money().GetFakeHardCount(), 35);
    EXPECT_EQ(Money().GetHardCount(), 30);
    ASSERT_EQ(Prices().Transactions().size(), 1u);
    // Five keys complete the last open transaction, and the sync that follows returns the coin
    // display from 35 to the real 30.
    Prices().PayPricePart(MoneyPriceItem(SOFT, 5), other);
    EXPECT_TRUE(Prices().Transactions().empty());
    EXPECT_EQ(Money().GetFakeHardCount(), 30);
}

TEST_F(MoneyPriceTest, TransactionIdsCountOnAcrossReloadsWhichForgetTheOpenOnes)
{
    const Price one = Costing({MoneyPriceItem(SOFT, 1)});
    EXPECT_EQ(Prices().GetTransactionId(one), 0);
    EXPECT_EQ(Prices().GetTransactionId(one), 1);
    player->ReloadSubcontrollers();
    EXPECT_TRUE(Prices().Transactions().empty());
    // Numbering does not restart with the reload, so a part arriving late under an old id cannot
    // be counted towards a newer price.
    EXPECT_EQ(Prices().GetTransactionId(one), 2);
}

TEST_F(MoneyPriceTest, PricesWithLivesPayTheRealAndThenTheDisplayedLives)
{
    LiveController& lives = *player->Lives;
    // The currency item asks for 0, so the life is all that this price takes.
    const Price life = Costing({MoneyPriceItem(SOFT, 0)}, 1);
    const std::int32_t id = Prices().PayAnimatedPrice(life);
    // Lives start at 5: the real count drops to 4 at once, and the display waits for its part.
    EXPECT_EQ(lives.Count(), 4);
    EXPECT_EQ(lives.FakeData().count, 5);
    Prices().PayPricePart(LivesPriceItem(1), id);
    EXPECT_EQ(lives.FakeData().count, 4);
    // An instant price has no parts to wait for, so both counts go from 4 to 3 in one call.
    Prices().PayInstantPrice(life);
    EXPECT_EQ(lives.Count(), 3);
    EXPECT_EQ(lives.FakeData().count, 3);
}

// A price of the smallest int is paid as the largest gift an int holds, not
// negated past what an int holds.
TEST_F(MoneyPriceTest, APriceOfTheSmallestIntPaysOutTheLargestCount)
{
    LiveController& lives = *player->Lives;
    Hold(HARD, 10);
    // Negating -2147483648 would give 2147483648, one more than an int holds. The gift is held to
    // 2147483647, and adding it to the 10 coins is held to that limit again.
    Prices().PayInstantPrice(Costing({MoneyPriceItem(HARD, INT32_MIN)}));
    EXPECT_EQ(Money().GetHardCount(), MOST);
    EXPECT_EQ(Money().GetFakeHardCount(), MOST);

    Hold(SOFT, 10);
    const std::int32_t id = Prices().PayAnimatedPrice(Costing({MoneyPriceItem(SOFT, INT32_MIN)}, 1));
    Prices().PayPricePart(MoneyPriceItem(SOFT, INT32_MIN), id);
    EXPECT_EQ(Money().GetFakeSoftCount(), MOST);
    // A negative part is a gift as well: the displayed lives stay at 5, while the real count keeps
    // the 4 left by the payment.
    Prices().PayPricePart(LivesPriceItem(INT32_MIN), id);
    EXPECT_EQ(lives.Count(), 4);
    EXPECT_EQ(lives.FakeData().count, 5) << "the displayed lives held to the most";
}

TEST_F(MoneyPriceTest, APriceThatCannotBePaidOpensTheBankForCoinsElseTheKeysWindow)
{
    GameWindowManager windows;
    // The bank opens only online with a ready store.
    TestSupport::UiProcessOnline online;
    TestSupport::UiProcessRoot root;
    Norvellan::Core::PurchasingService purchasing(std::make_unique<TestSupport::UiProcessStore>());
    // The root borrows the service's address, so the service has to stay alive while the prices
    // are shown.
    root.internalData.purchasingService = &purchasing;
    Hold(SOFT, 10);
    Hold(HARD, 10);
    const struct {
        const char* name;
        Price price;
        std::vector<std::string> opened;
    } cases[] = {
        {"coins short, keys enough", Costing({MoneyPriceItem(SOFT, 5), MoneyPriceItem(HARD, 11)}), {"BankWindow"}},
        {"both short", Costing({MoneyPriceItem(SOFT, 11), MoneyPriceItem(HARD, 11)}), {"BankWindow"}},
        {"keys short", Costing({MoneyPriceItem(SOFT, 11), MoneyPriceItem(HARD, 10)}), {"NotEnoughKeysWindow"}},
        {"enough of both", Costing({MoneyPriceItem(SOFT, 10), MoneyPriceItem(HARD, 10)}), {}},
    };
    // The window list keeps growing over the cases, so this index marks where the current case's
    // windows begin.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        Prices().ShowCantPayPrice(c.price, [&done] { ++done; });
        std::vector<std::string> opened;
        for (; seen < windows.Opened().size(); ++seen)
            opened.push_back(windows.Opened()[seen].window);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(done, 0) << "onDone waits for the keys window, and never comes without it";
    }
    // Offline the bank's connection check shows the internet alert instead.
    online.online = false;
    Prices().ShowCantPayPrice(Costing({MoneyPriceItem(HARD, 11)}), {});
    ASSERT_EQ(windows.Opened().size(), seen + 1);
    EXPECT_EQ(windows.Opened().back().window, GameWindowManager::INTERNET_ALERT_WINDOW);
}

} // namespace

} // namespace MoneyPriceControllerTests
