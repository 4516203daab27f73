/*
 * Tests the book mechanic, in which a hit book flies to an empty bookcase slot and a full bookcase
 * leaves the board. Helpers build a board and a book block from lists of bookcases and book cells,
 * and a recorder notes the mechanic's events with the round time. A slot is assigned when the book
 * is hit, but the goal and the removal wait for the landing. Tests therefore read the started
 * events before settling and the later ones after it.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Book/BookMech.h"
#include "Engines/Match3/Models/Mechs/Book/BookMechState.h"
#include "Engines/Match3/Models/Mechs/Book/IBookMechListener.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace BookMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::M3Exception;
using SlotState = Bookcase::SlotState;

// Colour 6 is never generated on these boards: such books never match.
constexpr int BOOK_COLOR = 6;

// The corners are both part of the bookcase, so {0, 0} and {1, 1} span two rows and two columns.
struct BookcaseEntry {
    GridCell corner1;
    GridCell corner2;
    int g = 0;
    int c = 0;
};

// Uses just the corners, so bookcases given without their other values produce the same board.
// Bookcase and book cells are handed to the striped board together.
PlainLevel BookcaseBoard(const std::vector<BookcaseEntry>& bookcases, const std::vector<GridCell>& cells)
{
    std::vector<Norvellan::Match3Core::GridRect> rects;
    for (const BookcaseEntry& bookcase : bookcases)
        rects.emplace_back(bookcase.corner1, bookcase.corner2);
    PlainLevel plain;
    plain.board = StripedBoard(9, 7, CellsOf(rects, cells));
    return plain;
}

// Performs no checks, so the import tests can pass overlapping or misplaced entries. The version
// is a parameter to let a test ask for one that has no importer.
ElementBlock BookBlock(const PlainLevel& plain, const std::vector<BookcaseEntry>& bookcases,
                       const std::vector<GridCell>& books, int version = 59)
{
    nlohmann::json bookcaseList = nlohmann::json::array();
    for (const BookcaseEntry& bookcase : bookcases)
        bookcaseList.push_back({{"p1", CellIndex(plain, bookcase.corner1.row, bookcase.corner1.col)},
                                {"p2", CellIndex(plain, bookcase.corner2.row, bookcase.corner2.col)},
                                {"g", bookcase.g},
                                {"c", bookcase.c}});
    nlohmann::json bookList = nlohmann::json::array();
    for (const GridCell& book : books)
        bookList.push_back({{"p", CellIndex(plain, book.row, book.col)}, {"c", BOOK_COLOR}});
    return {"book", version, nlohmann::json{{"books", bookList}, {"bookcases", bookcaseList}}.dump()};
}

// Entries name a slot as bookcase index and slot index, so "started 0:4" is slot 4 of bookcase 0.
// Durations are pushed together with the started entries, so the two run in the same order and
// durations[0] belongs to the first book sent.
struct Recorder final : IBookMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    void OnBookTransferringStarted(BookTile& /*book*/, Bookcase::Slot& slot, int duration) override
    {
        Log("started " + std::to_string(slot.ParentBookcase.idx) + ":" + std::to_string(slot.Index));
        durations.push_back(duration);
    }
    void OnBookTransferringFinished(Bookcase::Slot& slot) override
    {
        Log("finished " + std::to_string(slot.ParentBookcase.idx) + ":" + std::to_string(slot.Index));
    }
    void OnBookcaseRemovalStarted(Bookcase& bookcase) override { Log("removal " + std::to_string(bookcase.idx)); }
    // The forced flag becomes part of the text, which keeps a forced removal from passing for an
    // ordinary one.
    void OnBookcaseRemoved(Bookcase& bookcase, bool forced) override
    {
        Log("removed " + std::to_string(bookcase.idx) + (forced ? " forced" : ""));
    }
};

class BookMechTest : public ::testing::Test {
protected:
    static void Hit(PlainRound& round, GridCell pos, HitStrength strength = HitStrength::Strong)
    {
        HitCell(round, pos, strength);
    }

    M3 engine;
};

// A bookcase has one row of slots per cell row. Rows two cells wide hold 3 slots and rows three
// wide hold 5, giving 2 * 3 = 6, 2 * 5 = 10 and 3 * 3 = 9.
TEST_F(BookMechTest, SlotsLieOnTheCellRowsAndShareTheWidth)
{
    const std::vector<BookcaseEntry> bookcases = {{{0, 0}, {1, 1}}, {{0, 3}, {1, 5}}, {{3, 0}, {5, 1}}};
    const PlainLevel plain = BookcaseBoard(bookcases, {{7, 0}});
    PlainRound round(ElementLevelText(plain, {BookBlock(plain, bookcases, {{7, 0}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    const auto& mech = round.Mech<BookMech>();
    const auto slotCount = [&](GridCell cell) { return ApiOf(round).GetBoardCell(cell)->bookcase->Slots.size(); };
    EXPECT_EQ(slotCount({0, 0}), 6u);
    EXPECT_EQ(slotCount({0, 3}), 10u);
    EXPECT_EQ(slotCount({3, 0}), 9u);
    const Bookcase& twoByTwo = *ApiOf(round).GetBoardCell({1, 1})->bookcase;
    // Three slots share a width of two cells, so each is 2/3 wide and the centres lie at 1/3, 1
    // and 5/3. Slots are numbered row by row, which puts slot i + 3 right below slot i.
    const std::vector<float> cols = {1.0f / 3.0f, 1.0f, 5.0f / 3.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(twoByTwo.Slots[static_cast<std::size_t>(i)]->CenterPoint.col, cols[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(twoByTwo.Slots[static_cast<std::size_t>(i)]->CenterPoint.row, 0.5f);
        EXPECT_FLOAT_EQ(twoByTwo.Slots[static_cast<std::size_t>(i + 3)]->CenterPoint.row, 1.5f);
    }
    // 6 + 10 + 9 = 25 slots, none of them pre-filled.
    EXPECT_EQ(mech.TileCreationProgress().TotalCount, 25) << "every slot empty";
}

TEST_F(BookMechTest, TheLoadChecksCountTheBooksAgainstTheEmptySlots)
{
    const std::vector<GridCell> bookCells = {{7, 0}, {7, 2}, {7, 4}, {7, 6}, {8, 1}, {8, 3}, {8, 5}};
    const PlainLevel plain = BookcaseBoard({{{0, 0}, {1, 1}}}, bookCells);
    struct Case {
        int prefilled;
        int books;
        int code;
    };
    // Six slots.
    for (const Case& c : std::vector<Case>{{0, 6, 0}, {0, 7, 130}, {2, 4, 0}, {2, 5, 130}, {6, 0, 131}, {9, 0, 131}}) {
        const std::vector<GridCell> books(bookCells.begin(), bookCells.begin() + c.books);
        PlainRound round(ElementLevelText(plain, {BookBlock(plain, {{{0, 0}, {1, 1}, 0, c.prefilled}}, books)}, {}));
        EXPECT_EQ(round.LoadCode(), c.code) << c.prefilled << " pre-filled, " << c.books << " books";
        if (c.code != 0)
            continue;
        const auto& mech = round.Mech<BookMech>();
        // In the loading cases the books on the board equal the empty slots exactly, so generating
        // another would leave it without a slot.
        EXPECT_FALSE(mech.TestGenerationSourceIsEnabled(true)) << "no book more than empty slots";
        const Bookcase& bookcase = *mech.Bookcases().at(0);
        // Pre-filled slots come first in slot order, and each has a colour although the block
        // gives none.
        for (int i = 0; i < c.prefilled; ++i) {
            EXPECT_EQ(bookcase.Slots[static_cast<std::size_t>(i)]->State, SlotState::Filled);
            EXPECT_GE(bookcase.Slots[static_cast<std::size_t>(i)]->BookColorId, 1) << "a drawn colour";
        }
    }
}

// Import faults must carry code 2 and name the importer, or for an unknown version name the block
// and that version.
TEST_F(BookMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    PlainLevel plain = BookcaseBoard({{{0, 0}, {1, 1}}}, {{7, 0}});
    // Captures the level by reference, so the generator data changed further down takes effect in
    // the last call.
    const auto importError = [&](const ElementBlock& block) { return ImportFault(plain, block); };
    EXPECT_NE(importError(BookBlock(plain, {{{0, 0}, {1, 1}}}, {}, 60))
                  .second.find("] Can't create importer for block: book, for version: 60"),
              std::string::npos);
    const int rows = static_cast<int>(plain.board.size());
    // In order: a bookcase one row high, one four rows high, two sharing cell (1,1), a book inside
    // a bookcase, and a book in the row just past the last.
    const std::vector<ElementBlock> bad = {
        BookBlock(plain, {{{0, 0}, {0, 1}}}, {}),
        BookBlock(plain, {{{0, 0}, {3, 1}}}, {}),
        BookBlock(plain, {{{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}}, {}),
        BookBlock(plain, {{{0, 0}, {1, 1}}}, {{1, 0}}),
        BookBlock(plain, {{{0, 0}, {1, 1}}}, {{rows, 0}}),
    };
    for (const ElementBlock& block : bad) {
        const auto [code, message] = importError(block);
        EXPECT_EQ(code, 2) << block.data;
        EXPECT_NE(message.find("BookMechBlockImporterV59"), std::string::npos) << message;
    }
    // Leaves the generator without colours, so the two pre-filled slots have nothing to draw from
    // and the import must fail instead of leaving them uncoloured.
    plain.generatorData = R"({"colors":[],"tiles":[],"usuals":{"layouts":[],"props":{"w":[],"wl":"","bp":0.0}},"customs":[]})";
    const auto [code, message] = importError(BookBlock(plain, {{{0, 0}, {1, 1}, 0, 2}}, {}));
    EXPECT_EQ(code, 2) << "pre-filled slots without a colour to draw";
    EXPECT_NE(message.find("BookMechBlockImporterV59"), std::string::npos) << message;
}

// Follows three books through flight, landing and goal, and times the removal of the bookcase that
// two of them complete.
TEST_F(BookMechTest, BooksFillTheSlotsInOrderAndAFullBookcaseLeaves)
{
    // This list shapes the board and leaves the group numbers at 0; the block below repeats the
    // corners with groups 1 and 2 to fix the filling order.
    const std::vector<BookcaseEntry> bookcases = {{{0, 0}, {1, 1}, 0, 4}, {{0, 4}, {1, 5}, 0, 0}};
    const std::vector<GridCell> bookCells = {{7, 0}, {7, 2}, {7, 4}};
    const PlainLevel plain = BookcaseBoard(bookcases, bookCells);
    PlainRound round(ElementLevelText(plain, {BookBlock(plain, {{{0, 0}, {1, 1}, 1, 4}, {{0, 4}, {1, 5}, 2, 0}}, bookCells)},
                                      {{MechId::BOOK, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BookMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    const Goal& goal = *mech.MainGoal();

    Hit(round, {7, 0}, HitStrength::Weak);
    EXPECT_TRUE(recorder.calls.empty()) << "a weak hit does nothing";
    EXPECT_FALSE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(*ApiOf(round).GetBoardCell({0, 1})))
        << "no hammer on a bookcase";
    // Taken before the three hits; no time passes during them, so it is the start of every flight.
    const int hitAt = ApiOf(round).LevelRoundPassedTime();
    // Two in one step fill the first bookcase's two empty slots; the third goes to the next.
    for (const GridCell& cell : bookCells)
        Hit(round, cell);
    // Copied before settling, while the log holds nothing but starts. Four of six slots are
    // pre-filled, so slots 4 and 5 take two books and the third opens bookcase 1. A slot must
    // count as taken while its book is still in flight, or two books would share one.
    std::vector<std::string> started;
    for (const auto& [time, what] : recorder.calls)
        started.push_back(what);
    EXPECT_EQ(started, (std::vector<std::string>{"started 0:4", "started 0:5", "started 1:0"}));
    for (const int duration : recorder.durations) {
        EXPECT_GE(duration, 760);
        // The upper bound works out to 1.05 * 1120 = 1176.
        EXPECT_LT(duration, 1.05 * (40 * 8 + 800));
    }
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(goal.IsComplete()) << "a step a landing";
    // The bookcase is full when the later of its two books lands, so the removal is timed from the
    // longer flight. The third book goes elsewhere and does not count.
    const int landing = hitAt + std::max(recorder.durations[0], recorder.durations[1]);
    const auto removal = std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                      [](const auto& call) { return call.second == "removal 0"; });
    ASSERT_NE(removal, recorder.calls.end());
    EXPECT_EQ(removal->first, landing + BookMech::REMOVAL_START_DELAY);
    const auto removed = std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                      [](const auto& call) { return call.second == "removed 0"; });
    ASSERT_NE(removed, recorder.calls.end());
    // Measured from the landing, not from the start of the removal.
    EXPECT_EQ(removed->first, landing + 550);
    EXPECT_EQ(mech.Bookcases().size(), 1u);
    EXPECT_EQ(ApiOf(round).GetBoardCell({0, 0})->bookcase, nullptr);
    mechListening.Reset();
}

// Grouped bookcases are filled in group order and ungrouped ones follow in an order drawn from the
// seed. Each seed runs twice, and both runs must agree on everything random.
TEST_F(BookMechTest, GroupsGoFirstAndTheSameSeedRepeatsOrderColoursAndDurations)
{
    const std::vector<BookcaseEntry> bookcases = {{{0, 0}, {1, 1}, 2, 1}, {{0, 3}, {1, 4}, 0, 1}, {{3, 0}, {4, 1}, 1, 1},
                                                  {{3, 3}, {4, 4}, 0, 1}};
    const PlainLevel plain = BookcaseBoard(bookcases, {{7, 0}});
    std::set<std::vector<int>> orders;
    for (int seed = 1; seed <= 10; ++seed) {
        std::vector<int> previous;
        for (int run = 0; run < 2; ++run) {
            PlainRound round(ElementLevelText(plain, {BookBlock(plain, bookcases, {{7, 0}})}, {}), seed);
            ASSERT_EQ(round.LoadCode(), 0);
            ASSERT_TRUE(round.Settle());
            auto& mech = round.Mech<BookMech>();
            Recorder recorder(ApiOf(round));
            Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
            // Collects nine numbers per run: four bookcase indices, the colour of each first slot,
            // and one flight duration. One comparison then covers all the random draws.
            std::vector<int> seen;
            for (const Bookcase* bookcase : mech.Bookcases())
                seen.push_back(bookcase->idx);
            for (const Bookcase* bookcase : mech.Bookcases())
                seen.push_back(bookcase->Slots[0]->BookColorId);
            Hit(round, mech.Books().at(0)->fixedCell->Pos());
            seen.push_back(recorder.durations.at(0));
            mechListening.Reset();
            if (run == 1) {
                EXPECT_EQ(seen, previous) << "seed " << seed;
            }
            previous = seen;
        }
        // Bookcase 2 has group 1 and bookcase 0 has group 2, so they lead whatever the seed.
        EXPECT_EQ(previous[0], 2) << "group 1";
        EXPECT_EQ(previous[1], 0) << "group 2";
        orders.insert({previous[2], previous[3]});
    }
    // Bookcases 1 and 3 are ungrouped and can come in two orders. Ten seeds must produce both.
    EXPECT_EQ(orders.size(), 2u) << "the seed orders the ungrouped ones";
}

// Frees a bookcase's cell from outside, which removes the whole bookcase, then hits a book that
// has nowhere to go.
TEST_F(BookMechTest, WithoutItsGoalAForcedRemovalLeavesLaterBooksToGoInPlace)
{
    const std::vector<BookcaseEntry> bookcases = {{{0, 0}, {1, 1}}};
    const PlainLevel plain = BookcaseBoard(bookcases, {{7, 0}});
    PlainRound round(ElementLevelText(plain, {BookBlock(plain, bookcases, {{7, 0}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BookMech>();
    // Created while the bookcase still exists. Its six slot entries must remain in the state after
    // the live bookcase is gone.
    const auto state = mech.CreateState();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    // Cell (1,0) is one of four, yet unoccupying it takes the entire bookcase away at once,
    // without waiting for it to fill.
    mech.UnoccupyCellTileSlot(*ApiOf(round).GetBoardCell({1, 0}));
    EXPECT_TRUE(mech.Bookcases().empty());
    Hit(round, {7, 0});
    // With no slot to fly to, the book goes at the hit itself. The log then holds just the forced
    // removal, with no transfer started.
    EXPECT_TRUE(mech.Books().empty()) << "destroyed in place";
    EXPECT_TRUE(mech.IsStable());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].second, "removed 0 forced");
    EXPECT_EQ(dynamic_cast<BookMechState&>(*state).bookcaseStatesByIdx.at(0).slotStates.size(), 6u);
    ASSERT_TRUE(round.Settle());
    mechListening.Reset();
}

} // namespace

} // namespace BookMechTests
