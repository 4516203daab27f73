/*
 * Plays whole rounds to check when start bonuses are applied and where their boosters land. Each
 * test puts bonuses into the level through the setup's prepare function, calls LoadRound and then
 * AllowStart, and reads the outcome from the recorder, the cells and the turn balance. A bonus
 * that can be applied takes effect inside AllowStart itself; one that is held up by a full board,
 * a pause or a tutorial follows while Run moves the round on. Tests that schedule an action do so
 * to set the board in motion and get a new rest.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/BoosterRoundKit.h"

#include "Core/Log.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombTile.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechState.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace StartBonusMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Boost = StartAndFailBoostsType;

// The boosts are captured by value, since prepare runs after this function has returned. A setup
// has one prepare function, so a test that adds more bonuses must save this one and call it from
// its own.
BoosterRoundSetup WithStartBoosts(std::vector<StartAndFailBoostsInfo> boosts, int seed = 1)
{
    BoosterRoundSetup setup;
    setup.seed = seed;
    setup.prepare = [boosts](StartBonusLevelMech& data) { data.startBoostsInfos = boosts; };
    return setup;
}

// A start bonus block of version 40 ({"prohibitedCells": ..., "allowanceMarks": ...}).
JsonBlock StartBonusBlock(const std::string& data)
{
    return {"start-bonus", 40, data};
}

class StartBonusMechTest : public BoosterRoundTest {};

TEST_F(StartBonusMechTest, BombAndRocketPlacesALineThenABombOnceTheStartIsAllowed)
{
    for (const bool isFree : {true, false}) {
        SCOPED_TRACE(isFree ? "free" : "paid");
        LoadRound(WithStartBoosts({{Boost::BombAndRocket, isFree}}));
        // The load alone sets these flags, before the start is allowed. A free boost sets one and
        // a paid boost the other, not both.
        EXPECT_EQ(Api().FreeAssistActionWasUsed(), isFree);
        EXPECT_EQ(Api().AssistActionWasUsed(), !isFree);

        // Passing time does not start the bonuses; only AllowStart does.
        Run(2000);
        EXPECT_THAT(view.Entries("start boost"), IsEmpty()) << "nothing before the scene allows the start";

        StartBonuses().AllowStart();
        // Read without a Run in between, so both boosters must have been placed during AllowStart.
        const auto placed = view.Entries("start boost");
        ASSERT_THAT(placed, SizeIs(2));
        EXPECT_THAT(placed[0], HasSubstr("start boost line"));
        EXPECT_THAT(placed[1], HasSubstr("start boost bomb"));
        EXPECT_NE(view.spawnedCells[0], view.spawnedCells[1]);
        // The recorded tiles already sit fixed in their cells when AllowStart returns.
        EXPECT_EQ(view.spawnedCells[0]->fixedTile, view.spawnedTiles[0]);
        EXPECT_EQ(view.spawnedCells[1]->fixedTile, view.spawnedTiles[1]);
        EXPECT_TRUE(StartBonuses().AllBonusesActivated());

        // Later rests apply nothing again.
        Api().ScheduleAction(50, [] {});
        Run(500);
        EXPECT_THAT(view.Entries("start boost"), SizeIs(2));
        // The recorder outlives the round. Without clearing, the second pass would count the first
        // pass's entries and hold pointers into a round that no longer exists.
        view.journal.clear();
        view.spawnedCells.clear();
        view.spawnedTiles.clear();
    }
}

TEST_F(StartBonusMechTest, BoostersKeepToTheirReservedCellsAndOutOfTheOthers)
{
    // Row 0 of the 3 x 4 board: two cells for the colour bomb, one for the
    // line, one prohibited to all.
    const std::string block = R"({"prohibitedCells": [3],
        "allowanceMarks": [{"id": 44, "p": 0}, {"id": 44, "p": 1}, {"id": 41, "p": 2}]})";
    // Gathers the color bomb's cell from every seed, to show at the end that the choice varies.
    std::set<std::string> colorBombCells;
    // Seeds far apart: the first draws of small seeds all lie near 0.
    for (const int seed : {1, 31337, 424242, 987654, 55555555, 123456789, 987654321, 2000000000}) {
        SCOPED_TRACE(seed);
        // The order of the boosts fixes the indexes below: the color bomb comes first, then the
        // line and the bomb of BombAndRocket.
        BoosterRoundSetup setup = WithStartBoosts({{Boost::ColorBomb, true}, {Boost::BombAndRocket, true}}, seed);
        setup.blocks = {StartBonusBlock(block)};
        LoadRound(setup);
        StartBonuses().AllowStart();
        // An ASSERT, because the next lines index the list.
        ASSERT_THAT(view.spawnedCells, SizeIs(3));
        const BoardCell* colorBomb = view.spawnedCells[0];
        const BoardCell* line = view.spawnedCells[1];
        const BoardCell* bomb = view.spawnedCells[2];
        EXPECT_TRUE(colorBomb == &Cell(0, 0) || colorBomb == &Cell(0, 1)) << colorBomb->ToString();
        colorBombCells.insert(colorBomb->ToString());
        // The line has one mark, index 2, so its cell is the same for every seed.
        EXPECT_EQ(line, &Cell(0, 2));
        // A mark also shuts other boosters out: cells 0 to 2 are reserved for ids 44 and 41, and
        // cell 3 is prohibited, which leaves the bomb rows 1 and 2.
        EXPECT_NE(bomb->Pos().row, 0) << "the bomb has no reservation and row 0 is closed to it";
        // The journal may keep growing here, since this test reads only the cells.
        view.spawnedCells.clear();
        view.spawnedTiles.clear();
    }
    EXPECT_THAT(colorBombCells, SizeIs(2)) << "both reserved cells are drawn from";
}

TEST_F(StartBonusMechTest, ABoosterWhoseReservedCellsAreTakenLandsOnAnotherAllowedCell)
{
    BoosterRoundSetup setup = WithStartBoosts({{Boost::ColorBomb, true}});
    // Both reserved cells hold boosters; cell 2 is prohibited.
    setup.board = {"bb13", "3121", "2434"};
    setup.blocks = {StartBonusBlock(R"({"prohibitedCells": [2], "allowanceMarks": [{"id": 44, "p": 0}, {"id": 44, "p": 1}]})")};
    LoadRound(setup);
    StartBonuses().AllowStart();
    // A booster whose marked cells are all occupied is still placed, so marks rank below finding a
    // cell. The prohibition on index 2, cell (0, 2), holds even then.
    ASSERT_THAT(view.spawnedCells, SizeIs(1));
    const BoardCell* cell = view.spawnedCells[0];
    EXPECT_NE(cell, &Cell(0, 2));
    // The 'b' tiles of the setup belong to the line mech, so they show as "ll".
    EXPECT_EQ(Picture()[0].substr(0, 2), "ll") << "the boosters in the reserved cells stay";
}

TEST_F(StartBonusMechTest, ABoosterWithoutAFreeCellWaitsWhileExtraTurnsApplyAtOnce)
{
    BoosterRoundSetup setup = WithStartBoosts({{Boost::ColorBomb, false}});
    // Only boosters on the board: no cell takes a start booster.
    setup.board = {"bbb", "bbb"};
    setup.turns = 5;
    // Saved before prepare is replaced, as the new function has to set the start boosts too.
    const auto prepareBoosts = setup.prepare;
    setup.prepare = [prepareBoosts](StartBonusLevelMech& data) {
        prepareBoosts(data);
        data.AddWinStreakBonus(std::make_shared<ExtraTurnsBonus>(3, StartBonusEventType::Garden, true));
    };
    LoadRound(setup);
    StartBonuses().AllowStart();
    // 5 turns plus 3. The color bomb stands before the extra turns, yet its missing cell does not
    // hold them back.
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 8);
    EXPECT_THAT(view.Entries("start boost"), IsEmpty());
    // Stays false as long as one bonus is waiting, even though the other is done.
    EXPECT_FALSE(StartBonuses().AllBonusesActivated());

    // A cell frees up; when the board comes to rest again the booster lands there.
    Api().ScheduleAction(100, [this] { Api().KillTile(*Cell(1, 2).fixedTile, true); });
    // The kill happens 100 ms into this run, which leaves time for the board to settle and the
    // booster to be placed.
    Run(300);
    ASSERT_THAT(view.spawnedCells, SizeIs(1));
    EXPECT_EQ(view.spawnedCells[0], &Cell(1, 2));
    // A total of 11 would mean that the later attempt had applied the finished bonus again.
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 8) << "the extra turns came once";
    EXPECT_TRUE(StartBonuses().AllBonusesActivated());
}

TEST_F(StartBonusMechTest, ABoosterStillWithoutACellAfterARestTriesAgainAfterTheNext)
{
    BoosterRoundSetup setup = WithStartBoosts({{Boost::ColorBomb, false}});
    setup.board = {"bbb", "bbb"};
    LoadRound(setup);
    StartBonuses().AllowStart();
    ASSERT_FALSE(StartBonuses().AllBonusesActivated());

    // A motion that frees no cell: the try at its rest fails again.
    Api().ScheduleAction(100, [] {});
    // The empty action brings a rest without a free cell. The failed attempt must leave the
    // booster waiting, not drop it or mark it as done.
    Run(300);
    EXPECT_THAT(view.spawnedCells, IsEmpty());
    EXPECT_FALSE(StartBonuses().AllBonusesActivated());

    // The next motion frees one; the booster lands at the rest after it.
    Api().ScheduleAction(100, [this] { Api().KillTile(*Cell(1, 2).fixedTile, true); });
    Run(300);
    // One booster after two failed attempts: the retries do not pile up.
    ASSERT_THAT(view.spawnedCells, SizeIs(1));
    EXPECT_EQ(view.spawnedCells[0], &Cell(1, 2));
    EXPECT_TRUE(StartBonuses().AllBonusesActivated());
}

TEST_F(StartBonusMechTest, APaintsBonusPausesEveryBonusFor700msWithInputLockedOnce)
{
    BoosterRoundSetup setup = WithStartBoosts({{Boost::ColorBomb, true}});
    const auto prepareBoosts = setup.prepare;
    setup.prepare = [prepareBoosts](StartBonusLevelMech& data) {
        prepareBoosts(data);
        // The event type Paints causes the pause, not the kind of bonus. The color bomb, which has
        // no event type, is held back as well.
        data.AddWinStreakBonus(std::make_shared<ExtraTurnsBonus>(2, StartBonusEventType::Paints, true));
    };
    LoadRound(setup);
    // Moves the clock to 100 first, so the pause should end at 100 + 700 = 800 and not at a time
    // that merely equals its length.
    Run(100);
    StartBonuses().AllowStart();
    EXPECT_THAT(view.Entries("brush"), SizeIs(1));
    EXPECT_FALSE(Input().IsInputEnabled());
    // Brings the clock to 790, one step before the end of the pause, where neither bonus may have
    // been applied.
    Run(690);
    EXPECT_THAT(view.Entries("start boost"), IsEmpty());
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 5);

    // The clock passes 800 and stops at 810. The booster is noted at 800, and the turns go from 5
    // to 7.
    Run(20);
    EXPECT_THAT(view.Times("start boost"), ElementsAre(800));
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 7);
    // Input is open again as soon as the bonuses are applied, so no lock is left over from the
    // pause.
    EXPECT_TRUE(Input().IsInputEnabled());
    Api().ScheduleAction(50, [] {});
    // Longer than a whole pause, so a second one would have time to show.
    Run(1000);
    EXPECT_THAT(view.Entries("brush"), SizeIs(1)) << "the pause happens once";
}

TEST_F(StartBonusMechTest, BoostersAndTheDoubleJetWaitForTheTutorialExtraTurnsDoNot)
{
    // The tutorial comes with its block; the doubles stand in for the jet.
    BoosterRoundSetup setup = WithStartBoosts({{Boost::ColorBomb, true}, {Boost::DoubleJet, true}});
    setup.blocks = {{"tutorial", 33, R"({"tutorialSets": [{"swapCells": [0, 1]}]})"}};
    const auto prepareBoosts = setup.prepare;
    setup.prepare = [prepareBoosts](StartBonusLevelMech& data) {
        prepareBoosts(data);
        data.AddWinStreakBonus(std::make_shared<ExtraTurnsBonus>(4, StartBonusEventType::Garden, true));
    };
    // The tutorial mech is registered only with this flag; the block above supplies its level
    // data.
    setup.withTutorial = true;
    LoadRound(setup);
    auto& tutorial = *round->FindMech<TutorialMech>();
    // The tutorial has to be active before the bonuses are allowed to start, or there would be
    // nothing to wait for.
    tutorial.AllowStart();
    ASSERT_TRUE(tutorial.IsActive());

    StartBonuses().AllowStart();
    // The total is still 5, so the extra turns too are held while the tutorial is active.
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 5) << "nothing while the tutorial is active";
    EXPECT_THAT(view.journal, IsEmpty());

    tutorial.AbortOnCurrentRound();
    // No second AllowStart is needed: once the tutorial is aborted, running the round applies all
    // three bonuses, and the turns become 5 + 4 = 9.
    Run(100);
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 9);
    EXPECT_THAT(view.Entries("start boost color-bomb"), SizeIs(1));
    EXPECT_THAT(view.Entries("double jet"), SizeIs(1));
}

TEST_F(StartBonusMechTest, ARestoredStateWithEveryBonusAppliedAppliesNoneAgain)
{
    LoadRound(WithStartBoosts({{Boost::BombAndRocket, true}}));
    StartBonuses().AllowStart();
    ASSERT_THAT(view.spawnedCells, SizeIs(2));
    // The state is an object of its own, so it can be used after LoadRound has destroyed the round
    // it was saved from.
    auto state = StartBonuses().CreateState();
    StartBonuses().SaveState(*state);

    view.journal.clear();
    LoadRound(WithStartBoosts({{Boost::BombAndRocket, true}}));
    // The new round is loaded with the same bonuses, so only the restored state can tell that they
    // were already applied.
    StartBonuses().LoadState(*state);
    // Checked before AllowStart is called on this round, so the permission must come from the
    // state.
    EXPECT_TRUE(StartBonuses().StartAllowed());
    // Gives the bonuses two chances to repeat: a second AllowStart and a new rest after the empty
    // action.
    StartBonuses().AllowStart();
    Api().ScheduleAction(50, [] {});
    Run(200);
    EXPECT_THAT(view.Entries("start boost"), IsEmpty());
}

TEST_F(StartBonusMechTest, BonusesThatCannotBeAppliedFailTheLoad)
{
    struct Case {
        const char* name;
        std::function<void(StartBonusLevelMech&)> prepare;
        const char* message;
    };
    // Each case breaks a different step: turning the boost into a bonus, finding the booster's
    // mech, and creating the bonus's controller.
    const std::vector<Case> cases = {
        {"unknown start boost", [](StartBonusLevelMech& data) { data.startBoostsInfos = {{Boost::Moves, true}}; },
         "invalid start boost: Moves"},
        {"booster mech not in the round",
         [](StartBonusLevelMech& data) {
             data.AddWinStreakBonus(std::make_shared<BoostTileSpawnBonus>(99, StartBonusEventType::Paints, true));
         },
         "boost tile mech not found! mechId=99"},
        {"bonus type without a controller",
         [](StartBonusLevelMech& data) {
             auto bonus = std::make_shared<ExtraTurnsBonus>(1, StartBonusEventType::Garden, true);
             // The object stays an ExtraTurnsBonus and only its type field changes, so the failure
             // shows that the controller is chosen by that field.
             bonus->type = StartBonusType::None;
             data.AddWinStreakBonus(bonus);
         },
         "failed to create controller for bonus type: None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoosterRoundSetup setup;
        setup.prepare = c.prepare;
        try {
            LoadRound(setup);
            // ADD_FAILURE rather than FAIL, so the remaining cases still run.
            ADD_FAILURE() << "the round loaded";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
        // LoadRound turns the echo off and is left by the exception before it can turn it on
        // again, so that is done here.
        Engine::Log::SetEcho(true);
    }
}

TEST_F(StartBonusMechTest, TheRealLineAndBombArePlacedForBombAndRocket)
{
    BoosterRoundSetup setup = WithStartBoosts({{Boost::BombAndRocket, true}});
    // With the real mechs in place the tiles can be told apart by class and not only by the name
    // in the journal: the line comes first, then the bomb.
    setup.realLineAndBomb = true;
    LoadRound(setup);
    StartBonuses().AllowStart();
    ASSERT_THAT(view.spawnedTiles, SizeIs(2));
    EXPECT_NE(dynamic_cast<LineTile*>(view.spawnedTiles[0]), nullptr);
    EXPECT_NE(dynamic_cast<BombTile*>(view.spawnedTiles[1]), nullptr);
    EXPECT_EQ(view.spawnedCells[0]->fixedTile, view.spawnedTiles[0]);
    EXPECT_EQ(view.spawnedCells[1]->fixedTile, view.spawnedTiles[1]);
}

} // namespace

} // namespace StartBonusMechTests
