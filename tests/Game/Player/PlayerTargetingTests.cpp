/*
 * Checks how a list of targeting rules is answered for a player whose data the test sets directly.
 * Rule texts are parsed into lists, CheckTargeting evaluates them against the player's record,
 * device facts, clock and shipped libraries, and the outcome is compared with the expected one. An
 * answer is kept per list until the next save write, so a test that changes data must force a save
 * or ask with another list. Several tests deal with that rule itself, while the others go through
 * Check, which takes care of it.
 */
#include "Game/Player/PlayerTargeting.h"

#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/RewardLibrary.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Json/Json.h"
#include "Support/PlayerWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace PlayerTargetingTests {

namespace {

using Norvellan::Game::Player;
using Norvellan::Game::PlayerTargeting;
using Norvellan::Game::Server::ResponseTargeting;
using Rules = std::vector<ResponseTargeting>;

// Turns the JSON text into the list type CheckTargeting takes. An empty list counts as passing, so
// a rule text must contain a record to test anything.
Rules Parse(const std::string& json)
{
    Rules rules;
    Engine::Json::Read(json, [&rules](const nlohmann::json& tree) { tree.get_to(rules); });
    return rules;
}

class PlayerTargetingTests : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        // The base set-up comes first and Start creates the player, so data can be taken only
        // afterwards. Level 10 and chapter 0 are the values that the bounds in the tests are
        // placed around.
        PlayerWorld::SetUp();
        Start();
        data = player->GetData();
        data->levels.currentLevelOrder = 10;
        data->quests.currentChapterOrder = 0;
    }
    // A fresh list each time, so no answer is reused.
    bool Check(const std::string& json)
    {
        const Rules rules = Parse(json);
        // The write ends the life of kept answers, so data changed since the previous Check is
        // read again.
        player->ForcedSave();
        return player->CheckTargeting(rules);
    }
    // Points into the player's own record without owning it, so writing through it changes what
    // the rules see.
    Norvellan::Game::PlayerData* data = nullptr;
};

TEST_F(PlayerTargetingTests, AllAndTheOrderOfRecordsDecide)
{
    EXPECT_TRUE(player->CheckTargeting({}));
    // Records are taken in order and the first failing one refuses the list. A record with "all"
    // accepts at once, ignoring its own level bounds and the records behind it, but an earlier
    // failure still wins, as the next check shows.
    EXPECT_TRUE(Check(R"([{"data":{"all":true,"level":{"min":50,"max":60}}},{"data":{"level":{"min":50,"max":60}}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"level":{"min":50,"max":60}}},{"data":{"all":true}}])"));
    EXPECT_TRUE(Check(R"([{"data":{"level":{"min":1,"max":10}}},{"data":{"all":true}}])"));
}

TEST_F(PlayerTargetingTests, RangesAndThresholds)
{
    struct Case {
        const char* rule;
        int chapter;
        bool expected;
    };
    // Bounds include their ends, so level 10 passes 10 to 10. A chapter rule fails while the
    // player is below its value: 2 fails at chapter 1. A platform list needs one match, so adding
    // "n/a" turns the refusal into a pass.
    const Case cases[] = {
        {R"({"level":{"min":11,"max":20}})", 0, false},
        {R"({"level":{"min":10,"max":10}})", 0, true},
        {R"({"level":{"min":11}})", 0, true}, // one bound set: not checked
        {R"({"level":{"max":5}})", 0, true},
        {R"({"chapter":0})", 0, true},
        {R"({"chapter":0})", -1, false},
        {R"({"chapter":2})", 1, false},
        {R"({"chapter":-1,"lastChapter":{"min":0}})", -1, true},
        {R"({"lastChapter":{"min":2}})", 1, false},
        {R"({"countPaid":{"min":0,"max":0}})", 0, true},
        {R"({"countPaid":{"min":1,"max":3}})", 0, false},
        {R"({"previousRating":4})", 0, false},
        {R"({"androidSdkVersion":1})", 0, false},
        {R"({"excludeAndroidSdkVersions":[{"version":0}]})", 0, false},
        {R"({"platform":[{"platform":"and"}]})", 0, false},
        {R"({"platform":[{"platform":"and"},{"platform":"n/a"}]})", 0, true},
        {R"({"activeBattlePass":{"battlePassId":3}})", 0, false},
    };
    for (const Case& c : cases) {
        // The chapter is set before Check, whose save write makes the new value count.
        data->quests.currentChapterOrder = c.chapter;
        EXPECT_EQ(Check(std::string(R"([{"data":)") + c.rule + "}]"), c.expected) << c.rule << " at " << c.chapter;
    }
}

TEST_F(PlayerTargetingTests, DaysInARowCountTheSavedDayPlusOneWithoutWrapping)
{
    // The value checked is the saved index plus one, so index 2 gives day 3. At the largest int
    // the sum no longer fits: wrapped, it would be -2147483648 and pass the last range, so that
    // range must be refused too.
    const struct {
        int dayIndex;
        const char* rule;
        bool expected;
    } cases[] = {
        {2, R"({"daysInARow":{"min":3,"max":3}})", true},
        {std::numeric_limits<int>::max(), R"({"daysInARow":{"min":1,"max":2147483647}})", false},
        {std::numeric_limits<int>::max(), R"({"daysInARow":{"min":-2147483648,"max":0}})", false},
    };
    for (const auto& c : cases) {
        data->dailyBonus.currentDayIndex = c.dayIndex;
        EXPECT_EQ(Check(std::string(R"([{"data":)") + c.rule + "}]"), c.expected) << c.rule << " at " << c.dayIndex;
    }
}

TEST_F(PlayerTargetingTests, BalanceReadsTheHardCurrencyById)
{
    // The entries are id and count, deliberately out of id order. The rule must find id 2 with 40;
    // reading by position 1 would give 7.
    data->moneyData.currencyCounts = {{1, 500}, {3, 7}, {2, 40}};
    EXPECT_TRUE(Check(R"([{"data":{"balance":{"min":40,"max":40}}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"balance":{"min":7,"max":7}}}])"));
}

TEST_F(PlayerTargetingTests, VersionsCompareComponentWiseAndBadTextsFail)
{
    // Components compare as numbers, so 10 is above 9 although it sorts lower as text. An empty
    // bound sets no limit.
    EXPECT_TRUE(PlayerTargeting::VersionInBounds("2.10.0", "2.9", ""));
    EXPECT_FALSE(PlayerTargeting::VersionInBounds("2.10.0", "", "2.9.5"));
    EXPECT_TRUE(PlayerTargeting::VersionInBounds("2.9", "", "2.9.5"));
    EXPECT_FALSE(PlayerTargeting::VersionInBounds("2.8.9", "2.9", ""));
    // A malformed version fails even without bounds, and a malformed bound fails a well-formed
    // version.
    EXPECT_FALSE(PlayerTargeting::VersionInBounds("2.x", "", ""));
    EXPECT_FALSE(PlayerTargeting::VersionInBounds("2.9", "2..1", ""));
    EXPECT_FALSE(PlayerTargeting::VersionInBounds("2.9", "", "beta"));

    // Each pair of bounds keeps its own answer.
    player->Targeting().SetGameVersion("2.10.0");
    EXPECT_TRUE(Check(R"([{"data":{"appVersion":{"min":"2.9"}}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"appVersion":{"max":"2.9.5"}}}])"));
    // The first pair of bounds is asked again after a different one, so an answer stored without
    // regard to its bounds would show up here.
    EXPECT_TRUE(Check(R"([{"data":{"appVersion":{"min":"2.9"}}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"appVersion":{"min":"two"}}}])"));
}

TEST_F(PlayerTargetingTests, ADateRuleEndingTodayPassesAllDay)
{
    // The clock stands at 2023-11-14 22:13:20 UTC.
    const std::string rule = R"([{"data":{"date":{"start":"2023-11-01","end":"2023-11-14"}}}])";
    // An end date without a time covers its whole day: 23:59:59 still passes, and one second later
    // the rule fails.
    EXPECT_TRUE(Check(rule));
    clock.nowMs = 1'700'006'399'000; // 23:59:59
    EXPECT_TRUE(Check(rule));
    clock.nowMs = 1'700'006'400'000; // the next day
    EXPECT_FALSE(Check(rule));
    // The clock now equals the start exactly, so the start is inclusive. The two bounds also show
    // that both time notations are read.
    EXPECT_TRUE(Check(R"([{"data":{"date":{"start":"2023-11-15T00:00:00Z","end":"2023-11-20 12:00:00"}}}])"));
    // A date that cannot be read fails the rule, even though the other bound is valid.
    EXPECT_FALSE(Check(R"([{"data":{"date":{"start":"soon","end":"2023-11-20"}}}])"));
}

TEST_F(PlayerTargetingTests, RegisterMaskMatchesTheLastDigits)
{
    // The stamp ends in 997, so 7 matches its last digit and 97 its last two. One matching mask in
    // the list is enough, which is why the 3 beside 97 does no harm.
    data->registerStamp = 1'699'999'999'997;
    EXPECT_TRUE(Check(R"([{"data":{"registerMask":[{"registerMask":7}]}}])"));
    EXPECT_TRUE(Check(R"([{"data":{"registerMask":[{"registerMask":3},{"registerMask":97}]}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"registerMask":[{"registerMask":8}]}}])"));
}

TEST_F(PlayerTargetingTests, DeviceFactsCampaignAndLanguage)
{
    player->Targeting().SetDeviceFacts({2048, 0, "English"});
    EXPECT_TRUE(Check(R"([{"data":{"systemMemorySize":2048,"deviceRam":{"min":1024,"max":4096}}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"systemMemorySize":4096}}])"));
    // The language is compared without regard to case.
    EXPECT_TRUE(Check(R"([{"data":{"systemLanguage":[{"systemLanguage":"english"}]}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"systemLanguage":[{"systemLanguage":"Russian"}]}}])"));

    player->SetAfConversionData("set", "Summer_Sale_RU", "organic");
    // The campaign rule is a comma-separated list whose parts are looked for inside the campaign
    // name, ignoring case. Here "sale_ru" is found in "Summer_Sale_RU" although "winter" is not.
    // Attribution is compared with the third argument above.
    EXPECT_TRUE(Check(R"([{"data":{"afAttribution":"organic","afCampaign":"winter,sale_ru"}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"afAttribution":"organic","afCampaign":"winter,spring"}}])"));
    EXPECT_FALSE(Check(R"([{"data":{"afAttribution":"paid"}}])"));
}

TEST_F(PlayerTargetingTests, AnswersAreKeptPerListUntilTheNextSaveWrite)
{
    const Rules first = Parse(R"([{"data":{"level":{"min":1,"max":10}}}])");
    // The copy has equal content but is another object, which is what separates its answer from
    // that of the first list.
    const Rules twin = first;
    EXPECT_TRUE(player->CheckTargeting(first));
    data->levels.currentLevelOrder = 11;
    // Level 11 is outside 1 to 10, so this pass can come only from the kept answer. The twin,
    // asked for the first time, sees the new level and fails.
    EXPECT_TRUE(player->CheckTargeting(first)) << "evaluated once between two writes";
    EXPECT_FALSE(player->CheckTargeting(twin)) << "an equal list is its own entry";
    player->ForcedSave();
    EXPECT_FALSE(player->CheckTargeting(first));
}

// Rules read for one ask (a difficulty correction, a control-library
// targeting) die at its end, and the next ask's list is born at the same
// address: its answer is its own, not the dead list's.
TEST_F(PlayerTargetingTests, AListBornWhereAnotherDiedIsEvaluatedForItself)
{
    // The optional holds the list in its own storage, so a second emplace destroys the old list
    // and builds the new one at the same address. No save is written in between, so a kept answer
    // could still be around.
    std::optional<Rules> slot;
    slot.emplace(Parse(R"([{"data":{"level":{"min":50,"max":60}}}])"));
    const Rules* address = &*slot;
    EXPECT_FALSE(player->CheckTargeting(*slot));
    slot.emplace(Parse(R"([{"data":{"level":{"min":1,"max":10}}}])"));
    // Confirms the premise: at another address the checks below would prove nothing.
    ASSERT_EQ(&*slot, address);
    EXPECT_TRUE(player->CheckTargeting(*slot));
    EXPECT_TRUE(player->CheckTargeting(*slot)) << "the living list keeps its answer";
}

TEST_F(PlayerTargetingTests, AMissingSkinRaisesAndIsNotKeptAsPassing)
{
    // The first record passes at level 10, so evaluation goes on to the skin that does not exist.
    const Rules rules = Parse(R"([{"data":{"level":{"min":1,"max":10}}},{"data":{"decorSkin":987654}}])");
    try {
        player->CheckTargeting(rules);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The exception is caught by hand because its text matters: the message must name the
        // missing id.
        EXPECT_STREQ(error.what(), "В админке нет декор-скина id 987654");
    }
    // Asking again must raise again. Had the first attempt left an answer behind, this call would
    // return it instead.
    EXPECT_THROW(player->CheckTargeting(rules), std::runtime_error);
    EXPECT_THROW(player->CheckSkinsTargeting(Parse(R"([{"data":{"npcSkinUnavailable":987654}}])")),
                 std::runtime_error);
    // The level is outside 50 to 60, yet the list passes: the skin check leaves the level bounds
    // out of account.
    EXPECT_TRUE(player->CheckSkinsTargeting(Parse(R"([{"data":{"level":{"min":50,"max":60}}}])")));
}

// The shipped skin 2 is state "Var_1" of the decor at "Rooms/Lobby/Decor/Decor_3".
TEST_F(PlayerTargetingTests, ADecorSkinRuleFailsOnceThePlayerOwnsTheSkinInAnyCase)
{
    const std::string rules = R"([{"data":{"decorSkin":2}}])";
    // The rule passes while the skin is not owned; here the player has no such decor at all.
    EXPECT_TRUE(Check(rules));
    Norvellan::Game::DecorData::DecorItem decor;
    decor.decorPath = "Rooms/Lobby/Decor/Decor_3";
    decor.skins = {"State_1"};
    data->decorData.decorItems.push_back(decor);
    EXPECT_TRUE(Check(rules)) << "another state of the decor is owned";
    // The stored item is changed through back(), because push_back copied the local one. The
    // lower-case spelling must still count as the shipped "Var_1".
    data->decorData.decorItems.back().skins.push_back("var_1");
    EXPECT_FALSE(Check(rules));
    EXPECT_FALSE(Check(R"([{"data":{"decorSkins":[{"decorSkin":1},{"decorSkin":2}]}}])")) << "each listed skin is checked";
}

// Decor 1 ships a free default state "State_1" and the paid "Var_1" and "Var_2" open to all.
TEST_F(PlayerTargetingTests, APaidDecorSkinIsAvailableToItsAudienceAndAFreeDefaultIsListedByItsState)
{
    auto* skins = Norvellan::Game::DecorSkinLibrary::Instance();
    ASSERT_NE(skins, nullptr);
    const auto paid = skins->EnumerateAvailablePaidSkinsForDecor(1);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0]->id, 2);
    EXPECT_EQ(paid[1]->id, 8);
    EXPECT_FALSE(skins->GetItem(1)->IsAvailable()) << "a free skin is never offered";
    // The paid states are missing from this list although they are available; the free default is
    // named by its state.
    EXPECT_EQ(skins->EnumerateAvailableSystemIdsForDecor(1), std::vector<std::string>{"State_1"});
    EXPECT_TRUE(skins->EnumerateAvailablePaidSkinsForDecor(3).empty());
}

TEST_F(PlayerTargetingTests, AQuestWindowWalksTheChainsOfTheShippedChapters)
{
    // The shipped chapters in order: [[10, 1, 2], [4]], [[3]], and one without chains.
    const std::string afterOne = R"([{"data":{"quest":{"startQuest":1,"duration":1}}}])";
    const std::string afterTwo = R"([{"data":{"quest":{"startQuest":1,"duration":2}}}])";
    const std::string afterThree = R"([{"data":{"quest":{"startQuest":1,"duration":3}}}])";
    const std::string afterFour = R"([{"data":{"quest":{"startQuest":1,"duration":4}}}])";
    EXPECT_FALSE(Check(afterOne)) << "the start quest is not completed";
    // The window opens only once its start quest is completed, so the same rule that failed above
    // can pass from here on.
    data->quests.completedQuests = {{1, Norvellan::Game::QuestData::QuestState::After}};
    struct Case {
        // A reference is enough because the rule strings above live longer than the table.
        const std::string& rule;
        int chapter;
        bool expected;
    };
    // The window counts quests after the start quest, across chains and chapters: 2, then 4, then
    // 3. Durations 1 and 2 therefore end in chapter 0 and fail at chapter 1, while duration 3 ends
    // in chapter 1 and fails at chapter 2.
    const Case cases[] = {
        {afterOne, 0, true},    {afterOne, 1, false},  {afterTwo, 0, true}, // the window reaches the second chain
        {afterTwo, 1, false},   {afterThree, 1, true}, {afterThree, 2, false},
        {afterFour, 5, true}, // the window runs past the last chapter
    };
    for (const Case& c : cases) {
        data->quests.currentChapterOrder = c.chapter;
        EXPECT_EQ(Check(c.rule), c.expected) << c.rule << " at " << c.chapter;
    }
}

// The shipped welcome-back gift waits for a player away three days or more:
// untargeted it was granted on every online visit of the location.
TEST_F(PlayerTargetingTests, TheShippedReturnRewardWaitsForAPlayerAwayThreeDays)
{
    const auto* rewards = Norvellan::Game::RewardLibrary::Instance();
    ASSERT_TRUE(rewards);
    const auto returns = rewards->GetItemsByType("return");
    // Guards the front() call below, which needs at least one reward of this type.
    ASSERT_FALSE(returns.empty());
    const struct {
        int daysGone;
        bool shown;
    } cases[] = {{0, false}, {2, false}, {3, true}, {40, true}};
    for (const auto& c : cases) {
        data->daysGone = c.daysGone;
        // The library's own list is asked each time, not a freshly parsed one. Without this write
        // the answer for 0 days could be reused for 3.
        player->ForcedSave();
        EXPECT_EQ(player->CheckTargeting(returns.front()->Targeting()), c.shown) << c.daysGone << " days away";
    }
}

} // namespace

} // namespace PlayerTargetingTests
