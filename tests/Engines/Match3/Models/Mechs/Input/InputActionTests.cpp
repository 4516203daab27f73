/*
 * Checks that input actions keep their parameters through a compact text. A table pairs actions
 * with the exact text expected: the writer makes the text, the factory builds an empty action from
 * the bare id, and the reader fills it again. Further tests pin what the writer must refuse and
 * which cut or foreign texts the reader must reject. The last one fixes the set of ids the factory
 * can build.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgChangeTurnsAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEdgeHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgJetAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionFactory.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace InputActionTests {

namespace {

using namespace Norvellan::Match3;
using Norvellan::Match3Core::BaseInputAction;
using Norvellan::Match3Core::BaseReplayDataReader;
using Norvellan::Match3Core::BaseReplayDataWriter;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridEdge;
using Norvellan::Match3Core::GridOrient;

// Gives the parameters only; the id has to be carried beside the text. 23R, for one, is both a
// swap from (2,3) to (2,4) and an edge at (2,3).
std::string ParamsText(const BaseInputAction& action)
{
    BaseReplayDataWriter writer;
    action.WriteParamsWithWriter(writer);
    return writer.GetResult();
}

// A new action of the id read from text; the whole text must be consumed.
std::unique_ptr<BaseInputAction> ReadBack(int id, const std::string& text)
{
    // The factory answers an id it does not know with null, and the pointer is used straight away,
    // so callers pass known ids only.
    auto action = InputActionFactory().CreateInputAction(id);
    BaseReplayDataReader reader;
    reader.Load(text);
    action->ReadParamsWithReader(reader);
    EXPECT_EQ(reader.ReadOffset(), text.size()) << text;
    return action;
}

class InputActionTest : public ::testing::Test {
protected:
    // Names of mechs and colours come from the engine object.
    M3 engine;
};

TEST_F(InputActionTest, ParameterTextsAndTextForms)
{
    // A null text leaves the wording out of the comparison with a literal; the copy that is read
    // back must still print the same as the original.
    struct Case {
        std::shared_ptr<BaseInputAction> action;
        const char* params;
        const char* text;
    };
    // A coordinate below 16 is one hex digit, a larger one is Z with two digits: 17 gives Z11. The
    // neighbour cell is stored as a direction letter, so (17,3) to (16,3) is Z11, 3, U. A turn
    // change is held to -127..127 and stored plus 128 in two digits: 500 becomes 127, then 255,
    // which is FF; 3 becomes 131, which is 83. T217 is an accepted answer with two items, 1 and 7.
    const Case cases[] = {
        {std::make_shared<NearbyPosAction>(GridCell(2, 3), GridCell(2, 4)), "23R", "swap (2,3) -> (2,4)"},
        {std::make_shared<NearbyPosAction>(GridCell(17, 3), GridCell(16, 3)), "Z113U", "swap (17,3) -> (16,3)"},
        {std::make_shared<GloveBoostAction>(GridCell(0, 1), GridCell(1, 1)), "01D", "glove boost (0,1) -> (1,1)"},
        {std::make_shared<BoostTileTriggerAction>(GridCell(4, 20)), "4Z14", "boost trigger at (4,20)"},
        {std::make_shared<HammerBoostAction>(GridCell(5, 6)), "56", "hammer boost at (5,6)"},
        {std::make_shared<DbgJetAction>(GridCell(1, 2)), "12", "dbg jet start at (1,2)"},
        {std::make_shared<DbgChangeTurnsAction>(500), "FF", "dbg change turns by 127"},
        {std::make_shared<DbgChangeTurnsAction>(-500), "01", "dbg change turns by -127"},
        {std::make_shared<DbgChangeTurnsAction>(3), "83", "dbg change turns by 3"},
        {std::make_shared<AnswerProlongAction>(
             true, std::vector{StartAndFailBoostsType::ColorBomb, StartAndFailBoostsType::Moves}),
         "T217", "accept prolong"},
        {std::make_shared<AnswerProlongAction>(false, std::vector<StartAndFailBoostsType>{}), "F0", "reject prolong"},
        {std::make_shared<DbgSpawnBoostTileAction>(GridCell(1, 1), MechId::BOMB), "112AN", "dbg spawn bomb tile  at (1,1)"},
        {std::make_shared<DbgSpawnBoostTileAction>(GridCell(1, 1), MechId::LINE, GridOrient::VER), "1129V",
         "dbg spawn line tile (ver) at (1,1)"},
        {std::make_shared<DbgSpawnBoostTileAction>(GridCell(1, 1), MechId::LINE), "1129N",
         "dbg spawn line tile (hor) at (1,1)"},
        {std::make_shared<DbgSpawnBoostTileAction>(GridCell(0, 0), 200, GridOrient::HOR), "00C8H",
         "dbg spawn 200 tile  at (0,0)"},
        {std::make_shared<DbgSpawnSimpleTileAction>(GridCell(3, 2), 5), "325", "dbg spawn simple tile (blue) at (3,2)"},
        {std::make_shared<DbgSpawnSimpleTileAction>(GridCell(3, 2), 12), "32C", "dbg spawn simple tile (12) at (3,2)"},
        {std::make_shared<DbgEdgeHitAction>(GridEdge(2, 3, true)), "23D", nullptr},
        {std::make_shared<DbgEdgeHitAction>(GridEdge(2, 3, false)), "23R", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(ParamsText(*c.action), c.params);
        if (c.text) {
            EXPECT_EQ(c.action->ToString(), c.text);
        }
        // Read back by the factory's empty action, the text and the
        // parameters come out the same.
        const auto readBack = ReadBack(c.action->id, c.params);
        // Holds for the changes of 500 and -500 too, because the original already prints the
        // limited number, 127 or -127, and not the one it was given.
        EXPECT_EQ(readBack->ToString(), c.action->ToString());
        EXPECT_EQ(ParamsText(*readBack), c.params);
    }
}

TEST_F(InputActionTest, ReadBackFieldsMirrorTheWriter)
{
    auto swap = ReadBack(InputActionId::NEARBY_POS, "Z113U");
    // The reference form of dynamic_cast throws std::bad_cast if the factory made another type, so
    // a wrong class fails here. ToPos is rebuilt from the letter: U from row 17 gives row 16.
    EXPECT_EQ(dynamic_cast<NearbyPosAction&>(*swap).FromPos, GridCell(17, 3));
    EXPECT_EQ(dynamic_cast<NearbyPosAction&>(*swap).ToPos, GridCell(16, 3));

    auto edge = ReadBack(InputActionId::DBG_EDGE_HIT, "23D");
    EXPECT_EQ(dynamic_cast<DbgEdgeHitAction&>(*edge).Edge, GridEdge(2, 3, true));

    auto prolong = ReadBack(InputActionId::ANSWER_PROLONG, "T217");
    const auto& answer = dynamic_cast<AnswerProlongAction&>(*prolong);
    EXPECT_TRUE(answer.Accepted);
    EXPECT_EQ(answer.BoostTypes, (std::vector{StartAndFailBoostsType::ColorBomb, StartAndFailBoostsType::Moves}));

    // The lowest byte reads as -128: the byte minus 128, as written.
    auto turns = ReadBack(InputActionId::DBG_CHANGE_TURNS, "00");
    EXPECT_EQ(dynamic_cast<DbgChangeTurnsAction&>(*turns).DeltaCount, -128);

    auto spawn = ReadBack(InputActionId::DBG_SPAWN_BOOST_TILE, "1129N");
    // A line tile without orientation prints as hor, so the printed text alone would not show it
    // if N came back as HOR.
    EXPECT_EQ(dynamic_cast<DbgSpawnBoostTileAction&>(*spawn).BoostTileOrient, GridOrient::NONE);
}

TEST_F(InputActionTest, WriterRefusesWhatTheTextCannotHold)
{
    BaseReplayDataWriter writer;
    // The target is written as a direction letter, so a diagonal cell and the cell itself have no
    // form in the text.
    EXPECT_THROW(NearbyPosAction(GridCell(1, 1), GridCell(2, 2)).WriteParamsWithWriter(writer), std::invalid_argument);
    EXPECT_THROW(NearbyPosAction(GridCell(1, 1), GridCell(1, 1)).WriteParamsWithWriter(writer), std::invalid_argument);
    try {
        GloveBoostAction(GridCell(0, 0), GridCell(0, 2)).WriteParamsWithWriter(writer);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "positions must be adjacent");
    }
    // Z with two hex digits reaches 255, so 256 and -1 lie just outside. Below, a colour has one
    // digit, at most 15, and a mech id has two, at most 255.
    EXPECT_THROW(HammerBoostAction(GridCell(256, 0)).WriteParamsWithWriter(writer), std::out_of_range);
    EXPECT_THROW(HammerBoostAction(GridCell(-1, 0)).WriteParamsWithWriter(writer), std::out_of_range);
    EXPECT_THROW(DbgSpawnSimpleTileAction(GridCell(0, 0), 16).WriteParamsWithWriter(writer), std::out_of_range);
    EXPECT_THROW(DbgSpawnBoostTileAction(GridCell(0, 0), 256).WriteParamsWithWriter(writer), std::out_of_range);
    try {
        // The item count is a single hex digit: 15 items still fit as F, 16 do not.
        AnswerProlongAction(true, std::vector<StartAndFailBoostsType>(16, StartAndFailBoostsType::Moves))
            .WriteParamsWithWriter(writer);
        FAIL();
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "collection size is too big");
    }
    // A fresh writer, as this text is compared whole: T, the count F, then 7 for Moves fifteen
    // times.
    BaseReplayDataWriter fifteen;
    AnswerProlongAction(true, std::vector<StartAndFailBoostsType>(15, StartAndFailBoostsType::Moves))
        .WriteParamsWithWriter(fifteen);
    EXPECT_EQ(fifteen.GetResult(), "TF777777777777777");
}

TEST_F(InputActionTest, MalformedParametersAreReadingErrors)
{
    struct Case {
        int id;
        const char* text;
    };
    // Each text breaks its format in one place: Z1 lacks the second digit that Z calls for, g is
    // no hex digit, F is half of a two-digit turn change, and 32 has a cell but no colour.
    const Case cases[] = {
        {InputActionId::NEARBY_POS, "23"},      // cut off before the direction
        {InputActionId::NEARBY_POS, "230"},     // the zero direction is no neighbour
        {InputActionId::NEARBY_POS, "23X"},
        {InputActionId::BOOST_TILE_TRIGGER, "Z1"},
        {InputActionId::BOOST_TILE_TRIGGER, "g4"},
        {InputActionId::ANSWER_PROLONG, "X0"},  // not a bool
        {InputActionId::ANSWER_PROLONG, "T2"},  // fewer items than counted
        {InputActionId::DBG_SPAWN_BOOST_TILE, "1129Q"},
        {InputActionId::DBG_EDGE_HIT, "230"},
        {InputActionId::DBG_CHANGE_TURNS, "F"},
        {InputActionId::DBG_SPAWN_SIMPLE_TILE, "32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto action = InputActionFactory().CreateInputAction(c.id);
        BaseReplayDataReader reader;
        reader.Load(c.text);
        // All these failures must surface as the same exception type with the same message,
        // whatever was wrong with the text.
        try {
            action->ReadParamsWithReader(reader);
            ADD_FAILURE() << "read without error";
        } catch (const BaseReplayDataReader::ReadException& error) {
            EXPECT_STREQ(error.what(), "reading error");
        }
    }
}

TEST_F(InputActionTest, FactoryKnowsExactlyTheGamesIds)
{
    const InputActionFactory factory;
    for (int id = 0; id <= 255; ++id) {
        // Ids come in two runs, 1 to 13 and 64 to 73. Adding an action to the factory or taking
        // one away means changing this line too.
        const bool known = (id >= 1 && id <= 13) || (id >= 64 && id <= 73);
        const auto action = factory.CreateInputAction(id);
        ASSERT_EQ(action != nullptr, known) << id;
        if (action) {
            EXPECT_EQ(action->id, id);
            // Empty parameters can always be written, so a decoded action
            // with defaults never breaks the encoder.
            if (id != InputActionId::NEARBY_POS && id != InputActionId::GLOVE_BOOST) {
                // The two actions left out write their second cell as a direction and refuse cells
                // that are not neighbours, so they are not tried with their default cells.
                EXPECT_NO_THROW(ParamsText(*action)) << id;
            }
        }
    }
    EXPECT_EQ(factory.CreateInputAction(14), nullptr);
    EXPECT_EQ(factory.CreateInputAction(63), nullptr);
    EXPECT_EQ(factory.CreateInputAction(-1), nullptr);
}

} // namespace

} // namespace InputActionTests
