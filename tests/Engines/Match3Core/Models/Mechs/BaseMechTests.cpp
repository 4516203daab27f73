/*
 * Checks the start order of mechs, the identity a mech takes from its descriptor, and the reuse of
 * mech memory through MechBlocks. While a MechBlocks::Scope is alive, deleting a mech leaves its
 * block with that scope's MechBlocks, and the next mech of the same size is built in it. The
 * memory tests compare raw addresses to tell a reused block from a new one, so the order of
 * creating and deleting mechs matters in them.
 */
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/BoardMechDescriptor.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace BaseMechTests {

namespace {

using namespace Norvellan::Match3Core;

// The least a mech needs to be created, with a start order chosen by the test. The state methods
// do nothing, as no test here saves or loads a mech.
class OrderedMech final : public BaseMech {
public:
    explicit OrderedMech(int startOrder) : _startOrder(startOrder) {}
    int StartOrder() const override { return _startOrder; }
    void Dispose() override {}
    std::unique_ptr<BaseMechState> CreateState() override { return nullptr; }
    void SaveState(BaseMechState&) override {}
    void LoadState(const BaseMechState&) override {}

private:
    int _startOrder;
};

TEST(BaseMechTest, StartOrderIsAscendingWithListOrderAmongEquals)
{
    // Registry positions 0..5; gift -20, gravity -10, generator -5, progression 10.
    OrderedMech mechs[] = {OrderedMech(0), OrderedMech(-10), OrderedMech(10), OrderedMech(0), OrderedMech(-20),
                           OrderedMech(-5)};
    std::vector<BaseMech*> order;
    for (OrderedMech& mech : mechs)
        order.push_back(&mech);
    BaseMech::SortForStart(order);
    // Sorted values are -20, -10, -5, 0, 0, 10. The two zeros stay in list order, position 0
    // before position 3, so an unstable sort could break this.
    const std::vector<BaseMech*> expected = {&mechs[4], &mechs[1], &mechs[5], &mechs[0], &mechs[3], &mechs[2]};
    EXPECT_EQ(order, expected);
}

TEST(BaseMechTest, InitTakesIdAndNameFromTheDescriptor)
{
    const BoardMechDescriptor board;
    OrderedMech mech(0);
    // Before Init the mech has no name, so the title is the bare prefix.
    EXPECT_EQ(mech.GetM3SenderTitle(), "m:");
    mech.Init(board, nullptr);
    EXPECT_EQ(mech.Id(), 1);
    EXPECT_EQ(mech.Name(), "board");
    EXPECT_EQ(mech.Descriptor(), &board);
    EXPECT_EQ(mech.GetM3SenderTitle(), "m:board");
    EXPECT_EQ(std::string(M3Exception(mech, "broken").what()), "M3 Error! [m:board] broken");
    EXPECT_FALSE(mech.isPostLoaded);
}

// A mech of another size than OrderedMech.
class WideMech final : public BaseMech {
public:
    void Dispose() override {}
    std::unique_ptr<BaseMechState> CreateState() override { return nullptr; }
    void SaveState(BaseMechState&) override {}
    void LoadState(const BaseMechState&) override {}

    // Makes the size differ from OrderedMech's; the static_assert in the test below guards that.
    std::array<char, 512> payload{};
};

TEST(MechBlocksTest, AScopeHandsAMechsBlockToTheNextMechOfItsSizeOnly)
{
    static_assert(sizeof(WideMech) != sizeof(OrderedMech));
    MechBlocks blocks;
    // Declared after the blocks, so the scope ends before the blocks it points to are destroyed.
    const MechBlocks::Scope scope(blocks);
    auto first = std::make_unique<OrderedMech>(1);
    // Kept for comparing addresses only; the mech behind it is deleted on the next line.
    const void* firstBlock = first.get();
    first.reset();
    // A mech of another size gets a block of its own.
    auto wide = std::make_unique<WideMech>();
    EXPECT_NE(static_cast<const void*>(wide.get()), firstBlock);
    auto second = std::make_unique<OrderedMech>(2);
    EXPECT_EQ(static_cast<const void*>(second.get()), firstBlock);
    EXPECT_EQ(second->StartOrder(), 2);
    // The one kept block is in use again.
    EXPECT_EQ(blocks.Take(sizeof(OrderedMech)), nullptr);
}

TEST(MechBlocksTest, MechsMayCrossScopesAndOnlyTheInnermostKeepsBlocks)
{
    MechBlocks outer;
    MechBlocks inner;
    std::unique_ptr<OrderedMech> madeOutside = std::make_unique<OrderedMech>(0);
    const void* outsideBlock = madeOutside.get();
    // Declared outside the braces so that the mech outlives the scope it is made in.
    std::unique_ptr<OrderedMech> madeInScope;
    {
        const MechBlocks::Scope outerScope(outer);
        // A heap block given to the scope's blocks, then taken again.
        madeOutside.reset();
        madeInScope = std::make_unique<OrderedMech>(1);
        EXPECT_EQ(static_cast<const void*>(madeInScope.get()), outsideBlock);
        {
            const MechBlocks::Scope innerScope(inner);
            EXPECT_EQ(MechBlocks::Current(), &inner);
            OrderedMech* dropped = new OrderedMech(2);
            const void* droppedBlock = dropped;
            delete dropped;
            EXPECT_EQ(inner.Take(sizeof(OrderedMech)), droppedBlock);
            // The outer blocks have nothing to give: their one block went back into use for
            // madeInScope, and the dropped mech went to the inner blocks.
            EXPECT_EQ(outer.Take(sizeof(OrderedMech)), nullptr);
            // Back, so the inner blocks free it.
            EXPECT_TRUE(inner.Give(const_cast<void*>(droppedBlock), sizeof(OrderedMech)));
        }
        EXPECT_EQ(MechBlocks::Current(), &outer);
    }
    EXPECT_EQ(MechBlocks::Current(), nullptr);
    // Deleted in no scope: back to the heap.
    madeInScope.reset();
}

} // namespace

} // namespace BaseMechTests
