/*
 * Spends in-level boosts through the IBoostSpending interface and compares the two results: the
 * stock held by the player's BoostsController and the analytics record. The fixture starts a
 * player world and collects the DropChangedMetaData events in records. Each case tops up the
 * stock, spends one boost, logs the event and checks that the boost's own column holds the same
 * difference as the stock.
 */
#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/LiveBoostSpending.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace LiveBoostSpendingTests {

namespace {

using namespace Norvellan;
using Game::IBoostSpending;

class LiveBoostSpendingTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Game::GameAnalyticsController::Reset();
        Start();
        // Installed after Start, so events raised while the world starts are not collected. The
        // cast lets through drop changes only, and each is copied because the event is just a
        // reference for the call.
        TestSupport::AnalyticsRecorder::Install([this](Core::EventData& event) {
            if (const auto* drop = dynamic_cast<const Game::DropChangedMetaData*>(&event))
                records.push_back(*drop);
        });
    }
    void TearDown() override
    {
        Game::GameAnalyticsController::Reset();
        PlayerWorld::TearDown();
    }

    std::vector<Game::DropChangedMetaData> records;
};

// A boost used on the board leaves the player's stock and reaches analytics
// as the same change, on the column of that boost.
TEST_F(LiveBoostSpendingTest, AnInLevelBoostsUseIsRecordedAsTheStocksChange)
{
    struct Case {
        int boostId;
        const char* place;
        // A pointer to member lets one loop read a different column for each boost.
        std::int32_t Game::DropChangedMetaData::*column;
    };
    const Case cases[] = {
        {4, "inside_level", &Game::DropChangedMetaData::boost_hammer_update},
        {5, "exhibition_inside_level", &Game::DropChangedMetaData::boost_maul_update},
        {6, "snowboard_inside_level", &Game::DropChangedMetaData::boost_glove_update},
    };
    Game::LiveBoostSpending live;
    IBoostSpending& spending = *IBoostSpending::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        records.clear();
        player->Boosts->ChangeBoostData(c.boostId, 2, false);
        // Read after the two boosts are added, so the difference covers the spend alone: one boost
        // used gives -1.
        const int before = player->Boosts->GetBoostCount(c.boostId);
        spending.ChangeBoostData(c.boostId, -1, true);
        spending.LogEvent(IBoostSpending::DropChangedMetaData{
            c.place, IBoostSpending::EBroadcastChannel::Default, {c.boostId}, {-1}, "boost_use"});
        ASSERT_EQ(records.size(), 1u);
        const Game::DropChangedMetaData& record = records.front();
        EXPECT_EQ(record.Name(), "DROP_CHANGED_META");
        EXPECT_EQ(record.place, c.place);
        EXPECT_EQ(record.type, "boost_use");
        EXPECT_EQ(record.*c.column, player->Boosts->GetBoostCount(c.boostId) - before);
        EXPECT_EQ(record.soft_update + record.hard_update + record.life_update, 0);
    }
}

} // namespace

} // namespace LiveBoostSpendingTests
