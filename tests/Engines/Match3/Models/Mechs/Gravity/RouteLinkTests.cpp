/*
 * Drives route links between gravity cells through the registry, on a small grid with no mech
 * behind it. The fixture builds board cells, joins neighbours and gives each board cell its
 * gravity cell; a test then asks the registry for links and reads the outcome from the source, the
 * destination and the list of active links. Those three views have to agree after a link is
 * refused, replaced, broken or restored. The restoring tests keep one order: copy the link states,
 * release the links without breaking them, load a blank state into the cells, then add the links
 * back.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCellState.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RouteLinkTests {

namespace {

using namespace Norvellan::Match3;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;
using Norvellan::Match3Core::M3Exception;
using Priority = RouteLink::Priority;
using Strength = RouteLink::Strength;
using MovingType = RouteLink::MovingType;

// A rows x cols grid of linked board cells with gravity cells that belong to no mech.
class RouteGraphTest : public ::testing::Test {
protected:
    void SetUp() override { Build(5, 5); }

    // Appends to the vectors without clearing them, so it is meant to run once per fixture: after
    // a second call Board would still find the first grid's cells at the front.
    void Build(int rowCount, int colCount)
    {
        rows = rowCount;
        cols = colCount;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                boardCells.push_back(std::make_unique<BoardCell>(GridCell(row, col)));
                boardCells.back()->ChangeIsEnabled(true);
            }
        // Needs a pass of its own: the right and lower neighbours must already exist when a cell
        // is given its pointers. At the edges Board returns null, so (0,0) gets null for left and
        // up.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                Board(row, col)->LoadAdjCells(Board(row, col - 1), Board(row, col + 1), Board(row - 1, col), Board(row + 1, col));
        // The board cell gets a bare pointer only; the gravityCells vector owns the object.
        for (auto& cell : boardCells) {
            gravityCells.push_back(std::make_unique<GravityCell>(*cell, nullptr));
            cell->gravityCell = gravityCells.back().get();
        }
    }

    // Cells lie row by row: on the 5 x 5 grid (2,3) is index 13. The range check has to come
    // first, because (1,-1) would otherwise compute to index 4, the last cell of the row above.
    BoardCell* Board(int row, int col) const
    {
        if (row < 0 || col < 0 || row >= rows || col >= cols)
            return nullptr;
        return boardCells[static_cast<std::size_t>(row * cols + col)].get();
    }
    // Dereferences without a check, so it takes positions on the grid only, and only after Build
    // has attached the gravity cells.
    GravityCell& At(int row, int col) const { return *Board(row, col)->gravityCell; }

    // Passes on the registry's answer: false means the link was refused, which many tests expect.
    bool Link(GravityCell& from, GravityCell& to, Priority priority, Strength strength)
    {
        return links.TryMakeLink(from, to, priority, strength, MovingType::Default);
    }

    // Texts come in the registry's own order, so comparing the whole list checks the count and the
    // order of the active links as well as their wording.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const RouteLink* link : links.ActiveLinks())
            texts.push_back(link->ToString());
        return texts;
    }

    int rows = 0;
    int cols = 0;
    // Members are destroyed in reverse order of declaration: the registry goes first, then the
    // gravity cells, then the board cells they point to. Moving these lines changes that.
    std::vector<std::unique_ptr<BoardCell>> boardCells;
    std::vector<std::unique_ptr<GravityCell>> gravityCells;
    RouteLinkRegistry links;
};

TEST_F(RouteGraphTest, LinkTextNamesCellsPriorityAndStrength)
{
    ASSERT_TRUE(Link(At(3, 2), At(4, 2), Priority::Primary, Strength::Strong));
    ASSERT_TRUE(Link(At(1, 1), At(2, 2), Priority::Secondary, Strength::Weak));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"(3,2) >> (4,2) - Primary - Strong", "(1,1) >> (2,2) - Secondary - Weak"}));
    // One link is visible from both of its ends. A cell has a single slot for a primary link in
    // each direction, but lists for diagonal ones.
    EXPECT_EQ(At(4, 2).PrimarySourceCell(), &At(3, 2));
    EXPECT_EQ(At(3, 2).PrimaryDestCell(), &At(4, 2));
    EXPECT_EQ(At(2, 2).SecondarySourceCells(), (std::vector<GravityCell*>{&At(1, 1)}));
    EXPECT_EQ(At(1, 1).SecondaryDestCells(), (std::vector<GravityCell*>{&At(2, 2)}));
}

// Follows the single destination (2,2) through successive stages; each step starts from the links
// the one before it left.
TEST_F(RouteGraphTest, PrimaryAdmission)
{
    // A primary link displaces the destination's diagonal feeds.
    ASSERT_TRUE(Link(At(1, 1), At(2, 2), Priority::Secondary, Strength::Weak));
    // Diagonal links from different sources can share a destination, whatever their strengths.
    ASSERT_TRUE(Link(At(1, 3), At(2, 2), Priority::Secondary, Strength::Strong));
    ASSERT_TRUE(Link(At(1, 2), At(2, 2), Priority::Primary, Strength::Weak));
    // Displaced links must also leave the lists of the cells they came from, or those sources
    // would still count a destination.
    EXPECT_TRUE(At(2, 2).SecondarySources().empty());
    EXPECT_TRUE(At(1, 1).SecondaryDests().empty());
    EXPECT_TRUE(At(1, 3).SecondaryDests().empty());

    // A weak primary source refuses another weak one and any diagonal; a
    // strong primary link replaces it.
    EXPECT_FALSE(Link(At(2, 1), At(2, 2), Priority::Primary, Strength::Weak));
    EXPECT_FALSE(Link(At(1, 1), At(2, 2), Priority::Secondary, Strength::Strong));
    ASSERT_TRUE(Link(At(2, 1), At(2, 2), Priority::Primary, Strength::Strong));
    // Only the new link is listed, so the weak one from (1,2) has left the registry and not just
    // the destination's slot.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"(2,1) >> (2,2) - Primary - Strong"}));
    EXPECT_EQ(At(1, 2).PrimaryDest, nullptr);

    // A strong primary source takes nothing more; a generator cell takes nothing at all.
    EXPECT_FALSE(Link(At(1, 2), At(2, 2), Priority::Primary, Strength::Strong));
    EXPECT_FALSE(Link(At(1, 1), At(2, 2), Priority::Secondary, Strength::Strong));
    // The flag alone is enough to refuse links: (0,0) has no source yet, and still all four pairs
    // of priority and strength fail.
    At(0, 0).hasGenerator = true;
    for (const Priority priority : {Priority::Primary, Priority::Secondary})
        for (const Strength strength : {Strength::Strong, Strength::Weak})
            EXPECT_FALSE(Link(At(0, 1), At(0, 0), priority, strength));
}

TEST_F(RouteGraphTest, SimilarLinksInEitherDirection)
{
    // A primary link from A to B blocks a request of its own strength from B to A.
    ASSERT_TRUE(Link(At(0, 0), At(1, 0), Priority::Primary, Strength::Weak));
    EXPECT_FALSE(Link(At(1, 0), At(0, 0), Priority::Primary, Strength::Weak));
    // The reverse request is refused as a diagonal too, so a differing priority does not get it
    // past the weak primary link.
    EXPECT_FALSE(Link(At(1, 0), At(0, 0), Priority::Secondary, Strength::Weak));

    // A weak diagonal request is met by a strong diagonal link either way.
    ASSERT_TRUE(Link(At(2, 2), At(3, 3), Priority::Secondary, Strength::Strong));
    EXPECT_FALSE(Link(At(2, 2), At(3, 3), Priority::Secondary, Strength::Weak));
    EXPECT_FALSE(Link(At(3, 3), At(2, 2), Priority::Secondary, Strength::Weak));

    // A strong request replaces a weak diagonal link from the same source.
    ASSERT_TRUE(Link(At(2, 0), At(3, 1), Priority::Secondary, Strength::Weak));
    ASSERT_TRUE(Link(At(2, 0), At(3, 1), Priority::Secondary, Strength::Strong));
    ASSERT_EQ(At(3, 1).SecondarySources().size(), 1u);
    EXPECT_EQ(At(3, 1).SecondarySources()[0]->LinkStrength, Strength::Strong);
    EXPECT_EQ(At(2, 0).SecondaryDests().size(), 1u);
    // Three remain: (0,0) to (1,0), (2,2) to (3,3) and the strong (2,0) to (3,1). The weak link
    // that the last one replaced is no longer counted.
    EXPECT_EQ(links.ActiveLinks().Count(), 3);
}

TEST_F(RouteGraphTest, DetachedDestinationsComePrimaryFirstThenDiagonalsFromTheLast)
{
    GravityCell& source = At(1, 2);
    ASSERT_TRUE(Link(source, At(2, 2), Priority::Primary, Strength::Weak));
    ASSERT_TRUE(Link(source, At(2, 3), Priority::Secondary, Strength::Weak));
    ASSERT_TRUE(Link(source, At(2, 1), Priority::Secondary, Strength::Weak));
    int changes = 0;
    // Subscribed after the links are made, so the counter sees only the changes caused by
    // detaching: one for each of the three links.
    links.RouteLinkChanged.Add([&changes] { ++changes; });

    const GravityCell::DetachedLinks detached = source.DetachDestinationLinks();
    ASSERT_EQ(detached.size(), 3u);
    // The diagonals were linked to (2,3) first and (2,1) second, and come back in the opposite
    // order behind the primary one.
    EXPECT_EQ(detached[0]->DestCell, &At(2, 2));
    EXPECT_EQ(detached[1]->DestCell, &At(2, 1));
    EXPECT_EQ(detached[2]->DestCell, &At(2, 3));
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(source.HasAnyDest());
    EXPECT_EQ(At(2, 2).PrimarySource, nullptr);
    EXPECT_TRUE(At(2, 1).SecondarySources().empty());
    EXPECT_EQ(links.ActiveLinks().Count(), 0);
    // Broken links keep their cells until released.
    const int pooled = links.PooledLinkCount();
    // Detaching does not return links to the pool; whoever receives them has to release each one,
    // and the pool grows by three only then.
    for (RouteLink* link : detached) {
        EXPECT_EQ(link->SourceCell, &source);
        link->Release();
    }
    EXPECT_EQ(links.PooledLinkCount(), pooled + 3);
    // A second release throws, which keeps one link from entering the pool twice and being handed
    // out for two routes.
    EXPECT_THROW(detached[0]->Release(), M3Exception);
}

TEST_F(RouteGraphTest, SourceAndDestinationQueries)
{
    GravityCell& cell = At(2, 2);
    EXPECT_FALSE(cell.HasAnySource());
    ASSERT_TRUE(Link(At(1, 1), cell, Priority::Secondary, Strength::Strong));
    EXPECT_TRUE(cell.HasAnySource());
    EXPECT_FALSE(cell.HasStrongPrimarySource());
    EXPECT_TRUE(cell.HasStrongSecondarySource());
    EXPECT_TRUE(cell.HasStrongSource());
    // The weak primary link pushes out the strong diagonal one, so the cell ends with a source but
    // no strong one.
    ASSERT_TRUE(Link(At(1, 2), cell, Priority::Primary, Strength::Weak));
    EXPECT_FALSE(cell.HasStrongSource());
    EXPECT_TRUE(At(1, 2).HasAnyDest());
    // A generator counts as a strong primary source by itself, although no link leads into the
    // cell.
    At(4, 4).hasGenerator = true;
    EXPECT_TRUE(At(4, 4).HasStrongPrimarySource());
    EXPECT_TRUE(At(4, 4).HasAnySource());
}

// The cell keeps its sources' strengths beside the links: they must follow
// every way a source link comes or goes, restored ones included.
TEST_F(RouteGraphTest, KeptSourceStrengthsFollowTheLinksAsTheyComeAndGo)
{
    GravityCell& cell = At(2, 2);
    ASSERT_TRUE(Link(At(1, 1), cell, Priority::Secondary, Strength::Strong));
    ASSERT_TRUE(Link(At(1, 3), cell, Priority::Secondary, Strength::Weak));
    // The strong link was made first, so it sits at index 0. The pointer is taken before breaking
    // because the link then leaves this list.
    RouteLink* strong = cell.SecondarySources()[0];
    strong->BreakLink();
    strong->Release();
    // The weak link from (1,3) is still there: the strong mark has to go while the cell keeps a
    // source.
    EXPECT_FALSE(cell.HasStrongSecondarySource());
    EXPECT_TRUE(cell.HasAnySource());
    ASSERT_TRUE(Link(At(1, 1), cell, Priority::Secondary, Strength::Strong));
    EXPECT_TRUE(cell.HasStrongSecondarySource());
    cell.ClearSecondarySources();
    EXPECT_FALSE(cell.HasStrongSource());
    EXPECT_FALSE(cell.HasAnySource());

    ASSERT_TRUE(Link(At(1, 3), cell, Priority::Secondary, Strength::Weak));
    ASSERT_TRUE(Link(At(1, 1), cell, Priority::Secondary, Strength::Strong));
    std::vector<RouteLinkState> saved;
    for (const RouteLink* link : links.ActiveLinks())
        saved.emplace_back().Load(*link);
    // Released this way the links are not taken off their cells, so the cells need the blank state
    // below before anything is restored.
    links.ReleaseAllLinksWithoutBreaking();
    for (auto& each : gravityCells)
        each->LoadState(GravityCellState{});
    EXPECT_FALSE(cell.HasStrongSource());
    for (const RouteLinkState& state : saved)
        links.AddLinkFromState(state);
    EXPECT_TRUE(cell.HasStrongSecondarySource());
    EXPECT_FALSE(cell.HasStrongPrimarySource());

    // A strong straight source breaks the diagonal ones.
    ASSERT_TRUE(Link(At(1, 2), cell, Priority::Primary, Strength::Strong));
    EXPECT_TRUE(cell.HasStrongPrimarySource());
    EXPECT_FALSE(cell.HasStrongSecondarySource());
    // The diagonals broken by the primary link do not return when it goes, so the cell is left
    // with no source at all.
    cell.ClearPrimarySource();
    EXPECT_FALSE(cell.HasStrongSource());
    EXPECT_FALSE(cell.HasAnySource());
}

TEST_F(RouteGraphTest, DiagonalNeighboursGoThroughTheUpAndDownLinks)
{
    // The order is upper left, upper right, lower left, lower right. Row 0 has no cell above, so
    // the first two entries are null but keep their places.
    const auto topRow = At(0, 2).EnumerateDiagonalAdjCells();
    EXPECT_EQ(topRow, (std::array<GravityCell*, 4>{nullptr, nullptr, &At(1, 1), &At(1, 3)}));
    const auto middle = At(2, 2).EnumerateDiagonalAdjCells();
    EXPECT_EQ(middle, (std::array<GravityCell*, 4>{&At(1, 1), &At(1, 3), &At(3, 1), &At(3, 3)}));
    // Without its down link the cell sees no lower diagonal, though those cells exist.
    Board(2, 2)->DownCell = nullptr;
    const auto cut = At(2, 2).EnumerateDiagonalAdjCells();
    EXPECT_EQ(cut, (std::array<GravityCell*, 4>{&At(1, 1), &At(1, 3), nullptr, nullptr}));
}

TEST_F(RouteGraphTest, LinksOnlyAttachAtTheirEnds)
{
    ASSERT_TRUE(Link(At(0, 0), At(1, 0), Priority::Primary, Strength::Weak));
    RouteLink& link = **links.ActiveLinks().begin();
    // Caught by hand, since the message and the sender are compared too. FAIL leaves the test at
    // once if nothing is thrown.
    try {
        At(3, 3).AddLink(link);
        FAIL() << "attached to a third cell";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Гравитационной ячейке присвоен неверный участок пути!");
        EXPECT_EQ(fault.SenderTitle(), "(3,3)");
    }
    try {
        At(3, 3).RemoveLink(link);
        FAIL() << "detached from a third cell";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "У гравитационной ячейки отнимается неверный участок пути!");
    }
}

TEST_F(RouteGraphTest, StateRestoresLinksSilently)
{
    ASSERT_TRUE(Link(At(0, 0), At(1, 0), Priority::Primary, Strength::Strong));
    ASSERT_TRUE(Link(At(0, 0), At(1, 1), Priority::Secondary, Strength::Weak));
    // RIGHT differs from the DOWN of a blank state, so the checks can tell a cleared cell from a
    // restored one.
    At(0, 0).outDir = GridDir::RIGHT;
    At(0, 0).isStopper = true;
    std::vector<RouteLinkState> saved;
    for (const RouteLink* link : links.ActiveLinks())
        saved.emplace_back().Load(*link);
    // Cell fields and links are saved apart: this state brings back the direction and the stopper
    // flag, the saved link states bring back the links.
    GravityCellState cellState;
    At(0, 0).SaveState(cellState);

    links.ReleaseAllLinksWithoutBreaking();
    for (auto& cell : gravityCells)
        cell->LoadState(GravityCellState{});
    EXPECT_EQ(At(0, 0).outDir, GridDir::DOWN);
    At(0, 0).LoadState(cellState);
    // The handler is added just before restoring, so a count of 0 speaks for AddLinkFromState
    // alone.
    int changes = 0;
    links.RouteLinkChanged.Add([&changes] { ++changes; });
    for (const RouteLinkState& state : saved)
        links.AddLinkFromState(state);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"(0,0) >> (1,0) - Primary - Strong", "(0,0) >> (1,1) - Secondary - Weak"}));
    EXPECT_EQ(At(1, 0).PrimarySourceCell(), &At(0, 0));
    EXPECT_EQ(At(0, 0).SecondaryDestCells(), (std::vector<GravityCell*>{&At(1, 1)}));
    EXPECT_EQ(At(0, 0).outDir, GridDir::RIGHT);
    EXPECT_TRUE(At(0, 0).isStopper);
}

// A round keeps its gravity cells from load to load: a cell reset for the
// next load carries nothing of the last one.
TEST_F(RouteGraphTest, ResetCellIsAsNewlyMadeForItsBoardCell)
{
    GravityCell& cell = At(1, 1);
    ASSERT_TRUE(Link(At(0, 0), cell, Priority::Secondary, Strength::Weak));
    ASSERT_TRUE(Link(cell, At(2, 1), Priority::Primary, Strength::Strong));
    ASSERT_TRUE(Link(cell, At(2, 2), Priority::Secondary, Strength::Weak));
    // Any link will do for the primary source: only the pointer is checked.
    cell.AddPrimaryLinkForDestCellFast(*cell.PrimaryDest);
    // The fields are set by hand so that anything Reset forgets shows up against the fresh cell
    // below.
    cell.outDir = GridDir::RIGHT;
    cell.hasGenerator = true;
    cell.generatorDir = GridDir::UP;
    cell.isStopper = true;
    cell.isDestForMoveProcess = true;
    cell.trySetStopperStatusScheduled = true;
    cell.tryClearStopperStatusScheduled = true;
    cell.tryStartMoveProcessFromThisScheduled = true;
    cell.SetPassageCell(GridDir::DOWN, &At(2, 1));
    // The cell still holds its pointers to the released links here; Reset has to drop them itself.
    links.ReleaseAllLinksWithoutBreaking();

    BoardCell next(GridCell(3, 3));
    cell.Reset(next, nullptr);
    // Built for the same board cell, this one supplies the expected defaults, so the test need not
    // repeat them.
    const GravityCell fresh(next, nullptr);
    EXPECT_EQ(cell.boardCell, &next);
    EXPECT_EQ(cell.outDir, fresh.outDir);
    EXPECT_EQ(cell.hasGenerator, fresh.hasGenerator);
    EXPECT_EQ(cell.generatorDir, fresh.generatorDir);
    EXPECT_EQ(cell.PrimarySource, nullptr);
    EXPECT_EQ(cell.PrimaryDest, nullptr);
    EXPECT_FALSE(cell.isStopper || cell.isDestForMoveProcess || cell.trySetStopperStatusScheduled
                 || cell.tryClearStopperStatusScheduled || cell.tryStartMoveProcessFromThisScheduled);
    EXPECT_TRUE(cell.SecondarySources().empty() && cell.SecondaryDests().empty());
    EXPECT_TRUE(cell.SecondarySourceCells().empty() && cell.SecondaryDestCells().empty());
    // The directions must match a new cell's entry by entry, while the neighbour set for DOWN
    // above must be gone.
    for (std::size_t i = 0; i < fresh.passageCellsByDir().size(); ++i) {
        EXPECT_EQ(cell.passageCellsByDir()[i].dir, fresh.passageCellsByDir()[i].dir);
        EXPECT_EQ(cell.passageCellsByDir()[i].cell, nullptr);
    }
}

} // namespace

} // namespace RouteLinkTests
