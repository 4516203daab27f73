#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/BoardMechDescriptor.h"

#include <gtest/gtest.h>

namespace BaseMechTests {

namespace {

using namespace Norvellan::Match3Core;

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
    const std::vector<BaseMech*> expected = {&mechs[4], &mechs[1], &mechs[5], &mechs[0], &mechs[3], &mechs[2]};
    EXPECT_EQ(order, expected);
}

TEST(BaseMechTest, InitTakesIdAndNameFromTheDescriptor)
{
    const BoardMechDescriptor board;
    OrderedMech mech(0);
    EXPECT_EQ(mech.GetM3SenderTitle(), "m:");
    mech.Init(board, nullptr);
    EXPECT_EQ(mech.Id(), 1);
    EXPECT_EQ(mech.Name(), "board");
    EXPECT_EQ(mech.Descriptor(), &board);
    EXPECT_EQ(mech.GetM3SenderTitle(), "m:board");
    EXPECT_EQ(std::string(M3Exception(mech, "broken").what()), "M3 Error! [m:board] broken");
    EXPECT_FALSE(mech.isPostLoaded);
}

} // namespace

} // namespace BaseMechTests
