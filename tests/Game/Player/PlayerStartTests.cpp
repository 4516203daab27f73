#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/PlayerWorld.h"

namespace PlayerStartTests {

namespace {

using Norvellan::Game::Player;
using Norvellan::Game::PlayerData;

class PlayerStartTests : public TestSupport::PlayerWorld {};

// Two runs of the game's start with the shipped library and no server: the
// second run finds what the first one played.
TEST_F(PlayerStartTests, TwoRunsKeepTheProgressOfTheFirst)
{
    Player& first = Start();
    EXPECT_TRUE(Player::IsInitialized());
    EXPECT_EQ(first.GetData()->sessionId, 1);
    EXPECT_EQ(first.GetData()->moneyData.currencyCounts.at(0).count, 1000);

    // Play: a controller changes its slice and reports it; the save follows
    // on its own within 30 late updates.
    first.Money->Slice()->currencyCounts.at(0).count -= 250;
    first.Money->DispatchInternalDataChanged();
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    ASSERT_TRUE(StoredSave().has_value());
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).moneyData.currencyCounts.at(0).count, 750);

    // The application quits; a new run starts.
    first.SetDaysGone(2);
    app->Quit();
    Player& second = Restart();
    EXPECT_TRUE(Player::IsInitialized());
    EXPECT_EQ(second.GetData()->sessionId, 2);
    EXPECT_EQ(second.GetData()->daysGone, 2);
    EXPECT_EQ(second.GetData()->moneyData.currencyCounts.at(0).count, 750) << "no second initial drop";
    EXPECT_EQ(second.Money->FakeData().currencyCounts.at(0).count, 750);
    EXPECT_EQ(second.Quests->Slice(), &second.GetData()->quests);
    EXPECT_EQ(second.Hooks().consentRequests.size(), 1u);
}

} // namespace

} // namespace PlayerStartTests
