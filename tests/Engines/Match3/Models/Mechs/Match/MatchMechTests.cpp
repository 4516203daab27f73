/*
 * Runs MatchMech on small boards drawn as rows of digits, where a digit is a tile's colour and an
 * underscore leaves the cell empty. A test builds a MatchRound, loads it before touching cells or
 * mechs, and starts a look at a cell by a swap, a direct call or a recheck. A look either runs the
 * match inside the call or defers it, and then Update moves the clock by milliseconds until the
 * second look falls due. The kit and the fake mechs write to one journal, so the order of hits,
 * view notices and lock releases can be compared as plain strings. The fakes are added through the
 * extras functions and reached again by type with Mech.
 */
#include "MatchRoundKit.h"

#include "Engines/Match3/Models/Mechs/Hooks/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchBonusTileCreateMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchWeakHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMechState.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

namespace MatchMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::MatchKit;
using Norvellan::Match3Core::M3Exception;

// Makes a tile of its own for rows of four, journalling the orientation the
// record gives (its best pattern's first two cells).
class FakeLineMech final : public KitTileOwnerMech, public IMatchBonusTileCreateMech {
public:
    explicit FakeLineMech(Journal& journal) : KitTileOwnerMech(nullptr, &journal), _journal(journal) {}
    // Rows of three are turned down here, so they leave made null and the match ends without a
    // bonus tile.
    bool CanCreateBonusTileForMatch(const MatchType& type) override { return type.name == "row4"; }
    Tile& CreateTileForMatch(MatchDetectionData& data) override
    {
        // The record must hold a best pattern with at least two cells, since both are read without
        // a check. Their order shows the orientation: "line (0,2)(0,1)" is two cells of one row,
        // hence a horizontal line.
        const MatchCellsData* best = data.GetBestMatchCellsData();
        _journal.push_back("line " + best->Cells[0]->ToString() + best->Cells[1]->ToString());
        made = &Create(false, false, 0);
        return *made;
    }
    // The last tile created, or null if none was. It does not own the tile: once the tile is
    // killed the pool may hand the same object out again, so a kept pointer may then mean another
    // tile.
    Tile* made = nullptr;

private:
    Journal& _journal;
};

class FakeSpawnGuard final : public StatelessTestMech, public ITileSpawnOrReplaceAffectMech {
public:
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !refused.Contains(&cell); }
    // Cells that may not take the bonus tile. It starts empty, so a test that adds nothing runs as
    // if there were no guard.
    MechApi::CellSet refused;
};

// Overrides nothing, as being registered is all it has to do: weak hits are expected in the test
// that lists it, and none in the test that has no such mech.
class FakeWeakSense final : public StatelessTestMech, public IWeakHitSenseMech {};

class FakeWeakHitGuard final : public StatelessTestMech, public IMatchWeakHitAffectMech {
public:
    bool AllowsMatchWeakHitFromCell(BoardCell& cell) override { return &cell != refused; }
    // Compared by address. Null refuses nobody, because a reference to a cell never has a null
    // address.
    BoardCell* refused = nullptr;
};

// Journals every notice that fixing tiles in a cell may have become possible.
class FakeFixReactor final : public StatelessTestMech, public IFixTilesInCellPossibilityReactMech {
public:
    explicit FakeFixReactor(Journal& journal) : _journal(journal) {}
    int ReactOnFixTilesInCellAffectedPriority() const override { return 0; }
    void ReactOnFixTilesInCellAffected(BoardCell& cell) override { _journal.push_back("fixable " + cell.ToString()); }

private:
    Journal& _journal;
};

// Lines of 1s through the middle cell of a 7x7 board of 2s and 3s.
struct MiddleLines {
    // Row and column bounds are inclusive, and both lines cross at (3,3). A line that starts and
    // ends at 3 adds no cell beyond the centre.
    const char* name;
    int columnTop;
    int columnBottom;
    int rowLeft;
    int rowRight;
};
// The sizes count the shared centre once: the second entry has 6 cells in the column and 7 in the
// row, so 6 + 7 - 1 = 12, and the third has 7 + 7 - 1 = 13.
constexpr MiddleLines MIDDLE_LINES[] = {
    {"row of three", 3, 3, 2, 4},
    {"cross of twelve", 1, 6, 0, 6},
    {"cross of thirteen", 0, 6, 0, 6},
};

std::vector<std::string> PictureOf(const MiddleLines& lines)
{
    std::vector<std::string> picture;
    for (int r = 0; r < 7; ++r) {
        std::string row;
        for (int col = 0; col < 7; ++col) {
            const bool red = (col == 3 && r >= lines.columnTop && r <= lines.columnBottom)
                || (r == 3 && col >= lines.rowLeft && col <= lines.rowRight);
            // Cells off the lines alternate like a chessboard, (0,0) being 2 and (0,1) being 3, so
            // no two filler neighbours share a colour and the only lines on the board are those of
            // 1s.
            row += red ? '1' : ((r + col) % 2 == 0 ? '2' : '3');
        }
        picture.push_back(row);
    }
    return picture;
}

MatchRound::Extras WithLineAndSpawnGuard()
{
    return [](RulesTestEngine::DescriptorList& list, Journal& journal) {
        // The factory runs after this lambda has returned, so it keeps a copy of the journal's
        // address. The journal itself must outlive the mechs made from it.
        Journal* target = &journal;
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::LINE, "line", [target] { return std::make_unique<FakeLineMech>(*target); }));
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::WALLPAPER, "guard", [] { return std::make_unique<FakeSpawnGuard>(); }));
    };
}

MatchRound::Extras WithWeakHits()
{
    // Adds all three parts the weak hit test needs: a reactor that journals hits on cell edges, a
    // mech that senses weak hits, and a guard that can silence one sending cell.
    return [](RulesTestEngine::DescriptorList& list, Journal& journal) {
        list.push_back(EdgeReactorDescriptor(journal));
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::ICE, "ice", [] { return std::make_unique<FakeWeakSense>(); }));
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::GIFT, "gift", [] { return std::make_unique<FakeWeakHitGuard>(); }));
    };
}

std::vector<std::string> ViewLines(const MatchRound& round)
{
    // Keeps the entries that begin with "OnMatch", in journal order, and drops the tile hits
    // between them. The position argument 0 makes rfind test the start of the line only.
    std::vector<std::string> lines;
    for (const std::string& line : round.journal)
        if (line.rfind("OnMatch", 0) == 0)
            lines.push_back(line);
    return lines;
}

TEST(MatchMechTest, ASwapMadeRowOfThreeIsHitAt100MsWithOneWave)
{
    MatchRound round({"1123", "2312", "3231"});
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    // Swapping the 1 at (1,2) with the 2 at (0,2) turns row 0 from 1123 into 1113. The match is
    // only deferred at this point, so no tile has been hit yet.
    round.SwapIntoMatch(1, 2, 0, 2);
    EXPECT_TRUE(round.Lines("tile").empty());
    EXPECT_EQ(match.DeferredMatches().Count(), 1);
    EXPECT_TRUE(match.SwapCells().Contains(round.Cell(0, 2)));
    // While the match is pending, the swapped tile may not fall back out of its cell, nor may its
    // cell serve actions on nearby positions. The tile at (0,0) belongs to the same match but was
    // not swapped, so it is not held that way.
    EXPECT_TRUE(match.BlocksGravityMovingTemporary(*round.TileAt(0, 2), *round.Cell(0, 2), *round.Cell(1, 2)));
    EXPECT_TRUE(match.BlocksNearbyPosActionFromCellTemporary(*round.TileAt(0, 2), *round.Cell(0, 2)));
    EXPECT_FALSE(match.BlocksNearbyPosActionFromCellTemporary(*round.TileAt(0, 0), *round.Cell(0, 0)));

    // Stopping at 99 and then adding 1 pins the second look to exactly 100 ms; one big step would
    // also pass with an earlier deadline.
    round.round->Update(99);
    EXPECT_TRUE(round.Lines("tile").empty());
    round.round->Update(1);
    // The whole journal is compared, so an extra hit or a second wave would fail the test. The
    // swapped cell (0,2), the origin, comes last, and the tiles are hit in the order in which the
    // cells are listed.
    EXPECT_EQ(round.journal, (Journal{"OnMatch (0,1)(0,0)(0,2)", "tile(0,1) strong c1 s1", "tile(0,0) strong c1 s1",
                                      "tile(0,2) strong c1 s1", "OnMatchTriedToGenerateBoostTile null", "OnMatchEnded"}));
    EXPECT_TRUE(match.SwapCells().IsEmpty());
    EXPECT_TRUE(match.DeferredMatches().IsEmpty());
    EXPECT_FALSE(match.BlocksGravityMovingTemporary(*round.TileAt(1, 2), *round.Cell(1, 2), *round.Cell(0, 2)));

    // The matched cells stay locked for 250 ms.
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(round.Cell(0, col)->tileFixLockCount, 1);
        // The stamp is the round's clock at the match, 100 ms after loading.
        EXPECT_EQ(round.Cell(0, col)->lastMatchStamp, 100);
    }
    // The locks were taken at 100, so at 349 they still hold and at 350 they are gone.
    round.round->Update(249);
    EXPECT_EQ(round.Cell(0, 2)->tileFixLockCount, 1);
    round.round->Update(1);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(round.Cell(0, col)->tileFixLockCount, 0);
    EXPECT_EQ(match.byUserGeneratedBoostCount + match.autoGeneratedBoostCount, 0);
}

TEST(MatchMechTest, ASwapMadeRowOfFourPlacesAProtectedBonusTileInTheSwappedCell)
{
    MatchRound round({"1121", "2312", "3231"}, WithLineAndSpawnGuard());
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    // The swap fills the gap in 1121 and makes a row of four, with (0,2) as the origin. The bonus
    // tile belongs in that cell because the player moved a tile there.
    round.SwapIntoMatch(1, 2, 0, 2);
    round.round->Update(100);
    EXPECT_EQ(ViewLines(round),
              (std::vector<std::string>{"OnMatch (0,1)(0,3)(0,0)(0,2)", "OnMatchTriedToGenerateBoostTile tile", "OnMatchEnded"}));
    // Row4 pattern 1 (L, R, LL): a horizontal line.
    EXPECT_EQ(round.Lines("line"), (std::vector<std::string>{"line (0,2)(0,1)"}));
    Tile* line = round.Mech<FakeLineMech>().made;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(round.TileAt(0, 2), line);
    // The swap makes this a user's bonus tile, so only the first of the two counters moves.
    EXPECT_EQ(match.byUserGeneratedBoostCount, 1);
    EXPECT_EQ(match.autoGeneratedBoostCount, 0);
    // The new tile is locked against hits from its creation at 100 until 300. At 299 the lock
    // still holds, and the next millisecond frees both the tile and the boost trigger of its cell.
    EXPECT_EQ(line->hitLockCount, 1);
    EXPECT_TRUE(match.TestBlocksBoostTrigger(*round.Cell(0, 2)));
    EXPECT_FALSE(round.Hits().TestTileHitAllowed(line));
    round.round->Update(199);
    EXPECT_EQ(line->hitLockCount, 1);
    round.round->Update(1);
    EXPECT_EQ(line->hitLockCount, 0);
    EXPECT_FALSE(match.TestBlocksBoostTrigger(*round.Cell(0, 2)));

    auto state = match.CreateState();
    match.SaveState(*state);
    // The cast to a reference throws if the state has another type, so a wrong CreateState cannot
    // pass unnoticed.
    EXPECT_EQ(dynamic_cast<MatchMechState&>(*state).byUserGeneratedBoostCount, 1);
}

TEST(MatchMechTest, ABonusTileThatLeavesPlayDuringItsProtectionIsNotUnlockedLater)
{
    MatchRound round({"1121", "2312", "3231"}, WithLineAndSpawnGuard());
    ASSERT_EQ(round.Load(), 0);
    round.SwapIntoMatch(1, 2, 0, 2);
    // The match runs at 100 and protects its tile until 300, so at 150 the protection is still on
    // when the tile is killed.
    round.round->Update(150);
    FakeLineMech& lines = round.Mech<FakeLineMech>();
    Tile* line = lines.made;
    ASSERT_NE(line, nullptr);
    // The id is copied before the kill because the address will not tell the two tiles apart: the
    // pool reuses the object, and only the id changes.
    const int lineId = line->Id();
    round.Api().KillTile(*line, true);
    // The pool hands the same object out again as a new tile.
    Tile& next = lines.Create(false, false, 0);
    ASSERT_EQ(&next, line);
    ASSERT_NE(next.Id(), lineId);
    // This moves the clock to 350, past the end of protection at 300. An unlock that went by
    // address alone would reach the new tile, which never got that lock; its count must stay 0.
    EXPECT_NO_THROW(round.round->Update(200));
    EXPECT_EQ(next.hitLockCount, 0);
    // This tile was created but never put on the board, so the test gives it back itself.
    next.Release();
}

TEST(MatchMechTest, TheBonusTileGoesToTheNearestGoodCellOrIsNotMade)
{
    for (const bool noCellAtAll : {false, true}) {
        SCOPED_TRACE(noCellAtAll ? "no good cell" : "nearest good cell");
        MatchRound round({"1121", "2312", "3231"}, WithLineAndSpawnGuard());
        ASSERT_EQ(round.Load(), 0);
        auto& refused = round.Mech<FakeSpawnGuard>().refused;
        // The swapped cell is the first choice for the bonus tile, so refusing it forces a search
        // among the other matched cells. Refusing (0,0), (0,1) and (0,3) as well leaves that
        // search with nothing.
        refused.Add(round.Cell(0, 2));
        if (noCellAtAll)
            for (int col : {0, 1, 3})
                refused.Add(round.Cell(0, col));
        round.SwapIntoMatch(1, 2, 0, 2);
        round.round->Update(100);
        if (noCellAtAll) {
            EXPECT_EQ(round.Mech<FakeLineMech>().made, nullptr);
            EXPECT_EQ(round.Lines("OnMatchTried"), (std::vector<std::string>{"OnMatchTriedToGenerateBoostTile null"}));
            // An attempt that places no tile must not be counted, though the match itself still
            // runs and reports a null tile to the view.
            EXPECT_EQ(round.Match().byUserGeneratedBoostCount, 0);
        } else {
            // (0,1) and (0,3) are both one step away; (0,1) comes first in the match.
            EXPECT_EQ(round.TileAt(0, 1), round.Mech<FakeLineMech>().made);
            EXPECT_EQ(round.TileAt(0, 3), nullptr);
        }
        // The marks sit on the cells themselves, so the whole board is checked, both when the
        // search succeeds and when it finds no cell.
        for (BoardCell* cell : round.Api().BoardCells())
            EXPECT_EQ(cell->matchMark, 0);
    }
}

TEST(MatchMechTest, AMatchThatGrowsDuringItsDeferralIsDeferredAgain)
{
    MatchRound round({"11_2", "2312", "3231"});
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    // The 1 moves up into the empty cell (0,2), which gives 1112.
    round.SwapIntoMatch(1, 2, 0, 2);
    // The stored number counts the matched cells besides the origin, so a row of three gives 2 and
    // a row of four gives 3.
    EXPECT_EQ(*match.DeferredMatches().Find(round.Cell(0, 2)), 2);
    round.round->Update(50);
    // A red tile takes the place of the orange one beside the row, quietly.
    Tile& joining = round.Owner().Create(true, true, 1);
    round.Api().KillTile(*round.TileAt(0, 3), true);
    round.Api().AddTileOnBoard(joining);
    round.Api().FixTileInCell(joining, *round.Cell(0, 3), true);
    // The clock reaches 100 and the second look finds 1111. The match has grown from 2 other cells
    // to 3, so it starts a new delay of 100 ms instead of hitting, and the tiles are hit at 200.
    round.round->Update(50);
    EXPECT_TRUE(round.Lines("tile").empty());
    EXPECT_EQ(*match.DeferredMatches().Find(round.Cell(0, 2)), 3);
    round.round->Update(99);
    EXPECT_TRUE(round.Lines("tile").empty());
    round.round->Update(1);
    EXPECT_EQ(round.Lines("tile").size(), 4u);
}

TEST(MatchMechTest, TheSecondLookSeesEveryChangeToTheCellsTheFirstOneRead)
{
    // The first look at (0,1) finds the row of three and tests (0,3) as
    // failing; halfway through the delay one cell changes. Development
    // builds also detect again wherever the first look's result is taken
    // and compare.
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so a change reaches the
        // board through the round it is given and the table can serve a fresh round for every
        // case.
        void (*change)(MatchRound&);
        std::size_t hitCount;
        int deferredCount;
    };
    const Case cases[] = {
        {"nothing", [](MatchRound&) {}, 3, 0},
        {"colour lock", [](MatchRound& r) { r.Api().AddTileColorLock(*r.TileAt(0, 0)); }, 0, 0},
        {"matching lock", [](MatchRound& r) { r.Api().AddMatchingAtCellLock(*r.Cell(0, 2)); }, 0, 0},
        {"recoloured matched tile",
         [](MatchRound& r) {
             // The row becomes 3112, which has no three in a line, so the second look drops the
             // match: nothing is hit and nothing stays deferred.
             r.TileAt(0, 0)->ChangeColor(3);
             r.Api().MarkTileForTurnSearch(*r.TileAt(0, 0));
         },
         0, 0},
        {"recoloured failing tile",
         [](MatchRound& r) {
             // The row becomes 1111, so the match is bigger than the deferred one. It is put off
             // again with 3 other cells, and no tile is hit at 100.
             r.TileAt(0, 3)->ChangeColor(1);
             r.Api().MarkTileForTurnSearch(*r.TileAt(0, 3));
         },
         0, 3},
    };
    for (const Case& c : cases) {
        MatchRound round({"1112", "2323"});
        ASSERT_EQ(round.Load(), 0);
        MatchMech& match = round.Match();
        match.TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 1));
        ASSERT_EQ(*match.DeferredMatches().Find(round.Cell(0, 1)), 2) << c.name;
        round.round->Update(50);
        c.change(round);
        round.round->Update(50);
        EXPECT_EQ(round.Lines("tile").size(), c.hitCount) << c.name;
        // Find gives null once the entry is gone, and the comparison below reads that as 0.
        const int* deferred = match.DeferredMatches().Find(round.Cell(0, 1));
        EXPECT_EQ(deferred ? *deferred : 0, c.deferredCount) << c.name;
    }
}

TEST(MatchMechTest, TheColourPreCheckSeesQuietWritesToTheNeighbours)
{
    // The pre-check reads the colour each cell keeps for its fixed tile, not
    // the tile: every quiet write the mech API funnels must reach it, or the
    // look at (0,1) misses or invents the row.
    struct Case {
        const char* name;
        void (*change)(MatchRound&);
        std::size_t hitCount;
    };
    const Case cases[] = {
        {"nothing", [](MatchRound&) {}, 0},
        {"recoloured into the row",
         [](MatchRound& r) {
             r.TileAt(0, 2)->ChangeColor(1);
             r.Api().MarkTileForTurnSearch(*r.TileAt(0, 2));
         },
         3},
        {"recoloured but colourless",
         [](MatchRound& r) {
             // The colour id fits the row but the tile has no colour, so comparing ids alone would
             // invent a match of three.
             Tile& tile = *r.TileAt(0, 2);
             tile.ChangeColor(1);
             tile.hasColor = false;
             r.Api().MarkTileForTurnSearch(tile);
         },
         0},
        {"replaced by a tile of the row's colour",
         [](MatchRound& r) {
             Tile& joining = r.Owner().Create(true, true, 1);
             r.Api().KillTile(*r.TileAt(0, 2), true);
             r.Api().AddTileOnBoard(joining);
             r.Api().FixTileInCell(joining, *r.Cell(0, 2), true);
         },
         3},
        {"recoloured into the row, its end taken out",
         [](MatchRound& r) {
             // The recolouring completes 111 and taking out (0,0) then leaves two tiles. A colour
             // still kept for the emptied cell would make the look at (0,1) find a row that is no
             // longer there.
             r.TileAt(0, 2)->ChangeColor(1);
             r.Api().MarkTileForTurnSearch(*r.TileAt(0, 2));
             r.Api().UnfixTileFromCell(*r.TileAt(0, 0), true);
         },
         0},
    };
    for (const Case& c : cases) {
        MatchRound round({"1123", "2312"});
        ASSERT_EQ(round.Load(), 0);
        // The change comes before the first look, so that look itself has to see it; no earlier
        // result exists that could hide a stale colour.
        c.change(round);
        round.Match().TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 1));
        round.round->Update(100);
        EXPECT_EQ(round.Lines("tile").size(), c.hitCount) << c.name;
    }
}

TEST(MatchMechTest, ASmallerMatchGivesWayToABiggerPendingOne)
{
    MatchRound round({"111111", "232323"});
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    const auto& unhidden = round.Api().UnhiddenCells();
    match.TryDetectMatchAtCell(unhidden, *round.Cell(0, 2));
    // From (0,2) the look covers the whole row, which is 5 cells besides the origin.
    EXPECT_EQ(*match.DeferredMatches().Find(round.Cell(0, 2)), 5);
    // From the left end only four other cells are seen, one of them the bigger match's origin.
    match.TryDetectMatchAtCell(unhidden, *round.Cell(0, 0));
    // The second look finds 4 other cells against 5 pending, so it adds no entry. If both stayed,
    // the same tiles would be matched from two origins.
    EXPECT_EQ(match.DeferredMatches().Count(), 1);
    EXPECT_FALSE(match.DeferredMatches().ContainsKey(round.Cell(0, 0)));
    round.round->Update(100);
    EXPECT_EQ(round.Lines("tile").size(), 6u);
    EXPECT_EQ(round.Lines("OnMatchEnded").size(), 1u);
}

TEST(MatchMechTest, DetectionsAskedForDuringAMatchAreQueuedAndExaminedAfterIt)
{
    // The match of row 0; row 1 gets a red tile fixed into (1,0), with
    // notification, by a reaction to the match's own hit.
    MatchRound round({"1113", "_112", "3232"});
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    bool fixed = false;
    // This handler runs for every tile the match hits, and the flag lets only the first hit add
    // the tile.
    round.Owner().onHit = [&](Tile&, Hit&) {
        if (fixed)
            return;
        fixed = true;
        Tile& tile = round.Owner().Create(true, true, 1);
        round.Api().AddTileOnBoard(tile);
        // Passing false sends the notification, and that alone queues (1,0) while the match is
        // running: the count is already 1 before the recheck of (2,0) is asked for.
        round.Api().FixTileInCell(tile, *round.Cell(1, 0), false);
        round.journal.push_back("queued " + std::to_string(match.ScheduledCellsForRecheck().size()));
        match.RecheckMatchAtCell(*round.Cell(2, 0));
    };
    // Called with true and 0, the match runs inside this call without waiting for Update, so the
    // journal can be read right after it.
    match.TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 0), true, 0);
    // The queued cells were examined after the match ended, in order of arrival.
    ASSERT_GE(round.journal.size(), 3u);
    EXPECT_EQ(round.journal[1], "tile(0,1) strong c1 s1");
    EXPECT_EQ(round.journal[2], "queued 1");
    EXPECT_EQ(round.journal.back(), "OnMatchEnded");
    EXPECT_TRUE(match.ScheduledCellsForRecheck().empty());
    EXPECT_FALSE(match.DetectionData().isInUse);
    // Row 1 is now 1112, so the look at (1,0) found 2 other cells. It was deferred like an
    // ordinary match, which is why a second "OnMatchEnded" appears only after another 100 ms.
    EXPECT_EQ(*match.DeferredMatches().Find(round.Cell(1, 0)), 2);
    round.round->Update(100);
    EXPECT_EQ(round.Lines("OnMatchEnded").size(), 2u);
}

TEST(MatchMechTest, QueuedCellsBehindAGivingWayLookAreStillExamined)
{
    MatchRound round({"111232", "454545", "666666", "454545", "333454"});
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    const auto& unhidden = round.Api().UnhiddenCells();
    // This leaves the row of six pending with 5 other cells. A later look from (2,0) sees only 4
    // and must give way to it.
    match.TryDetectMatchAtCell(unhidden, *round.Cell(2, 2));
    // Asked for while the match of row 0 runs: a look that will give way to
    // the pending row of six, then a row of three of its own.
    match.MatchInCellsEvent.Add([&](const MatchMech::CellSet&) {
        match.RecheckMatchAtCell(*round.Cell(2, 0));
        match.RecheckMatchAtCell(*round.Cell(4, 0));
        round.journal.push_back("queued " + std::to_string(match.ScheduledCellsForRecheck().size()));
    });
    match.TryDetectMatchAtCell(unhidden, *round.Cell(0, 0), true, 0);
    // The handler stays subscribed, so the queue entries are checked before Update runs the
    // pending matches.
    EXPECT_EQ(round.Lines("queued"), (std::vector<std::string>{"queued 2"}));
    EXPECT_TRUE(match.ScheduledCellsForRecheck().empty());
    // The look at (2,0) added nothing, and it must not end the processing of the queue: (4,0)
    // behind it still got its own entry with 2 other cells.
    EXPECT_EQ(match.DeferredMatches().Count(), 2);
    EXPECT_EQ(*match.DeferredMatches().Find(round.Cell(2, 2)), 5);
    EXPECT_EQ(*match.DeferredMatches().Find(round.Cell(4, 0)), 2);
    EXPECT_FALSE(match.DeferredMatches().ContainsKey(round.Cell(2, 0)));
    round.round->Update(100);
    // Row 0 ended inside the call, and rows 2 and 4 end after their delays, which makes three.
    EXPECT_EQ(round.Lines("OnMatchEnded").size(), 3u);
}

// Hides and shows cells on request, none at load.
class FakeCellsHider final : public StatelessTestMech, public ICellsHidingMech {
public:
    Engine::Event<BoardCell&>& CellHideEvent() override { return _hide; }
    Engine::Event<BoardCell&>& CellUnhideEvent() override { return _unhide; }
    std::vector<BoardCell*> EnumerateHiddenCells() override { return {}; }
    // Hiding is only announced through the event. This class keeps no list of hidden cells, so the
    // state the test reads back is the one the API holds.
    void Hide(BoardCell& cell) { _hide.Raise(cell); }
    void Unhide(BoardCell& cell) { _unhide.Raise(cell); }

private:
    Engine::Event<BoardCell&> _hide;
    Engine::Event<BoardCell&> _unhide;
};

TEST(MatchMechTest, ALookAtACellFollowsItsHidingAsItChangesAndAcrossLoads)
{
    MatchRound round({"111", "232", "323"}, [](RulesTestEngine::DescriptorList& list, Journal&) {
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::JAM, "jam",
                                                          [] { return std::make_unique<FakeCellsHider>(); }));
    });
    // Each step hides or shows a cell of the row, then looks at the middle
    // cell: a look at a shown cell whose row is shown defers the match, a
    // look at a hidden one forgets it.
    struct Step {
        int col;
        bool hide;
        // Tells apart the two reasons for 0 deferred matches: either the looked-at cell is hidden
        // itself, or it is shown and its row is broken by another hidden cell.
        bool originHidden;
        int deferred;
    };
    // The fourth step shows a cell that was not hidden, which must not reveal the hidden origin.
    // The sixth hides (0,0) while the origin is shown, so only two 1s remain in view and the match
    // is forgotten.
    const Step steps[] = {{1, true, true, 0},  {1, false, false, 1}, {1, true, true, 0},  {0, false, true, 0},
                          {1, false, false, 1}, {0, true, false, 0},  {0, false, false, 1}, {1, true, true, 0}};
    for (const int load : {0, 1}) {
        ASSERT_EQ(load == 0 ? round.Load() : round.Reload(), 0);
        // The mechs are fetched again after every load rather than kept from the one before. The
        // clock is not moved in this test, so a deferred match cannot come due between steps.
        auto& hider = round.Mech<FakeCellsHider>();
        MatchMech& match = round.Match();
        BoardCell& origin = *round.Cell(0, 1);
        // A first look finds the cell shown.
        match.RecheckMatchAtCell(origin);
        ASSERT_EQ(match.DeferredMatches().Count(), 1);
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            const Step& step = steps[i];
            if (step.hide)
                hider.Hide(*round.Cell(0, step.col));
            else
                hider.Unhide(*round.Cell(0, step.col));
            match.RecheckMatchAtCell(origin);
            EXPECT_EQ(match.DeferredMatches().Count(), step.deferred) << "load " << load << ", step " << i;
            EXPECT_EQ(round.Api().IsCellHidden(origin), step.originHidden) << "load " << load << ", step " << i;
        }
        // The first load ends with the origin hidden; the next starts with every cell shown.
    }
}

TEST(MatchMechTest, RepeatedLooksEndAtHitLockedTilesOrFailAtDepth100)
{
    {
        MatchRound round({"111", "232"});
        ASSERT_EQ(round.Load(), 0);
        for (int col = 0; col < 3; ++col)
            round.Hits().AddTileHitLock(*round.TileAt(0, col));
        // The locked tiles survive the match and still form a row, so a repeated look finds them
        // again. It has to stop there, as further looks would change nothing.
        round.Match().TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 0), true, 0);
        // The first look and one repeated look; the tiles could not be hit.
        EXPECT_EQ(round.Lines("OnMatchEnded").size(), 2u);
        EXPECT_TRUE(round.Lines("tile").empty());
    }
    {
        MatchRound round({"111", "232"});
        ASSERT_EQ(round.Load(), 0);
        // The tiles are hit but stay on the board, so every repeated look finds the same row, and
        // only the depth limit ends the chain.
        round.Owner().killOnHit = false;
        try {
            round.Match().TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 0), true, 0);
            FAIL() << "the repeated looks never ended";
        } catch (const M3Exception& fault) {
            EXPECT_EQ(fault.Message(), "depth is too big!");
        }
        // The first match and a hundred repeats end normally before the exception is thrown.
        EXPECT_EQ(round.Lines("OnMatchEnded").size(), 101u);
    }
}

TEST(MatchMechTest, EveryTileOfADeferredMatchIsNoTargetForTheWholeDelay)
{
    // The crosses carry more ids than one removal task takes.
    for (const MiddleLines& c : MIDDLE_LINES) {
        SCOPED_TRACE(c.name);
        MatchRound round(PictureOf(c));
        ASSERT_EQ(round.Load(), 0);
        MatchMech& match = round.Match();
        round.round->Update(10);
        match.TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(3, 3));
        // Collected by colour before the centre tile changes colour. The pointers stay good
        // through the test because no tile is killed.
        std::vector<Tile*> reds;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 7; ++col)
                if (round.TileAt(r, col)->ColorId() == 1)
                    reds.push_back(round.TileAt(r, col));
        // Unlike the number stored with a deferred match, the ids include the origin's tile: 3, 12
        // and 13 for the three pictures.
        ASSERT_EQ(match.MatchedTileIds().size(), reds.size());
        // The match falls apart before its second look; the ids stay for the
        // whole delay and then all go.
        round.TileAt(3, 3)->ChangeColor(4);
        // Recolouring the centre is enough to void the match, because the second look starts from
        // that cell. In the bigger cross, arms of three 1s remain, such as (3,0) to (3,2), but no
        // look is made from them.
        round.round->Update(MatchMech::MATCH_DELAY_TIME - 1);
        EXPECT_EQ(match.MatchedTileIds().size(), reds.size());
        for (Tile* red : reds)
            EXPECT_FALSE(match.AllowsTvAimingToTile(*red));
        round.round->Update(1);
        EXPECT_TRUE(round.Lines("OnMatch").empty());
        EXPECT_TRUE(match.MatchedTileIds().empty());
        for (Tile* red : reds)
            EXPECT_TRUE(match.AllowsTvAimingToTile(*red));
    }
}

TEST(MatchMechTest, EveryMatchedCellStaysLockedFor250MsAndIsFreedInMatchOrder)
{
    // The crosses hold more cells than one lock removal task takes.
    for (const MiddleLines& c : MIDDLE_LINES) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> picture = PictureOf(c);
        MatchRound round(picture, [](RulesTestEngine::DescriptorList& list, Journal& journal) {
            Journal* target = &journal;
            list.push_back(std::make_unique<LambdaDescriptor>(MechId::GENERATOR, "generator", [target] {
                return std::make_unique<FakeFixReactor>(*target);
            }));
        });
        ASSERT_EQ(round.Load(), 0);
        round.Match().TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(3, 3), true, 0);
        // The opening bracket in the prefix picks the notice that lists the cells and leaves out
        // "OnMatchTriedToGenerateBoostTile" and "OnMatchEnded".
        const std::vector<std::string> matches = round.Lines("OnMatch (");
        ASSERT_EQ(matches.size(), 1u);
        // The cells as the match took them, the origin last.
        std::vector<BoardCell*> matched;
        Journal expected;
        // The picture gives the matched cells independently of the journal, so the size check
        // below would show a cell that the match left out or took twice.
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 7; ++col)
                if (picture[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] == '1')
                    matched.push_back(round.Cell(r, col));
        std::string rest = matches.front().substr(std::string("OnMatch ").size());
        while (!rest.empty()) {
            // Cuts one cell at a time from the front: "(3,2)(3,4)(3,3)" first gives "(3,2)" and
            // leaves the other two for the next turns.
            const std::size_t end = rest.find(')') + 1;
            expected.push_back("fixable " + rest.substr(0, end));
            rest.erase(0, end);
        }
        ASSERT_EQ(expected.size(), matched.size());
        // Only the crosses have a column of more than one cell. They must exceed the batch size,
        // or the release order across several tasks would not be tested at all.
        if (c.columnTop < c.columnBottom) {
            EXPECT_GT(expected.size(), static_cast<std::size_t>(MatchMech::MATCHED_CELL_LOCK_BATCH));
        }

        // Clearing the journal leaves only the notices that come with the release of the locks.
        round.journal.clear();
        round.round->Update(MatchMech::MATCHED_CELL_LOCK_TIME - 1);
        for (BoardCell* cell : matched) {
            EXPECT_EQ(cell->tileFixLockCount, 1) << cell->ToString();
            EXPECT_EQ(cell->tileMovingLockCount, 1) << cell->ToString();
        }
        EXPECT_TRUE(round.Lines("fixable").empty());
        round.round->Update(1);
        for (BoardCell* cell : matched) {
            EXPECT_EQ(cell->tileFixLockCount, 0) << cell->ToString();
            EXPECT_EQ(cell->tileMovingLockCount, 0) << cell->ToString();
        }
        // All batches free their cells in the same millisecond and in match order, so splitting
        // the cells over several tasks must not reorder the notices.
        EXPECT_EQ(round.Lines("fixable"), expected);
    }
}

TEST(MatchMechTest, DeferredTilesAreNoTargetsAndRecentMatchesHoldKitesBack)
{
    MatchRound round({"1123", "2312", "3231"});
    ASSERT_EQ(round.Load(), 0);
    MatchMech& match = round.Match();
    round.round->Update(10);
    // The tile at (0,0) takes no part in the swap, so the pointer and its cell still belong
    // together afterwards.
    Tile* red = round.TileAt(0, 0);
    round.SwapIntoMatch(1, 2, 0, 2);
    EXPECT_FALSE(match.AllowsTvAimingToTile(*red));
    EXPECT_FALSE(match.AllowsLollipopBoxAimingToTile(*red));
    // Only the tiles of a pending match are ruled out as targets; the cell under such a tile may
    // still be aimed at.
    EXPECT_TRUE(match.AllowsTvAimingToCell(*round.Cell(0, 0)));
    EXPECT_EQ(match.MatchedTileIds().size(), 3u);
    // The match falls apart before its second look.
    red->ChangeColor(4);
    round.Api().MarkTileForTurnSearch(*red);
    round.round->Update(100);
    EXPECT_TRUE(round.Lines("OnMatch").empty());
    EXPECT_TRUE(match.AllowsTvAimingToTile(*red));
    EXPECT_TRUE(match.MatchedTileIds().empty());
    // The swapped cell is forgotten even though the match was never carried out; otherwise its
    // temporary blocks would outlast the delay.
    EXPECT_TRUE(match.SwapCells().IsEmpty());

    // The first look stamped the cells at 10.
    EXPECT_EQ(round.Cell(0, 2)->lastMatchStamp, 10);
    // The stamp of 10 was set by the first look, so the failed match holds kites back too. At 111
    // it is 101 ms old and still blocks; at 112 it is 102 ms old and no longer does.
    round.round->Update(1); // 111
    EXPECT_FALSE(match.AllowsKiteLifting(*round.Cell(0, 2)));
    // The cell (2,0) is not part of the match, so this refusal comes from the second cell alone.
    EXPECT_FALSE(match.AllowsKiteLifting(*round.Cell(2, 0), *round.Cell(0, 2)));
    round.round->Update(1); // 112
    EXPECT_TRUE(match.AllowsKiteLifting(*round.Cell(0, 2)));
    EXPECT_TRUE(match.AllowsKiteLifting(*round.Cell(2, 0), *round.Cell(0, 2)));
}

TEST(MatchMechTest, NeighboursGetOneFullWeakHitAndEdgeHitsFromFurtherMatchedCells)
{
    for (const bool refuseFirst : {false, true}) {
        SCOPED_TRACE(refuseFirst ? "first sender refused" : "all send");
        MatchRound round({"1112", "1343", "1434", "2343"}, WithWeakHits());
        ASSERT_EQ(round.Load(), 0);
        if (refuseFirst)
            round.Mech<FakeWeakHitGuard>().refused = round.Cell(1, 0);
        std::vector<int> lockCounts;
        // The filter keeps the match's own strong hits and ignores the weak ones on neighbours, so
        // the first reading is the lock count at the first matched tile.
        round.Owner().onHit = [&](Tile&, Hit& hit) {
            if (hit.Strength() == HitStrength::Strong)
                lockCounts.push_back(round.Cell(1, 1)->tileFixLockCount);
        };
        // The look at (0,0) takes an L of five cells, (0,0) to (0,2) and (1,0) to (2,0), with
        // (1,1) inside its corner.
        round.Match().TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 0), true, 0);
        // The inner corner (1,1) touches (1,0) and (0,1).
        std::vector<std::string> corner;
        for (const std::string& line : round.journal)
            if (line.find("(1,1)") != std::string::npos)
                corner.push_back(line);
        // With (1,0) refused, (0,1) becomes the first sender and its hit goes through to the tile.
        // Without the refusal (0,1) comes second and reaches only the edge, so the tile is hit
        // once either way.
        if (refuseFirst)
            EXPECT_EQ(corner, (std::vector<std::string>{"edge(0,1)(1,1) weak c1 s1", "tile(1,1) weak c1 s1"}));
        else
            EXPECT_EQ(corner, (std::vector<std::string>{"edge(1,0)(1,1) weak c1 s1", "tile(1,1) weak c1 s1",
                                                        "edge(0,1)(1,1) weak c1 s1"}));
        // The neighbours are locked while the match hits, and free afterwards.
        ASSERT_FALSE(lockCounts.empty());
        EXPECT_EQ(lockCounts.front(), 1);
        EXPECT_EQ(round.Cell(1, 1)->tileFixLockCount, 0);
        // As with the marks of the bonus tile search, none may be left on a cell, whether or not a
        // sender was refused.
        for (BoardCell* cell : round.Api().BoardCells())
            EXPECT_EQ(cell->matchMark2, 0);
    }
}

TEST(MatchMechTest, WithoutWeakSensingElementsNoWeakHitsAreMade)
{
    MatchRound round({"1112", "2323"});
    ASSERT_EQ(round.Load(), 0);
    round.Match().TryDetectMatchAtCell(round.Api().UnhiddenCells(), *round.Cell(0, 0), true, 0);
    // Only the three matched tiles are hit. Their neighbours (0,3) and (1,0) to (1,2) get nothing,
    // because this round is built without the weak hit extras.
    EXPECT_EQ(round.Lines("tile").size(), 3u);
    for (const std::string& line : round.Lines("tile"))
        EXPECT_NE(line.find("strong"), std::string::npos);
}

} // namespace

} // namespace MatchMechTests
