#include "ComboRoundKit.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/DoubleJetCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/DoubleLineCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/JetAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/LineAndBombCombo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace LineAndJetCombosTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::ComboKit;
using Norvellan::Match3Core::GridOrient;

std::string KindOf(const Combo& combo)
{
    if (dynamic_cast<const DoubleColorBombCombo*>(&combo))
        return "double colour bomb";
    if (dynamic_cast<const ColorBombAndBoostTileCombo*>(&combo))
        return "colour bomb and booster";
    if (dynamic_cast<const DoubleJetCombo*>(&combo))
        return "double jet";
    if (dynamic_cast<const JetAndBoostTileCombo*>(&combo))
        return "jet and booster";
    if (dynamic_cast<const DoubleBombCombo*>(&combo))
        return "double bomb";
    if (dynamic_cast<const LineAndBombCombo*>(&combo))
        return "line and bomb";
    if (dynamic_cast<const DoubleLineCombo*>(&combo))
        return "double line";
    return "?";
}

std::vector<GridCell> Positions(const std::vector<TimedEvent>& events, int time)
{
    std::vector<GridCell> positions;
    for (const TimedEvent& event : events)
        if (event.time == time)
            positions.push_back(event.pos);
    return positions;
}

// Every pair of the four boosters has its combo, whichever tile was swiped.
TEST(ComboTableTest, PairsPickTheirComboInEitherOrder)
{
    const std::map<std::pair<int, int>, std::string> table = {
        {{44, 44}, "double colour bomb"}, {{44, 43}, "colour bomb and booster"}, {{44, 42}, "colour bomb and booster"},
        {{44, 41}, "colour bomb and booster"}, {{43, 43}, "double jet"}, {{43, 42}, "jet and booster"},
        {{43, 41}, "jet and booster"}, {{42, 42}, "double bomb"}, {{42, 41}, "line and bomb"},
        {{41, 41}, "double line"},
    };
    {
        ComboRound round(PlainBoard(3, 3, {}), {});
        ASSERT_EQ(round.Load(), 0);
        for (const auto& [pair, kind] : table) {
            EXPECT_EQ(KindOf(round.Combos().GetComboByStartTileTypes(pair.first, pair.second)), kind)
                << pair.first << "," << pair.second;
            EXPECT_EQ(KindOf(round.Combos().GetComboByStartTileTypes(pair.second, pair.first)), kind)
                << pair.second << "," << pair.first;
        }
    }
    // Through the gesture: the swiped tile decides nothing but the epicentre.
    for (const bool colorBombSwiped : {true, false}) {
        ComboRound swiped(PlainBoard(3, 3, {{1, 0}, {1, 1}}), {{{1, 0}, MechId::COLOR_BOMB}, {{1, 1}, MechId::JET}});
        ASSERT_EQ(swiped.Load(), 0);
        const GridCell from = colorBombSwiped ? GridCell(1, 0) : GridCell(1, 1);
        const GridCell to = colorBombSwiped ? GridCell(1, 1) : GridCell(1, 0);
        ASSERT_TRUE(swiped.Swipe(from, to));
        ASSERT_EQ(swiped.Combos().Processes().size(), 1u);
        const ComboProcess& process = *swiped.Combos().Processes().front();
        EXPECT_EQ(KindOf(*process.ParentCombo()), "colour bomb and booster");
        EXPECT_EQ(process.ToCell()->Pos(), to);
    }
}

// The mech API tells the combo mech of fixes only while its mark is up: a
// combo raises it at its start; told while none runs, the mech lowers it.
TEST(ComboMechTest, ACombosStartRaisesTheFixMarkThatAFixWithoutCombosLowers)
{
    const GridCell from(1, 0);
    const GridCell to(1, 1);
    ComboRound round(PlainBoard(3, 3, {from, to}), {{from, MechId::COLOR_BOMB}, {to, MechId::JET}});
    ASSERT_EQ(round.Load(), 0);
    BoardCell& corner = round.Cell(0, 0);
    round.Combos().OnTileFixedInCell(*corner.fixedTile, corner);
    EXPECT_FALSE(round.Combos().HearsTileFixes());
    ASSERT_TRUE(round.Swipe(from, to));
    ASSERT_EQ(round.Combos().Processes().size(), 1u);
    EXPECT_TRUE(round.Combos().HearsTileFixes());
}

// Two lines: the start cells are held until 670; at 600 two line effects
// leave the to-cell, along its tile's orientation (including the to-cell)
// and across it; their waves start at 800 and reach every cell of the row
// and the column once.
TEST(DoubleLineComboTest, CrossOfWavesFromTheToCell)
{
    const GridCell from(3, 4);
    const GridCell to(4, 4);
    ComboRoundOptions options;
    options.realBoosters = {MechId::LINE};
    ComboRound round(PlainBoard(9, 9, {from, to}),
                     {{from, MechId::LINE, GridOrient::VER}, {to, MechId::LINE, GridOrient::HOR}}, options);
    ASSERT_EQ(round.Load(), 0);
    ASSERT_TRUE(round.Swipe(from, to));
    EXPECT_EQ(round.Cell(4, 4).fixedTile, nullptr) << "both line tiles are killed at the start";
    EXPECT_EQ(round.Cell(3, 4).fixedTile, nullptr);
    round.AdvanceTo(669);
    Tile& aTile = *round.Cell(0, 0).fixedTile;
    EXPECT_FALSE(round.Combos().AllowsFixTilesInCell(round.Cell(4, 4)));
    EXPECT_TRUE(round.Combos().BlocksGravityMovingTemporary(aTile, round.Cell(2, 4), round.Cell(3, 4)));
    EXPECT_TRUE(round.Combos().TestBlocksBoostTrigger(round.Cell(4, 4)));
    round.AdvanceTo(670);
    EXPECT_TRUE(round.Combos().IsStable());
    EXPECT_TRUE(round.Combos().AllowsFixTilesInCell(round.Cell(4, 4)));
    round.AdvanceTo(3000);

    const auto hits = round.Events("tile hit");
    EXPECT_EQ(hits.size(), 15u);
    std::set<int> seen;
    for (const TimedEvent& hit : hits) {
        EXPECT_TRUE(hit.pos.row == 4 || hit.pos.col == 4) << hit.pos.ToString();
        EXPECT_TRUE(seen.insert(hit.pos.row * 100 + hit.pos.col).second) << hit.pos.ToString();
        // The right wave starts with the to-cell, so it runs 10 ms behind.
        const int lag = hit.pos.row == 4 && hit.pos.col > 4 ? 10 : 0;
        EXPECT_EQ(hit.time, 800 + 40 * Manhattan(hit.pos, to) + lag) << hit.pos.ToString();
    }
}

// A line and a bomb: at 600 a band of three lines along the line tile's
// orientation centred on the to-cell, at 1100 one across; each start cell is
// announced and hit in the batch's order; positions off the board are left out.
TEST(LineAndBombComboTest, TwoBandsCentredOnTheToCell)
{
    struct Case {
        const char* name;
        Booster line;
        Booster bomb;
        bool lineSwiped;
        std::vector<GridCell> first;
        std::vector<GridCell> second;
    };
    const Case cases[] = {
        {"horizontal line in the to-cell", {{4, 4}, MechId::LINE, GridOrient::HOR}, {{4, 5}, MechId::BOMB}, false,
         {{4, 4}, {3, 4}, {5, 4}}, {{4, 4}, {4, 3}, {4, 5}}},
        {"top row", {{0, 4}, MechId::LINE, GridOrient::HOR}, {{1, 4}, MechId::BOMB}, false, {{0, 4}, {1, 4}},
         {{0, 4}, {0, 3}, {0, 5}}},
        {"vertical line in the from-cell", {{4, 4}, MechId::LINE, GridOrient::VER}, {{4, 5}, MechId::BOMB}, true,
         {{4, 5}, {4, 4}, {4, 6}}, {{4, 5}, {3, 5}, {5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboRoundOptions options;
        options.realBoosters = {MechId::LINE};
        ComboRound round(PlainBoard(9, 9, {c.line.pos, c.bomb.pos}), {c.line, c.bomb}, options);
        ASSERT_EQ(round.Load(), 0);
        int doneTime = -1;
        round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
        const GridCell from = c.lineSwiped ? c.line.pos : c.bomb.pos;
        const GridCell to = c.lineSwiped ? c.bomb.pos : c.line.pos;
        ASSERT_TRUE(round.Swipe(from, to));
        EXPECT_EQ(round.Events("42 kill").size(), 1u);
        round.AdvanceTo(3000);
        const auto cells = round.Events("combo cell");
        EXPECT_EQ(Positions(cells, 600), c.first);
        EXPECT_EQ(Positions(cells, 1100), c.second);
        EXPECT_EQ(cells.size(), c.first.size() + c.second.size());
        EXPECT_EQ(doneTime, 1170);
    }
}

// Two jets: three jets from the to-cell at 550, 660 and 760; the first
// strikes the square round the to-cell 75 ms after its launch; the combo
// ends at 820 whatever the jets are doing.
TEST(DoubleJetComboTest, ThreeLaunchesFromTheToCell)
{
    const GridCell from(4, 5);
    const GridCell to(4, 4);
    ComboRoundOptions options;
    options.realBoosters = {MechId::JET};
    ComboRound round(PlainBoard(9, 9, {from, to}), {{from, MechId::JET}, {to, MechId::JET}}, options);
    ASSERT_EQ(round.Load(), 0);
    auto& jets = round.match.Mech<JetMech>();
    std::vector<int> launches;
    std::vector<GridCell> launchCells;
    jets.ParquetCarryProcessStartEvent().Add([&](IParquetCarryProcess& process) {
        launches.push_back(round.Now());
        if (auto* flight = dynamic_cast<IBoostTileMechProcess*>(&process); flight && flight->StartCell())
            launchCells.push_back(flight->StartCell()->Pos());
    });
    int doneTime = -1;
    round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
    ASSERT_TRUE(round.Swipe(from, to));
    round.AdvanceTo(800);
    EXPECT_TRUE(round.Combos().TestBlocksBoostTrigger(round.Cell(4, 5)));
    round.AdvanceTo(820);
    EXPECT_EQ(doneTime, 820);
    EXPECT_EQ(launches, (std::vector<int>{550, 660, 760}));
    EXPECT_EQ(launchCells, (std::vector<GridCell>{to, to, to}));
    const auto squareHits = Positions(round.Events("tile hit"), 625);
    EXPECT_EQ(squareHits.size(), 7u) << "the eight cells round the to-cell less the empty from-cell";
    for (const GridCell& pos : squareHits)
        EXPECT_LE(std::max(std::abs(pos.row - to.row), std::abs(pos.col - to.col)), 1) << pos.ToString();
    round.AdvanceTo(12000);
}

// A jet with a line: nothing of its start cells is closed but tiles resting
// there; the jet leaves the to-cell at 450, and 150 ms after it lands the
// target takes a strong hit and the line's own effect, a child of the combo.
TEST(JetAndBoostTileComboTest, CarriesTheLineToTheTarget)
{
    const GridCell from(4, 4);
    const GridCell to(4, 5);
    ComboRoundOptions options;
    options.realBoosters = {MechId::LINE, MechId::JET};
    ComboRound round(PlainBoard(9, 9, {from, to}), {{from, MechId::JET}, {to, MechId::LINE, GridOrient::VER}}, options);
    ASSERT_EQ(round.Load(), 0);
    auto& jets = round.match.Mech<JetMech>();
    auto& lines = round.match.Mech<LineMech>();
    std::vector<int> launches;
    jets.ParquetCarryProcessStartEvent().Add([&](IParquetCarryProcess&) { launches.push_back(round.Now()); });
    IParquetCarryProcess* comboProcess = nullptr;
    round.Combos().ParquetCarryProcessStartEvent().Add([&](IParquetCarryProcess& process) { comboProcess = &process; });
    int doneTime = -1;
    round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
    std::vector<std::pair<int, IParquetCarryProcess*>> waves;
    lines.ParquetCarryProcessStartEvent().Add(
        [&](IParquetCarryProcess& wave) { waves.push_back({round.Now(), wave.ParentParquetCarryProcess()}); });

    ASSERT_TRUE(round.Swipe(from, to));
    ASSERT_NE(comboProcess, nullptr);
    round.AdvanceTo(100);
    Tile& aTile = *round.Cell(0, 0).fixedTile;
    ComboMech& mech = round.Combos();
    EXPECT_FALSE(mech.BlocksGravityMovingTemporary(aTile, round.Cell(3, 4), round.Cell(4, 4)));
    EXPECT_FALSE(mech.BlocksNearbyPosActionTemporary(aTile, round.Cell(4, 4), round.Cell(4, 5)));
    EXPECT_FALSE(mech.BlocksNearbyPosActionFromCellTemporary(aTile, round.Cell(4, 5)));
    EXPECT_FALSE(mech.TestBlocksBoostTrigger(round.Cell(4, 5)));
    EXPECT_FALSE(mech.AllowsFixTilesInCell(round.Cell(4, 4)));
    EXPECT_FALSE(mech.AllowsFixTilesInCell(round.Cell(4, 5)));

    round.AdvanceTo(12000);
    EXPECT_EQ(launches, (std::vector<int>{450}));
    const auto landings = round.Events("combo cell");
    ASSERT_EQ(landings.size(), 1u) << "the target is announced when the jet arrives";
    EXPECT_EQ(doneTime, landings[0].time + 150);
    EXPECT_TRUE(mech.AllowsFixTilesInCell(round.Cell(4, 5)));
    // The carried line: two waves from the target 200 ms after its trigger,
    // both children of the combo.
    ASSERT_EQ(waves.size(), 2u);
    for (const auto& [time, parent] : waves) {
        EXPECT_EQ(time, doneTime + 200);
        EXPECT_EQ(parent, comboProcess);
    }
}

} // namespace

} // namespace LineAndJetCombosTests
