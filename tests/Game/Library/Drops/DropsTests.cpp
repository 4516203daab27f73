/*
 * Checks how a reward bundle is built from JSON records, handed out in parts, converted back to
 * records and drawn from as a lootbox. The helpers parse record texts to DropData, a Drops takes
 * them in, and the tests compare its public fields and queries with exact values. There are two
 * ways into a bundle and they differ: records of one id are summed where the kind has amounts,
 * while ready-made items are taken as they are. The lootbox tests share a fixture with a scripted
 * random source, so a test can choose the entry a draw lands on.
 */
#include "Game/Library/Drops/Drops.h"

#include "Support/IntLimitChanges.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedRandom.h"
#include "Json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace DropsTests {

namespace {

using namespace Norvellan::Game;

// Goes through the JSON reader instead of filling the struct by hand, so a field missing from the
// text is also missing from the record. The emptiness and write-back tests depend on that
// difference.
DropData Record(const std::string& text)
{
    return Engine::Json::FromJson<DropData>(text);
}

// Keeps the order of the texts, which matters: a later ticket multiplier replaces an earlier one,
// and records placed before a failing one stay in the bundle.
std::vector<DropData> Records(const std::vector<std::string>& texts)
{
    std::vector<DropData> records;
    for (const auto& text : texts)
        records.push_back(Record(text));
    return records;
}

// Compares the whole message, not a part of it. ADD_FAILURE records the failure without throwing,
// so the catch below does not pick it up, and the caller goes on to check what state the failed
// action left behind. An exception not derived from std::exception passes through to the test
// framework.
template <typename T>
void ExpectThrowsMessage(T&& action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "no failure, expected: " << message;
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

TEST(DropsTests, RecordsMergePerCurrencyButHandedOutPartsStaySeparate)
{
    // Two records for currency 2 become one item of 50 + 25 = 75.
    const auto records = Records({R"({"id":1,"data":{"currency":[{"currencyID":2,"count":50}]}})",
                                  R"({"id":1,"data":{"currency":[{"currencyID":2,"count":25}]}})"});
    Drops merged(records);
    // ASSERT and not EXPECT, because the next lines index the vector and would read past its end
    // if the merge had left it empty.
    ASSERT_EQ(merged.money.size(), 1u);
    EXPECT_EQ(merged.money[0]->id, 2);
    EXPECT_EQ(merged.money[0]->value, 75);

    // Money parts are appended, so 50 and 25 remain two items, and the lookup by currency answers
    // the first of them: 50, not 75. Boost, unlimited boost and infinite lives parts do add up, as
    // the test of the int limits shows.
    Drops parts;
    parts.AddUpDropPart(MoneyDropItem(2, 50));
    parts.AddUpDropPart(MoneyDropItem(2, 25));
    ASSERT_EQ(parts.money.size(), 2u);
    EXPECT_EQ(parts.money[1]->value, 25);
    EXPECT_EQ(parts.GetMoneyDropByCurrencyId(2)->value, 50);
    // An absent currency answers a new empty item that is not added.
    EXPECT_EQ(parts.GetMoneyDropByCurrencyId(3)->value, 0);
    EXPECT_EQ(parts.money.size(), 2u);
}

TEST(DropsTests, EachCodeFillsItsKind)
{
    // Equal boosts are summed both inside one record (1 + 2 = 3) and across records (30 + 15 =
    // 45). Skins have no amount to sum: the repeated decor 8 is dropped, but the repeated
    // character skin is kept as a second entry.
    Drops drops(Records({
        R"({"id":2,"data":{"boost":[{"boostID":4,"count":1},{"boostID":4,"count":2}]}})",
        R"({"id":23,"data":{"unlBoost":[{"boostID":4,"count":30}]}})",
        R"({"id":23,"data":{"unlBoost":[{"boostID":4,"count":15}]}})",
        R"({"id":3,"data":{"lives":2}})",
        R"({"id":5,"data":{"unlLives":60}})",
        R"({"id":7,"data":{"showroomLives":3}})",
        R"({"id":4,"data":{"decorSkin":[{"decor":8},{"decor":8},{"decor":9}]}})",
        R"({"id":6,"data":{"npcSkin":[{"npc":1,"skin":5},{"npc":1,"skin":5}]}})",
        R"({"id":27,"data":{"ticketMultiplier":2}})",
        R"({"id":27,"data":{"ticketMultiplier":3}})",
        R"({"id":3})", // no content adds nothing
    }));
    ASSERT_EQ(drops.boosts.size(), 1u);
    EXPECT_EQ(drops.GetBoostDropCount(4), 3);
    // Asking for a boost that is not in the bundle gives 0 instead of failing, so callers need no
    // check beforehand.
    EXPECT_EQ(drops.GetBoostDropCount(5), 0);
    ASSERT_EQ(drops.unlimitedBoosts.size(), 1u);
    EXPECT_EQ(drops.unlimitedBoosts[0]->value, 45);
    EXPECT_EQ(drops.unlimitedBoosts[0]->type, DropItem::UNLIMITED_BOOST_DROP);
    EXPECT_EQ(drops.lives->value, 2);
    EXPECT_EQ(drops.infiniteLives->value, 60);
    EXPECT_EQ(drops.showroomLives->value, 3);
    EXPECT_EQ(drops.decorSkins, (std::vector<std::int32_t>{8, 9}));
    EXPECT_EQ(drops.npcSkins.size(), 2u);
    EXPECT_EQ(drops.bpTicketMultiplierDrop->value, 3); // replaced, not added
    // boost + unlimited boost + 2 character skins + 2 decor skins + lives, infinite and showroom lives
    EXPECT_EQ(drops.GetAllDropsCount(), 9);
}

// Repeated entries of one kind (a library's reward, a saved drop) add up to
// the largest count, or the smallest, rather than wrapping round.
TEST(DropsTests, RepeatedEntriesStopAtTheEndsOfAnInt)
{
    // Five short of the limit: adding 10 passes it by 5, and adding the same value again passes it
    // by billions, so small and large overflows are both tried.
    const std::string big = std::to_string(INT32_MAX - 5);
    const std::string low = std::to_string(INT32_MIN + 5);
    // Currency and boost overflow within a single record, the other kinds across two records, so
    // both places where amounts are summed are covered. The boost goes the other way, INT32_MIN +
    // 5 - 10, and must hold at the smallest int.
    Drops drops(Records({
        R"({"id":1,"data":{"currency":[{"currencyID":2,"count":)" + big + R"(},{"currencyID":2,"count":10}]}})",
        R"({"id":2,"data":{"boost":[{"boostID":4,"count":)" + low + R"(},{"boostID":4,"count":-10}]}})",
        R"({"id":23,"data":{"unlBoost":[{"boostID":4,"count":)" + big + R"(}]}})",
        R"({"id":23,"data":{"unlBoost":[{"boostID":4,"count":)" + big + R"(}]}})",
        R"({"id":3,"data":{"lives":)" + big + R"(}})",
        R"({"id":3,"data":{"lives":)" + big + R"(}})",
        R"({"id":5,"data":{"unlLives":)" + big + R"(}})",
        R"({"id":5,"data":{"unlLives":)" + big + R"(}})",
        R"({"id":7,"data":{"showroomLives":)" + big + R"(}})",
        R"({"id":7,"data":{"showroomLives":)" + big + R"(}})",
    }));
    ASSERT_EQ(drops.money.size(), 1u);
    EXPECT_EQ(drops.money[0]->value, INT32_MAX);
    EXPECT_EQ(drops.GetBoostDropCount(4), INT32_MIN);
    ASSERT_EQ(drops.unlimitedBoosts.size(), 1u);
    EXPECT_EQ(drops.unlimitedBoosts[0]->value, INT32_MAX);
    EXPECT_EQ(drops.lives->value, INT32_MAX);
    EXPECT_EQ(drops.infiniteLives->value, INT32_MAX);
    EXPECT_EQ(drops.showroomLives->value, INT32_MAX);

    // Parts handed out add up the same way.
    Drops parts;
    // The first pass puts each part into an empty bundle; the second adds to what the first left
    // there and goes past the limit.
    for (int i = 0; i < 2; ++i) {
        parts.AddUpDropPart(BoostDropItem(4, INT32_MAX - 5));
        parts.AddUpDropPart(BoostUnlimitedDropItem(4, INT32_MAX - 5));
        parts.AddUpDropPart(InfiniteLivesDropItem(INT32_MAX - 5));
    }
    EXPECT_EQ(parts.GetBoostDropCount(4), INT32_MAX);
    ASSERT_EQ(parts.unlimitedBoosts.size(), 1u);
    EXPECT_EQ(parts.unlimitedBoosts[0]->value, INT32_MAX);
    EXPECT_EQ(parts.infiniteLives->value, INT32_MAX);
}

TEST(DropsTests, UnknownCodesFailKeepingWhatCameBefore)
{
    Drops drops;
    // The unknown code stands between two lives records. A count of 1 afterwards shows that the
    // first was added and the third was not reached; 2 would mean reading went on after the
    // failure, and 0 that the bundle was rolled back.
    ExpectThrowsMessage(
        [&] {
            drops.AddToDrops(Records({R"({"id":3,"data":{"lives":1}})", R"({"id":9})", R"({"id":3,"data":{"lives":1}})"}));
        },
        "Unknown drop type! id = 9");
    EXPECT_EQ(drops.lives->value, 1);

    // Items are handled in order as well: the lives item goes in, then the tickets item is refused
    // on this path, with 0 as the number in the message.
    std::vector<std::shared_ptr<DropItem>> items = {std::make_shared<LivesDropItem>(4),
                                                    std::make_shared<BPTicketsDropItem>(2)};
    Drops fromItems;
    ExpectThrowsMessage([&] { fromItems.AddDropItemsToDrops(items); }, "Unknown drop item type! id = 0");
    EXPECT_EQ(fromItems.lives, items[0]); // the object itself
}

TEST(DropsTests, ItemsAreTakenAsTheyAreWithoutMerging)
{
    // Both items are of currency 2, so merging them would show up as one item of 11.
    auto coins = std::make_shared<MoneyDropItem>(2, 5);
    auto moreCoins = std::make_shared<MoneyDropItem>(2, 6);
    auto skin = std::make_shared<NpcSkinDropItem>(1, 2);
    Drops drops(std::vector<std::shared_ptr<DropItem>>{coins, moreCoins, skin, std::make_shared<InfiniteLivesDropItem>(30)});
    ASSERT_EQ(drops.money.size(), 2u);
    // Shared pointers compare by address, so this proves that the bundle holds the caller's own
    // object and not an equal copy. A later change to that object is therefore visible through the
    // bundle.
    EXPECT_EQ(drops.money[0], coins);
    EXPECT_EQ(drops.npcSkins[0], skin);
    EXPECT_EQ(drops.infiniteLives->value, 30);

    // A clone owns new counted items but shares the character skins.
    Drops copy = drops.Clone();
    // Both changes are made to the clone. If it shared its counted items with the original, the
    // infinite lives checked below would read 0 there too.
    copy.ChangeMoneyItem(2, -5);
    copy.infiniteLives->value = 0;
    EXPECT_EQ(coins->value, 5);
    EXPECT_EQ(drops.infiniteLives->value, 30);
    EXPECT_EQ(copy.npcSkins[0], skin);
}

TEST(DropsTests, CountsAndListsOfKinds)
{
    // Two lives still count as one entry. A bundle with a single kind converts to one record
    // carrying that kind's code, here 3.
    Drops livesOnly(Records({R"({"id":3,"data":{"lives":2}})"}));
    EXPECT_EQ(livesOnly.GetAllDropsCount(), 1);
    const DropData converted = livesOnly.ConvertToDropData();
    EXPECT_EQ(converted.id, 3);
    EXPECT_EQ(converted.GetLives(), 2);
    EXPECT_FALSE(converted.IsEmpty());

    // Four amounts give four items. The last one exists, with id 4, although its amount is 0, so
    // the size of the money list says nothing about whether there is money to give.
    Drops currencies = Drops::CreateMoneyDrop(1, 2, 3, 0);
    EXPECT_EQ(currencies.money.size(), 4u);
    EXPECT_EQ(currencies.money[3]->id, 4);
    // Three different currencies count as one entry together, unlike skins, which are counted one
    // by one.
    Drops threeCurrencies(Records({R"({"id":1,"data":{"currency":[{"currencyID":1,"count":1},{"currencyID":2,"count":1},{"currencyID":3,"count":1}]}})"}));
    EXPECT_EQ(threeCurrencies.GetAllDropsCount(), 1);

    // The records are given in the order 4, 3, 1, 2, so the ascending ids in the list below come
    // from the conversion and not from the input. The single-record conversion answers the first
    // of that list, the currency.
    Drops mixed(Records({R"({"id":4,"data":{"decorSkin":[{"decor":8}]}})", R"({"id":3,"data":{"lives":1}})",
                         R"({"id":1,"data":{"currency":[{"currencyID":2,"count":4}]}})",
                         R"({"id":2,"data":{"boost":[{"boostID":3,"count":1}]}})"}));
    const auto list = mixed.ConvertToDropDataList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[1].id, 2);
    EXPECT_EQ(list[2].id, 3);
    EXPECT_EQ(list[3].id, 4);
    EXPECT_EQ(mixed.ConvertToDropData().id, 1);
    // Converted records read back into the same bundle.
    Drops again(list);
    EXPECT_EQ(again.ConvertToDropDataList().size(), 4u);
    // Compared as JSON text, which covers the written fields at once and needs no equality
    // operator on the record type.
    EXPECT_EQ(Engine::Json::ToJson(again.ConvertToDropData()), Engine::Json::ToJson(list[0]));

    // This list has an order of its own, with boosts ahead of money, while the converted records
    // put currency ahead of boosts. Code that indexes one list must not assume the order of the
    // other.
    const auto items = mixed.GetAllDropItems();
    ASSERT_EQ(items.size(), 3u); // boost, money, lives; decor skins are not listed
    EXPECT_EQ(items[0]->type, DropItem::BOOST_DROP);
    EXPECT_EQ(items[1]->type, DropItem::CURRENCY_DROP);
    EXPECT_EQ(items[2]->type, DropItem::LIVES_DROP);

    // An empty bundle still converts to a record, with id 0, whereas the list form is simply
    // empty. Getting a record back is therefore no sign that there is a reward.
    EXPECT_EQ(Drops().ConvertToDropData().id, 0);
    EXPECT_TRUE(Drops().ConvertToDropDataList().empty());
}

TEST(DropsTests, EmptinessOfRecordsAndBundles)
{
    // The arrays are present but have no entries, and the counts are present as zero. This is the
    // form that counts as empty.
    const std::string allEmpty
        = R"({"id":1,"data":{"currency":[],"boost":[],"unlBoost":[],"decorSkin":[],"npcSkin":[],"lives":0,"unlLives":0,"showroomLives":0,"ticketMultiplier":0}})";
    EXPECT_TRUE(Record(allEmpty).IsEmpty());
    DropData withBoost = Record(allEmpty);
    // Reaching through the pointer-like field works because the text above gave an array, though
    // an empty one. In a record without unlBoost there would be nothing to push into.
    withBoost.data.unlBoost->push_back({4, 600});
    EXPECT_FALSE(withBoost.IsEmpty());
    EXPECT_EQ(withBoost.GetBoostUnlimitedDuration(4), 600);
    // The currency array is left out here, while the four other arrays are present and empty.
    EXPECT_FALSE(Record(R"({"id":1,"data":{"boost":[],"unlBoost":[],"decorSkin":[],"npcSkin":[]}})").IsEmpty())
        << "an absent array is not empty";

    EXPECT_TRUE(Drops().IsEmpty());
    // The bundle holds four money items of amount 0, so emptiness is decided by the amounts and
    // not by the size of the list.
    Drops drops = Drops::CreateMoneyDrop(0, 0, 0, 0);
    EXPECT_TRUE(drops.IsEmpty());
    drops.AddNpcSkin(1, 2); // character skins are not looked at
    EXPECT_TRUE(drops.IsEmpty());
    drops.AddTicketDrop(1);
    EXPECT_FALSE(drops.IsEmpty());
}

TEST(DropsTests, PartsHandedOutAreSubtractedAndNegativesLogged)
{
    Drops drops(Records({R"({"id":1,"data":{"currency":[{"currencyID":2,"count":10}]}})",
                         R"({"id":2,"data":{"boost":[{"boostID":3,"count":2}]}})", R"({"id":3,"data":{"lives":1}})"}));
    // 10 - 4 leaves 6, while the boost and the lives are used up exactly. An item that reaches 0
    // stays in its list, which is why boosts[0] can still be read afterwards and taken below zero
    // further down.
    drops.SubstractDropPart(MoneyDropItem(2, 4));
    drops.SubstractDropPart(BoostDropItem(3, 2));
    drops.SubstractDropPart(LivesDropItem(1));
    drops.SubstractDropPart(InfiniteLivesDropItem(9)); // ignored
    EXPECT_EQ(drops.money[0]->value, 6);
    EXPECT_TRUE(drops.boosts[0]->value == 0 && drops.lives->value == 0);

    // Starts capturing after the ordinary subtractions, so the counts below belong to the two
    // changes that go negative: 6 - 7 = -1 for the currency and 0 - 1 = -1 for the boost. The
    // negative amount is kept and logged, not raised to 0.
    TestSupport::LogCapture log;
    drops.ChangeMoneyItem(2, -7);
    drops.ChangeBoostsItem(3, -1);
    EXPECT_EQ(drops.money[0]->value, -1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Drops : ChangeMoneyItem -> CurrencyID : 2, -1"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Drops : ChangeBoostItem -> BoostID : 3, -1"), 1);
}

TEST(DropsTests, PartsAndChangesStopAtTheEndsOfAnInt)
{
    // Each row gives a start value, a part and the value that must be left. The change flag picks
    // the route: the Change methods add the signed amount, while SubstractDropPart takes the part
    // away. The price tests run through the same table, so both classes are held to the same
    // limits.
    for (const TestSupport::IntLimitChange& c : TestSupport::INT_LIMIT_CHANGES) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        Drops drops(Records({R"({"id":1,"data":{"currency":[{"currencyID":2,"count":1}]}})",
                             R"({"id":2,"data":{"boost":[{"boostID":3,"count":1}]}})"}));
        drops.money[0]->value = c.start;
        drops.boosts[0]->value = c.start;
        // No record gave any lives, yet they can be written to at once, since a new bundle already
        // owns a lives item. Money and boosts have no such default, so the records above had to
        // create them.
        drops.lives->value = c.start;
        if (c.change) {
            drops.ChangeMoneyItem(2, c.part);
            drops.ChangeBoostsItem(3, c.part);
            drops.ChangeLivesItem(c.part);
        } else {
            drops.SubstractDropPart(MoneyDropItem(2, c.part));
            drops.SubstractDropPart(BoostDropItem(3, c.part));
            drops.SubstractDropPart(LivesDropItem(c.part));
        }
        EXPECT_EQ(drops.money[0]->value, c.left);
        EXPECT_EQ(drops.boosts[0]->value, c.left);
        EXPECT_EQ(drops.lives->value, c.left);
    }
}

TEST(DropsTests, HardCurrencyEntriesAreSeparated)
{
    // Entries of currency 2 become one item each, in record order, so 5 and 7 are not merged to
    // 12. The entry of currency 1 between them is left out.
    const auto items = Drops::CreateSeparateHardCurrencyMoneyDropItems(Record(
        R"({"id":1,"data":{"currency":[{"currencyID":2,"count":5},{"currencyID":1,"count":9},{"currencyID":2,"count":7}]}})"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->value, 5);
    EXPECT_EQ(items[1]->value, 7);
}

TEST(DropsTests, PreviewNames)
{
    // Some items have no preview, and reading a name through an empty result would be undefined.
    // The lambda turns that case into a text, so both cases can be compared the same way.
    auto name = [](const DropItem& item) { return item.GetPreview() ? item.GetPreview()->name : std::string("<none>"); };
    // A single 0 is put in front of the boost number whatever its length: 12 gives boost_012 and 3
    // gives boost_03. Counted and unlimited boosts use the same naming.
    EXPECT_EQ(name(BoostDropItem(12, 1)), "boost_012");
    EXPECT_EQ(name(BoostUnlimitedDropItem(3, 60)), "boost_03");
    EXPECT_EQ(name(MoneyDropItem(1, 1)), "ico_key_big");
    EXPECT_EQ(name(MoneyDropItem(2, 1)), "ico_01_01");
    EXPECT_EQ(name(MoneyDropItem(5, 1)), "ico_medal");
    EXPECT_EQ(name(MoneyDropItem(9, 1)), "<none>");
    // For currencies 3 and 4 the test fixes where the picture comes from and leaves its name open.
    EXPECT_EQ(MoneyDropItem(3, 1).GetPreview()->source, EPreviewSource::SeasonEventCurrency);
    EXPECT_EQ(MoneyDropItem(4, 1).GetPreview()->source, EPreviewSource::ShowroomEventCurrency);
    EXPECT_EQ(name(LivesDropItem(1)), "ico_heart_1");
    EXPECT_EQ(name(InfiniteLivesDropItem(1)), "ico_unlimited_heart");
    // The whole picture is compared here, so a change of source fails the test as well as a change
    // of name.
    EXPECT_EQ(*AutoEventLivesDropItem(1).GetPreview(), (PreviewPicture{EPreviewSource::ShowroomUi, "ico_credit_card", {}}));
    EXPECT_EQ(*BPTicketsDropItem(1).GetPreview(), (PreviewPicture{EPreviewSource::ShowroomUi, "ico_ticket", {}}));
    EXPECT_EQ(name(BPTicketMultiplierDropItem(2)), "<none>");
    EXPECT_EQ(name(DecorSkinDropItem(5)), "<none>"); // until loaded
}

// Each test gets a new fixture and with it a new random source, so scripted numbers and recorded
// bounds do not carry over. The source is never passed to a bundle; the draws find it because it
// exists while they run.
class LootboxDrawTests : public ::testing::Test {
protected:
    TestSupport::ScriptedRandom random;
};

TEST_F(LootboxDrawTests, DrawPicksTheEntryWhoseRunningWeightReachesTheDraw)
{
    const auto records = Records({R"({"id":18,"data":{"boostsCategory":[{"weight":1,"boostID":1,"count":1},{"weight":3,"boostID":2,"count":1}]}})"});
    // The running weights are 1 after the first entry and 1 + 3 = 4 after the second. A draw of 1
    // reaches the first entry; 2, 3 and 4 pass it and reach the second, which makes the chances 1
    // in 4 and 3 in 4.
    for (const auto& [r, boost] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 2}, {4, 2}}) {
        Drops drops(records);
        ASSERT_EQ(drops.GetLootboxRewardsWeight(), 4);
        random.ints = {r};
        Drops& result = drops.GetLootboxReward();
        // The draw adds its reward to the same bundle and returns a reference to it, not a new
        // bundle.
        EXPECT_EQ(&result, &drops);
        ASSERT_EQ(drops.boosts.size(), 1u) << r;
        EXPECT_EQ(drops.boosts[0]->id, boost) << r;
    }
    // The upper bound is exclusive: a total weight of 4 is asked for as 1 to 5, so that 4 itself
    // can come up.
    EXPECT_EQ(random.intBounds.back(), std::make_pair(1, 5));
}

// Weights that add up past an int draw within what an int holds, and every
// entry can still be reached.
TEST_F(LootboxDrawTests, WeightsAddingUpPastAnIntDrawWithoutWrapping)
{
    // The true total is 4,000,000,000, above the int limit of 2,147,483,647, so the reported
    // weight stops at that limit.
    const auto records = Records({R"({"id":18,"data":{"boostsCategory":[{"weight":2000000000,"boostID":1,"count":1},)"
                                  R"({"weight":2000000000,"boostID":2,"count":1}]}})"});
    // The first number equals the first entry's weight and must still pick it; one more must pick
    // the second. In a plain int the running weight would have wrapped to a negative number by
    // then, and the second entry would not be reached.
    for (const auto& [r, boost] : std::vector<std::pair<int, int>>{{2'000'000'000, 1}, {2'000'000'001, 2}}) {
        Drops drops(records);
        ASSERT_EQ(drops.GetLootboxRewardsWeight(), std::numeric_limits<std::int32_t>::max());
        random.ints = {r};
        drops.GetLootboxReward();
        ASSERT_EQ(drops.boosts.size(), 1u) << r;
        EXPECT_EQ(drops.boosts[0]->id, boost) << r;
        // The upper bound is normally the total plus one, but here the total is already the
        // largest int, so the bound stays at that value.
        EXPECT_EQ(random.intBounds.back(), std::make_pair(1, std::numeric_limits<std::int32_t>::max()));
    }
}

TEST_F(LootboxDrawTests, DrawingTwiceFromOneBundleAddsUpWithoutChangingTheEntry)
{
    // No number is scripted: with one entry of weight 1, the range holds nothing but 1.
    Drops drops(Records({R"({"id":18,"data":{"boostsCategory":[{"weight":1,"boostID":1,"count":2}]}})"}));
    drops.GetLootboxReward();
    drops.GetLootboxReward();
    EXPECT_EQ(drops.GetBoostDropCount(1), 4);
    Drops fresh(Records({R"({"id":18,"data":{"boostsCategory":[{"weight":1,"boostID":1,"count":2}]}})"}));
    // The new bundle takes over the entries that were already drawn from twice. Had a draw handed
    // out the entry's own item and then added to it, the stored amount would have grown, and this
    // draw would give more than 2.
    fresh.lootboxDrop = drops.lootboxDrop;
    fresh.GetLootboxReward();
    EXPECT_EQ(fresh.GetBoostDropCount(1), 2);
}

TEST_F(LootboxDrawTests, EveryCategoryKindGivesItsReward)
{
    // Six category kinds, one entry each; boosts, code 18, are covered by the draws above.
    Drops drops(Records({
        R"({"id":17,"data":{"currencyCategory":[{"weight":1,"currencyID":2,"count":7}]}})",
        R"({"id":24,"data":{"unlBoostsCategory":[{"weight":1,"boostID":3,"count":30}]}})",
        R"({"id":19,"data":{"infLivesCategory":[{"weight":1,"duration":15}]}})",
        R"({"id":20,"data":{"npcSkinsCategory":[{"weight":1,"npcID":4,"skinID":6}]}})",
        R"({"id":21,"data":{"decorCategory":[{"weight":1,"decorID":11}]}})",
        R"({"id":22,"data":{"ticketsCategory":[{"weight":1,"count":5}]}})",
    }));
    ASSERT_EQ(drops.lootboxDrop.size(), 6u);
    // Each entry weighs 1, so the running weights are 1 to 6 and draw r lands on the r-th record;
    // r = 3 gives the infinite lives of 15. This also needs the entries to stay in the bundle
    // after a draw, or the later numbers would hit the wrong entry or none.
    for (int r = 1; r <= 6; ++r) {
        random.ints.push_back(r);
        drops.GetLootboxReward();
    }
    EXPECT_EQ(drops.GetMoneyDropByCurrencyId(2)->value, 7);
    EXPECT_EQ(drops.unlimitedBoosts.at(0)->value, 30);
    EXPECT_EQ(drops.infiniteLives->value, 15);
    ASSERT_EQ(drops.npcSkins.size(), 1u);
    EXPECT_EQ(drops.npcSkins[0]->npc, 4);
    EXPECT_EQ(drops.npcSkins[0]->skin, 6);
    EXPECT_EQ(drops.decorSkins, std::vector<std::int32_t>{11});
    EXPECT_EQ(drops.tickets->value, 5);
}

TEST_F(LootboxDrawTests, NothingToReachFails)
{
    Drops none;
    ExpectThrowsMessage([&] { none.GetLootboxReward(); }, "Random value grater than all drops weight!");
    // An entry of weight 0 leaves the running weight at 0, and the smallest draw is 1, so it is
    // not reached. The failure is the same as for a bundle without entries.
    Drops zeroWeights(Records({R"({"id":22,"data":{"ticketsCategory":[{"weight":0,"count":5}]}})"}));
    ExpectThrowsMessage([&] { zeroWeights.GetLootboxReward(); }, "Random value grater than all drops weight!");
}

TEST(DropDataTests, CategoryAndRoundTrip)
{
    // The data text is the inner object alone; the loop wraps it in a record whose id is always 0,
    // so the category has to come from the arrays and not from the code.
    struct Case {
        const char* data;
        DropCategory category;
    };
    // Several rows fill two arrays to fix which one wins: currency before boosts, unlimited boosts
    // and character skins before decor, and decor before infinite lives. An empty array is passed
    // over, as the third row shows. A currency entry is split further by its id, 1 giving Keys and
    // 2 giving Money.
    for (const Case& c : {
             Case{R"({"currencyCategory":[{"weight":1,"currencyID":1,"count":1}],"boostsCategory":[{"weight":1}]})", DropCategory::Keys},
             Case{R"({"currencyCategory":[{"weight":1,"currencyID":2,"count":1}]})", DropCategory::Money},
             Case{R"({"currencyCategory":[],"boostsCategory":[{"weight":1}]})", DropCategory::Boosts},
             Case{R"({"unlBoostsCategory":[{"weight":1}],"decorCategory":[{"weight":1}]})", DropCategory::UnlBoosts},
             Case{R"({"npcSkinsCategory":[{"weight":1}],"decorCategory":[{"weight":1}]})", DropCategory::NpcSkins},
             Case{R"({"decorCategory":[{"weight":1}],"infLivesCategory":[{"weight":1}]})", DropCategory::Decor},
             Case{R"({"infLivesCategory":[{"weight":1}]})", DropCategory::InfLives},
             Case{R"({"ticketsCategory":[{"weight":1}]})", DropCategory::Tickets},
         })
        EXPECT_EQ(Record(std::string(R"({"id":0,"data":)") + c.data + "}").GetCategory(), c.category) << c.data;

    const DropData full = Record(
        R"({"id":1,"data":{"currency":[{"currencyID":2,"count":3}],"boost":[],"unlBoost":[],"lives":1,"showroomLives":2,"unlLives":3,"decorSkin":[],"npcSkin":[],"weight":4,"currencyCategory":[],"boostsCategory":[],"unlBoostsCategory":[],"infLivesCategory":[],"npcSkinsCategory":[],"decorCategory":[],"ticketsCategory":[],"ticketMultiplier":5}})");
    // The text is written, read and written again, and the two outputs are compared. Comparing
    // with the literal above would also test its field order and spacing.
    const std::string written = Engine::Json::ToJson(full);
    EXPECT_EQ(Engine::Json::ToJson(Record(written)), written);
    EXPECT_EQ(full.GetCurrencyCount(2), 3);
    // A currency without an entry counts as 0.
    EXPECT_EQ(full.GetCurrencyCount(1), 0);
    EXPECT_EQ(full.Weight(), 4);
    // An absent array stays absent when written back.
    EXPECT_EQ(Engine::Json::ToJson(Record(R"({"id":3,"data":{"lives":1}})")).find("\"currency\":[]"), std::string::npos);
}

} // namespace

} // namespace DropsTests
