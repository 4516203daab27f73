/*
 * Checks the belt step, its timing and the import of belt blocks on a 2 x 3 board. A round is
 * loaded with the conveyor mech and three fakes: one refuses steps out of chosen cells, two own
 * elements that ride along. Spending a turn starts a step once the board is at rest, and updating
 * by the moving delay completes it, after which tile colours and the riders' journals show what
 * moved. The block tests at the end need no round and work on the importer and its record
 * directly.
 */
#include "../Match/MatchRoundKit.h"

#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/Importers/Json/ConveyorMechBlockDataV25.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/Importers/Json/ConveyorMechBlockImporterV25.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::ConveyorMechTests {
namespace {

using Match3Core::GridCell;
using MatchKit::MatchRound;

// Refuses every step out of the listed cells.
class FakeStopper final : public StatelessTestMech, public IConveyorMovingAffectMech {
public:
    // Only the cell being left decides, so a listed cell keeps its own content but may still be
    // asked to receive from the cell behind it.
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& /*toCell*/) override
    {
        return std::find(refused.begin(), refused.end(), fromCell.Pos()) == refused.end();
    }
    std::vector<GridCell> refused;
};

// Owns named elements on cells that ride the belts.
class FakeRider final : public StatelessTestMech, public IConveyorMovingReactMech {
public:
    // The tag prefixes the journal lines, so that the two riders' entries can be told apart.
    explicit FakeRider(std::string tag) : _tag(std::move(tag)) {}

    // The names live in a std::list because its nodes never move: the pointers kept by cell, and
    // handed out as untyped elements, stay valid as more names are added.
    void Place(BoardCell& cell, const std::string& name) { _byCell[&cell] = &_names.emplace_back(name); }
    // Null means that this rider has nothing to move in the cell. Otherwise the caller gets a
    // pointer into the name list, which comes back through FixElementsInCellsForConveyor.
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override
    {
        const auto found = _byCell.find(&cell);
        return found == _byCell.end() ? nullptr : found->second;
    }
    // Only the cell entry goes; the name itself stays in the list, so the pointer the belt holds
    // between the two calls remains usable.
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override
    {
        journal.push_back(_tag + " unfix " + boardCell.Pos().ToString());
        _byCell.erase(&boardCell);
    }
    // The map is keyed by the new cell. The cast is sound only because the elements are the
    // std::string pointers that this rider gave out itself. The journal gets one line per call
    // with the number of elements, not one per element.
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override
    {
        journal.push_back(_tag + " fix " + std::to_string(elementsByNewCell.size()));
        for (const auto& [cell, element] : elementsByNewCell)
            _byCell[cell] = static_cast<std::string*>(element);
    }
    // The element names by cell, "-" for none.
    std::string At(BoardCell& cell) const
    {
        const auto found = _byCell.find(&cell);
        return found == _byCell.end() ? "-" : *found->second;
    }
    std::vector<std::string> journal;

private:
    std::string _tag;
    std::list<std::string> _names;
    std::map<BoardCell*, std::string*> _byCell;
};

// The ring of a 2 x 3 board, clockwise from the top left corner.
const std::vector<GridCell> RING = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}};

// A loaded round with one belt, by default the whole ring. The fakes are registered under the ids
// of ordinary mechs, and the accessors find them by id or by type.
class ConveyorRound : public MatchRound {
public:
    explicit ConveyorRound(std::vector<std::string> picture, const std::vector<GridCell>& belt = RING)
        : MatchRound(std::move(picture), [](RulesTestEngine::DescriptorList& list, MatchKit::Journal&) {
              list.push_back(std::make_unique<ConveyorMechDescriptor>());
              list.push_back(std::make_unique<LambdaDescriptor>(MechId::BOX, "rider-a",
                                                                [] { return std::make_unique<FakeRider>("a"); }));
              list.push_back(std::make_unique<LambdaDescriptor>(MechId::ICE, "rider-b",
                                                                [] { return std::make_unique<FakeRider>("b"); }));
              list.push_back(std::make_unique<LambdaDescriptor>(MechId::PIPE, "stopper",
                                                                [] { return std::make_unique<FakeStopper>(); }));
          })
    {
        auto record = std::make_unique<ConveyorMechBlockDataV25>();
        ConveyorMechBlockDataV25::Belt ring;
        // Cells are stored as row-major indexes on a board three columns wide, so RING becomes 0,
        // 1, 2, 5, 4, 3. The order is the direction of travel, and the last cell passes to the
        // first.
        for (const GridCell& pos : belt)
            ring.cells.push_back(pos.row * 3 + pos.col);
        record->conveyors.push_back(ring);
        // The block has to be in the backup before Load, which reads it.
        backup.blocks.push_back({"conveyor", std::move(record)});
        EXPECT_EQ(Load(), 0);
    }

    ConveyorMech& Belts() const { return Mech<ConveyorMech>(); }
    FakeRider& RiderA() const { return *round->FindMech<FakeRider>(MechId::BOX); }
    FakeRider& RiderB() const { return *round->FindMech<FakeRider>(MechId::ICE); }
    FakeStopper& Stopper() const { return Mech<FakeStopper>(); }
    // Tile colours row by row, '_' for an empty cell.
    std::vector<std::string> Tiles() const
    {
        std::vector<std::string> rows;
        for (int row = 0; row < 2; ++row) {
            std::string line;
            for (int col = 0; col < 3; ++col) {
                const Tile* tile = TileAt(row, col);
                line += tile ? static_cast<char>('0' + tile->ColorId()) : '_';
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Completes one step started at once.
    void Step()
    {
        // On a resting board the step starts within this call, so a single update by the full
        // delay finishes it. On a board still in motion the step would only be pending here.
        Belts().OnTurnSpend();
        round->Update(ConveyorMech::PRE_MOVING_DELAY);
    }
};

// A refusal holds its own cell and each occupied cell behind it, since none of them has a free
// cell to enter. The run ends at the first empty cell, which can absorb the content coming from
// behind.
TEST(ConveyorMechTest, EveryBeltCellPassesItsContentOnUnlessAStopRunsBackToAnEmptyCell)
{
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::vector<GridCell> refused;
        std::vector<std::string> after;
    };
    // Belt order: 1 2 3 on top left to right, then 4 5 6 below right to left.
    const std::vector<Case> cases = {
        {"a full ring rotates", {"123", "654"}, {}, {"612", "543"}},
        {"one refusal stops a full belt", {"123", "654"}, {{1, 1}}, {"123", "654"}},
        {"a stop runs back through the occupied cells; those behind the empty cell move", {"1_3", "654"}, {{1, 2}},
         {"613", "5_4"}},
        {"a stop with an empty cell just behind it", {"12_", "654"}, {{1, 2}}, {"612", "5_4"}},
        {"two stops, each back to its empty cell", {"12_", "65_"}, {{0, 1}, {1, 0}}, {"12_", "65_"}},
        {"a ring of empty cells", {"___", "___"}, {}, {"___", "___"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConveyorRound round(c.picture);
        // The refusals are set after loading and before the step, as the belt asks about them when
        // it moves.
        round.Stopper().refused = c.refused;
        round.Step();
        EXPECT_EQ(round.Tiles(), c.after);
        EXPECT_TRUE(round.Belts().IsStable());
    }
}

// A cell passes on its tile and at most one rider element. An element also moves from a cell
// without a tile, so such a cell is not empty to the belt.
TEST(ConveyorMechTest, OnlyTheFirstRidersElementMovesWithTheCellsContent)
{
    ConveyorRound round({"1_3", "654"});
    FakeRider& a = round.RiderA();
    FakeRider& b = round.RiderB();
    a.Place(*round.Cell(0, 1), "a1");  // alone in a cell without a tile
    a.Place(*round.Cell(0, 2), "a2");  // with a tile
    b.Place(*round.Cell(0, 2), "b2");  // behind a's element in the same cell
    b.Place(*round.Cell(1, 0), "b6");
    round.Step();
    // The gap moves along with the rest: (0,1) was without a tile, so (0,2) is after the step,
    // although a1 has arrived there.
    EXPECT_EQ(round.Tiles(), (std::vector<std::string>{"61_", "543"}));
    EXPECT_EQ(a.At(*round.Cell(0, 2)), "a1");
    EXPECT_EQ(a.At(*round.Cell(1, 2)), "a2");
    EXPECT_EQ(b.At(*round.Cell(0, 2)), "b2") << "the later rider's element stays";
    EXPECT_EQ(b.At(*round.Cell(0, 0)), "b6");
    // Every element is taken out before any is placed; each rider hears once.
    EXPECT_EQ(a.journal, (std::vector<std::string>{"a unfix (0,1)", "a unfix (0,2)", "a fix 2"}));
    EXPECT_EQ(b.journal, (std::vector<std::string>{"b unfix (1,0)", "b fix 1"}));
}

// Follows a step through its stages: pending while something on the board is unstable, moving with
// the cells locked, then at rest with the locks released.
TEST(ConveyorMechTest, AStepLocksTheBoardFor900msAndWaitsForRestOncePerTurns)
{
    ConveyorRound round({"123", "654"});
    ConveyorMech& belts = round.Belts();
    Tile& tile = *round.TileAt(1, 1);

    // Two turns spent while the board moves give one step at the next rest.
    round.Api().AddTemporaryCellLock(*round.Cell(0, 0), 100);
    ASSERT_FALSE(round.Api().AreAllMechIsStable());
    belts.OnTurnSpend();
    belts.OnTurnSpend();
    EXPECT_TRUE(belts.IsWaitingForStabilisation());
    EXPECT_FALSE(belts.IsMoving());
    // The lock runs out in this update and the belt starts in the same one.
    round.round->Update(100);
    EXPECT_TRUE(belts.IsMoving()) << "started when the board came to rest";
    EXPECT_FALSE(belts.IsStable());
    EXPECT_EQ(round.Cell(1, 1)->tileFixLockCount, 1);
    EXPECT_FALSE(belts.TestAllowsTileHit(tile));
    EXPECT_TRUE(belts.BlocksNearbyPosActionTemporary(tile, *round.Cell(1, 1), *round.Cell(1, 2)));
    EXPECT_TRUE(belts.BlocksNearbyPosActionFromCellTemporary(tile, *round.Cell(1, 1)));
    // One millisecond short of the delay the belt still moves; the next update of 1 ms ends the
    // step exactly on the limit.
    round.round->Update(ConveyorMech::PRE_MOVING_DELAY - 1);
    EXPECT_TRUE(belts.IsMoving());
    round.round->Update(1);
    EXPECT_FALSE(belts.IsMoving());
    EXPECT_TRUE(belts.IsStable());
    EXPECT_EQ(round.Cell(1, 1)->tileFixLockCount, 0);
    EXPECT_TRUE(belts.TestAllowsTileHit(tile));
    EXPECT_FALSE(belts.IsWaitingForStabilisation());
    // The tiles have shifted by one cell, not two, so the second turn spent added no second step.
    EXPECT_EQ(round.Tiles(), (std::vector<std::string>{"612", "543"}));

    // A page change drops a pending step.
    round.Api().AddTemporaryCellLock(*round.Cell(0, 0), 100);
    belts.OnTurnSpend();
    belts.ReactOnProgressionPageChanged();
    // 200 ms outlasts the 100 ms lock, so a step still pending would have started, and it would
    // still be moving because 900 ms are needed.
    round.round->Update(200);
    EXPECT_FALSE(belts.IsMoving());
    EXPECT_EQ(round.Tiles(), (std::vector<std::string>{"612", "543"}));
}

// Faults show up at two stages: those visible in the text alone are thrown while the record is
// read, and those that need the board's size only when the board area is loaded.
TEST(ConveyorMechTest, TheBlockRefusesBadDirectionsAndCellsTwiceAndCellsOffTheBoard)
{
    ConveyorMechBlockImporterV25 importer;
    // With three columns, index 4 is row 1, column 1, so the cells 0, 1, 4 come out as (0,0),
    // (0,1), (1,1). The text is loaded before the area because the area turns its indexes into
    // cells.
    importer.LoadSourceJsonText(
        R"({"conveyors":[{"cells":[0,1,4],"outDirs":[{"p":4,"d":1}],"inDirs":[{"p":0,"d":3}],"colorId":1}]})");
    importer.LoadBoardArea(Match3Core::GridRect(0, 0, 2, 3));
    const auto belts = importer.EnumerateConveyors();
    ASSERT_EQ(belts.size(), 1u);
    EXPECT_EQ(belts[0].Cells, (std::vector<GridCell>{{0, 0}, {0, 1}, {1, 1}}));
    ASSERT_EQ(belts[0].OutDirs.size(), 1u);
    EXPECT_EQ(belts[0].OutDirs[0].first, GridCell(1, 1));
    EXPECT_EQ(belts[0].OutDirs[0].second, Match3Core::GridDir::FromId(1));
    EXPECT_EQ(belts[0].Color, ConveyorColor::Red);

    // In order: a direction id too high, a negative one, a cell twice in one belt, cell 1 shared
    // by two belts, and two entry directions for the same cell.
    for (const char* text : {
             R"({"conveyors":[{"cells":[0,1],"outDirs":[{"p":0,"d":9}]}]})",
             R"({"conveyors":[{"cells":[0,1],"inDirs":[{"p":0,"d":-1}]}]})",
             R"({"conveyors":[{"cells":[0,1,0]}]})",
             R"({"conveyors":[{"cells":[0,1]},{"cells":[2,1]}]})",
             R"({"conveyors":[{"cells":[0,1],"inDirs":[{"p":0,"d":1},{"p":0,"d":2}]}]})",
         }) {
        ConveyorMechBlockDataV25 record;
        EXPECT_THROW(record.ReadJsonText(text), Match3Core::LevelFormatError) << text;
    }
    // A 2 x 3 board has the indexes 0 to 5, so 6 and 7 lie outside it. The second text shows that
    // the positions of directions are checked as well as the belt's cells.
    for (const char* text : {R"({"conveyors":[{"cells":[0,6]}]})", R"({"conveyors":[{"cells":[0],"outDirs":[{"p":7,"d":1}]}]})"}) {
        ConveyorMechBlockImporterV25 offBoard;
        // Stands outside the try block since reading the text must succeed; the fault is expected
        // from LoadBoardArea alone.
        offBoard.LoadSourceJsonText(text);
        try {
            offBoard.LoadBoardArea(Match3Core::GridRect(0, 0, 2, 3));
            ADD_FAILURE() << text;
        } catch (const Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2) << text;
        }
    }
}

} // namespace
} // namespace Norvellan::Match3::Testing::ConveyorMechTests
