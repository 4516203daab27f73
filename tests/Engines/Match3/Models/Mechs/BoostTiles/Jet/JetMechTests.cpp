/*
 * Flies jets on small boards with the real hit and jet mechs and checks when they launch, which
 * cell they choose, how long their legs last and when they land. FakeHinderingMech steers the
 * choice with marks or a timeout, while RecordingJetListener keeps strikes, legs and landings
 * stamped with round time. The flight tests load the round first, then subscribe the listener and
 * set up the fake, then launch and run until the jet mech is stable; loading later would replace
 * the round that holds these mechs. Two tests fly nothing and check just the timing values, in the
 * settings and in a replay.
 */
#include "../../Match/MatchRoundKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/JetLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace JetMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::MatchKit;
using Norvellan::Match3Core::GridCell;

// The jet view: what the model tells it, with the round time.
class RecordingJetListener final : public IJetMechListener {
public:
    // Keeps a reference to the api, so the listener has to be made after the round has been loaded
    // for the last time and must not outlive it.
    explicit RecordingJetListener(MechApi& api) : _api(api) {}
    void OnJetProcessStart(JetFlightProcess&) override { Note("start"); }
    // Legs go to their own list and not into lines, so the journal comparisons stay free of
    // targets and durations.
    void OnJetProcessFlightStart(JetFlightProcess&, const Norvellan::Match3Core::GridPoint& toPoint, int duration,
                                 bool isTemporary) override
    {
        legs.push_back({duration, isTemporary, toPoint, _api.LevelRoundPassedTime()});
    }
    void OnJetProcessEnd(JetFlightProcess& process) override
    {
        // A flight that ends without a destination cell is recorded as (-1, -1), so it still
        // counts as a landing and cannot be mistaken for a cell of the board.
        landings.push_back(process.DestCell() ? process.DestCell()->Pos() : GridCell(-1, -1));
        landingTimes.push_back(_api.LevelRoundPassedTime());
    }
    void OnJetWaveProcessHitCell(BoardCell& cell) override { Note("strike" + cell.ToString()); }
    void OnJetLaunchHits(IJetStartController&, BoardCell& cell) override { Note("launch" + cell.ToString()); }

    // Filled by position in OnJetProcessFlightStart, so the order of these fields must match the
    // braces there.
    struct Leg {
        int duration;
        bool circling;
        Norvellan::Match3Core::GridPoint to;
        int startTime;
    };
    Journal lines;
    std::vector<Leg> legs;
    std::vector<GridCell> landings;
    std::vector<int> landingTimes;

private:
    // Puts the time first, as in "175 strike(2,2)", the form the expected journals are written in.
    void Note(const std::string& what) { lines.push_back(std::to_string(_api.LevelRoundPassedTime()) + " " + what); }
    MechApi& _api;
};

// Marks chosen cells on the jet's four markers while the jet chooses.
struct MarkPlan {
    GridCell cell;
    // Used unchecked as the index into the fake's array of four markers, so it must stay within 0
    // to 3.
    int marker;  // 0 goal advantage, 1 goal search, 2 hindrance removal, 3 its search
    // How many times the cell is marked. Repeated marks raise the cell's rank but not the number
    // of hits it wants, which is hitCount.
    int count;
    int hitCount = 1;
};

// Lets a test decide what the jet finds: the marks and the timeout are read afresh at each call,
// so they can be set after the round is loaded and before the launch.
class FakeHinderingMech final : public StatelessTestMech, public IHinderingMech {
public:
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& hindranceMarker) override
    {
        // The call passes in just the hindrance marker; the goal marker has to be fetched from the
        // JetMech, which must therefore be in the same round.
        JetMech& jet = *Api().FindMech<JetMech>();
        IJetHitCellMarker* markers[] = {&jet.HitCellMarkerForGoalAdvantage(),
                                        &jet.HitCellMarkerForGoalAdvantage().MarkerForSearch(), &hindranceMarker,
                                        &hindranceMarker.MarkerForSearch()};
        // Each plan repeats its mark count times: {B, 1, 101} calls MarkHitCell 101 times on the
        // goal search marker, with a hit count of 1 each time.
        for (const MarkPlan& plan : plans)
            for (int i = 0; i < plan.count; ++i)
                markers[plan.marker]->MarkHitCell(*Api().GetBoardCell(plan.cell), plan.hitCount);
        hindranceMarker.AddTimeout(timeout);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell&) override { return false; }
    std::vector<MarkPlan> plans;
    // A hindrance expected within this many ms at every choice (0: none).
    int timeout = 0;
};

// A 5 x 5 board of plain tiles with the real hit and jet mechs.
MatchRound JetRound(int seed = 1)
{
    // The two colours alternate along rows and columns, so no three equal tiles stand in a line
    // and the start board holds no match that could disturb the jets.
    return MatchRound({"12121", "21212", "12121", "21212", "12121"},
                      [](RulesTestEngine::DescriptorList& list, Journal&) {
                          list.push_back(std::make_unique<JetMechDescriptor>());
                          list.push_back(std::make_unique<LambdaDescriptor>(90, "hinder", [] { return std::make_unique<FakeHinderingMech>(); }));
                      },
                      seed);
}

// Places a jet tile in the cell in place of its plain tile.
Tile& PutJet(MatchRound& round, int row, int col)
{
    // The cell must already hold a tile, since the result is dereferenced without a check.
    Tile* old = round.TileAt(row, col);
    // The old tile goes first so that the cell is free when the jet is fixed in it; the jet is
    // also added to the board before it is given a cell.
    round.Api().KillTile(*old, true);
    Tile& jet = round.Mech<JetMech>().CreateTile();
    round.Api().AddTileOnBoard(jet);
    round.Api().FixTileInCell(jet, *round.Cell(row, col), true);
    return jet;
}

// Watches the jet mech alone, not the whole round. When maxTime runs out it returns without
// failing, so callers have to check the landings or the stability themselves.
void RunUntilStable(MatchRound& round, int maxTime = 10000)
{
    for (int t = 0; t < maxTime && !round.Mech<JetMech>().IsStable(); t += 5)
        round.round->Update(5);
}

TEST(JetMechTest, FlightTimingTakesTheLevelValuesOrTheDefaults)
{
    struct Case {
        int coef1, coef2, max1, max2;
        float length, speed;
        int duration;
        int expectedMax1, expectedMax2;
    };
    // Zero means "not given". The first row yields 3 * 85 + 800 = 1055, and at speed 1.1 that is
    // 959.09, cut to 959. A first coefficient of 0 brings in both defaults, so the 500 in the
    // fourth row is ignored; once the first is given, a second of 0 counts as a real 0, hence 2 *
    // 100 = 200. The two maximums fall back separately, as the last row shows with 1000 and 3500.
    const Case cases[] = {
        {0, 0, 0, 0, 3.0f, 1.0f, 1055, 2500, 3500},
        {0, 0, 0, 0, 2.0f, 1.0f, 970, 2500, 3500},
        {0, 0, 0, 0, 3.0f, 1.1f, 959, 2500, 3500},
        // The second coefficient's default follows the first's.
        {0, 500, 0, 0, 3.0f, 1.0f, 1055, 2500, 3500},
        {100, 0, 0, 0, 2.0f, 1.0f, 200, 2500, 3500},
        {100, 0, 0, 0, 2.0f, 1.2f, 166, 2500, 3500},
        {90, 700, 1000, 0, 1.0f, 1.0f, 790, 1000, 3500},
    };
    for (const Case& c : cases) {
        MatchRound round = JetRound();
        ASSERT_EQ(round.Load(), 0);
        round.level.GetMech<JetLevelMech>(false)->SetDurationCoef1(c.coef1);
        round.level.GetMech<JetLevelMech>(false)->SetDurationCoef2(c.coef2);
        round.level.GetMech<JetLevelMech>(false)->SetMaxTotalDuration1(c.max1);
        round.level.GetMech<JetLevelMech>(false)->SetMaxTotalDuration2(c.max2);
        // The values were changed after the first load, so a fresh LevelRound is loaded from the
        // same level to pick them up.
        round.round = std::make_unique<LevelRound>(round.engine->CreateMechApi());
        ASSERT_EQ(round.round->Load(round.level), 0);
        const JetFlightSettings& settings = JetFlightProcess::Settings(round.Api());
        EXPECT_EQ(JetFlightProcess::LegDuration(settings, c.length, c.speed), c.duration) << c.coef1 << " " << c.coef2;
        EXPECT_EQ(settings.maxTotalDuration1, c.expectedMax1);
        EXPECT_EQ(settings.maxTotalDuration2, c.expectedMax2);
    }
}

// A 5 x 7 board of plain tiles with the real hit and jet mechs.
MatchRound WideJetRound(int seed)
{
    // The same alternating pattern as the smaller board, again without a match, but two columns
    // wider to the right, so distances from the launch cell (2, 2) differ more.
    return MatchRound({"1212121", "2121212", "1212121", "2121212", "1212121"},
                      [](RulesTestEngine::DescriptorList& list, Journal&) {
                          list.push_back(std::make_unique<JetMechDescriptor>());
                          list.push_back(std::make_unique<LambdaDescriptor>(90, "hinder", [] { return std::make_unique<FakeHinderingMech>(); }));
                      },
                      seed);
}

// Loads the round with the jets' duration coefficients given by the level.
void LoadWithDurationCoefs(MatchRound& round, int coef1, int coef2)
{
    // A failed ASSERT leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(round.Load(), 0);
    round.level.GetMech<JetLevelMech>(false)->SetDurationCoef1(coef1);
    round.level.GetMech<JetLevelMech>(false)->SetDurationCoef2(coef2);
    // Replaces the LevelRound made by Load, so listeners, plans and references to mechs must be
    // set up after this helper returns.
    round.round = std::make_unique<LevelRound>(round.engine->CreateMechApi());
    ASSERT_EQ(round.round->Load(round.level), 0);
}

// Every leg lasts trunc((length * coef1 + coef2) / speed), its length
// measured from where the last leg ended (the first from the start cell's
// centre), at speed 1 for the take-off, 1.1 to a target and 1.2 while
// waiting; each starts when the last ends, and the jet lands at the end of
// the last. Answers the landing time.
int ExpectLegsTimedByTheirLengths(const RecordingJetListener& listener, Norvellan::Match3Core::GridPoint start,
                                  int startTime, int coef1, int coef2)
{
    Norvellan::Match3Core::GridPoint from = start;
    int time = startTime;
    // Walks the legs as a chain: each pass predicts one leg from the end point and end time of the
    // one before, so a gap or overlap in time shows at the first leg it touches.
    for (std::size_t i = 0; i < listener.legs.size(); ++i) {
        const RecordingJetListener::Leg& leg = listener.legs[i];
        // The take-off leg is reported as circling too, so it has to be picked out by its index
        // before the flag is looked at.
        const float speed = i == 0 ? 1.0f : leg.circling ? 1.2f : 1.1f;
        const float length = (leg.to - from).EuclideanMagnitude();
        // Exact to the millisecond although the round is advanced in steps of 5 ms: a leg must
        // start at its own time, not at the end of the step.
        EXPECT_EQ(leg.startTime, time) << "leg " << i;
        // The cut comes after the division by speed: with coefficients 100 and 0, a length of 3 at
        // speed 1.1 gives 272.7 and so 272. The sum is done in float, as rounding could otherwise
        // move a result across a whole number.
        EXPECT_EQ(leg.duration,
                  static_cast<int>((length * static_cast<float>(coef1) + static_cast<float>(coef2)) / speed))
            << "leg " << i << " of length " << length;
        time += leg.duration;
        from = leg.to;
    }
    // Comparing with a list of one also requires that exactly one jet has landed.
    EXPECT_EQ(listener.landingTimes, std::vector<int>{time});
    return time;
}

// A target six columns away takes longer to reach than a near one.
TEST(JetMechTest, ALegToATargetLastsItsLengthFromTheTakeOffLegsEnd)
{
    struct Case {
        int coef1, coef2;
        GridCell target;
        int seed;
    };
    // With 100 and 0 a duration depends on length and speed alone, so a leg measured from the
    // wrong point shows clearly; 85 and 800 are the values used by default. The targets include
    // the start cell's own row and the corners.
    const Case cases[] = {
        {100, 0, {2, 0}, 1}, {100, 0, {0, 4}, 2}, {100, 0, {4, 4}, 3}, {100, 0, {0, 0}, 4},
        {100, 0, {2, 6}, 5}, {85, 800, {0, 6}, 6}, {85, 800, {4, 0}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.ToString() + " seed " + std::to_string(c.seed) + " coef " + std::to_string(c.coef1));
        MatchRound round = WideJetRound(c.seed);
        ASSERT_NO_FATAL_FAILURE(LoadWithDurationCoefs(round, c.coef1, c.coef2));
        RecordingJetListener listener(round.Api());
        Engine::EventSubscription jetMechListening = round.Mech<JetMech>().listeners.Subscribe(listener);
        // A single hindrance mark is enough, because no other cell is marked by the fake.
        round.Mech<FakeHinderingMech>().plans = {{c.target, 2, 1}};
        // Starts the flight at 100 ms instead of 0, so the expected times below must count from
        // the launch and not from the start of the round.
        round.round->Update(100);
        round.Mech<JetMech>().TriggerEffectForDebug(*round.Cell(2, 2));
        RunUntilStable(round);

        // The take-off leg, then the leg to the target, then the landing.
        ASSERT_EQ(listener.legs.size(), 2u);
        ASSERT_EQ(listener.landings, std::vector<GridCell>{c.target});
        // Points are in cells with the row first, and a cell's centre is half a cell further on
        // both axes; the launch cell (2, 2) thus starts the flight at {2.5, 2.5}.
        const Norvellan::Match3Core::GridPoint targetCentre{static_cast<float>(c.target.row) + 0.5f,
                                                            static_cast<float>(c.target.col) + 0.5f};
        EXPECT_EQ(listener.legs[1].to, targetCentre);
        EXPECT_FALSE(listener.legs[1].circling);
        ExpectLegsTimedByTheirLengths(listener, {2.5f, 2.5f}, 100, c.coef1, c.coef2);
    }
}

// A jet that waits for a hindrance to come circles on waiting legs, each
// from the end of the last, until its time is up.
TEST(JetMechTest, WaitingLegsLastTheirLengthsFromTheLastLegsEnd)
{
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        MatchRound round = WideJetRound(seed);
        ASSERT_NO_FATAL_FAILURE(LoadWithDurationCoefs(round, 100, 0));
        RecordingJetListener listener(round.Api());
        Engine::EventSubscription jetMechListening = round.Mech<JetMech>().listeners.Subscribe(listener);
        // No cell is marked, and the same 500 ms is announced again at each choice, so the awaited
        // hindrance never comes and the jet's own time limit has to end the waiting.
        round.Mech<FakeHinderingMech>().timeout = 500;
        round.round->Update(100);
        round.Mech<JetMech>().TriggerEffectForDebug(*round.Cell(2, 2));
        RunUntilStable(round);
        // The take-off, and at least two more legs, so that one waiting leg is seen to start where
        // another ended.
        ASSERT_GE(listener.legs.size(), 3u);
        EXPECT_TRUE(listener.legs[1].circling);
        const int landing = ExpectLegsTimedByTheirLengths(listener, {2.5f, 2.5f}, 100, 100, 0);
        // A lower bound and not an exact time, because the jet lands at the end of a leg and that
        // may fall after the limit. No maximum was set in the level, so the default applies.
        EXPECT_GE(landing - 100, JetFlightSettings::DEFAULT_MAX_TOTAL_DURATION1);
    }
}

// Hits a jet tile directly and follows one launch by the millisecond. The weak and the
// hypothetical hit must leave the tile, the mech and the journal untouched.
TEST(JetMechTest, OnlyARealStrongHitLaunchesAndThePlusStrikesLater)
{
    struct Case {
        const char* name;
        HitStrength strength;
        bool hypo;
        bool launches;
    };
    const Case cases[] = {
        {"strong", HitStrength::Strong, false, true},
        {"weak", HitStrength::Weak, false, false},
        {"hypothetical", HitStrength::Strong, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRound round = JetRound();
        ASSERT_EQ(round.Load(), 0);
        RecordingJetListener listener(round.Api());
        Engine::EventSubscription jetMechListening = round.Mech<JetMech>().listeners.Subscribe(listener);
        PutJet(round, 2, 2);
        round.round->Update(100);
        // The handle is kept in a local so that the wave stays available while HitCell works with
        // it.
        HitWaveHandle wave = HitWave::GetInstance(round.Api(), c.strength, 0, 0, false, c.hypo);
        round.Hits().HitCell(*round.Cell(2, 2), *wave, nullptr);
        if (!c.launches) {
            EXPECT_TRUE(round.Mech<JetMech>().IsStable());
            EXPECT_EQ(round.Mech<JetMech>().Tiles.size(), 1u);
            EXPECT_TRUE(listener.lines.empty());
            continue;
        }
        // Checked before any further Update: the tile is gone and the mech busy as soon as HitCell
        // returns.
        EXPECT_TRUE(round.Mech<JetMech>().Tiles.empty());
        EXPECT_FALSE(round.Mech<JetMech>().IsStable());
        // Stops at 174 ms, one short of the strike at 100 + 75 = 175, so the two updates pin the
        // delay from both sides.
        round.round->Update(74);
        EXPECT_EQ(listener.lines, (Journal{"100 launch(2,2)", "100 start"}));
        round.round->Update(1);
        // The order is part of the check: the jet's own cell first, then the neighbours above,
        // below, left and right.
        EXPECT_EQ(listener.lines, (Journal{"100 launch(2,2)", "100 start", "175 strike(2,2)", "175 strike(1,2)",
                                           "175 strike(3,2)", "175 strike(2,1)", "175 strike(2,3)"}));
        // The struck neighbours stay locked for 500 ms.
        round.round->Update(499);
        // The lock began at 175, so at 674 it must still hold and one millisecond later, at 675,
        // be released.
        EXPECT_GT(round.Cell(1, 2)->tileFixLockCount, 0);
        round.round->Update(1);
        EXPECT_EQ(round.Cell(1, 2)->tileFixLockCount, 0);
        // The take-off leg: 2 to 3 cells at speed 1, circling.
        ASSERT_FALSE(listener.legs.empty());
        EXPECT_TRUE(listener.legs.front().circling);
        // The bounds are the default timing for 2 and 3 cells: 2 * 85 + 800 = 970 and 3 * 85 + 800
        // = 1055.
        EXPECT_GE(listener.legs.front().duration, 970);
        EXPECT_LE(listener.legs.front().duration, 1055);
        RunUntilStable(round);
        EXPECT_TRUE(round.Mech<JetMech>().IsStable());
        EXPECT_EQ(listener.landings.size(), 1u);
    }
}

TEST(JetMechTest, TargetsRankByTheFourMarkersWeights)
{
    struct Case {
        const char* name;
        MarkPlan a, b;
        GridCell expected;
    };
    // Opposite corners, equally far from the launch cell (2, 2). Each of them wins in half the
    // cases, so a fixed liking for one corner cannot pass.
    const GridCell A(0, 0);
    const GridCell B(4, 4);
    // The pairs bracket the ratios between the weights: a goal mark is worth between 99 and 101
    // goal-search marks, a goal-search mark between 4 and 6 hindrance marks, and a hindrance mark
    // between 99 and 101 of its search marks. Changing a weight beyond these bounds flips a
    // winner; exact ties are not covered.
    const Case cases[] = {
        {"one goal mark over 99 goal-search marks", {A, 0, 1}, {B, 1, 99}, A},
        {"101 goal-search marks over one goal mark", {A, 0, 1}, {B, 1, 101}, B},
        {"one goal-search mark over 4 hindrance marks", {A, 1, 1}, {B, 2, 4}, A},
        {"6 hindrance marks over one goal-search mark", {A, 1, 1}, {B, 2, 6}, B},
        {"one hindrance mark over 99 search marks", {A, 2, 1}, {B, 3, 99}, A},
        {"101 search marks over one hindrance mark", {A, 2, 1}, {B, 3, 101}, B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRound round = JetRound();
        ASSERT_EQ(round.Load(), 0);
        RecordingJetListener listener(round.Api());
        Engine::EventSubscription jetMechListening = round.Mech<JetMech>().listeners.Subscribe(listener);
        round.Mech<FakeHinderingMech>().plans = {c.a, c.b};
        round.Mech<JetMech>().TriggerEffectForDebug(*round.Cell(2, 2));
        RunUntilStable(round);
        ASSERT_EQ(listener.landings.size(), 1u);
        EXPECT_EQ(listener.landings[0], c.expected);
        // Legs to a target fly at speed 1.1.
        ASSERT_GE(listener.legs.size(), 2u);
        // The leg right after the take-off must already head for a target, with no waiting leg
        // between.
        EXPECT_FALSE(listener.legs[1].circling);
    }
}

TEST(JetMechTest, JetsInTheAirShareOutTheCellsThatWantHits)
{
    struct Case {
        const char* name;
        int hitCountOfA;
        std::vector<GridCell> expected;
    };
    const GridCell A(0, 0);
    const GridCell B(4, 4);
    const Case cases[] = {
        // A ranks higher but wants one hit: the second jet passes it over.
        {"one hit wanted", 1, {A, B}},
        {"two hits wanted", 2, {A, A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRound round = JetRound();
        ASSERT_EQ(round.Load(), 0);
        RecordingJetListener listener(round.Api());
        JetMech& jet = round.Mech<JetMech>();
        Engine::EventSubscription jetListening = jet.listeners.Subscribe(listener);
        // One trigger now launches two jets, so the second has to choose while the first is still
        // in the air.
        jet.SetDoubleSpawn();
        // A has two marks against one for B and so ranks first. With a hit count of 1 the first
        // jet uses up A's need, despite its two marks, and the second goes to B; with 2 both go to
        // A and B gets none.
        round.Mech<FakeHinderingMech>().plans = {{A, 2, 2, c.hitCountOfA}, {B, 2, 1}};
        jet.TriggerEffectForDebug(*round.Cell(2, 2));
        EXPECT_EQ(jet.Processes().size(), 2u);
        RunUntilStable(round);
        // Which lands first hangs on the legs' lengths, not on the sharing.
        EXPECT_THAT(listener.landings, ::testing::UnorderedElementsAreArray(c.expected));
        // The setting must survive the launch and not be used up by it.
        EXPECT_TRUE(jet.IsDoubleSpawn());
    }
}

// On the game's engine object, whose levels have every mech's level data.
TEST(JetMechTest, TheReplayRecordsTheFlightTimingAndPutsItBack)
{
    // Made before the levels and kept alive to the end of the test, although nothing below names
    // it.
    M3 engine;
    const auto importLevel = [](Level& level) {
        const auto importer = Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(
            PlainLevelText(PlainLevel()), "plain.json", 0);
        level.Import(*importer);
    };
    Level level;
    importLevel(level);
    auto* jetLevel = level.GetMech<JetLevelMech>(false);
    // Guards the setters below, since GetMech can answer null when a level has no such data.
    ASSERT_NE(jetLevel, nullptr);
    // Four different values, none zero and none equal to a default (85, 800, 2500, 3500), so
    // swapped fields or a fallback to defaults would show.
    jetLevel->SetDurationCoef1(90);
    jetLevel->SetDurationCoef2(700);
    jetLevel->SetMaxTotalDuration1(2000);
    jetLevel->SetMaxTotalDuration2(3000);
    Replay replay;
    replay.ImportDataFromLevel(level);
    EXPECT_EQ(replay.jetFlightDurationCoef1, 90);
    EXPECT_EQ(replay.jetFlightDurationCoef2, 700);
    EXPECT_EQ(replay.jetFlightMaxTotalDuration1, 2000);
    EXPECT_EQ(replay.jetFlightMaxTotalDuration2, 3000);

    // Imported from the same text but not given the four values, so finding them here after the
    // export proves that they came through the replay.
    Level playback;
    importLevel(playback);
    replay.ExportDataToLevel(playback);
    auto* played = playback.GetMech<JetLevelMech>(false);
    EXPECT_EQ(played->DurationCoef1(), 90);
    EXPECT_EQ(played->DurationCoef2(), 700);
    EXPECT_EQ(played->MaxTotalDuration1(), 2000);
    EXPECT_EQ(played->MaxTotalDuration2(), 3000);
}

} // namespace

} // namespace JetMechTests
