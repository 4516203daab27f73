/*
 * Pins the battle pass part of the player's save: its exact JSON text, how a full save file is
 * read, what a copy shares with its source and how bad values are reported. The tests go through
 * PlayerData's ToJson and FromJson, except the copy test, which works on the slice alone. Records
 * and lists sit behind pointers, so an absent record is null while an empty list is still a list,
 * and both differences show in the text.
 */
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Data/BattlePassSaveData.h"
#include "Game/Player/Data/PlayerData.h"

#include "Json/Json.h"
#include "Storage/File.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BattlePassSaveDataTests {

namespace {

using Norvellan::Game::BattlePassSaveData;
using Norvellan::Game::BattlePassState;
using Norvellan::Game::BattlePassType;
using Norvellan::Game::PlayerData;
using Ordered = nlohmann::ordered_json;
using Quest = BattlePassSaveData::Quest;

// Parses into the ordered JSON type, which keeps keys as they were written. The default nlohmann
// type sorts them by name, which would hide a change in the order of the fields.
std::string Slice(const PlayerData& record)
{
    return Ordered::parse(record.ToJson())["battlePass"].dump();
}

TEST(BattlePassSaveDataTest, AFreshSliceHasNoRecordsAndANewRecordNoQuestLists)
{
    PlayerData record;
    // The three record slots are null, but the lists are already there as empty arrays.
    EXPECT_EQ(Slice(record), "{\"regularBattlePass\":null,\"shortBattlePass\":null,\"shortQuestBattlePass\":null,"
                             "\"pendingBattlePassDrops\":[],\"currentBaseBattlePassOrder\":0,"
                             "\"finishedRegularBattlePasses\":[],\"finishedShortBattlePasses\":[]}");

    // Filling one slot turns its null into a whole object of defaults. Inside it the three
    // collected lists are written as [], while the three quest lists stay null.
    record.battlePass.shortBattlePass = std::make_shared<BattlePassSaveData::BattlePassData>();
    EXPECT_EQ(Ordered::parse(Slice(record))["shortBattlePass"].dump(),
              "{\"state\":0,\"id\":0,\"type\":0,\"startStamp\":0,\"endStamp\":0,\"isFirstBattlePass\":false,"
              "\"isPurchased\":false,\"isTicketMultiplierEnable\":false,\"showedMainWindow\":false,"
              "\"collectedFreeEventItemNumbers\":[],\"collectedPaidEventItemNumbers\":[],"
              "\"collectedAdsEventItemNumbers\":[],\"triesNumber\":0,\"completedNoobQuests\":0,\"ticketsCount\":0,"
              "\"beginBuyTime\":0,\"takenBigPrizes\":0,\"isNeedRestorePurchase\":false,"
              "\"isNeedRestoreStagePurchase\":false,\"nextDailyQuestUpdateTimestamp\":0,"
              "\"nextLongQuestUpdateTimestamp\":0,\"noobQuests\":null,\"dailyQuests\":null,\"longQuests\":null}");
    // What was written reads back to the same text.
    EXPECT_EQ(Slice(PlayerData::FromJson(record.ToJson())), Slice(record));
}

TEST(BattlePassSaveDataTest, TheFullFixtureReadsEveryRecordIntoItsSlot)
{
    // The numbers expected below are those of this JSON file, so a change to either needs the same
    // change in the other.
    const PlayerData record
        = PlayerData::FromJson(Engine::File::ReadAllText(std::string(QM_FIXTURES_DIR) + "/save/player-data-full.json"));
    const BattlePassSaveData& slice = record.battlePass;

    // Fatal on purpose: the lines below dereference all three records.
    ASSERT_TRUE(slice.regularBattlePass && slice.shortBattlePass && slice.shortQuestBattlePass);
    const auto& regular = *slice.regularBattlePass;
    EXPECT_EQ(regular.state, BattlePassState::Active);
    EXPECT_EQ(regular.type, BattlePassType::Base);
    EXPECT_EQ(regular.endStamp, 1800792000);
    // The star compares the contents of the list; without it the pointer itself would be compared.
    EXPECT_EQ(*regular.collectedPaidEventItemNumbers, (std::vector<std::int32_t>{2, 3}));
    // True as soon as one of the lists exists, so a single check proves all three null.
    EXPECT_FALSE(regular.noobQuests || regular.dailyQuests || regular.longQuests);
    EXPECT_EQ(slice.shortBattlePass->type, BattlePassType::Short);
    EXPECT_EQ(slice.shortBattlePass->id, 6);

    const auto& quest = *slice.shortQuestBattlePass;
    EXPECT_EQ(quest.state, BattlePassState::Complete);
    ASSERT_TRUE(quest.noobQuests && quest.dailyQuests && quest.longQuests);
    ASSERT_EQ(quest.noobQuests->size(), 2u);
    EXPECT_TRUE(quest.noobQuests->at(0)->IsCompleted());
    EXPECT_FALSE(quest.noobQuests->at(1)->IsCompleted());
    // The size was not checked first, but at() throws on an empty list and the test then fails
    // instead of reading past the end.
    const Quest& longQuest = *quest.longQuests->at(0);
    EXPECT_EQ(longQuest.type, BattlePassSaveData::QuestType::Long);
    // Vector equality covers order and length, so the goals must come in the sequence of the file.
    EXPECT_EQ(longQuest.goals, (std::vector<BattlePassSaveData::QuestGoal>{BattlePassSaveData::QuestGoal::Rocket,
                                                                           BattlePassSaveData::QuestGoal::Spinner,
                                                                           BattlePassSaveData::QuestGoal::Bee}));
    EXPECT_EQ(longQuest.questDescription, "Use rockets, spinners and bees");

    ASSERT_EQ(slice.pendingBattlePassDrops->size(), 1u);
    // Looks the count up by currency id: 287 is the id and 288 the amount held under it.
    EXPECT_EQ(slice.pendingBattlePassDrops->at(0).GetCurrencyCount(287), 288);
    EXPECT_EQ(slice.currentBaseBattlePassOrder, 2);
    EXPECT_EQ(*slice.finishedRegularBattlePasses, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(*slice.finishedShortBattlePasses, (std::vector<std::int32_t>{6}));
}

TEST(BattlePassSaveDataTest, CopyFromSharesTheRecordsAndListsOfTheSource)
{
    BattlePassSaveData source;
    source.regularBattlePass = std::make_shared<BattlePassSaveData::BattlePassData>();
    source.currentBaseBattlePassOrder = 3;
    BattlePassSaveData copy;
    copy.CopyFrom(source);

    // Comparing shared pointers compares addresses, so this passes only when both slices hold the
    // very same record; an equal clone would fail.
    EXPECT_EQ(copy.regularBattlePass, source.regularBattlePass);
    EXPECT_EQ(copy.pendingBattlePassDrops, source.pendingBattlePassDrops);
    EXPECT_EQ(copy.finishedRegularBattlePasses, source.finishedRegularBattlePasses);
    EXPECT_EQ(copy.finishedShortBattlePasses, source.finishedShortBattlePasses);
    // A plain number is copied by value, unlike the records and lists, so later changes to it do
    // not carry over.
    EXPECT_EQ(copy.currentBaseBattlePassOrder, 3);
    EXPECT_FALSE(copy.shortBattlePass);
    // A change through one is seen through the other.
    source.finishedShortBattlePasses->push_back(9);
    // The 9 was pushed through the source after the copy, yet it is the one element seen here.
    EXPECT_EQ(*copy.finishedShortBattlePasses, (std::vector<std::int32_t>{9}));
}

TEST(BattlePassSaveDataTest, AWrongValueInsideARecordFailsTheReadNamingTheRecord)
{
    // The slice is the JSON put under "battlePass"; expected is the whole message of the
    // exception.
    struct Case {
        std::string slice;
        std::string expected;
    };
    // The message names the innermost record and key, not the path from the top. For the text
    // "red" inside a daily quest's goals it reports the Quest record and "goals[0]", with no word
    // of shortQuestBattlePass. Null is refused for a collected list, although a record slot may be
    // null.
    const std::vector<Case> cases = {
        {"{\"regularBattlePass\":[1]}",
         "record BattlePassSaveData, key \"regularBattlePass\": expected an object, got array"},
        {"{\"shortBattlePass\":{\"collectedFreeEventItemNumbers\":null}}",
         "record BattlePassSaveData.BattlePassData, key \"collectedFreeEventItemNumbers\": expected an array, got "
         "null"},
        {"{\"shortQuestBattlePass\":{\"dailyQuests\":[{\"goals\":[\"red\"]}]}}",
         "record BattlePassSaveData.Quest, key \"goals[0]\": expected an integer, got string"},
        {"{\"finishedShortBattlePasses\":{}}",
         "record BattlePassSaveData, key \"finishedShortBattlePasses\": expected an array, got object"},
    };
    for (const Case& c : cases) {
        try {
            PlayerData::FromJson("{\"battlePass\":" + c.slice + "}");
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "read did not fail: " << c.slice;
        } catch (const Engine::Json::JsonException& error) {
            EXPECT_EQ(std::string(error.what()), c.expected) << c.slice;
        }
    }
}

} // namespace

} // namespace BattlePassSaveDataTests
