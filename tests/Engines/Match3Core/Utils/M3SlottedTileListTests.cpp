#include "Engines/Match3Core/Utils/M3SlottedTileList.h"

#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace M3SlottedTileListTests {

namespace {

using namespace Norvellan::Match3Core;

class ListTile final : public BaseTile {
public:
    std::unique_ptr<BaseTileState> CreateState() override { return nullptr; }
};

using BoardList = M3SlottedTileList<ListTile, &BaseTile::boardSlot>;
using OwnerList = M3SlottedTileList<ListTile, &BaseTile::ownerSlot>;

// Plays a script against the list and against a plain vector erased in
// place: "a3" lists tile 3, "r3" takes it out, "R" reads the list whole.
// Reads are where holes close, so the scripts vary where they come.
void Play(const std::string& script, std::array<ListTile, 8>& tiles)
{
    BoardList list;
    std::vector<ListTile*> expected;
    std::istringstream steps(script);
    std::string step;
    while (steps >> step) {
        SCOPED_TRACE(step);
        if (step == "R") {
            EXPECT_EQ(list.Items(), expected);
            continue;
        }
        ListTile& tile = tiles.at(static_cast<std::size_t>(std::stoi(step.substr(1))));
        if (step[0] == 'a') {
            list.Add(tile);
            expected.push_back(&tile);
        } else {
            const auto it = std::find(expected.begin(), expected.end(), &tile);
            EXPECT_EQ(list.Remove(tile), it != expected.end());
            if (it != expected.end())
                expected.erase(it);
        }
        EXPECT_EQ(list.Count(), expected.size());
        for (ListTile& other : tiles)
            EXPECT_EQ(list.Contains(other), std::find(expected.begin(), expected.end(), &other) != expected.end());
    }
    EXPECT_EQ(list.Items(), expected);
}

TEST(M3SlottedTileListTest, KeepsTheListingOrderWhereverTilesLeaveAndWhenever)
{
    const char* scripts[] = {
        "a0 a1 a2 a3 r1 R r0 R r3 R r2 R",
        // Holes that pile up before a read, at the front, middle and end.
        "a0 a1 a2 a3 a4 a5 r0 r5 r2 R a6 R",
        "a0 a1 a2 a3 r3 r2 r1 r0 R a1 a0 R",
        // A tile listed again after leaving takes the end, and its old slot
        // is a hole: whether or not a read closed it first.
        "a0 a1 a2 r0 a0 R r1 a1 r2 a2 R",
        "a0 a1 a2 r1 R a1 r0 R a0 R",
        // Taking out a tile not listed, or listed no more, changes nothing.
        "a0 a1 r2 r0 r0 R a2 r1 r1 R",
        // Adds behind holes, then holes behind the adds.
        "a0 a1 a2 a3 r1 r2 a4 a5 a6 r5 r0 R r6 a7 r3 R",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        std::array<ListTile, 8> tiles;
        Play(script, tiles);
    }
}

TEST(M3SlottedTileListTest, EachKindOfListKeepsItsOwnSlotInTheTile)
{
    std::array<ListTile, 4> tiles;
    BoardList board;
    OwnerList owner;
    // The owner lists them in another order, so each list's slots differ.
    for (ListTile& tile : tiles)
        board.Add(tile);
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it)
        owner.Add(*it);

    ASSERT_TRUE(board.Remove(tiles[1]));
    EXPECT_TRUE(owner.Contains(tiles[1]));
    ASSERT_TRUE(owner.Remove(tiles[2]));
    EXPECT_TRUE(board.Contains(tiles[2]));
    // A read of one list renumbers its own slots only.
    EXPECT_EQ(board.Items(), (std::vector<ListTile*>{&tiles[0], &tiles[2], &tiles[3]}));
    EXPECT_TRUE(owner.Remove(tiles[0]));
    EXPECT_TRUE(board.Remove(tiles[3]));
    EXPECT_EQ(owner.Items(), (std::vector<ListTile*>{&tiles[3], &tiles[1]}));
    EXPECT_EQ(board.Items(), (std::vector<ListTile*>{&tiles[0], &tiles[2]}));
}

TEST(M3SlottedTileListTest, AssignListsInOrderLeavingOutNoTileAndClearEmpties)
{
    std::array<ListTile, 3> tiles;
    BoardList list;
    list.Add(tiles[0]);
    list.Add(tiles[1]);
    list.Remove(tiles[0]);
    list.Assign(std::vector<ListTile*>{&tiles[2], nullptr, &tiles[0]});
    EXPECT_EQ(list.Items(), (std::vector<ListTile*>{&tiles[2], &tiles[0]}));
    EXPECT_FALSE(list.Contains(tiles[1]));
    EXPECT_TRUE(list.Remove(tiles[0]));
    EXPECT_EQ(list.Items(), (std::vector<ListTile*>{&tiles[2]}));
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Contains(tiles[2]));
    EXPECT_TRUE(list.Items().empty());
}

} // namespace

} // namespace M3SlottedTileListTests
