/*
 * Checks the lookups and choices of the library sections that make offers to the player: bank,
 * market, rewards, adverts, daily items, rate windows and a few small ones. The fixture starts a
 * whole player world first and then loads a test's own JSON over every library, with markers in
 * the text replaced by audience rules the player does or does not meet. The tests then ask the
 * library instances for an item and compare ids, so each document is laid out to make a wrong rule
 * pick a different id. Where a refusal is also logged, the log is captured and counted.
 */
#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/BankTypeLibrary.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/FtueLibrary.h"
#include "Game/Library/Catalogues/MarketLibrary.h"
#include "Game/Library/Catalogues/NotificationLibrary.h"
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"
#include "Game/Library/Catalogues/RewardLibrary.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Catalogues/TutorialLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OfferSectionsTests {

namespace {

using namespace Norvellan::Game;

// Audiences: the player starts at level 1.
constexpr const char* IN = R"([{"data":{"level":{"min":1,"max":5}}}])";
// No player at level 1 falls into 50 to 60, so an item with this audience must be passed over.
constexpr const char* OUT = R"([{"data":{"level":{"min":50,"max":60}}}])";

// The markers stand unquoted in the documents, so the text becomes valid JSON only after this
// step. Searching again from the start ends because neither replacement contains a marker.
std::string Sub(std::string text)
{
    for (auto [from, to] : {std::pair<const char*, const char*>{"$IN", IN}, {"$OUT", OUT}})
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, std::string_view(from).size(), to);
    return text;
}

// The player is started with the shipped library; each test then loads its
// own document over it.
class OfferSectionsTests : public TestSupport::PlayerWorld {
protected:
    // The world must be set up and started before a test loads its document, or the shipped
    // library would not lie beneath it.
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
    }
    void Load(const std::string& text)
    {
        // Kept in a member so that the document lives on after Load returns, until the next Load
        // replaces it.
        _document = LibrariesData::FromJson(Sub(text));
        // Every library in the list gets the document, also those whose section it does not
        // contain.
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*_document);
    }
    std::shared_ptr<LibrariesData> _document;
};

TEST_F(OfferSectionsTests, BankValidationNamesEachFaultWithTheItemId)
{
    TestSupport::LogCapture log;
    // Types 16 and 17 are held to stricter rules than type 3. Item 4 has a drop without a
    // character skin, item 5 has that fault and an empty identifier, item 6 has no drop at all.
    // Item 7 lacks a drop too, but its type does not need one.
    auto document = LibrariesData::FromJson(R"({"bank":[
        {"id":4,"type":16,"identificator":"a","drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]},
        {"id":5,"type":16,"identificator":"","drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]},
        {"id":6,"type":17,"identificator":"b"},
        {"id":7,"type":3,"identificator":"c"}]})");
    // The document is handed over directly and never loaded into the libraries. Checking goes on
    // after the first fault, since items 4, 5 and 6 are all reported, item 5 twice.
    EXPECT_FALSE(BankLibrary::Instance()->TestDataValidity(*document));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Банк id: 4. Нет скина перса в дропе!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Банк id: 5. Нет скина перса в дропе!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Банк id: 5. Идентификатор не заполнен!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Банк id: 6. Дроп не заполнен!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Банк id: 7."), 0);

    auto valid = LibrariesData::FromJson(R"({"bank":[{"id":1,"type":3,"identificator":"c"}]})");
    EXPECT_TRUE(BankLibrary::Instance()->TestDataValidity(*valid));
}

TEST_F(OfferSectionsTests, BankMarketAndRewardLookups)
{
    Load(R"({"bundle":[{"id":40,"title":"market_pack"}],
        "bank":[{"id":1,"identificator":"gems","type":3},{"id":2,"identificator":"gems","type":5},
                {"id":3,"identificator":"coins","type":3}],
        "bankType":[{"id":16,"displayVariant":2,"incompatibility":[3,5]}],
        "market":[{"id":1,"bundle":40},{"id":2,"drop":[{"id":2,"data":{"boost":[{"boostID":4,"count":1}]}}]},
                  {"id":3,"bundle":40}],
        "reward":[{"id":1,"type":"return","targeting":$OUT},{"id":2,"type":"email"},
                  {"id":3,"type":"return","targeting":$IN},{"id":4,"type":"Return"}]})");
    BankLibrary& bank = *BankLibrary::Instance();
    // Items 1 and 2 share this identifier; the first in the document wins.
    EXPECT_EQ(bank.GetItemByStoreId("gems")->id, 1);
    EXPECT_EQ(bank.GetItemByStoreId("none"), nullptr);
    // Items 1 and 3 carry type 3, the number behind MostPopular here, and they come back in
    // document order.
    const auto offers = bank.GetItemsByType(BankType::MostPopular);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1]->id, 3);
    EXPECT_EQ(BankTypeLibrary::Instance()->GetItem(BankType::NpcSkinConversion)->incompatibility.size(), 2u);

    MarketLibrary& market = *MarketLibrary::Instance();
    EXPECT_EQ(market.GetItemWithBoostDrop(4)->id, 2);
    EXPECT_EQ(market.GetItemWithBoostDrop(5), nullptr);
    // Items 1 and 3 both name package 40. The single lookup takes the first, the list below
    // returns both. Item 2 names no package, and asking for 0 must not find it.
    EXPECT_EQ(market.GetItemByBundle(40)->id, 1);
    EXPECT_EQ(market.GetItemsByBundle(40).size(), 2u);
    EXPECT_EQ(market.GetItemByBundle(0), nullptr) << "an unknown package is none, not id 0";

    RewardLibrary& rewards = *RewardLibrary::Instance();
    // Item 1 counts although its audience excludes the player, because this lookup goes by type
    // alone. Item 4 is spelled with a capital and stays out.
    EXPECT_EQ(rewards.GetItemsByType("return").size(), 2u) << "the kind is compared exactly";
    // The audience is checked here, so item 1 is skipped and item 3 is the first that fits.
    EXPECT_EQ(rewards.GetItemByTargeting("return")->id, 3);
    Load(R"({"reward":[{"id":1,"type":"return","targeting":$OUT},{"id":2,"type":"email"}]})");
    EXPECT_EQ(RewardLibrary::Instance()->GetItemByTargeting("return"), nullptr);
}

// The sequence and package orders hold for values of any size and sign,
// however far apart.
TEST(BankAndMarketOrder, HoldsForFarApartValues)
{
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    // Comparing by subtraction would break on these pairs: 2,000,000,000 - (-2,000,000,000) is
    // 4,000,000,000, beyond a 32-bit integer. For -1 and the maximum only one direction overflows,
    // which is why both argument orders are tested below.
    const std::pair<std::int32_t, std::int32_t> belowAbove[]
        = {{1, 2}, {-5, 3}, {-2'000'000'000, 2'000'000'000}, {MIN, MAX}, {MIN, 1}, {-1, MAX}, {MAX - 1, MAX}};
    for (const auto& [low, high] : belowAbove) {
        BankLibItem lowBank;
        BankLibItem highBank;
        // Both keys get the same value, so one pair of items serves the sequence and the package
        // comparison.
        lowBank.sequence = lowBank.bundle = low;
        highBank.sequence = highBank.bundle = high;
        MarketLibItem lowMarket;
        MarketLibItem highMarket;
        lowMarket.bundle = low;
        highMarket.bundle = high;
        SCOPED_TRACE(std::to_string(low) + " below " + std::to_string(high));
        EXPECT_LT(BankLibItem::CompareBySequence(lowBank, highBank), 0);
        EXPECT_GT(BankLibItem::CompareBySequence(highBank, lowBank), 0);
        EXPECT_LT(BankLibItem::CompareByBundleId(lowBank, highBank), 0);
        EXPECT_GT(BankLibItem::CompareByBundleId(highBank, lowBank), 0);
        EXPECT_LT(MarketLibItem::CompareByBundleId(lowMarket, highMarket), 0);
        EXPECT_GT(MarketLibItem::CompareByBundleId(highMarket, lowMarket), 0);
        EXPECT_EQ(BankLibItem::CompareBySequence(highBank, highBank), 0);
        EXPECT_EQ(MarketLibItem::CompareByBundleId(lowMarket, lowMarket), 0);
    }
}

TEST_F(OfferSectionsTests, AudienceChoicesPickByOrderAndPriority)
{
    Load(R"({"advTargeting":[{"id":1,"type":2,"order":3},{"id":2,"type":2,"order":5},{"id":3,"type":2,"order":9,"targeting":$OUT},
                             {"id":4,"type":7,"order":5},{"id":5,"type":7,"order":5}],
        "daily":[{"id":1,"priority":1},{"id":2,"priority":4},{"id":3,"priority":4},{"id":4,"priority":8,"targeting":$OUT}],
        "traffic":[{"id":1},{"id":2,"targeting":$OUT},{"id":3,"targeting":$IN}],
        "rateWindow":[{"id":1,"order":2,"showTrigger":[{"triggerType":"winLevel","value":"1"}]},
                      {"id":2,"order":1,"showTrigger":[{"triggerType":"winLevel","value":"1"}]},
                      {"id":3,"order":0,"showTrigger":[{"triggerType":"winLevel","value":"1"}],"showTargeting":[{"targeting":$IN},{"targeting":$OUT}]},
                      {"id":4,"order":0,"showTrigger":[{"triggerType":"completeQuest","value":"1"},{"triggerType":"winLevel","value":"x"}]}]})");
    AdvTargetingLibrary& adverts = *AdvTargetingLibrary::Instance();
    // Item 3 has the highest order, 9, but the wrong audience, so 5 wins over 3. The variant
    // without a check returns item 3.
    EXPECT_EQ(adverts.GetItemByTargeting(2)->id, 2);
    EXPECT_EQ(adverts.GetItemByTargetingNoCheck(2)->id, 3);
    EXPECT_EQ(adverts.GetItemByTargeting(7)->id, 4) << "a tie keeps the first";
    EXPECT_EQ(adverts.GetItemByTargeting(1), nullptr);
    // Item 4 with priority 8 is out of the audience. Items 2 and 3 tie at 4 and the earlier one is
    // taken.
    EXPECT_EQ(DailyLibrary::Instance()->GetHighPriorityItemWithTargeting()->id, 2);
    // Item 1 has no audience and comes first, yet item 3, whose audience fits, is preferred.
    EXPECT_EQ(TrafficLibrary::Instance()->GetItemWithTargeting()->id, 3);
    // Here the lower order wins, the reverse of the adverts. Item 3 has order 0 but one of its two
    // audiences excludes the player, and all must fit. Item 4 also has order 0, but its winLevel
    // value "x" is not a number. That leaves item 2 with order 1.
    EXPECT_EQ(RateUsWindowLibrary::Instance()->GetSuitableItem("winLevel")->id, 2);
    EXPECT_EQ(RateUsWindowLibrary::Instance()->GetSuitableItem("completeQuest"), nullptr);
    player->GetData()->levels.currentLevelOrder = 2;
    // The trigger value 1 has to equal the current level order; it is not a minimum that level 2
    // would also meet.
    EXPECT_EQ(RateUsWindowLibrary::Instance()->GetSuitableItem("winLevel"), nullptr);
}

TEST_F(OfferSectionsTests, AudienceChoicesPassOverRulesThatDoNotRead)
{
    // In each section the item with rules that do not read would otherwise win.
    constexpr std::string_view document
        = R"({"advTargeting":[{"id":1,"type":2,"order":3},{"id":2,"type":2,"order":9,"targeting":$BAD}],
        "daily":[{"id":1,"priority":1},{"id":2,"priority":8,"targeting":$BAD}],
        "traffic":[{"id":1},{"id":2,"targeting":$BAD}],
        "reward":[{"id":1,"type":"letter","targeting":$BAD},{"id":2,"type":"letter"}],
        "rateWindow":[{"id":1,"order":2,"showTrigger":[{"triggerType":"winLevel","value":"1"}]},
                      {"id":2,"order":1,"showTrigger":[{"triggerType":"winLevel","value":"1"}],"showTargeting":[{"targeting":$BAD}]}],
        "decor":[{"id":1}],
        "decorSkins":[{"id":1,"decorId":1,"systemId":"State_1","bundleId":1,
                       "paidSettings":{"isPaid":true,"paidData":{"targeting":$BAD,"paidMethod":{"type":"coins"}}}}]})";
    // Three kinds of wrong shape: a text, an object where a list is expected, and a list whose
    // entry is not an object.
    for (const std::string_view rules : {R"("all")", R"({"data":{}})", "[1]"}) {
        SCOPED_TRACE(rules);
        std::string text(document);
        for (std::size_t at = text.find("$BAD"); at != std::string::npos; at = text.find("$BAD"))
            text.replace(at, 4, rules);
        Load(text);
        // Captured anew in each pass and only after Load, so the count at the end covers just the
        // six lookups below.
        TestSupport::LogCapture log;
        // Declared outside the guarded block so that the results can still be checked after it.
        const AdvTargetingLibItem* advert = nullptr;
        const DailyLibItem* daily = nullptr;
        const TrafficLibItem* traffic = nullptr;
        const RewardLibItem* reward = nullptr;
        const RateUsWindowLibItem* rateUs = nullptr;
        std::vector<DecorSkinLibItem*> paidSkins;
        ASSERT_NO_THROW({
            advert = AdvTargetingLibrary::Instance()->GetItemByTargeting(2);
            daily = DailyLibrary::Instance()->GetHighPriorityItemWithTargeting();
            traffic = TrafficLibrary::Instance()->GetItemWithTargeting();
            reward = RewardLibrary::Instance()->GetItemByTargeting("letter");
            rateUs = RateUsWindowLibrary::Instance()->GetSuitableItem("winLevel");
            paidSkins = DecorSkinLibrary::Instance()->EnumerateAvailablePaidSkinsForDecor(1);
        });
        // Stops the test before a null result is dereferenced.
        ASSERT_TRUE(advert && daily && traffic && reward && rateUs);
        EXPECT_EQ(advert->id, 1);
        EXPECT_EQ(daily->id, 1);
        EXPECT_EQ(traffic->id, 1);
        EXPECT_EQ(reward->id, 2);
        EXPECT_EQ(rateUs->id, 1);
        // Unreadable rules hide the paid skin; they are not taken as an audience of everyone.
        EXPECT_TRUE(paidSkins.empty());
        // One message for each of the six sections, each holding one item with bad rules.
        EXPECT_EQ(log.Count(Engine::LogType::Error, "audience rules do not read"), 6);
    }
}

TEST_F(OfferSectionsTests, SmallSectionLookups)
{
    Load(R"({"boost":[{"id":37,"properties":[{"value":2,"field":"power"},{"value":5,"field":"turns"}]},{"id":4}],
        "ftue":[{"id":1,"placeId":3,"place":9}],
        "notificationMobile":[{"id":1,"name":"lives_full"},{"id":2,"name":"lives_full"}],
        "tutorial":[{"id":87,"triggerId":13,"triggerValue":"12"},{"id":88,"triggerId":1,"triggerValue":"14"}]})");
    BoostLibItem* jet = BoostLibrary::Instance()->GetItem(BoostLibrary::ID_JET);
    // The id is padded to three digits in the file name, so 37 becomes 037.
    EXPECT_EQ(jet->ImagePath(), "boost_037.png");
    // The value is found by the field name "turns", not by position, since "power" comes first. A
    // boost without properties has 0 turns.
    EXPECT_EQ(jet->GetTurns(), 5);
    EXPECT_EQ(BoostLibrary::Instance()->GetItem(4)->GetTurns(), 0);

    TestSupport::LogCapture log;
    FtueLibrary& ftue = *FtueLibrary::Instance();
    EXPECT_EQ(ftue.GetFtueItemByPlaceId(3)->id, 1);
    EXPECT_EQ(ftue.GetFtueItemByPlace(9)->id, 1);
    EXPECT_EQ(ftue.GetFtueItemByPlaceId(0), nullptr);
    EXPECT_EQ(ftue.GetFtueItemByPlace(0), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "No ftue"), 0) << "0 asks for nothing";
    EXPECT_EQ(ftue.GetFtueItemByPlaceId(4), nullptr);
    // Information lines exist only in builds with logging.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "No ftue with id: 4"), Norvellan::Core::Debug::LOG_ENABLED ? 1 : 0);

    // Two items share the name and the first is returned; the next check shows that case matters.
    EXPECT_EQ(NotificationLibrary::Instance()->GetItemByIdentifier("lives_full")->id, 1);
    EXPECT_EQ(NotificationLibrary::Instance()->GetItemByIdentifier("Lives_full"), nullptr);
    // The level is given as a number and stored as the text "12". Level 14 has an entry too, but
    // under trigger 1 instead of 13, so the value alone is not enough.
    EXPECT_TRUE(TutorialLibrary::Instance()->HasOptionalM3TutorialOnLevelStart(12));
    EXPECT_FALSE(TutorialLibrary::Instance()->HasOptionalM3TutorialOnLevelStart(14));
}

} // namespace

} // namespace OfferSectionsTests
