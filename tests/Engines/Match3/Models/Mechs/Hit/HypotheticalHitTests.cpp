/*
 * Checks the questions that can be asked about a hit without making one: whether it would have an
 * effect, which cells a jet should mark to reach a tile or an element, and whether an element is
 * hidden. HypoRound loads a small board with a tile owner and up to three cell elements, whose
 * answers a test sets after loading. The hit mech then walks the cell with hypothetical hits, and
 * owner, elements and marker write to one journal, so the tests see the order of questions,
 * reactions and marks together. The last test shows that the queries leave the round unchanged.
 */
#include "../BoostTiles/Jet/RecordingJetMarker.h"
#include "../Match/MatchRoundKit.h"
#include "RoundFingerprint.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"

#include <gtest/gtest.h>

namespace HypotheticalHitTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::MatchKit;

// Journals the marks it is given.
using RecordingMarker = RecordingJetMarker;

// How an element answers a strong hypothetical hit.
struct Answer {
    // The case tables give an answer as effect, then absorbs: {false, true} stops the hit without
    // being changed by it, and {} does neither.
    bool effect = false;   // a real strong hit would change it
    bool absorbs = false;  // it stops the hit
};

// A cell element of the given order. Its removal marks name the cell below
// the hit one, so they can be told from the cell's own mark.
class HypoReactor final : public StatelessTestMech, public ICellHitReactMech {
public:
    HypoReactor(std::string name, int order, Journal& journal) : _name(std::move(name)), _order(order), _journal(journal) {}
    int HitReactOrder() const override { return _order; }
    void ReactOnCellHit(BoardCell& cell, Hit& hit) override
    {
        // The word "hypo" is written only for hypothetical hits, so a real one would stand out in
        // the journal.
        _journal.push_back(_name + " react" + cell.ToString() + (hit.IsHypo() ? " hypo" : ""));
        if (answer.absorbs)
            hit.Stop();
    }
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& cell, Hit&) override
    {
        _journal.push_back(_name + " removal");
        // In the bottom row there is no cell below and no mark is made, so tests that expect this
        // mark need a second row.
        if (BoardCell* below = cell.GetAdjCell(Norvellan::Match3Core::GridDir::DOWN))
            marker.MarkHitCell(*below, 2);
    }
    // Answers without an entry in the journal, unlike the tile owner, so the expected journals
    // show no question put to the ice or the floor.
    bool WillHaveEffectOnCellStrongHit(BoardCell&) override { return answer.effect; }

    Answer answer;

private:
    std::string _name;
    int _order;
    Journal& _journal;
};

// The owner of the board's tiles (one on each cell drawn with a digit).
class HypoOwner final : public KitTileOwnerMech {
public:
    HypoOwner(const std::vector<std::string>* picture, Journal* journal) : KitTileOwnerMech(picture, journal), _journal(journal)
    {
        killOnHit = false;
    }
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& marker, Tile& tile, Hit&) override
    {
        _journal->push_back("tile removal");
        // Marks the right neighbour with 3 hits, where a cell element marks the cell below with 2,
        // so a mark tells who made it. The tile must be fixed in a cell, as fixedCell is used
        // unchecked.
        if (BoardCell* right = tile.fixedCell->GetAdjCell(Norvellan::Match3Core::GridDir::RIGHT))
            marker.MarkHitCell(*right, 3);
    }
    void ReactOnOwnTileHit(Tile& tile, Hit& hit) override
    {
        // The base class journals the hit first, so an absorbing tile still has its line.
        KitTileOwnerMech::ReactOnOwnTileHit(tile, hit);
        if (answer.absorbs)
            hit.Stop();
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile&) override
    {
        _journal->push_back("tile effect?");
        return answer.effect;
    }

    Answer answer;

private:
    Journal* _journal;
};

// One id for each possible reactor, picked by its place in the list; a round can have no more
// reactors than there are ids here.
constexpr int REACTOR_IDS[] = {61, 65, 84};

struct ReactorRow {
    std::string name;
    int order;
};

// Input, hit, the tile owner and the reactors, on the board drawn.
class HypoRound {
public:
    HypoRound(std::vector<std::string> picture, std::vector<ReactorRow> reactors) : _picture(std::move(picture))
    {
        // The factories keep this object's address to reach the journal and the picture, so a
        // HypoRound must stay where it was built. The picture is set before the constructor's body
        // runs, so it is ready when the owner is created.
        engine = std::make_unique<RulesTestEngine>([this, reactors] {
            RulesTestEngine::DescriptorList list;
            list.push_back(std::make_unique<LambdaDescriptor>(MechId::INPUT, "input", [] { return std::make_unique<KitInputMech>(); }));
            list.push_back(std::make_unique<HitMechDescriptor>());
            list.push_back(std::make_unique<LambdaDescriptor>(MechId::SIMPLE_TILE, "simple-tile",
                                                              [this] { return std::make_unique<HypoOwner>(&_picture, &journal); }));
            for (std::size_t i = 0; i < reactors.size(); ++i) {
                const ReactorRow row = reactors[i];
                list.push_back(std::make_unique<LambdaDescriptor>(REACTOR_IDS[i], row.name, [this, row] {
                    return std::make_unique<HypoReactor>(row.name, row.order, journal);
                }));
            }
            return list;
        });
        const int rows = static_cast<int>(_picture.size());
        // The width comes from the first row, so the picture needs at least one row and rows of
        // equal length. All cells of that rectangle are part of the board; the digits only place
        // tiles.
        const int cols = static_cast<int>(_picture.front().size());
        backup.blocks.push_back({"board", BoardRecord(rows, cols, AllCells(rows, cols))});
        ImportBackup(level, backup);
        round = std::make_unique<LevelRound>(engine->CreateMechApi());
        Engine::Log::SetEcho(false);
        // A constructor cannot return the code, so it is kept for the tests, which check it for 0
        // before they touch any mech.
        loadCode = round->Load(level);
        Engine::Log::SetEcho(true);
    }

    HitMech& Hits() const { return *round->FindMech<HitMech>(); }
    HypoOwner& Owner() const { return *round->FindMech<HypoOwner>(); }
    HypoReactor& Reactor(int index) const { return *round->FindMech<HypoReactor>(REACTOR_IDS[index]); }
    BoardCell& Cell(int row, int col) const
    {
        return *dynamic_cast<MechApi&>(round->GetBaseMechApi()).GetBoardCell(Norvellan::Match3Core::GridCell(row, col));
    }

    // Declared before the round and so destroyed after it: the mechs write here through a
    // reference or pointer for as long as they exist.
    Journal journal;
    std::unique_ptr<RulesTestEngine> engine;
    Norvellan::Match3Core::BackupLevelData backup;
    Level level;
    std::unique_ptr<LevelRound> round;
    int loadCode = -1;

private:
    std::vector<std::string> _picture;
};

// An ice-like element before the tile and a floor-like one after it.
const std::vector<ReactorRow> ICE_AND_FLOOR = {{"ice", -10}, {"floor", 10}};

// At each step of the walk an element is first asked whether the hit would change it, and a yes
// ends the walk with true. Otherwise it takes the hypothetical hit, and if it absorbs that, the
// answer is false. So ice that absorbs without effect gives false even though the tile behind it
// would have said yes, and ice that feels the hit leaves the journal empty.
TEST(HypotheticalHitTest, EffectTestStopsAtTheFirstElementThatDecides)
{
    struct Case {
        const char* name;
        Answer ice, tile, floor;
        bool tileLocked;
        bool expected;
        Journal journal;
    };
    const Case cases[] = {
        {"ice feels it", {true, false}, {}, {}, false, true, {}},
        {"ice absorbs it without effect", {false, true}, {true, false}, {}, false, false, {"ice react(0,0) hypo"}},
        {"the tile feels it", {}, {true, false}, {}, false, true, {"ice react(0,0) hypo", "tile effect?"}},
        {"the tile absorbs it", {}, {false, true}, {true, false}, false, false,
         {"ice react(0,0) hypo", "tile effect?", "tile(0,0) strong c0 s0 hypo"}},
        {"the floor feels it", {}, {}, {true, false}, false, true,
         {"ice react(0,0) hypo", "tile effect?", "tile(0,0) strong c0 s0 hypo"}},
        // A hit-locked tile still answers for its effect; it just takes no hit.
        {"locked tile, no effect", {}, {}, {}, true, false, {"ice react(0,0) hypo", "tile effect?", "floor react(0,0) hypo"}},
        {"locked tile with effect", {}, {true, false}, {}, true, true, {"ice react(0,0) hypo", "tile effect?"}},
        {"nothing feels it", {}, {}, {}, false, false,
         {"ice react(0,0) hypo", "tile effect?", "tile(0,0) strong c0 s0 hypo", "floor react(0,0) hypo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HypoRound round({"1", "1"}, ICE_AND_FLOOR);
        ASSERT_EQ(round.loadCode, 0);
        round.Reactor(0).answer = c.ice;
        round.Owner().answer = c.tile;
        round.Reactor(1).answer = c.floor;
        if (c.tileLocked)
            round.Hits().AddTileHitLock(*round.Cell(0, 0).fixedTile);
        EXPECT_EQ(round.Hits().TestSomeEffectWillOccurOnCellStrongHit(round.Cell(0, 0)), c.expected);
        EXPECT_EQ(round.journal, c.journal);
    }
}

// The jet wants the tile at (0,0) with 4 hits. If nothing absorbs the hit before the tile, the
// mark is (0,0)x4; if the ice does, the ice makes its own removal mark, (1,0)x2, and the 4 is not
// used. A hit-locked tile gets no mark at all.
TEST(HypotheticalHitTest, TileMarkingMarksTheTileOrWhatShieldsIt)
{
    struct Case {
        const char* name;
        Answer ice, tile;
        bool tileLocked;
        Journal journal;
    };
    const Case cases[] = {
        {"free tile", {}, {}, false, {"ice react(0,0) hypo", "mark(0,0)x4"}},
        // The elements after the tile are never asked, even when the tile absorbs.
        {"absorbing tile", {}, {false, true}, false, {"ice react(0,0) hypo", "mark(0,0)x4"}},
        {"under ice", {false, true}, {}, false, {"ice react(0,0) hypo", "ice removal", "mark(1,0)x2"}},
        {"hit-locked tile", {}, {}, true, {"ice react(0,0) hypo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows and two columns, so that the cells below and to the right of (0,0) exist for
        // the removal marks.
        HypoRound round({"11", "11"}, ICE_AND_FLOOR);
        ASSERT_EQ(round.loadCode, 0);
        round.Reactor(0).answer = c.ice;
        round.Owner().answer = c.tile;
        if (c.tileLocked)
            round.Hits().AddTileHitLock(*round.Cell(0, 0).fixedTile);
        // The marker shares the round's journal, so the comparison also checks that a mark comes
        // after the reactions that led to it.
        RecordingMarker marker(round.journal);
        round.Hits().MarkJetHitCellsForOwnTileHitReactionInCell(marker, round.Cell(0, 0), 4, 2, 9);
        EXPECT_EQ(round.journal, c.journal);
    }
}

// Here the jet wants a cell element, so the walk goes through the tile as well. Whatever absorbs
// the hit before the target makes the mark instead: an absorbing tile gives (0,1)x3 and absorbing
// ice (1,0)x2, while a floor that can be reached is marked with the 5 hits asked for.
TEST(HypotheticalHitTest, ElementMarkingMarksTheElementOrWhatShieldsIt)
{
    struct Case {
        const char* name;
        int target;  // index of the element the jet wants
        Answer ice, tile;
        Journal journal;
    };
    const Case cases[] = {
        {"reachable floor", 1, {}, {}, {"ice react(0,0) hypo", "tile(0,0) strong c0 s0 hypo", "mark(0,0)x5"}},
        {"floor behind an absorbing tile", 1, {}, {false, true},
         {"ice react(0,0) hypo", "tile(0,0) strong c0 s0 hypo", "tile removal", "mark(0,1)x3"}},
        {"floor behind ice", 1, {false, true}, {}, {"ice react(0,0) hypo", "ice removal", "mark(1,0)x2"}},
        // The ice itself is marked before it would react.
        {"the ice", 0, {false, true}, {}, {"mark(0,0)x5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HypoRound round({"11", "11"}, ICE_AND_FLOOR);
        ASSERT_EQ(round.loadCode, 0);
        round.Reactor(0).answer = c.ice;
        round.Owner().answer = c.tile;
        RecordingMarker marker(round.journal);
        round.Hits().MarkJetHitCellsForCellHitReaction(marker, round.Cell(0, 0), round.Reactor(c.target), 5, 0, 0);
        EXPECT_EQ(round.journal, c.journal);
    }

    // An element that takes no part in the cell's walk is never marked.
    HypoRound round({"11", "11"}, ICE_AND_FLOOR);
    ASSERT_EQ(round.loadCode, 0);
    Journal strangerJournal;
    // Built by hand and not registered with the round. Order 5 would put it between the tile and
    // the floor, but the walk looks for the element itself, so it runs to its end and marks
    // nothing.
    HypoReactor stranger("stranger", 5, strangerJournal);
    RecordingMarker marker(round.journal);
    round.Hits().MarkJetHitCellsForCellHitReaction(marker, round.Cell(0, 0), stranger, 1, 0, 0);
    EXPECT_EQ(round.journal, (Journal{"ice react(0,0) hypo", "tile(0,0) strong c0 s0 hypo", "floor react(0,0) hypo"}));
}

// Only an absorbing cell element that comes before the target hides it. An absorbing tile does not
// hide the floor, although in the marking test above it does stop the jet from marking the floor.
TEST(HypotheticalHitTest, AnObjectIsHiddenOnlyBehindAnAbsorbingCellElement)
{
    const Answer absorbs{false, true};
    struct Case {
        const char* name;
        std::vector<ReactorRow> reactors;
        std::vector<Answer> answers;
        int target;  // element index, or -1 for the tile owner
        Answer tile;
        bool hidden;
    };
    const Case cases[] = {
        {"behind absorbing ice", {{"ice", -10}, {"glass", -5}}, {absorbs, {}}, 1, {}, true},
        {"absorbing element after it", {{"glass", -5}, {"ice", -3}}, {{}, absorbs}, 0, {}, false},
        {"tile behind absorbing ice", {{"ice", -10}}, {absorbs}, -1, {}, true},
        {"floor behind an absorbing tile", {{"ice", -10}, {"floor", 10}}, {{}, {}}, 1, absorbs, false},
        {"floor behind an absorbing element", {{"rug", 5}, {"floor", 10}}, {absorbs, {}}, 1, {}, true},
        {"nothing in the way", {{"ice", -10}, {"floor", 10}}, {{}, {}}, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HypoRound round({"1"}, c.reactors);
        ASSERT_EQ(round.loadCode, 0);
        // Answers are matched to reactors by position, so a case needs no more answers than it has
        // reactors.
        for (std::size_t i = 0; i < c.answers.size(); ++i)
            round.Reactor(static_cast<int>(i)).answer = c.answers[i];
        round.Owner().answer = c.tile;
        // The cast gives both branches the base type; the owner and the reactor are unrelated
        // classes and would have no common type without it.
        const Norvellan::Match3Core::BaseMech& target =
            c.target < 0 ? static_cast<const Norvellan::Match3Core::BaseMech&>(round.Owner()) : round.Reactor(c.target);
        EXPECT_EQ(round.Hits().TestMechIsHidden(round.Cell(0, 0), target), c.hidden);
    }
}

// Ice and tiles both absorb and one tile is hit-locked, so the queries pass through stops and
// removal marks too. A real delivery would at least report a loss of stability, so the event count
// must stay 0.
TEST(HypotheticalHitTest, QueriesLeaveTheRoundAsItWas)
{
    HypoRound round({"12", "34"}, ICE_AND_FLOOR);
    ASSERT_EQ(round.loadCode, 0);
    round.Reactor(0).answer = {false, true};
    round.Owner().answer = {false, true};
    round.Hits().AddTileHitLock(*round.Cell(1, 1).fixedTile);
    int stabilityEvents = 0;
    round.Hits().HasBecomeUnstable().Add([&] { ++stabilityEvents; });
    round.Hits().HasBecomeStable().Add([&] { ++stabilityEvents; });
    auto state = round.round->CreateState();
    round.round->SaveState(*state);
    const std::string before = RoundFingerprint(*round.round);

    RecordingMarker marker(round.journal);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            BoardCell& cell = round.Cell(row, col);
            round.Hits().TestSomeEffectWillOccurOnCellStrongHit(cell);
            round.Hits().MarkJetHitCellsForCellHitReaction(marker, cell, round.Reactor(1), 1, 3, 4);
            round.Hits().TestMechIsHidden(cell, round.Reactor(1));
        }
    }
    // The ice stops absorbing, so that this last query gets past it and reaches the tile.
    round.Reactor(0).answer = {};
    round.Hits().MarkJetHitCellsForOwnTileHitReactionInCell(marker, round.Cell(0, 0), 1, 0, 0);

    EXPECT_EQ(RoundFingerprint(*round.round), before);
    EXPECT_EQ(stabilityEvents, 0);
    // Every hit the walks took was hypothetical.
    for (const std::string& line : round.journal) {
        // Picks the lines written when a hit was taken: those of the reactors and those that begin
        // with "tile(". Lines such as "tile effect?" or "ice removal" carry no hit and would fail
        // the check for "hypo".
        if (line.find("react") != std::string::npos || line.rfind("tile(", 0) == 0) {
            EXPECT_NE(line.find("hypo"), std::string::npos) << line;
        }
    }
    // Loading the snapshot taken before the queries must also give the same fingerprint.
    round.round->LoadState(*state);
    EXPECT_EQ(RoundFingerprint(*round.round), before);
}

} // namespace

} // namespace HypotheticalHitTests
