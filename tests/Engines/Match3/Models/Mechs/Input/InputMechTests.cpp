/*
 * Drives the input rules of a round by triggering actions and checking the returned bool, the
 * action log and what the fake mechs recorded. An accepted action is logged with the round's time;
 * a refused one leaves the log as it was. The fixture loads one round per test, and a derived
 * fixture allows debug actions; tests that need other options or an extra mech build their own
 * round. The replay test records a round by hand and feeds its encoded text to a second one, which
 * must end the same.
 */
#include "InputRulesKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnyKeyAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ContinueMagicTimeAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgChangeTurnsAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEdgeHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEmptyTurnAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgJetAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgLoseAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ExitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostFirstCellAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/MaulBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipTutorialAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/TutorialNextStepAction.h"
#include "Engines/Match3/Models/Mechs/Input/IInputListenMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

namespace InputMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::BaseInputAction;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridEdge;
using Norvellan::Match3Core::M3Exception;

// Carries whatever id a test gives it and has no parameters, so writing it cannot fail and the id
// alone decides what happens.
class UnknownAction final : public BaseInputAction {
public:
    explicit UnknownAction(int id) : BaseInputAction(id) {}
    std::string PerformToString() const override { return "unknown"; }
    void WriteParamsWithWriter(Norvellan::Match3Core::BaseReplayDataWriter&) const override {}
    void ReadParamsWithReader(Norvellan::Match3Core::BaseReplayDataReader&) override {}
};

class InputMechTest : public ::testing::Test {
protected:
    // The fatal ASSERT macros of gtest cannot be used in a constructor, so a failed load is
    // reported here while the test body still runs.
    InputMechTest() { EXPECT_EQ(rules.LoadCode(), 0); }

    bool Trigger(std::shared_ptr<BaseInputAction> action) { return rules.Round().TryTriggerInputAction(std::move(action)); }

    InputRulesRound rules;
};

TEST_F(InputMechTest, InputLockLetsOnlySkipProlongAnswerAndMagicTimeContinueThrough)
{
    rules.PutBoard({"12", "21"});
    rules.Input().AddLockCount();
    EXPECT_FALSE(rules.Input().IsInputEnabled());

    EXPECT_FALSE(rules.Input().TryTriggerNearbyPosAction({0, 0}, {0, 1}));
    EXPECT_FALSE(Trigger(std::make_shared<ExitAction>()));
    EXPECT_FALSE(Trigger(std::make_shared<AnyKeyAction>()));
    EXPECT_FALSE(Trigger(std::make_shared<HammerBoostAction>(GridCell(0, 0))));
    // Even an unknown id is refused before it could fault.
    EXPECT_FALSE(Trigger(std::make_shared<UnknownAction>(14)));
    EXPECT_EQ(rules.LogSize(), 0u);
    // The refused swap must not have started either: the swap mech is still at rest.
    EXPECT_TRUE(rules.Swap().IsStable());
    EXPECT_FALSE(rules.Input().TestPosIsGoodForSomeAction({0, 0}));

    EXPECT_TRUE(Trigger(std::make_shared<SkipAction>()));
    EXPECT_TRUE(Trigger(std::make_shared<AnswerProlongAction>(true, std::vector{StartAndFailBoostsType::Moves})));
    EXPECT_TRUE(Trigger(std::make_shared<ContinueMagicTimeAction>()));
    // Three accepted actions make three entries; the five refused ones above add none.
    ASSERT_EQ(rules.LogSize(), 3u);
    EXPECT_EQ(rules.Fake<FakeMagicTimeMech>(MechId::MAGIC_TIME).ends, 1);
    const auto& answers = rules.Fake<FakeFailProlongMech>(MechId::FAIL_PROLONG).answers;
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_EQ(answers[0].second, std::vector{StartAndFailBoostsType::Moves});
}

TEST_F(InputMechTest, LockIsACounterThatNeverGoesNegative)
{
    // Removing from zero leaves zero, so a surplus removal does not cancel a later lock. The count
    // then runs 1, 2, 1, 0, and input comes back only at 0.
    rules.Input().RemoveLockCount();
    EXPECT_EQ(rules.Input().InputLockCount(), 0);
    rules.Input().AddLockCount();
    rules.Input().AddLockCount();
    rules.Input().RemoveLockCount();
    EXPECT_FALSE(rules.Input().IsInputEnabled());
    rules.Input().RemoveLockCount();
    EXPECT_TRUE(rules.Input().IsInputEnabled());
}

TEST_F(InputMechTest, LogKeepsExecutedActionsWithTheirTimes)
{
    rules.PutBoard({"12", "21"});
    // Log times are the round's own time, the sum of its updates: 40 for the key, then 40 + 25 =
    // 65 for the swap.
    rules.Round().Update(40);
    EXPECT_TRUE(Trigger(std::make_shared<AnyKeyAction>()));
    // A refused action leaves no trace.
    rules.Fake<FakeBoostActionMech>(MechId::BOOST_ACTION).accept = false;
    EXPECT_FALSE(Trigger(std::make_shared<HammerBoostAction>(GridCell(1, 1))));
    rules.Round().Update(25);
    EXPECT_TRUE(rules.Input().TryTriggerNearbyPosAction({0, 0}, {0, 1}));
    EXPECT_TRUE(Trigger(std::make_shared<ExitAction>()));

    const auto& log = rules.Input().GetActionLogItems();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].time, 40);
    EXPECT_EQ(log[0].action->ToString(), "any-key");
    EXPECT_EQ(log[1].time, 65);
    EXPECT_EQ(log[1].action->ToString(), "swap (0,0) -> (0,1)");
    EXPECT_EQ(log[2].action->ToString(), "exit");
}

TEST_F(InputMechTest, ActionsAreRoutedToTheirMechs)
{
    rules.PutBoard({"12", "21"});
    auto& boostActions = rules.Fake<FakeBoostActionMech>(MechId::BOOST_ACTION);
    EXPECT_TRUE(Trigger(std::make_shared<HammerBoostAction>(GridCell(1, 0))));
    EXPECT_TRUE(Trigger(std::make_shared<MaulBoostAction>(GridCell(0, 1))));
    EXPECT_TRUE(Trigger(std::make_shared<GloveBoostAction>(GridCell(0, 0), GridCell(1, 0))));
    EXPECT_TRUE(Trigger(std::make_shared<GloveBoostFirstCellAction>(GridCell(1, 1))));
    // The glove's first cell goes to a list of its own, so four boost actions make three calls.
    ASSERT_EQ(boostActions.calls.size(), 3u);
    EXPECT_EQ(boostActions.calls[0].first, BoostActionType::Hammer);
    EXPECT_EQ(boostActions.calls[0].second, std::vector{GridCell(1, 0)});
    EXPECT_EQ(boostActions.calls[1].first, BoostActionType::Maul);
    EXPECT_EQ(boostActions.calls[2].first, BoostActionType::Glove);
    EXPECT_EQ(boostActions.calls[2].second, (std::vector{GridCell(0, 0), GridCell(1, 0)}));
    EXPECT_EQ(boostActions.firstCells, std::vector{GridCell(1, 1)});

    // The magic-time continue answers with the mech's result.
    rules.Fake<FakeMagicTimeMech>(MechId::MAGIC_TIME).continueAwaited = false;
    EXPECT_FALSE(Trigger(std::make_shared<ContinueMagicTimeAction>()));
    // Skipping the tutorial is accepted without a tutorial mech.
    EXPECT_TRUE(Trigger(std::make_shared<SkipTutorialAction>()));
    // Hammer, maul, glove, first cell and the tutorial skip make five; the refused continue is not
    // logged.
    EXPECT_EQ(rules.LogSize(), 5u);
}

TEST_F(InputMechTest, WithoutATutorialItsTapIsRefused)
{
    // Differs from SkipTutorialAction, which is accepted although the fixture's round has no
    // tutorial mech either.
    EXPECT_FALSE(Trigger(std::make_shared<TutorialNextStepAction>()));
    EXPECT_EQ(rules.LogSize(), 0u);
}

TEST(InputMechTutorialTest, TheTutorialTapIsLoggedOnlyWhenItEndsAHiderOnlyStep)
{
    // The fixture's round is built without a tutorial mech, so this test makes its own.
    InputRulesRound withTutorial({.tutorial = true});
    ASSERT_EQ(withTutorial.LoadCode(), 0);
    withTutorial.PutBoard({"12", "21"});
    const auto trigger = [&withTutorial] {
        return withTutorial.Round().TryTriggerInputAction(std::make_shared<TutorialNextStepAction>());
    };
    auto& tutorial = withTutorial.Fake<FakeTutorialMech>(MechId::TUTORIAL);
    // The tutorial mech is asked even for the tap that ends up refused, which is why nextSteps is
    // 2 after a single accepted tap.
    EXPECT_FALSE(trigger());
    EXPECT_EQ(withTutorial.LogSize(), 0u);
    tutorial.hiderOnly = true;
    EXPECT_TRUE(trigger());
    EXPECT_EQ(tutorial.nextSteps, 2);
    ASSERT_EQ(withTutorial.LogSize(), 1u);
    EXPECT_EQ(withTutorial.Input().GetActionLogItems()[0].action->ToString(), "tutorial next step");
    // Under an input lock it never reaches the tutorial.
    withTutorial.Input().AddLockCount();
    EXPECT_FALSE(trigger());
    EXPECT_EQ(tutorial.nextSteps, 2);
}

TEST_F(InputMechTest, UnknownIdIsAProgrammingFault)
{
    // These ids lie just beside the known runs, 1 to 13 and 64 to 73.
    for (const int id : {14, 63, 74}) {
        try {
            Trigger(std::make_shared<UnknownAction>(id));
            ADD_FAILURE() << id;
        } catch (const M3Exception& fault) {
            EXPECT_EQ(fault.Message(), "execution of action (id=" + std::to_string(id) + ") in not implemented");
        }
    }
}

TEST_F(InputMechTest, ParametersTheReplayCannotHoldAreRefused)
{
    // The glove's first cell is accepted wherever it is, but a cell the
    // replay text cannot write must not enter the log.
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostFirstCellAction>(GridCell(-1, 2))));
    // 300 is above 255, the most a coordinate's two hex digits can hold. The glove pair below is
    // two rows apart, for which there is no direction letter.
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostFirstCellAction>(GridCell(300, 2))));
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostAction>(GridCell(0, 0), GridCell(2, 0))));
    EXPECT_EQ(rules.LogSize(), 0u);
    // The parameters are checked before the boost mech is called, so a refused cell is not
    // recorded there.
    EXPECT_TRUE(rules.Fake<FakeBoostActionMech>(MechId::BOOST_ACTION).firstCells.empty());
    // Row 200 is far off the board but fits the text, and this action is not checked against the
    // board.
    EXPECT_TRUE(Trigger(std::make_shared<GloveBoostFirstCellAction>(GridCell(200, 2))));
}

TEST_F(InputMechTest, DebugActionsRunOnlyInRoundsThatAllowDebugging)
{
    rules.PutBoard({"12", "21"});
    // Echo is a global switch that would outlast this test, so it is set back after the loop.
    Engine::Log::SetEcho(false);
    const std::vector<std::shared_ptr<BaseInputAction>> actions = {
        std::make_shared<DbgChangeTurnsAction>(5),
        std::make_shared<DbgEmptyTurnAction>(),
        std::make_shared<DbgHitAction>(GridCell(1, 1)),
        std::make_shared<DbgLoseAction>(),
        std::make_shared<DbgSpawnBoostTileAction>(GridCell(0, 0), MechId::JET),
    };
    for (const auto& action : actions)
        EXPECT_FALSE(Trigger(action)) << action->ToString();
    Engine::Log::SetEcho(true);
    EXPECT_EQ(rules.LogSize(), 0u);
    // Neither the change of 5 nor the empty turn has reached the balance: it is still 0 of 20.
    EXPECT_EQ(rules.Turns().TurnsCountBalance.TotalCount, 20);
    EXPECT_EQ(rules.Turns().TurnsCountBalance.CurrentCount, 0);
    EXPECT_TRUE(rules.Fake<FakeHitMech>(MechId::HIT).hits.empty());
}

class DebugInputMechTest : public InputMechTest {
protected:
    // The base constructor has loaded the round by now, so the flag works when set after loading;
    // it has to be set before the first debug action is triggered.
    DebugInputMechTest() { rules.Round().debugActionsAllowed = true; }
};

TEST_F(DebugInputMechTest, DebugActionsAreRoutedAndCellLessOnesFail)
{
    rules.PutBoard({"12", "21"});
    auto& hits = rules.Fake<FakeHitMech>(MechId::HIT);

    EXPECT_TRUE(Trigger(std::make_shared<DbgChangeTurnsAction>(-500)));
    // The action limits its change to -127..127, so -500 takes 20 down to -107. The 130 below
    // counts as 127 and brings the total back to 20.
    EXPECT_EQ(rules.Turns().TurnsCountBalance.TotalCount, 20 - 127);
    EXPECT_TRUE(Trigger(std::make_shared<DbgChangeTurnsAction>(130)));
    EXPECT_EQ(rules.Turns().extraTurnCount, 0);

    EXPECT_TRUE(Trigger(std::make_shared<DbgHitAction>(GridCell(1, 1))));
    EXPECT_FALSE(Trigger(std::make_shared<DbgHitAction>(GridCell(9, 9))));
    EXPECT_EQ(hits.hits, std::vector{GridCell(1, 1)});

    // With the flag true, the edge at (1,1) is the one shared with the left neighbour, so the hit
    // mech gets (1,0) first and then (1,1).
    EXPECT_TRUE(Trigger(std::make_shared<DbgEdgeHitAction>(GridEdge(1, 1, true))));
    // The left neighbour of column 0 lies off the board.
    EXPECT_FALSE(Trigger(std::make_shared<DbgEdgeHitAction>(GridEdge(1, 0, true))));
    ASSERT_EQ(hits.edgeHits.size(), 1u);
    EXPECT_EQ(hits.edgeHits[0], std::make_pair(GridCell(1, 0), GridCell(1, 1)));

    EXPECT_FALSE(Trigger(std::make_shared<DbgJetAction>(GridCell(9, 0)))); // no jet mech that launches
    EXPECT_TRUE(Trigger(std::make_shared<DbgEmptyTurnAction>()));
    EXPECT_EQ(rules.Turns().TurnsCountBalance.CurrentCount, 1);

    // Spawns answer with the spawn's result; unknown colours are refused.
    EXPECT_TRUE(Trigger(std::make_shared<DbgSpawnBoostTileAction>(GridCell(0, 0), MechId::JET)));
    EXPECT_TRUE(rules.Booster(MechId::JET).Owns(rules.Cell(0, 0).fixedTile));
    // MATCH is the id of the match judge and not of a booster, so no tile can be spawned for it.
    EXPECT_FALSE(Trigger(std::make_shared<DbgSpawnBoostTileAction>(GridCell(0, 0), MechId::MATCH)));
    EXPECT_FALSE(Trigger(std::make_shared<DbgSpawnSimpleTileAction>(GridCell(0, 1), 9)));
    EXPECT_FALSE(Trigger(std::make_shared<DbgSpawnSimpleTileAction>(GridCell(7, 1), 2)));

    EXPECT_TRUE(Trigger(std::make_shared<DbgLoseAction>()));
    EXPECT_TRUE(rules.Turns().TurnsCountBalance.IsComplete());
    EXPECT_EQ(rules.Fake<FakeFinishMech>(MechId::FINISH).turnSpends, 2);
}

// Keeps the text of each action it hears instead of the reference it is given, so the list can be
// read whatever becomes of the action.
class RecordingListener final : public StatelessTestMech, public IInputListenMech {
public:
    void OnInputActionExecuted(BaseInputAction& action) override { heard.push_back(action.ToString()); }
    std::vector<std::string> heard;
};

TEST(InputMechListenTest, ListenersHearExecutedActionsOnly)
{
    auto engine = std::make_unique<RulesTestEngine>([] {
        auto list = InputRulesDescriptors({});
        list.push_back(std::make_unique<LambdaDescriptor>(500, "listener", [] { return std::make_unique<RecordingListener>(); }));
        return list;
    });
    // Built by hand: the kit's round has no listener.
    Level level;
    Norvellan::Match3Core::BackupLevelData backup;
    backup.blocks.push_back({"board", BoardRecord(2, 2, AllCells(2, 2))});
    backup.blocks.push_back({"turn", std::make_unique<TurnMechBlockDataV20>()});
    ImportBackup(level, backup);
    // The round is declared after the engine and the level, so it is destroyed before both.
    LevelRound round(engine->CreateMechApi());
    ASSERT_EQ(round.Load(level), 0);
    auto& boostActions = *round.FindMech<FakeBoostActionMech>();
    EXPECT_TRUE(round.TryTriggerInputAction(std::make_shared<ExitAction>()));
    // The hammer is refused by its mech, so listeners must be told only once the mech has
    // answered.
    boostActions.accept = false;
    EXPECT_FALSE(round.TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(0, 0))));
    EXPECT_EQ(round.FindMech<RecordingListener>()->heard, std::vector<std::string>{"exit"});
}

// The log of a round, and where its tiles ended.
struct RoundOutcome {
    std::vector<std::string> log;
    // Row by row from the top left; 0 marks an empty cell.
    std::vector<int> tileIds;
    int spentTurns = 0;
    std::string replay;
};

// Plays one 3 by 3 round to its end. With empty text the moves are made by hand; otherwise the
// text supplies them. The board and the match are set up the same way in both cases, so the
// outcomes can be compared.
RoundOutcome PlayRound(const std::string& playback)
{
    InputRulesRound rules({.playback = playback}, 3, 3);
    EXPECT_EQ(rules.LoadCode(), 0);
    // Moving the middle 1 up to (0,1) would turn the top row 121 into 111. The judge is a fake and
    // does not look at colours, so the match is entered by hand.
    rules.PutBoard({"121", "212", "121"});
    // The tile of (1,1) matches in (0,1); ids repeat in a replayed round.
    rules.Judge().matches.insert({rules.Cell(1, 1).fixedTile->Id(), 0, 1});
    if (playback.empty()) {
        // The updates add up to the times in the log: 100, then 100 + 600 = 700, then 700 + 800 =
        // 1500.
        rules.Round().Update(100);
        // No match is entered for this move, so of the two swaps only the next one costs a turn
        // and spentTurns ends at 1.
        EXPECT_TRUE(rules.Input().TryTriggerNearbyPosAction({2, 2}, {2, 1}));
        rules.Round().Update(600);
        EXPECT_TRUE(rules.Input().TryTriggerNearbyPosAction({1, 1}, {0, 1}));
        rules.Round().Update(800);
        EXPECT_TRUE(rules.Round().TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(2, 0))));
        EXPECT_TRUE(rules.Round().TryTriggerInputAction(std::make_shared<AnswerProlongAction>(
            true, std::vector{StartAndFailBoostsType::ColorBomb, StartAndFailBoostsType::Moves})));
    }
    // In playback this is the only update, so it has to run past 1500, the time of the last
    // recorded actions.
    rules.Round().Update(2000);
    RoundOutcome outcome;
    // The outcome is copied into strings and ids because the round ends with this function.
    for (const auto& item : rules.Input().GetActionLogItems())
        outcome.log.push_back(std::to_string(item.time) + " " + item.action->ToString());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            outcome.tileIds.push_back(rules.Cell(row, col).fixedTile ? rules.Cell(row, col).fixedTile->Id() : 0);
    outcome.spentTurns = rules.Turns().TurnsCountBalance.CurrentCount;
    outcome.replay = rules.Round().GetEncodedReplay();
    return outcome;
}

TEST(InputReplayTest, RecordedRoundPlaysBackTheSame)
{
    const RoundOutcome recorded = PlayRound("");
    EXPECT_EQ(recorded.log, (std::vector<std::string>{"100 swap (2,2) -> (2,1)", "700 swap (1,1) -> (0,1)",
                                                      "1500 hammer boost at (2,0)", "1500 accept prolong"}));
    EXPECT_EQ(recorded.spentTurns, 1);
    const RoundOutcome replayed = PlayRound(recorded.replay);
    EXPECT_EQ(replayed.log, recorded.log);
    EXPECT_EQ(replayed.tileIds, recorded.tileIds);
    EXPECT_EQ(replayed.spentTurns, 1);
    // The replayed round encodes itself again, so a replay of a replay is the same text as the
    // first one.
    EXPECT_EQ(replayed.replay, recorded.replay);
}

TEST_F(InputMechTest, TestPosLooksAtTheLockThePageTheBoosterAndTheSwapGate)
{
    // The dot leaves (1,1) without a tile, and L puts a line booster in (0,1).
    rules.PutBoard({"1L", "2."});
    EXPECT_TRUE(rules.Input().TestPosIsGoodForSomeAction({0, 0}));
    EXPECT_TRUE(rules.Input().TestPosIsGoodForSomeAction({0, 1}));
    // An empty cell may start a gesture too (a tile may come to it).
    EXPECT_TRUE(rules.Input().TestPosIsGoodForSomeAction({1, 1}));
    EXPECT_FALSE(rules.Input().TestPosIsGoodForSomeAction({7, 7}));
    // The same cell with the same tile was good before, so the changed answer comes from the
    // blocker alone.
    rules.Blocker().blocked.insert({0, 0});
    EXPECT_FALSE(rules.Input().TestPosIsGoodForSomeAction({0, 0}));
}

} // namespace

} // namespace InputMechTests
