/*
 * Runs a player's level record and lives record through wins, losses and starts, and checks the
 * order, the streaks, the waiting tutorial step and the lives that result. A test calls Start(),
 * writes a known state straight into the records through Levels() and Lives(), calls a controller,
 * then reads the same records back. Several calls go through the static PlayerMatch3Link instead,
 * to show that it reaches the same player. A start reserves a life, and the unreserve that follows
 * returns it or leaves it spent.
 */
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/PlayerMatch3Link.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Support/PlayerWorld.h"
#include "Support/TutorialSteps.h"

#include <gtest/gtest.h>

#include <limits>

namespace LevelProgressTests {

namespace {

using namespace Norvellan::Game;

class LevelProgressTest : public TestSupport::PlayerWorld {
protected:
    // The reference points into the controller's own record, so a value written here is what the
    // next controller call works on. It needs a live player: use it after Start() and before any
    // player.reset().
    PlayerController::LevelData& Levels() { return *player->Levels->Slice(); }
    LivesData& Lives() { return *player->Lives->Slice(); }
};

TEST_F(LevelProgressTest, AFinishAdvancesTheOrderOnAUsualWinAndCountsTheStreaks)
{
    Start();
    struct Case {
        const char* name;
        bool isWin;
        LevelType type;
        // The values expected after the finish, not the ones set before it.
        std::uint32_t order, failStreak, usualFailStreak, winStreak;
    };
    // From order 5 with one failure of each kind and no win streak.
    const Case cases[] = {
        {"usual win", true, LevelType::Usual, 6, 0, 0, 1},
        {"usual loss", false, LevelType::Usual, 5, 2, 2, 0},
        {"showroom win", true, LevelType::AutoEvent, 5, 0, 1, 1},
        {"showroom loss", false, LevelType::AutoEvent, 5, 2, 1, 0},
        // The hardcore event keeps its own progress: no order, no streak.
        {"hardcore win", true, LevelType::Hardcore, 5, 1, 1, 0},
        {"hardcore loss", false, LevelType::Hardcore, 5, 1, 1, 0},
    };
    // The rows share one player, so all four fields are set again each time; otherwise the second
    // row would start from order 6, left by the usual win.
    for (const Case& c : cases) {
        Levels().currentLevelOrder = 5;
        Levels().failStreak = 1;
        Levels().usualFailStreak = 1;
        Levels().winStreak = 0;
        player->Levels->SetPlayingLevel(c.type);
        EXPECT_TRUE(player->Levels->IsPlayingLevel()) << c.name;
        EXPECT_EQ(player->Levels->LevelType(), c.type) << c.name;
        player->Levels->FinishLevel(c.isWin, c.type);
        EXPECT_FALSE(player->Levels->IsPlayingLevel()) << c.name;
        EXPECT_EQ(Levels().currentLevelOrder, c.order) << c.name;
        EXPECT_EQ(Levels().failStreak, c.failStreak) << c.name;
        EXPECT_EQ(Levels().usualFailStreak, c.usualFailStreak) << c.name;
        EXPECT_EQ(Levels().winStreak, c.winStreak) << c.name;
        // The answer follows failStreak, not the last result: the hardcore win leaves the streak
        // at 1, so the last level still counts as failed.
        EXPECT_EQ(player->Levels->IsLastLevelFailed(), c.failStreak != 0) << c.name;
    }
}

TEST_F(LevelProgressTest, AUsualFinishAsksTheTutorialForTheStepOfThePlayedOrder)
{
    Start();
    // The key is the level order written as text, so "5" matches a finish played at order 5.
    const auto waits = [](int id, TriggerType trigger, std::string key) {
        TutorialLibItem item = TestSupport::TutorialItem(id, StepType::NotMatch3, trigger, std::move(key));
        item.interfaces = {static_cast<std::int32_t>(TutorialLibItem::InterfaceElementId::QuestWindowButton)};
        return item;
    };
    struct Case {
        const char* name;
        bool isWin;
        LevelType type;
        // Id of the step expected to wait after the finish, 0 for none.
        int waiting;
    };
    const Case cases[] = {
        {"usual win: the won order, before it moves on", true, LevelType::Usual, 50},
        {"usual loss", false, LevelType::Usual, 60},
        {"event win", true, LevelType::AutoEvent, 0},
        {"event loss", false, LevelType::Hardcore, 0},
    };
    for (const Case& c : cases) {
        // A usual win moves the order on to 6, so it is put back for each row. Step 51, keyed "6",
        // would be the one waiting if the tutorial were asked after that move; the expected 50
        // pins the call before it.
        Levels().currentLevelOrder = 5;
        // A loss step needs an ordinary step ended before.
        TestSupport::TutorialWorld tutorial({TestSupport::TutorialItem(1, StepType::NotMatch3, TriggerType::During, "1"),
                                             waits(50, TriggerType::LevelWin, "5"), waits(51, TriggerType::LevelWin, "6"),
                                             waits(60, TriggerType::LevelLose, "5")});
        tutorial.record.lastTutorialStepId = 1;
        player->Levels->SetPlayingLevel(c.type);
        player->Levels->FinishLevel(c.isWin, c.type);
        const Step* waiting = tutorial.controller.WaitingStep();
        EXPECT_EQ(waiting ? waiting->id : 0, c.waiting) << c.name;
    }
}

TEST_F(LevelProgressTest, TheCurrentLevelIsTheLibrarysAtTheOrderAndTheLastOneBeyondIt)
{
    Start();
    const std::vector<LevelLibItem*>& byOrder = LevelLibrary::Instance()->LevelsByOrder();
    // The highest order read below is 12, so the list needs 13 entries; the assert ends the test
    // before an index could run past the end.
    ASSERT_GE(byOrder.size(), 13u);
    // The order indexes the list directly, with no shift by one: order 1 is byOrder[1].
    for (const std::uint32_t order : {1u, 2u, 12u}) {
        Levels().currentLevelOrder = order;
        EXPECT_EQ(player->Levels->CurrentLevelId(), byOrder[order]->id) << order;
        EXPECT_EQ(PlayerMatch3Link::CurrentLevelId(), byOrder[order]->id) << order;
        EXPECT_EQ(PlayerMatch3Link::CurrentLevel(), byOrder[order]) << order;
        EXPECT_EQ(PlayerMatch3Link::CurrentLevelOrder(), static_cast<int>(order));
    }
    // Past the end the two lookups differ: CurrentUsualLevel() gives null, while CurrentLevelId()
    // falls back to the last level.
    Levels().currentLevelOrder = static_cast<std::uint32_t>(byOrder.size()) + 5;
    EXPECT_EQ(player->Levels->CurrentUsualLevel(), nullptr);
    EXPECT_EQ(player->Levels->CurrentLevelId(), byOrder.back()->id);
    // 3000000000 fits the unsigned field but exceeds 2147483647, so the link caps it instead of
    // returning a negative order.
    Levels().currentLevelOrder = 3000000000u;
    EXPECT_EQ(PlayerMatch3Link::CurrentLevelOrder(), std::numeric_limits<int>::max())
        << "a saved order past the signed range is as far past the last level";

    // What the match-3 scene's player reaches: the live controllers.
    Levels().currentLevelOrder = 1;
    PlayerMatch3Link::FinishLevel(true, LevelType::Usual);
    EXPECT_EQ(Levels().currentLevelOrder, 2u);
    PlayerMatch3Link::SetPlayedLevelSeed(77);
    EXPECT_EQ(Levels().lastPlayedSeed, 77);
    PlayerMatch3Link::AddPlayedRecommendedSeed(5);
    PlayerMatch3Link::AddPlayedRecommendedSeed(5);
    EXPECT_TRUE(PlayerMatch3Link::TestRecommendedSeedWasPlayed(5));
    // A seed played again is listed again.
    EXPECT_EQ(Levels().playedRecommendedSeeds.size(), 2u);
    // The usual win above left both fail streaks at 0, so this single loss brings each to 1.
    PlayerMatch3Link::FinishLevel(false, LevelType::Usual);
    EXPECT_TRUE(PlayerMatch3Link::IsLastLevelFailed());
    EXPECT_EQ(PlayerMatch3Link::FailStreak(), 1u);
    EXPECT_EQ(PlayerMatch3Link::UsualFailStreak(), 1u);
    // Without a player: a player with nothing.
    player.reset();
    // Levels() would go through the empty pointer from here on, so only static link calls follow.
    EXPECT_FALSE(PlayerMatch3Link::HasLevels());
    EXPECT_EQ(PlayerMatch3Link::CurrentLevelOrder(), 0);
    EXPECT_FALSE(PlayerMatch3Link::CanStartLevel());
}

TEST_F(LevelProgressTest, AStartReservesOneLifeAWinGivesItBackAndInfiniteLivesReserveNone)
{
    Start();
    Lives().count = 2;
    Lives().hasReservedLife = false;
    Lives().infiniteLivesEndStamp = 0;
    // The counts above were written past the controller; this brings the shown copy, FakeData(),
    // to 2 as well before the start takes it to 1.
    player->Lives->SyncDatas();
    const std::vector<LevelLibItem*>& byOrder = LevelLibrary::Instance()->LevelsByOrder();
    StartLevelEventData start;
    start.level = byOrder[1];

    player->StartLevel(start);
    EXPECT_TRUE(player->Levels->IsPlayingLevel());
    EXPECT_EQ(Lives().count, 1);
    EXPECT_TRUE(Lives().hasReservedLife);
    EXPECT_EQ(player->Lives->FakeData().count, 1);
    // True stands for a win: the reserved life returns, 1 back to 2, and the mark is cleared.
    PlayerMatch3Link::UnreserveUsualLife(true);
    EXPECT_EQ(Lives().count, 2);
    EXPECT_FALSE(Lives().hasReservedLife);

    player->StartLevel(start);
    // False leaves the reserved life spent, so the two lost levels take the count from 2 to 1 to
    // 0.
    PlayerMatch3Link::UnreserveUsualLife(false);
    EXPECT_EQ(Lives().count, 1);
    player->StartLevel(start);
    PlayerMatch3Link::UnreserveUsualLife(false);
    EXPECT_EQ(Lives().count, 0);
    EXPECT_FALSE(player->CanStartLevel());
    EXPECT_FALSE(PlayerMatch3Link::CanStartLevel());

    // Infinite lives: the level may start and no life is taken, though one
    // is marked reserved.
    Lives().infiniteLivesEndStamp = Norvellan::Game::TimeUtil::GetTimestamp() + 600;
    EXPECT_TRUE(player->CanStartLevel());
    player->StartLevel(start);
    EXPECT_EQ(Lives().count, 0);
    EXPECT_TRUE(Lives().hasReservedLife);
}

} // namespace

} // namespace LevelProgressTests
