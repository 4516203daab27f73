/*
 * Tests the behaviour that boosters share, mostly with the bomb and with the line as the other
 * booster. Each test draws a board with holes, lets BoostRound put boosters into them, starts the
 * round and then swaps, taps, hits, kills or restores. Effects are checked by running to exact
 * times, often 1 ms before and right at a change, and by reading tile lists, locks, goals and
 * turns. CarryJournal and TurnSpendProbe record events as they happen, because the final state
 * alone would not show their order.
 */
#include "BoostRoundKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::BoostKit::BoostTileMechTests {
namespace {

// The parquet-carry events of the bomb mech: which process started, hit a
// cell and ended, when.
struct CarryJournal {
    // The handlers keep the addresses of this journal and of the api, so neither may move or be
    // destroyed while the bomb mech can still raise these events.
    void Attach(Match3::BombMech& bomb, const MechApi& api)
    {
        // A swap is recognised by its type. Any other process is taken for a bomb's, and a parent
        // process shows that a swap set it off.
        auto name = [](IParquetCarryProcess& process) {
            if (dynamic_cast<BoostSwapProcess*>(&process))
                return std::string("swap");
            return std::string(process.ParentParquetCarryProcess() ? "bomb(by swap)" : "bomb");
        };
        // Copied into the handlers as a pointer, so each line carries the time of its event and
        // not the time of attaching.
        const MechApi* clock = &api;
        bomb.ParquetCarryProcessStartEvent().Add([this, name, clock](IParquetCarryProcess& process) {
            lines.push_back(std::to_string(clock->LevelRoundPassedTime()) + " start " + name(process));
        });
        bomb.ParquetCarryProcessDoneEvent().Add([this, name, clock](IParquetCarryProcess& process) {
            lines.push_back(std::to_string(clock->LevelRoundPassedTime()) + " done " + name(process));
        });
        bomb.CellHitMadeFromParquetCarryProcessEvent().Add([this, name, clock](IParquetCarryProcess& process,
                                                                              BoardCell& cell) {
            // Only the swap's own hit is written down. The cells a bomb hits are left out, which
            // keeps the expected list short.
            if (dynamic_cast<BoostSwapProcess*>(&process))
                lines.push_back(std::to_string(clock->LevelRoundPassedTime()) + " hit " + name(process) + " "
                                + CellText(cell));
        });
    }
    std::vector<std::string> lines;
};

// The three cases end with the bomb in (2, 3) and must give one and the same timeline: the move
// until 300 ms, firing at 400, the first hit at 410 and the end at 610. Which of the two cells the
// player names first must not matter, nor whether the other cell holds a tile.
TEST(BoostTileMechTest, ASwapSpendsItsTurnWhenTheMoveEndsAndFiresTheBooster100msLater)
{
    struct Case {
        const char* name;
        GridCell from, to;
        bool targetEmpty;
    };
    const GridCell bombPos{2, 2};
    const GridCell neighbour{2, 3};
    for (const Case& c : {Case{"booster moves from fromCell", bombPos, neighbour, false},
                          Case{"booster found in toCell", neighbour, bombPos, false},
                          Case{"booster onto an empty cell", bombPos, neighbour, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<GridCell> holes{bombPos};
        if (c.targetEmpty)
            holes.push_back(neighbour);
        BoostRound round(WithHoles(PlainPicture(5, 5), holes), {{}, {bombPos}});
        round.Start();
        CarryJournal carry;
        carry.Attach(round.Bomb(), round.Api());
        // Both pointers are taken before the swap, because a moving tile sits in no cell and could
        // not be looked up by position.
        Tile* bomb = round.TileAt(2, 2);
        Tile* other = round.TileAt(2, 3);

        ASSERT_TRUE(round.Bomb().TryPerformNearbyPosAction(*round.Cell(c.from.row, c.from.col),
                                                           *round.Cell(c.to.row, c.to.col)));
        round.RunTo(299);
        EXPECT_EQ(round.TurnsSpent(), 0);
        EXPECT_EQ(bomb->fixedCell, nullptr) << "still moving";

        round.RunTo(300);
        EXPECT_EQ(round.TurnsSpent(), 1) << "the turn is spent when the move ends";
        EXPECT_EQ(round.TileAt(2, 3), bomb);
        EXPECT_EQ(round.TileAt(2, 2), other);
        EXPECT_EQ(bomb->hitLockCount, 1) << "no hit reaches it before it fires";
        EXPECT_GE(round.FixLocks(2, 3), 1);

        // During the 100 ms wait the bomb is still listed and the mech still reports itself
        // stable; both change together when it fires.
        round.RunTo(399);
        EXPECT_EQ(round.Bomb().Tiles.size(), 1u);
        EXPECT_TRUE(round.Bomb().IsStable());
        round.RunTo(400);
        EXPECT_TRUE(round.Bomb().Tiles.empty()) << "fired 100 ms after the move";
        EXPECT_FALSE(round.Bomb().IsStable());

        round.RunTo(700);
        EXPECT_EQ(round.times->byTime[410], std::vector<std::string>{"2,3"}) << "from the cell it moved into";
        EXPECT_TRUE(round.Bomb().IsStable());
        EXPECT_EQ(round.TurnsSpent(), 1);
        // At 400 ms the bomb's process starts before the swap's ends, so the swap is still there
        // to be named as its parent.
        EXPECT_EQ(carry.lines, (std::vector<std::string>{"0 start swap", "300 hit swap 2,3", "400 start bomb(by swap)",
                                                         "400 done swap", "610 done bomb(by swap)"}));
    }
}

// Notes how many bombs are left at the very moment the turn is spent. Looking after the call would
// give 0 whichever of the two came first.
class TurnSpendProbe final : public ITurnMechListener {
public:
    explicit TurnSpendProbe(const Match3::BombMech& bomb) : _bomb(bomb) {}
    void OnTurnCountChanged() override {}
    void OnTurnSpend(const TurnAction& action) override
    {
        spentFor.push_back(action.boostTileId);
        bombTilesAtSpend.push_back(static_cast<int>(_bomb.Tiles.size()));
    }
    std::vector<int> spentFor;
    std::vector<int> bombTilesAtSpend;

private:
    // Not owned; the mech has to outlive the probe.
    const Match3::BombMech& _bomb;
};

// A refused tap must change nothing: no turn is spent and the bomb stays. In the third case the
// line mech is asked about a cell that holds a bomb, and it must not act for the other mech.
TEST(BoostTileMechTest, ADoubleTapFiresTheBoosterAndThenSpendsTheTurn)
{
    struct Case {
        const char* name;
        bool askLine;
        GridCell cell;
        bool taken;
    };
    for (const Case& c : {Case{"bomb tapped", false, {1, 1}, true}, Case{"plain tile tapped", false, {0, 0}, false},
                          Case{"another booster's tile", true, {1, 1}, false}}) {
        SCOPED_TRACE(c.name);
        BoostRound round(WithHoles(PlainPicture(4, 4), {{1, 1}}), {{}, {{1, 1}}});
        round.Start();
        TurnSpendProbe probe(round.Bomb());
        Engine::EventSubscription turnMechListening = round.Mech<TurnMech>().listeners.Subscribe(probe);
        // Read before the tap, since afterwards the cell no longer holds the tile.
        const int bombId = round.TileAt(1, 1)->Id();
        BoardCell& cell = *round.Cell(c.cell.row, c.cell.col);

        const bool taken = c.askLine ? round.Line().TryPerformBoostTriggerAction(cell)
                                     : round.Bomb().TryPerformBoostTriggerAction(cell);
        EXPECT_EQ(taken, c.taken);
        if (c.taken) {
            EXPECT_EQ(probe.spentFor, std::vector<int>{bombId});
            EXPECT_EQ(probe.bombTilesAtSpend, std::vector<int>{0}) << "the tile is gone when the turn is spent";
            EXPECT_FALSE(round.Bomb().IsStable());
        } else {
            EXPECT_TRUE(probe.spentFor.empty());
            EXPECT_EQ(round.Bomb().Tiles.size(), 1u);
        }
        // Ends the listening while the probe and the round both still exist.
        turnMechListening.Reset();
    }
}

// Strength and the hypo flag are tried in all four combinations, and just one of them fires. A
// hypothetical strong hit has to leave the bomb, its cell's locks and the mech's stability
// untouched.
TEST(BoostTileMechTest, OnlyARealStrongHitSetsABoosterOff)
{
    struct Case {
        HitStrength strength;
        bool hypo;
        bool fires;
    };
    for (const Case& c : {Case{HitStrength::Weak, false, false}, Case{HitStrength::Strong, true, false},
                          Case{HitStrength::Weak, true, false}, Case{HitStrength::Strong, false, true}}) {
        SCOPED_TRACE(std::string(c.strength == HitStrength::Strong ? "strong" : "weak") + (c.hypo ? " hypo" : ""));
        BoostRound round(WithHoles(PlainPicture(5, 5), {{2, 2}}), {{}, {{2, 2}}});
        round.Start();
        Tile* bomb = round.TileAt(2, 2);
        HitWaveHandle wave = HitWave::GetInstance(round.Api(), c.strength, 0, round.Hits().GenerateHitSourceId(), false,
                                                  c.hypo);
        Hit hit = wave->GetNextHit();
        round.Hits().HitTile(*bomb, hit);

        EXPECT_EQ(round.Bomb().Tiles.empty(), c.fires);
        EXPECT_EQ(round.TileAt(2, 2) == nullptr, c.fires) << "a strong hit removes it at once";
        EXPECT_EQ(round.Bomb().IsStable(), !c.fires);
        EXPECT_EQ(round.FixLocks(2, 2), c.fires ? 2 : 0) << "the firing's 250 ms lock and the explosion's own";
        // When the bomb fires, the cell starts with two fix locks. The explosion's own is gone by
        // 210 ms, and the other still holds at 249 and is released at 250, so the counts run 2, 1,
        // 1, 0.
        round.RunTo(210);
        EXPECT_EQ(round.FixLocks(2, 2), c.fires ? 1 : 0);
        round.RunTo(249);
        EXPECT_EQ(round.FixLocks(2, 2), c.fires ? 1 : 0);
        round.RunTo(250);
        EXPECT_EQ(round.FixLocks(2, 2), 0);
    }
}

// Tells a kill through the mech, which counts as a use of the booster, from a kill through the
// api, which only removes the tile. Both have to keep the mech's tile list right.
TEST(BoostTileMechTest, EveryKillThroughTheMechCountsTheGoalOnceAndOtherKillsNever)
{
    BoostRound round(WithHoles(PlainPicture(5, 5), {{0, 0}, {0, 4}, {4, 4}}),
                     {{{{4, 4}, GridOrient::HOR}}, {{0, 0}, {0, 4}}, 5});
    round.Start();
    Match3::BombMech& bomb = round.Bomb();
    const Goal* goal = round.Mech<GoalMech>().RoundGoals().front();
    Tile& first = *round.TileAt(0, 0);
    Tile& second = *round.TileAt(0, 4);
    Tile& line = *round.TileAt(4, 4);

    bomb.TryKillTile(line);
    EXPECT_EQ(round.TileAt(4, 4), &line) << "another booster's tile is not the bomb's to kill";
    bomb.TryKillTile(first);
    EXPECT_EQ(goal->Progress.CurrentCount, 1);
    // The second call gets a tile that has already left the board; it has to do nothing, or the
    // goal would reach 2.
    bomb.TryKillTile(first);
    EXPECT_EQ(goal->Progress.CurrentCount, 1) << "a tile killed already does not count again";

    round.Api().KillTile(second, false);
    EXPECT_TRUE(bomb.Tiles.empty()) << "the list follows kills by other rules";
    EXPECT_EQ(goal->Progress.CurrentCount, 1) << "but they are not the booster's use";
    EXPECT_TRUE(bomb.IsStable()) << "a kill fires nothing";
}

// Each mech has to recognise its own tiles and options. The line mech gives no options for a bomb
// tile, and the bomb mech leaves options alone that the line mech handed out.
TEST(BoostTileMechTest, OptionsOfAnotherBoosterAreIgnored)
{
    BoostRound round(WithHoles(PlainPicture(5, 5), {{2, 2}}), {{}, {{2, 2}}});
    round.Start();
    LineBoostEffectOptions& lineOptions = round.Line().GetEffectOptions(GridCell(1, 1), GridOrient::HOR);
    EXPECT_EQ(round.Line().GetEffectOptions(*round.TileAt(2, 2), nullptr), nullptr);
    round.Bomb().ReleaseEffectOptions(lineOptions);
    // Uses the options after the bomb was told to release them. Had it really taken them back, the
    // line effect would not be running at 200 ms.
    round.Line().TriggerBoostEffect(lineOptions);
    round.RunTo(200);
    EXPECT_FALSE(round.Line().IsStable()) << "the line's options were not taken by the bomb";
    EXPECT_TRUE(round.Bomb().IsStable());
    EXPECT_EQ(round.Bomb().Tiles.size(), 1u);
}

TEST(BoostTileMechTest, ARestoredRoundGetsItsBoostersBackWithTheirOrientation)
{
    BoostRound round(WithHoles(PlainPicture(5, 5), {{0, 0}, {4, 4}, {2, 2}}),
                     {{{{0, 0}, GridOrient::VER}, {{4, 4}, GridOrient::HOR}}, {{2, 2}}});
    round.Start();
    auto state = round.round->CreateState();
    round.round->SaveState(*state);

    // Both lines are killed after saving, so whatever the list holds after loading must come from
    // the state.
    round.Line().TryKillTile(*round.TileAt(0, 0));
    round.Line().TryKillTile(*round.TileAt(4, 4));
    ASSERT_TRUE(round.Line().Tiles.empty());
    round.round->LoadState(*state);

    ASSERT_EQ(round.Line().Tiles.size(), 2u);
    EXPECT_EQ(round.Line().Tiles[0]->orient, GridOrient::VER);
    EXPECT_EQ(round.Line().Tiles[1]->orient, GridOrient::HOR);
    // The tile is looked up again after loading instead of reusing an old pointer. The list and
    // the board have to agree on the same object.
    EXPECT_EQ(round.TileAt(0, 0), round.Line().Tiles[0]);
    // The bomb was never killed, so a count of 1 shows that loading does not add a second one on
    // top of it.
    EXPECT_EQ(round.Bomb().Tiles.size(), 1u);
}

} // namespace
} // namespace Norvellan::Match3::Testing::BoostKit::BoostTileMechTests
