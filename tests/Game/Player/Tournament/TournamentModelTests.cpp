/*
 * Drives the tournament objects and their controller through GoogleTest cases over a scripted
 * library, server clock, analytics recorder and package loader. The base fixture builds a player,
 * and its helpers set up a tournament on that player's data or bring one to its running state.
 * Cases move time by assigning the fixture's clock or passing stamps to Update, then compare the
 * live object with the saved record and the logged rows. A derived fixture adds the controller,
 * which acts on frames the test steps. The sources installed in set-up are process-wide, so
 * tear-down has to undo them.
 */
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Core/Random.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/TournamentEventData.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/TournamentsLibrary.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/Tournament/TournamentKinds.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedRandom.h"
#include "Support/TournamentLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TournamentModelTests {

namespace {

using namespace Norvellan::Game;
using Library = TestSupport::TournamentLibrary;

// Answers each connectivity query with yes, so no result depends on the network of the machine
// running the tests.
class TournamentModelOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// A player with the two-kind tournament library, on a server clock the test sets.
class TournamentModelTest : public TestSupport::JugglerFixture {
protected:
    // The library is loaded before the player and its controllers exist, because tournaments take
    // their items from it at set-up. A test that needs other items calls Load again before it
    // makes a tournament.
    void SetUp() override
    {
        JugglerFixture::SetUp();
        library.Load();
        // The lambda reads the member at each call, so assigning to the clock moves server time
        // for everything that asks afterwards.
        Tournament::SetServerTimeSource([this] { return now; });
        // Step rows are kept as status and step number, such as "finish:5", and reward rows by
        // event name. Both go into one list, so a test can check their order as well as their
        // content.
        TestSupport::AnalyticsRecorder::Install([this](Norvellan::Core::EventData& event) {
            if (auto* step = dynamic_cast<TournamentEventData*>(&event))
                statuses.push_back(step->status + ":" + std::to_string(step->step));
            if (dynamic_cast<TournamentRewardMetaData*>(&event))
                statuses.push_back(event.Name());
        });
        player = std::make_unique<Player>();
        player->SetData(std::make_unique<PlayerData>());
        player->Levels = std::make_unique<LevelController>();
        player->Levels->ReloadData(player->GetData());
    }
    // Tournaments go before the player whose data they were loaded with. The time source holds a
    // pointer to this fixture, so it is cleared before the fixture dies; a later test would
    // otherwise call into a destroyed object.
    void TearDown() override
    {
        tournaments.clear();
        player.reset();
        Tournament::SetServerTimeSource(nullptr);
        GameAnalyticsController::Reset();
        LibraryList::Instance().ClearData();
        JugglerFixture::TearDown();
    }
    // Looks the data up through the player at each call and dereferences it unchecked, so it is
    // usable only between set-up and tear-down.
    PlayerData& Data() { return *player->GetData(); }
    // A tournament of the kind on the player's data, past Init.
    template <typename T>
    T& Make()
    {
        // The vector takes over the pointer, not the object, so the returned reference stays good
        // when later calls make the vector grow. Earlier tournaments stay alive too, and several
        // may sit on the same saved record.
        auto made = std::make_unique<T>();
        T& tournament = *made;
        tournament.ReloadData(player->GetData());
        tournament.Init();
        tournaments.push_back(std::move(made));
        return tournament;
    }
    // Started at the time and running.
    template <typename T>
    T& Running(int time = Library::BEGIN + 1000)
    {
        // The clock is set before the tournament is made, so its Init, its start and the test all
        // see the same time.
        now = time;
        T& tournament = Make<T>();
        // A fatal assertion needs a function returning void, so a refused start is recorded as a
        // failure here and the test goes on.
        EXPECT_TRUE(tournament.TryStartNewIteration(time));
        tournament.SwitchToState(TournamentState::Active);
        return tournament;
    }

    // Holds the loaded documents that the library records live in. A record read after its
    // document is erased is dangling, which the held-player test relies on.
    TestSupport::TournamentLibrary library;
    TestSupport::LogCapture log;
    TournamentModelOnline online;
    std::unique_ptr<Player> player;
    // Owns what Make returns references to; clearing it ends the life of each tournament a test
    // has made.
    std::vector<std::unique_ptr<Tournament>> tournaments;
    std::vector<std::string> statuses;
    // Server time in seconds. Zero stands for no server reply yet, and tests assign it on purpose.
    int now = Library::BEGIN;
};

TEST_F(TournamentModelTest, IterationsStartOnTheGridAndNotInItsPause)
{
    // The begin date is in milliseconds while stamps are in seconds. 1'000'700'000 lies 700'000 s
    // after the begin, and the nearest start at or before it is 691'200 s after, so the call is
    // 8'800 s into its period.
    TournamentLibData grid;
    grid.beginDate = 1'000'000'000'000ULL;
    grid.duration = Library::DURATION;
    grid.iteration = Library::ITERATION;
    EXPECT_EQ(Tournament::LastNearestStartStampOfCurrentIteration(1'000'700'000, grid), 1'000'691'200);
    EXPECT_EQ(Tournament::LastNearestStartStampOfCurrentIteration(1'000'000'000, grid), 1'000'000'000);
    // One second before the begin there is no iteration to return, and 0 stands for that.
    EXPECT_EQ(Tournament::LastNearestStartStampOfCurrentIteration(999'999'999, grid), 0);

    // Set-up alone creates the saved record but leaves its id at 0, so an id of 0 means that no
    // tournament has been started on it.
    HiverTournament& bees = Make<HiverTournament>();
    EXPECT_FALSE(bees.TryStartNewIteration(0));
    EXPECT_FALSE(bees.TryStartNewIteration(999'999'999)) << "before the begin";
    // A period is the duration followed by the pause. Ten seconds past the duration still belongs
    // to the first period, but a start there would already be over.
    EXPECT_FALSE(bees.TryStartNewIteration(Library::BEGIN + Library::DURATION + 10)) << "in the pause";
    ASSERT_NE(Data().tournaments.tournament, nullptr);
    EXPECT_EQ(Data().tournaments.tournament->id, 0) << "nothing is written before a start";
    ASSERT_TRUE(bees.TryStartNewIteration(1'000'700'000));
    // The start stamp is the grid point, not the time of the call, so a player who joins late gets
    // only the rest of the period.
    EXPECT_EQ(bees.Data()->StartStamp, 1'000'691'200);
    EXPECT_TRUE(bees.NeedToShowStartWindow);
    EXPECT_EQ(bees.Data()->FinishLevel, bees.Data()->StartLevel + 10);
    // A successful start writes through to the saved record at once, without waiting for a state
    // switch or for points.
    EXPECT_EQ(Data().tournaments.tournament->startStamp, 1'000'691'200);
    EXPECT_EQ(Data().tournaments.tournament->type, 1);
    bees.SwitchToState(TournamentState::Active);
    EXPECT_FALSE(bees.TryStartNewIteration(1'000'700'000)) << "only from Empty, Complete or Aborted";
}

TEST_F(TournamentModelTest, BadPeriodsAndIntervalsAreLoggedAndNeverLoop)
{
    // Duration and pause are both 0, so the grid has a period of 0 and dividing by it has no
    // result. The start must be refused instead.
    library.Load("[" + Library::Item(1, "bees", false, Library::Grid(1'000'000'000'000LL, 0, 0)) + "]");
    HiverTournament& bees = Make<HiverTournament>();
    EXPECT_FALSE(bees.TryStartNewIteration(Library::BEGIN + 5));
    EXPECT_FALSE(bees.TryStartNewIteration(Library::BEGIN + 6));
    // Two refused starts leave one message: the error is not repeated on each attempt, which
    // matters for code called from a frame loop.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "period (duration + iteration) of 0 or below"), 1);

    library.Load();
    HiverTournament& running = Running<HiverTournament>();
    running.TryUpdateUserPoints(4);
    // Bots step every 600 s, so an offset of -600 brings their interval down to 0. Counting whole
    // intervals in the elapsed time would then divide by zero or not end.
    Data().tournaments.debugTimeHack = -600;
    now += 5000;
    running.Update(now);
    running.Update(now + 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "bot update interval of 0 or below"), 1);
    // 5000 s have passed, yet the stamp is still the time the bots were made: with an unusable
    // interval the update leaves them as they are.
    EXPECT_EQ(running.Data()->Bots.front()->LastChangeStamp, Library::BEGIN + 1000);
}

TEST_F(TournamentModelTest, TimeOverCompletesWithoutPointsAndWaitsWithThem)
{
    // Nobody scored, so nothing is owed and the tournament goes straight to Complete, skipping the
    // wait at TimeOver.
    HiverTournament& empty = Running<HiverTournament>();
    empty.Update(Library::BEGIN + Library::DURATION + 1);
    EXPECT_EQ(empty.Data()->State, TournamentState::Complete);
    // The update comes one second after the end, and the time left stops at 0 instead of turning
    // negative.
    EXPECT_EQ(empty.TimeLeft(), 0);
    EXPECT_EQ(statuses, (std::vector<std::string>{"finish:5", "TOURNAMENT_REWARD"}));

    // Dropping the record makes the next set-up begin from an empty one, so nothing of the
    // finished run carries over.
    Data().tournaments.tournament.reset();
    HiverTournament& scored = Running<HiverTournament>();
    scored.TryUpdateUserPoints(1);
    scored.Update(Library::BEGIN + 1000 + 10);
    // The run was joined 1000 s after its grid start and 10 s more have passed, so 1010 s of the
    // duration are used up.
    EXPECT_EQ(scored.TimeLeft(), Library::DURATION - 1010);
    scored.Update(Library::BEGIN + Library::DURATION + 1);
    EXPECT_EQ(scored.Data()->State, TournamentState::TimeOver);
    // The bees' leaderboard position is the finish place: the three bots
    // start at the player's one point, and a tie ranks the player ahead.
    EXPECT_EQ(scored.Data()->FinishPlace, scored.Data()->UserPosition());
    ASSERT_NE(scored.Data()->UserReward(), nullptr);
    // Paying out moves the saved state on to GivingReward. Until it is settled the prize counts as
    // owed, and a restart must find it in the record.
    scored.GiveReward();
    EXPECT_EQ(Data().tournaments.tournament->state, static_cast<int>(TournamentState::GivingReward));
}

TEST_F(TournamentModelTest, PositionRewardsAndInvalidDataWritesNothing)
{
    HiverTournament& bees = Running<HiverTournament>();
    bees.TryUpdateUserPoints(1);
    TournamentLocalPlayerData& data = *bees.Data();
    ASSERT_EQ(data.Bots.size(), 3u);
    // One bot shows 10 and two show 5, level with the player's 5. Only the bot strictly above
    // counts against the player, which gives position 2.
    for (const auto& [bot, shown] : std::vector<std::pair<std::size_t, int>>{{0, 10}, {1, 5}, {2, 5}})
        data.Bots[bot]->ShownPointsValue = shown;
    data.UserPoints = 5;
    EXPECT_EQ(data.UserPosition(), 2);

    const TournamentLibData::AwardsForPlaces& awards = data.LibItem->tournamentData.awardsForPlaces;
    // Places 4 to 10 share one award list, while 0 (no place) and 11 (past the last paid place)
    // have none. The results are compared as pointers, so UserReward must hand out the library's
    // own list and not a copy.
    for (const auto& [place, expected] : std::vector<std::pair<int, const std::vector<DropData>*>>{
             {1, &awards.firstPlace}, {3, &awards.thirdPlace}, {4, &awards.fourthTenthPlace},
             {10, &awards.fourthTenthPlace}, {0, nullptr}, {11, nullptr}}) {
        data.FinishPlace = place;
        EXPECT_EQ(data.UserReward(), expected) << place;
    }

    // The race kind's object on the bees' record is not valid: it neither starts nor writes.
    const std::string saved = Data().ToJson();
    // Both objects look at the player's one tournament record, which belongs to the bees. A race
    // that wrote here would overwrite the bees' run, so each call below must do nothing.
    HoneyRacingTournament& race = Make<HoneyRacingTournament>();
    EXPECT_FALSE(race.IsValid());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Data is not valid! Tournament type: HoneyRacing id: 1 "), 1);
    int changed = 0;
    // Counts change notices: a rejected call must also stay silent, since listeners would treat a
    // notice as new data.
    auto subscription = race.OnDataChanged().Subscribe([&changed] { ++changed; });
    race.TryUpdateUserPoints(3);
    race.SwitchToState(TournamentState::Active);
    EXPECT_FALSE(race.TryStartNewIteration(now));
    // Comparing the whole player data as JSON catches a write to any saved field, not only to the
    // tournament's.
    EXPECT_EQ(Data().ToJson(), saved);
    EXPECT_EQ(changed, 0);
}

TEST_F(TournamentModelTest, GeneratedBotsFollowTheTiersNamesAndGoldFrames)
{
    // Two names for five bots force reuse, and the single bees item leaves nothing else to pick
    // from.
    library.Load("[" + Library::Item(1, "bees") + "]", {"Ada", "Bo"});
    // Five weak bots from a tier of one item: the list repeats.
    HiverTournament& bees = Running<HiverTournament>();
    // Edits the loaded library record in place, before any points are won. The first points draw
    // the bots from these counts, so a change after that call would come too late.
    const_cast<TournamentLibData::Bots&>(bees.Data()->LibItem->tournamentData.bots) = {0, 0, 5};
    bees.TryUpdateUserPoints(8);
    const auto& bots = bees.Data()->Bots;
    ASSERT_EQ(bots.size(), 5u);
    int special = 0;
    for (const auto& bot : bots) {
        EXPECT_EQ(bot->Id(), 11);
        // Bots start from the player's score at the moment they are made: a coefficient of 1 times
        // 8 points gives 8.
        EXPECT_EQ(bot->PointsValue, 8.0f) << "coefStart 1 times the player's points";
        EXPECT_EQ(bot->LastChangeStamp, now);
        EXPECT_EQ(bot->AvatarIdValue, 7);
        EXPECT_EQ(bot->AvatarType(), EAvatarType::Image);
        EXPECT_TRUE(bot->NameValue == "Ada" || bot->NameValue == "Bo");
        special += bot->Frame() == FrameType::Special ? 1 : 0;
    }
    // Every bot of a gold item's id is gold.
    EXPECT_EQ(special, 5);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "2 bot names for 5 bots; names are reused"), 1);
    ASSERT_EQ(Data().tournaments.tournament->bots.size(), 5u);
    // The saved list follows the order of the live one, so entry 4 in the record describes the
    // same bot as entry 4 in memory.
    EXPECT_EQ(Data().tournaments.tournament->bots[4].index, bots[4]->Index());

    // The race adds its very strong tier with the top count.
    library.Load();
    Data().tournaments.tournament.reset();
    // The reset above matters here: over the bees' record a race object would not be valid and
    // would refuse to start.
    HoneyRacingTournament& race = Running<HoneyRacingTournament>();
    race.TryUpdateUserPoints(1);
    std::vector<int> ids;
    for (const auto& bot : race.Data()->Bots)
        ids.push_back(bot->Id());
    // The draw order is not fixed, so the ids are sorted before the comparison; what counts is one
    // bot from each of the four items.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{21, 22, 23, 24}));
    // The list is not cleared between the two runs, so these two rows are all that the bees' run
    // and the race's run log together.
    EXPECT_EQ(statuses, (std::vector<std::string>{"start:1", "player_update:2"}));
}

// A seeded run (the tester's --seed) meets the same opponents every time.
TEST_F(TournamentModelTest, TheSameSeedDrawsTheSameBots)
{
    // Ten names for five bots leave the draw a real choice, so equal results come from the seed
    // and not from a lack of alternatives.
    library.Load("[" + Library::Item(1, "bees") + "]",
                 {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"});
    const auto drawn = [&](std::uint32_t seed) {
        // Seeding comes before the tournament is made, so whatever set-up, start and bot creation
        // draw comes from the same point of the sequence in both runs.
        Engine::Random::InitState(seed);
        Data().tournaments.tournament.reset();
        HiverTournament& bees = Running<HiverTournament>();
        const_cast<TournamentLibData::Bots&>(bees.Data()->LibItem->tournamentData.bots) = {0, 0, 5};
        bees.TryUpdateUserPoints(8);
        std::vector<std::string> names;
        for (const auto& bot : bees.Data()->Bots)
            names.push_back(bot->NameValue);
        return names;
    };
    const std::vector<std::string> first = drawn(7);
    EXPECT_EQ(first.size(), 5u);
    // Compares the names in their order. The test says nothing about different seeds, which may by
    // chance draw the same bots.
    EXPECT_EQ(drawn(7), first);
}

TEST_F(TournamentModelTest, AbsurdLibraryBoundsHoldAtTheIntLimit)
{
    constexpr int top = std::numeric_limits<int>::max();
    ControlClient& client = ControlLibrary::Instance()->Data()->client;
    // Both control blocks are written to below, so a missing one has to stop the test here and not
    // crash it.
    ASSERT_TRUE(client.hiverControls && client.honeyRacingControls);
    client.hiverControls->goldFramesLimit[1].value = top;
    client.honeyRacingControls->pointsToWinInHoneyRacing = top;
    player->Levels->Slice()->currentLevelOrder = 5;
    // Records the bounds of the integer draws. It has to exist before the first points are won, as
    // the gold frames are drawn then.
    TestSupport::ScriptedRandom random;
    HiverTournament& bees = Running<HiverTournament>();
    EXPECT_EQ(bees.Data()->StartLevel, 5);
    // The start level is 5, so adding a bound at the int limit would overflow. The finish level is
    // held at the limit instead of turning negative.
    EXPECT_EQ(bees.Data()->FinishLevel, top);
    bees.TryUpdateUserPoints(1);
    ASSERT_FALSE(bees.Data()->Bots.empty());
    // The gold frames are drawn up to the largest count, not from a wrapped bound.
    EXPECT_NE(std::find(random.intBounds.begin(), random.intBounds.end(), std::pair{2, top}), random.intBounds.end());
}

TEST_F(TournamentModelTest, BotsGainByPositionLagAndTheBeesLastDay)
{
    // Late enough that every stamp below lies after the start.
    HiverTournament& bees = Running<HiverTournament>(Library::BEGIN + 2000);
    bees.TryUpdateUserPoints(3);
    TournamentLocalPlayerData& data = *bees.Data();
    // Puts the bot into a known state, runs one calculation at the current clock and returns only
    // the gain. Each case is therefore independent of what the one before it added.
    const auto step = [&](TournamentBotContestant& bot, float points, int shown, int elapsed) {
        bot.PointsValue = points;
        bot.ShownPointsValue = shown;
        bot.LastChangeStamp = now - elapsed;
        bot.CalculatePoints(now);
        return bot.PointsValue - points;
    };
    TournamentBotContestant& bot = *data.Bots[0];
    for (const auto& other : data.Bots)
        other->ShownPointsValue = 0;
    // Update gives the tournament the time from which it knows how much of its run is left.
    // CalculatePoints depends on that as well as on its own argument, as the last-day cases below
    // show.
    bees.Update(now);
    // Player leading (position 1 of 3 bots): share 2/3; base 2; advance 3 x 4/9.
    data.UserPoints = 100;
    for (const auto& other : data.Bots)
        other->ShownPointsValue = 100;
    // The share is (bots - position) / bots, here (3 - 1) / 3. Squared and multiplied by 3 it adds
    // 1.333 to the base of 2, about 3.333 in all.
    EXPECT_NEAR(step(bot, 120.0f, 100, 600), 2.0f + 3.0f * 4.0f / 9.0f, 1e-4) << "not below the player: no lag";
    for (const auto& other : data.Bots)
        other->ShownPointsValue = 200;
    // This bot shown below the player, the two others above: position 3,
    // share 0; lag 0.5 x (100 - 40).
    EXPECT_NEAR(step(bot, 40.0f, 40, 600), 2.0f + 0.5f * 60.0f, 1e-3);
    // Player last (position 4): share -1/3, the advance term uses 1/9.
    EXPECT_NEAR(step(bot, 40.0f, 200, 600), 2.0f + 3.0f / 9.0f, 1e-4);
    // 1000 s hold one whole interval of 600 s. The other 400 s are not carried over, because the
    // stamp moves to the current time.
    EXPECT_NEAR(step(bot, 40.0f, 200, 1000), 2.0f + 3.0f / 9.0f, 1e-4) << "one step; the rest is dropped";
    EXPECT_EQ(bot.LastChangeStamp, now);
    // 1300 s hold two whole intervals, so the gain of 2.333 is added twice and 100 s are dropped.
    EXPECT_NEAR(step(bot, 40.0f, 200, 1300), 2.0f * (2.0f + 3.0f / 9.0f), 1e-4);
    EXPECT_EQ(step(bot, 40.0f, 200, 599), 0.0f);
    // Moving the stamp on a call that adds nothing would let frequent updates keep a bot from ever
    // reaching a whole interval.
    EXPECT_EQ(bot.LastChangeStamp, now - 599) << "not due: the stamp stays";

    // 43 200 s left halves each step; after the end nothing is added.
    bees.Update(bees.EndStamp() - 43'200);
    EXPECT_NEAR(step(bot, 40.0f, 200, 600), (2.0f + 3.0f / 9.0f) / 2.0f, 1e-4);
    // One second past the end a whole interval is still due by the bot's stamp, yet the gain is 0.
    bees.Update(bees.EndStamp() + 1);
    EXPECT_EQ(step(bot, 40.0f, 200, 600), 0.0f);

    // A loaded bot has no usable score until InitStartPoints has run. Calculating too early is
    // reported with the bot's id, which makes the required order of calls visible in the log.
    auto uninitialised = bees.CreateNewBotById(11, 9);
    uninitialised->PostLoad();
    uninitialised->CalculatePoints(now);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "CalculatePoints for bot 11 is called before InitStartPoints"), 1);
}

// Points won before any server reply (the approximate time is 0 then) make
// the bots; they start their run at the first update with a time.
TEST_F(TournamentModelTest, BotsMadeBeforeAServerTimeRunFromTheFirstOne)
{
    // The tournament is started with a valid time, and the clock is set to 0 only afterwards,
    // since a start at time 0 is refused.
    HiverTournament& bees = Running<HiverTournament>();
    const int first = now + 10;
    now = 0;
    bees.TryUpdateUserPoints(3);
    const auto& bots = bees.Data()->Bots;
    ASSERT_EQ(bots.size(), 3u);
    // The first real time becomes the stamp of each bot. Taking a zero stamp as a real one would
    // count the whole time since the epoch as elapsed and pay out a huge catch-up.
    bees.Update(first);
    for (const auto& bot : bots)
        EXPECT_EQ(bot->LastChangeStamp, first);
    // The new stamp has to reach the record as well; otherwise a restart would bring the unset one
    // back.
    EXPECT_EQ(Data().tournaments.tournament->bots.front().lastChangeStamp, first) << "saved";
    statuses.clear();
    // 599 s after the first stamp is one second short of an interval, so no bot changes and no row
    // is logged.
    bees.Update(first + 599);
    EXPECT_TRUE(statuses.empty()) << "no bot is due before a whole interval";
    bees.Update(first + 600);
    for (const auto& bot : bots) {
        EXPECT_GT(bot->PointsValue, 3.0f);
        EXPECT_EQ(bot->LastChangeStamp, first + 600);
    }
    // All three bots stepped in the same update, yet it logs one row, not one per bot.
    EXPECT_EQ(statuses, (std::vector<std::string>{"update:3"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "is called before InitStartPoints"), 0);
}

TEST_F(TournamentModelTest, SavedStampsAtTheIntLimitsDoNotWrapIntoThePast)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    const struct {
        int start;
        TournamentState state;
        int left;
    } starts[] = {{MAX, TournamentState::Active, MAX - (Library::BEGIN + 1010)},
                  {std::numeric_limits<int>::min(), TournamentState::Complete, 0}};
    for (const auto& c : starts) {
        Data().tournaments.tournament.reset();
        HiverTournament& bees = Running<HiverTournament>();
        // Plants the damaged stamp in the live data after a regular start, since a start would
        // compute its own from the grid.
        const_cast<TournamentLocalPlayerData*>(bees.Data())->StartStamp = c.start;
        bees.Update(Library::BEGIN + 1010);
        EXPECT_EQ(bees.Data()->State, c.state) << c.start;
        EXPECT_EQ(bees.TimeLeft(), c.left) << c.start;
    }

    // Bots stamped at the limit are not due and keep their stamps.
    Data().tournaments.tournament.reset();
    HiverTournament& bees = Running<HiverTournament>();
    bees.TryUpdateUserPoints(3);
    const auto& bots = bees.Data()->Bots;
    ASSERT_FALSE(bots.empty());
    // Both stamps are set because points and shown points are updated on separate schedules, each
    // with its own due check.
    for (const auto& bot : bots)
        bot->LastChangeStamp = bot->LastShowStamp = MAX;
    for (const auto& bot : bots) {
        const float points = bot->PointsValue;
        EXPECT_FALSE(bot->ProcessUpdate(Library::BEGIN + 2000));
        EXPECT_FALSE(bot->ProcessUpdateShownPoints(Library::BEGIN + 2000));
        // A time before the stamp whose difference passes what an int holds.
        bot->CalculatePoints(std::numeric_limits<int>::min() + 1000);
        EXPECT_EQ(bot->PointsValue, points);
        EXPECT_EQ(bot->LastChangeStamp, MAX);
        EXPECT_EQ(bot->LastShowStamp, MAX);
    }
}

// A damaged stamp long before the tournament began is caught up from the
// start only: a bot gains nothing before its tournament exists.
TEST_F(TournamentModelTest, ABotStampedBeforeItsTournamentBeganCatchesUpFromTheStart)
{
    HiverTournament& bees = Running<HiverTournament>();
    bees.TryUpdateUserPoints(3);
    TournamentLocalPlayerData& data = *bees.Data();
    ASSERT_FALSE(data.Bots.empty());
    const int start = data.StartStamp;
    // A start stamp of 0 or below would make the first cases meaningless, as they need stamps that
    // are real but earlier than the start.
    ASSERT_GT(start, 0);
    bees.Update(now);
    const struct {
        int stamp;
        int steps;
    } cases[] = {{1, 2}, {start - 600, 2}, {start, 2}, {start + 1, 1}};
    for (const auto& c : cases) {
        TournamentBotContestant& bot = *data.Bots[0];
        // The leader's share and no lag: each step is base 2 plus advance 3 x 4/9.
        data.UserPoints = 100;
        for (const auto& other : data.Bots)
            other->ShownPointsValue = 100;
        // Points and stamp are set anew for each case because the calculation changes both. The
        // bot shows 100 like the player, so its 40 real points earn no lag bonus.
        bot.PointsValue = 40.0f;
        bot.LastChangeStamp = c.stamp;
        bot.CalculatePoints(start + 1200);
        // One step is worth about 3.333, so two steps give 6.667; a third would miss the expected
        // value by far more than the tolerance.
        EXPECT_NEAR(bot.PointsValue - 40.0f, c.steps * (2.0f + 3.0f * 4.0f / 9.0f), 1e-3) << c.stamp;
        EXPECT_EQ(bot.LastChangeStamp, start + 1200) << c.stamp;
    }
}

TEST_F(TournamentModelTest, SavedBotPointsPastTheIntRangeShowAtTheIntLimit)
{
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    // Converting a float outside the int range, or one that is not a number, is undefined in C++,
    // so the value must be checked before the cast. Near the limit floats lie 128 apart, hence
    // 2147483520. Inside the range the fraction is cut towards zero: -12.7 shows as -12.
    const struct {
        float points;
        int shown;
    } cases[] = {
        {3e9f, top},
        {-3e9f, bottom},
        {std::numeric_limits<float>::infinity(), top},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {2147483520.0f, 2147483520}, // the largest float below the limit
        {-12.7f, -12},
    };
    HiverTournament& bees = Running<HiverTournament>();
    bees.TryUpdateUserPoints(3);
    ASSERT_FALSE(bees.Data()->Bots.empty());
    TournamentBotContestant& bot = *bees.Data()->Bots[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        bot.PointsValue = c.points;
        // Shows the real points at once, without waiting for the schedule that shown points
        // otherwise follow.
        bot.ForceShowPoints(now);
        EXPECT_EQ(bot.ShownPointsValue, c.shown);
    }
}

// A damaged save may hold the player's points at the int limit: a win's
// points stop there instead of wrapping to a score below every bot's.
TEST_F(TournamentModelTest, PointsWonAtTheIntLimitStayThere)
{
    // Being static, the constant can be used inside the lambda below without a capture, even where
    // the test macros bind it to a reference.
    static constexpr int MAX = std::numeric_limits<int>::max();
    // The first win makes the bots at a low score. The total is then set one below the limit, and
    // 5 more would wrap to a large negative number; stopping at the limit keeps the player first,
    // both live and in the record.
    const auto winAtTheLimit = [this](Tournament& tournament) {
        tournament.TryUpdateUserPoints(1);
        tournament.Data()->UserPoints = MAX - 1;
        tournament.TryUpdateUserPoints(5);
        EXPECT_EQ(tournament.Data()->UserPoints, MAX);
        EXPECT_EQ(Data().tournaments.tournament->userPoints, MAX);
        EXPECT_EQ(tournament.Data()->UserPosition(), 1);
    };
    {
        SCOPED_TRACE("bees");
        winAtTheLimit(Running<HiverTournament>());
    }
    // The race needs a record of its own: on the one left by the bees it would not be valid, and
    // the win would be ignored.
    Data().tournaments.tournament.reset();
    {
        SCOPED_TRACE("race");
        winAtTheLimit(Running<HoneyRacingTournament>());
    }
}

TEST_F(TournamentModelTest, RaceBotsAndThePlayerTakeTheirPlacesAtTheGoal)
{
    HoneyRacingTournament& race = Running<HoneyRacingTournament>();
    EXPECT_EQ(race.PointsToWin, 10);
    // A win of 0 points must not count as the first score: no bots are made, nothing is saved and
    // no overlay is asked for.
    race.TryUpdateUserPoints(0);
    EXPECT_TRUE(race.Data()->Bots.empty());
    EXPECT_EQ(Data().tournaments.tournament->userPoints, 0);
    EXPECT_FALSE(race.NeedToShowAddPointsOverlay);
    // Nine points leave the player one short of the goal, so the bots can finish first.
    race.TryUpdateUserPoints(9);
    auto& bots = race.Data()->Bots;
    ASSERT_EQ(bots.size(), 4u);

    bots[0]->PointsValue = 12.0f;
    bots[0]->ForceShowPoints(now);
    // Showing the same bot again after it has finished must neither add a second entry nor change
    // its place.
    bots[0]->ForceShowPoints(now + 1);
    EXPECT_EQ(bots[0]->ShownPoints(), 10) << "shown points stop at the goal";
    EXPECT_EQ(bots[0]->FinishPlace(), 1);
    EXPECT_EQ(race.TournamentFinisherList.size(), 1u) << "a finisher is listed once";
    // Exactly 10 points already count as reaching the goal, so this bot takes the second place.
    bots[1]->PointsValue = 10.0f;
    bots[1]->ForceShowPoints(now);

    race.TryUpdateUserPoints(1);
    // 9 + 1 reaches the goal after two bots have done so, which makes the player third. The order
    // of arrival decides here, not the score: the first bot has 12 points.
    EXPECT_EQ(race.Data()->FinishPlace, 3);
    EXPECT_TRUE(race.NeedToShowAddPointsOverlay);
    int done = 0;
    EXPECT_TRUE(race.CheckIsTournamentEnded([&done] { ++done; }));
    EXPECT_EQ(race.Data()->State, TournamentState::GivingReward);
    EXPECT_EQ(race.Data()->UserReward(), &race.Data()->LibItem->tournamentData.awardsForPlaces.thirdPlace);
    EXPECT_EQ(done, 1) << "without a window manager the callback runs at once";

    // A restart keeps the finishers.
    HoneyRacingTournament& again = Make<HoneyRacingTournament>();
    EXPECT_EQ(again.TournamentFinisherList.size(), 2u);
    EXPECT_EQ(again.Data()->Bots[0]->FinishPlace(), 1);
}

TEST_F(TournamentModelTest, RaceEndsAtTimeOverOrWithThreeFinishers)
{
    HoneyRacingTournament& race = Running<HoneyRacingTournament>();
    int done = 0;
    // The callback runs even when the race goes on; the return value alone tells whether it has
    // ended.
    EXPECT_FALSE(race.CheckIsTournamentEnded([&done] { ++done; }));
    EXPECT_EQ(done, 1);
    // Nobody scored, but unlike the bees the race stops at TimeOver and leaves completion to
    // CheckIsTournamentEnded.
    race.Update(race.EndStamp() + 1);
    EXPECT_EQ(race.Data()->State, TournamentState::TimeOver) << "the race waits at time over";
    EXPECT_TRUE(race.IsReadyToShowNoConnection());
    EXPECT_TRUE(race.CheckIsTournamentEnded([&done] { ++done; }));
    EXPECT_EQ(race.Data()->State, TournamentState::Complete);
    EXPECT_EQ(done, 2);
    // The reward row is logged once, although the race passed through both the update and the
    // check.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "TOURNAMENT_REWARD"), 1);

    Data().tournaments.tournament.reset();
    HoneyRacingTournament& scored = Running<HoneyRacingTournament>();
    scored.TryUpdateUserPoints(2);
    // Three of the four bots reach the goal and fill the paid places, so the race ends with time
    // left and the player still at 2 points.
    for (std::size_t i = 0; i < 3; ++i) {
        scored.Data()->Bots[i]->PointsValue = 11.0f;
        scored.Data()->Bots[i]->ForceShowPoints(now);
    }
    EXPECT_TRUE(scored.CheckIsTournamentEnded([] {}));
    // The state moves on to GivingReward although the player has no place; code in that state must
    // therefore cope with a null reward.
    EXPECT_EQ(scored.Data()->State, TournamentState::GivingReward);
    EXPECT_EQ(scored.Data()->UserReward(), nullptr) << "no place of the player's";
}

TEST_F(TournamentModelTest, AOneOffRaceAtTimeOverCompletesItsNewbieKind)
{
    // One race item is one-off and one is regular. The one-off is picked first and runs outside
    // the grid.
    library.Load("[" + Library::Item(3, "race", true) + "," + Library::Item(2, "race") + "]");
    HoneyRacingTournament& race = Running<HoneyRacingTournament>();
    EXPECT_EQ(race.Data()->Id, 3);
    EXPECT_EQ(race.Data()->StartStamp, now) << "a one-off item starts at once";
    race.Update(race.EndStamp() + 1);
    // The list records the kind of tournament, not the item: the item that ran has id 3.
    EXPECT_EQ(Data().completedNewbieTournaments, (std::vector<std::int32_t>{2}));
    // Its prize owed, a restart keeps it until it is paid.
    race.SwitchToState(TournamentState::GivingReward);
    HoneyRacingTournament& owed = Make<HoneyRacingTournament>();
    EXPECT_EQ(owed.Data()->Id, 3);
    EXPECT_EQ(owed.Data()->State, TournamentState::GivingReward);
    owed.SwitchToState(TournamentState::Complete);
    // The next set-up replaces the one-off record and uses the regular item.
    HoneyRacingTournament& next = Make<HoneyRacingTournament>();
    EXPECT_EQ(next.Data()->Id, 2);
    // The new object already points at item 2, but the record stays unstarted with id 0 until an
    // iteration begins.
    EXPECT_EQ(Data().tournaments.tournament->id, 0);
}

TEST_F(TournamentModelTest, FactoryAndTypeNames)
{
    EXPECT_EQ(TournamentTypeExtension::GetTournamentType("boosters"), TournamentKind::Invalid);
    EXPECT_EQ(TournamentTypeExtension::GetTournamentType("race"), TournamentKind::HoneyRacing);
    // An unsupported kind has no name, so callers get a null pointer that must be checked before
    // it is used as text.
    EXPECT_EQ(TournamentTypeExtension::GetTournamentTypeName(TournamentKind::Invalid), nullptr);
    EXPECT_STREQ(TournamentTypeExtension::GetTournamentTypeName(TournamentKind::Hiver), "bees");
    EXPECT_NE(dynamic_cast<HiverTournament*>(TournamentFactory::CreateTournament(TournamentKind::Hiver).get()), nullptr);
    // The factory answers an unsupported kind with null and an error in the log, not with an
    // exception.
    EXPECT_EQ(TournamentFactory::CreateTournament(TournamentKind::Invalid), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Can't create tournament of type: 0"), 1);
}

TEST_F(TournamentModelTest, TheStepRowListsTheBotsByIndexWithTheirPointsToTwoDecimals)
{
    std::vector<TournamentEventData> rows;
    // Copies the whole row out of the event, because the fixture's own list keeps just the status
    // and the step.
    TestSupport::AnalyticsRecorder::Install([&rows](Norvellan::Core::EventData& event) {
        if (auto* step = dynamic_cast<TournamentEventData*>(&event))
            rows.push_back(*step);
    });
    HiverTournament& bees = Running<HiverTournament>();
    auto& bots = bees.Data()->Bots;
    bots.clear();
    // Leaderboard order, by shown points: the bots of index 2, 0 and 1.
    const std::array<int, 3> indexes{2, 0, 1};
    const std::array<float, 3> points{10.125f, 7.5f, 3.14159f};
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // The id is 100 plus the index, so the order of ids in the row shows directly which order
        // the bots were written in.
        auto bot = std::make_unique<TournamentBotContestant>(bees, 100 + indexes[i], indexes[i]);
        bot->PointsValue = points[i];
        // The shown points fall as 30, 29, 28 down the leaderboard. Sorted by index the row must
        // read 29, 28, 30, so a row left in leaderboard order fails.
        bot->ShownPointsValue = 30 - static_cast<int>(i);
        bots.push_back(std::move(bot));
    }
    bees.LogFirstUpdateInSession();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].bot_id, (std::vector<std::uint32_t>{100, 101, 102}));
    EXPECT_EQ(rows[0].bot_scores_interface, (std::vector<std::uint32_t>{29, 28, 30}));
    // 10.125 is exact in binary and lies halfway between two hundredths; the even one is taken,
    // giving 10.12 and not 10.13.
    EXPECT_EQ(rows[0].bot_scores_real, (std::vector<float>{7.5f, 3.14f, 10.12f})) << "halves to even";
}

TEST_F(TournamentModelTest, ThePlayerEntryReadsTheCurrentTournamentAndTheNickname)
{
    // The entry looks up its values at each call. With no current tournament the points are -1,
    // and a nickname set later shows up in the same object.
    TournamentPlayerContestant entry;
    EXPECT_EQ(entry.ShownPoints(), -1);
    EXPECT_EQ(entry.Name(), "User");
    Data().avatarData.nickname = "Bee";
    EXPECT_EQ(entry.Name(), "Bee");
}

} // namespace

} // namespace TournamentModelTests

namespace TournamentModelTests {

namespace {

using namespace Norvellan::Game;
using Library = TestSupport::TournamentLibrary;

// A package that is ready when the test says so.
class TournamentControllerPackage final : public TestSupport::EmptyAssetFactory {
public:
    // Completion callbacks are queued instead of run, so the package counts as loading until the
    // test runs them. Assets and atlases go into the same queue.
    void PreloadAllAssets(std::function<void()> onDone) override { pending.push_back(std::move(onDone)); }
    void PreloadAllAtlases(std::function<void()> onDone) override { pending.push_back(std::move(onDone)); }
    // Refers to the fixture's queue, so a package must not be used after the fixture is gone.
    std::vector<std::function<void()>>& pending;
    explicit TournamentControllerPackage(std::vector<std::function<void()>>& pending) : pending(pending) {}
};

// Adds a controller and a hand-operated package loader to the model fixture; the controller is
// made on first use.
class TournamentsControllerTest : public TournamentModelTest {
protected:
    void SetUp() override
    {
        TournamentModelTest::SetUp();
        // The first function makes a package for each requested bundle; the second, for giving one
        // back, has nothing to do because the shared pointers free the packages.
        Tournament::SetBundleFactorySource({
            [this](const Norvellan::Core::BundleLibItem&) -> std::shared_ptr<Norvellan::Core::IAssetFactory> {
                return std::make_shared<TournamentControllerPackage>(pending);
            },
            [](const std::shared_ptr<Norvellan::Core::IAssetFactory>&) {},
        });
    }
    void TearDown() override
    {
        // The controller is disposed while the player, its data and the library still exist. Tests
        // that never asked for a controller skip this step.
        if (player && player->TournamentsController)
            player->TournamentsController->Dispose();
        Tournament::SetBundleFactorySource({});
        TournamentModelTest::TearDown();
    }
    TournamentsController& Controller()
    {
        // Created on first use, so a test can prepare the library, the saved record and the clock
        // beforehand. Init already chooses a saved tournament, and changes made after it would not
        // affect that choice.
        if (!player->TournamentsController) {
            player->TournamentsController = std::make_unique<TournamentsController>();
            player->TournamentsController->ReloadData(player->GetData());
            player->TournamentsController->Init();
        }
        return *player->TournamentsController;
    }
    void LoadPackages()
    {
        // Running a callback may queue further loads, so the loop goes on until nothing is left.
        // The batch is moved out first, because appending to a vector while iterating over it
        // would invalidate the iteration.
        while (!pending.empty()) {
            std::vector<std::function<void()>> now = std::move(pending);
            pending.clear();
            for (auto& done : now)
                done();
        }
    }
    // One acting tick: the controller acts on its first frame, then every 60th.
    void Tick() { app->StepFrames(TournamentsController::UPDATE_SKIP_FRAME_COUNT + 1, 0.02f); }

    // Callbacks of the packages that are still loading, in the order they were requested.
    std::vector<std::function<void()>> pending;
};

TEST_F(TournamentsControllerTest, TheFirstUpdateActsThenEverySixtiethAndTimeZeroStartsNothing)
{
    now = 0;
    TournamentsController& controller = Controller();
    ASSERT_EQ(controller.Tournaments().size(), 2u);
    // This is an acting frame, so only the missing server time keeps a tournament from starting.
    app->StepFrame(0.02f);
    EXPECT_EQ(controller.CurrentTournament(), nullptr) << "no server time yet";
    now = Library::BEGIN + 10;
    app->StepFrames(TournamentsController::UPDATE_SKIP_FRAME_COUNT, 0.02f);
    EXPECT_EQ(controller.CurrentTournament(), nullptr) << "the next 59 frames do nothing";
    app->StepFrame(0.02f);
    ASSERT_NE(controller.GetHiverTournament(false), nullptr) << "the first object that can start";
    EXPECT_EQ(controller.CurrentTournament()->Data()->State, TournamentState::Active) << "no packages to wait for";
    // The bees are current, so asking for the race gives null, and passing true has the mismatch
    // reported in the log.
    EXPECT_EQ(controller.GetTournamentByType(TournamentKind::HoneyRacing, true), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Current tournament is not \"HoneyRacingTournament\""), 1);

    // After Complete the next acting tick starts the first object that can:
    // the bees again while their grid allows, else the race.
    controller.CurrentTournament()->Finish();
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    Tick();
    ASSERT_NE(controller.GetHiverTournament(false), nullptr);
    EXPECT_EQ(controller.CurrentTournament()->Data()->UserPoints, 0);
    // Moves the begin of the bees' grid far past the clock. The bees can no longer start, and the
    // choice falls to the next object in the list.
    TournamentsLibrary::Instance()->GetItem(1)->tournamentData.beginDate = 2'000'000'000'000ULL;
    controller.CurrentTournament()->Finish();
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    Tick();
    EXPECT_NE(controller.GetTournamentByType(TournamentKind::HoneyRacing, false), nullptr);
}

TEST_F(TournamentsControllerTest, ASavedActiveTournamentWaitsForItsPackagesAtStartUp)
{
    // With bundles on the item there is something to load, which is what separates this start-up
    // from the tests where activation is immediate.
    TournamentsLibrary::Instance()->GetItem(1)->uiBundle = 820;
    TournamentsLibrary::Instance()->GetItem(1)->artBundle = 821;
    auto record = std::make_shared<TournamentData>();
    record->state = static_cast<int>(TournamentState::Active);
    record->id = 1;
    record->type = static_cast<int>(TournamentKind::Hiver);
    record->startStamp = Library::BEGIN;
    // The test and the player data share this record, so the checks below read the saved state
    // directly. It has to be in place before the controller is made.
    Data().tournaments.tournament = record;
    std::vector<ITournament*> activated;
    TournamentsController& controller = Controller();
    // Subscribing after Init misses nothing, because activation waits for the queued packages.
    auto subscription = controller.OnTournamentActivated().Subscribe([&activated](ITournament& t) { activated.push_back(&t); });
    ASSERT_NE(controller.CurrentTournament(), nullptr);
    // Being Active in the save does not mean ready to show: after a restart the packages are not
    // loaded, so the state goes back one step and returns to Active when they are.
    EXPECT_EQ(record->state, static_cast<int>(TournamentState::WaitingForActivation));
    EXPECT_FALSE(controller.CurrentTournament()->IsReadyToShow());
    LoadPackages();
    EXPECT_EQ(record->state, static_cast<int>(TournamentState::Active));
    // One activation notice is expected although several callbacks ran.
    EXPECT_EQ(activated, (std::vector<ITournament*>{controller.CurrentTournament()}));
    // The data changes mark the save: the first acting tick logs the session.
    Tick();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "session_update:4"), statuses.end());
}

TEST_F(TournamentsControllerTest, TheStartUpChoicePassesOverAnObjectHoldingTheOtherKindsRecord)
{
    // The race's record is Active; the bees object, first in the list, holds it too.
    auto record = std::make_shared<TournamentData>();
    record->state = static_cast<int>(TournamentState::Active);
    record->id = 2;
    record->type = static_cast<int>(TournamentKind::HoneyRacing);
    record->startStamp = Library::BEGIN;
    Data().tournaments.tournament = record;
    TournamentsController& controller = Controller();
    // Choosing by the Active state alone would pick the bees object, which is not valid on this
    // record. The choice also has to match the kind.
    EXPECT_NE(controller.GetTournamentByType(TournamentKind::HoneyRacing, false), nullptr);
    EXPECT_EQ(controller.CurrentTournament()->Data()->State, TournamentState::Active);
}

TEST_F(TournamentsControllerTest, UnsupportedKindsAreLoggedAndOneObjectServesAKind)
{
    // Three items give one object: the first has an unsupported kind, and the two bees items share
    // the object of their kind.
    library.Load("[" + Library::Item(5, "boosters") + "," + Library::Item(3, "bees", true) + ","
                 + Library::Item(1, "bees") + "]");
    TournamentsController& controller = Controller();
    ASSERT_EQ(controller.Tournaments().size(), 1u);
    EXPECT_EQ(controller.Tournaments()[0]->Type(), TournamentKind::Hiver);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Tournament of type \"boosters\" is not supported"), 2)
        << "once for ReloadData, once for Init";
    // No frame has been stepped, so the pause arrives before any acting tick has started a
    // tournament.
    controller.OnApplicationPause(true);
}

TEST_F(TournamentsControllerTest, TheBeesNewbieRunGivesWayToTheRegularItemsAtTheNextStartUp)
{
    // As shipped: a regular bees and race item, and a one-off bees item for the first two levels.
    std::string newbie = Library::Item(3, "bees", true);
    // The searched text is 14 characters long, which is the length replaced. If the item's text
    // changed so that it is not found, replace would throw and the test would fail here.
    newbie.replace(newbie.find(R"("targeting":[])"), 14,
                   R"("targeting":[{"data":{"all":true,"level":{"min":-1,"max":2}}}])");
    library.Load("[" + Library::Item(1, "bees") + "," + Library::Item(2, "race") + "," + newbie + "]");
    // Level 1 lies within the one-off item's range of -1 to 2; level 5 further down lies outside
    // it.
    Data().levels.currentLevelOrder = 1;
    now = Library::BEGIN + 10;
    TournamentsController& controller = Controller();
    Tick();
    ASSERT_NE(controller.GetHiverTournament(false), nullptr);
    EXPECT_EQ(controller.CurrentTournament()->Data()->Id, 3) << "the newbie run first";

    // It ends without points while the player moves past its levels.
    now = controller.CurrentTournament()->EndStamp() + 1;
    Tick();
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    Data().levels.currentLevelOrder = 5;
    Tick();
    EXPECT_EQ(Data().completedNewbieTournaments, (std::vector<std::int32_t>{1}));

    // The next start-up runs the regular items on their grid.
    controller.Clear();
    controller.ReloadData(player->GetData());
    controller.Init();
    // One whole period plus 10 s after the begin is the start of the second iteration, so the grid
    // allows a start.
    now = Library::BEGIN + Library::DURATION + Library::ITERATION + 10;
    Tick();
    ASSERT_NE(controller.CurrentTournament(), nullptr) << "no tournament ever starts again";
    EXPECT_EQ(controller.CurrentTournament()->Data()->Id, 1);
    EXPECT_EQ(Data().tournaments.tournament->id, 1);

    // A newbie record with its prize owed or its run going stays until it is settled.
    for (const auto& [state, kept] :
         std::vector<std::pair<TournamentState, bool>>{{TournamentState::TimeOver, true},
                                                       {TournamentState::GivingReward, true},
                                                       {TournamentState::Active, true},
                                                       {TournamentState::Complete, false}}) {
        // A new record for each state keeps a case from inheriting what the previous set-up wrote.
        auto record = std::make_shared<TournamentData>();
        record->state = static_cast<int>(state);
        record->id = 3;
        record->type = static_cast<int>(TournamentKind::Hiver);
        record->isOneOff = true;
        Data().tournaments.tournament = record;
        // Only a Complete one-off record gives way to regular item 1. Dropping it in one of the
        // other states would lose a prize or a run in progress.
        EXPECT_EQ(Make<HiverTournament>().Data()->Id, kept ? 3 : 1) << static_cast<int>(state);
    }
}

// A restart keeping the player holds it, then loads the library again long
// before the player's next set-up: a tournament ticking meanwhile would read
// the freed records.
TEST_F(TournamentsControllerTest, AHeldPlayersTournamentWaitsForTheSetUpOverTheReloadedLibrary)
{
    now = Library::BEGIN + 10;
    TournamentsController& controller = Controller();
    Tick();
    ASSERT_NE(controller.CurrentTournament(), nullptr);

    // From here until the next set-up the controller must leave its tournament alone, even though
    // frames go on.
    player->HoldTillNextFinalization();
    library.Load();
    // Only the new document's records are left.
    library.documents.erase(library.documents.begin());
    // Two acting ticks fall in the gap between the reload and the set-up. They pass only if the
    // held player's tournament is not updated.
    Tick();
    Tick();

    controller.Clear();
    controller.ReloadData(player->GetData());
    controller.Init();
    ASSERT_NE(controller.CurrentTournament(), nullptr);
    const auto items = TournamentsLibrary::Instance()->EnumerateItems();
    // The item is looked up by address among the reloaded records, which shows that the tournament
    // points into the new library and not at the erased document.
    EXPECT_NE(std::find(items.begin(), items.end(), controller.CurrentTournament()->Data()->LibItem), items.end());
}

TEST_F(TournamentModelTest, AWonLevelFeedsTheReadyTournament)
{
    // This case uses the base fixture, which has no controller helper, so the calls are made by
    // hand in the same order.
    player->TournamentsController = std::make_unique<TournamentsController>();
    player->TournamentsController->ReloadData(player->GetData());
    player->TournamentsController->Init();
    now = Library::BEGIN + 10;
    // A single frame is enough, because the controller acts on its first one.
    app->StepFrame(0.02f);
    HiverTournament* bees = player->TournamentsController->GetHiverTournament(false);
    ASSERT_NE(bees, nullptr);
    // The bees collected in the level become the points of the win, and as the first points of the
    // run they also bring in the three bots.
    player->Levels->Statistics.bee_collected = 6;
    player->Levels->FinishLevel(true, LevelType::Usual);
    EXPECT_EQ(bees->Data()->UserPoints, 6);
    EXPECT_EQ(bees->Data()->Bots.size(), 3u);
    player->Levels->FinishLevel(false, LevelType::Usual);
    EXPECT_EQ(bees->Data()->UserPoints, 6) << "a loss adds nothing";
    // The base tear-down does not dispose the controller, so it is done here while the player and
    // the library still exist.
    player->TournamentsController->Dispose();
}

} // namespace

} // namespace TournamentModelTests
