/*
 * Saves running match-3 rounds into state records, lets the rounds move on, loads the records back
 * and compares printed forms of the round. The tests share one order of calls: CreateState,
 * SaveState, some changes, a LoadState of the same record. One test restores a round after a swap,
 * one has a mech throw during the load, and one tries to load while a task is queued. In the two
 * failure cases the round must read as it did just before the call, and the same record must load
 * in full once the cause is gone.
 */
#include "Mechs/Hit/RoundFingerprint.h"
#include "Mechs/Match/MatchRoundKit.h"
#include "Replays/ReplayTestKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/LevelRoundState.h"
#include "Engines/Match3/Models/MechApiState.h"
#include "Mechs/RulesTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>


namespace LevelRoundStateTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// The colours and ids of the board's tiles, cell by cell.
std::vector<std::string> BoardTexts(const GameTestApi& api)
{
    // A cell without a fixed tile adds "-" instead of being skipped, so a place in the list stays
    // tied to its cell and two lists can be compared directly.
    std::vector<std::string> texts;
    for (const BoardCell* cell : api.EnabledBoardCells())
        texts.push_back(cell->fixedTile ? cell->fixedTile->ToString() : "-");
    return texts;
}

TEST(LevelRoundStateTest, GameRoundRestoresItsBoardAndDrawsOnAsFromTheSnapshot)
{
    ::Engine::Log::SetEcho(false);
    // Declared first and so destroyed last: the round below runs on a mech API that this engine
    // created.
    ReplayTestEngine engine;
    Level level;
    ImportBoardLevel(level, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 99);
    LevelRound round(engine.CreateMechApi());
    ASSERT_EQ(round.Load(level), 0);
    auto& api = dynamic_cast<GameTestApi&>(round.GetBaseMechApi());
    // Moves the clock off zero before the save, so that the PassedTime check of 25 tells a
    // restored clock from one that was merely reset.
    round.Update(25);

    ASSERT_TRUE(round.AreAllMechIsStable());
    ASSERT_TRUE(round.SaveStateAllowed());
    auto state = round.CreateState();
    ASSERT_NE(dynamic_cast<LevelRoundState*>(state.get()), nullptr);
    round.SaveState(*state);
    const auto board = BoardTexts(api);

    // Taking the sample changes what it measures: four numbers advance the randomizer and the new
    // tile uses up an id. A second call can give the same five values only if the load has put
    // back both the randomizer and the id counter.
    const auto draws = [&api] {
        std::vector<int> values;
        for (int i = 0; i < 4; ++i)
            values.push_back(api.Random().GetInt(1, 1000));
        values.push_back(api.CreateColorTile(2).Id());
        return values;
    };
    // Drawn after the save, so the record still holds the randomizer and the id counter from
    // before these draws.
    const auto afterSave = draws();
    ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<SwapTestAction>(Norvellan::Match3Core::GridCell{0, 0},
                                                                             Norvellan::Match3Core::GridCell{1, 0})));
    round.Update(400);

    ASSERT_TRUE(round.LoadStateAllowed());
    round.LoadState(*state);
    EXPECT_EQ(round.PassedTime(), 25);
    EXPECT_EQ(BoardTexts(api), board);
    // The 3 x 3 board has 9 tiles. The extra tile made by draws() after the save is not in the
    // record, so it must be gone; the count is read before draws() runs again and adds another.
    EXPECT_EQ(api.ExistentTileCount(), 9);
    // The input log comes back too: the swap made after the snapshot is gone.
    EXPECT_TRUE(round.InputMech()->GetActionLogItems().empty());
    EXPECT_EQ(draws(), afterSave);
    round.Clear();
    EXPECT_FALSE(round.SaveStateAllowed());
    ::Engine::Log::SetEcho(true);
}

namespace LevelRoundStateTests {

// Record of FailingLoadMech; its distinct type is also what lets SavedText pick this record out of
// the round's list.
class CountState final : public Norvellan::Match3Core::BaseMechState {
public:
    int count = 0;
};

// The last mech of the round: keeps a count in its record and refuses the
// record whose count is failOn, after every other mech has taken its part.
class FailingLoadMech final : public StatelessTestMech {
public:
    std::unique_ptr<Norvellan::Match3Core::BaseMechState> CreateState() override
    {
        return std::make_unique<CountState>();
    }
    void SaveState(Norvellan::Match3Core::BaseMechState& state) override
    {
        dynamic_cast<CountState&>(state).count = count;
    }
    void LoadState(const Norvellan::Match3Core::BaseMechState& state) override
    {
        // The cast is to a reference, so a record of another kind ends in std::bad_cast and not in
        // a null pointer.
        const int loaded = dynamic_cast<const CountState&>(state).count;
        // The check comes before the assignment, so a refused record leaves this mech's own count
        // as it was. What the mechs ahead of it have loaded by then is for the round to take back.
        if (loaded == failOn)
            throw std::runtime_error("count " + std::to_string(loaded) + " refused");
        count = loaded;
    }

    int count = 0;
    // The test sets counts of 1 and 2 only, so -1 matches none of them and loads go through until
    // a test asks for a refusal.
    int failOn = -1;
};

// What a fresh save of the round writes that does not depend on a mech's
// own record kind: the clock, the randomizer, the tile ids, every tile record
// and the API's unfixed tiles; then the failing mech's count.
std::string SavedText(LevelRound& round)
{
    auto state = round.CreateState();
    round.SaveState(*state);
    const auto& api = dynamic_cast<const MechApiState&>(*state->api);
    std::string text = "next " + std::to_string(state->nextRegularUpdatesTimeStamp) + " time "
                       + std::to_string(state->timeLinePassedTime) + " seed " + std::to_string(api.randomizerSeed)
                       + " ids " + std::to_string(api.tileIdCounter) + " unfixed "
                       + std::to_string(api.unfixedTiles.size()) + " hiding " + std::to_string(api.cellsHidingTiles.size())
                       + "\n";
    for (const auto& tile : api.existentTiles)
        text += "tile " + std::to_string(tile->id) + " c" + std::to_string(tile->colorId) + " on"
                + std::to_string(tile->isOnBoard) + " " + tile->pos.ToString() + " fixed"
                + std::to_string(tile->fixedCell != nullptr) + "\n";
    // Records of other kinds fail the pointer cast and are skipped, so the text ends with one
    // count line for each CountState found.
    for (const auto& mech : state->mechs)
        if (const auto* counted = dynamic_cast<const CountState*>(mech.get()))
            text += "count " + std::to_string(counted->count) + "\n";
    return text;
}

} // namespace LevelRoundStateTests

TEST(LevelRoundStateTest, AMechFailingPartWayThroughALoadLeavesTheRoundAsBeforeTheCall)
{
    using LevelRoundStateTests::FailingLoadMech;
    using LevelRoundStateTests::SavedText;
    MatchKit::MatchRound game({"123", "231", "312"}, [](RulesTestEngine::DescriptorList& list, auto&) {
        list.push_back(std::make_unique<LambdaDescriptor>(900, "failing-load",
                                                          [] { return std::make_unique<FailingLoadMech>(); }));
    });
    ASSERT_EQ(game.Load(), 0);
    LevelRound& round = *game.round;
    auto& failing = game.Mech<FailingLoadMech>();
    // The place at the back gives the test its weight: further forward, fewer mechs would have
    // loaded before the throw and less would have to be undone.
    ASSERT_EQ(round.Mechs().back().get(), &failing);
    round.Update(25);
    failing.count = 1;
    auto state = round.CreateState();
    round.SaveState(*state);
    const std::string snapshot = SavedText(round) + RoundFingerprint(round);

    // The round moves on: a later clock, a tile gone and refilled, draws.
    round.Update(400);
    game.Api().KillTile(*game.TileAt(1, 1), true);
    static_cast<void>(game.Api().Random().GetInt(1, 1000));
    round.Update(400);
    failing.count = 2;
    ASSERT_TRUE(round.LoadStateAllowed());
    const std::string before = SavedText(round) + RoundFingerprint(round);
    // Guards the test itself: if the round had not changed since the snapshot, the comparisons
    // after the load would pass whatever LoadState did.
    ASSERT_NE(before, snapshot);

    // The record holds count 1 while the live mech is at 2, so this refuses the snapshot but would
    // still accept a record of the present state.
    failing.failOn = 1;
    try {
        round.LoadState(*state);
        FAIL() << "the failing mech must refuse the record";
    } catch (const std::runtime_error& fault) {
        EXPECT_STREQ(fault.what(), "count 1 refused");
    }
    EXPECT_EQ(SavedText(round) + RoundFingerprint(round), before);
    EXPECT_TRUE(round.AreAllMechIsStable()) << "stability is asked again after the way back";

    failing.failOn = -1;
    // The failed attempt must not have used up or changed the record: the same object now loads
    // and gives the snapshot's text.
    round.LoadState(*state);
    EXPECT_EQ(SavedText(round) + RoundFingerprint(round), snapshot);
}

TEST(LevelRoundStateTest, ARefusedSnapshotLeavesTheRoundExactlyAsItWas)
{
    MatchKit::MatchRound game({"123", "231", "312"});
    ASSERT_EQ(game.Load(), 0);
    LevelRound& round = *game.round;
    round.Update(25);
    ASSERT_TRUE(round.LoadStateAllowed());
    auto state = round.CreateState();
    round.SaveState(*state);
    const std::string saved = RoundFingerprint(round);

    // The round moves on: a later clock, a tile gone, a task queued.
    round.Update(400);
    game.Api().KillTile(*game.TileAt(1, 1), true);
    // The action is due 50 after the current clock, so it is still waiting when LoadState is
    // called. The Update(50) further down is just long enough to reach it.
    game.Api().ScheduleAction(50, [] {});
    const std::string before = RoundFingerprint(round);
    ASSERT_NE(before, saved);
    try {
        round.LoadState(*state);
        FAIL() << "a queued task must refuse the snapshot";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "operation is not allowed now!");
    }
    // The refusal has to come before anything is applied: the later clock and the missing tile are
    // both still there.
    EXPECT_EQ(RoundFingerprint(round), before);

    // Once the task has run the same record applies in full.
    round.Update(50);
    round.LoadState(*state);
    EXPECT_EQ(RoundFingerprint(round), saved);
}

} // namespace

} // namespace LevelRoundStateTests
