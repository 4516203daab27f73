/*
 * Checks what a price amounts to once its records are read, how it is paid off in parts, and how
 * the control settings replace its money item. Records enter as JSON text, and the sums are read
 * back through GetHard for currency 2 and GetSoft for currency 1. The last group of tests works on
 * the process-wide library list, which has to be loaded before the price is changed and is cleared
 * when the test ends.
 */
#include "Game/Library/Prices/Price.h"

#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Support/IntLimitChanges.h"
#include "Support/LogCapture.h"
#include "Json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace PriceTests {

namespace {

using namespace Norvellan::Game;

std::vector<PriceData> Records(const std::vector<std::string>& texts)
{
    std::vector<PriceData> records;
    for (const auto& text : texts)
        records.push_back(Engine::Json::FromJson<PriceData>(text));
    return records;
}

TEST(PriceTests, RecordsSumPerCurrencyUnderEitherCodeField)
{
    // The code is taken from id or, when that is 0, from _id, so the first two records both have
    // code 1 and sum to 30 + 20 = 50. The records with code -1 and code 2 add nothing, although
    // they carry a count of 99 and 9 lives.
    const Price price(Records({R"({"id":1,"data":{"currency":[{"currencyID":2,"count":30}]}})",
                               R"({"id":0,"_id":1,"data":{"currency":[{"currencyID":2,"count":20}]}})",
                               R"({"id":-1,"_id":-1,"data":{"currency":[{"currencyID":2,"count":99}],"lives":9}})",
                               R"({"id":2,"data":{"currency":[{"currencyID":1,"count":99}]}})",
                               R"({"id":3,"data":{"lives":4}})", R"({"id":3,"data":{"lives":2}})"}));
    ASSERT_EQ(price.moneyPriceItems.size(), 1u);
    EXPECT_EQ(price.GetHard(), 50);
    EXPECT_EQ(price.GetSoft(), 0);
    EXPECT_EQ(price.lives.value, 2); // the later lives record replaces
    EXPECT_TRUE(Price(std::vector<PriceData>{}).IsEmpty());

    // The fallback applies when id is 0 and does not accept a negative _id: 0 with -4 stays 0, 0
    // with 3 gives 3, and 7 with 3 stays 7.
    const auto records = Records({R"({"id":0,"_id":-4})", R"({"id":0,"_id":3})", R"({"id":7,"_id":3})"});
    EXPECT_EQ(records[0].Id(), 0);
    EXPECT_EQ(records[1].Id(), 3);
    EXPECT_EQ(records[2].Id(), 7);
    EXPECT_EQ(records[0].GetCurrencyCount(2), 0);
    // Both fields are written as they were read, so the resolved code is not moved into id on a
    // round trip.
    const std::string written = Engine::Json::ToJson(records[1]);
    EXPECT_NE(written.find(R"("_id":3)"), std::string::npos) << written;
    EXPECT_EQ(Engine::Json::ToJson(Engine::Json::FromJson<PriceData>(written)), written);
}

// Entries of one currency add up to the largest or smallest int instead of
// wrapping round to a price of the other sign.
TEST(PriceTests, RepeatedCurrencyEntriesStopAtTheEndsOfAnInt)
{
    // Five short of each end, so a further 10 passes it. Currency 2 overflows within one record,
    // currency 1 across two.
    const std::string big = std::to_string(INT32_MAX - 5);
    const std::string low = std::to_string(INT32_MIN + 5);
    const Price price(Records({
        R"({"id":1,"data":{"currency":[{"currencyID":2,"count":)" + big + R"(},{"currencyID":2,"count":10}]}})",
        R"({"id":1,"data":{"currency":[{"currencyID":1,"count":)" + low + R"(}]}})",
        R"({"id":1,"data":{"currency":[{"currencyID":1,"count":-10}]}})",
    }));
    EXPECT_EQ(price.GetHard(), INT32_MAX);
    EXPECT_EQ(price.GetSoft(), INT32_MIN);
}

TEST(PriceTests, PaidInPartsUntilEmpty)
{
    Price price(Records({R"({"id":1,"data":{"currency":[{"currencyID":1,"count":10}]}})", R"({"id":3,"data":{"lives":3}})"}));
    // Payment is taken from a clone, and the original is checked afterwards to show that the two
    // share no amounts.
    Price paying = price.Clone();
    for (int i = 0; i < 3; ++i)
        paying.SubstractPricePart(LivesPriceItem(1));
    EXPECT_EQ(paying.lives.value, 0);
    EXPECT_EQ(paying.GetSoft(), 10) << "a lives part never changes a money item";
    // The lives are paid, but 10 of currency 1 are still open. A price is empty once lives and
    // money are both down to 0.
    EXPECT_FALSE(paying.IsEmpty());
    paying.SubstractPricePart(MoneyPriceItem(1, 10));
    EXPECT_TRUE(paying.IsEmpty());
    EXPECT_EQ(price.lives.value, 3);
    EXPECT_EQ(price.GetSoft(), 10);

    TestSupport::LogCapture log;
    // The money item is still in the price at 0, so paying more takes it to -2, and the lives go
    // to -1. Overpaying is not refused: the negative amount is kept and an error is logged.
    paying.SubstractPricePart(MoneyPriceItem(1, 2));
    paying.SubstractPricePart(LivesPriceItem(1));
    EXPECT_EQ(paying.GetSoft(), -2);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Price : ChangeMoneyItem -> CurrencyID : 1, -2"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Price : ChangeLivesItem -> -1"), 1);
}

// Parts and changes at the ends of an int hold there instead of wrapping
// round to a price of the other sign.
TEST(PriceTests, PartsAndChangesStopAtTheEndsOfAnInt)
{
    for (const TestSupport::IntLimitChange& c : TestSupport::INT_LIMIT_CHANGES) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        Price price;
        price.moneyPriceItems.emplace_back(1, c.start);
        price.lives.value = c.start;
        // The Change methods add the signed part, while SubstractPricePart takes it away, so the
        // flag decides which direction a row tests.
        if (c.change) {
            price.ChangeMoneyItem(1, c.part);
            price.ChangeLivesItem(c.part);
        } else {
            price.SubstractPricePart(MoneyPriceItem(1, c.part));
            price.SubstractPricePart(LivesPriceItem(c.part));
        }
        EXPECT_EQ(price.GetSoft(), c.left);
        EXPECT_EQ(price.lives.value, c.left);
    }
}

TEST(PriceTests, PreviewNames)
{
    EXPECT_EQ(MoneyPriceItem(1, 1).GetPreview()->name, "pic_key");
    EXPECT_EQ(MoneyPriceItem(2, 1).GetPreview()->name, "ico_coin_cut");
    EXPECT_EQ(MoneyPriceItem(3, 1).GetPreview()->source, EPreviewSource::SeasonEventCurrency);
    // A price has no picture for currency 4, though a drop of that currency does.
    EXPECT_FALSE(MoneyPriceItem(4, 1).GetPreview());
    EXPECT_EQ(LivesPriceItem(1).GetPreview()->name, "lives");
}

// The library list is a singleton that outlives the test, so the settings loaded here would
// otherwise reach later tests.
class ConverseNpcAdTests : public ::testing::Test {
protected:
    ~ConverseNpcAdTests() override { LibraryList::Instance().ClearData(); }

    void LoadControl(const std::string& adConversion)
    {
        // Called for its effect alone, since the result is dropped: the list exists before
        // ControlLibrary::Instance() is used below.
        LibraryList::Instance();
        _document = LibrariesData::FromJson(R"({"control":{"client":{"adConversion":)" + adConversion + "}}}");
        ControlLibrary::Instance()->Load(*_document);
    }

private:
    // Keeps the parsed document alive for the whole test. The destructor body clears the list
    // before members are destroyed, so the document is released after the libraries have let go of
    // their data.
    std::shared_ptr<LibrariesData> _document;
};

TEST_F(ConverseNpcAdTests, SwitchOnReplacesTheFirstMoneyItemOnce)
{
    LoadControl(R"({"platforms":true,"decorSkinCoef":1,"npcSkinCoef":7})");
    Price price(Records({R"({"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}})"}));
    // The item of 100 in currency 1 becomes one of 7 in currency 2, the amount coming from
    // npcSkinCoef and not from decorSkinCoef. The second call must leave that result alone and not
    // add another item.
    price.ConverseNpcAd();
    price.ConverseNpcAd();
    ASSERT_EQ(price.moneyPriceItems.size(), 1u);
    EXPECT_EQ(price.GetHard(), 7);
    EXPECT_EQ(price.GetSoft(), 0);

    // A price without any money item gets one added, so there need not be an item to replace.
    Price free;
    free.ConverseNpcAd();
    ASSERT_EQ(free.moneyPriceItems.size(), 1u);
    EXPECT_EQ(free.GetHard(), 7);
}

TEST_F(ConverseNpcAdTests, SwitchOffLeavesThePrice)
{
    LoadControl(R"({"platforms":false,"npcSkinCoef":7})");
    Price price(Records({R"({"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}})"}));
    price.ConverseNpcAd();
    EXPECT_EQ(price.GetSoft(), 100);
    EXPECT_EQ(price.GetHard(), 0);
}

} // namespace

} // namespace PriceTests
