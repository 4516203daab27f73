/*
 * Tests the mech that counts a level's turns: how a turn is written and compared, how the budget
 * is set, spent, extended and restored, and who is told of it. The fixture's cases share one
 * loaded round and a log subscribed to the mech, and compare notices as strings, so a wrong order
 * fails as well as a wrong value. The observer cases build their own round, since they decide
 * whether the mech, an observer or a subscription goes away first. In both groups the round is
 * loaded before anything subscribes.
 */
#include "../Input/InputRulesKit.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"

#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechState.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TurnMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Both kinds of notice go into one list, which keeps their order relative to each other; two
// separate lists would lose it.
class TurnLog final : public ITurnMechListener {
public:
    void OnTurnCountChanged() override { events.push_back("count"); }
    void OnTurnSpend(const TurnAction& action) override { events.push_back(action.ToString()); }
    std::vector<std::string> events;
};

TEST(TurnActionTest, OrderAndTextForms)
{
    // The lower cell is given first, yet pos1 comes out as (3,3): the constructor puts the two
    // cells in order. That is why a swap equals the same swap named from its other end.
    const TurnAction up(GridCell(4, 3), GridCell(3, 3));
    EXPECT_EQ(up.pos1, GridCell(3, 3));
    EXPECT_EQ(up.pos2, GridCell(4, 3));
    const TurnAction left(GridCell(5, 2), GridCell(5, 1));
    EXPECT_EQ(left.pos1, GridCell(5, 1));
    EXPECT_EQ(left.ToString(), "Swap((5,1),(5,2))");
    EXPECT_EQ(TurnAction(17).ToString(), "ActivateBoostTile(id17)");
    EXPECT_EQ(TurnAction().ToString(), "Empty");
    // A swap of a cell with itself has a text of its own, distinct from the "Empty" of a default
    // action.
    EXPECT_EQ(TurnAction(GridCell(2, 2), GridCell(2, 2)).ToString(), "Nothing");
    EXPECT_EQ(up, TurnAction(GridCell(3, 3), GridCell(4, 3)));
    EXPECT_NE(TurnAction(3), TurnAction(4));
}

TEST(TurnBudgetTest, OverrideOfOneOrMoreReplacesTheLevelsCount)
{
    struct Case {
        int count;
        int override;
        int budget;
    };
    // An override counts from 1 upwards: 25 replaces 20 and 1 replaces 7, while 0 and -3 leave the
    // level's 20 in force.
    for (const Case c : {Case{20, 25, 25}, Case{20, 0, 20}, Case{20, -3, 20}, Case{7, 1, 1}}) {
        InputRulesRound rules({}, 3, 3, c.count, c.override);
        ASSERT_EQ(rules.LoadCode(), 0);
        EXPECT_EQ(rules.Turns().TurnsCountBalance.TotalCount, c.budget) << c.count << " " << c.override;
        EXPECT_EQ(rules.Turns().TurnsCountBalance.LeftCount(), c.budget);
    }
    InputRulesRound none({}, 3, 3, 0);
    EXPECT_TRUE(none.Turns().TurnsCountBalance.IsComplete());
}

TEST(TurnBlockTest, Version20ReadsTheCount)
{
    const TurnMechDescriptor descriptor;
    // A version with no importer gives a null pointer, not an exception, so a caller has to test
    // the result before using it.
    EXPECT_EQ(descriptor.CreateDataBlockImporter(21), nullptr);
    auto importer = descriptor.CreateDataBlockImporter(20);
    ASSERT_NE(importer, nullptr);
    EXPECT_EQ(importer->RelatedMechId(), MechId::TURN);
    importer->LoadSourceJsonText(R"({"count": 31})");
    EXPECT_EQ(dynamic_cast<ITurnLevelMechImporter&>(*importer).GetTurnCount(), 31);
    // The importer is reused on purpose: a missing count must read as 0 and not keep the 31 from
    // the load before.
    importer->LoadSourceJsonText("{}");
    EXPECT_EQ(dynamic_cast<ITurnLevelMechImporter&>(*importer).GetTurnCount(), 0);
    EXPECT_THROW(importer->LoadSourceJsonText(R"({"count": "many"})"), Norvellan::Match3Core::LevelFormatError);
}

class TurnMechTest : public ::testing::Test {
protected:
    TurnMechTest()
    {
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_EQ(rules.LoadCode(), 0);
        turnsListening = rules.Turns().listeners.Subscribe(log);
    }
    ~TurnMechTest() override { turnsListening.Reset(); }

    TurnMech& Turns() { return rules.Turns(); }

    InputRulesRound rules;
    TurnLog log;
    // Declared last, so it is destroyed first, while the log and the mech it connects still exist.
    Engine::EventSubscription turnsListening;
};

TEST_F(TurnMechTest, SpentTurnsReachTheViewThenTheReactors)
{
    auto& finish = rules.Fake<FakeFinishMech>(MechId::FINISH);
    Turns().SpendTurn(TurnAction(GridCell(1, 2), GridCell(1, 1)));
    Turns().SpendTurn(TurnAction(9));
    EXPECT_EQ(Turns().TurnsCountBalance.CurrentCount, 2);
    EXPECT_EQ(Turns().TurnsCountBalance.LeftCount(), 18);
    EXPECT_EQ(finish.turnSpends, 2);
    // Each spend gives two entries, the new count and then the action. The swap was passed as
    // (1,2), (1,1) and is reported in cell order.
    EXPECT_EQ(log.events, (std::vector<std::string>{"count", "Swap((1,1),(1,2))", "count", "ActivateBoostTile(id9)"}));
}

TEST_F(TurnMechTest, ExtraTurnsGrowTheBudget)
{
    // The round starts with 20 turns, so 17 spends leave 3. Adding 5 raises the total to 25 and
    // leaves the spent 17 alone: 25 - 17 = 8.
    for (int i = 0; i < 17; ++i)
        Turns().SpendTurn(TurnAction());
    // Drops the entries of the 17 spends, so that the check at the end sees just the notice of the
    // added turns.
    log.events.clear();
    ASSERT_EQ(Turns().TurnsCountBalance.LeftCount(), 3);
    Turns().AddExtraAvailableTurns(5);
    EXPECT_EQ(Turns().TurnsCountBalance.LeftCount(), 8);
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 25);
    EXPECT_EQ(Turns().extraTurnCount, 5);
    EXPECT_EQ(log.events, std::vector<std::string>{"count"});
}

TEST_F(TurnMechTest, DebugOperationsRunInsideAnInstabilityBracket)
{
    std::vector<std::string> stability;
    // The callback asks the mech for its state during the notice. A notice sent before the state
    // had changed would log the text with the question mark and fail the comparison below.
    Turns().HasBecomeUnstable().Add([&] { stability.push_back(Turns().IsStable() ? "unstable?" : "unstable"); });
    Turns().HasBecomeStable().Add([&] { stability.push_back(Turns().IsStable() ? "stable" : "stable?"); });
    auto& finish = rules.Fake<FakeFinishMech>(MechId::FINISH);

    Turns().SpendTurnForDebug();
    EXPECT_EQ(log.events, (std::vector<std::string>{"count", "Empty"}));
    EXPECT_EQ(finish.turnSpends, 1);

    // The 19 turns left go in one operation: the finish mech hears one more spend, not 19, and the
    // last entry is a count with no action after it.
    Turns().ForceSpendAllTurnsForDebug();
    EXPECT_TRUE(Turns().TurnsCountBalance.IsComplete());
    EXPECT_EQ(Turns().TurnsCountBalance.LeftCount(), 0);
    EXPECT_EQ(finish.turnSpends, 2);
    EXPECT_EQ(log.events.back(), "count");
    EXPECT_EQ(stability, (std::vector<std::string>{"unstable", "stable", "unstable", "stable"}));
    EXPECT_TRUE(Turns().IsStable());
}

TEST_F(TurnMechTest, StateKeepsBudgetSpentAndExtraTurns)
{
    Turns().SpendTurn(TurnAction());
    Turns().AddExtraAvailableTurns(4);
    const auto state = Turns().CreateState();
    // The saved values are 1 turn spent and a total of 20 + 4 = 24. The spend and the negative
    // grant that follow move the mech away from them, so a load that restored nothing would show.
    Turns().SaveState(*state);
    Turns().SpendTurn(TurnAction());
    Turns().AddExtraAvailableTurns(-10);
    log.events.clear();
    Turns().LoadState(*state);
    EXPECT_EQ(Turns().TurnsCountBalance.TotalCount, 24);
    EXPECT_EQ(Turns().TurnsCountBalance.CurrentCount, 1);
    EXPECT_EQ(Turns().extraTurnCount, 4);
    // Loading a state sends no count notice, so a view that shows the count has to read it again
    // itself.
    EXPECT_TRUE(log.events.empty());
}

TEST_F(TurnMechTest, AvailableTurnsNeedARestingBoardAndTurnsLeft)
{
    rules.PutBoard({"1211", "2323"});
    const int found = Turns().GetAvailableTurnInputActionCount();
    EXPECT_GT(found, 0);
    // Trading the 2 and the 3 turns the lower row into 3223, which makes no line or square with
    // 1211 above. Once the update has run the swap out, the count is the same as before it.
    ASSERT_TRUE(rules.Input().TryTriggerNearbyPosAction({1, 0}, {1, 1}));
    EXPECT_EQ(Turns().GetAvailableTurnInputActionCount(), 0) << "a swap runs";
    rules.Round().Update(600);
    EXPECT_EQ(Turns().GetAvailableTurnInputActionCount(), found);
    // The board is at rest here, so the zero comes from the spent budget alone.
    Turns().ForceSpendAllTurnsForDebug();
    EXPECT_EQ(Turns().GetAvailableTurnInputActionCount(), 0) << "no turns left";
}

TEST_F(TurnMechTest, RandomDebugTurnPlaysAFoundTurn)
{
    // This board has a single turn, (0,0) to (0,1), which makes 2111. The random choice therefore
    // has one possible result and the test can name it.
    rules.PutBoard({"1211"});
    Engine::Log::SetEcho(false);
    Turns().TryMakeRandomTurnForDebug();
    // The echo setting belongs to the log and not to this test, so it is put back at once for
    // whatever runs next.
    Engine::Log::SetEcho(true);
    ASSERT_EQ(rules.LogSize(), 1u);
    EXPECT_EQ(rules.Input().GetActionLogItems()[0].action->ToString(), "swap (0,0) -> (0,1)");
    EXPECT_FALSE(rules.Swap().IsStable());
    // Not while the board moves.
    Turns().TryMakeRandomTurnForDebug();
    EXPECT_EQ(rules.LogSize(), 1u);
}

} // namespace

// An observer of the turn mech that keeps its own subscription and writes
// what it hears, under its name, into a shared log.
class TurnWatcher final : public ITurnMechListener {
public:
    // The log is held by reference and must outlive the watcher; the tests declare it first.
    TurnWatcher(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Watch(TurnMech& mech)
    {
        _mech = &mech;
        subscription = mech.listeners.Subscribe(*this);
    }
    void OnTurnCountChanged() override
    {
        _log.push_back(_name + " count");
        // Runs after the entry is written, so whatever the callback sets off is logged behind the
        // notice that caused it.
        if (onCount)
            onCount();
    }
    void OnTurnSpend(const TurnAction& action) override { _log.push_back(_name + " " + action.ToString()); }
    void OnMechEnd(const Norvellan::Match3Core::BaseMech& mech) override
    {
        _log.push_back(_name + (&mech == _mech ? " end" : " end of another mech"));
        // Forgetting the mech makes a second end notice log "end of another mech", so a repeated
        // end cannot pass as the first.
        _mech = nullptr;
    }

    Engine::EventSubscription subscription;
    std::function<void()> onCount;

private:
    std::string _name;
    std::vector<std::string>& _log;
    TurnMech* _mech = nullptr;
};

using Log = std::vector<std::string>;

TEST(TurnMechObserversTest, EveryObserverHearsEveryNoticeAndTheMechsEnd)
{
    Log log;
    InputRulesRound rules;
    ASSERT_EQ(rules.LoadCode(), 0);
    TurnWatcher view("view", log), hint("hint", log);
    view.Watch(rules.Turns());
    hint.Watch(rules.Turns());
    rules.Turns().SpendTurn(TurnAction(9));
    // Notices go out one at a time to the whole list, in order of subscription: both observers
    // hear the count before either hears the action.
    EXPECT_EQ(log, (Log{"view count", "hint count", "view ActivateBoostTile(id9)", "hint ActivateBoostTile(id9)"}));

    // The round's Clear disposes the mech: each observer hears its end once,
    // and the subscriptions are released, so nothing is told after it.
    log.clear();
    rules.Round().Clear();
    EXPECT_EQ(log, (Log{"view end", "hint end"}));
    EXPECT_FALSE(view.subscription.IsSubscribed());
    EXPECT_FALSE(hint.subscription.IsSubscribed());
}

TEST(TurnMechObserversTest, EitherSideMayGoFirst)
{
    Log log;
    // Held by pointer so that the round can be destroyed in mid-test while the observer lives on.
    auto rules = std::make_unique<InputRulesRound>();
    ASSERT_EQ(rules->LoadCode(), 0);
    TurnWatcher stays("stays", log);
    stays.Watch(rules->Turns());
    {
        // The observer goes first: its subscription takes it off the list.
        TurnWatcher gone("gone", log);
        gone.Watch(rules->Turns());
    }
    rules->Turns().SpendTurn(TurnAction(3));
    EXPECT_EQ(log, (Log{"stays count", "stays ActivateBoostTile(id3)"}));

    // The mech goes first, its round dropped unclosed: the subscription is
    // released and its end touches nothing (the sanitizer would say so).
    rules.reset();
    EXPECT_FALSE(stays.subscription.IsSubscribed());
    stays.subscription.Reset();
}

TEST(TurnMechObserversTest, AnObserverMayDropAnotherDuringANotice)
{
    Log log;
    InputRulesRound rules;
    ASSERT_EQ(rules.LoadCode(), 0);
    TurnWatcher first("first", log), second("second", log), late("late", log);
    first.Watch(rules.Turns());
    second.Watch(rules.Turns());
    // At the first count notice, the first drops the second before its turn
    // and brings in a late one, which hears from the next notice on.
    bool dropped = false;
    first.onCount = [&] {
        // std::exchange returns the old value, false on the first call and true afterwards, so the
        // swap of observers happens once however many count notices arrive.
        if (std::exchange(dropped, true))
            return;
        second.subscription.Reset();
        late.Watch(rules.Turns());
    };
    rules.Turns().SpendTurn(TurnAction(5));
    // The second observer is gone before its turn and logs nothing. The late one misses the count
    // notice during which it joined, but hears the action of the same spend.
    EXPECT_EQ(log, (Log{"first count", "first ActivateBoostTile(id5)", "late ActivateBoostTile(id5)"}));
    // The first and the late observer remain; the dropped one no longer counts.
    EXPECT_EQ(rules.Turns().listeners.Count(), 2u);
}

} // namespace TurnMechTests
