/*
 * Checks how level blocks that ask for used boosters turn into counting goals, and how those goals
 * behave in play. The import cases join a board without goals and some extra blocks into one level
 * text, import it and compare the goal records. The play cases load such a level into a
 * PlainRound, settle it, set a booster off by swap or double tap, settle again and read the
 * progress. The jet case instead passes each round goal to the mech with a marker that records
 * which cells it would aim at.
 */
#include "../ColorBomb/ColorBombRoundKit.h"

#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/Levels/Importers/Json/BoostTileGoalMechBlockData.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BoostTileGoalMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::ColorBombKit;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::M3Exception;

using Record = GoalLevelMech::Goal;

// The four reds and the colour bomb at (2, 2) of the colour bomb tests; the
// level's goals come only from the extra blocks.
PlainLevel BoardWithoutGoals()
{
    PlainLevel plain;
    plain.board = {
        "13232",
        "45154",
        "23-12",
        "45454",
        "23231",
    };
    plain.withGoalBlock = false;
    return plain;
}

// The goals text is pasted in unparsed, so it has to be a complete JSON array, brackets included.
ExtraBlock GoalBlock(int version, const std::string& goals)
{
    return {"boost-tile-goal", version, R"({"goals":)" + goals + "}"};
}

// The arguments run the other way round from the JSON: {"cnt":3,"m":43} is expected as
// Counting(43, 3).
Record Counting(int subId, int count)
{
    return Record{MechId::GOAL, 0, MechId::BOOST_TILE_GOAL, count, subId, GoalMode::Count};
}

class BoostTileGoalTest : public ::testing::Test {
protected:
    // Stops at the level data and builds no round, so it shows the records as imported, in their
    // stored order. An exception from the factory or from Import passes through to the caller.
    std::vector<Record> ImportGoals(const std::vector<ExtraBlock>& extras)
    {
        const auto importer = Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(
            LevelText(BoardWithoutGoals(), extras), "goals.json", 0);
        Level level;
        level.Import(*importer);
        return level.GetMech<GoalLevelMech>(false)->Goals;
    }

    M3 engine;
};

// The first two cases differ only in their ids (7 and 1 against 70 and -4) and expect equal
// records, so an id affects neither the content nor the order of the goals. In "v44 after simple
// tile" the booster block comes first in the level, yet the simple tile goal is expected first:
// the order between providers does not follow the block order. Version 55 yields nothing even when
// its data has a goals list.
TEST_F(BoostTileGoalTest, OlderBlocksGiveCountingGoalsInOrderAfterLowerMechIds)
{
    struct Case {
        const char* name;
        std::vector<ExtraBlock> blocks;
        std::vector<Record> goals;
    };
    const ExtraBlock simpleTileGoals{"simple-tile", 44, R"({"goals":[{"cnt":9,"clr":2}]})"};
    const Case cases[] = {
        {"v38", {GoalBlock(38, R"([{"id":7,"cnt":3,"m":43},{"id":1,"cnt":5,"m":0}])")},
         {Counting(43, 3), Counting(0, 5)}},
        {"v38 other ids", {GoalBlock(38, R"([{"id":70,"cnt":3,"m":43},{"id":-4,"cnt":5,"m":0}])")},
         {Counting(43, 3), Counting(0, 5)}},
        {"v44", {GoalBlock(44, R"([{"cnt":2,"m":44},{"cnt":6,"m":41}])")}, {Counting(44, 2), Counting(41, 6)}},
        {"v44 after simple tile", {GoalBlock(44, R"([{"cnt":2,"m":42}])"), simpleTileGoals},
         {Record{MechId::GOAL, 0, MechId::SIMPLE_TILE, 9, 2, GoalMode::Count}, Counting(42, 2)}},
        {"v55 has none", {{"boost-tile-goal", 55, R"({"goals":[{"cnt":2,"m":44}]})"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportGoals(c.blocks), c.goals) << c.name;

    // Version 39 lies between the supported 38 and 44 and is still refused, so versions are
    // matched exactly and not rounded down. A try block is used because the message is compared as
    // well as the type.
    try {
        ImportGoals({GoalBlock(39, "[]")});
        FAIL() << "version 39 imported";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Can't create importer for block: boost-tile-goal, for version: 39");
    }
}

TEST(BoostTileGoalBlockDataTest, EachVersionNeedsItself)
{
    EXPECT_EQ(BoostTileGoalMechBlockDataV38().GetMinRequiredVersion(), 38);
    EXPECT_EQ(BoostTileGoalMechBlockDataV44().GetMinRequiredVersion(), 44);
    EXPECT_EQ(BoostTileGoalMechBlockDataV55().GetMinRequiredVersion(), 55);
    // The id in this text is dropped without an error and the field keeps its 0, while a cnt of
    // the wrong JSON type throws.
    BoostTileGoalMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goals":[{"id":3,"cnt":4,"m":43}]})");
    ASSERT_EQ(v44.goals.size(), 1u);
    EXPECT_EQ(v44.goals[0].id, 0) << "version 44 has no ids";
    EXPECT_EQ(v44.goals[0].cnt, 4);
    EXPECT_THROW(v44.ReadJsonText(R"({"goals":[{"cnt":"four"}]})"), std::exception);
}

// The counts follow the order of the goals in the block: sub id 43, then 0, then 44. A jet moves
// the first two, a line only the middle one, and a colour bomb the last two, so sub id 0 takes a
// use of each of these boosters and the other ids just their own.
TEST_F(BoostTileGoalTest, AUsedBoosterCountsForItsOwnGoalAndForAnyBooster)
{
    struct Case {
        const char* name;
        ExtraBlock booster;
        bool swap;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"double-tapped jet", {"jet", 20, R"({"tiles":[12]})"}, false, {1, 1, 0}},
        {"double-tapped line", {"line", 20, R"({"tiles":[{"p":12,"o":1}]})"}, false, {0, 1, 0}},
        {"colour bomb swapped with a red", ColorBombBlock({12}), true, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each booster block names cell 12, which is row 2, column 2 on this board of width 5: the
        // gap left in the picture.
        PlainRound round(LevelText(BoardWithoutGoals(), {c.booster, GoalBlock(38, R"([
            {"id":1,"cnt":3,"m":43},{"id":2,"cnt":5,"m":0},{"id":3,"cnt":1,"m":44}])")}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        auto& goalMech = round.Mech<GoalMech>();
        // A colour bomb needs a coloured partner to go off, here the red at (2, 3); the jet and
        // the line react to the double tap alone.
        if (c.swap)
            ASSERT_TRUE(round.Round().TryTriggerInputAction(
                std::make_shared<NearbyPosAction>(GridCell(2, 2), GridCell(2, 3))));
        else
            ASSERT_TRUE(round.Mech<InputMech>().TryTriggerBoostTriggerAction(GridCell(2, 2)));
        ASSERT_TRUE(round.Settle());
        std::vector<int> counts;
        for (const Goal* goal : goalMech.RoundGoals())
            counts.push_back(goal->Progress.CurrentCount);
        EXPECT_EQ(counts, c.counts);

        auto& mech = round.Mech<BoostTileGoalMech>();
        const std::optional<Norvellan::Match3Core::M3CountRelation> jets = mech.GetAccurateRoundGoalProgress(MechId::JET);
        ASSERT_TRUE(jets.has_value());
        EXPECT_EQ(jets->CurrentCount, c.counts[0]);
        EXPECT_EQ(jets->TotalCount, 3);
        // No goal here has the bomb's own id. The goal for sub id 0 does not stand in for it, so
        // the answer is an empty optional and not 0 of 5.
        EXPECT_FALSE(mech.GetAccurateRoundGoalProgress(MechId::BOMB).has_value());
    }
}

// Here the records come from the general goal block, which names provider 78 and sub id 44 itself.
// The wanted count is 1, so a single colour bomb swap has to complete the goal.
TEST_F(BoostTileGoalTest, TheGoalBlockMayNameTheProviderOnceTheOwnBlockIsEmpty)
{
    PlainRound round(LevelText(BoardWithoutGoals(),
                               {ColorBombBlock({12}), {"boost-tile-goal", 55, "{}"},
                                {"goal", 81, R"({"goals":[{"dmi":20,"smi":40,"c":9,"si":1},
                                                          {"dmi":20,"smi":78,"c":1,"si":44}]})"}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(2, 2), GridCell(2, 3))));
    ASSERT_TRUE(round.Settle());
    const Goal* bombGoal = round.Mech<GoalMech>().FindRoundGoal(round.Mech<BoostTileGoalMech>(), MechId::COLOR_BOMB);
    ASSERT_NE(bombGoal, nullptr);
    EXPECT_TRUE(bombGoal->IsComplete());
}

// Marks and timeouts go into one list in call order, so an expected empty list also proves that no
// timeout was added. Priority changes are accepted and not recorded.
class RecordingMarker final : public IJetHitCellMarker {
public:
    void MarkHitCell(BoardCell& cell, int hitCount) override
    {
        marks.push_back(cell.ToString() + "x" + std::to_string(hitCount));
    }
    void AddTimeout(int timeout) override { marks.push_back("wait " + std::to_string(timeout)); }
    IJetHitCellMarker& MarkerForSearch() override { return *search; }
    void IncrementPriority(int) override {}
    void DecrementPriority(int) override {}
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }

    std::vector<std::string> marks;
    // Non-owning. It points at the marker itself by default, so marks made through MarkerForSearch
    // land in the same list as direct ones.
    IJetHitCellMarker* search = this;
};

TEST_F(BoostTileGoalTest, JetsAimAtTheWantedBoostersButNeverAtAColourBomb)
{
    PlainLevel plain = BoardWithoutGoals();
    // Frees cell 0 for the line booster placed there by the extra block.
    plain.board[0][0] = '-';
    PlainRound round(LevelText(plain, {ColorBombBlock({12}), {"line", 20, R"({"tiles":[{"p":0,"o":1}]})"},
                                       GoalBlock(44, R"([{"cnt":1,"m":41},{"cnt":1,"m":44},{"cnt":1,"m":0},
                                                         {"cnt":1,"m":42}])")}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BoostTileGoalMech>();
    const std::string lineCell = Cell(round, 0, 0).ToString();
    // One entry per goal, in the order of the goal block. The goal for sub id 0 marks the line's
    // cell but not the colour bomb's, although both boosters are on the board. The last goal finds
    // nothing because the level has no bomb.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {MechId::LINE, {lineCell + "x1"}},
        {MechId::COLOR_BOMB, {}},
        {0, {lineCell + "x1"}},
        {MechId::BOMB, {}},
    };
    const std::vector<Goal*>& goals = round.Mech<GoalMech>().RoundGoals();
    ASSERT_EQ(goals.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Stops the test if the round ever orders its goals differently, since the expected marks
        // are paired with the goals by index.
        ASSERT_EQ(goals[i]->SubId, cases[i].first);
        RecordingMarker marker;
        mech.MarkJetHitCellsForOwnGoals(marker, *goals[i]);
        EXPECT_EQ(marker.marks, cases[i].second) << "sub id " << cases[i].first;
    }
}

} // namespace

} // namespace BoostTileGoalMechTests
