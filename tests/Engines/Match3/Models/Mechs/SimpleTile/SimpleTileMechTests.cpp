/*
 * Checks simple tiles from the level text to their removal: reading the block in its versions,
 * filling the board at the start, goals by colour, hits and kills, and the questions other parts
 * of the round put to the mech. Tests that only need loaded data read it right after the load,
 * while those that hit tiles settle the round first. The kill tests hit cells through HitMech or
 * call KillTile on the API, then compare the mech's tile list with an expected copy. Listeners
 * subscribed to the mech see the kills as they happen.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMechListener.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockDataV44.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockDataV55.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/SimpleTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTile.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMechState.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace SimpleTileMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;

// Keeps ids and not pointers, so a recorded kill can still be compared after its tile has left the
// board.
class KillRecorder final : public ISimpleTileMechListener {
public:
    void OnKillTile(SimpleTile& tile) override { killed.push_back(tile.Id()); }
    std::vector<int> killed;
};

class SimpleTileMechTest : public ::testing::Test {
protected:
    // The round hands out its API by the base type. The reference cast throws std::bad_cast on a
    // mismatch and so never yields null.
    MechApi& Api(PlainRound& round) { return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()); }
    // A round of the level, loaded and come to rest.
    static std::unique_ptr<PlainRound> SettledRound(const PlainLevel& plain)
    {
        // The ASSERT macros return without a value and can't be used in a function that returns
        // one, so failures here are only recorded. Callers that must not go on with a bad round
        // check HasFailure() after the call.
        auto round = std::make_unique<PlainRound>(PlainLevelText(plain));
        EXPECT_EQ(round->LoadCode(), 0);
        EXPECT_TRUE(round->Settle());
        return round;
    }

    M3 engine;
};

TEST_F(SimpleTileMechTest, StartFillLeavesNoTileCellsAndDisabledCellsEmpty)
{
    PlainLevel plain;
    plain.board = {"3?.#.", "..-..", "....."};
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    // Taken straight after the load with no Settle before it, so it shows the start fill before
    // tiles have had time to travel far.
    const auto picture = round.Picture();
    EXPECT_EQ(picture[0][0], '3');
    EXPECT_NE(picture[0][1], '?') << "the painter coloured it";
    EXPECT_EQ(picture[0][3], '#');
    EXPECT_EQ(picture[1][2], '.');
    // Gravity starts with the round: the tile above the no-tile cell is
    // already on its way down, so count the mech's tiles.
    EXPECT_EQ(round.Mech<SimpleTileMech>().Tiles().size(), 13u);
}

TEST_F(SimpleTileMechTest, ALevelWithoutTheBlockFillsEveryEnabledCell)
{
    PlainLevel plain;
    plain.board = {"....", ".#..", "...."};
    // With no block there are neither drawn tiles nor no-tile cells, so the start fill has to
    // reach every enabled cell. A '.' or '?' left in the picture fails the check, as does a colour
    // outside the default 1 to 5.
    plain.withSimpleTileBlock = false;
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    for (const std::string& row : round.Picture())
        for (const char ch : row)
            EXPECT_TRUE(ch == '#' || (ch >= '1' && ch <= '5')) << row;
}

TEST_F(SimpleTileMechTest, BlockTilesKeepTheirColourOrStartColourless)
{
    PlainLevel plain;
    plain.board = {"...", "...", "..."};
    // The index p counts cells row by row on this board of width 3: p 4 is row 1, column 1, and p
    // 8 is row 2, column 2. A colour of 0 and one of -1 both read as no colour.
    plain.simpleTileData = R"({"tiles":[{"p":0,"c":3},{"p":1,"c":0},{"p":2,"c":-1},{"p":4}],"noTiles":[8]})";
    const auto importer = Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(PlainLevelText(plain), "t.json", 0);
    Level level;
    level.Import(*importer);
    const auto& data = level.GetMech<SimpleTileLevelMech>(MechId::SIMPLE_TILE);
    ASSERT_EQ(data.Tiles.size(), 4u);
    EXPECT_EQ(data.Tiles[0].ColorId, 3);
    EXPECT_EQ(data.Tiles[1].ColorId, std::nullopt);
    EXPECT_EQ(data.Tiles[2].ColorId, std::nullopt);
    EXPECT_EQ(data.Tiles[3].Pos, GridCell(1, 1));
    EXPECT_EQ(data.NoTilePoses, (std::vector<GridCell>{{2, 2}}));

    // Index 9 is one past the last cell of a board of 9, and 9 isn't accepted as a colour either.
    // Both are refused while the importer is created, before a Level is involved. The rest of the
    // level stays the same, so the block alone causes the exception.
    for (const char* bad : {R"({"noTiles":[9]})", R"({"tiles":[{"p":0,"c":9}]})"}) {
        plain.simpleTileData = bad;
        EXPECT_THROW(
            Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(PlainLevelText(plain), "t.json", 0),
            Norvellan::Match3Core::M3Exception)
            << bad;
    }
}

TEST_F(SimpleTileMechTest, BlockVersionsAskForTheVersionTheirContentNeeds)
{
    // An empty block asks for version 0. Once read, the answer depends on the content and not just
    // on the class: the V44 block needs only 20 for a noTiles list, but 44 as soon as it carries
    // goals.
    SimpleTileMechBlockDataV20 v20;
    SimpleTileMechBlockDataV44 v44;
    SimpleTileMechBlockDataV55 v55;
    EXPECT_EQ(v20.GetMinRequiredVersion(), 0);
    EXPECT_EQ(v44.GetMinRequiredVersion(), 0);
    EXPECT_EQ(v55.GetMinRequiredVersion(), 0);
    v20.ReadJsonText(R"({"goals":[{"id":1,"cnt":5,"clr":2}]})");
    v44.ReadJsonText(R"({"noTiles":[3]})");
    v55.ReadJsonText(R"({"tiles":[{"p":1,"c":2}],"goals":[{"cnt":5,"clr":2}]})");
    EXPECT_EQ(v20.GetMinRequiredVersion(), 20);
    EXPECT_EQ(v44.GetMinRequiredVersion(), 20);
    EXPECT_EQ(v55.GetMinRequiredVersion(), 55);
    // The goals in the text are dropped without an error, so the 55 above comes from the tiles.
    EXPECT_TRUE(v55.goals.empty()) << "version 55 has no goals";
    v44.ReadJsonText(R"({"goals":[{"cnt":5,"clr":2}]})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 44);
}

TEST_F(SimpleTileMechTest, OlderBlocksGiveTheColourGoalsOfLevelsWithoutAGoalBlock)
{
    PlainLevel plain;
    plain.board = {"....", "....", "...."};
    plain.withGoalBlock = false;
    // The goals have to come from a version 44 block, since a version 55 block doesn't read them.
    plain.simpleTileVersion = 44;
    plain.simpleTileData = R"({"goals":[{"cnt":12,"clr":4},{"cnt":7,"clr":2}]})";
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    const auto& goals = round.Mech<GoalMech>().RoundGoals();
    ASSERT_EQ(goals.size(), 2u);
    // The goal's SubId is the colour, and the goals keep the order of the block: colour 4 first,
    // then colour 2.
    EXPECT_EQ(goals[0]->SubId, 4);
    EXPECT_EQ(goals[0]->Progress.TotalCount, 12);
    EXPECT_EQ(goals[1]->SubId, 2);
    EXPECT_TRUE(round.Mech<SimpleTileMech>().HasMainGoal(2));
    // Colour 1 is the default goalColor of PlainLevel. With the goal block left out it makes no
    // goal, so just the colours of the older block have one.
    EXPECT_FALSE(round.Mech<SimpleTileMech>().HasMainGoal(1));
}

TEST_F(SimpleTileMechTest, OnlyARealStrongHitRemovesATileAndCountsItsColour)
{
    PlainLevel plain;
    plain.board = {"12121", "21212", "33445"};
    plain.goalColor = 3;
    plain.goalCount = 5;
    const auto settled = SettledRound(plain);
    ASSERT_FALSE(HasFailure());
    PlainRound& round = *settled;
    MechApi& api = Api(round);
    auto& hitMech = round.Mech<HitMech>();
    auto& simpleTiles = round.Mech<SimpleTileMech>();
    KillRecorder recorder;
    Engine::EventSubscription simpleTilesListening = simpleTiles.listeners.Subscribe(recorder);
    // The cell at (2,0) holds a 3, the goal colour, and no line of three on the drawn board
    // removes it before the hits.
    BoardCell& cell = *api.GetBoardCell({2, 0});
    Tile* yellow = cell.fixedTile;
    ASSERT_NE(yellow, nullptr);

    hitMech.HitOneCellOnly(cell, HitStrength::Weak, 3, hitMech.GenerateHitSourceId());
    {
        // This wave is strong but only a probe, so the tile must survive it and the goal must not
        // count it. The weak hit before it is real and must not remove the tile either.
        auto wave = HitWave::GetInstance(api, HitStrength::Strong, 3, hitMech.GenerateHitSourceId(), false, true);
        hitMech.HitCell(cell, *wave, nullptr);
    }
    EXPECT_EQ(cell.fixedTile, yellow) << "weak and probing hits change nothing";
    EXPECT_EQ(simpleTiles.GetMainGoal(3)->Progress.CurrentCount, 0);

    // The id and the time are read before the kill. Afterwards the tile pointer serves just for
    // comparing addresses and is not followed again.
    const int yellowId = yellow->Id();
    const int passed = round.Round().PassedTime();
    hitMech.HitOneCellOnly(cell, HitStrength::Strong, 0, hitMech.GenerateHitSourceId());
    EXPECT_EQ(cell.fixedTile, nullptr);
    EXPECT_EQ(recorder.killed, std::vector<int>{yellowId});
    EXPECT_EQ(simpleTiles.GetMainGoal(3)->Progress.CurrentCount, 1);
    // The kill leaves a fix lock on the cell, which keeps a new tile from being fixed there until
    // the lock time has run out.
    EXPECT_GT(cell.tileFixLockCount, 0);
    EXPECT_EQ(std::count(simpleTiles.Tiles().begin(), simpleTiles.Tiles().end(), yellow), 0);

    // The cell opens again once the 250 ms lock is gone, and is refilled.
    while (round.Round().PassedTime() < passed + SimpleTileMech::KILL_CELL_LOCK_TIME - 10)
        round.Round().Update(10);
    // The loop runs in steps of 10 ms and stops 10 ms short of the lock time: with 250 ms, 240
    // have passed and the cell must still be empty.
    EXPECT_EQ(cell.fixedTile, nullptr);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(cell.fixedTile, nullptr);

    // A tile of another colour counts for no goal.
    hitMech.HitOneCellOnly(*api.GetBoardCell({2, 4}), HitStrength::Strong, 0, hitMech.GenerateHitSourceId());
    // The count stays at 1 from the earlier kill of a 3.
    EXPECT_EQ(simpleTiles.GetMainGoal(3)->Progress.CurrentCount, 1);
    // Ends the listening before the last Settle, so kills during it no longer reach the recorder.
    simpleTilesListening.Reset();
    EXPECT_TRUE(round.Settle());
}

TEST_F(SimpleTileMechTest, KilledTilesLeaveTheListWhereverTheyStand)
{
    // A hit's kill removes its tile from where the hit found it, unless the
    // list moved in between: here the view's kill notice kills a tile listed
    // before it first.
    struct KillingListener final : public ISimpleTileMechListener {
        explicit KillingListener(MechApi& roundApi) : api(roundApi) {}
        void OnKillTile(SimpleTile& /*tile*/) override
        {
            // The field is cleared before the kill, not after it. The nested kill can call this
            // listener again, and by then it must find null, or it would try to kill the same tile
            // once more.
            if (Tile* first = std::exchange(alsoKill, nullptr))
                api.KillTile(*first, false);
        }
        MechApi& api;
        Tile* alsoKill = nullptr;
    };
    PlainLevel plain;
    plain.board = {"12121", "21212", "33445"};
    const auto settled = SettledRound(plain);
    ASSERT_FALSE(HasFailure());
    MechApi& api = Api(*settled);
    auto& simpleTiles = settled->Mech<SimpleTileMech>();
    // Declared after the round, so it is destroyed before it, and the API reference it holds stays
    // valid for its whole life.
    KillingListener listener(api);
    Engine::EventSubscription simpleTilesListening = simpleTiles.listeners.Subscribe(listener);
    const auto strongHit = [&](BoardCell& cell) {
        auto& hitMech = settled->Mech<HitMech>();
        hitMech.HitOneCellOnly(cell, HitStrength::Strong, 0, hitMech.GenerateHitSourceId());
    };
    // A copy of the list, from which the test takes the same tiles as the mech. Comparing the
    // vectors also compares their order, so a kill must leave the remaining tiles in sequence.
    std::vector<Tile*> expected = simpleTiles.Tiles();
    // The tile must still be in the list: find would otherwise return end(), and erasing that is
    // undefined behaviour.
    const auto forget = [&](const Tile* tile) { expected.erase(std::find(expected.begin(), expected.end(), tile)); };

    // No time is advanced between the hits, so nothing falls or refills, and the cells still hold
    // the tiles they had at rest.
    for (const GridCell pos : {GridCell(2, 4), GridCell(1, 2), GridCell(0, 1)}) {
        BoardCell& cell = *api.GetBoardCell(pos);
        Tile* hitTile = cell.fixedTile;
        ASSERT_NE(hitTile, nullptr);
        // Only the second hit, in row 1, has the listener kill the front tile. That moves every
        // later tile one place forward, so a hit tile found at index 7 stands at 6 when its own
        // removal comes. From 15 tiles the list goes to 14, then 12, then 11.
        listener.alsoKill = pos.row == 1 ? simpleTiles.Tiles().front() : nullptr;
        if (listener.alsoKill) {
            ASSERT_NE(listener.alsoKill, hitTile);
            forget(listener.alsoKill);
        }
        forget(hitTile);
        strongHit(cell);
        EXPECT_EQ(cell.fixedTile, nullptr);
        EXPECT_EQ(simpleTiles.Tiles(), expected) << pos.ToString();
    }
    // A kill from elsewhere finds its tile without a hit before it.
    Tile* last = simpleTiles.Tiles().back();
    forget(last);
    api.KillTile(*last, false);
    EXPECT_EQ(simpleTiles.Tiles(), expected);
    simpleTilesListening.Reset();
}

TEST_F(SimpleTileMechTest, KillsFindTheirTileInAListLoadedInAnyOrder)
{
    // The list is in the order tiles were made unless a snapshot lists them
    // otherwise; a kill takes its own tile out either way.
    using Order = void (*)(std::vector<Norvellan::Match3Core::BaseTileState*>&);
    // Each entry changes the order of the saved tile states in place, through the reference it
    // gets. The lambdas capture nothing, which is what lets them convert to the plain function
    // pointer type.
    const std::pair<const char*, Order> orders[] = {
        {"as made", [](std::vector<Norvellan::Match3Core::BaseTileState*>&) {}},
        {"reversed", [](std::vector<Norvellan::Match3Core::BaseTileState*>& tiles) {
             std::reverse(tiles.begin(), tiles.end());
         }},
        {"every second one first", [](std::vector<Norvellan::Match3Core::BaseTileState*>& tiles) {
             std::vector<Norvellan::Match3Core::BaseTileState*> reordered;
             // Takes the odd indices first and then the even ones: five tiles 0 1 2 3 4 become 1 3
             // 0 2 4. Neither end of the list then stays in its usual order.
             for (std::size_t start : {1u, 0u})
                 for (std::size_t i = start; i < tiles.size(); i += 2)
                     reordered.push_back(tiles[i]);
             tiles = reordered;
         }},
    };
    for (const auto& [name, order] : orders) {
        SCOPED_TRACE(name);
        PlainLevel plain;
        plain.board = {"12121", "21212", "33445"};
        const auto settled = SettledRound(plain);
        // HasFailure covers the whole test so far, so a failed check for an earlier order also
        // ends the test here.
        ASSERT_FALSE(HasFailure());
        auto state = settled->Round().CreateState();
        settled->Round().SaveState(*state);
        // The snapshot holds one state for each of many mechs behind a common base. The cast gives
        // null for those of other mechs, so only the simple tiles are reordered.
        for (const auto& mechState : state->mechs)
            if (auto* simpleState = dynamic_cast<SimpleTileMechState*>(mechState.get()))
                order(simpleState->tiles);
        settled->Round().LoadState(*state);

        MechApi& api = Api(*settled);
        auto& simpleTiles = settled->Mech<SimpleTileMech>();
        // Read after LoadState, so the pointers and their order are those of the loaded list and
        // not of the round before it.
        std::vector<Tile*> expected = simpleTiles.Tiles();
        ASSERT_EQ(expected.size(), 15u);
        auto& hitMech = settled->Mech<HitMech>();
        // The four tiles come from different places on the board, so the kills strike different
        // parts of each order. As no time passes between them, refills can't add tiles to the
        // list.
        for (const GridCell pos : {GridCell(0, 0), GridCell(2, 4), GridCell(1, 2), GridCell(0, 3)}) {
            Tile* hitTile = api.GetBoardCell(pos)->fixedTile;
            ASSERT_NE(hitTile, nullptr);
            expected.erase(std::find(expected.begin(), expected.end(), hitTile));
            hitMech.HitOneCellOnly(*api.GetBoardCell(pos), HitStrength::Strong, 0, hitMech.GenerateHitSourceId());
            EXPECT_EQ(simpleTiles.Tiles(), expected) << pos.ToString();
        }
    }
}

TEST_F(SimpleTileMechTest, TilesOfAColourTheGeneratorsDoNotMakeHoldThePage)
{
    PlainLevel plain;
    plain.board = {"1....", ".....", "....."};
    // The generators make no red, so the red drawn at (0,0) is the one tile on the board that can
    // still count for the goal.
    plain.colors = {2, 3, 4, 5};
    plain.goalColor = 1;
    plain.goalCount = 10;
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& simpleTiles = round.Mech<SimpleTileMech>();
    const std::vector<Goal*> goals = round.Mech<GoalMech>().RoundGoals();
    const GridRect current(0, 0, 9, 11);
    const GridRect next(9, 0, 9, 11);
    // While that red is on the current page, leaving would lose its part of the goal, so the
    // switch is refused. Once it is killed the switch is allowed, although the goal asks for 10
    // reds and is far from done.
    EXPECT_FALSE(simpleTiles.AllowsProgressionPageSwitchByOwnRoundGoals(goals, current, next));
    Tile* red = Api(round).GetBoardCell({0, 0})->fixedTile;
    Api(round).KillTile(*red, false);
    EXPECT_TRUE(simpleTiles.AllowsProgressionPageSwitchByOwnRoundGoals(goals, current, next));
    EXPECT_TRUE(simpleTiles.SupportsBubbleSpawnOnTile(*Api(round).GetBoardCell({0, 1})->fixedTile));
    // Sources exist by colour number: 0 and 7 fall outside the range and give null. Colour 6 has a
    // source even though this level's generators use just 2 to 5.
    EXPECT_EQ(simpleTiles.GetOwnTileGenerationSource(0), nullptr);
    EXPECT_EQ(simpleTiles.GetOwnTileGenerationSource(7), nullptr);
    EXPECT_NE(simpleTiles.GetOwnTileGenerationSource(6), nullptr);
}

TEST_F(SimpleTileMechTest, TheGoalTargetIsTheFirstVisibleTileOfTheColour)
{
    PlainLevel plain;
    plain.board = {"12121", "21212", "12125"};
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& simpleTiles = round.Mech<SimpleTileMech>();
    // The last cell of the board holds the only 5, so the answer doesn't depend on the search
    // order. The goal is on colour 1, which shows that the lookup needs no goal on the colour
    // asked for. Colour 6 has no tile here and gives null.
    EXPECT_EQ(simpleTiles.TryGetTargetCellForGoalCompletionByStrongHit(5), Api(round).GetBoardCell({2, 4}));
    EXPECT_EQ(simpleTiles.TryGetTargetCellForGoalCompletionByStrongHit(6), nullptr);
    const auto progress = simpleTiles.GetAccurateRoundGoalProgress(1);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->TotalCount, 10);
    // A colour without a goal gives no value at all, rather than a progress of zero.
    EXPECT_FALSE(simpleTiles.GetAccurateRoundGoalProgress(2).has_value());
}

} // namespace

} // namespace SimpleTileMechTests
