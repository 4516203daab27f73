/*
 * Tests the hydrant from level text to finished waves: three hits charge it, the third one
 * strikes, and after a delay a wave leaves through each outlet and hits the cells on its way to
 * the edge. Helpers build a board with free cells under the hydrants and the matching JSON block.
 * A Journal subscribed to the mech writes down charges, strikes and waves with the round's time,
 * so the tests can compare order and timing as plain text. Rounds are loaded and settled before
 * the first hit, and time then moves on through Advance or Settle.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/IHydrantMechListener.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace HydrantMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;
using ::testing::HasSubstr;

// Outlet numbers as the level data writes them; the loading test checks that they are read as
// GridDir::RIGHT and GridDir::UP.
constexpr int RIGHT = 1;
constexpr int UP = 4;

// One hydrant of the level data: its cell and its outlet numbers. The order of the outlets counts,
// since the mech keeps it and starts the waves in it.
struct HydrantEntry {
    GridCell pos;
    std::vector<int> od;
};

// The striped board's area is 6 rows of 9 (column 5 disabled); the hydrant
// cells are left free.
PlainLevel HydrantBoard(const std::vector<HydrantEntry>& hydrants)
{
    std::vector<std::pair<int, int>> free;
    for (const HydrantEntry& hydrant : hydrants)
        free.emplace_back(hydrant.pos.row, hydrant.pos.col);
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, free);
    return plain;
}

// Writes the hydrants as the element's JSON. The plain level must have the same board as the level
// text, because the cell indices are worked out from it.
ElementBlock HydrantBlock(const PlainLevel& plain, const std::vector<HydrantEntry>& hydrants)
{
    // An explicit array, so that a level without hydrants would write an empty list and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const HydrantEntry& hydrant : hydrants)
        list.push_back({{"p", CellIndex(plain, hydrant.pos.row, hydrant.pos.col)}, {"od", hydrant.od}});
    return {"hydrant", 70, nlohmann::json{{"hydrants", list}}.dump()};
}

std::string HydrantLevelText(const std::vector<HydrantEntry>& hydrants)
{
    const PlainLevel plain = HydrantBoard(hydrants);
    return ElementLevelText(plain, {HydrantBlock(plain, hydrants)}, {});
}

// Three real hits: the third charge strikes.
void Strike(PlainRound& round, GridCell hydrantPos)
{
    for (int i = 0; i < 3; ++i)
        HitCellOnce(round, hydrantPos, HitStrength::Strong);
}

// Turns the mech's callbacks into lines of text. Charges, strikes, wave starts and wave ends go to
// entries, stamped with the round's time; hits on cells go to hits without a time, so the path of
// the waves can be compared apart from their timing.
class Journal final : public IHydrantMechListener {
public:
    explicit Journal(PlainRound& round) : _round(round) {}
    void OnHydrantTriggered(Hydrant& hydrant) override
    {
        Note("charge " + hydrant.Cell->ToString() + " " + std::to_string(hydrant.ChargeCount));
    }
    void OnHydrantStrike(Hydrant& hydrant) override { Note("strike " + hydrant.Cell->ToString()); }
    void OnHydrantWaveProcessStarted(BoardCell& epicenter, HydrantWaveProcess& process) override
    {
        Note("wave " + epicenter.ToString() + " " + process.Direction().ToString());
    }
    void OnHydrantWaveProcessDone(HydrantWaveProcess& process, BoardCell* endCell) override
    {
        // The end cell is null when a wave is cut short by clearing the round, hence the word
        // none.
        Note("done " + process.Direction().ToString() + " at " + (endCell ? endCell->ToString() : "none"));
    }
    void OnHydrantWaveProcessHitCell(BoardCell& cell, GridDir dir) override
    {
        hits.push_back(dir.ToString() + " " + cell.ToString());
    }
    std::vector<std::string> entries;
    std::vector<std::string> hits;

private:
    void Note(const std::string& what)
    {
        entries.push_back(stamped ? std::to_string(ApiOf(_round).LevelRoundPassedTime()) + " " + what : what);
    }

public:
    // Off while the round clears: its clock is gone then.
    bool stamped = true;

private:
    // Held by reference and read for each stamped line, so the round has to outlive the journal's
    // last stamped callback.
    PlainRound& _round;
};

class HydrantMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return CellAt(round, {row, col}); }
    static int Now(PlainRound& round) { return ApiOf(round).LevelRoundPassedTime(); }
    static std::string At(int time, const std::string& what) { return std::to_string(time) + " " + what; }

    M3 engine;
};

TEST_F(HydrantMechTest, LoadsHydrantsAndRefusesBadOnes)
{
    const std::vector<HydrantEntry> hydrants = {{{2, 2}, {RIGHT, UP}}, {{4, 1}, {2}}};
    PlainRound round(HydrantLevelText(hydrants));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<HydrantMech>();
    ASSERT_EQ(mech.Hydrants().size(), 2u);
    const Hydrant& first = *mech.GetHydrantAtCell(Cell(round, 2, 2));
    EXPECT_EQ(first.idx, 0);
    EXPECT_EQ(first.OutletDirs, (std::vector<GridDir>{GridDir::RIGHT, GridDir::UP}));
    EXPECT_TRUE(mech.OccupiesCellTileSlot(Cell(round, 4, 1)));
    EXPECT_EQ(Cell(round, 2, 2).fixedTile, nullptr) << "no tile under a hydrant";
    EXPECT_FALSE(mech.HasHydrantAtCell(Cell(round, 2, 3)));

    // A hydrant without outlets is reported through the load code. The bad data further down, by
    // contrast, makes the constructor throw.
    PlainRound noOutlet(HydrantLevelText({{{2, 2}, {}}}));
    EXPECT_EQ(noOutlet.LoadCode(), LevelLoadingResultCode::HYDRANT_OUTLETS_NOT_DEFINED);

    const PlainLevel plain = HydrantBoard(hydrants);
    struct Bad {
        std::string data;
        const char* message;
    };
    // Index 54 is the first one past the 6 * 9 = 54 cells, numbered 0 to 53. In the second case
    // the valid outlet 1 doesn't save the hydrant from the 0 after it.
    for (const Bad& bad : std::vector<Bad>{{R"({"hydrants":[{"p":54,"od":[1]}]})", "Hydrant"},
                                           {R"({"hydrants":[{"p":20,"od":[1,0]}]})", "outlet direction 0"},
                                           {R"({"hydrants":[{"p":20,"od":[6]}]})", "outlet direction 6"}}) {
        SCOPED_TRACE(bad.data);
        try {
            PlainRound badRound(ElementLevelText(plain, {{"hydrant", 70, bad.data}}, {}));
            ADD_FAILURE() << "loads";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
            EXPECT_THAT(fault.what(), HasSubstr(bad.message));
        }
    }
}

TEST_F(HydrantMechTest, TheThirdChargeSendsAWaveOutOfEveryOutletToTheEdge)
{
    const std::vector<HydrantEntry> hydrants = {{{2, 2}, {RIGHT, UP}}};
    PlainRound round(HydrantLevelText(hydrants));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<HydrantMech>();
    auto& hits = round.Mech<HitMech>();
    Journal journal(round);
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    Hydrant& hydrant = *mech.GetHydrantAtCell(Cell(round, 2, 2));

    // A hypothetical hit is stopped and charges nothing.
    HitWaveHandle hypoWave = HitWave::GetInstance(hits.Pools(), HitStrength::Strong, 0, 0, false, true);
    Hit hypo = hypoWave->GetNextHit();
    // The hit is handed straight to the mech, so what is seen is the hydrant's own answer. This
    // wave differs from busyWave below in its last argument alone, which makes it hypothetical.
    mech.ReactOnCellHit(Cell(round, 2, 2), hypo);
    EXPECT_TRUE(hypo.IsStopped());
    EXPECT_EQ(hydrant.ChargeCount, 0);

    // Weak and strong hits charge alike: one of each gives 2, and the hydrant isn't busy until the
    // third.
    HitCellOnce(round, {2, 2}, HitStrength::Weak);
    HitCellOnce(round, {2, 2}, HitStrength::Strong);
    EXPECT_EQ(hydrant.ChargeCount, 2);
    EXPECT_FALSE(hydrant.IsBusy);
    ASSERT_TRUE(round.Settle());
    // Read right before the third hit, as the base for the expected times below.
    const int struck = Now(round);
    HitCellOnce(round, {2, 2}, HitStrength::Strong);
    EXPECT_TRUE(hydrant.IsBusy);

    // A busy hydrant lets hits pass without a charge.
    HitWaveHandle busyWave = HitWave::GetInstance(hits.Pools(), HitStrength::Strong, 0, 0, false, false);
    Hit busy = busyWave->GetNextHit();
    mech.ReactOnCellHit(Cell(round, 2, 2), busy);
    EXPECT_FALSE(busy.IsStopped());
    EXPECT_EQ(hydrant.ChargeCount, 3);

    // Stops 10 ms short of the start of the waves, and the next step of 20 ms ends 10 ms after it.
    // During the delay the hydrant is busy while the mech still counts as stable, because
    // stability follows the running waves.
    Advance(round, HydrantMech::WAVES_START_DELAY - 10);
    EXPECT_EQ(mech.RunningWaveCount(), 0);
    EXPECT_TRUE(mech.IsStable());
    Advance(round, 20);
    EXPECT_EQ(mech.RunningWaveCount(), 2);
    EXPECT_FALSE(mech.IsStable());
    // The first cell to the right is hit 40 ms after the start and held for
    // 500 ms (the hit on its tile may add a lock of its own).
    EXPECT_EQ(Cell(round, 2, 3).tileFixLockCount, 0);
    Advance(round, 60);
    EXPECT_GE(Cell(round, 2, 3).tileFixLockCount, 1);
    EXPECT_EQ(Cell(round, 2, 8).tileFixLockCount, 0) << "not reached yet";
    // The clock stood 70 ms after the start of the waves. This step brings it to 30 ms before the
    // hydrant is free again, the next 40 ms to 10 ms after. By then the charges are back at 0 and
    // the hold on (2,3) is gone.
    Advance(round, HydrantMech::STRIKE_FINISH_DELAY - 100);
    EXPECT_TRUE(hydrant.IsBusy) << "busy until 1725 ms after the third charge";
    Advance(round, 40);
    EXPECT_FALSE(hydrant.IsBusy);
    EXPECT_EQ(hydrant.ChargeCount, 0);
    EXPECT_TRUE(mech.IsStable());
    EXPECT_EQ(Cell(round, 2, 3).tileFixLockCount, 0);

    const int waves = struck + HydrantMech::WAVES_START_DELAY;
    // The end times follow the length of the way, two steps for each cell and one more: 2 * 2 + 1
    // = 5 for the two cells up, 2 * 6 + 1 = 13 for the six cells to the right.
    const int step = HydrantWaveProcess::WAVE_STEP_DELAY;
    // Up: cells (1,2) and (0,2), then the edge; right: across the board to column 8.
    const std::vector<std::string> expected = {
        At(struck, "charge (2,2) 3"),
        At(struck, "strike (2,2)"),
        At(waves, "wave (2,2) right"),
        At(waves, "wave (2,2) up"),
        At(waves + 5 * step, "done up at (0,2)"),
        At(waves + 13 * step, "done right at (2,8)"),
    };
    // Guards the line below, which counts back from the end and would run past the beginning of a
    // shorter list. The tail is compared because the first two charges are in the journal too.
    ASSERT_GE(journal.entries.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(journal.entries.end() - static_cast<long>(expected.size()), journal.entries.end()),
              expected);
    // Both waves advance together, the right one first as its outlet is listed first. The disabled
    // column 5 doesn't stop the wave: (2,5) is hit like the others.
    const std::vector<std::string> cellHits = {"right (2,3)", "up (1,2)",    "right (2,4)", "up (0,2)",
                                               "right (2,5)", "right (2,6)", "right (2,7)", "right (2,8)"};
    EXPECT_EQ(journal.hits, cellHits);
    mechListening.Reset();
}

TEST_F(HydrantMechTest, AWaveChargesAnotherHydrantOnceAndGoesOn)
{
    const std::vector<HydrantEntry> hydrants = {{{2, 0}, {RIGHT}}, {{2, 3}, {UP}}};
    PlainRound round(HydrantLevelText(hydrants));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<HydrantMech>();
    Journal journal(round);
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    Strike(round, {2, 0});
    ASSERT_TRUE(round.Settle());
    // The wave from (2,0) passes over (2,3) and leaves one charge there, short of the three for a
    // strike, so the second hydrant sends no wave of its own.
    EXPECT_EQ(mech.GetHydrantAtCell(Cell(round, 2, 3))->ChargeCount, 1);
    // Cuts off the time up to the first space and keeps the text. The wave's end is the last
    // entry, at column 8 and not at the second hydrant.
    EXPECT_EQ(journal.entries.back().substr(journal.entries.back().find(' ') + 1), "done right at (2,8)");
    mechListening.Reset();
}

TEST_F(HydrantMechTest, RunningWavesGoBackToThePoolWithTheRound)
{
    const std::vector<HydrantEntry> hydrants = {{{2, 2}, {RIGHT, UP}}};
    PlainRound round(HydrantLevelText(hydrants));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<HydrantMech>();
    Journal journal(round);
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    Strike(round, {2, 2});
    // 30 ms into the waves, so both are running but have not yet reached their first cells, which
    // are hit at 40 ms.
    Advance(round, HydrantMech::WAVES_START_DELAY + 30);
    ASSERT_EQ(mech.RunningWaveCount(), 2);
    journal.entries.clear();
    // Must be set before Clear(), since the callbacks that come during it would otherwise ask for
    // a clock that no longer exists.
    journal.stamped = false;
    round.Round().Clear();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"done right at none", "done up at none"}))
        << "the board is gone before the hydrants";
}

TEST_F(HydrantMechTest, AWaveFromAParquetCellLaysNoParquet)
{
    const std::vector<HydrantEntry> hydrants = {{{2, 2}, {RIGHT}}};
    const PlainLevel plain = HydrantBoard(hydrants);
    // Parquet lies under the hydrant and on the first cell of the wave's way. That is why the loop
    // at the end leaves out column 3, which has parquet from the start.
    const ElementBlock parquet{"parquet", 55,
                               nlohmann::json{{"parquetCells", {CellIndex(plain, 2, 2), CellIndex(plain, 2, 3)}}}.dump()};
    PlainRound round(ElementLevelText(plain, {HydrantBlock(plain, hydrants), parquet}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<HydrantMech>();
    ASSERT_NE(round.Round().FindMech<ParquetMech>(), nullptr);
    int started = 0;
    // Counts how often a process is offered to the parquet mech. One outlet gives one wave, so 1
    // is expected.
    mech.ParquetCarryProcessStartEvent().Add([&started](IParquetCarryProcess& /*process*/) { ++started; });
    Strike(round, {2, 2});
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(started, 1) << "the parquet mech followed the wave";
    // A booster fired from (2,2) would lay parquet along its way; a hydrant's
    // wave never does (column 5 is disabled).
    for (int col : {4, 6, 7, 8})
        EXPECT_FALSE(Cell(round, 2, col).hasParquet) << col;
}

TEST_F(HydrantMechTest, ASnapshotBringsBackTheCharges)
{
    const std::vector<HydrantEntry> hydrants = {{{2, 2}, {RIGHT}}, {{4, 1}, {UP}}};
    PlainRound round(HydrantLevelText(hydrants));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<HydrantMech>();
    HitCellOnce(round, {2, 2}, HitStrength::Strong);
    HitCellOnce(round, {2, 2}, HitStrength::Strong);
    HitCellOnce(round, {4, 1}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // The third charge after saving strikes and, once settled, leaves the hydrant at 0. The load
    // must therefore bring back 2 from a changed value, while the 1 at (4,1) has to stay as it
    // was.
    HitCellOnce(round, {2, 2}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(mech.GetHydrantAtCell(Cell(round, 2, 2))->ChargeCount, 0);
    levelRound.LoadState(*state);
    EXPECT_EQ(mech.GetHydrantAtCell(Cell(round, 2, 2))->ChargeCount, 2);
    EXPECT_EQ(mech.GetHydrantAtCell(Cell(round, 4, 1))->ChargeCount, 1);
    // The layer's level shows the charge count, 2 after the load.
    std::vector<CellLayer> layers;
    mech.AppendCellLayers(Cell(round, 2, 2), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, "hydrant");
    EXPECT_EQ(layers[0].level, 2);
}

} // namespace

} // namespace HydrantMechTests
