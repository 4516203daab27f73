/*
 * Loads small pictured boards and checks how the painter colours their waiting tiles, drawn as
 * '?', around fixed colours given as digits. A PainterSetup goes through PainterExtras into
 * descriptors for the painter and its fake neighbours, the round is loaded, and Colors turns the
 * result into text. The randomizer ties the tests together: board and draw count both follow from
 * the seed, so PaintByWalk or a second randomizer can replay a load and compare its final state.
 * Marks have to be added before Load. The last tests read painter blocks from JSON without playing
 * a round.
 */
#include "../Match/MatchRoundKit.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorColorsLevelData.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObject.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterLegacyBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterMechBlockDataV31.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/PainterLevelMech.h"
#include "Engines/Match3/Models/Mechs/Painter/PainterMech.h"
#include "Engines/Match3/Models/Mechs/Painter/PainterMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PainterMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::MatchKit;
using Norvellan::Match3Core::GridCell;

// Stands in for the generator's level data, the source of the colours the painter may draw. Import
// reads nothing, so the list handed to the constructor is the one served, including an empty list.
class FakeGeneratorLevelData final : public Norvellan::Match3Core::BaseLevelMech, public IGeneratorColorsLevelData {
public:
    explicit FakeGeneratorLevelData(std::vector<int> colorIds) : _colorIds(std::move(colorIds)) {}
    void Import(Norvellan::Match3Core::IBaseLevelImporter&) override {}
    const std::vector<int>& GeneratableColorIds() const override { return _colorIds; }

private:
    std::vector<int> _colorIds;
};

// A coloured-box-like object covering some cells, with a group label.
class FakeGroupObject final : public IColorGroupObject {
public:
    int GetColorIdForColorGroup() override { return label; }
    // Only records the colour and leaves the label alone, so a test can tell how many times the
    // painter reported to the object and with what. An empty list means that the painter never
    // reached it.
    void SetColorIdForColorGroup(int colorId) override { received.push_back(colorId); }
    int label = 0;
    std::vector<int> received;
};

// One object over the given cells.
class FakeGroupObjectOwner final : public StatelessTestMech, public IColorGroupObjectOwnMech {
public:
    FakeGroupObjectOwner(std::vector<GridCell> cells, int label) : _cells(std::move(cells)) { object.label = label; }
    // The constructor knows only positions; they are turned into board cells here, after the base
    // class has loaded. FindColorGroupObjectAtCell compares cell addresses, so it finds nothing
    // before this has run.
    void Load(Norvellan::Match3Core::BaseLevel& level) override
    {
        StatelessTestMech::Load(level);
        for (const GridCell& pos : _cells)
            covered.Add(Api().GetBoardCell(pos));
    }
    IColorGroupObject* FindColorGroupObjectAtCell(BoardCell& cell) override
    {
        // Each covered cell answers with the same object, which is how an object spanning two
        // cells can be recognised as one by its address.
        return covered.Contains(&cell) ? &object : nullptr;
    }
    FakeGroupObject object;
    MechApi::CellSet covered;

private:
    std::vector<GridCell> _cells;
};

// A booster owner (the line's id) that lays one booster tile at load, and
// may put a matching lock on a cell (as a blocker would).
class FakeBoosterMech final : public KitTileOwnerMech {
public:
    // A negative row in either position means none: no tile is laid, or no lock is added. The null
    // arguments leave the base class without its two optional collaborators.
    FakeBoosterMech(GridCell pos, GridCell lockedPos) : KitTileOwnerMech(nullptr, nullptr), _pos(pos), _lockedPos(lockedPos) {}
    void Load(Norvellan::Match3Core::BaseLevel& level) override
    {
        KitTileOwnerMech::Load(level);
        if (_pos.row >= 0)
            Api().LoadTileInCell(Create(false, false, 0), _pos);
        if (_lockedPos.row >= 0)
            Api().AddMatchingAtCellLock(*Api().GetBoardCell(_lockedPos));
    }

private:
    GridCell _pos;
    GridCell _lockedPos;
};

// What one test varies about a round. The defaults give four colours and no booster, colour bomb,
// lock or object, so a test sets just the parts it is about.
struct PainterSetup {
    std::vector<int> colors{1, 2, 3, 4};
    GridCell booster{-1, -1};
    GridCell colorBomb{-1, -1};
    GridCell matchLocked{-1, -1};
    // The cells of one colour-group object, and its label.
    std::vector<GridCell> objectCells;
    // Shares its number range with tile colours: an object labelled 3 falls into the same group as
    // a marked tile of colour 3.
    int objectLabel = 0;
};

// Turns a setup into the list of mechs for a round. The setup is captured by value in the outer
// lambda and again in the factories, because they run after this function has returned and the
// caller's setup may be a temporary, as in PainterExtras({}).
MatchRound::Extras PainterExtras(const PainterSetup& setup)
{
    return [setup](RulesTestEngine::DescriptorList& list, Journal&) {
        list.push_back(std::make_unique<PainterMechDescriptor>());
        // The generator is present as level data alone: the mech and importer factories stay
        // empty, and the last factory supplies the fake colours.
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::GENERATOR, "generator", LambdaDescriptor::MechFactory{},
                                                          LambdaDescriptor::ImporterFactory{}, [setup] {
                                                              return std::make_unique<FakeGeneratorLevelData>(setup.colors);
                                                          }));
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::LINE, "line", [setup] {
            return std::make_unique<FakeBoosterMech>(setup.booster, setup.matchLocked);
        }));
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::COLOR_BOMB, "color-bomb", [setup] {
            // Same fake as the line, registered under the colour bomb's id and given no lock, so
            // the two boosters differ in their mech id and position.
            return std::make_unique<FakeBoosterMech>(setup.colorBomb, GridCell(-1, -1));
        }));
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::COLOR_BOX, "color-box", [setup] {
            return std::make_unique<FakeGroupObjectOwner>(setup.objectCells, setup.objectLabel);
        }));
    };
}

// Writes one digit per tile, '_' where there is no tile and '/' after every row, so a 2x2 board of
// 1, 1, 1, 2 reads "11/12/". Whole boards can then be compared as strings. Colour ids have to stay
// within 0 to 9 to come out as digits.
std::string Colors(const MatchRound& round, int rows, int cols)
{
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const Tile* tile = round.TileAt(r, c);
            text += tile ? static_cast<char>('0' + tile->ColorId()) : '_';
        }
        text += '/';
    }
    return text;
}

// Adds a painter block to the round's level data, so it must be called before Load. Marks are cell
// indexes counted row by row: on a board five wide, 14 is row 2, column 4, since 2 * 5 + 4 = 14.
void AddMarks(MatchRound& round, std::vector<int> marks)
{
    auto record = std::make_unique<PainterMechBlockDataV31>();
    record->colorGroupMarks = std::move(marks);
    round.backup.blocks.push_back({"painter", std::move(record)});
}

const std::vector<std::string> OPEN_BOARD = {"?????", "?????", "?????", "?????", "?????"};

// The painter's main pass as a walk from the seed with the candidate lists
// prepared once, every attempt painted whole: the tiles in order, then one
// draw for the grouped tiles, until no match stands ready and a swap makes a
// move (or, with moveWithoutSwap, at once). The randomizer's state at the
// end and the swap questions asked.
struct Walk {
    std::int64_t seed = 0;
    int swapQuestions = 0;
};

// Repaints the tiles of a loaded round in place and leaves the last colouring on them, so a caller
// must note the painter's own board first. The order of the tiles decides which draw each one
// gets; another order gives another board from the same seed. All grouped tiles share a single
// draw, so they must belong to one group.
Walk PaintByWalk(MatchRound& round, const std::vector<Tile*>& tiles, const std::vector<Tile*>& grouped,
                 const std::vector<int>& colors, int seed, bool moveWithoutSwap)
{
    MatchMech& match = round.Match();
    const MechApi::CellSet& field = round.Api().UnhiddenCells();
    // Both searches are prepared before the loop because repainting changes colours only and no
    // tile changes its cell. They are cleaned up in the reverse order after the loop.
    match.PrepareForCheckHasAnyMatchOnField(field);
    match.PrepareForCheckHasAnySwapMatchOnField(field);
    Norvellan::Match3Core::M3Randomizer random;
    random.SetSeed(seed);
    const int count = static_cast<int>(colors.size());
    Walk walk;
    for (int attempt = 0; attempt < PainterMech::MAIN_PASS_ATTEMPTS; ++attempt) {
        // Each tile uses exactly one draw, even when a ready match is already certain. With 9
        // tiles and no group, three attempts advance the randomizer by 27 draws.
        for (Tile* tile : tiles)
            tile->ChangeColor(colors[static_cast<std::size_t>(random.GetInt(count))]);
        if (!grouped.empty()) {
            const int groupColor = colors[static_cast<std::size_t>(random.GetInt(count))];
            for (Tile* tile : grouped)
                tile->ChangeColor(groupColor);
        }
        // An attempt with a ready match is dropped before the swap search, so swapQuestions counts
        // only the colourings that were free of matches.
        if (match.CheckHasAnyMatchOnField())
            continue;
        if (moveWithoutSwap)
            break;
        ++walk.swapQuestions;
        if (match.CheckHasAnySwapMatchOnField())
            break;
    }
    match.CleanupAfterCheckHasAnySwapMatchOnField();
    match.CleanupAfterCheckHasAnyMatchOnField();
    // Taken after the last draw. Running out of attempts returns in the same way as success, so
    // the caller has to compare the board as well.
    walk.seed = random.CurrentSeed();
    return walk;
}

TEST(PainterMechTest, TheSameSeedPaintsTheSameBoardWithoutReadyMatchAndWithAMove)
{
    // Loads one board and returns its text. EXPECT is used throughout because ASSERT returns
    // without a value and so cannot stand in a lambda that returns a string.
    auto paint = [](int seed) {
        MatchRound round(OPEN_BOARD, PainterExtras({}), seed);
        EXPECT_EQ(round.Load(), 0);
        MatchMech& match = round.Match();
        match.PrepareForCheckHasAnyMatchOnField(round.Api().UnhiddenCells());
        EXPECT_FALSE(match.CheckHasAnyMatchOnField());
        match.CleanupAfterCheckHasAnyMatchOnField();
        match.PrepareForCheckHasAnySwapMatchOnField(round.Api().UnhiddenCells());
        EXPECT_TRUE(match.CheckHasAnySwapMatchOnField());
        match.CleanupAfterCheckHasAnySwapMatchOnField();
        for (BoardCell* cell : round.Api().EnabledBoardCells()) {
            EXPECT_TRUE(cell->fixedTile->hasColor);
            EXPECT_GE(cell->fixedTile->ColorId(), 1);
            EXPECT_LE(cell->fixedTile->ColorId(), 4);
        }
        // One reaction per tile of the 5x5 board, however many attempts the colouring took:
        // reactions belong to the accepted board and not to the tries before it.
        EXPECT_EQ(round.Owner().paintedReactions, 25);
        EXPECT_TRUE(round.Mech<PainterMech>().TilesToPaint().empty());
        return Colors(round, 5, 5);
    };
    const std::string first = paint(7);
    EXPECT_EQ(paint(7), first);
    // Holds for these two seeds; different seeds are free to reach the same board, so changing the
    // numbers may need another pair.
    EXPECT_NE(paint(8), first);
}

TEST(PainterMechTest, PaintsAsAWalkThatAsksThePreparedSearchesEachAttempt)
{
    // Small boards of few colours, where many colourings without a ready
    // match have no move either, so that a load asks the swap question once
    // or several times. The walk repaints from the seed with the candidate
    // lists prepared once and must reach the painter's board and draw count.
    struct Case {
        std::vector<std::string> board;
        std::vector<int> colors;
    };
    const Case cases[] = {
        {{"???", "???", "???"}, {1, 2, 3}},
        {{"????", "????"}, {1, 2}},
        {{"??", "??", "??"}, {1, 2, 3}},
    };
    int loadsAskingOnce = 0;
    int loadsAskingAgain = 0;
    for (const Case& c : cases) {
        const int rows = static_cast<int>(c.board.size());
        const int cols = static_cast<int>(c.board[0].size());
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(::testing::PrintToString(c.board) + " seed " + std::to_string(seed));
            PainterSetup setup;
            setup.colors = c.colors;
            MatchRound round(c.board, PainterExtras(setup), seed);
            // A board for which no accepted colouring was found has nothing to compare with the
            // walk, so that seed is left out and adds to neither counter.
            if (round.Load() != 0)
                continue;
            // Board and randomizer state are both copied before the walk, which paints over the
            // same tiles.
            const std::string painted = Colors(round, rows, cols);
            const auto paintedSeed = round.Api().Random().CurrentSeed();

            // Every cell of these boards is a waiting tile, so the plain row by row list is the
            // whole paint list, in the order of the draws.
            std::vector<Tile*> tiles;
            for (int r = 0; r < rows; ++r)
                for (int col = 0; col < cols; ++col)
                    tiles.push_back(round.TileAt(r, col));
            const Walk walk = PaintByWalk(round, tiles, {}, c.colors, seed, false);
            EXPECT_EQ(Colors(round, rows, cols), painted);
            EXPECT_EQ(walk.seed, paintedSeed);
            ++(walk.swapQuestions == 1 ? loadsAskingOnce : loadsAskingAgain);
        }
    }
    // Both the single question and the repeated ones were walked.
    EXPECT_GT(loadsAskingOnce, 5);
    EXPECT_GT(loadsAskingAgain, 5);
}

TEST(PainterMechTest, AttemptsStoppedAtAReadyLineLeaveTheBoardAndDrawsOfWholeAttempts)
{
    // Boards where most colourings line up a ready match among the tiles
    // painted first, with tiles of fixed colours in the field, a marked
    // group painted after the others, a booster and holes. A walk paints
    // every attempt whole from the seed; the painter, loaded and reloaded in
    // one round (so that its kept lines answer), must reach the walk's board
    // and draw count each time.
    struct Case {
        std::vector<std::string> board;
        std::vector<int> colors;
        // Cell indexes for AddMarks. In the third case 0 and 14 are the cells (0,0) and (2,4), the
        // two tiles of colour 2, which therefore form one group.
        std::vector<int> marks;
        bool booster;
    };
    const Case cases[] = {
        {{"?????", "?????", "?????", "?????"}, {1, 2, 3}, {}, false},
        {{"??2??", "?_???", "??3??", "?????"}, {1, 2, 3}, {}, false},
        {{"2????", "?????", "????2", "?????"}, {1, 2, 3, 4}, {0, 14}, false},
        {{"??????", "??????", "?????_"}, {1, 2}, {}, true},
        {{"???", "?_?", "???", "???"}, {1, 2, 3}, {}, false},
    };
    for (const Case& c : cases) {
        const int rows = static_cast<int>(c.board.size());
        const int cols = static_cast<int>(c.board[0].size());
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(::testing::PrintToString(c.board) + " seed " + std::to_string(seed));
            PainterSetup setup;
            setup.colors = c.colors;
            if (c.booster)
                setup.booster = GridCell(rows - 1, cols - 1);
            MatchRound round(c.board, PainterExtras(setup), seed);
            if (!c.marks.empty())
                AddMarks(round, c.marks);
            // The code is kept and not asserted, because a failing load must repeat just as
            // exactly: the reloads below are compared for it too, and only the walk is skipped.
            const int code = round.Load();
            const std::string painted = Colors(round, rows, cols);
            const auto paintedSeed = round.Api().Random().CurrentSeed();
            for (int reload = 0; reload < 2; ++reload) {
                // Equal boards and equal randomizer states show that a reload starts again from
                // the seed and that anything kept from the load before changes neither the result
                // nor the number of draws.
                ASSERT_EQ(round.Reload(), code);
                EXPECT_EQ(Colors(round, rows, cols), painted);
                EXPECT_EQ(round.Api().Random().CurrentSeed(), paintedSeed);
            }
            if (code != 0)
                continue;

            // The walk: the tiles to paint in board order, then each group's
            // draw, every attempt whole, until no match stands ready and a
            // swap or the booster makes a move.
            std::vector<Tile*> tiles;
            std::vector<Tile*> grouped;
            for (int r = 0; r < rows; ++r) {
                for (int col = 0; col < cols; ++col) {
                    Tile* tile = round.TileAt(r, col);
                    // Holes and boosters take no colour, so they must not use up a draw; counting
                    // one of them would shift the colour of each tile after it.
                    if (!tile || PainterMech::IsTileBoost(tile))
                        continue;
                    const bool marked = std::find(c.marks.begin(), c.marks.end(), r * cols + col) != c.marks.end();
                    const bool fixed = c.board[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] != '?';
                    // A marked tile with a fixed colour is repainted with its group. An unmarked
                    // fixed tile goes into neither list and keeps its colour, yet still counts in
                    // the match searches.
                    if (marked && fixed)
                        grouped.push_back(tile);
                    else if (!fixed)
                        tiles.push_back(tile);
                }
            }
            // In the booster case the walk accepts the first colouring without a ready match,
            // since the booster in the last cell already makes a move.
            const Walk walk = PaintByWalk(round, tiles, grouped, c.colors, seed, c.booster);
            EXPECT_EQ(Colors(round, rows, cols), painted);
            EXPECT_EQ(walk.seed, paintedSeed);
        }
    }
}

TEST(PainterMechTest, WithoutGeneratableColoursEveryWaitingTileTurnsRed)
{
    PainterSetup setup;
    setup.colors = {};
    MatchRound round({"??", "?2"}, PainterExtras(setup));
    EXPECT_EQ(round.Load(), LevelLoadingResultCode::COLORS_NOT_DEFINED);
    // The three waiting tiles become colour 1 and the fixed 2 stays. The load reports its error
    // code, but no tile is left without a colour.
    EXPECT_EQ(Colors(round, 2, 2), "11/12/");
    EXPECT_TRUE(round.TileAt(0, 0)->hasColor);
}

TEST(PainterMechTest, AnImpossibleBoardFailsAfterExactly100000Attempts)
{
    // With one colour a row of three is a ready match in every attempt, so the main pass uses up
    // all its tries. The marked object adds a group of its own, labelled 2, whose draw is counted
    // as well.
    PainterSetup setup;
    setup.colors = {3};
    setup.objectCells = {GridCell(0, 0)};
    setup.objectLabel = 2;
    const int seed = 11;
    MatchRound round({"???"}, PainterExtras(setup), seed);
    AddMarks(round, {0});
    // The object's group is painted only after a successful main pass.
    EXPECT_EQ(round.Load(), LevelLoadingResultCode::LEVEL_PAINT_FAILED);
    // The tiles did change colour during the attempts, but no reaction is sent for a colouring
    // that was not accepted.
    EXPECT_EQ(round.Owner().paintedReactions, 0);
    EXPECT_TRUE(round.Mech<FakeGroupObjectOwner>().object.received.empty());

    // Per attempt one draw per tile and one for the object's group, and
    // nothing after the last attempt.
    Norvellan::Match3Core::M3Randomizer expected;
    expected.SetSeed(seed);
    // Three tiles and one group make 4 draws per attempt. GetInt(1) can only yield 0 but still
    // advances the state, so the final states agree only if the number of draws does.
    for (int draw = 0; draw < 4 * PainterMech::MAIN_PASS_ATTEMPTS; ++draw)
        expected.GetInt(1);
    EXPECT_EQ(round.Api().Random().CurrentSeed(), expected.CurrentSeed());
}

TEST(PainterMechTest, ABoosterThatCanMoveIsMoveEnoughWithoutAnySwapMatch)
{
    {
        // Two tiles can neither line up nor be swapped into a match of three, so no colouring of
        // this board offers a move.
        MatchRound round({"??_"}, PainterExtras({}));
        EXPECT_EQ(round.Load(), LevelLoadingResultCode::LEVEL_PAINT_FAILED);
    }
    PainterSetup setup;
    setup.booster = GridCell(0, 2);
    MatchRound round({"??_"}, PainterExtras(setup), 5);
    EXPECT_EQ(round.Load(), 0);
    // Accepted at the first colouring: two draws only.
    Norvellan::Match3Core::M3Randomizer expected;
    expected.SetSeed(5);
    expected.GetInt(4);
    expected.GetInt(4);
    EXPECT_EQ(round.Api().Random().CurrentSeed(), expected.CurrentSeed());

    // The booster stands in the last cell of a single row, so LEFT is its one possible direction.
    // The final argument is false, so no combo is looked for and dir stays ZERO while dirs is
    // filled.
    const auto turn = PainterMech::CheckBoostSwapTriggerTurns(nullptr, round.Api().UnhiddenCells(), false);
    EXPECT_TRUE(turn.found);
    EXPECT_EQ(turn.boostTile, round.TileAt(0, 2));
    ASSERT_EQ(turn.dirs.size(), 1u);
    EXPECT_EQ(turn.dirs[0], Norvellan::Match3Core::GridDir::LEFT);
    EXPECT_EQ(turn.dir, Norvellan::Match3Core::GridDir::ZERO);
}

TEST(PainterMechTest, BoosterSwapSearchFindsCombosAndColourBombPartners)
{
    using Norvellan::Match3Core::GridDir;
    PainterSetup setup;
    setup.booster = GridCell(0, 0);
    setup.colorBomb = GridCell(0, 1);
    // The line lands on (0,0), the colour bomb on (0,1), and the coloured tiles are at (0,2) and
    // (1,2).
    MatchRound round({"__?", "_.?"}, PainterExtras(setup));
    ASSERT_EQ(round.Load(), 0);
    const MechApi::CellSet& field = round.Api().UnhiddenCells();

    // Both boosters are in the field and the line's cell is the one answered. Its directions are
    // RIGHT, onto the colour bomb, and DOWN, to (1,0).
    auto first = PainterMech::CheckBoostSwapTriggerTurns(nullptr, field, false);
    EXPECT_EQ(first.boostTile, round.TileAt(0, 0));
    EXPECT_EQ(first.dirs, (std::vector<GridDir>{GridDir::RIGHT, GridDir::DOWN}));
    EXPECT_EQ(first.dir, GridDir::ZERO);

    // Looking for a combo: the line's right neighbour is a booster.
    auto combo = PainterMech::CheckBoostSwapTriggerTurns(nullptr, field, true);
    EXPECT_EQ(combo.boostTile, round.TileAt(0, 0));
    EXPECT_EQ(combo.dir, GridDir::RIGHT);

    // The colour bomb swaps only with a tile that has a colour, or another colour bomb.
    MechApi::CellSet bombOnly;
    // A set with the bomb's cell alone makes the search answer for the bomb and not for the line.
    // The partner at (0,2) is outside the set and is found all the same, so the set limits which
    // boosters are asked and not where they may go.
    bombOnly.Add(round.Cell(0, 1));
    auto bomb = PainterMech::CheckBoostSwapTriggerTurns(nullptr, bombOnly, false);
    EXPECT_TRUE(bomb.found);
    EXPECT_EQ(bomb.dirs, (std::vector<GridDir>{GridDir::RIGHT}));
    EXPECT_TRUE(PainterMech::IsTileBoost(round.TileAt(0, 1)));
    EXPECT_FALSE(PainterMech::IsTileBoost(round.TileAt(1, 1)));
    EXPECT_FALSE(PainterMech::IsTileBoost(nullptr));
}

// Marks 0 and 2 are the tiles of colour 2, 4 is the tile of colour 5, and 6 and 7 are the two
// cells of the object labelled 3, with a tile of colour 3 under the first. That makes three
// groups. Label 5 is accepted although only 1 to 4 can be drawn, and its tile ends within 1 to 4.
TEST(PainterMechTest, MarkedTilesAndObjectsShareTheirGroupsColour)
{
    PainterSetup setup;
    setup.objectCells = {GridCell(1, 1), GridCell(1, 2)};
    setup.objectLabel = 3;
    for (const int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        MatchRound round({"2?2?5", "?3???", "?????"}, PainterExtras(setup), seed);
        // The two orange tiles, the green one (twice), the purple one and
        // both cells of the label-3 object.
        AddMarks(round, {0, 2, 6, 4, 7, 6});
        ASSERT_EQ(round.Load(), 0);
        EXPECT_EQ(round.TileAt(0, 0)->ColorId(), round.TileAt(0, 2)->ColorId());
        const std::vector<int>& received = round.Mech<FakeGroupObjectOwner>().object.received;
        // Two marked cells, one of them marked twice, still bring the object a single colour.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], round.TileAt(1, 1)->ColorId());
        for (const Tile* tile : {round.TileAt(0, 0), round.TileAt(1, 1), round.TileAt(0, 4)}) {
            EXPECT_GE(tile->ColorId(), 1);
            EXPECT_LE(tile->ColorId(), 4);
        }
    }
}

// The first two cases put the bad label on the object at the marked cell. In the third the
// object's label is 0 and the tile's own colour, 9, is the one out of range.
TEST(PainterMechTest, AGroupLabelBeyondTheColourCountIsALoadError)
{
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int objectLabel;
    };
    const Case cases[] = {
        {"object label", {"???", "???"}, 7},
        {"negative object label", {"???", "???"}, -1},
        {"tile colour", {"9??", "???"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PainterSetup setup;
        setup.objectCells = {GridCell(0, 0)};
        setup.objectLabel = c.objectLabel;
        MatchRound round(c.picture, PainterExtras(setup));
        AddMarks(round, {0});
        // The capture has to exist before Load. A board that cannot be painted returns the same
        // code, so the one logged error is what tells a bad label from exhausted attempts.
        TestSupport::LogCapture log;
        EXPECT_EQ(round.Load(), LevelLoadingResultCode::LEVEL_PAINT_FAILED);
        EXPECT_EQ(log.Count(Engine::LogType::Error, "colour group label"), 1);
        EXPECT_TRUE(round.Mech<FakeGroupObjectOwner>().object.received.empty());
    }
}

TEST(PainterMechTest, TilesMadeDuringPlayAreNeverPainted)
{
    MatchRound round({"???", "???"}, PainterExtras({}));
    ASSERT_EQ(round.Load(), 0);
    // Made after the load and laid on no cell. It stays colourless and enters neither of the
    // painter's lists, which the load has left empty; the test releases it itself at the end.
    Tile& late = round.Owner().Create(true, false, 0);
    EXPECT_FALSE(late.hasColor);
    EXPECT_EQ(late.ColorId(), 0);
    EXPECT_TRUE(round.Mech<PainterMech>().TilesToPaint().empty());
    EXPECT_TRUE(round.Mech<PainterMech>().PaintedTiles().empty());
    late.Release();
}

TEST(PainterMechTest, MatchLockedCellsArePaintedButLeftOutOfTheChecks)
{
    // One colour: three tiles in a row always stand ready, unless the middle
    // cell is left out of the checks.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "middle cell locked" : "no lock");
        PainterSetup setup;
        setup.colors = {2};
        // Supplies the move. With the middle cell out of the checks, single-coloured tiles at both
        // ends give no swap match, so without the booster the locked board would fail too.
        setup.booster = GridCell(0, 3);
        if (locked)
            setup.matchLocked = GridCell(0, 1);
        MatchRound round({"???_"}, PainterExtras(setup));
        if (!locked) {
            EXPECT_EQ(round.Load(), LevelLoadingResultCode::LEVEL_PAINT_FAILED);
            continue;
        }
        ASSERT_EQ(round.Load(), 0);
        // Reads three columns, leaving out the booster in the fourth. The middle 2 shows that the
        // locked tile was painted.
        EXPECT_EQ(Colors(round, 1, 3), "222/");
    }
}

// ---- level blocks

class PainterBlocksTest : public ::testing::Test {
protected:
    // Builds an engine that knows only the painter, imports a board of 3 rows and 4 columns
    // followed by the given blocks, and returns a copy of the marked cells. A test resets the
    // engine between calls, because the assignment here would otherwise create the new engine
    // while the old one still exists.
    std::vector<GridCell> Import(const std::vector<JsonBlock>& extra)
    {
        engine = std::make_unique<RulesTestEngine>([] {
            RulesTestEngine::DescriptorList list;
            list.push_back(std::make_unique<PainterMechDescriptor>());
            return list;
        });
        std::vector<JsonBlock> blocks{{"board", 3, R"({"rowCount":3,"colCount":4,"cells":[0,1,2,3,4,5,6,7,8,9,10,11]})"}};
        blocks.insert(blocks.end(), extra.begin(), extra.end());
        ImportJson(level, blocks);
        return level.GetMech<PainterLevelMech>(false)->ColorGroupMarkedCells;
    }

    std::unique_ptr<RulesTestEngine> engine;
    Level level;
};

TEST_F(PainterBlocksTest, MarksOfBothBlockVersionsAreCellsOfTheBoardArea)
{
    // Indexes are split by the 4 columns: 5 is (1,1) and 11 is (2,3). Index 12 becomes (3,0), one
    // row below the last, and is kept, so the import does not limit marks to existing cells.
    EXPECT_EQ(Import({{"painter", 31, R"({"colorGroupMarks":[0,5,11,12]})"}}),
              (std::vector<GridCell>{GridCell(0, 0), GridCell(1, 1), GridCell(2, 3), GridCell(3, 0)}));
    engine.reset();
    EXPECT_EQ(Import({{"tile-color-groups", 20, R"({"marks":[7]})"}}), (std::vector<GridCell>{GridCell(1, 3)}));
    engine.reset();
    // The level is the same object as in the imports before, so an empty result also shows that
    // earlier marks do not linger.
    EXPECT_TRUE(Import({}).empty());
    engine.reset();
    try {
        // The marks are empty here, so it is the version number alone that is refused.
        Import({{"painter", 30, R"({"colorGroupMarks":[]})"}});
        FAIL() << "an unknown block version was read";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_NE(std::string(fault.what()).find("Can't create importer for block: painter, for version: 30"),
                  std::string::npos);
    }
}

// A record without marks asks for version 0, so it sets no lower limit; once it holds marks it
// asks for the version of its own format, 31 or 20.
TEST(PainterBlockDataTest, MinimumVersionsFollowTheMarks)
{
    PainterMechBlockDataV31 current;
    EXPECT_EQ(current.GetMinRequiredVersion(), 0);
    current.colorGroupMarks = {3};
    EXPECT_EQ(current.GetMinRequiredVersion(), 31);
    PainterLegacyBlockDataV20 legacy;
    EXPECT_EQ(legacy.GetMinRequiredVersion(), 0);
    legacy.ReadJsonText(R"({"marks":[1,2]})");
    EXPECT_EQ(legacy.marks, (std::vector<int>{1, 2}));
    EXPECT_EQ(legacy.GetMinRequiredVersion(), 20);
}

} // namespace

} // namespace PainterMechTests
