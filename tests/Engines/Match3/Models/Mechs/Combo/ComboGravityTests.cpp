/*
 * Puts pairs of boosters side by side on a board of seven rows of dots, starts their combo by hand
 * and steps the round in small slices to watch the two start cells. Each case builds its own
 * round, so nothing carries over from one pair to the next. Control passes from settling the
 * board, to the gesture, to the stepping loop, and back to settling for the final check.
 */
#include "../SimpleTile/PlainRoundKit.h"

#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"

#include "Core/Log.h"

#include <gtest/gtest.h>

namespace ComboGravityTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridOrient;

// In a whole round, with gravity and the generators: while a combo runs no
// tile comes to rest in its start cells (also the jet-and-booster combo,
// which holds nothing else), and once it has ended the board fills up again.
TEST(ComboGravityTest, NoTileRestsInTheStartCellsWhileTheComboRuns)
{
    Engine::Log::SetEcho(false);
    M3 engine;
    struct Case {
        const char* name;
        int fromMechId;
        int toMechId;
    };
    for (const Case& c : {Case{"double line", MechId::LINE, MechId::LINE}, Case{"double bomb", MechId::BOMB, MechId::BOMB},
                          Case{"double jet", MechId::JET, MechId::JET},
                          Case{"jet and line", MechId::JET, MechId::LINE}}) {
        SCOPED_TRACE(c.name);
        PlainLevel level;
        level.board = {".......", ".......", ".......", ".......", ".......", ".......", "......."};
        PlainRound round(PlainLevelText(level));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        auto& api = dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());
        // Rows come first: both cells are in column 3, with from directly above to.
        const GridCell from(4, 3);
        const GridCell to(5, 3);
        ASSERT_TRUE(api.TrySpawnBoostTileForDebug(from, c.fromMechId, GridOrient::HOR));
        ASSERT_TRUE(api.TrySpawnBoostTileForDebug(to, c.toMechId, GridOrient::VER));
        ASSERT_TRUE(round.Settle());
        auto& combos = round.Mech<ComboMech>();
        // The gesture goes straight to the combo mech, and the round must not be settled before
        // the loop, which has to see the combo still running.
        ASSERT_TRUE(combos.TryPerformNearbyPosAction(*api.GetBoardCell(from), *api.GetBoardCell(to)));
        int steps = 0;
        // At most 1000 steps of 10, so 10000 of round time; a combo that never ends leaves the
        // loop and fails the stability check below.
        while (!combos.IsStable() && steps++ < 1000) {
            EXPECT_EQ(api.GetBoardCell(from)->fixedTile, nullptr) << round.Round().PassedTime();
            EXPECT_EQ(api.GetBoardCell(to)->fixedTile, nullptr) << round.Round().PassedTime();
            round.Round().Update(10);
        }
        EXPECT_TRUE(combos.IsStable());
        ASSERT_TRUE(round.Settle());
        EXPECT_NE(api.GetBoardCell(from)->fixedTile, nullptr);
        EXPECT_NE(api.GetBoardCell(to)->fixedTile, nullptr);
    }
    Engine::Log::SetEcho(true);
}

} // namespace

} // namespace ComboGravityTests
