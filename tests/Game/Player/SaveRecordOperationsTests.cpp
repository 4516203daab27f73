/*
 * Exercises the records of the player's save as plain data, with no player or offers manager
 * running. Most tests build a record by hand or read it from a short JSON text, call the record's
 * own operations and compare the fields; several send the record through ToJson and FromJson to
 * see what survives a save. The offer counters work on lists of item states that they extend on
 * demand, and the range-show test listens to the engine log for errors. The edges covered are
 * missing keys, repeated calls, int limits and halves in money sums.
 */
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Data/TournamentItem.h"

#include "Core/Log.h"
#include "Json/OrderedRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace SaveRecordOperationsTests {

namespace {

using namespace Norvellan::Game;
using CounterType = SpecialOfferData::SpecialOfferItem::CounterType;
using OfferItem = SpecialOfferData::SpecialOfferItem;

TEST(SaveRecordsTest, LivesWithoutAMaximumReadZeroAndCopiesAreIndependent)
{
    // The text has no key for the maximum, so maxCount must come out as 0 and the two keys given
    // must still be read.
    const PlayerData record = PlayerData::FromJson("{\"lives\":{\"count\":2,\"hasReservedLife\":true}}");
    EXPECT_EQ(record.lives.maxCount, 0);
    LivesData shown;
    shown.CopyFrom(record.lives);
    EXPECT_EQ(shown.count, 2);
    EXPECT_TRUE(shown.hasReservedLife);

    MoneyData money;
    money.currencyCounts = {{2, 30}};
    MoneyData copy;
    copy.CopyFrom(money);
    copy.currencyCounts[0].count = 99;
    EXPECT_EQ(money.currencyCounts[0].count, 30);
    // Copying a record onto itself must keep its one entry; a copy that emptied its own list
    // before reading the source would end with none.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.currencyCounts.size(), 1u);
}

TEST(SaveRecordsTest, APlannedLevelIsNoneUntilSetAndAlwaysWritten)
{
    PlayerController::LevelData levels;
    EXPECT_FALSE(levels.plannedLevel.has_value());
    // The id lies above 2147483647, the top of a signed 32-bit int, so it survives the round trip
    // only if it is written and read as unsigned.
    levels.plannedLevel = PlayerController::LevelData::PlannedLevelInfo{4000000000u, LevelType::Hardcore};
    PlayerData record;
    record.levels = levels;
    const PlayerData read = PlayerData::FromJson(record.ToJson());
    ASSERT_TRUE(read.levels.plannedLevel.has_value());
    EXPECT_EQ(read.levels.plannedLevel->LevelId, 4000000000u);
    EXPECT_EQ(read.levels.plannedLevel->LevelType, LevelType::Hardcore);
}

TEST(SaveRecordsTest, FixVersionMovesLegacyTypesOnce)
{
    SpecialOfferData data = PlayerData::FromJson("{\"specialOfferData\":{\"offers\":[{\"type\":2},{\"type\":8},"
                                                 "{\"type\":40}],\"v\":0}}")
                                .specialOfferData;
    // Version 0 means the types still use the old numbering. The call renumbers them and sets v to
    // 1, which makes the second call below a no-op. Without that mark a second pass would read 4,
    // the new number of legacy 2, as a legacy id and turn it into 0.
    data.FixVersion();
    EXPECT_EQ(data.v, 1);
    ASSERT_EQ(data.offers.size(), 3u);
    EXPECT_EQ(data.offers[0].type, BankType::BestPrice);
    EXPECT_EQ(data.offers[1].type, BankType::DoggyBank);
    EXPECT_EQ(data.offers[2].type, BankType::None);
    data.FixVersion();
    EXPECT_EQ(data.offers[0].type, BankType::BestPrice);
    EXPECT_EQ(data.offers[1].type, BankType::DoggyBank);

    // Pairs of old and new number. Ids without a successor, such as 4 and 5, and ids outside the
    // table, 12 and -1, come out as 0.
    const std::vector<std::pair<int, int>> legacy = {{0, 1}, {1, 2},  {2, 4},   {3, 3},   {4, 0},   {5, 0},  {6, 6},
                                                     {7, 9}, {8, 7},  {9, 10},  {10, 11}, {11, 12}, {12, 0}, {-1, 0}};
    for (const auto& [from, to] : legacy)
        EXPECT_EQ(static_cast<int>(SpecialOfferData::GetTypeByLegacyId(from)), to) << from;
}

TEST(SaveRecordsTest, GetOfferAppendsOneRecordPerTypeAndKeepsEarlierReferences)
{
    SpecialOfferData data;
    // The reference is held while the list grows by twenty more types. The address check below
    // fails if growth moves the records, and controllers hold such addresses. Cascade is not among
    // types 1 to 20, hence 21 records.
    OfferItem& first = data.GetOffer(BankType::Cascade);
    first.bankId = 7;
    for (int type = 1; type <= 20; ++type)
        data.GetOffer(static_cast<BankType>(type));
    EXPECT_EQ(&data.GetOffer(BankType::Cascade), &first);
    EXPECT_EQ(first.bankId, 7);
    EXPECT_EQ(data.offers.size(), 21u);
}

TEST(SaveRecordsTest, OfferCounters)
{
    std::vector<OfferItem::ItemState> bought;
    // Reading the count of an item without a state gives 0; the change on the next line creates
    // the state and, as a delta, takes it from 0 to 2.
    EXPECT_EQ(OfferItem::GetItemBuyOrShowCount(bought, 5, CounterType::Buy), 0);
    EXPECT_EQ(OfferItem::ChangeItemBuyOrShowCount(bought, 5, CounterType::Buy, 2, true), 2);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_TRUE(OfferItem::TestItemBought(bought, 5, false));
    // With the last argument true, an item counts as bought when its buy count exceeds its full
    // count. Here 2 against 2 fails, 2 against 3 fails, and 4 against 3 passes; setting the buy
    // count to full then brings 4 back to 3.
    OfferItem::ChangeItemFullBuyCount(bought, 5, 2, false);
    EXPECT_FALSE(OfferItem::TestItemBought(bought, 5, true));
    OfferItem::ChangeItemFullBuyCount(bought, 5, 1, true);
    EXPECT_FALSE(OfferItem::TestItemBought(bought, 5, true));
    EXPECT_EQ(OfferItem::ChangeItemBuyOrShowCount(bought, 5, CounterType::Buy, 4, false), 4);
    EXPECT_TRUE(OfferItem::TestItemBought(bought, 5, true));
    OfferItem::ChangeItemBuyCountToFull(bought, 5);
    EXPECT_EQ(bought[0].buyCount, 3);
    EXPECT_EQ(OfferItem::ChangeItemBuyOrShowCount(bought, 5, CounterType::Show, 1, true), 1);
    EXPECT_EQ(OfferItem::GetItemBuyOrShowCount(bought, 5, CounterType::Show), 1);
    EXPECT_FALSE(OfferItem::TestItemBought(bought, 6, false));

    const auto invalid = static_cast<CounterType>(2);
    EXPECT_THROW(OfferItem::GetItemBuyOrShowCount(bought, 5, invalid), std::invalid_argument);
    EXPECT_THROW(OfferItem::ChangeItemBuyOrShowCount(bought, 9, invalid, 1, false), std::invalid_argument);
    EXPECT_EQ(bought.size(), 2u); // the state was created before the kind was refused
    // EXPECT_THROW checks the type alone, so the message is compared in a catch of its own.
    try {
        OfferItem::GetItemBuyOrShowCount(bought, 5, invalid);
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid counter type");
    }
}

// A damaged save may hold a counter at an int's ends: a change in delta mode
// stops there instead of wrapping a show or buy count round.
TEST(SaveRecordsTest, OfferCountersAtTheIntLimitsStopThere)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    // The third row reaches the limit exactly, which shows that the stop does not cut in one step
    // early.
    const struct {
        std::int32_t saved;
        std::int32_t delta;
        std::int32_t result;
    } cases[] = {{MAX, 1, MAX}, {MIN, -1, MIN}, {MAX - 1, 1, MAX}};
    for (const auto& c : cases) {
        for (const CounterType kind : {CounterType::Buy, CounterType::Show}) {
            std::vector<OfferItem::ItemState> states;
            // Absolute mode plants the saved value, creating the state; the delta that follows is
            // the operation under test.
            OfferItem::ChangeItemBuyOrShowCount(states, 5, kind, c.saved, false);
            EXPECT_EQ(OfferItem::ChangeItemBuyOrShowCount(states, 5, kind, c.delta, true), c.result)
                << c.saved << " + " << c.delta;
        }
        // The full count has a method of its own, so it needs the same limits checked separately.
        std::vector<OfferItem::ItemState> full;
        OfferItem::ChangeItemFullBuyCount(full, 5, c.saved, false);
        OfferItem::ChangeItemFullBuyCount(full, 5, c.delta, true);
        EXPECT_EQ(full[0].fullBuyCount, c.result) << c.saved << " + " << c.delta;
    }
}

// A bank offer's saved show count at the int limit stays there at its next show.
TEST(SaveRecordsTest, ALevelRangeShowCountAtTheIntLimitStaysThere)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    LevelRangeShowsData shows;
    shows.AddNewLevelRangeShowItem(7, 0, 10, MAX - 1);
    // The count starts one below the limit: the first show reaches it and the second must leave it
    // there.
    for (const std::int32_t expected : {MAX, MAX}) {
        shows.UpdateRangeShowItemShowCount(7);
        EXPECT_EQ(shows.GetBankShows(7), expected);
    }
}

TEST(SaveRecordsTest, BillingTotalsRoundHalvesToEven)
{
    BillingData billing;
    const BillingData::BillingItem first{100, "and", 1, 1.005, 2.5, "g1"};
    EXPECT_TRUE(billing.AddItem(first));
    EXPECT_TRUE(billing.AddItem({200, "and", 1, 2.335, 0.125, ""}));
    EXPECT_DOUBLE_EQ(billing.paid, 3.34);
    EXPECT_EQ(billing.count, 2);
    EXPECT_EQ(billing.max, 2.335);
    EXPECT_EQ(billing.maxV2, 2.5);
    // 2.5 + 0.125 is 2.625, exact in binary, so this is a true half: 262.5 goes to the even 262.
    // Rounding halves up would give 2.63. The maxima above keep their unrounded values.
    EXPECT_EQ(billing.paidV2, 2.62);
    // An equal payment is refused, and neither the count nor the list grows.
    EXPECT_FALSE(billing.AddItem(first));
    EXPECT_EQ(billing.count, 2);
    EXPECT_EQ(billing.items.size(), 2u);

    // 12.5 goes down to 12 and 37.5 up to 38, both even. 1e300 must come back unchanged, which
    // rules out rounding by way of an integer type.
    for (const auto& [value, rounded] :
         std::vector<std::pair<double, double>>{{0.125, 0.12}, {0.375, 0.38}, {2.5, 2.5}, {-0.125, -0.12}, {1e300, 1e300}})
        EXPECT_EQ(BillingData::Round2(value), rounded) << value;
}

TEST(SaveRecordsTest, RoundItemsRoundsPricesAndMaximaOnly)
{
    BillingData billing;
    billing.paid = 1.125;
    billing.paidV2 = 1.125;
    billing.max = 1.125;
    billing.maxV2 = 1.375;
    billing.items = {{1, "", 1, 0.125, 0.125, ""}};
    // Of the record's own sums just the two maxima change: 112.5 goes to 112 and 137.5 to 138. The
    // paid totals and the targeting price stay at their halves.
    billing.RoundItems();
    EXPECT_EQ(billing.max, 1.12);
    EXPECT_EQ(billing.maxV2, 1.38);
    EXPECT_EQ(billing.items[0].price, 0.12);
    EXPECT_EQ(billing.items[0].priceTargeting, 0.125);
    EXPECT_EQ(billing.paid, 1.125);
    EXPECT_EQ(billing.paidV2, 1.125);
}

TEST(SaveRecordsTest, APendingPaymentIsAlwaysWrittenAndClearedByItsBankId)
{
    // Writing a fresh record and reading it back yields a pending payment that is present but
    // blank, so presence alone does not mean that something was bought.
    BillingData billing = PlayerData::FromJson(PlayerData().ToJson()).billing;
    ASSERT_TRUE(billing.pendingPayment.has_value());
    EXPECT_EQ(billing.pendingPayment->bankId, 0);
    EXPECT_EQ(billing.pendingPayment->state, Norvellan::Core::EPaymentState::Unknown);
    // Clearing compares bank ids: 3 does not match the blank payment's 0 and leaves it, 0 removes
    // it.
    billing.ClearPendingPayment(3);
    EXPECT_TRUE(billing.pendingPayment.has_value());
    billing.ClearPendingPayment(0);
    EXPECT_FALSE(billing.pendingPayment.has_value());
    billing.SetPendingPaymentState(Norvellan::Core::EPaymentState::Pending); // warns, stores nothing
    EXPECT_FALSE(billing.pendingPayment.has_value());
    billing.SetPendingPayment({12, "store.item", 199, Norvellan::Core::EPaymentState::Pending, 1ull << 40, 3});
    billing.SetPendingPaymentState(Norvellan::Core::EPaymentState::Success);
    EXPECT_EQ(billing.pendingPayment->state, Norvellan::Core::EPaymentState::Success);
}

TEST(SaveRecordsTest, AbTestModesReportChanges)
{
    ABTestData test;
    // The result tells whether anything changed. Names compare by case, so going from "b" to "B"
    // counts as a change.
    EXPECT_TRUE(test.SetMainMode());
    EXPECT_FALSE(test.SetMainMode());
    EXPECT_TRUE(test.SetAbMode(5, "lib5", "b", "test"));
    EXPECT_FALSE(test.SetAbMode(5, "lib5", "b", "test"));
    EXPECT_TRUE(test.SetAbMode(5, "lib5", "B", "test"));
}

TEST(SaveRecordsTest, LevelRangeShows)
{
    std::vector<std::string> errors;
    const auto handle = Engine::Log::MessageReceived().Add(
        [&errors](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error)
                errors.push_back(message);
        });
    LevelRangeShowsData shows;
    EXPECT_EQ(shows.GetBankShows(4), -1);
    shows.UpdateCurrentMinMax(4, 10, 20);
    EXPECT_TRUE(shows.levelRangeShowItems.empty());
    shows.UpdateRangeShowItemShowCount(4);
    EXPECT_TRUE(shows.levelRangeShowItems.empty());
    // The handler writes to a local list by reference. It is removed before the first ASSERT,
    // which could leave the function and destroy that list while the handler is still registered.
    Engine::Log::MessageReceived().Remove(handle);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("LevelRangeShow item is not found for bank id: 4 (UpdateCurrentMinMax)"), std::string::npos);
    EXPECT_NE(errors[1].find("LevelRangeShow item is not found for bank id: 4 (UpdateRangeShowItemShowCount)"),
              std::string::npos);

    shows.AddNewLevelRangeShowItem(4, 10, 20, 2);
    shows.AddNewLevelRangeShowItem(4, 50, 60, 9); // a second item of the bank id is never found
    shows.UpdateRangeShowItemShowCount(4);
    EXPECT_EQ(shows.GetBankShows(4), 3);
    // A new range restarts the count, so the 3 shows reached above become 0.
    shows.UpdateCurrentMinMax(4, 30, 40);
    EXPECT_EQ(shows.GetBankShows(4), 0);
    EXPECT_EQ(shows.levelRangeShowItems[0].currentMin, 30);
    EXPECT_EQ(shows.levelRangeShowItems[0].currentMax, 40);
    EXPECT_EQ(shows.levelRangeShowItems[1].currentNumOfShows, 9);
}

TEST(SaveRecordsTest, ShowroomCopiesShareTheLevelListsAndClearingKeepsLivesAndBase)
{
    AutoEventData event;
    event.levels = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2});
    event.previousLevels = std::make_shared<std::vector<std::int32_t>>();
    event.bankId = 8;
    event.livesCount = 4;
    event.hasReservedLife = true;
    event.lastAutoIncrementLiveStamp = 77;
    event.currentLevelOrder = 3;
    event.shownCount = 2;
    event.isShownNotification = true;
    event.currentLootboxId = 6;

    AutoEventData shown;
    shown.CopyFrom(event);
    // CopyFrom shares the list pointers instead of copying the lists: a level added through the
    // source shows up in the copy.
    event.levels->push_back(3);
    EXPECT_EQ(shown.levels->size(), 3u);
    EXPECT_EQ(shown.bankId, 8);
    EXPECT_EQ(shown.currentLootboxId, 6);

    event.ClearData();
    EXPECT_EQ(event.levels, nullptr);
    EXPECT_EQ(event.previousLevels, nullptr);
    EXPECT_EQ(event.currentLevelOrder, 0);
    EXPECT_EQ(event.shownCount, 0);
    EXPECT_FALSE(event.isShownNotification);
    EXPECT_EQ(event.currentLootboxId, 0);
    EXPECT_EQ(event.livesCount, 4);
    EXPECT_TRUE(event.hasReservedLife);
    EXPECT_EQ(event.lastAutoIncrementLiveStamp, 77);
    EXPECT_EQ(event.bankId, 8);

    PlayerData record;
    record.autoEventData = event;
    // Lists that ClearData set to null are written as empty arrays.
    EXPECT_NE(record.ToJson().find("\"levels\":[],\"previousLevels\":[],"), std::string::npos);
}

TEST(SaveRecordsTest, EventRecordsShareTheBaseInterface)
{
    PlayerData record;
    std::vector<IEventItem*> events = {&record.paintsEventItem, &record.hardcoreEventItem, &record.autoEventData};
    for (IEventItem* event : events) {
        event->SetIsActiveState(true);
        event->SetStateEndServerTime(500);
    }
    const PlayerData read = PlayerData::FromJson(record.ToJson());
    EXPECT_TRUE(read.hardcoreEventItem.IsActiveState());
    EXPECT_EQ(read.autoEventData.StateEndServerTime(), 500);
    EXPECT_FALSE(read.jackpotEventItem.IsActiveState());
    EXPECT_EQ(read.jackpotEventItem.BeginEventDate(), 0);

    PaintsEventItem paints;
    paints.winStreak = 4;
    // The cast picks the overload that takes the base record, so winStreak, a field of the derived
    // one, keeps its 4.
    paints.CopyFrom(static_cast<const EventItem&>(read.paintsEventItem));
    EXPECT_TRUE(paints.isActiveState);
    EXPECT_EQ(paints.winStreak, 4);

    TournamentItem tournament;
    tournament.SetLastWindowShowTime(9);
    EventItem source;
    source.isActiveState = true;
    source.beginEventDate = 10;
    source.beginEventDateLastIteration = 11;
    source.stateEndServerTime = 12;
    source.bankId = 13;
    source.isOneOffEvent = true;
    // The tournament takes the dates and the bank id from the event record but not the one-off
    // flag, and its own window time of 9 is left alone.
    tournament.CopyFrom(source);
    EXPECT_EQ(tournament.BeginEventDate(), 10);
    EXPECT_EQ(tournament.BeginEventDateLastIteration(), 11);
    EXPECT_EQ(tournament.BankId(), 13);
    EXPECT_FALSE(tournament.IsOneOffEvent());
    EXPECT_EQ(tournament.LastWindowShowTime(), 9);
}

TEST(SaveRecordsTest, ATournamentRecordSavesTheBaseFieldsUnderItsOwnKeys)
{
    const std::string text = R"({"isActiveState":true,"beginTournamentDate":10,"beginTournamentDateLastIteration":11,)"
                             R"("stateEndServerTime":12,"bankId":13,"isOneOffEvent":true})";
    // The time its window was last shown is kept in memory only.
    TournamentItem read;
    read.lastWindowShowTime = 3;
    Engine::Json::ReadOrderedText(text, [&read](const Engine::Json::Ordered& document) {
        Engine::Json::ReadValue(document, read, Engine::Json::FieldPath{"TournamentItem", "(document)"});
    });
    EXPECT_EQ(std::make_tuple(read.IsActiveState(), read.BeginEventDate(), read.BeginEventDateLastIteration(),
                              read.StateEndServerTime(), read.BankId(), read.IsOneOffEvent(),
                              read.LastWindowShowTime()),
              std::make_tuple(true, 10, 11, 12, 13, true, 3));

    Engine::Json::Ordered tree;
    Engine::Json::WriteValue(tree, read);
    // Comparing whole texts fixes the key names and their order, and shows that the window time is
    // not written.
    EXPECT_EQ(Engine::Json::WriteOrderedText(tree), text);
}

} // namespace

} // namespace SaveRecordOperationsTests
