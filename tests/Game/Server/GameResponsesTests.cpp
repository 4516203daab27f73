/*
 * Reads server replies from JSON text and checks which fields take the sent value, which fall back
 * to a default and which stay empty. The targeting rules are first tested on their own, once
 * sparse and once filled and written back, and then met again nested inside an init reply. The
 * authorize reply adds the cases of a null block and of a value of the wrong type.
 */
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/Responses/AuthorizeResponse.h"
#include "Game/Server/Responses/InitConnectionResponse.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <gtest/gtest.h>

namespace GameResponsesTests {

namespace {

using namespace Norvellan::Game::Server;

TEST(ResponseTargetingTest, AFieldLeftOutKeepsItsDefaultAndOnlyAnEmptyListIsDefault)
{
    const auto targeting = Engine::Json::FromJson<ResponseTargeting>(R"({"data":{"level":{"min":10}}})");
    // Only level.min is sent, yet its sibling max still reads -1: defaults apply to the single
    // field, not to the whole block. Most unset numbers here are -1, but chapter is 0.
    EXPECT_EQ(targeting.data.level.min, 10);
    EXPECT_EQ(targeting.data.level.max, -1);
    EXPECT_EQ(targeting.data.daysGone.min, -1);
    EXPECT_EQ(targeting.data.paidTotal.max, -1.0);
    EXPECT_EQ(targeting.data.timeSinceLastPayment, -1);
    EXPECT_EQ(targeting.data.previousRating, -1);
    EXPECT_EQ(targeting.data.chapter, 0);
    EXPECT_FALSE(targeting.data.appVersion);
    EXPECT_FALSE(targeting.data.localeList);
    EXPECT_FALSE(targeting.data.afCampaign);

    // No list and an empty list both count as default. A list holding one rule does not, even
    // though that rule is itself all defaults, so having an entry is what decides.
    EXPECT_TRUE(ResponseTargetingHelper::IsDefault(std::nullopt));
    EXPECT_TRUE(ResponseTargetingHelper::IsDefault(std::vector<ResponseTargeting>{}));
    EXPECT_FALSE(ResponseTargetingHelper::IsDefault(std::vector<ResponseTargeting>{ResponseTargeting{}}));
}

TEST(ResponseTargetingTest, EveryKindOfRuleReadsAndWritesBack)
{
    const std::string text
        = R"({"data":{"all":true,"appVersion":{"min":"1.2","max":"2.0"},"paidMax":{"min":0.5,"max":9.99},)"
          R"("localeList":[{"locale":"ru"}],"registerMask":[{"registerMask":7}],"date":{"start":"a","end":"b"},)"
          R"("afAttribution":"x","activeBattlePass":{"battlePassId":4,"timeToEnd":1.5}}})";
    const auto targeting = Engine::Json::FromJson<ResponseTargeting>(text);
    EXPECT_TRUE(targeting.data.all);
    EXPECT_EQ(targeting.data.appVersion->max, "2.0");
    EXPECT_EQ(targeting.data.paidMax.max, 9.99);
    EXPECT_EQ(targeting.data.localeList->at(0).locale, "ru");
    EXPECT_EQ(targeting.data.registerMask->at(0).registerMask, 7);
    EXPECT_EQ(targeting.data.date->end, "b");
    EXPECT_EQ(targeting.data.afAttribution, "x");
    EXPECT_EQ(targeting.data.activeBattlePass.battlePassId, 4);
    // The round trip compares two written forms rather than the input text, so key order and
    // fields the input left out cannot fail it.
    const auto again = Engine::Json::FromJson<ResponseTargeting>(Engine::Json::ToJson(targeting));
    EXPECT_EQ(Engine::Json::ToJson(again), Engine::Json::ToJson(targeting));
}

TEST(GameResponsesTest, RepliesReadTheirBlocksAndLeaveWhatIsAbsentAsNone)
{
    const auto init = Engine::Json::FromJson<InitConnectionResponse>(
        R"({"abTesting":[{"id":3,"available":true,"targeting":[{"data":{"payer":true}}]}],)"
        R"("initControl":{"window":{"versionControl":{"title":"t"}}},"libraryList":[{"version":"m"}]})");
    ASSERT_TRUE(init.abTesting);
    ASSERT_EQ(init.abTesting->size(), 1u);
    EXPECT_TRUE(init.abTesting->at(0).targeting->at(0).data.payer);
    EXPECT_FALSE(init.abTesting->at(0).exitTargeting);
    ASSERT_TRUE(init.initControl && init.initControl->window);
    EXPECT_EQ(init.initControl->window->versionControl->title, "t");
    EXPECT_FALSE(init.initControl->window->appVersion);
    // The reply sends no waiting time, so 5 is what the accessor gives when the value is absent.
    EXPECT_EQ(init.initControl->AttributionWaitingTime(), 5.0f);

    const auto authorize = Engine::Json::FromJson<AuthorizeResponse>(
        R"({"user":{"type":"admin","game":{"lastSyncDevice":"d","lastSyncStamp":5,"syncData":{"sessionId":12},"_id":9}}})");
    EXPECT_EQ(authorize.user.type, "admin");
    EXPECT_EQ(authorize.user.game._id, 9u);
    ASSERT_TRUE(authorize.user.game.syncData);
    EXPECT_EQ(authorize.user.game.syncData->sessionId, 12);
    const auto empty = Engine::Json::FromJson<AuthorizeResponse>(R"({"user":{"game":{"syncData":null}}})");
    EXPECT_FALSE(empty.user.game.syncData);
    // A null syncData reads as none, but one that is present with a string for its number fails
    // the whole parse instead of being dropped.
    EXPECT_THROW(Engine::Json::FromJson<AuthorizeResponse>(R"({"user":{"game":{"syncData":{"sessionId":"x"}}}})"),
                 Engine::Json::JsonException);
}

} // namespace

} // namespace GameResponsesTests
