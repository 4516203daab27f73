/*
 * Checks flower pots that fly to slots on shelves when hit, from the level block to the removal of
 * a full shelf. The helpers turn short lists of shelves and pots into a board and a JSON block,
 * which the tests load as a round or feed to the importer to see it fail. In play, a strong hit
 * starts a flight to the next empty slot, the landing fills that slot, and the last landing starts
 * the removal of the shelf. A listener writes these steps down with their times, so both order and
 * gaps can be compared.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMech.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/IFlowerPotMechListener.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/Importers/Json/FlowerPotMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace FlowerPotMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::M3Exception;

// Colour 6 is never generated on these boards: such pots never match.
constexpr int POT_COLOR = 6;

// A pot of the level block. Colour 0 stands for a pot without a colour, and a position on a shelf
// means a slot that starts out filled.
struct PotEntry {
    GridCell pos;
    int c = POT_COLOR;
};
// A shelf between two corner cells, both included: columns 0 to 4 of one row give five slots. The
// group g sets the serving order from block version 42 on, lowest first.
struct ShelfEntry {
    GridCell begin;
    GridCell end;
    int g = 0;
};

// Passes the cells of the shelves and the extra cells to the board together. The tests list here
// the cells of the pots that stand off the shelves, and name the same cells again for ShelfBlock.
PlainLevel ShelfBoard(const std::vector<ShelfEntry>& shelves, const std::vector<GridCell>& cells)
{
    std::vector<Norvellan::Match3Core::GridRect> rects;
    for (const ShelfEntry& shelf : shelves)
        rects.emplace_back(shelf.begin, shelf.end);
    PlainLevel plain;
    plain.board = StripedBoard(8, 6, CellsOf(rects, cells));
    return plain;
}

// Writes the corners and pots as cell indexes, which depend on the board, so the plain level must
// be the one the block is loaded with. The extra object comes by value and is the base of the
// result: its other keys, such as goalId, are kept, while shelves and pots are overwritten.
ElementBlock ShelfBlock(const PlainLevel& plain, int version, const std::vector<ShelfEntry>& shelves,
                        const std::vector<PotEntry>& pots, nlohmann::json extra = nlohmann::json::object())
{
    nlohmann::json shelfList = nlohmann::json::array();
    for (const ShelfEntry& shelf : shelves)
        shelfList.push_back({{"p1", CellIndex(plain, shelf.begin.row, shelf.begin.col)},
                             {"p2", CellIndex(plain, shelf.end.row, shelf.end.col)},
                             {"g", shelf.g}});
    nlohmann::json potList = nlohmann::json::array();
    for (const PotEntry& pot : pots)
        potList.push_back({{"p", CellIndex(plain, pot.pos.row, pot.pos.col)}, {"c", pot.c}});
    extra["shelves"] = shelfList;
    extra["pots"] = potList;
    return {"flower-pot", version, extra.dump()};
}

// Logs each callback as a time and a text. A slot reads as shelf index, colon, slot index, so
// "started 0:1" is a flight to the second slot of the first shelf.
struct Recorder final : IFlowerPotMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    void OnFlowerTransferringStarted(PotTile& /*potTile*/, Shelf::Slot& slot, int duration) override
    {
        Log("started " + std::to_string(slot.parentShelf->idx) + ":" + std::to_string(slot.index));
        // Flight durations vary within a range, so they are kept apart from the text and compared
        // with bounds.
        durations.push_back(duration);
    }
    void OnFlowerTransferringFinished(Shelf::Slot& slot) override
    {
        Log("finished " + std::to_string(slot.parentShelf->idx) + ":" + std::to_string(slot.index));
    }
    void OnFlowerShelfRemovalStarted(Shelf& shelf, int duration) override
    {
        Log("removal " + std::to_string(shelf.idx) + " " + std::to_string(duration));
    }
    void OnFlowerShelfRemoved(Shelf& shelf, bool forced) override
    {
        Log("removed " + std::to_string(shelf.idx) + (forced ? " forced" : ""));
    }
};

class FlowerPotMechTest : public ::testing::Test {
protected:
    static void Hit(PlainRound& round, GridCell pos, HitStrength strength = HitStrength::Strong)
    {
        HitCell(round, pos, strength);
    }
    // Gives null where the cell holds no fixed tile. The cell itself must exist on the board.
    static Tile* TileAt(PlainRound& round, GridCell pos) { return ApiOf(round).GetBoardCell(pos)->fixedTile; }

    M3 engine;
};

TEST_F(FlowerPotMechTest, TheLoadChecksCountThePotsAgainstTheSlots)
{
    // Two shelves of two cells each make the four slots that the cases count against.
    const std::vector<ShelfEntry> shelves = {{{1, 0}, {1, 1}}, {{3, 0}, {3, 1}}};
    const PlainLevel plain = ShelfBoard(shelves, {{6, 0}, {6, 2}, {6, 4}, {7, 0}});
    struct Case {
        std::vector<PotEntry> pots;
        int code;
    };
    // The first list has three pots on the board and one on a shelf, four for four slots. The
    // second adds one at row 7 and is refused with 105.
    const std::vector<Case> cases = {
        // Four slots: two pots on the board and one in a slot fit; a fifth pot does not.
        {{{{6, 0}}, {{6, 2}}, {{1, 0}}, {{6, 4}}}, 0},
        {{{{6, 0}}, {{6, 2}}, {{1, 0}}, {{6, 4}}, {{7, 0}}}, 105},
        // Level pots filling one shelf, though the other has room.
        {{{{1, 0}}, {{1, 1}}}, 106},
    };
    for (const Case& c : cases) {
        PlainRound round(ElementLevelText(plain, {ShelfBlock(plain, 55, shelves, c.pots)}, {}));
        EXPECT_EQ(round.LoadCode(), c.code) << c.pots.size() << " pots";
        // A refused level has no round state to look at.
        if (c.code != 0)
            continue;
        const auto& mech = round.Mech<FlowerPotMech>();
        EXPECT_EQ(mech.Pots().size(), 3u) << "the pot on the shelf is no tile";
        EXPECT_EQ(TileAt(round, {1, 0}), nullptr);
        EXPECT_FALSE(mech.TestGenerationSourceIsEnabled(true));
        const Shelf& first = *ApiOf(round).GetBoardCell({1, 0})->shelf;
        EXPECT_TRUE(first.slots[0]->IsFilled());
        EXPECT_EQ(first.slots[0]->flowerColorId, POT_COLOR);
        // The shelf has two slots and the level pot fills one, so 2 - 1 = 1 is left.
        EXPECT_EQ(first.GetEmptySlotCount(), 1);
    }
}

TEST_F(FlowerPotMechTest, VersionsDifferInGroupsAndLegacyGoals)
{
    // The groups run against the level order, so the two ways of sorting give different results:
    // level order starts with shelf 0, group order with shelf 2.
    const std::vector<ShelfEntry> shelves = {{{0, 0}, {0, 1}, 3}, {{2, 0}, {2, 1}, 2}, {{4, 0}, {4, 1}, 1}};
    const PlainLevel plain = ShelfBoard(shelves, {{6, 0}});
    // Version 37 serves the shelves in level order, whatever the seed.
    for (int seed = 1; seed <= 6; ++seed) {
        PlainLevel withoutGoal = plain;
        // Without a goal block the goal found below can only come from the goalId in the shelf
        // block.
        withoutGoal.withGoalBlock = false;
        PlainRound round(ElementLevelText(withoutGoal, {ShelfBlock(plain, 37, shelves, {{{6, 0}}}, {{"goalId", 1}})}, {}),
                         seed);
        ASSERT_EQ(round.LoadCode(), 0);
        std::vector<int> order;
        for (const Shelf* shelf : round.Mech<FlowerPotMech>().Shelves())
            order.push_back(shelf->idx);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "seed " << seed;
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(round.Mech<FlowerPotMech>(), 0);
        ASSERT_NE(goal, nullptr) << "the legacy goal of every shelf";
        // The legacy goal counts shelves, three here, and not their six slots.
        EXPECT_EQ(goal->Progress.TotalCount, 3);
    }
    // Version 42 and later read the groups: group 1 first.
    PlainRound round(ElementLevelText(plain, {ShelfBlock(plain, 42, shelves, {{{6, 0}}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    EXPECT_EQ(round.Mech<FlowerPotMech>().Shelves().front()->idx, 2);

    FlowerPotMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goal":0})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 42);
    // The same object is read a second time: the declared goal replaces the 0 and lifts the
    // required version from 42 to 44.
    v44.ReadJsonText(R"({"goal":1})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 44);
    EXPECT_TRUE(v44.DeclaresLegacyGoal());
}

TEST_F(FlowerPotMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    const std::vector<ShelfEntry> shelves = {{{1, 0}, {1, 2}}};
    PlainLevel plain = ShelfBoard(shelves, {{6, 0}});
    const auto importError = [](const PlainLevel& level, const ElementBlock& block) { return ImportFault(level, block); };
    // No importer exists for version 60, so the import stops before the shelves are looked at. The
    // expected text begins at the closing bracket, which leaves whatever stands before it open.
    EXPECT_NE(importError(plain, ShelfBlock(plain, 60, shelves, {})).second.find(
                  "] Can't create importer for block: flower-pot, for version: 60"),
              std::string::npos);
    const int rows = static_cast<int>(plain.board.size());
    // Three faults in turn: a shelf ending at row 8 of a board with rows 0 to 7, two shelves
    // crossing at cell (1,1), and two pots on one cell.
    const std::vector<ElementBlock> bad = {
        ShelfBlock(plain, 55, {{{1, 0}, {rows, 0}}}, {}),
        ShelfBlock(plain, 55, {{{1, 0}, {1, 2}}, {{0, 1}, {2, 1}}}, {}),
        ShelfBlock(plain, 55, shelves, {{{6, 0}}, {{6, 0}}}),
    };
    for (const ElementBlock& block : bad) {
        const auto [code, message] = importError(plain, block);
        EXPECT_EQ(code, 2) << block.data;
        EXPECT_NE(message.find("FlowerPotMechBlockImporterV55"), std::string::npos) << message;
    }
    // A colourless pot on a shelf draws a generator colour: with none the level does not load.
    plain.generatorData = R"({"colors":[],"tiles":[],"usuals":{"layouts":[],"props":{"w":[],"wl":"","bp":0.0}},"customs":[]})";
    const auto [code, message] = importError(plain, ShelfBlock(plain, 55, shelves, {{{1, 1}, 0}}));
    EXPECT_EQ(code, 2);
    EXPECT_NE(message.find("FlowerPotMechBlockImporterV55"), std::string::npos) << message;
}

TEST_F(FlowerPotMechTest, FlightsFillTheSlotsInOrderAndAFullShelfLeavesAfterItsRemoval)
{
    const std::vector<ShelfEntry> shelves = {{{2, 0}, {2, 4}}};
    const PlainLevel plain = ShelfBoard(shelves, {{6, 2}, {6, 4}, {7, 1}, {7, 3}, {7, 5}});
    PlainRound round(ElementLevelText(plain,
                                      {ShelfBlock(plain, 55, shelves, {{{6, 2}}, {{6, 4}}, {{7, 1}}, {{7, 3}}, {{7, 5}}})},
                                      {{MechId::FLOWER_POT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<FlowerPotMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    const Goal& goal = *mech.MainGoal();
    ASSERT_TRUE(mech.AccurateMainGoalProgress().has_value());
    // The goal itself asks for one shelf, while the accurate progress counts the five slots of
    // that shelf and so moves with each pot.
    EXPECT_EQ(mech.AccurateMainGoalProgress()->TotalCount, 5);

    // A weak hit and a hit on the shelf do nothing; the hammer finds nothing to do there.
    Hit(round, {6, 2}, HitStrength::Weak);
    Hit(round, {2, 2});
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(*ApiOf(round).GetBoardCell({2, 2})));

    // Two pots in one step take the first two slots.
    Hit(round, {6, 2});
    Hit(round, {6, 4});
    EXPECT_EQ(recorder.calls.at(0).second, "started 0:0");
    EXPECT_EQ(recorder.calls.at(1).second, "started 0:1");
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 2) << "counted as they fly";
    // The time before variation lies between 600 and 900, and the factor runs from 0.9 up to but
    // not including 1.1. That puts a flight at 540 or more and below 990.
    for (const int duration : recorder.durations) {
        EXPECT_GE(duration, 0.9 * 600);
        EXPECT_LT(duration, 1.1 * (600 + 60 * 5));
    }
    ASSERT_TRUE(round.Settle());
    // The board has settled since the first hits, so a cell is asked for its tile before it is
    // hit.
    for (const GridCell& cell : std::vector<GridCell>{{7, 1}, {7, 3}, {7, 5}})
        if (Tile* pot = TileAt(round, cell))
            Hit(round, pot->fixedCell->Pos());
    // Loops over a copy, because a hit pot leaves the mech's own list while the loop is running.
    // It catches the pots that the fixed cells above missed.
    for (const PotTile* pot : std::vector<PotTile*>(mech.Pots()))
        Hit(round, pot->fixedCell->Pos());
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(goal.IsComplete());
    // The last landing, then the removal start and the removal.
    const auto last = std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                   [](const auto& call) { return call.second.rfind("removal", 0) == 0; });
    // The lines below read the entries on both sides of the removal, so it must have been found.
    ASSERT_NE(last, recorder.calls.end());
    EXPECT_EQ(last->second, "removal 0 833");
    // A result of 0 from rfind means that the text begins with the word.
    EXPECT_EQ((last - 1)->second.rfind("finished", 0), 0u);
    EXPECT_EQ(last->first - (last - 1)->first, FlowerPotMech::FLOWER_LANDING_DURATION);
    EXPECT_EQ((last + 1)->second, "removed 0");
    // The shelf goes 1183 after the removal started, which is 350 later than the duration of 833
    // told to the listener.
    EXPECT_EQ((last + 1)->first - last->first, 1183);
    // Once the shelf is gone its cells are ordinary ones again, and settling has put a tile there.
    EXPECT_EQ(ApiOf(round).GetBoardCell({2, 2})->shelf, nullptr);
    EXPECT_NE(TileAt(round, {2, 2}), nullptr);
    EXPECT_EQ(FlowerPotMech::RemovalDuration(4), FlowerPotMech::RemovalDuration(5));
    // Ends the subscription while the mech and the recorder both still exist.
    mechListening.Reset();
}

TEST_F(FlowerPotMechTest, FlightTimeOfAPotBelowItsSlot)
{
    // The offset is four rows up and no columns across.
    const auto upwards = ReceiverFlight::DirectionalCoefs(-4.0f, 0.0f);
    EXPECT_EQ(upwards.msPerCell, 100.0f);
    // Four cells at 100 each make 400, and the fixed part of 450 brings it to 850. The factor 0.9
    // gives 765.
    EXPECT_EQ(ReceiverFlight::Duration(4.0f, upwards, 1.0f), 850);
    EXPECT_EQ(ReceiverFlight::Duration(4.0f, upwards, 0.9f), 765);
    // The largest factor is just under 1.1. It gives slightly less than 935, and the fraction is
    // cut off, not rounded, so the result is 934.
    EXPECT_EQ(ReceiverFlight::Duration(4.0f, upwards, std::nextafter(1.1f, 0.0f)), 934);
}

TEST_F(FlowerPotMechTest, WithoutItsGoalAForcedRemovalStepsNoGoalAndLaterPotsGoInPlace)
{
    const std::vector<ShelfEntry> shelves = {{{2, 0}, {2, 1}}};
    const PlainLevel plain = ShelfBoard(shelves, {{6, 2}});
    PlainRound round(ElementLevelText(plain, {ShelfBlock(plain, 55, shelves, {{{6, 2}}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<FlowerPotMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    // Freeing one of the two cells takes the whole shelf away at once, with no removal start
    // before it.
    mech.UnoccupyCellTileSlot(*ApiOf(round).GetBoardCell({2, 1}));
    EXPECT_TRUE(mech.Shelves().empty());
    Hit(round, {6, 2});
    EXPECT_TRUE(mech.Pots().empty()) << "destroyed in place";
    EXPECT_TRUE(mech.IsStable());
    // The time is copied from the call itself, so only the text and the number of calls are
    // tested. A flight from the later hit would add an entry and fail here.
    EXPECT_EQ(recorder.calls, (std::vector<std::pair<int, std::string>>{{recorder.calls.at(0).first, "removed 0 forced"}}));
    ASSERT_TRUE(round.Settle());
    mechListening.Reset();
}

} // namespace

} // namespace FlowerPotMechTests
