/*
 * Tests the colour bomb from its swap to the last strike of its blow. Open loads and settles a
 * round, then subscribes a BlowJournal whose times count from that moment, so a line such as
 * "launch n4@560" means four targets and 560 ms after opening. Some tests swap the bomb with a
 * neighbour, others call StartBlowProcess or the trigger without a swap to reach the blow alone.
 * In between, targets are killed, moved or added, and the journal, the target list and the number
 * of reds left show how the blow copes.
 */
#include "ColorBombRoundKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

namespace ColorBombMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::ColorBombKit;
using Norvellan::Match3Core::GridCell;

// Four reds at rest, none in a line of three; the colour bomb at (2, 2)
// (cell 12) beside the red at (2, 3).
PlainLevel FourRedsLevel()
{
    PlainLevel plain;
    plain.board = {
        "13232",
        "45154",
        "23-12",
        "45454",
        "23231",
    };
    // The goal counts reds. Ten is more than the four or five that the tests put on the board, so
    // a blow never completes it.
    plain.goalColor = 1;
    plain.goalCount = 10;
    return plain;
}

class ColorBombMechTest : public ::testing::Test {
protected:
    // May be called several times in one test; each call replaces the round and the journal. The
    // journal is attached after the first settling, so nothing from loading the level gets into
    // it.
    void Open(const PlainLevel& plain, std::vector<ExtraBlock> extras = {ColorBombBlock({12})})
    {
        round = std::make_unique<PlainRound>(LevelText(plain, extras), 5);
        ASSERT_EQ(round->LoadCode(), 0);
        ASSERT_TRUE(round->Settle());
        journal = std::make_unique<BlowJournal>(round->Round());
        bombsListening = Bombs().listeners.Subscribe(*journal);
        // Set last, so that time 0 in the journal is the moment the board came to rest.
        journal->origin = round->Round().PassedTime();
    }
    // Ends the subscription while the round and the journal still exist. Without a round nothing
    // was subscribed.
    void TearDown() override
    {
        if (round)
            bombsListening.Reset();
    }

    ColorBombMech& Bombs() { return round->Mech<ColorBombMech>(); }
    // Goes through the round's input path. True means that the move was accepted, not that it will
    // last: a swap that later goes back returns true as well.
    bool Swap(GridCell from, GridCell to)
    {
        return round->Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(from, to));
    }
    int SpentTurns() { return round->Mech<TurnMech>().TurnsCountBalance.CurrentCount; }
    // Null for an empty cell and also while a tile is moving, which the tests use to see that a
    // move is still running.
    Tile* At(int row, int col) { return Cell(*round, row, col).fixedTile; }
    // Moves the clock on by ms; it does not run to an absolute time.
    void Advance(int ms) { round->Round().Update(ms); }

    // Declared first, so it is destroyed after the round.
    M3 engine;
    std::unique_ptr<PlainRound> round;
    std::unique_ptr<BlowJournal> journal;
    Engine::EventSubscription bombsListening;
};

TEST_F(ColorBombMechTest, ARedSwapStrikesEveryRedOnTheBlowTimeline)
{
    Open(FourRedsLevel());
    Tile* bomb = At(2, 2);
    ASSERT_NE(bomb, nullptr);
    ASSERT_TRUE(Swap({2, 2}, {2, 3}));

    // The move takes 300 ms; the blow and its own hit on the bomb's cell
    // come 110 ms after it.
    Advance(409);
    EXPECT_EQ(At(2, 3), bomb);
    EXPECT_EQ(SpentTurns(), 1) << "the turn is spent when the move ends";
    EXPECT_TRUE(journal->lines.empty());
    Advance(1);
    EXPECT_EQ(At(2, 3), nullptr) << "the blow's own hit removes the bomb";
    EXPECT_TRUE(Bombs().Tiles.empty());
    // The swapped partner, now at (2, 2), is a target like the other three reds.
    EXPECT_EQ(Bombs().AllTargetTiles().size(), 4u);

    ASSERT_TRUE(round->Settle());
    // Launch 150 ms after the start; strikes 40 n + 610 ms later, 40 ms apart.
    const std::vector<std::string> expected = {
        "start c1 n4@410",   "launch n4@560",     "hits@1330",         "strike@1330",
        "struck@1330",       "strike@1370",       "struck@1370",       "strike@1410",
        "struck@1410",       "strike@1450",       "struck@1450",
    };
    // With four targets the first strike comes 4 x 40 + 610 = 770 ms after the launch at 560,
    // which is 1330. The other three follow at 1370, 1410 and 1450. The single hits line marks the
    // first strike.
    EXPECT_EQ(journal->lines, expected);
    EXPECT_EQ(CountColor(*round, 1), 0) << "no red is left, the swapped partner included";
    EXPECT_EQ(round->Mech<GoalMech>().RoundGoals()[0]->Progress.CurrentCount, 4);
    EXPECT_EQ(SpentTurns(), 1);
    EXPECT_TRUE(Bombs().AllTargetTiles().empty());
    EXPECT_TRUE(Bombs().IsStable());
}

// Without a colour there is nothing to blow up, so the bomb has to return and survive. The move is
// accepted as input and still costs nothing.
TEST_F(ColorBombMechTest, APartnerWithoutColourSwapsBackAndCostsNoTurn)
{
    struct Case {
        const char* name;
        bool colourlessTile;
    };
    for (const Case& c : {Case{"empty cell", false}, Case{"colourless tile", true}}) {
        SCOPED_TRACE(c.name);
        // The bomb and its partner's cell in the top row: nothing falls there.
        PlainLevel plain = FourRedsLevel();
        plain.board[0][2] = '-';
        plain.board[0][3] = '-';
        // Fills the bomb's usual cell with a tile, because this test places the bomb at cell 2,
        // which is (0, 2).
        plain.board[2][2] = '4';
        Open(plain, {ColorBombBlock({2})});
        Tile* partner = nullptr;
        // The level text is not used for a colourless tile. It is built by hand in three steps:
        // created, added to the board, then fixed in its cell.
        if (c.colourlessTile) {
            MechApi& api = Api(*round);
            partner = &api.SimpleTileMech()->CreateTile(false, 0);
            api.AddTileOnBoard(*partner);
            api.FixTileInCell(*partner, Cell(*round, 0, 3), true);
            ASSERT_FALSE(partner->hasColor);
        }
        Tile* bomb = At(0, 2);
        ASSERT_NE(bomb, nullptr);
        ASSERT_TRUE(Swap({0, 2}, {0, 3}));
        // 300 ms there and, at once, 300 ms back.
        Advance(599);
        // 1 ms before the end of the way back the bomb is still in no cell.
        EXPECT_EQ(At(0, 2), nullptr);
        Advance(1);
        EXPECT_EQ(At(0, 2), bomb);
        ASSERT_TRUE(round->Settle());
        // The partner is null in the empty cell case, so this one check covers both cases.
        EXPECT_EQ(At(0, 3), partner);
        EXPECT_EQ(SpentTurns(), 0);
        EXPECT_TRUE(journal->lines.empty());
        EXPECT_EQ(Bombs().Tiles.size(), 1u);
    }
}

// A strong hit, a weak hit and a double tap are all given before settling, and none may leave a
// trace. The prediction for a strong hit on the bomb's own tile has to say the same.
TEST_F(ColorBombMechTest, NeitherHitsNorADoubleTapSetItOff)
{
    Open(FourRedsLevel());
    Tile* bomb = At(2, 2);
    HitMech& hits = round->Mech<HitMech>();
    hits.HitOneCellOnly(Cell(*round, 2, 2), HitStrength::Strong, 0, 0);
    hits.HitOneCellOnly(Cell(*round, 2, 2), HitStrength::Weak, 1, 0);
    EXPECT_FALSE(round->Mech<InputMech>().TryTriggerBoostTriggerAction({2, 2}));
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(At(2, 2), bomb);
    EXPECT_TRUE(journal->lines.empty());
    EXPECT_EQ(SpentTurns(), 0);
    EXPECT_FALSE(Bombs().WillHaveEffectOnOwnTileStrongHit(*bomb));
}

TEST_F(ColorBombMechTest, OnlyARowOfFiveMakesAColourBomb)
{
    Open(FourRedsLevel());
    // Walks the whole priority list, so each match type other than row5 is checked for a refusal
    // too.
    for (const MatchType* type : MatchType::PriorityList())
        EXPECT_EQ(Bombs().CanCreateBonusTileForMatch(*type), type->name == "row5") << type->name;
    EXPECT_EQ(Bombs().NearbyPosActionReactPriority(), 40);
    // INT_MIN is the lowest value an int can hold, which fits the double tap being refused.
    EXPECT_EQ(Bombs().BoostTriggerActionReactPriority(), INT_MIN);
}

// A blow takes its targets at the moment it starts. The second blow of the same colour therefore
// finds just the red that was added in between, and starts with n1.
TEST_F(ColorBombMechTest, TwoBlowsOfOneColourNeverShareATarget)
{
    Open(FourRedsLevel());
    MechApi& api = Api(*round);
    Bombs().StartBlowProcess({2, 2}, 1);
    std::set<int> firstTargets;
    for (const Tile* tile : Bombs().AllTargetTiles())
        firstTargets.insert(tile->Id());
    ASSERT_EQ(firstTargets.size(), 4u);

    // A fifth red appears while the first blow holds the other four.
    ASSERT_TRUE(api.TrySpawnSimpleTileForDebug({3, 0}, 1));
    // The id is kept because the tile is gone by the time the strikes are compared.
    const int newRedId = At(3, 0)->Id();
    Bombs().StartBlowProcess({3, 4}, 1);
    EXPECT_EQ(Bombs().AllTargetTiles().size(), 5u);
    // Targets are listed blow by blow, so the second blow's only target stands at the end.
    EXPECT_EQ(Bombs().AllTargetTiles().back()->Id(), newRedId);

    ASSERT_TRUE(round->Settle());
    // A sorted copy puts equal ids next to each other, which is what adjacent_find needs to detect
    // a repeat.
    std::vector<int> struck = journal->struckIds;
    std::sort(struck.begin(), struck.end());
    EXPECT_TRUE(std::adjacent_find(struck.begin(), struck.end()) == struck.end()) << "a tile struck twice";
    EXPECT_EQ(struck.size(), 5u);
    EXPECT_EQ(journal->lines.front(), "start c1 n4@0");
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "start c1 n1@0"), journal->lines.end());
    EXPECT_EQ(CountColor(*round, 1), 0);
}

// No tile on the board has colour 6. The wait of 40 ms per target plus 610 is not applied to an
// empty blow: it launches at 150 and its hits come at 300.
TEST_F(ColorBombMechTest, WithoutTargetsTheBlowEnds150MsAfterLaunch)
{
    Open(FourRedsLevel());
    int stableAt = -1;
    Bombs().HasBecomeStable().Add([&] { stableAt = round->Round().PassedTime() - journal->origin; });
    Bombs().StartBlowProcess({2, 2}, 6);
    // The mech becomes unstable as soon as the blow starts, so the event handled above marks the
    // blow's real end.
    EXPECT_FALSE(Bombs().IsStable());
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start c6 n0@0", "launch n0@150", "hits@300"}));
    EXPECT_EQ(stableAt, 300);
}

// Cell 20 is (4, 0), the second bomb's place. Both bombs are triggered without time passing
// between them, so the second has to see the colour the first has just taken.
TEST_F(ColorBombMechTest, TheBonusPhaseTakesTheMostCommonColourNoBlowHoldsYet)
{
    PlainLevel plain = FourRedsLevel();
    plain.board[4][0] = '-';
    Open(plain, {ColorBombBlock({12, 20})});
    // On this board colours 2, 3 and 4 have five tiles each, so the test asks the api which one
    // wins the tie. It must not be 1, or the second blow's expected colour would already be held.
    const int mostCommon = Api(*round).GetMostCommonTileColorIdOnBoard();
    ASSERT_NE(mostCommon, 1);

    Bombs().TryTriggerTileWithoutSwap(*At(2, 2));
    Bombs().TryTriggerTileWithoutSwap(*At(4, 0));
    EXPECT_EQ(At(2, 2), nullptr) << "killed at once";
    EXPECT_EQ(At(4, 0), nullptr);
    ASSERT_EQ(journal->lines.size(), 2u);
    // Compares just the beginning of the line, since the number of targets depends on the colour
    // that was picked.
    EXPECT_EQ(journal->lines[0].rfind("start c" + std::to_string(mostCommon) + " ", 0), 0u) << journal->lines[0];
    EXPECT_EQ(journal->lines[1], "start c1 n4@0") << "the first colour of the list no blow holds";
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(CountColor(*round, mostCommon), 0);
    EXPECT_EQ(CountColor(*round, 1), 0);
    EXPECT_EQ(SpentTurns(), 0);
}

// Another rule may still kill a target the blow holds (it bypasses hits):
// the blow lets it go instead of waiting for it or striking its pooled object.
// The mech API tells the mech of fixes, and of other mechs' tiles' kills,
// only while its marks are up: a blow raises them at its start, and the mech
// lowers them when told while no blow or target is left.
TEST_F(ColorBombMechTest, ABlowRaisesTheFixAndKillMarksUntilNothingOfItIsLeft)
{
    // The tile at (0, 1) has colour 3, so the red blow does not touch it and the same tile and
    // cell can be reported again at the end.
    Open(FourRedsLevel());
    Tile& plain = *At(0, 1);
    BoardCell& plainCell = *plain.fixedCell;
    // Calls the two handlers directly. The marks do not drop by themselves when a blow ends; the
    // mech lowers them the next time it is told of a fix or a kill.
    const auto tellIdle = [&] {
        Bombs().OnTileFixedInCell(plain, plainCell);
        Bombs().OnBeforeTileKill(plain, false);
    };
    // Brings the marks down first, so the checks after the start show that the blow itself raised
    // them.
    tellIdle();
    EXPECT_FALSE(Bombs().HearsTileFixes());
    EXPECT_FALSE(Bombs().HearsEveryTileKill());
    EXPECT_EQ(Bombs().KilledTilesOwner(), static_cast<const Norvellan::Match3Core::BaseMech*>(&Bombs()))
        << "its own tiles' kills are always told";

    Bombs().StartBlowProcess({2, 2}, 1);
    EXPECT_TRUE(Bombs().HearsTileFixes());
    EXPECT_TRUE(Bombs().HearsEveryTileKill());
    ASSERT_TRUE(round->Settle());
    EXPECT_TRUE(Bombs().IsStable());
    tellIdle();
    EXPECT_FALSE(Bombs().HearsTileFixes());
    EXPECT_FALSE(Bombs().HearsEveryTileKill());
}

TEST_F(ColorBombMechTest, ATargetKilledElsewhereIsLetGo)
{
    // The launch comes at 150 ms, so 100 kills a target that is still waiting and 300 one that a
    // projectile is already flying to.
    for (const int killAt : {100, 300}) {
        SCOPED_TRACE(killAt < 150 ? "before launch" : "after launch");
        Open(FourRedsLevel());
        MechApi& api = Api(*round);
        Bombs().StartBlowProcess({2, 2}, 1);
        Tile* victim = Bombs().AllTargetTiles().front();
        BoardCell* victimCell = victim->fixedCell;
        // The id and the cell are noted before the kill, because the tile object can no longer be
        // asked afterwards.
        const int victimId = victim->Id();
        Advance(killAt);
        api.KillTile(*victim, false);
        EXPECT_EQ(Bombs().AllTargetTiles().size(), 3u);

        ASSERT_TRUE(round->Settle());
        EXPECT_EQ(journal->struckIds.size(), 3u);
        EXPECT_EQ(std::count(journal->struckIds.begin(), journal->struckIds.end(), victimId), 0);
        // A lock left behind by the lost target would keep this cell from being used again, so
        // both counters have to be back at 0.
        EXPECT_EQ(victimCell->tileFixLockCount, 0);
        EXPECT_EQ(victimCell->tileMovingLockCount, 0);
        EXPECT_EQ(CountColor(*round, 1), 0);
        EXPECT_TRUE(Bombs().IsStable());
    }
}

// The launch needs the minimum delay and also all targets in their cells. The blow starts at 10 ms
// and could launch at 160, but the swapped red comes to rest at 600, and so the launch is at 600.
TEST_F(ColorBombMechTest, TheProjectilesWaitUntilEveryTargetIsAtRest)
{
    Open(FourRedsLevel());
    // A red on its way there and back (no match): in no cell until 600 ms.
    Tile* swappedRed = At(0, 0);
    ASSERT_TRUE(Swap({0, 0}, {0, 1}));
    Advance(10);
    Bombs().StartBlowProcess({4, 0}, 1);
    // The moving red is counted too, although it is in no cell when the blow picks its targets.
    ASSERT_EQ(Bombs().AllTargetTiles().size(), 4u);
    Advance(589);
    // The time is now 599 ms, the last moment at which the red is still on its way.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start c1 n4@10"}));
    Advance(1);
    EXPECT_EQ(swappedRed->fixedCell, &Cell(*round, 0, 0));
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start c1 n4@10", "launch n4@600"}));
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(CountColor(*round, 1), 0);
    EXPECT_EQ(SpentTurns(), 0);
}

// The target is at rest when the blow chooses it and starts moving later, so looking at the
// targets once at the start would not be enough.
TEST_F(ColorBombMechTest, ATargetAGloveMovesAfterTheStartIsWaitedFor)
{
    Open(FourRedsLevel());
    // The glove was asked for before the blow; its swap of a red starts
    // between the blow's start and its launch.
    Tile* glovedRed = At(0, 0);
    const int gloveAt = round->Round().PassedTime();
    ASSERT_TRUE(
        round->Round().TryTriggerInputAction(std::make_shared<GloveBoostAction>(GridCell(0, 0), GridCell(0, 1))));
    // The blow starts 100 ms before the glove acts. With a launch delay of 150 ms, the earliest
    // launch falls 50 ms into the glove's swap.
    Advance(GloveAction::GLOVE_DELAY - 100);
    Bombs().StartBlowProcess({4, 0}, 1);
    ASSERT_EQ(Bombs().AllTargetTiles().size(), 4u);
    Advance(ColorBombBlowProcess::MIN_DELAY_BEFORE_PROJECTILES_LAUNCH);
    EXPECT_EQ(glovedRed->fixedCell, nullptr) << "the glove swap runs at the launch time";
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start c1 n4@900"}));
    // Advances by what remains until the glove's swap ends: its delay plus its duration, less the
    // time passed since the glove was asked for. From 1050 ms that is 250 more, to 1300.
    Advance(GloveAction::GLOVE_DELAY + GloveAction::SWAP_DURATION - round->Round().PassedTime() + gloveAt);
    // The glove's swap is not taken back, so the red is struck in its new cell.
    EXPECT_EQ(glovedRed->fixedCell, &Cell(*round, 0, 1));
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start c1 n4@900", "launch n4@1300"}));
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(CountColor(*round, 1), 0);
    EXPECT_TRUE(Bombs().IsStable());
}

} // namespace

} // namespace ColorBombMechTests
