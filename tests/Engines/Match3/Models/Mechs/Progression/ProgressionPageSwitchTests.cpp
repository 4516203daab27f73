#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Key/KeyMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMechListener.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include <gtest/gtest.h>

namespace ProgressionPageSwitchTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Each call with the round time, the input lock count and the page then.
class SwitchRecorder final : public IProgressionMechListener {
public:
    struct Call {
        std::string name;
        int time;
        int inputLocks;
        int page;
    };

    SwitchRecorder(PlainRound& round) : _round(round) {}

    void OnPageSwitchingTryStart() override { Record("TryStart"); }
    void OnPageSwitchingStart() override { Record("Start"); }
    void OnPageSwitchingFinish() override { Record("Finish"); }
    void OnPageSwitchingTryFinish() override { Record("TryFinish"); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }

    std::vector<Call> calls;

private:
    void Record(const std::string& name)
    {
        calls.push_back({name, _round.Round().PassedTime(), _round.Mech<InputMech>().InputLockCount(),
                         _round.Mech<ProgressionMech>().CurrentPageIndex()});
    }

    PlainRound& _round;
};

// A 12 x 5 board played as two pages: rows 0-8, then rows 3-11; rows 0-2
// are left behind by the switch.
PlainLevel TwoPageLevel()
{
    PlainLevel plain;
    plain.board.assign(12, ".....");
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    return plain;
}

class ProgressionPageSwitchTest : public ::testing::Test {
protected:
    static MechApi& Api(PlainRound& round) { return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()); }

    // Puts a new key of the round in place of the cell's tile.
    static void PlaceKey(PlainRound& round, GridCell pos)
    {
        MechApi& api = Api(round);
        BoardCell& cell = *api.GetBoardCell(pos);
        api.AddCellLock(cell);
        if (cell.fixedTile)
            api.KillTile(*cell.fixedTile, true);
        Tile& key = round.Mech<KeyMech>().CreateTile();
        api.AddTileOnBoard(key);
        api.FixTileInCell(key, cell, false);
        api.RemoveCellLock(cell);
    }

    M3 engine;
};

// The key starts on the rows the switch leaves behind, over an empty column,
// and falls into its receiver; only then may the board leave the page.
TEST_F(ProgressionPageSwitchTest, ACollectedKeyReleasesThePageAndTheSwitchRunsItsTwoPhases)
{
    PlainLevel plain = TwoPageLevel();
    for (int row = 1; row <= 8; ++row)
        plain.board[static_cast<std::size_t>(row)] = "..-..";
    GuidableBlock keys;
    keys.maxTotal = 1;
    keys.tiles = {{0, 2}};
    keys.receivers = {{8, 2}};
    PlainRound round(GuidableLevelText(plain, {keys}, {{MechId::KEY, 0, 1}, {MechId::SIMPLE_TILE, 1, 500}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& progression = round.Mech<ProgressionMech>();
    auto& keyMech = round.Mech<KeyMech>();
    SwitchRecorder recorder(round);
    Engine::EventSubscription progressionListening = progression.listeners.Subscribe(recorder);
    EXPECT_FALSE(progression.SwitchingTryInProgress()) << "the key holds the board on its page";

    // The goal shows the key closing in on its exit before it is collected.
    std::vector<int> progress;
    while (recorder.calls.size() < 4 && round.Round().PassedTime() < 30000) {
        if (!keyMech.Tiles().empty())
            progress.push_back(keyMech.GetAccurateRoundGoalProgress(0)->CurrentCount);
        round.Round().Update(10);
    }
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"TryStart", "Start", "TryFinish", "Finish"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), progress.back());
    EXPECT_EQ(keyMech.GetAccurateRoundGoalProgress(0)->CurrentCount, 8);
    EXPECT_EQ(keyMech.GetAccurateRoundGoalProgress(0)->TotalCount, 8);
    EXPECT_TRUE(keyMech.MainGoal()->IsComplete());

    const auto& calls = recorder.calls;
    EXPECT_GE(calls[1].time - calls[0].time, ProgressionMech::MIN_TIME_BEFORE_PAGE_LEAVING);
    EXPECT_EQ(calls[2].time - calls[1].time, ProgressionMech::PAGE_SWITCHING_TIME);
    EXPECT_EQ(calls[3].time, calls[2].time);
    EXPECT_EQ(calls[0].inputLocks, 0);
    EXPECT_EQ(calls[1].inputLocks, 1);
    EXPECT_EQ(calls[3].inputLocks, 1) << "the lock goes only after the page has changed";
    EXPECT_EQ(calls[2].page, 0);
    EXPECT_EQ(calls[3].page, 1);
    EXPECT_EQ(round.Mech<InputMech>().InputLockCount(), 0);
    EXPECT_FALSE(progression.SwitchingTryInProgress());

    MechApi& api = Api(round);
    EXPECT_TRUE(api.ActivePageBoardCells().Contains(api.GetBoardCell({11, 0})));
    EXPECT_FALSE(api.ActivePageBoardCells().Contains(api.GetBoardCell({2, 0})));
    EXPECT_EQ(progression.CurrentBoardArea(), Norvellan::Match3Core::GridRect(3, 0, 9, 5));

    // The last page never switches again.
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(recorder.calls.size(), 4u);
}

// A key on the shared rows lets the try start at once; a key put on the
// leaving rows before the board comes to rest withdraws the permission.
TEST_F(ProgressionPageSwitchTest, PermissionWithdrawnBeforeTheStableMomentAbandonsTheTry)
{
    GuidableBlock keys;
    keys.maxTotal = 3;
    keys.tiles = {{5, 2}};
    keys.receivers = {{11, 4}};
    PlainRound round(GuidableLevelText(TwoPageLevel(), {keys}, {{MechId::KEY, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& progression = round.Mech<ProgressionMech>();
    ASSERT_TRUE(progression.SwitchingTryInProgress()) << "the try starts with the round";
    SwitchRecorder recorder(round);
    Engine::EventSubscription progressionListening = progression.listeners.Subscribe(recorder);

    PlaceKey(round, {1, 2});
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"TryFinish"}));
    EXPECT_GE(recorder.calls[0].time, ProgressionMech::MIN_TIME_BEFORE_PAGE_LEAVING);
    EXPECT_EQ(recorder.calls[0].inputLocks, 0);
    EXPECT_FALSE(progression.SwitchingTryInProgress());
    EXPECT_EQ(progression.CurrentPageIndex(), 0);
    EXPECT_EQ(round.Mech<InputMech>().InputLockCount(), 0);
    // Later rests try again, and the key still holds the page.
    round.Round().Update(5000);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(progression.CurrentPageIndex(), 0);
}

} // namespace

} // namespace ProgressionPageSwitchTests
