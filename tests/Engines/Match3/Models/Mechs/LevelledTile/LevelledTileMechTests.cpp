/*
 * Checks the tiles that carry a level which hits bring down: cookies, coffee cups, coconuts, film
 * reels, bobbins and jellies. LevelledBlock and ColoredBlock write the level data, a PlainRound
 * loads it together with a goal, and the tests strike cells with HitCellOnce and read the result
 * with LevelAt or from the mech. ExpectHitRule runs one scenario for the four elements without
 * colour; bobbins and jellies, whose colour matters, have their own tests. Generation is tried by
 * asking a mech for a source and calling CreateTile on it. Time moves through Advance and Settle,
 * so a lock's length is checked 10 ms before its end and again at its end.
 */
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace LevelledTileMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Six rows by five columns. The elements of these tests stand at (3,1), (3,3) and (1,2), all named
// here; (4,1) is the cell right under the first. A test that places fewer elements leaves the
// others out of its block.
PlainLevel LevelledBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, {{3, 1}, {3, 3}, {4, 1}, {1, 2}});
    return plain;
}

// A block of coloured levelled tiles: (row, col, level, colour) items.
ElementBlock ColoredBlock(const PlainLevel& plain, const char* block, int version, const char* key, int maxTotal,
                          const std::vector<std::tuple<int, int, int, int>>& tiles, int maxOnBoard = 0)
{
    // The key is the name the element's format gives its list, such as bobbins or jellies. A
    // colour of 0 means that the level names none, and the painter then colours a tile whose level
    // needs one.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [row, col, level, color] : tiles)
        items.push_back({{"p", CellIndex(plain, row, col)}, {"l", level}, {"c", color}});
    return {block, version, nlohmann::json{{"maxTotal", maxTotal}, {"maxOnBoard", maxOnBoard}, {key, items}}.dump()};
}

// Leaves the page cap at its default of 0. The drop list test needs a cap of 1 and so calls
// ColoredBlock directly.
ElementBlock BobbinBlock(const PlainLevel& plain, int maxTotal, const std::vector<std::tuple<int, int, int, int>>& bobbins)
{
    return ColoredBlock(plain, "bobbin", 79, "bobbins", maxTotal, bobbins);
}

// A block of the element's newest version: (row, col, level) items.
ElementBlock LevelledBlock(const PlainLevel& plain, int mechId, int maxTotal, int maxOnBoard,
                           const std::vector<std::tuple<int, int, int>>& tiles, const nlohmann::json& extra = {})
{
    struct Format {
        const char* block;
        int version;
        const char* key;
    };
    // The last branch catches every other id, so a mech that is not a cookie, cup or coconut is
    // written as a film reel. Bobbins and jellies must go through ColoredBlock, which also writes
    // their colours.
    const Format format = mechId == MechId::COOKIE ? Format{"cookie", 55, "cookies"}
        : mechId == MechId::COFFEE                 ? Format{"coffee", 70, "cups"}
        : mechId == MechId::COCONUT                ? Format{"coconut", 84, "coconuts"}
                                                   : Format{"film-reel", 73, "reels"};
    // Starts as an array and not as a default json value, which would be null: the sub id test
    // passes no tiles and needs an empty list in the data.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [row, col, level] : tiles)
        items.push_back({{"p", CellIndex(plain, row, col)}, {"l", level}});
    nlohmann::json data{{"maxTotal", maxTotal}, {"maxOnBoard", maxOnBoard}, {format.key, items}};
    // Left out, extra is null, and update throws on anything that is not an object. Given, its
    // keys join the block and would replace those of the same name.
    if (extra.is_object())
        data.update(extra);
    return {format.block, format.version, data.dump()};
}

// The level of the element's tile in the cell, 0 when it holds none.
template <class TMech>
int LevelAt(PlainRound& round, GridCell pos)
{
    // The cast gives null for an empty cell and also for a tile of another kind, so 0 still means
    // that the element is gone after a simple tile has fallen into its place.
    const auto* tile = dynamic_cast<const typename TMech::TileType*>(CellAt(round, pos).fixedTile);
    return tile ? tile->level : 0;
}

class LevelledTileMechTest : public ::testing::Test {
protected:
    // The tests don't name it: as a fixture member it is built before the test body runs and
    // outlives every round the body creates.
    M3 engine;
};

// One element's answers to a weak and a strong hit, from level 2 down.
template <class TMech>
void ExpectHitRule(int mechId, const std::vector<int>& levelsAfterWeakHits, int removalLock, bool altMode = false)
{
    SCOPED_TRACE(::testing::Message() << "mech " << mechId << (altMode ? " in the alternative mode" : ""));
    const PlainLevel plain = LevelledBoard();
    const nlohmann::json extra = altMode ? nlohmann::json{{"altMode", 1}} : nlohmann::json{};
    // One tile against a goal of 5, so collecting it can't complete the goal. That matters for
    // coconuts, whose lock grows longer once their goal is complete.
    PlainRound round(ElementLevelText(plain, {LevelledBlock(plain, mechId, 5, 0, {{3, 1, 2}}, extra)},
                                      {{mechId, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<TMech>();
    const GridCell pos{3, 1};

    // A probe never damages.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(CellAt(round, pos)));
    EXPECT_EQ(LevelAt<TMech>(round, pos), 2);

    // Weak hits from level 2: the level after each, 0 once collected.
    for (const int expected : levelsAfterWeakHits) {
        HitCellOnce(round, pos, HitStrength::Weak);
        EXPECT_EQ(LevelAt<TMech>(round, pos), expected);
    }
    // Brings down whatever the weak hits left: a coconut still at 2 takes two strong hits, while a
    // cookie is already gone and the loop is skipped. Either way the goal counts one tile, not its
    // levels.
    while (LevelAt<TMech>(round, pos) > 0)
        HitCellOnce(round, pos, HitStrength::Strong);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_TRUE(mech.Tiles().empty());
    BoardCell& cell = CellAt(round, pos);
    EXPECT_GT(cell.tileFixLockCount, 0);
    // The lock is measured from the last hit. With 250 the cell is still locked after 240 ms and
    // free after 250.
    Advance(round, removalLock - 10);
    EXPECT_GT(cell.tileFixLockCount, 0) << "locked for " << removalLock << " ms";
    Advance(round, 10);
    EXPECT_EQ(cell.tileFixLockCount, 0);
}

TEST_F(LevelledTileMechTest, EachElementTakesItsOwnHitsAndLocksItsCellOnRemoval)
{
    // Cookies and cups: weak hits damage like strong ones.
    ExpectHitRule<CookieMech>(MechId::COOKIE, {1, 0}, 250);
    // A cup answers hits just as a cookie does in this scenario, but its cell stays locked for 600
    // ms instead of 250.
    ExpectHitRule<CoffeeMech>(MechId::COFFEE, {1, 0}, 600);
    // Coconuts ignore weak hits.
    ExpectHitRule<CoconutMech>(MechId::COCONUT, {2, 2}, 250);
    // Reels take a weak hit only on their last level, or at any level in the alternative mode.
    ExpectHitRule<FilmReelMech>(MechId::FILM_REEL, {2, 2}, 250);
    // The same reel that ignored two weak hits at level 2 now goes from 2 to 1 to 0 with them. The
    // setting reaches the level as altMode in the block's data.
    ExpectHitRule<FilmReelMech>(MechId::FILM_REEL, {1, 0}, 250, true);
}

TEST_F(LevelledTileMechTest, AReelOnItsLastLevelGoesOnAWeakHit)
{
    const PlainLevel plain = LevelledBoard();
    // Placed at level 1 because the shared scenario never tries this case: there weak hits leave
    // the reel at level 2, and strong ones finish it.
    PlainRound round(ElementLevelText(plain, {LevelledBlock(plain, MechId::FILM_REEL, 5, 0, {{3, 1, 1}})},
                                      {{MechId::FILM_REEL, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    HitCellOnce(round, {3, 1}, HitStrength::Weak);
    EXPECT_EQ(LevelAt<FilmReelMech>(round, {3, 1}), 0);
    EXPECT_EQ(round.Mech<FilmReelMech>().MainGoal()->Progress.CurrentCount, 1);
}

TEST_F(LevelledTileMechTest, ACoconutLocksLongerOnceItsGoalIsComplete)
{
    const PlainLevel plain = LevelledBoard();
    // Three coconuts, one hit from removal each, against a goal of 2, so that one of them is
    // removed after the goal is complete.
    PlainRound round(ElementLevelText(plain, {LevelledBlock(plain, MechId::COCONUT, 3, 0, {{3, 1, 1}, {3, 3, 1}, {1, 2, 1}})},
                                      {{MechId::COCONUT, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    // The lock is chosen before the removal counts: the completing one still has the short lock.
    const std::tuple<GridCell, int> removals[] = {{{3, 1}, 250}, {{3, 3}, 250}, {{1, 2}, 500}};
    // The order of the entries matters. The second removal takes the goal from 1 to 2 of 2 and
    // still locks for 250 ms; the third finds it complete and locks for 500. Each lock runs out
    // before the next hit is made.
    for (const auto& [pos, lock] : removals) {
        SCOPED_TRACE(::testing::Message() << pos.row << "," << pos.col);
        HitCellOnce(round, pos, HitStrength::Strong);
        BoardCell& cell = CellAt(round, pos);
        Advance(round, lock - 10);
        EXPECT_GT(cell.tileFixLockCount, 0);
        Advance(round, 10);
        EXPECT_EQ(cell.tileFixLockCount, 0);
    }
    EXPECT_TRUE(round.Mech<CoconutMech>().MainGoal()->IsComplete());
}

TEST_F(LevelledTileMechTest, ACookieStopsALinesWholeWaveProbesIncluded)
{
    const PlainLevel plain = LevelledBoard();
    for (const bool isHypo : {false, true}) {
        for (const int mechId : {MechId::COOKIE, MechId::COFFEE}) {
            SCOPED_TRACE(::testing::Message() << "mech " << mechId << (isHypo ? ", a probe" : ""));
            // A new round for each combination, since a real strong hit would leave the tile at
            // level 1 for the next one.
            PlainRound round(ElementLevelText(plain, {LevelledBlock(plain, mechId, 5, 0, {{3, 1, 2}})}, {{mechId, 0, 5}}));
            ASSERT_EQ(round.LoadCode(), 0);
            auto& hits = round.Mech<HitMech>();
            HitWaveHandle wave =
                HitWave::GetInstance(ApiOf(round), HitStrength::Strong, 0, hits.GenerateHitSourceId(), true, isHypo);
            hits.HitCell(CellAt(round, {3, 1}), *wave, nullptr);
            // The cookie stops the wave even when it is a probe, so a probe reaches no further
            // than the real hit would. The cup is the counterexample: it takes damage too, but
            // lets the wave pass.
            EXPECT_EQ(wave->IsStopped(), mechId == MechId::COOKIE);
        }
    }
}

TEST_F(LevelledTileMechTest, TheAccurateProgressCountsLevels)
{
    const PlainLevel plain = LevelledBoard();
    // A goal for every coconut the round can have: 10 of level 3 less what the placed ones lack.
    PlainRound round(ElementLevelText(plain, {LevelledBlock(plain, MechId::COCONUT, 10, 0, {{3, 1, 1}, {3, 3, 1}, {1, 2, 3}})},
                                      {{MechId::COCONUT, 0, 10}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<CoconutMech>();
    // There is a count in levels only when the goal covers the whole budget, here 10 of 10. The
    // full 30 levels less the 2, 2 and 0 that the placed coconuts lack make 26.
    ASSERT_TRUE(mech.AccurateMainGoalProgress().has_value());
    EXPECT_EQ(mech.AccurateMainGoalProgress()->TotalCount, 26);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 0);
    // From level 3 to 2 is one level of progress although nothing was collected. The level-1
    // coconut hit next adds one more as it is removed.
    HitCellOnce(round, {1, 2}, HitStrength::Strong);
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    // A generated level-1 coconut brings the two levels it lacks.
    mech.GetOwnTileGenerationSource(1)->CreateTile();
    // The total was fixed as if new coconuts came at level 3, so one that starts at 1 is credited
    // with its two missing levels at once: 2 + 2 = 4. Without that credit the count could never
    // reach 26.
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 4);

    // A goal short of the budget: the goal's own progress.
    PlainRound partial(ElementLevelText(plain, {LevelledBlock(plain, MechId::COOKIE, 10, 0, {{3, 1, 2}})},
                                        {{MechId::COOKIE, 0, 8}}));
    ASSERT_EQ(partial.LoadCode(), 0);
    auto& cookies = partial.Mech<CookieMech>();
    // With 8 wanted out of 10 it is not known which cookies will be collected, so there is no
    // count in levels and the round goal falls back to whole tiles.
    EXPECT_FALSE(cookies.AccurateMainGoalProgress().has_value());
    EXPECT_EQ(cookies.GetAccurateRoundGoalProgress(0)->TotalCount, 8);
}

TEST_F(LevelledTileMechTest, GenerationKeepsToTheBudgetAndThePage)
{
    struct Case {
        int maxTotal;
        int maxOnBoard;
        int allowedMore; // with creation checked; -1: as many as asked
        bool enabledUnchecked;
    };
    // Three cups are placed in each case. A total of 5 leaves two more, and a total of 0 leaves
    // none although three already stand there. In the third case the total would allow 17, so the
    // loop's own limit of 10 ends it.
    const Case cases[] = {
        {5, 0, 2, true},
        {0, 0, 0, true},   // a total of 0 is used up
        {20, -1, -1, true}, // no cap on the page
        {20, 3, 0, false},  // the page holds its three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maxTotal << " total, " << c.maxOnBoard << " on the page");
        const PlainLevel plain = LevelledBoard();
        PlainRound round(ElementLevelText(
            plain, {LevelledBlock(plain, MechId::COFFEE, c.maxTotal, c.maxOnBoard, {{3, 1, 1}, {3, 3, 2}, {1, 2, 3}})},
            {{MechId::COFFEE, 0, 3}}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<CoffeeMech>();
        TileGenerationSource& source = *mech.GetOwnTileGenerationSource(2);
        // Asked without the creation check, the source ignores the used-up total but still obeys
        // the page cap, which is why only the last case is refused.
        EXPECT_EQ(source.IsEnabledForGeneratorMech(false), c.enabledUnchecked);
        int made = 0;
        // The source is asked again before each cup, because every cup made uses up some of the
        // total. The cast to a reference throws if the source ever made another kind of tile.
        while (source.IsEnabledForGeneratorMech(true) && made < 10) {
            EXPECT_EQ(dynamic_cast<CoffeeCupTile&>(source.CreateTile()).level, 2);
            ++made;
        }
        EXPECT_EQ(made, c.allowedMore < 0 ? 10 : c.allowedMore);
    }
}

TEST_F(LevelledTileMechTest, GeneratorSubIdsNameLevels)
{
    const PlainLevel plain = LevelledBoard();
    // Nothing is placed, and a total of 9 is more than the few tiles created here, so the budget
    // plays no part in the results.
    PlainRound round(ElementLevelText(plain,
                                      {LevelledBlock(plain, MechId::COOKIE, 9, 0, {}),
                                       LevelledBlock(plain, MechId::FILM_REEL, 9, 0, {})},
                                      {{MechId::COOKIE, 0, 1}, {MechId::FILM_REEL, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& cookies = round.Mech<CookieMech>();
    // Every cookie sub id but 2 is the level-1 cookie.
    for (const auto& [subId, level] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{0, 1}})
        EXPECT_EQ(dynamic_cast<CookieTile&>(cookies.GetOwnTileGenerationSource(subId)->CreateTile()).level, level)
            << "sub id " << subId;
    // Reels are strict where cookies are lenient: a sub id is the level itself, from 1 to 3, and
    // one outside that range gives no source at all.
    auto& reels = round.Mech<FilmReelMech>();
    EXPECT_EQ(dynamic_cast<FilmReelTile&>(reels.GetOwnTileGenerationSource(3)->CreateTile()).level, 3);
    EXPECT_EQ(reels.GetOwnTileGenerationSource(0), nullptr);
    EXPECT_EQ(reels.GetOwnTileGenerationSource(4), nullptr);
}

TEST_F(LevelledTileMechTest, ASnapshotBringsBackLevelsAndCounts)
{
    const PlainLevel plain = LevelledBoard();
    // The goal equals the total of 3, so the count in levels exists and can be compared after the
    // load.
    PlainRound round(ElementLevelText(plain, {LevelledBlock(plain, MechId::COCONUT, 3, 0, {{3, 1, 3}, {3, 3, 1}})},
                                      {{MechId::COCONUT, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<CoconutMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    // The first coconut drops from 3 to 2 and the second is removed, so the load has both to raise
    // a level and to bring back a tile that is gone.
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    HitCellOnce(round, {3, 3}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // Made after the snapshot, so it must disappear again: two tiles and a creation count of 2
    // show that the load took it back out of both.
    mech.GetOwnTileGenerationSource(1)->CreateTile();

    levelRound.LoadState(*state);
    EXPECT_EQ(LevelAt<CoconutMech>(round, {3, 1}), 3);
    EXPECT_EQ(LevelAt<CoconutMech>(round, {3, 3}), 1);
    EXPECT_EQ(mech.Tiles().size(), 2u);
    EXPECT_EQ(mech.TileCreationProgress().CurrentCount, 2);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 0);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

TEST_F(LevelledTileMechTest, ABobbinMatchesUntilItsLastLevelThenAnyHitCollectsIt)
{
    const PlainLevel plain = LevelledBoard();
    // Colour 6 is on no other tile of the board: the bobbin lines up with nothing.
    PlainRound round(ElementLevelText(plain, {BobbinBlock(plain, 6, {{3, 1, 3, 6}, {3, 3, 1, 4}, {1, 2, 4, 0}})},
                                      {{MechId::BOBBIN, 0, 6}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BobbinMech>();
    // The reference stays good through the hits that only lower the level. Once the last hit has
    // collected the bobbin it must not be used, so the test turns to LevelAt there.
    const auto& bobbin = dynamic_cast<const BobbinTile&>(*CellAt(round, {3, 1}).fixedTile);
    EXPECT_TRUE(bobbin.isColorType);
    // Sub id 1 is the level-1 bobbin, and above it come six colours for each level: 1 + 6 * (level
    // - 2) + colour. Level 3 in colour 6 gives 1 + 6 + 6 = 13.
    EXPECT_EQ(mech.GetOwnTileSubId(bobbin), 6 + 6 + 1);
    // Level 1 never has a colour; a coloured level without one is the painter's.
    const Tile& first = *CellAt(round, {3, 3}).fixedTile;
    // The block gave this bobbin colour 4, but at level 1 it is dropped and the id reads 0.
    EXPECT_FALSE(first.isColorType);
    EXPECT_EQ(first.ColorId(), 0);
    EXPECT_EQ(mech.GetOwnTileSubId(first), 1);
    EXPECT_TRUE(CellAt(round, {1, 2}).fixedTile->hasColor);
    // A goal of every bobbin: 6 of level 4, less the levels the placed ones lack (1 and 3).
    ASSERT_TRUE(mech.AccurateMainGoalProgress().has_value());
    EXPECT_EQ(mech.AccurateMainGoalProgress()->TotalCount, 24 - 1 - 3);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 0);

    HitCellOnce(round, {3, 1}, HitStrength::Weak);
    EXPECT_EQ(bobbin.level, 3) << "a weak hit above level 1 does nothing";
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    EXPECT_EQ(bobbin.level, 2);
    EXPECT_TRUE(bobbin.hasColor);
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    // Reaching level 1 takes the colour away, so the bobbin can no longer be matched, while the id
    // is left as it was. A bobbin that was placed at level 1 has 0 there, so the id alone doesn't
    // tell whether a tile is coloured.
    EXPECT_EQ(bobbin.level, 1);
    EXPECT_FALSE(bobbin.isColorType);
    EXPECT_FALSE(bobbin.hasColor);
    EXPECT_EQ(bobbin.ColorId(), 6) << "the colour id stays";
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 2);

    // The strength that did nothing at level 3 collects the bobbin at level 1. The goal counts one
    // tile, where the count in levels had already reached 2.
    HitCellOnce(round, {3, 1}, HitStrength::Weak);
    EXPECT_EQ(LevelAt<BobbinMech>(round, {3, 1}), 0);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    BoardCell& cell = CellAt(round, {3, 1});
    Advance(round, 490);
    EXPECT_GT(cell.tileFixLockCount, 0);
    Advance(round, 10);
    EXPECT_EQ(cell.tileFixLockCount, 0);
}

TEST_F(LevelledTileMechTest, BobbinSourcesAndTheirCells)
{
    const PlainLevel plain = LevelledBoard();
    PlainRound round(ElementLevelText(plain, {BobbinBlock(plain, 20, {{3, 1, 2, 3}})}, {{MechId::BOBBIN, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<BobbinMech>();
    struct Case {
        int subId;
        int level;
        int colorId;
    };
    // Each sub id is turned into a tile and back. By the rule of six colours per level, 9 is 1 + 6
    // + 2, level 3 in colour 2, and 19 is 1 + 12 + 6, level 4 in colour 6.
    for (const Case& c : {Case{1, 1, 0}, Case{2, 2, 1}, Case{9, 3, 2}, Case{19, 4, 6}}) {
        SCOPED_TRACE(::testing::Message() << "sub id " << c.subId);
        auto& tile = dynamic_cast<BobbinTile&>(mech.GetOwnTileGenerationSource(c.subId)->CreateTile());
        EXPECT_EQ(tile.level, c.level);
        EXPECT_EQ(tile.ColorId(), c.colorId);
        EXPECT_EQ(mech.GetOwnTileSubId(tile), c.subId);
    }
    // The valid range ends at 1 + 3 * 6 = 19, so 0 and 20 lie just outside it and give no source.
    EXPECT_EQ(mech.GetOwnTileGenerationSource(0), nullptr);
    EXPECT_EQ(mech.GetOwnTileGenerationSource(20), nullptr);

    // Nothing spawns into a bobbin's cell, and the jets do not take bobbins for hindrances.
    EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(CellAt(round, {3, 1})));
    EXPECT_TRUE(mech.AllowsTileSpawnOrReplaceAtCell(CellAt(round, {3, 3})));
    EXPECT_EQ(dynamic_cast<IHinderingMech*>(&mech), nullptr);
}

// A smart drop list holds its bobbin, made at load and off the board, until
// the page has room for it: the bobbin counts on no page while it waits.
TEST_F(LevelledTileMechTest, ABobbinWaitingInASmartDropListDropsOnceThePageHasRoom)
{
    PlainLevel plain = LevelledBoard();
    // The sixth tile has weight 0 in both weight lists, so the weighted choice doesn't pick it. It
    // is also the one item in the drop list of the generator over column 4, which leaves that list
    // as its way onto the board.
    plain.generatorData = R"({"colors":[1,2,3,4,5],
        "tiles":[{"m":40,"t":1},{"m":40,"t":2},{"m":40,"t":3},{"m":40,"t":4},{"m":40,"t":5},{"m":112,"t":1}],
        "usuals":{"layouts":[{"p":0,"d":2},{"p":1,"d":2},{"p":2,"d":2},{"p":3,"d":2}],"props":{"w":[1,1,1,1,1,0]}},
        "customs":[{"l":{"p":4,"d":2},"p":{"w":[1,1,1,1,1,0],"d":{"f":2,"i":[{"t":{"m":112,"t":1}}]}}}]})";
    // A total of 2 covers the placed bobbin and the one in the list, and a page cap of 1 is filled
    // by the placed one. At level 1 a single weak hit is enough to collect it and free the page.
    PlainRound round(ElementLevelText(plain, {ColoredBlock(plain, "bobbin", 79, "bobbins", 2, {{3, 1, 1, 0}}, 1)},
                                      {{MechId::BOBBIN, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BobbinMech>();
    ASSERT_EQ(mech.Tiles().size(), 2u) << "the placed bobbin and the one the drop list made";
    EXPECT_FALSE(mech.Tiles()[1]->isOnBoard);

    // The page's one bobbin goes; tiles falling in behind it enter the page.
    HitCellOnce(round, {3, 1}, HitStrength::Weak);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_TRUE(mech.TestGenerationSourceIsEnabled(false)) << "the page has room";

    // A gap under the drop list's generator: the waiting bobbin comes.
    HitCellOnce(round, {5, 4}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // Still one tile in the mech's list: the waiting bobbin itself has moved onto the board, and
    // no second one was made.
    ASSERT_EQ(mech.Tiles().size(), 1u);
    EXPECT_TRUE(mech.Tiles()[0]->isOnBoard);
    EXPECT_NE(mech.Tiles()[0]->fixedCell, nullptr);
}

TEST_F(LevelledTileMechTest, AJellyOnItsLastLevelLeavesASimpleTileOfItsColour)
{
    const PlainLevel plain = LevelledBoard();
    PlainRound round(ElementLevelText(
        plain, {ColoredBlock(plain, "jelly", 64, "jellies", 4, {{3, 1, 2, 6}, {3, 3, 1, 0}})}, {{MechId::JELLY, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<JellyMech>();
    const auto& jelly = dynamic_cast<const JellyTile&>(*CellAt(round, {3, 1}).fixedTile);
    EXPECT_TRUE(jelly.isColorType);
    // With no colourless level to make room for, the rule is colour + 6 * (level - 1), so level 2
    // in colour 6 is 12.
    EXPECT_EQ(mech.GetOwnTileSubId(jelly), 6 + 6);
    EXPECT_TRUE(CellAt(round, {3, 3}).fixedTile->hasColor) << "the painter colours a jelly without colour";
    EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(CellAt(round, {3, 1})));

    HitCellOnce(round, {3, 1}, HitStrength::Weak, 2);
    EXPECT_EQ(jelly.level, 2) << "weak hits do nothing";
    // A jelly keeps its colour at level 1, unlike a bobbin, because the simple tile it leaves
    // behind needs it.
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    EXPECT_EQ(jelly.level, 1);
    EXPECT_TRUE(jelly.hasColor);
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    // Read from the cell again, since the jelly that stood there has been removed and its
    // reference must not be used any more.
    const Tile* simple = CellAt(round, {3, 1}).fixedTile;
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->ParentMech(), &round.Mech<SimpleTileMech>());
    EXPECT_EQ(simple->ColorId(), 6);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_EQ(mech.Tiles().size(), 1u);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 2) << "two levels of one jelly";

    // Sources: colour + colour count * (level - 1).
    auto& generated = dynamic_cast<JellyTile&>(mech.GetOwnTileGenerationSource(9)->CreateTile());
    EXPECT_EQ(generated.level, 2);
    EXPECT_EQ(generated.ColorId(), 3);
    EXPECT_EQ(mech.GetOwnTileGenerationSource(13), nullptr);
}

// The simple tile that takes a jelly's place enters the page while the
// jelly, already off it, is still listed: the page has room for one more.
TEST_F(LevelledTileMechTest, AJellyTurnedIntoASimpleTileLeavesRoomOnThePage)
{
    const PlainLevel plain = LevelledBoard();
    // Two of a total of 4 are used, so the budget is open and the page cap of 2 is what closes the
    // source at first.
    PlainRound round(ElementLevelText(plain,
                                      {ColoredBlock(plain, "jelly", 64, "jellies", 4, {{3, 1, 1, 6}, {3, 3, 1, 6}}, 2)},
                                      {{MechId::JELLY, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<JellyMech>();
    EXPECT_FALSE(mech.TestGenerationSourceIsEnabled(false)) << "two of two on the page";

    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // Makes sure that the replacement took place. Without it the room on the page could have come
    // from an ordinary removal, and the last check would prove nothing about this case.
    ASSERT_EQ(CellAt(round, {3, 1}).fixedTile->ParentMech(), &round.Mech<SimpleTileMech>());
    ASSERT_EQ(mech.Tiles().size(), 1u);
    EXPECT_TRUE(mech.TestGenerationSourceIsEnabled(false));
}

TEST_F(LevelledTileMechTest, ASimpleTilePageSwitchWaitsOnAJellyOfThatColour)
{
    const PlainLevel plain = LevelledBoard();
    PlainRound round(ElementLevelText(plain, {ColoredBlock(plain, "jelly", 64, "jellies", 1, {{3, 1, 1, 3}})},
                                      {{MechId::JELLY, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    // The question is asked through the interface, as another mech would ask it: may the page
    // change while tiles of this mech and sub id range can still be made here?
    auto& source = dynamic_cast<ITileGeneratingMech&>(round.Mech<JellyMech>());
    // The jelly's row on the current page only.
    const Norvellan::Match3Core::GridRect current(0, 0, 6, 5);
    const Norvellan::Match3Core::GridRect next(0, 0, 3, 5);
    // The jelly would leave a simple tile of colour 3 when removed, and the next page no longer
    // holds it. Switching now would lose that tile, so the jelly asks to wait.
    EXPECT_FALSE(
        source.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, next, SubIdRange{3, 1, 1}));
    // Colour 2 can't come from a jelly of colour 3, so there is nothing to wait for. The range
    // from 1 to 3 below does include its colour and is refused.
    EXPECT_TRUE(
        source.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, next, SubIdRange{2, 1, 1}));
    EXPECT_FALSE(
        source.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, next, SubIdRange{1, 3, 1}))
        << "colours 1 to 3";
    // A jelly turns into simple tiles and not into boxes, so the same sub id doesn't hold the
    // switch back for another mech.
    EXPECT_TRUE(source.AllowsProgressionPageSwitchByTileGeneration(MechId::BOX, current, next, SubIdRange{3, 1, 1}));
    // With the same area as the next page the jelly stays in play and can still leave its tile, so
    // even its own colour allows the switch.
    EXPECT_TRUE(
        source.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, current, SubIdRange{3, 1, 1}));
}

} // namespace

} // namespace LevelledTileMechTests
