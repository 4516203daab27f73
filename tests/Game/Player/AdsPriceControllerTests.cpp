/*
 * Checks how adverts watched towards a price are counted and when that count reaches the save. The
 * fixture keeps one PlayerData and can build a new controller over it, which stands for restarting
 * the game. Transactions are handles got by id: watching an advert goes through the handle to the
 * controller, which updates the saved list and raises its change event. Saved() reads the list
 * back from the data, so the tests see what a restart would find.
 */
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/MarketLibItem.h"
#include "Game/Player/Controllers/AdsPriceController.h"
#include "Game/Player/Data/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace AdsPriceControllerTests {

namespace {

using namespace Norvellan::Game;

class AdsPriceControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A new run over the same save.
    void Start()
    {
        // The old controller is dropped and its in-memory transactions with it, so what the new
        // one knows comes from data. Handles got before a restart are not used after it.
        prices = std::make_unique<AdsPriceController>();
        prices->ReloadData(&data);
        prices->Init();
        // The listener is added after Init and has to be added to each new controller, while the
        // count itself runs on across restarts.
        prices->AddOnInternalDataChanged([this](auto&&...) { ++changes; });
    }
    // Flattens the records to id, price and watched adverts, in saved order, so that one
    // comparison covers the whole list.
    std::vector<std::tuple<std::string, int, int>> Saved() const
    {
        std::vector<std::tuple<std::string, int, int>> saved;
        for (const AdTransaction& t : data.adTransactions)
            saved.emplace_back(t.id, t.price, t.watchedAds);
        return saved;
    }

    PlayerData data;
    std::unique_ptr<AdsPriceController> prices;
    int changes = 0;
};

using Records = std::vector<std::tuple<std::string, int, int>>;

TEST_F(AdsPriceControllerTest, ProgressIsSavedOnlyWhilePartwayAndSurvivesARestart)
{
    // Price 1: the first advert completes it, and it is never saved.
    AdsPriceController::Transaction single = prices->GetTransaction("bank_5", 1, false, false);
    single.WatchAd();
    EXPECT_TRUE(single.Complete());
    EXPECT_TRUE(Saved().empty());

    AdsPriceController::Transaction three = prices->GetTransaction("market_9", 3, false, false);
    EXPECT_TRUE(Saved().empty()) << "saved with its first watched advert";
    three.WatchAd();
    EXPECT_EQ(Saved(), (Records{{"market_9", 3, 1}}));

    Start();
    // The price asked for is 7, but the saved record of 3 wins, so the two adverts watched next
    // complete it.
    AdsPriceController::Transaction again = prices->GetTransaction("market_9", 7, false, false);
    EXPECT_EQ(again.WatchedAds(), 1);
    EXPECT_EQ(again.Price(), 3) << "a found one keeps its stored price";
    again.WatchAd();
    // Two of three adverts are watched here, and one more completes the transaction.
    EXPECT_TRUE(again.AlmostComplete());
    again.WatchAd();
    EXPECT_TRUE(again.Complete());
    EXPECT_TRUE(Saved().empty());
    const int before = changes;
    again.WatchAd();
    EXPECT_EQ(again.WatchedAds(), 3);
    EXPECT_EQ(changes, before) << "a complete one changes nothing";
}

TEST_F(AdsPriceControllerTest, ATempTransactionNeverSavesAndAResetOneWaitsForItsNextAdvert)
{
    // The last argument makes the transaction temporary. Asking twice for the same id gives
    // separate counts, and watching raises no change event.
    AdsPriceController::Transaction temp = prices->GetTransaction("market_7", 3, false, true);
    AdsPriceController::Transaction other = prices->GetTransaction("market_7", 3, false, true);
    temp.WatchAd();
    EXPECT_EQ(temp.WatchedAds(), 1);
    EXPECT_EQ(other.WatchedAds(), 0) << "two new handles, two records";
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(changes, 0);

    AdsPriceController::Transaction saved = prices->GetTransaction("bank_2", 4, false, false);
    saved.WatchAd();
    saved.WatchAd();
    ASSERT_EQ(Saved(), (Records{{"bank_2", 4, 2}}));
    // The third argument asks for a reset: the count returns to 0, the new price 6 replaces 4 and
    // the saved record goes away.
    AdsPriceController::Transaction reset = prices->GetTransaction("bank_2", 6, true, false);
    EXPECT_EQ(reset.WatchedAds(), 0);
    EXPECT_EQ(reset.Price(), 6);
    EXPECT_TRUE(Saved().empty());
    // Still known in this run, and saved again with the next advert.
    EXPECT_EQ(prices->GetTransaction("bank_2", 9, false, false).Price(), 6);
    reset.WatchAd();
    EXPECT_EQ(Saved(), (Records{{"bank_2", 6, 1}}));
}

TEST_F(AdsPriceControllerTest, IdsNameTheBankOrMarketItem)
{
    BankLibItem bank;
    bank.id = 12;
    MarketLibItem market;
    market.id = 7;
    EXPECT_EQ(AdsPriceController::GetId(bank), "bank_12");
    EXPECT_EQ(AdsPriceController::GetId(market), "market_7");
}

} // namespace

} // namespace AdsPriceControllerTests
