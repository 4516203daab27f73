/*
 * Drives the player's level, quest, daily bonus and debug operations and checks what they do to
 * lives, event tickets, battle passes, boosts and money. The fixture starts a player, swaps in a
 * showroom event and three battle passes that count calls, and records drop reports from
 * analytics. Tests write starting values straight into the player's data, call an operation, then
 * read the same data and the counters. Two threads run through them: a life taken at a level's
 * start is settled by how the level ends, and a quest's keys leave the display at payment but the
 * real balance when the process runs.
 */
#include "Engines/Match3/Models/M3.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/Drop/DropTransaction.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Match3/AfterLevelShowController.h"
#include "Game/Scenes/Match3/AfterLevelShowControllerCreator.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/LivePlayer.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PlayerLevelOperationsTests {

namespace {

using namespace Norvellan::Game;

// A copy of the fields of one drop report, because the handler is handed the event by reference
// and the tests look at it later. A negative amount is a spend: paying 30 keys gives soft -30.
struct LoggedDropChange {
    std::string placeTag;
    std::string type;
    std::int32_t soft = 0;
    std::int32_t hard = 0;
};

// The showroom event's lives, counted.
class PlayerLevelOperationsShowroom final : public ShowroomEventController {
public:
    void ReserveLife() override { ++reserved; }
    void UnreserveLife(bool isWin) override { unreserved.push_back(isWin); }
    int reserved = 0;
    std::vector<bool> unreserved;
};

class PlayerLevelOperationsTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        GameAnalyticsController::Reset();
        // Start has to come before Prepare, which reaches into the player's EventsController and
        // BattlePassController.
        Start();
        Prepare();
    }
    void TearDown() override
    {
        // The installed handler captures this fixture, so it must not be called once the fixture
        // is gone.
        GameAnalyticsController::Reset();
        PlayerWorld::TearDown();
    }
    // The analytics sink and the event stand-ins of the player now running.
    void Prepare()
    {
        TestSupport::AnalyticsRecorder::Install([this](Norvellan::Core::EventData& eventData) {
            // Other kinds of event pass through the same handler; the cast yields null for them
            // and they are ignored.
            if (const auto* drop = dynamic_cast<DropChangedMetaData*>(&eventData))
                drops.push_back({drop->place, drop->type, drop->soft_update, drop->hard_update});
        });
        auto showroomEvent = std::make_unique<PlayerLevelOperationsShowroom>();
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards. The
        // three passes below follow the same order.
        showroom = showroomEvent.get();
        player->EventsController->SetShowroomEvent(std::move(showroomEvent));
        auto regularPass = std::make_unique<StandInBattlePass>(BattlePassType::Base);
        auto shortPass = std::make_unique<StandInBattlePass>(BattlePassType::Short);
        auto questPass = std::make_unique<StandInBattlePass>(BattlePassType::Quest);
        regular = regularPass.get();
        shortOne = shortPass.get();
        quest = questPass.get();
        player->BattlePassController->AddBattlePass(std::move(regularPass));
        player->BattlePassController->AddBattlePass(std::move(shortPass));
        player->BattlePassController->AddBattlePass(std::move(questPass));
    }
    // This and the next accessors look the data up through the player on each call, so they remain
    // usable after Restart. Writing through them changes the data directly, without going through
    // the controller's operations.
    LivesData& Lives() { return *player->Lives->Slice(); }
    PlayerController::LevelData& Levels() { return *player->Levels->Slice(); }
    HardcoreEventController& Hardcore() { return *player->EventsController->HardcoreEvent(); }
    // A level of the library of that type.
    LevelLibItem* LevelOfType(LevelType type)
    {
        // Entries of the list may be null and levels with hardness 0 or less are passed over. The
        // result is null when the type is absent, which StartOf handles.
        for (LevelLibItem* level : LevelLibrary::Instance()->LevelsByOrder())
            if (level && level->hardness > 0 && level->Type() == type)
                return level;
        return nullptr;
    }
    // The result may point to the fixture's eventLevel, which lives longer than the returned start
    // data. There is one such member, so a later call for a type missing from the library
    // overwrites the level an earlier result points to.
    StartLevelEventData StartOf(LevelType type)
    {
        StartLevelEventData start;
        start.level = LevelOfType(type);
        if (!start.level) {
            // The shipped list holds usual levels: an event level is one of them re-typed.
            eventLevel = *LevelLibrary::Instance()->LevelsByOrder().at(2);
            // Changing the hardness is enough to turn the copied level into another type: 7 for
            // hardcore, 4 for whatever else the library lacks. The call to at() throws if the
            // library has fewer than three levels.
            eventLevel.hardness = type == LevelType::Hardcore ? 7 : 4;
            start.level = &eventLevel;
        }
        return start;
    }
    std::int32_t RealSoft() const { return Count(player->Money->Slice()->currencyCounts, 1); }
    // The displayed balance, kept apart from the saved one. The two differ between a quest's
    // payment and the run of its process.
    std::int32_t FakeSoft() const { return Count(player->Money->FakeData().currencyCounts, 1); }
    static std::int32_t Count(const std::vector<MoneyData::CurrencyCounts>& counts, std::int32_t id)
    {
        for (const MoneyData::CurrencyCounts& entry : counts)
            if (entry.currencyId == id)
                return entry.count;
        // A currency without an entry counts as 0, so a missing entry and an empty balance look
        // the same to the tests.
        return 0;
    }
    // Changes an existing entry and adds none, so the player must already have currency 1.
    // SyncDatas then brings the displayed balance level with the new real one; without it FakeSoft
    // would start from an old number.
    void SetSoft(std::int32_t count)
    {
        for (MoneyData::CurrencyCounts& entry : player->Money->Slice()->currencyCounts)
            if (entry.currencyId == 1)
                entry.count = count;
        player->Money->SyncDatas();
    }
    static Drops Keys(std::int32_t count)
    {
        Drops drops;
        drops.money.push_back(std::make_shared<MoneyDropItem>(1, count));
        return drops;
    }
    // A current quest waiting for its price of that many keys.
    static QuestLibItem KeyQuest(std::int32_t id, std::int32_t keys)
    {
        QuestLibItem item;
        item.id = id;
        PriceData price;
        price.id = 1;
        // The price is one entry of currency 1. A count of 0 makes the quest free, and a negative
        // one makes it give keys instead of taking them.
        price.data.currency = std::vector<DropCurrencyEntry>{{1, keys}};
        item.price = {price};
        return item;
    }
    QuestData::QuestState StateOf(std::int32_t questId) const
    {
        for (const QuestData::QuestItem& item : player->Quests->Slice()->currentQuests)
            if (item.id == questId)
                return item.state;
        // A quest that is not current also reads as Before, so an expectation of Before could not
        // tell the two apart. The tests expect During or SelectVariant, which need the quest to be
        // present.
        return QuestData::QuestState::Before;
    }

    std::vector<LoggedDropChange> drops;
    PlayerLevelOperationsShowroom* showroom = nullptr;
    StandInBattlePass* regular = nullptr;
    StandInBattlePass* shortOne = nullptr;
    StandInBattlePass* quest = nullptr;
    LevelLibItem eventLevel;
};

TEST_F(PlayerLevelOperationsTest, AStartReservesALifeOfTheLevelsKindAndCountsATryOnTheRunningPasses)
{
    // The last three columns are what remains from 5 regular lives and 3 hardcore ones, and how
    // many showroom lives were reserved. In each row exactly one of them moves: a hardcore start
    // leaves 5 regular lives and takes the hardcore ones from 3 to 2.
    struct Case {
        const char* name;
        LevelType type;
        int livesLeft, hardcoreLivesLeft, showroomReserves;
    };
    const Case cases[] = {
        {"usual", LevelType::Usual, 4, 3, 0},
        {"hardcore", LevelType::Hardcore, 5, 2, 0},
        {"showroom", LevelType::AutoEvent, 5, 3, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from a full reset, because the start before it left a life reserved and
        // a try counted and no level end has settled them.
        Lives().count = 5;
        Lives().hasReservedLife = false;
        Hardcore().LivesCount = 3;
        showroom->reserved = 0;
        regular->TriesNumber = shortOne->TriesNumber = quest->TriesNumber = 0;
        // Switched off first so that the later check proves the start itself turns it on.
        player->Levels->SetLoggingTilesIsAllowed(false);

        player->StartLevel(StartOf(c.type));

        EXPECT_TRUE(Levels().isPlayingLevel) << c.name;
        EXPECT_EQ(Levels().levelType, c.type) << c.name;
        EXPECT_TRUE(player->Levels->LoggingTilesIsAllowed()) << c.name;
        EXPECT_EQ(Lives().count, c.livesLeft) << c.name;
        EXPECT_EQ(Hardcore().LivesCount, c.hardcoreLivesLeft) << c.name;
        EXPECT_EQ(showroom->reserved, c.showroomReserves) << c.name;
        EXPECT_EQ(regular->TriesNumber, 1) << c.name;
        EXPECT_EQ(shortOne->TriesNumber, 1) << c.name;
        EXPECT_EQ(quest->TriesNumber, 0) << c.name << ": the quest pass counts no tries";
    }

    // Passes that are not active count nothing.
    regular->Active = shortOne->Active = false;
    // The counts stay at 1, the value left by the last case of the loop.
    player->StartLevel(StartOf(LevelType::Usual));
    EXPECT_EQ(regular->TriesNumber, 1);
    EXPECT_EQ(shortOne->TriesNumber, 1);
}

TEST_F(PlayerLevelOperationsTest, AbandoningALevelSpendsTheLifeOfItsKindAndReportsTheLoss)
{
    // A hardcore level: the event's life stays spent, the regular lives are untouched.
    Lives().count = 5;
    Levels().failStreak = 0;
    Hardcore().LivesCount = 3;
    player->StartLevel(StartOf(LevelType::Hardcore));
    ASSERT_TRUE(Hardcore().HasReservedLife);
    // The start took the hardcore lives from 3 to 2. Aborting drops the reservation without
    // returning the life, so 2 remains and the flag is cleared.
    player->AbortLevel();
    EXPECT_FALSE(Hardcore().HasReservedLife);
    EXPECT_EQ(Hardcore().LivesCount, 2);
    EXPECT_EQ(Lives().count, 5);
    EXPECT_FALSE(Levels().isPlayingLevel);
    EXPECT_EQ(regular->LevelLoses, 1);
    EXPECT_EQ(shortOne->LevelLoses, 1);
    EXPECT_EQ(quest->LevelLoses, 0);

    // A showroom level gives its own life back on a win; a win reaches the passes.
    player->StartLevel(StartOf(LevelType::AutoEvent));
    // Called on the player, a release with a win also counts the win on the running passes. The
    // same call on LivePlayer does not, as the win sequence test shows.
    player->UnreserveLife(true);
    EXPECT_EQ(showroom->unreserved, (std::vector<bool>{true}));
    EXPECT_EQ(regular->LevelWins, 1);
    EXPECT_EQ(shortOne->LevelWins, 1);

    // The scene's live player reaches the same operations.
    player->StartLevel(StartOf(LevelType::Usual));
    ASSERT_EQ(Lives().count, 4);
    LivePlayer live;
    live.AbortLevel();
    EXPECT_EQ(Lives().count, 4);
    EXPECT_FALSE(Lives().hasReservedLife);
    EXPECT_EQ(Levels().failStreak, 1u);
    // The second loss; the first was the hardcore level above. The passes count losses of both
    // kinds.
    EXPECT_EQ(regular->LevelLoses, 2);
    EXPECT_EQ(live.CurrentPlayedUsualLevel(), player->Levels->CurrentUsualLevel()) << "a loss keeps the order";

    // Still false after two aborted levels: the answer follows the reported round finish, whose
    // first argument says whether the round was won, and not the fail streak.
    EXPECT_FALSE(player->FailedLastLevelInSession());
    live.SetRoundFinishReason(false, false);
    EXPECT_TRUE(player->FailedLastLevelInSession());
    live.SetRoundFinishReason(true, false);
    EXPECT_FALSE(player->FailedLastLevelInSession());
}

TEST_F(PlayerLevelOperationsTest, TheWinSequenceGivesTheLifeBackAndPaysEachRunningPassOnceWithItsMultiplier)
{
    // The sequence releases the life through the scene's live player, then pays the passes itself.
    Lives().count = 5;
    player->StartLevel(StartOf(LevelType::Usual));
    ASSERT_EQ(Lives().count, 4);
    LivePlayer live;
    // The life goes from 4 back to 5. The passes must stay at 0 here, because the sequence pays
    // them itself and would otherwise pay the same win twice.
    live.UnreserveLife(true);
    EXPECT_EQ(Lives().count, 5);
    EXPECT_FALSE(Lives().hasReservedLife);
    EXPECT_EQ(regular->LevelWins, 0) << "releasing the life pays no pass";
    EXPECT_EQ(shortOne->LevelWins, 0);

    IBattlePass* regularPass = live.RegularBattlePass();
    IBattlePass* shortPass = live.ShortBattlePass();
    ASSERT_NE(regularPass, nullptr);
    ASSERT_NE(shortPass, nullptr);
    ASSERT_TRUE(regularPass->IsActive());
    regularPass->OnLevelWinUseMultiplier(2);
    shortPass->OnLevelWin();
    EXPECT_EQ(regular->WinMultipliers, std::vector<int>{2});
    EXPECT_EQ(regular->LevelWins, 0);
    EXPECT_EQ(shortOne->LevelWins, 1);
    EXPECT_TRUE(quest->WinMultipliers.empty());
    EXPECT_EQ(quest->LevelWins, 0);
    // The interface pointer was fetched earlier, yet it must reflect the change, so the activity
    // is read from the pass at each call and not remembered.
    shortOne->Active = false;
    EXPECT_FALSE(shortPass->IsActive());
}

// An event level's round ends through the scene's sequences over the live
// player: the event's own life comes back on a win, and after a loss the
// event decides whether the restart window is offered.
TEST_F(PlayerLevelOperationsTest, AnEventLevelsEndSettlesTheEventsOwnLife)
{
    // The lives are given before the start, which takes one. A hardcore win goes 3, 2, 3 and a
    // loss 3, 2, 2 with a restart offered. A loss from 1 ends at 0, and with no ticket left there
    // is no offer.
    struct Case {
        const char* name;
        LevelType type;
        bool isVictory;
        int hardcoreLives;
        int hardcoreLivesAfter;
        std::vector<bool> showroomReleases;
        bool restartOffered;
    };
    const Case cases[] = {
        {"hardcore win", LevelType::Hardcore, true, 3, 3, {}, false},
        {"showroom win", LevelType::AutoEvent, true, 3, 3, {true}, false},
        {"hardcore loss with tickets left", LevelType::Hardcore, false, 3, 2, {}, true},
        {"hardcore loss of the last ticket", LevelType::Hardcore, false, 1, 0, {}, false},
    };
    // The engine the scene's round is made with.
    const Norvellan::Match3::M3 engine;
    const ControlLibraryClient control;
    Match3Scene scene(control, [] { return nullptr; });
    LivePlayer live;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hardcore().LivesCount = c.hardcoreLives;
        Hardcore().ReadyToShow = true;
        showroom->unreserved.clear();
        StartLevelEventData start = StartOf(c.type);
        // The scene is told the level and the player has started it before the sequence is
        // created, so that the sequence ends a level that is really being played.
        scene.SetLevelToPlay(start.level, {}, false, nullptr);
        player->StartLevel(start);
        std::unique_ptr<AfterLevelShowController> sequence
            = AfterLevelShowControllerCreator::CreateShowController(c.isVictory);
        // Empty until the callback runs, which separates a sequence that never reported from one
        // that reported no restart. The check follows BeginShow directly, so the report has to
        // arrive within that call.
        std::optional<bool> restart;
        sequence->BeginShow(false,
                            [&restart](bool showRestart, std::optional<BoostLibItem>) { restart = showRestart; });
        ASSERT_TRUE(restart.has_value());
        EXPECT_EQ(*restart, c.restartOffered);
        EXPECT_EQ(Hardcore().LivesCount, c.hardcoreLivesAfter);
        EXPECT_FALSE(Hardcore().HasReservedLife);
        EXPECT_EQ(showroom->unreserved, c.showroomReleases);
        EXPECT_FALSE(Levels().isPlayingLevel);
    }
}

TEST_F(PlayerLevelOperationsTest, AGameClosedDuringALevelCountsTheLossOnceAtTheNextStart)
{
    Lives().count = 5;
    Levels().failStreak = 0;
    player->StartLevel(StartOf(LevelType::Usual));
    ASSERT_EQ(Lives().count, 4);
    // Saved in the middle of the level, so the stored data says that a level is being played and a
    // life is reserved. That is what the next start has to recognise.
    player->ForceSave();

    Restart();
    EXPECT_FALSE(Levels().isPlayingLevel);
    EXPECT_EQ(Levels().failStreak, 1u);
    EXPECT_EQ(Lives().count, 4) << "the life taken at the start stays spent, no second one";
    EXPECT_FALSE(Lives().hasReservedLife);
    // Stores the settled state. Were the playing mark still set in it, the second restart would
    // count another loss and the streak would read 2 instead of 1.
    player->ForceSave();

    Restart();
    EXPECT_EQ(Levels().failStreak, 1u);
    EXPECT_EQ(Lives().count, 4);
}

// The level could not be prepared after its start: the player gets back
// what the start took and the level is neither lost now nor at the next run.
TEST_F(PlayerLevelOperationsTest, AStartWhoseLevelCannotBePreparedTakesNothing)
{
    // The rows share the same end state for lives and tickets. They differ in whether the showroom
    // event is told to release its life, which it is once, with true, for its own level type.
    struct Case {
        const char* name;
        LevelType type;
        std::vector<bool> showroomReleases;
    };
    const Case cases[] = {
        {"usual", LevelType::Usual, {}},
        {"hardcore", LevelType::Hardcore, {}},
        {"showroom", LevelType::AutoEvent, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lives().count = 5;
        Lives().hasReservedLife = false;
        Levels().failStreak = 0;
        Hardcore().LivesCount = 3;
        showroom->unreserved.clear();
        regular->TriesNumber = shortOne->TriesNumber = 0;
        regular->LevelLoses = 0;
        // Boost 1 goes 2, 1 and back to 2; boost 3 goes 1, 0 and back to 1. Going down to 0 and up
        // again shows that a boost used up by the start is restored too.
        player->Boosts->SetBoostCount(1, 2);
        player->Boosts->SetBoostCount(3, 1);
        // What the start window takes as it hands the level over.
        player->Boosts->ChangeBoostData(1, -1, false);
        player->Boosts->ChangeBoostData(3, -1, false);
        StartLevelEventData start = StartOf(c.type);
        // The start data carries the ids of the boosts already taken, and these are what the
        // cancel gives back.
        start.takenBoosts = {1, 3};
        player->StartLevel(start);

        player->CancelLevelStart();
        EXPECT_FALSE(Levels().isPlayingLevel);
        EXPECT_EQ(Lives().count, 5);
        EXPECT_FALSE(Lives().hasReservedLife);
        EXPECT_EQ(Hardcore().LivesCount, 3);
        EXPECT_FALSE(Hardcore().HasReservedLife);
        EXPECT_EQ(showroom->unreserved, c.showroomReleases);
        EXPECT_EQ(regular->TriesNumber, 0);
        EXPECT_EQ(shortOne->TriesNumber, 0);
        EXPECT_EQ(player->Boosts->GetBoostCount(1), 2);
        EXPECT_EQ(player->Boosts->GetBoostCount(3), 1);

        // The next run finds nothing to abort; a second cancel gives nothing more.
        player->TryAbortLastPlayingLevel();
        player->CancelLevelStart();
        EXPECT_EQ(Levels().failStreak, 0u);
        EXPECT_EQ(regular->LevelLoses, 0);
        EXPECT_EQ(Lives().count, 5);
        EXPECT_EQ(player->Boosts->GetBoostCount(1), 2);
    }

    // A level played to its end keeps what its start took.
    StartLevelEventData start = StartOf(LevelType::Usual);
    start.takenBoosts = {1};
    player->Boosts->ChangeBoostData(1, -1, false);
    player->StartLevel(start);
    player->AbortLevel();
    // The abort has already settled the level, so this cancel finds no start to undo. Lives stay
    // at 4 and boost 1 at 1, down from the 2 the loop left.
    player->CancelLevelStart();
    EXPECT_EQ(Lives().count, 4);
    EXPECT_EQ(player->Boosts->GetBoostCount(1), 1);
}

TEST_F(PlayerLevelOperationsTest, AQuestPaymentShowsAtOnceAndPaysWhenItsProcessRuns)
{
    const QuestLibItem first = KeyQuest(9001, 30);
    const QuestLibItem second = KeyQuest(9002, 20);
    // Both quests are placed as During, the state in which they wait for payment. The ids are well
    // away from the library's, and the items passed in carry the price themselves.
    player->Quests->Slice()->currentQuests = {{9001, QuestData::QuestState::During},
                                              {9002, QuestData::QuestState::During}};
    // The controller takes its current quests from the save as it loads.
    player->Quests->Clear();
    player->Quests->ReloadData(player->GetData());
    player->Quests->Init();
    SetSoft(40);
    EXPECT_TRUE(player->NeedPayForQuest(first));

    // Payment has two halves. The call takes 30 off the displayed 40 and reports the spend at
    // once, then returns the id of a stored process; the real 40 and the quest's state wait for
    // ExecuteLastQuestProcess.
    const int firstId = player->TryCompleteQuest(first);
    EXPECT_GE(firstId, 0);
    EXPECT_EQ(FakeSoft(), 10);
    EXPECT_EQ(RealSoft(), 40) << "the real keys wait for the process";
    EXPECT_EQ(StateOf(9001), QuestData::QuestState::During);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].placeTag, "quest_complete");
    EXPECT_EQ(drops[0].type, "spend");
    EXPECT_EQ(drops[0].soft, -30);

    // A second payment before the first process ran replaces it.
    const int secondId = player->PayAndProcessQuest(second);
    EXPECT_EQ(secondId, firstId + 1);
    // One process is kept at a time, so the second payment's runs: 40 less 20 leaves 20, and quest
    // 9001 stays in During because its step was dropped.
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(StateOf(9001), QuestData::QuestState::During);
    // Without pre-after steps a paid quest goes on to its variant choice.
    EXPECT_EQ(StateOf(9002), QuestData::QuestState::SelectVariant);
    EXPECT_EQ(RealSoft(), 20);
    EXPECT_FALSE(player->NeedPayForQuest(second));
    // It ran once.
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(RealSoft(), 20);

    // Unaffordable: -1, and the process kept is the earlier one.
    SetSoft(40);
    EXPECT_GE(player->TryCompleteQuest(first), 0);
    // The price of 500 exceeds the balance, so neither the display nor the stored process changes.
    // The run below therefore completes the 30-key payment and leaves 10.
    EXPECT_EQ(player->TryCompleteQuest(KeyQuest(9001, 500)), -1);
    EXPECT_EQ(FakeSoft(), 10) << "a refused payment shows nothing";
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(StateOf(9001), QuestData::QuestState::SelectVariant);
    EXPECT_EQ(RealSoft(), 10);
}

// Only the last step paid for runs: the keys of a step it replaced are never
// spent, so the display must not keep them off either.
TEST_F(PlayerLevelOperationsTest, AReplacedQuestPaymentGivesItsShownKeysBack)
{
    const QuestLibItem first = KeyQuest(9001, 30);
    const QuestLibItem second = KeyQuest(9002, 20);
    const QuestLibItem free = KeyQuest(9003, 0);
    player->Quests->Slice()->currentQuests = {{9001, QuestData::QuestState::During},
                                              {9002, QuestData::QuestState::During},
                                              {9003, QuestData::QuestState::During}};
    player->Quests->Clear();
    player->Quests->ReloadData(player->GetData());
    player->Quests->Init();
    SetSoft(40);

    ASSERT_GE(player->PayAndProcessQuest(first), 0);
    // The display goes from 40 to 10 with the first payment. Replacing it returns the 30, then the
    // second takes 20, which leaves 20. Without the return the second could not be afforded from
    // the 10 shown.
    ASSERT_GE(player->PayAndProcessQuest(second), 0);
    EXPECT_EQ(FakeSoft(), 20) << "only the second quest's keys are shown as spent";
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(RealSoft(), 20);
    EXPECT_EQ(FakeSoft(), RealSoft());

    // A step that ran gives nothing back when the next one is paid for.
    ASSERT_GE(player->PayAndProcessQuest(free), 0);
    EXPECT_EQ(FakeSoft(), 20);
    EXPECT_EQ(player->PayAndProcessQuest(first), -1);
    EXPECT_EQ(FakeSoft(), 20) << "too few keys: nothing shown, the earlier step is kept";
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(StateOf(9003), QuestData::QuestState::SelectVariant);
    EXPECT_EQ(FakeSoft(), RealSoft());
}

// A library may price a quest below 0 keys, down to the smallest int: its
// keys show as given and are reported without overflowing the opposite.
TEST_F(PlayerLevelOperationsTest, AQuestPricedAtTheSmallestIntShowsItsKeysGiven)
{
    // The smallest int is -2147483648, and its opposite is one more than an int can hold. The
    // amount is therefore held at 2147483647, both on display and in the report.
    constexpr int MIN = std::numeric_limits<int>::min();
    const QuestLibItem gift = KeyQuest(9004, MIN);
    player->Quests->Slice()->currentQuests = {{9004, QuestData::QuestState::During}};
    player->Quests->Clear();
    player->Quests->ReloadData(player->GetData());
    player->Quests->Init();
    // Starting from 0 leaves room for the full 2147483647, so the displayed sum itself does not
    // overflow.
    SetSoft(0);

    ASSERT_GE(player->PayAndProcessQuest(gift), 0);
    EXPECT_EQ(FakeSoft(), std::numeric_limits<int>::max());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].soft, std::numeric_limits<int>::max());
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(FakeSoft(), RealSoft());
}

TEST_F(PlayerLevelOperationsTest, AQuestNotCurrentIsAProgrammingError)
{
    // Asking about a quest outside the current list throws std::logic_error and is not answered
    // with a plain no. ResumeCurrentQuest names no quest and treats the empty list as nothing to
    // do.
    player->Quests->Slice()->currentQuests.clear();
    const QuestLibItem stray = KeyQuest(9100, 0);
    EXPECT_THROW((void)player->NeedPayForQuest(stray), std::logic_error);
    EXPECT_THROW(player->ResumeQuest(stray), std::logic_error);
    // With no current quest there is nothing to resume.
    EXPECT_NO_THROW(player->ResumeCurrentQuest());
}

TEST_F(PlayerLevelOperationsTest, TheDailyBonusFliesBigIconsOnTheSeventhAndFourteenthDay)
{
    // The large preview belongs to the pickups that bring the index to 7 or 14. The index after 14
    // is 0 again, so the last row also covers the wrap-around.
    struct Case {
        std::int32_t dayBefore;
        PreviewType preview;
        std::int32_t dayAfter;
    };
    const Case cases[] = {
        {6, PreviewType::size256x256, 7},
        {7, PreviewType::size150x150, 8},
        {13, PreviewType::size256x256, 14},
        {14, PreviewType::size150x150, 0},
    };
    for (const Case& c : cases) {
        player->DailyBonus->Slice()->currentDayIndex = c.dayBefore;
        player->Hooks().hudDropFlights.clear();
        // Emptying the balance in each round lets the later check for 15 prove that this pickup
        // paid once.
        SetSoft(0);
        int done = 0;
        player->PickupDailyBonus(Keys(15), {1.0f, 2.0f, 0.0f}, [&done] { ++done; }, true);
        ASSERT_EQ(player->Hooks().hudDropFlights.size(), 1u) << c.dayBefore;
        const PlayerHooks::HudDropFlight& flight = player->Hooks().hudDropFlights[0];
        EXPECT_EQ(flight.previewType, c.preview) << c.dayBefore;
        EXPECT_FALSE(flight.hardCurrencySound) << c.dayBefore;
        EXPECT_EQ(player->DailyBonus->CurrentDayIndex(), c.dayAfter) << c.dayBefore;
        EXPECT_EQ(done, 1) << c.dayBefore;
        EXPECT_EQ(RealSoft(), 15) << c.dayBefore;
    }

    // Coins play the coin sound; without animation nothing flies and onDone runs at once.
    Drops coins;
    coins.money.push_back(std::make_shared<MoneyDropItem>(2, 3));
    // A null callback is accepted here. The reward is in currency 2, so the key balance of 15 from
    // the last round is left alone.
    player->PickupDailyBonus(coins, {}, nullptr, true);
    EXPECT_TRUE(player->Hooks().hudDropFlights.back().hardCurrencySound);
    player->Hooks().hudDropFlights.clear();
    drops.clear();
    int done = 0;
    player->PickupDailyBonus(Keys(5), {}, [&done] { ++done; }, false);
    EXPECT_TRUE(player->Hooks().hudDropFlights.empty());
    EXPECT_EQ(done, 1);
    // The 15 keys of the last loop round plus these 5. Skipping the animation changes neither the
    // payout nor the report.
    EXPECT_EQ(RealSoft(), 20);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].placeTag, "daily_bonus");
    EXPECT_EQ(drops[0].type, "reward");
    EXPECT_EQ(drops[0].soft, 5);
}

TEST_F(PlayerLevelOperationsTest, TheDebugOperationsResetProgressWithoutMarkingTheSave)
{
    PlayerData& data = *player->GetData();
    data.quests.currentQuests = {{3, QuestData::QuestState::During}};
    data.quests.completedQuests = {{1, QuestData::QuestState::After}};
    data.quests.currentChapterOrder = 2;
    // The item itself must survive ClearQuests and lose its state alone, which is why the check
    // below reads entry 0 and expects an empty text.
    data.decorData.decorItems = {{"room/sofa", "State_1"}};
    Levels().isPlayingLevel = true;
    Levels().playedRecommendedSeeds = {4};
    int dataChanges = 0;
    // Counts the change notices that the operations must not send. The handler captures a local
    // variable, so it has to be removed before the test ends.
    const Engine::EventHandle handle = player->Levels->AddOnInternalDataChanged([&dataChanges] { ++dataChanges; });

    player->ClearQuests();
    // Setting the level also ends the one being played and forgets its seeds; otherwise a level
    // marked as playing would remain beside the new order 12.
    player->SetLevel(12);

    EXPECT_TRUE(data.quests.currentQuests.empty());
    EXPECT_TRUE(data.quests.completedQuests.empty());
    // After clearing, the chapter order is -1 and not 0, as 0 is itself a valid order.
    EXPECT_EQ(data.quests.currentChapterOrder, -1);
    EXPECT_EQ(data.decorData.decorItems.at(0).state, "");
    EXPECT_EQ(Levels().currentLevelOrder, 12u);
    EXPECT_FALSE(Levels().isPlayingLevel);
    EXPECT_TRUE(Levels().playedRecommendedSeeds.empty());
    EXPECT_EQ(player->Hooks().crashReporterMetadata.back(), (std::pair<std::string, std::string>{"currentLevelOrder", "12"}));
    EXPECT_EQ(dataChanges, 0);
    player->Levels->RemoveOnInternalDataChanged(handle);
}

TEST(DropTransactionTest, ItCompletesWhenItsPartsAddUpAndLeavesTheCallersBundleWhole)
{
    Drops drop;
    drop.money.push_back(std::make_shared<MoneyDropItem>(2, 20));
    drop.lives->value = 1;
    // The bundle holds its money through shared pointers, so copying the bundle alone would share
    // the items. The transaction has to count down on amounts of its own.
    DropTransaction transaction(drop, 4);
    EXPECT_EQ(transaction.Id(), 4);
    transaction.DeductPart(MoneyDropItem(2, 10));
    transaction.DeductPart(LivesDropItem(1));
    // The life is paid and 10 of the 20 coins, so 10 are still open. The second part of 10 brings
    // the rest to 0, and parts may arrive in any mix of kinds.
    EXPECT_FALSE(transaction.IsCompleted());
    transaction.DeductPart(MoneyDropItem(2, 10));
    EXPECT_TRUE(transaction.IsCompleted());
    EXPECT_EQ(drop.money[0]->value, 20);
    EXPECT_EQ(drop.lives->value, 1);
}

} // namespace

} // namespace PlayerLevelOperationsTests
