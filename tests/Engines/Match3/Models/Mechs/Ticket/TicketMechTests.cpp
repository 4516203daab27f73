/*
 * Builds small levels with ticket tapes and scissors, plays them in a simulated round and checks
 * the result. A strong hit releases scissors, which reserve a cutting line and fly to it; the
 * landing cuts the line, and later the loose tickets go and count for the goal. Helpers turn board
 * positions into level data, and the recorder notes listener calls with their round time. Rounds
 * are settled before the first hit, so that the board is at rest when times are compared.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3/Models/Mechs/Ticket/ITicketMechListener.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace TicketMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

struct TapeEntry {
    int row;
    int fromCol;
    int toCol;
    int group = 0;
};

// Neighbours always differ: one column on adds 1 and one row down adds 2, modulo 5, so the stripes
// hold no ready match. Cell (3,0) gives 6 % 5 + 1 = 2 and (3,1) gives 3.
int StripeColor(GridCell cell)
{
    return (2 * cell.row + cell.col) % 5 + 1;
}

// Takes rows and columns, so callers need no raw cell indexes. The calls here leave maxOnBoard at
// 0, and with that value a level still gets all five of its listed scissors.
ElementBlock TicketBlock(const PlainLevel& plain, const std::vector<TapeEntry>& tapes,
                         const std::vector<GridCell>& scissors, int maxOnBoard = 0)
{
    nlohmann::json tapeList = nlohmann::json::array();
    for (const TapeEntry& tape : tapes)
        tapeList.push_back({{"p1", CellIndex(plain, tape.row, tape.fromCol)},
                            {"p2", CellIndex(plain, tape.row, tape.toCol)},
                            {"g", tape.group}});
    nlohmann::json scissorsList = nlohmann::json::array();
    for (const GridCell& cell : scissors)
        scissorsList.push_back({{"p", CellIndex(plain, cell.row, cell.col)}, {"c", StripeColor(cell)}});
    return {"ticket", 67,
            nlohmann::json{{"maxScissorsOnBoard", maxOnBoard}, {"scissorsList", scissorsList}, {"ticketTapes", tapeList}}
                .dump()};
}

// The scissors' cells are handed over as free, since the ticket block puts its own tiles there.
// The list should cover each cell that the block will name; it may hold more, as in the load test,
// where one board serves levels with five and six scissors.
PlainLevel TicketBoard(const std::vector<GridCell>& scissors)
{
    std::vector<std::pair<int, int>> free;
    for (const GridCell& cell : scissors)
        free.emplace_back(cell.row, cell.col);
    PlainLevel plain;
    plain.board = StripedBoard(8, 6, free);
    return plain;
}

// A null ticket is normal: it stands for a side of the line that does not come loose with this
// cut.
std::string Name(const TicketTapeTicket* ticket)
{
    return ticket ? "T" + std::to_string(ticket->idx) : "-";
}

// Calls are kept as text with their time, so a whole sequence compares in one step. Flight
// durations go into a list of their own, because they vary with the round's random numbers and a
// test has to work out the landing from them.
struct Recorder final : ITicketMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    void OnScissorsTransferringStarted(ScissorsTile& /*scissors*/, TicketTapeCuttingLine& line, int duration) override
    {
        Log("fly L" + std::to_string(line.idx));
        durations.push_back(duration);
    }
    void OnScissorsTransferringFinished(TicketTapeCuttingLine& line) override { Log("land L" + std::to_string(line.idx)); }
    void OnTicketTapeCutStart(TicketTapeCuttingLine& line, TicketTapeTicket* left, TicketTapeTicket* right) override
    {
        Log("cut L" + std::to_string(line.idx) + " " + Name(left) + " " + Name(right));
    }
    // The goal's count is read inside the call, which shows whether the tickets were counted
    // before or after it; -1 stands for no goal set.
    void OnTicketTapeCutFinish(TicketTapeCuttingLine& line, TicketTapeTicket* left, TicketTapeTicket* right) override
    {
        Log("off L" + std::to_string(line.idx) + " " + Name(left) + " " + Name(right) + " goal "
            + std::to_string(goal ? goal->Progress.CurrentCount : -1));
    }
    // Borrowed from the round, so the round has to outlive its use; a test sets it after loading.
    const Goal* goal = nullptr;
};

class TicketMechTest : public ::testing::Test {
protected:
    static std::string LevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks, int goalCount)
    {
        return ElementLevelText(plain, blocks, {{MechId::TICKET, 0, goalCount}});
    }
    // Needs a level made with a ticket goal, as LevelText makes it, because the result of the
    // search is dereferenced at once.
    static const Goal& TicketGoal(PlainRound& round)
    {
        return *round.Mech<GoalMech>().FindRoundGoal(round.Mech<TicketMech>(), 0);
    }

    M3 engine;
};

TEST_F(TicketMechTest, TheLoadWantsTheGoalFirstThenNoMoreScissorsThanCuttingLines)
{
    const std::vector<GridCell> scissors = {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}};
    const PlainLevel plain = TicketBoard(scissors);
    struct Case {
        std::vector<GridCell> scissors;
        bool withGoal;
        int code;
    };
    // Two tapes: columns 2-5 (3 lines, its end row ignored) and 0-2 (2 lines).
    const std::vector<TapeEntry> tapes = {{1, 2, 5}, {3, 0, 2}};
    // The tapes have 3 + 2 = 5 lines. Five scissors fit, and six give 140. The third level has six
    // scissors and no ticket goal as well; its 144 shows that the goal is checked first.
    for (const Case& c : std::vector<Case>{{{scissors.begin(), scissors.begin() + 5}, true, 0},
                                           {scissors, true, 140},
                                           {scissors, false, 144}}) {
        SCOPED_TRACE(c.scissors.size());
        const ElementBlock block = TicketBlock(plain, tapes, c.scissors);
        PlainRound round(c.withGoal ? LevelText(plain, {block}, 7)
                                    : ElementLevelText(plain, {block}, {{MechId::SIMPLE_TILE, 1, 5}}));
        ASSERT_EQ(round.LoadCode(), c.code);
        if (c.code != 0)
            continue;
        const auto& tickets = round.Mech<TicketMech>();
        EXPECT_EQ(tickets.TileCreationProgress().TotalCount, 5);
        EXPECT_TRUE(tickets.TileCreationProgress().IsComplete());
        // The sign marks the tape: without it, counts of 4 and 3 on the wrong tapes would pass,
        // because the comparison ignores order.
        std::vector<int> counts;
        for (const TicketTape* tape : tickets.TicketTapes())
            counts.push_back(tape->idx == 0 ? tape->GetTicketCount() : -tape->GetTicketCount());
        EXPECT_THAT(counts, ::testing::UnorderedElementsAre(4, -3));
        EXPECT_NE(CellAt(round, {1, 5}).ticket, nullptr);
        EXPECT_EQ(CellAt(round, {1, 6}).ticket, nullptr);
    }
}

TEST_F(TicketMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    const PlainLevel plain = TicketBoard({});
    EXPECT_THAT(ImportFault(plain, {"ticket", 66, "{}"}).second,
                HasSubstr("Can't create importer for block: ticket, for version: 66"));
    // Indexes run from 0 to cells - 1, so this value is the first one past the board.
    const int cells = static_cast<int>(plain.board.size() * plain.board[0].size());
    // The first five are, in order: a tape running off the board, a tape of one cell, one whose
    // end comes before its start, two tapes that share cell 2, and scissors at a negative index.
    const std::vector<std::string> blocks = {
        R"({"ticketTapes":[{"p1":0,"p2":)" + std::to_string(cells) + "}]}",
        R"({"ticketTapes":[{"p1":3,"p2":3}]})",
        R"({"ticketTapes":[{"p1":3,"p2":1}]})",
        R"({"ticketTapes":[{"p1":0,"p2":2},{"p1":2,"p2":4}]})",
        R"({"ticketTapes":[{"p1":0,"p2":2}],"scissorsList":[{"p":-1}]})",
        R"({"ticketTapes":[{"p1":0,"p2":2}],"scissorsList":[{"p":20,"c":8}]})",
    };
    for (const std::string& data : blocks) {
        SCOPED_TRACE(data);
        const auto [code, message] = ImportFault(plain, {"ticket", 67, data});
        EXPECT_EQ(code, 2);
        EXPECT_THAT(message, HasSubstr("TicketMechBlockImporterV67"));
    }
}

TEST_F(TicketMechTest, ATicketKeepsEveryHitMoveAndMatchAwayFromItsTile)
{
    const PlainLevel plain = TicketBoard({});
    PlainRound round(LevelText(plain, {TicketBlock(plain, {{3, 1, 3}}, {})}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tickets = round.Mech<TicketMech>();
    MechApi& api = ApiOf(round);
    BoardCell& covered = CellAt(round, {3, 2});
    ASSERT_NE(covered.fixedTile, nullptr);
    const int tileId = covered.fixedTile->Id();

    // Comparing ids, and not just looking for a tile, also rules out that the old tile was
    // destroyed and a new one took its place.
    HitCellOnce(round, {3, 2}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_NE(covered.fixedTile, nullptr);
    EXPECT_EQ(covered.fixedTile->Id(), tileId) << "the hit stopped at the ticket";
    EXPECT_EQ(covered.matchingLockCount, 1);
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&covered));
    EXPECT_FALSE(tickets.AllowsGloveSwapAtCell(covered));
    EXPECT_TRUE(tickets.TestBlocksBoostTrigger(covered));
    EXPECT_FALSE(tickets.AllowsShuffleForTile(*covered.fixedTile));
    EXPECT_FALSE(tickets.AllowsRobotMove(*covered.LeftCell, covered));
    // The conveyor rule is one-sided: nothing may be carried onto the covered cell, while carrying
    // away from it is allowed.
    EXPECT_FALSE(tickets.AllowsConveyorMoving(*covered.DownCell, covered));
    EXPECT_TRUE(tickets.AllowsConveyorMoving(covered, *covered.DownCell));
    EXPECT_TRUE(tickets.BlocksNearbyPosActionWithCellsStably(*covered.DownCell, covered));
    EXPECT_FALSE(api.TestCellTileSlotOccupied(covered)) << "the tile lies under the ticket";
    // The object reported for the cell is the whole tape, not the single ticket.
    EXPECT_EQ(tickets.GetMultiCellObjectAtCell(covered), &covered.ticket->ParentTape);
    std::vector<CellLayer> layers;
    tickets.AppendCellLayers(covered, layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, "ticket");
    EXPECT_EQ(layers[0].level, 1);
    EXPECT_EQ(TicketGoal(round).Progress.CurrentCount, 0);
}

TEST_F(TicketMechTest, ATwoTicketTapeGoesAtOneCutAndItsCellsMatchAgain)
{
    const std::vector<GridCell> scissors = {{5, 1}};
    PlainLevel plain = TicketBoard(scissors);
    // Row 3 starts with three tiles of colour 2; the two under the tape cannot match yet.
    plain.board[3][1] = '2';
    plain.board[3][2] = '2';
    PlainRound round(LevelText(plain, {TicketBlock(plain, {{3, 1, 2}}, scissors)}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    // The round can settle with three equal colours in a row, since the covered cells hold
    // matching locks until their tickets are gone.
    ASSERT_TRUE(round.Settle());
    auto& tickets = round.Mech<TicketMech>();
    Recorder recorder(ApiOf(round));
    recorder.goal = &TicketGoal(round);
    Engine::EventSubscription ticketsListening = tickets.listeners.Subscribe(recorder);
    const int coveredId = CellAt(round, {3, 1}).fixedTile->Id();

    // Hits take no round time, so both hits and the take-off share this start.
    const int start = ApiOf(round).LevelRoundPassedTime();
    HitCellOnce(round, {5, 1}, HitStrength::Weak);
    EXPECT_EQ(tickets.ScissorsList().size(), 1u) << "weak hits leave scissors be";
    HitCellOnce(round, {5, 1}, HitStrength::Strong);
    // Scissors and line are taken at the moment of the hit, not at the landing, so other scissors
    // hit during the flight cannot pick the same line.
    EXPECT_TRUE(tickets.ScissorsList().empty());
    EXPECT_EQ(tickets.TicketTapes().front()->AvailableCuttingLineCount(), 0);
    ASSERT_EQ(recorder.durations.size(), 1u);
    const int landing = start + recorder.durations[0];
    ASSERT_TRUE(round.Settle());
    // The goal still reads 0 in the last entry and 2 after settling: the tickets are counted after
    // the listeners have been told.
    const std::vector<std::pair<int, std::string>> expected = {
        {start, "fly L0"},
        {landing, "land L0"},
        {landing, "cut L0 T0 T1"},
        {landing + TicketMech::CUT_APPLY_DELAY, "off L0 T0 T1 goal 0"},
    };
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(TicketGoal(round).Progress.CurrentCount, 2);
    EXPECT_TRUE(tickets.TicketTapes().empty());
    EXPECT_EQ(CellAt(round, {3, 1}).ticket, nullptr);
    EXPECT_EQ(CellAt(round, {3, 1}).matchingLockCount, 0);
    ASSERT_NE(CellAt(round, {3, 1}).fixedTile, nullptr);
    EXPECT_NE(CellAt(round, {3, 1}).fixedTile->Id(), coveredId) << "the freed three of colour 2 matched";
    // Listening ends while the recorder and the round both still exist.
    ticketsListening.Reset();
}

// Three tickets make two lines: L0 between T0 and T1, and L1 between T1 and T2. The first cut
// frees only the outer ticket, as the middle one still hangs on the other line; the second cut
// frees the remaining two.
TEST_F(TicketMechTest, AnInnerCutWaitsForItsNeighbourAndFreesTheRestTogether)
{
    // Mirror-placed scissors land within 200 ms of each other whichever line each takes.
    const std::vector<GridCell> scissors = {{5, 1}, {5, 3}};
    const PlainLevel plain = TicketBoard(scissors);
    PlainRound round(LevelText(plain, {TicketBlock(plain, {{3, 1, 3}}, scissors)}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tickets = round.Mech<TicketMech>();
    Recorder recorder(ApiOf(round));
    recorder.goal = &TicketGoal(round);
    Engine::EventSubscription ticketsListening = tickets.listeners.Subscribe(recorder);
    HitCellOnce(round, {5, 1}, HitStrength::Strong);
    HitCellOnce(round, {5, 3}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());

    // Two flights, two landings, two cuts and two removals; the indexes used below depend on this
    // count.
    ASSERT_EQ(recorder.calls.size(), 8u);
    ASSERT_EQ(recorder.durations.size(), 2u);
    // True when L0 lands first. The first duration belongs to the line that was flown to first. If
    // that is L1 with 800 ms against 700 for L0, both comparisons are false, hence equal, and the
    // left line leads.
    const bool leftFirst = (recorder.calls[0].second == "fly L0") == (recorder.durations[0] <= recorder.durations[1]);
    const std::string first = leftFirst ? "L0" : "L1";
    const std::string second = leftFirst ? "L1" : "L0";
    const int t = recorder.calls[2].first;
    // The second scissors land before their cut, which waits until t + TICKET_CUT_DELAY. Each
    // removal follows 500 ms after its cut, so with a delay of 200 they fall at t + 500 and t +
    // 700. The goal reads 0 and then 1, since only the outer ticket has been counted by the second
    // removal.
    const std::vector<std::pair<int, std::string>> tail = {
        {t, "land " + first},
        {t, leftFirst ? "cut L0 T0 -" : "cut L1 - T2"},
        {recorder.calls[4].first, "land " + second},
        {t + TicketTape::TICKET_CUT_DELAY, leftFirst ? "cut L1 T1 T2" : "cut L0 T0 T1"},
        {t + 500, "off " + first + (leftFirst ? " T0 - goal 0" : " - T2 goal 0")},
        {t + 700, "off " + second + (leftFirst ? " T1 T2 goal 1" : " T0 T1 goal 1")},
    };
    const std::vector<std::pair<int, std::string>> played(recorder.calls.begin() + 2, recorder.calls.end());
    EXPECT_EQ(played, tail);
    // The second landing's time above is taken from the record itself, so this bound is what
    // proves that it came early enough to have to wait.
    EXPECT_LT(recorder.calls[4].first, t + TicketTape::TICKET_CUT_DELAY);
    EXPECT_EQ(TicketGoal(round).Progress.CurrentCount, 3);
    EXPECT_TRUE(tickets.DeferredCuttingLines().empty());
    ticketsListening.Reset();
}

// A flight varies by up to a tenth either way, so the bounds are checked over several seeds, from
// a near and from a far start.
TEST_F(TicketMechTest, AFlightLastsItsDistanceAtLeast650Ms)
{
    const std::vector<GridCell> scissors = {{4, 1}, {7, 5}};
    const PlainLevel plain = TicketBoard(scissors);
    for (int seed = 1; seed <= 6; ++seed) {
        // A tape of two tickets has one line, so two scissors need two tapes for the level to
        // load.
        PlainRound round(LevelText(plain, {TicketBlock(plain, {{3, 0, 1}, {2, 0, 1}}, scissors)}, 4), seed);
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        auto& tickets = round.Mech<TicketMech>();
        for (const GridCell& pos : scissors) {
            // The cast to a reference throws if something other than scissors lies there.
            ScissorsTile& tile = dynamic_cast<ScissorsTile&>(*CellAt(round, pos).fixedTile);
            // Both tapes' only line lies on column 1's left edge; the next one taken is the first tape's.
            const TicketTapeCuttingLine& line = *tickets.TicketTapes().front()->LeftmostAvailableCuttingLine;
            // The edge's row is a cell index and needs the half cell to reach the middle, while
            // its column is already a border. From (4,1) to the line in row 3: dRow = 3.5 - 4.5 =
            // -1, dCol = 1 - 1.5 = -0.5, dist about 1.118.
            const float dRow = line.Edge.CenterPoint().row + 0.5f - (pos.row + 0.5f);
            const float dCol = line.Edge.CenterPoint().col - (pos.col + 0.5f);
            const float dist = std::sqrt(dRow * dRow + dCol * dCol);
            const int duration = tickets.GetScissorsTransferDuration(tile, line);
            // From (4,1), 1.118 * 75 + 300 is about 383.9: the low bound of 345 is raised to 350,
            // which gives 650, and the high one is 422 + 300 = 722. From (7,5), dist is about 6.02
            // and the range is 976 to 1126.
            EXPECT_GE(duration, std::max(static_cast<int>((dist * 75 + 300) * 0.9f), 350) + 300);
            EXPECT_LE(duration, std::max(static_cast<int>((dist * 75 + 300) * 1.1f), 350) + 300);
        }
    }
}

TEST_F(TicketMechTest, TheStateBringsBackACutTape)
{
    const std::vector<GridCell> scissors = {{5, 1}};
    const PlainLevel plain = TicketBoard(scissors);
    PlainRound round(LevelText(plain, {TicketBlock(plain, {{3, 1, 2}}, scissors)}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tickets = round.Mech<TicketMech>();
    LevelRound& levelRound = round.Round();
    ASSERT_TRUE(levelRound.SaveStateAllowed());
    // The state has to be taken before the hit, while the tape is whole and the scissors still lie
    // on the board.
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    HitCellOnce(round, {5, 1}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // Without this, the checks after loading could pass on a tape that was never cut.
    ASSERT_TRUE(tickets.TicketTapes().empty());

    ASSERT_TRUE(levelRound.LoadStateAllowed());
    levelRound.LoadState(*state);
    // The tape is looked up afresh after loading, because the list was emptied in between.
    // Tickets, locks, the free line and the scissors have to come back together.
    ASSERT_EQ(tickets.TicketTapes().size(), 1u);
    EXPECT_EQ(tickets.TicketTapes().front()->GetTicketCount(), 2);
    EXPECT_EQ(tickets.TicketTapes().front()->AvailableCuttingLineCount(), 1);
    EXPECT_NE(CellAt(round, {3, 1}).ticket, nullptr);
    EXPECT_EQ(CellAt(round, {3, 2}).matchingLockCount, 1);
    EXPECT_EQ(tickets.ScissorsList().size(), 1u);
    EXPECT_EQ(tickets.TileCreationProgress().CurrentCount, 1);
}

} // namespace

} // namespace TicketMechTests
