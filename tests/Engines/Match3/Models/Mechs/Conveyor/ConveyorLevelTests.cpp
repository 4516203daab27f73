/*
 * Drives a real round in which the conveyor and grass mechs share a board. The level text is built
 * from a swap-match layout, loaded and settled, and the mechs are then fetched from the round.
 * Grass is tried on and off the belt first, then one swap spends a turn, and time is advanced by
 * hand until the belt moves and comes to rest.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"

#include <gtest/gtest.h>

namespace ConveyorLevelTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

TEST(ConveyorLevelTest, ASwapsTurnStepsTheBeltUnderAnInputLockAndGrassNeverSpawnsOnIt)
{
    M3 engine;
    const PlainLevel plain = SwapMatchLevel();
    // The top row's first three cells; the last passes outside the board to the first.
    const nlohmann::json belt{{"cells", CellIndexes(plain, {{0, 0}, {0, 1}, {0, 2}})}, {"colorId", 0}};
    PlainRound round(FloorLevelText(plain,
                                    {{"conveyor", 25, {{"conveyors", {belt}}}},
                                     {"grass", 71, {{"elements1", CellIndexes(plain, {{3, 3}})}}}},
                                    {{MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());

    auto& grass = round.Mech<GrassMech>();
    // The spawn is a request that the mech may turn down: (0,1) lies on the belt and stays bare,
    // while (1,1), just below it, takes grass.
    grass.TrySpawnMaxLevelElementAtCell(api.GetBoardCell({0, 1}));
    EXPECT_EQ(api.GetBoardCell({0, 1})->grassElement, nullptr) << "a belt cell";
    grass.TrySpawnMaxLevelElementAtCell(api.GetBoardCell({1, 1}));
    EXPECT_NE(api.GetBoardCell({1, 1})->grassElement, nullptr);

    auto& belts = round.Mech<ConveyorMech>();
    auto& input = round.Mech<InputMech>();
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    // The wait is capped at 10000 ms, or 1000 updates of 10 ms, so a belt that never starts fails
    // the assertion below instead of hanging the run.
    int waited = 0;
    while (!belts.IsMoving() && waited < 10000) {
        round.Round().Update(10);
        waited += 10;
    }
    ASSERT_TRUE(belts.IsMoving());
    EXPECT_FALSE(input.IsInputEnabled());
    // The tiles are read while the belt is moving because they change cells only when the step
    // ends; the swap's match has played out by then.
    const Tile* first = api.GetBoardCell({0, 0})->fixedTile;
    const Tile* last = api.GetBoardCell({0, 2})->fixedTile;
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(input.IsInputEnabled());
    EXPECT_EQ(api.GetBoardCell({0, 1})->fixedTile, first);
    EXPECT_EQ(api.GetBoardCell({0, 0})->fixedTile, last);
}

} // namespace

} // namespace ConveyorLevelTests
