/*
 * Checks engine start-up through CoreTestEngine: which mechs the registry holds, how loading codes
 * become messages, what a duplicate mech id does, and which factory calls the board descriptor
 * answers. One test also reads BaseM3::Instance(), which is shared by the whole process and has to
 * follow the lifetime of the engine.
 */
#include "CoreTestEngine.h"

#include "Engines/Match3Core/Models/Mechs/Board/BoardMechDescriptor.h"

#include <gtest/gtest.h>

namespace BaseM3Tests {

namespace {

using namespace Norvellan::Match3Core;
using Norvellan::Match3Core::Testing::CoreTestEngine;

TEST(BaseM3Test, CoreRegistryStartsWithTheBoard)
{
    CoreTestEngine engine;
    ASSERT_EQ(engine.MechIds(), (std::vector<int>{1}));
    const BaseMechDescriptor* board = engine.FindMechById(1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Name(), "board");
    EXPECT_TRUE(board->IsCore());
    EXPECT_EQ(engine.ColorCount(), 2);
    EXPECT_EQ(engine.GetLoadingResultMessageByCode(2), "INFINITE_POST_LOAD_LOOP_DETECTED");
    EXPECT_EQ(engine.GetLoadingResultMessageByCode(110), "Not implemented loading result message for code: 110!");
}

TEST(BaseM3Test, ARepeatedMechIdFailsConstructionAndFreesTheInstance)
{
    // The engine registers a board with id 1 by itself, so handing over one more is enough for a
    // clash.
    const auto twoBoards = [] {
        std::vector<std::unique_ptr<BaseMechDescriptor>> mechs;
        mechs.push_back(std::make_unique<BoardMechDescriptor>());
        return mechs;
    };
    try {
        CoreTestEngine engine(twoBoards);
        FAIL() << "two descriptors with id 1 were registered";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "duplicate mech id: 1");
    }
    // The throw leaves the derived constructor after the BaseM3 part is built, so ~CoreTestEngine
    // does not run but the base is destroyed. The instance pointer must be null by then.
    EXPECT_EQ(BaseM3::Instance(), nullptr);
    CoreTestEngine engine;
    EXPECT_EQ(BaseM3::Instance(), &engine);
}

TEST(BaseM3Test, BoardDescriptorAnswersOnlyItsOwnBlocks)
{
    CoreTestEngine engine;
    const BaseMechDescriptor& board = *engine.FindMechById(1);
    EXPECT_EQ(board.TryCreateLegacyDataBlockImporter("progression", 20), nullptr);
    EXPECT_EQ(board.CreateDataBlockImporter(4), nullptr);
    EXPECT_NE(board.CreateLevelMech(), nullptr);
    EXPECT_EQ(board.CreateMech(), nullptr);
}

} // namespace

} // namespace BaseM3Tests
