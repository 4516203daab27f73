/*
 * Checks which obstacles gravity marks when it is asked what keeps a tile from falling out in a
 * given direction. A MarkingRound loads a small board with two configurable elements that can own
 * tiles, fill slots, forbid routes or hide slots. Moves are held so the asked tile stays in its
 * cell while the scheduled checks run. The elements and the recording marker write to one shared
 * journal, so a test compares the full sequence of marks with a list of strings.
 */
#include "../BoostTiles/Jet/RecordingJetMarker.h"
#include "GravityTestKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"

#include <gtest/gtest.h>

namespace GravityJetMarkingTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::GravityKit;

using Journal = std::vector<std::string>;

using RecordingMarker = RecordingJetMarker;

// Where one board element stands in the way, set before the round loads.
struct Hindrance {
    std::vector<GridCell> ownTiles;   // cells where it places a tile of its own
    std::vector<GridCell> occupied;   // cells whose tile slot it fills
    std::vector<GridCell> forbidden;  // cells it lets no tile fall into
    std::vector<GridCell> hidden;     // cells whose slot it hides
};

// Takes the lists in the struct's order and leaves omitted ones empty, so H({}, {}, {below}) only
// forbids routes into below and H() hinders nothing.
Hindrance H(std::vector<GridCell> ownTiles = {}, std::vector<GridCell> occupied = {}, std::vector<GridCell> forbidden = {},
            std::vector<GridCell> hidden = {})
{
    return Hindrance{std::move(ownTiles), std::move(occupied), std::move(forbidden), std::move(hidden)};
}

// A box-like element on every hook gravity asks while marking; each mark it
// makes is journaled with its name.
class FakeHindranceMech final : public StatelessTestMech,
                                public ITileOwnMech,
                                public ICellTileSlotOccupyMech,
                                public IGravityRouteAffectMech,
                                public IHidingMech {
public:
    // The setup and the journal are kept by reference, so both must stay alive for as long as the
    // mech uses them.
    FakeHindranceMech(std::string name, const Hindrance& setup, Journal& journal) : _name(std::move(name)), _setup(setup), _journal(journal) {}

    void Load(Norvellan::Match3Core::BaseLevel& level) override
    {
        StatelessTestMech::Load(level);
        for (const GridCell& pos : _setup.ownTiles)
            Api().LoadTileInCell(Api().CreateTile<KitTile>(this, Api().RoundShared<KitTilePool>(16), false, false, 0), pos);
    }

    TileGenerationSource* GetOwnTileGenerationSource(int) override { return nullptr; }
    int GetOwnTileSubId(const Tile&) override { return 0; }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker&, Tile& tile) override
    {
        // The entry names the cell through fixedCell, so the tile must be resting in a cell when
        // this is called.
        _journal.push_back(_name + " removes tile" + tile.fixedCell->ToString());
    }
    void ReactOnOwnTileHit(Tile&, Hit&) override {}
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker&, Tile&, Hit&) override {}
    bool WillHaveEffectOnOwnTileStrongHit(Tile&) override { return true; }

    // The answer comes from the fixed setup and unoccupying does nothing, so a listed slot stays
    // filled throughout the round.
    bool OccupiesCellTileSlot(BoardCell& cell) override { return Has(_setup.occupied, cell); }
    void UnoccupyCellTileSlot(BoardCell&) override {}
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker&, BoardCell& cell) override
    {
        _journal.push_back(_name + " frees slot" + cell.ToString());
    }

    bool AllowsGravityRoute(BoardCell&, BoardCell& toCell, RouteLink::MovingType) override
    {
        // Only the destination counts: straight and diagonal routes into a listed cell are refused
        // alike, wherever they start.
        return !Has(_setup.forbidden, toCell);
    }
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !Has(_setup.forbidden, toCell); }
    void RemoveGravityRouteAffectionAtCell(BoardCell&) override {}
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker&, BoardCell& from, BoardCell& to, RouteLink::MovingType) override
    {
        // Both ends are written without a separator, source first, as in "boxA allows
        // route(0,0)(1,0)".
        _journal.push_back(_name + " allows route" + from.ToString() + to.ToString());
    }

    bool HidesTileSlotAtCell(BoardCell& cell) override { return Has(_setup.hidden, cell); }
    // Unlike the other marks this one writes no entry, so expected journals never mention
    // unhiding.
    void MarkJetHitCellsForPossibleTileSlotUnhides(IJetHitCellMarker&) override {}

private:
    static bool Has(const std::vector<GridCell>& cells, const BoardCell& cell)
    {
        return std::find(cells.begin(), cells.end(), cell.Pos()) != cells.end();
    }

    std::string _name;
    const Hindrance& _setup;
    Journal& _journal;
};

// The gravity kit's round with two hindrances ("boxA", "boxB") after its mechs.
class MarkingRound {
public:
    MarkingRound(Scenario scenarioToUse, Hindrance a, Hindrance b)
        : scenario(std::move(scenarioToUse)), _a(std::move(a)), _b(std::move(b))
    {
        // The lambdas capture this and the mechs refer to _a, _b and journal, so the MarkingRound
        // must stay at its address once built.
        _engine = std::make_unique<RulesTestEngine>([this] {
            RulesTestEngine::DescriptorList list = GravityDescriptors(scenario);
            list.push_back(std::make_unique<LambdaDescriptor>(84, "boxA", [this] { return std::make_unique<FakeHindranceMech>("boxA", _a, journal); }));
            list.push_back(std::make_unique<LambdaDescriptor>(86, "boxB", [this] { return std::make_unique<FakeHindranceMech>("boxB", _b, journal); }));
            return list;
        });
        ImportJson(level, LevelBlocks(scenario));
        round = std::make_unique<LevelRound>(_engine->CreateMechApi());
        Engine::Log::SetEcho(false);
        // Fatal gtest assertions cannot be used in a constructor, so the result is stored for the
        // test to check; 0 means loaded.
        loadCode = round->Load(level);
        Engine::Log::SetEcho(true);
    }

    GravityMech& Gravity() const { return *round->FindMech<GravityMech>(); }
    BoardCell& Cell(int row, int col) const
    {
        // The cast to a reference throws std::bad_cast if the round's api is not a MechApi, rather
        // than giving a null.
        return *dynamic_cast<MechApi&>(round->GetBaseMechApi()).GetBoardCell(GridCell(row, col));
    }

    Scenario scenario;
    Journal journal;
    Level level;
    std::unique_ptr<LevelRound> round;
    int loadCode = -1;

private:
    Hindrance _a;
    Hindrance _b;
    std::unique_ptr<RulesTestEngine> _engine;
};

TEST(GravityJetMarkingTest, MarksWhatKeepsATileFromFallingOut)
{
    const GridCell below(1, 0);
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Hindrance a, b;
        GridDir targetDir;
        Journal expected;
    };
    // Each picture puts the asked tile at (0,0). In the first case boxA's own tile fills (1,0), so
    // asking for DOWN must yield its removal. The "timeout 500" entries carry no box name because
    // they come from the marker. Where both boxes forbid the route, only boxA is expected to be
    // asked.
    const Case cases[] = {
        {"stopper holding a box tile", {"1", "."}, H({below}), H(), GridDir::DOWN, {"boxA removes tile(1,0)"}},
        {"empty way", {"1", ".", "."}, H(), H(), GridDir::DOWN, {"timeout 500"}},
        {"way through a tile that moves on", {"1", "1", "."}, H(), H(), GridDir::DOWN, {"timeout 500"}},
        {"hidden way", {"1", "."}, H({below}, {}, {}, {below}), H(), GridDir::DOWN, {}},
        // Only the occupier is asked, though both elements forbid the route.
        {"occupied way", {"1", "."}, H({}, {}, {below}), H({}, {below}, {below}), GridDir::DOWN, {"boxB frees slot(1,0)"}},
        {"way both elements forbid", {"1", "."}, H({}, {}, {below}), H({}, {}, {below}), GridDir::DOWN,
         {"boxA allows route(0,0)(1,0)"}},
        {"exit up without water", {"1", "."}, H({below}), H(), GridDir::UP, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        scenario.picture = c.picture;
        // Without the hold, a tile above an empty cell would start falling at load, and (0,0)
        // would have no fixed tile to ask about.
        scenario.holdMoves = true;
        MarkingRound round(scenario, c.a, c.b);
        ASSERT_EQ(round.loadCode, 0);
        round.round->Update(50);
        Tile* tile = round.Cell(0, 0).fixedTile;
        ASSERT_NE(tile, nullptr);
        RecordingMarker marker(round.journal);
        round.Gravity().MarkJetHitCellsForTileFallOut(marker, *tile, c.targetDir);
        // The journal is not cleared before marking, so a stray entry made during load or update
        // would fail the comparison too.
        EXPECT_EQ(round.journal, c.expected);
    }
}

// A tile that cannot fall straight looks at the diagonal ways past the cell in front.
TEST(GravityJetMarkingTest, BlockedStraightWayLooksAtTheDiagonals)
{
    Scenario scenario;
    scenario.picture = {".1.", "...", "..."};
    scenario.holdMoves = true;
    // (1,1) is occupied for good; the diagonal (1,2) is forbidden by boxB.
    MarkingRound round(scenario, H({}, {GridCell(1, 1)}), H({}, {}, {GridCell(1, 0), GridCell(1, 2)}));
    ASSERT_EQ(round.loadCode, 0);
    round.round->Update(50);
    RecordingMarker marker(round.journal);
    round.Gravity().MarkJetHitCellsForTileFallOut(marker, *round.Cell(0, 1).fixedTile, GridDir::DOWN);
    // boxB forbids both diagonals, (1,0) and (1,2), yet no "boxB allows route" entry may appear:
    // only the filled slot straight ahead is marked.
    EXPECT_EQ(round.journal, (Journal{"boxA frees slot(1,1)"}));
}

} // namespace

} // namespace GravityJetMarkingTests
