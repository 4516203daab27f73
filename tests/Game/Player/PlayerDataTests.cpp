/*
 * Checks how the PlayerData record is read from and written to its JSON save text. Most tests feed
 * text to FromJson and look at fields, at the text ToJson writes back, or at the JsonException
 * thrown. Fixture supplies a stored save with its end-of-line stripped, Keys lists root keys in
 * document order, and ExpectNoDefault walks two parsed trees side by side to show that the stored
 * save differs from a new record. Byte equality matters throughout: key order, key case and number
 * form are all part of the format being pinned down.
 */
#include "Game/Player/Data/PlayerData.h"

#include "Core/DateTimeBinary.h"

#include "Json/Json.h"
#include "Storage/File.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlayerDataTests {

namespace {

using Engine::Json::JsonException;
using Norvellan::Game::PlayerData;
using Ordered = nlohmann::ordered_json;

const std::string FIXTURE = std::string(QM_FIXTURES_DIR) + "/save/player-data-full.json";

std::string Fixture()
{
    // Line breaks at the end are dropped because the text is compared byte for byte with what
    // ToJson returns. Breaks or blanks inside the document stay and would make that comparison
    // fail, so the fixture must keep the compact form.
    std::string text = Engine::File::ReadAllText(FIXTURE);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::vector<std::string> Keys(const std::string& text)
{
    std::vector<std::string> keys;
    // The ordered variant keeps keys as the document lists them. Plain nlohmann::json sorts object
    // keys by name, which would make the comparison with ROOT_KEYS meaningless.
    const Ordered tree = Ordered::parse(text);
    for (const auto& [key, value] : tree.items())
        keys.push_back(key);
    return keys;
}

// Every key of the save's root record, in document order.
const std::vector<std::string> ROOT_KEYS = {
    "timeHack", "fbRewardReceived", "stamp", "registerStamp", "lastTimeSeen", "daysGone", "sessionId", "privacyAccept",
    "quests", "lives", "levels", "dailyBonus", "moneyData", "decorData", "npcData", "adTransactions", "boostData",
    "tutorialData", "avatarData", "autoEventData", "billing", "specialOfferData", "paintsEventItem",
    "hardcoreEventItem", "seasonEventitem", "stainedGlassEventItem", "battlePassEventItem",
    "nonPayerluckyCouponEventItem", "payerluckyCouponEventItem", "doubleKeysEventItem", "jackpotEventItem",
    "threeBoxesEventItem", "mysteryCaseEventItem", "winstreakGardenEventItem", "tournaments", "packagePrizeData",
    "battlePass", "rewardedVideoEventItem", "threeCardsEventItem", "ballData", "rewards", "appRated", "type",
    "adTestData", "adsData", "levelWinAdvRewardData", "rateUsData", "trafficData", "firebaseNotificationToken",
    "lastEnableNotesPermissionTime", "notesPermissionCount", "LevelRangeShowsData", "fakeMail", "bankData",
    "okGiftData", "afAdset", "afCampaign", "afAttribution", "ref", "idfaRequested", "lastBattlePassId",
    "CooldownSlotsData", "isStarterVideoWatched", "completedNewbieEvents", "completedNewbieTournaments",
};

// Fails for every leaf of the fixture that still holds the fresh record's
// value, and for every list or raw object the fixture leaves empty.
void ExpectNoDefault(const Ordered& fixture, const Ordered& fresh, const std::string& path)
{
    if (fixture.is_object() && fresh.is_object()) {
        // An empty object in the fresh record names no keys to descend into, so content of any
        // kind is enough here.
        if (fresh.empty()) {
            EXPECT_FALSE(fixture.empty()) << path;
            return;
        }
        // The walk follows the fresh record's keys; a key found in the fixture alone is not
        // visited. The ASSERT has to precede the lookup, since operator[] on a const tree must not
        // be given a missing key. It leaves this call, while the callers up the recursion go on.
        for (const auto& [key, value] : fresh.items()) {
            ASSERT_TRUE(fixture.contains(key)) << path << "." << key;
            ExpectNoDefault(fixture[key], value, path + "." + key);
        }
    } else if (fixture.is_array()) {
        ASSERT_FALSE(fixture.empty()) << path;
        // The first fresh element is the model for every fixture element. Fresh currencyCounts
        // starts with currencyId 1 and count 0, so a fixture entry with currencyId 1 fails at any
        // position. When the fresh list is empty the model is null, and the elements are not
        // looked into.
        const Ordered element = fresh.empty() ? Ordered() : fresh[0];
        for (std::size_t i = 0; i < fixture.size(); ++i)
            if (fixture[i].is_structured() && element.is_structured())
                ExpectNoDefault(fixture[i], element, path + "[" + std::to_string(i) + "]");
    } else {
        // Also reached when the fixture holds an object where the fresh record has null, as with
        // tournaments.tournament: any object differs from null, and its own fields are not
        // checked.
        EXPECT_NE(fixture, fresh) << path;
    }
}

TEST(PlayerDataTest, AFreshRecordHoldsEveryKeyInOrderAndWritesTheSameBytesAfterReading)
{
    // Writing, reading and writing again must give the same text, so a field that is written but
    // not read back shows up once its default differs from what the reader leaves there.
    const std::string text = PlayerData().ToJson();
    EXPECT_EQ(Keys(text), ROOT_KEYS);
    EXPECT_EQ(PlayerData::FromJson(text).ToJson(), text);
    // The keys whose case the document rules call out, and nested orders.
    EXPECT_NE(text.find("\"seasonEventitem\":{\"isActiveState\":false,\"lastWindowShowTime\":0,"), std::string::npos);
    EXPECT_NE(text.find("\"plannedLevel\":{\"LevelId\":0,\"LevelType\":0}"), std::string::npos);
    EXPECT_NE(text.find("\"pendingPayment\":{\"bankId\":0,\"storeId\":\"\",\"price\":0,\"state\":0,"
                        "\"serverTimestamp\":0,\"session\":0}"),
              std::string::npos);
    EXPECT_NE(text.find("\"tournaments\":{\"tournament\":null,\"debugTimeHack\":0},"), std::string::npos);
    EXPECT_NE(text.find("\"unclaimedDrop\":{\"id\":0,\"data\":{\"currency\":[],\"boost\":[],"), std::string::npos);
}

TEST(PlayerDataTest, TheFullFixtureRoundTripsByteForByteAndSetsEveryField)
{
    const std::string text = Fixture();
    const PlayerData record = PlayerData::FromJson(text);
    EXPECT_EQ(record.ToJson(), text);
    EXPECT_EQ(Keys(text), ROOT_KEYS);

    // The round trip alone would also pass for a fixture full of defaults, which a reader could
    // ignore unnoticed. Requiring values other than the defaults closes that gap.
    ExpectNoDefault(Ordered::parse(text), Ordered::parse(PlayerData().ToJson()), "PlayerData");
}

TEST(PlayerDataTest, WideNumbersOfTheFixtureReadUnclipped)
{
    const PlayerData record = PlayerData::FromJson(Fixture());
    // The bounds are chosen by field width: 4294967296 does not fit 32 bits, and 2 to the power 63
    // is one above the largest signed 64-bit number. The two checks against 2147483647 below do
    // the same for unsigned 32-bit fields that must not pass through a signed int.
    EXPECT_GT(record.stamp, std::int64_t{1} << 32);
    EXPECT_GT(record.okGiftData.lastGenerateTime, std::uint64_t{1} << 63);
    // A local date-time has the top bit set.
    EXPECT_EQ(Engine::DateTimeBinary::KindOf(record.lastEnableNotesPermissionTime), Engine::DateTimeBinary::Kind::Local);
    EXPECT_EQ(Engine::DateTimeBinary::Ticks(record.lastEnableNotesPermissionTime),
              Engine::DateTimeBinary::TicksFromUnixMilliseconds(1'766'800'000'000));
    EXPECT_GT(record.levels.currentLevelOrder, 2147483647u);
    EXPECT_GT(record.winstreakGardenEventItem.failstreak, 2147483647u);
}

TEST(PlayerDataTest, ADocumentWithOnlyASessionReadsEverythingElseAtItsDefault)
{
    // A key the record does not know is skipped without an error, even when it holds a list.
    const PlayerData record = PlayerData::FromJson("{\"sessionId\":7,\"unknownKey\":[1,2]}");
    EXPECT_EQ(record.sessionId, 7);
    EXPECT_EQ(record.lives.count, 5);
    EXPECT_EQ(record.levels.currentLevelOrder, 1u);
    EXPECT_EQ(record.stamp, -1);
    ASSERT_EQ(record.moneyData.currencyCounts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(record.moneyData.currencyCounts[i].currencyId, static_cast<int>(i) + 1);
        EXPECT_EQ(record.moneyData.currencyCounts[i].count, 0);
    }
    // Comparing the written texts covers the fields not named above: everything except sessionId
    // must equal a newly built record.
    PlayerData expected;
    expected.sessionId = 7;
    EXPECT_EQ(record.ToJson(), expected.ToJson());
}

TEST(PlayerDataTest, StoredSubRecordsReplaceTheirDefaultsAsTheyAre)
{
    // A sub-record that is present starts from zeros, not from the new player's values: count is 3
    // as stored and the missing maxCount reads 0. Lists are replaced as well, not merged by
    // currencyId, so the four default currencies shrink to the one stored.
    const PlayerData record = PlayerData::FromJson(
        "{\"lives\":{\"count\":3},\"moneyData\":{\"currencyCounts\":[{\"currencyId\":2,\"count\":40}]}}");
    EXPECT_EQ(record.lives.count, 3);
    EXPECT_EQ(record.lives.maxCount, 0);
    ASSERT_EQ(record.moneyData.currencyCounts.size(), 1u);
    EXPECT_EQ(record.moneyData.currencyCounts[0].currencyId, 2);
    EXPECT_EQ(record.moneyData.currencyCounts[0].count, 40);
}

TEST(PlayerDataTest, OnlyTheExactAdminTypeMakesAnAdministrator)
{
    for (const auto& [type, admin] : std::vector<std::pair<std::string, bool>>{
             {"admin", true}, {"Admin", false}, {"1", false}, {"user", false}, {"", false}}) {
        const PlayerData record = PlayerData::FromJson("{\"type\":\"" + type + "\"}");
        EXPECT_EQ(record.IsAdmin(), admin) << type;
    }
    // The text "1" is a valid type that grants nothing, while the number 1 is the wrong kind of
    // value and fails the whole read.
    EXPECT_THROW(PlayerData::FromJson("{\"type\":1}"), JsonException);
}

TEST(PlayerDataTest, TheInitialStateOfANewPlayer)
{
    PlayerData record;
    record.LoadInitialState(1);
    EXPECT_EQ(record.sessionId, 1);
    ASSERT_EQ(record.quests.currentQuests.size(), 1u);
    EXPECT_EQ(record.quests.currentQuests[0].id, 10);
    EXPECT_EQ(record.quests.currentQuests[0].state, Norvellan::Game::QuestData::QuestState::Before);
    EXPECT_EQ(record.quests.currentChapterOrder, 0);
    EXPECT_EQ(record.avatarData.avatarType, Norvellan::Game::EAvatarType::Image);
    EXPECT_EQ(record.avatarData.avatarLibItemId, 1);
    EXPECT_EQ(record.adTestData.id, 0);
    // The default is the four-letter text "null", not an empty text or a JSON null.
    EXPECT_EQ(record.adTestData.libver, "null");
}

TEST(PlayerDataTest, AnOlderTournamentsObjectReadsBackAndOtherKindsAreRefused)
{
    // Saves written before the tournaments had their record hold other keys.
    const std::string older = "{\"zeta\":1,\"alpha\":{\"list\":[3,2,1],\"f\":0.25},\"name\":\"t\"}";
    // The older keys are accepted but not carried over: the next write has the current two keys in
    // their place. Tolerance ends at the kind of value, so a list instead of an object, or an
    // object where bots belongs, is refused.
    const PlayerData record = PlayerData::FromJson("{\"tournaments\":" + older + ",\"sessionId\":4}");
    EXPECT_EQ(record.tournaments.tournament, nullptr);
    EXPECT_EQ(record.sessionId, 4);
    EXPECT_NE(record.ToJson().find("\"tournaments\":{\"tournament\":null,\"debugTimeHack\":0},"), std::string::npos);
    EXPECT_THROW(PlayerData::FromJson("{\"tournaments\":[1]}"), JsonException);
    EXPECT_THROW(PlayerData::FromJson("{\"tournaments\":{\"tournament\":{\"bots\":{}}}}"), JsonException);
    EXPECT_THROW(PlayerData::FromJson("{\"battlePass\":[1]}"), JsonException);
}

TEST(PlayerDataTest, AWrongValueFailsTheReadNamingKeyAndRecordButNotTheValue)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // The whole message is compared, which proves that the rejected value does not leak into it.
    // The record named is the innermost one, so a bad text inside a quest reports
    // QuestData.QuestItem and not PlayerData. 1e40 counts as not an integer, whereas -1 is an
    // integer outside the unsigned range.
    const std::vector<Case> cases = {
        {"{\"sessionId\":\"secret\"}", "record PlayerData, key \"sessionId\": expected an integer, got string"},
        {"{\"lives\":{\"count\":\"secret\"}}", "record LivesData, key \"count\": expected an integer, got string"},
        {"{\"levels\":{\"winStreak\":-1}}",
         "record LevelData, key \"winStreak\": number out of range for an unsigned integer"},
        {"{\"quests\":{\"currentQuests\":[{\"selectedVariantName\":[\"secret\"]}]}}",
         "record QuestData.QuestItem, key \"selectedVariantName\": expected a text, got array"},
        {"{\"jackpotEventItem\":{\"unclaimedDrop\":{\"data\":{\"currency\":[{\"count\":1e40}]}}}}",
         "record DropCurrencyEntry, key \"count\": number is not an integer"},
        {"{\"billing\":{\"pendingPayment\":{\"serverTimestamp\":-5}}}",
         "record PendingPayment, key \"serverTimestamp\": number out of range for an unsigned 64-bit integer"},
        {"{\"specialOfferData\":{\"offers\":[{\"type\":\"secret\"}]}}",
         "record SpecialOfferData.SpecialOfferItem, key \"type\": expected an integer, got string"},
        {"\"secret\"", "record PlayerData, key \"(document)\": expected an object, got string"},
    };
    for (const Case& c : cases) {
        try {
            PlayerData::FromJson(c.text);
            // Without this line a read that succeeds would skip the catch block and the case would
            // pass.
            ADD_FAILURE() << "read did not fail: " << c.text;
        } catch (const JsonException& error) {
            EXPECT_EQ(std::string(error.what()), c.expected);
        }
    }
}

TEST(PlayerDataTest, TextThatIsNotJsonOrBreaksTheCapsIsRefused)
{
    EXPECT_THROW(PlayerData::FromJson("{\"sessionId\":"), JsonException);
    EXPECT_THROW(PlayerData::FromJson(""), JsonException);
    // The brackets are balanced, 300 opened and 300 closed, so the text is well-formed JSON,
    // unlike the two before it.
    const std::string deep = "{\"battlePass\":" + std::string(300, '[') + std::string(300, ']') + "}";
    EXPECT_THROW(PlayerData::FromJson(deep), JsonException);
}

} // namespace

} // namespace PlayerDataTests
