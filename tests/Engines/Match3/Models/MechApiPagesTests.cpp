/*
 * Checks how the mech API keeps track of the active page: which cells belong to it, which of them
 * are hidden, and when a tile is announced as entering or leaving. Kit mechs write the calls they
 * receive into a shared journal, so a test typically clears the journal, acts through the API or a
 * mech, and compares the exact order of entries. The fixture holds one round with two pages and a
 * jam. The plain tests near the end build their own worlds, since they need a different set of
 * mechs.
 */
#include "MechApiKit.h"

#include <gtest/gtest.h>

namespace MechApiPagesTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::Api;
using Norvellan::Match3Core::GridPoint;
using Norvellan::Match3Core::M3Exception;

// Keeps the iteration order of the set, so the comparisons below check the order of the cells as
// well as their membership.
std::vector<std::string> CellTexts(const MechApi::CellSet& cells)
{
    std::vector<std::string> texts;
    for (const BoardCell* cell : cells)
        texts.push_back(cell->ToString());
    return texts;
}

// A page-move listener that listens only so that the tiles are tracked.
class KitTrackingOnlyListener final : public KitMech, public ITileMovingListenMech {
public:
    // The mark is set at construction, so the mech already carries it when the round starts. Both
    // handlers still write to the journal: a stray notice would show up as tracker1.enter(1) and
    // fail the comparison.
    explicit KitTrackingOnlyListener(Journal* journal) : KitMech(journal) { ListenForTrackingOnly(); }
    void OnTileEnteredActivePage(Tile& tile) override { Note("enter(" + std::to_string(tile.Id()) + ")"); }
    void OnTileLeftActivePage(Tile& tile) override { Note("leave(" + std::to_string(tile.Id()) + ")"); }
};

// A board of 6 rows and 3 columns in two pages (rows 0-2 and 3-5), cell (1,2)
// disabled and cell (0,1) under a jam.
class ApiPageTest : public ::testing::Test {
protected:
    // Enabled cells are listed as row * 3 + column. The list skips 5, which is 1 * 3 + 2, hence
    // the disabled cell (1,2).
    ApiPageTest()
        : world(
              {
                  MakeMechSpec<KitProgression>(MechId::PROGRESSION, "progression", &journal,
                                       std::vector<GridRect>{GridRect(0, 0, 3, 3), GridRect(3, 0, 3, 3)}),
                  MakeMechSpec<KitCellsHider>(MechId::JAM, "jam", &journal, std::vector<GridCell>{GridCell(0, 1)}),
                  MakeMechSpec<KitMatch>(MechId::MATCH, "match", &journal),
                  MakeMechSpec<KitProgressionReactor>(100, "reactor1", &journal),
                  MakeMechSpec<KitProgressionReactor>(101, "reactor2", &journal),
                  MakeMechSpec<KitTileMovingListener>(102, "pager", &journal),
                  MakeMechSpec<KitCover>(MechId::BLANKET, "blanket", &journal),
              },
              6, 3, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
          round(world.AddRound()), api(ApiOf(round))
    {
    }

    // Looks the mech up in the round at each call, so no reference to a mech is held across a
    // clear and reload of the round.
    KitProgression& Progression() { return MechOf<KitProgression>(round, MechId::PROGRESSION); }
    KitCellsHider& Jam() { return MechOf<KitCellsHider>(round, MechId::JAM); }
    BoardCell& Cell(int row, int col) { return CellOf(round, row, col); }

    // The declaration order matters: the mech specs take the journal's address, so it must be
    // built before the world and outlive it, and round and api are references obtained from the
    // world.
    Journal journal;
    KitWorld world;
    LevelRound& round;
    MechApi& api;
};

// The sets narrow step by step: 9 cells on the page, 8 without the disabled (1,2), 7 without the
// jammed (0,1).
TEST_F(ApiPageTest, PageCellsEnabledCellsAndUnhiddenCells)
{
    EXPECT_EQ(CellTexts(api.ActivePageBoardCells()),
              (std::vector<std::string>{"(0,0)", "(0,1)", "(0,2)", "(1,0)", "(1,1)", "(1,2)", "(2,0)", "(2,1)", "(2,2)"}));
    EXPECT_EQ(CellTexts(api.ActivePageEnabledBoardCells()),
              (std::vector<std::string>{"(0,0)", "(0,1)", "(0,2)", "(1,0)", "(1,1)", "(2,0)", "(2,1)", "(2,2)"}));
    EXPECT_EQ(CellTexts(api.UnhiddenCells()),
              (std::vector<std::string>{"(0,0)", "(0,2)", "(1,0)", "(1,1)", "(2,0)", "(2,1)", "(2,2)"}));
    // This set is narrower than IsCellHidden: it lists the jammed cell, but neither the disabled
    // cell nor cells off the page, for which IsCellHidden is true as well.
    EXPECT_EQ(CellTexts(api.HiddenCells()), (std::vector<std::string>{"(0,1)"}));

    EXPECT_TRUE(api.IsCellHidden(Cell(0, 1)));  // under the jam
    EXPECT_TRUE(api.IsCellHidden(Cell(1, 2)));  // disabled
    EXPECT_TRUE(api.IsCellHidden(Cell(3, 0)));  // off the page
    EXPECT_FALSE(api.IsCellHidden(Cell(0, 0)));
    EXPECT_TRUE(api.IsPosOnCurrentActivePage(GridCell(2, 2)));
    EXPECT_FALSE(api.IsPosOnCurrentActivePage(GridCell(3, 0)));
    // The bounds are half-open: with 6 rows, row 5 is the last on the board and row 6 is the first
    // outside it.
    EXPECT_TRUE(api.IsPosOnBoard(GridCell(5, 2)));
    EXPECT_FALSE(api.IsPosOnBoard(GridCell(6, 0)));
}

// The jam's Hide and Unhide take effect in the API at once, with no round update between the
// change and the query.
TEST_F(ApiPageTest, CellsHidingEventsMoveCellsBetweenTheSets)
{
    Jam().Unhide(Cell(0, 1));
    EXPECT_FALSE(api.IsCellHidden(Cell(0, 1)));
    EXPECT_TRUE(api.HiddenCells().IsEmpty());
    Jam().Hide(Cell(2, 2));
    EXPECT_TRUE(api.IsCellHidden(Cell(2, 2)));
    // Cells off the page or disabled stay hidden when unhidden.
    Jam().Hide(Cell(4, 0));
    Jam().Unhide(Cell(4, 0));
    Jam().Unhide(Cell(1, 2));
    EXPECT_TRUE(api.IsCellHidden(Cell(4, 0)));
    EXPECT_TRUE(api.IsCellHidden(Cell(1, 2)));
    // Of the cells that read as hidden here, (2,2) alone is listed: (4,0) is off the page and
    // (1,2) is disabled.
    EXPECT_EQ(CellTexts(api.HiddenCells()), (std::vector<std::string>{"(2,2)"}));
}

TEST_F(ApiPageTest, APageChangeRecomputesTheCellsThenTellsTheReactorsThenLooksForMatches)
{
    PlaceTile(api, Cell(2, 0), 1);
    // Hidden while its page is not yet active. The switch must take this into account, which is
    // why the match entry below lacks (4,1).
    Jam().Hide(Cell(4, 1));
    // The address is kept to prove that a switch refills the same set object: a caller holding the
    // reference sees the new page's cells afterwards.
    const MechApi::CellSet* pageCells = &api.ActivePageBoardCells();
    journal.clear();
    Progression().SwitchTo(1);
    // The match search comes last and gets the unhidden cells of the new page, 9 minus the jammed
    // (4,1). Run before the recomputation, it would search the old page.
    EXPECT_EQ(journal, (Journal{"reactor1.pageChanged(9)", "reactor2.pageChanged(9)",
                                "match.match(3,0)(3,1)(3,2)(4,0)(4,2)(5,0)(5,1)(5,2)"}));
    EXPECT_EQ(&api.ActivePageBoardCells(), pageCells);
    EXPECT_EQ(CellTexts(api.ActivePageBoardCells()).front(), "(3,0)");
    EXPECT_TRUE(api.IsCellHidden(Cell(0, 0)));
    EXPECT_TRUE(api.IsCellHidden(Cell(4, 1)));
    // The tile at (2,0) is still on the board, but the page now begins at row 3.
    EXPECT_EQ(api.GetActivePageTiles().size(), 0u);
}

TEST_F(ApiPageTest, EachTileThatReachesThePageIsAnnouncedOnceAndOnceWhenItLeaves)
{
    KitTile& onPage = PlaceTile(api, Cell(1, 1), 1);
    KitTile& offPage = PlaceTile(api, Cell(4, 1), 1);
    // Tile ids count up from 1 in order of creation. Tile 2 was placed in row 4, off the page, and
    // so is not announced.
    EXPECT_EQ(journal, (Journal{"pager.enter(1)"}));

    // Falling within the page: no notice.
    journal.clear();
    // The true flag silences fix and unfix notices to reactors, not page notices; an entry or a
    // leave would still reach the journal.
    api.UnfixTileFromCell(onPage, true);
    // The moving calls take the destination cell first and the source cell second.
    api.OnTileMovingStart(onPage, &Cell(2, 1), &Cell(1, 1));
    api.OnTileMovingFinish(onPage, &Cell(2, 1), &Cell(1, 1));
    api.FixTileInCell(onPage, Cell(2, 1), true);
    EXPECT_TRUE(journal.empty());

    // Dropped in from a generator above the board: one notice, at the start.
    KitTile& dropped = NewTile(api, 2);
    // Row -1 lies above the board, so the tile belongs to no cell yet; the moving calls below pass
    // null as its source.
    dropped.Move(GridPoint(-1.0f, 0.0f));
    api.AddTileOnBoard(dropped);
    api.OnTileMovingStart(dropped, &Cell(0, 0), nullptr);
    // A repeated start for the same move must not announce the tile again.
    api.OnTileMovingStart(dropped, &Cell(0, 0), nullptr);
    api.OnTileMovingFinish(dropped, &Cell(0, 0), nullptr);
    api.FixTileInCell(dropped, Cell(0, 0), true);
    EXPECT_EQ(journal, (Journal{"pager.enter(3)"}));

    // Falling off the page: a leave notice when the move ends.
    journal.clear();
    api.UnfixTileFromCell(onPage, true);
    // An entry is told at the start of a move but a leave at its end, so a tile crossing the edge
    // counts as on the page for the whole move.
    api.OnTileMovingStart(onPage, &Cell(3, 1), &Cell(2, 1));
    EXPECT_TRUE(journal.empty());
    api.OnTileMovingFinish(onPage, &Cell(3, 1), &Cell(2, 1));
    EXPECT_EQ(journal, (Journal{"pager.leave(1)"}));

    // Killed while moving on the page, and killed resting on it.
    journal.clear();
    api.UnfixTileFromCell(dropped, true);
    api.OnTileMovingStart(dropped, &Cell(1, 0), &Cell(0, 0));
    // A kill during a move still has to produce the leave, since no moving finish will follow.
    // Tile 2, killed next in row 4, was not on the page and leaves no entry.
    api.KillTile(dropped, true);
    api.KillTile(offPage, true);
    KitTile& resting = PlaceTile(api, Cell(2, 2), 1);
    api.KillTile(resting, false);
    EXPECT_EQ(journal, (Journal{"pager.leave(3)", "pager.enter(4)", "pager.leave(4)"}));
}

// The cells carry their page marks too: after a switch the former page's
// cells must read as off the page, both ways, or moves across the old edge
// would be announced and moves across the new one missed.
TEST_F(ApiPageTest, APageSwitchMovesTheEntriesAndLeavesToTheNewPagesEdge)
{
    // One move in column 0 with the notices it must cause: enters is checked after the start,
    // leaves after the finish.
    struct Move {
        int fromRow;
        int toRow;
        bool enters;
        bool leaves;
    };
    struct Case {
        int page;
        std::vector<Move> moves;
    };
    // The round begins on page 0 (rows 0-2), so both cases are real switches. Each tries a move
    // inside the old page, one into the new page, one inside it and one out of it. For example, 2
    // to 3 is an entry while page 1 is active and a leave while page 0 is.
    const std::vector<Case> cases = {
        {1, {{1, 2, false, false}, {2, 3, true, false}, {4, 5, false, false}, {3, 2, false, true}}},
        {0, {{4, 5, false, false}, {3, 2, true, false}, {0, 1, false, false}, {2, 3, false, true}}},
    };
    for (const Case& c : cases) {
        Progression().SwitchTo(c.page);
        for (const Move& m : c.moves) {
            BoardCell& from = Cell(m.fromRow, 0);
            BoardCell& to = Cell(m.toRow, 0);
            KitTile& tile = PlaceTile(api, from, 1);
            api.UnfixTileFromCell(tile, true);
            // Cleared after the placement, because placing a tile on the active page is itself
            // announced.
            journal.clear();
            api.OnTileMovingStart(tile, &to, &from);
            const Journal expectedAtStart =
                m.enters ? Journal{"pager.enter(" + std::to_string(tile.Id()) + ")"} : Journal{};
            EXPECT_EQ(journal, expectedAtStart) << c.page << " " << m.fromRow << ">" << m.toRow;
            journal.clear();
            api.OnTileMovingFinish(tile, &to, &from);
            const Journal expectedAtFinish =
                m.leaves ? Journal{"pager.leave(" + std::to_string(tile.Id()) + ")"} : Journal{};
            EXPECT_EQ(journal, expectedAtFinish) << c.page << " " << m.fromRow << ">" << m.toRow;
            // The tile was not fixed in its new cell, so it is killed to keep the board empty for
            // the next move. Any leave notice this causes is dropped by the next clear.
            api.KillTile(tile, true);
        }
    }
}

// The page marks live on the tiles, and tiles are pooled: a tile cleared away
// with the round mid-move on the page must come back from the pool unmarked,
// or its next entry onto the page would go unannounced.
TEST_F(ApiPageTest, AReissuedTileCarriesNoPageMarksOfItsFormerStay)
{
    KitTile& former = NewTile(api, 2);
    former.Move(GridPoint(-1.0f, 0.0f));
    api.AddTileOnBoard(former);
    api.OnTileMovingStart(former, &Cell(0, 0), nullptr);
    // Without the mark set at this point, the check on the reissued tile would prove nothing.
    ASSERT_TRUE(api.IsTileMovingOnActivePage(former));
    // The tile gets neither a moving finish nor a kill, the two calls that otherwise end its stay
    // on the page.
    round.Clear();
    ASSERT_EQ(round.Load(world.level), 0);

    journal.clear();
    KitTile& reissued = NewTile(api, 2);
    // Only the same object shows the marks' reset.
    ASSERT_EQ(&reissued, &former);
    EXPECT_FALSE(api.IsTileMovingOnActivePage(reissued));
    reissued.Move(GridPoint(-1.0f, 0.0f));
    api.AddTileOnBoard(reissued);
    api.OnTileMovingStart(reissued, &Cell(0, 0), nullptr);
    EXPECT_TRUE(api.IsTileMovingOnActivePage(reissued));
    EXPECT_EQ(journal, (Journal{"pager.enter(" + std::to_string(reissued.Id()) + ")"}));
}

TEST_F(ApiPageTest, VisibilityOfTileSlotsAndTiles)
{
    MechOf<KitCover>(round, MechId::BLANKET).coveredCells = {&Cell(2, 0)};
    // A slot is visible when its cell is on the page, not hidden, and not covered by a mech.
    EXPECT_TRUE(api.TestTileSlotIsVisible(Cell(0, 0)));
    EXPECT_FALSE(api.TestTileSlotIsVisible(Cell(0, 1)));  // jam
    EXPECT_FALSE(api.TestTileSlotIsVisible(Cell(2, 0)));  // blanket
    EXPECT_FALSE(api.TestTileSlotIsVisible(Cell(3, 0)));  // off the page

    KitTile& offBoard = NewTile(api, 1);
    // A tile that has not been added to the board is not visible, whatever its position.
    EXPECT_FALSE(api.TestTileIsVisible(offBoard));
    offBoard.Move(GridPoint(-1.0f, 2.0f));
    api.AddTileOnBoard(offBoard);
    EXPECT_TRUE(api.TestTileIsVisible(offBoard));  // above the board, entering
    offBoard.Move(GridPoint(0.4f, 1.0f));
    EXPECT_FALSE(api.TestTileIsVisible(offBoard));  // nearest cell (0,1) is hidden
    EXPECT_TRUE(api.TestTileIsVisible(PlaceTile(api, Cell(1, 1), 1)));
    EXPECT_FALSE(api.TestTileIsVisible(PlaceTile(api, Cell(2, 0), 1)));
}

TEST_F(ApiPageTest, UnhiddenTilesOfAColourSkipLockedCoveredHiddenAndOffPageTiles)
{
    MechOf<KitCover>(round, MechId::BLANKET).coveredCells = {&Cell(2, 0)};
    // Placed before the tile at (0,0), so it also comes first in the result although its row is
    // lower on the board.
    KitTile& second = PlaceTile(api, Cell(2, 1), 1);
    KitTile& first = PlaceTile(api, Cell(0, 0), 1);
    KitTile& locked = PlaceTile(api, Cell(1, 0), 1);
    api.AddTileColorLock(locked);
    PlaceTile(api, Cell(2, 0), 1);  // under the blanket
    PlaceTile(api, Cell(0, 1), 1);  // under the jam
    PlaceTile(api, Cell(3, 0), 1);  // next page
    PlaceTile(api, Cell(1, 1), 5);  // another colour
    // Board order, not row order.
    EXPECT_EQ(api.GetUnhiddenTilesOfColor(1), (std::vector<Tile*>{&second, &first}));
    EXPECT_TRUE(api.GetUnhiddenTilesOfColor(3).empty());
    // Locks, covers and hiding do not matter here: all placed tiles count except the one at (3,0),
    // 7 - 1 = 6.
    EXPECT_EQ(api.GetActivePageTiles().size(), 6u);
    EXPECT_EQ(api.GetTilesInArea(GridRect(3, 0, 3, 3)).size(), 1u);
}

TEST_F(ApiPageTest, PagesByIndexAndAnIndexTheProgressionLacks)
{
    EXPECT_EQ(api.GetCellsOfPage(1).Count(), 9);
    // The area asks for 5 rows and 5 columns from (4,1), far past the edge, and is cut down to the
    // 2 by 2 cells that exist.
    EXPECT_EQ(CellTexts(api.GetCellsInArea(GridRect(4, 1, 5, 5))),
              (std::vector<std::string>{"(4,1)", "(4,2)", "(5,1)", "(5,2)"}));
    try {
        // There are two pages, so 2 is the first index out of range. The try block lets the test
        // compare the message as well as the type.
        api.GetCellsOfPage(2);
        ADD_FAILURE() << "no fault";
    } catch (const M3Exception& error) {
        EXPECT_STREQ(error.what(), "M3 Error! [api] page index out of range!");
    }
}

// With 2 columns the missing index 4 is cell (2,0), so the page has 6 cells and 5 of them are
// unhidden.
TEST(MechApiPages, WithoutAProgressionMechThePageIsTheWholeBoard)
{
    KitWorld world({}, 3, 2, {0, 1, 2, 3, 5});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    EXPECT_EQ(api.ActivePageBoardCells().Count(), 6);
    EXPECT_EQ(api.UnhiddenCells().Count(), 5);
    EXPECT_TRUE(api.IsPosOnCurrentActivePage(GridCell(2, 1)));
    EXPECT_TRUE(api.IsCellHidden(CellOf(round, 2, 0)));
}

// Runs a tile through a whole stay on the page with no page listener in the round. The fix reactor
// must still hear its two notices, the unfix even from a silent kill.
TEST(MechApiPages, NoPageTrackingWithoutATileMovingListener)
{
    Journal journal;
    KitWorld world({MakeMechSpec<KitFixReactor>(100, "fixer", &journal)});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    KitTile& tile = NewTile(api, 1);
    api.AddTileOnBoard(tile);
    api.OnTileMovingStart(tile, &CellOf(round, 0, 0), nullptr);
    api.OnTileMovingFinish(tile, &CellOf(round, 0, 0), nullptr);
    api.FixTileInCell(tile, CellOf(round, 0, 0), false);
    api.KillTile(tile, true);
    EXPECT_EQ(journal, (Journal{"fixer.fixed(1,(0,0))", "fixer.unfixed(1,(0,0))"}));
}

// The listeners that hear are told in registry order, whatever tracking-only
// listeners stand before and between them; those are told nothing.
TEST(MechApiPages, PageMovesReachTheListenersThatHearInRegistryOrder)
{
    Journal journal;
    KitWorld world({MakeMechSpec<KitTrackingOnlyListener>(100, "tracker1", &journal),
                    MakeMechSpec<KitTileMovingListener>(101, "first", &journal),
                    MakeMechSpec<KitTrackingOnlyListener>(102, "tracker2", &journal),
                    MakeMechSpec<KitTileMovingListener>(103, "second", &journal)});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    KitTile& tile = PlaceTile(api, CellOf(round, 0, 0), 1);
    // The kill is silent, yet the leave is told: the flag does not cover page notices.
    api.KillTile(tile, true);
    EXPECT_EQ(journal, (Journal{"first.enter(1)", "second.enter(1)", "first.leave(1)", "second.leave(1)"}));
}

TEST(MechApiPages, TileGeneratorsDecidePageSwitchesAndMarkForJetsInTheirPasses)
{
    Journal journal;
    // Starts out true so that the false expected below proves the loader ran and asked during the
    // load.
    bool postLoadedDuringLoad = true;
    KitWorld world({
        MakeMechSpec<KitTileGenerator>(100, "gen1", &journal),
        MakeMechSpec<KitCover>(101, "cover", &journal),
        MakeMechSpec<KitTileGenerator>(102, "gen2", &journal),
        MakeMechSpec<KitHinderer>(103, "hinder", &journal),
        {104, "loader",
         [&journal, &postLoadedDuringLoad] {
             return std::make_unique<KitLoader>(&journal, [&postLoadedDuringLoad](KitLoader& loader) {
                 postLoadedDuringLoad = loader.Api().TestTileGeneratingMechsArePostLoaded();
             });
         }},
    });
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    EXPECT_FALSE(postLoadedDuringLoad);
    EXPECT_TRUE(api.TestTileGeneratingMechsArePostLoaded());

    const GridRect page(0, 0, 2, 4);
    const GridRect next(2, 0, 2, 4);
    EXPECT_TRUE(api.AllowsProgressionPageSwitchByTileGenerators(40, page, next));
    MechOf<KitTileGenerator>(round, 100).allowsSwitch = false;
    journal.clear();
    // The first generator refuses, which settles the answer, so gen2 is not asked and has no entry
    // in the journal.
    EXPECT_FALSE(api.AllowsProgressionPageSwitchByTileGenerators(40, page, next, 1, 3, 2));
    EXPECT_EQ(journal, (Journal{"gen1.allowsSwitch(40,1,3,2)"}));

    KitMarker marker;
    KitMarker searchMarker;
    journal.clear();
    // Marking goes in passes over the mechs, not mech by mech: visible generation for both
    // generators, then covers that may unhide slots, then possible generation for both generators.
    api.MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, searchMarker, 96, true);
    api.MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, searchMarker, 60, 1, 2, 3, false);
    api.MarkJetHitCellsForHindranceRemoval(marker);
    api.MarkJetHitCellsForProbableTileSlotUnhides(searchMarker);
    EXPECT_EQ(journal, (Journal{
                           "gen1.markVisible(96)",
                           "gen2.markVisible(96)",
                           "cover.markUnhides",
                           "gen1.markPossible(96,bubble)",
                           "gen2.markPossible(96,bubble)",
                           "gen1.markVisible(60,1,2,3)",
                           "gen2.markVisible(60,1,2,3)",
                           "cover.markUnhides",
                           "gen1.markPossible(60,1,2,3)",
                           "gen2.markPossible(60,1,2,3)",
                           "hinder.markHindrance",
                           "cover.markUnhides",
                       }));
}

} // namespace

} // namespace MechApiPagesTests
