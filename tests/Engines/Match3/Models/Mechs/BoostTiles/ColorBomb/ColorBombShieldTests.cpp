// A colour bomb whose own cell is shielded: an element there stops every hit
// of the cell before it reaches the tile.

#include "../../Match/MatchRoundKit.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMechDescriptor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace ColorBombShieldTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Calls Stop on each hit of one cell and counts it, whether or not the cell holds a tile, so the
// test can tell a hit that was stopped from one that never came.
class ShieldMech final : public StatelessTestMech, public ICellHitReactMech {
public:
    int HitReactOrder() const override { return -1; }
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override
    {
        if (targetCell.Pos() == shieldedPos) {
            ++stoppedHits;
            hit.Stop();
        }
    }
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker&, BoardCell&, Hit&) override {}
    bool WillHaveEffectOnCellStrongHit(BoardCell&) override { return false; }

    // The cell the bomb is swapped into, not (0, 1) where it starts, so the shield meets the hit
    // at the bomb's new place.
    GridCell shieldedPos{0, 0};
    int stoppedHits = 0;
};

class ColorBombShieldTest : public ::testing::Test {
protected:
    ColorBombShieldTest()
        : engine([this] {
              RulesTestEngine::DescriptorList list;
              list.push_back(std::make_unique<LambdaDescriptor>(MechId::INPUT, "input",
                                                                [] { return std::make_unique<MatchKit::KitInputMech>(); }));
              list.push_back(std::make_unique<SwapMechDescriptor>());
              list.push_back(std::make_unique<GoalMechDescriptor>());
              list.push_back(std::make_unique<HitMechDescriptor>());
              // The mech gets the address of _picture, which is declared before engine and round
              // and so is destroyed after both.
              list.push_back(std::make_unique<LambdaDescriptor>(MechId::SIMPLE_TILE, "simple-tile", [this] {
                  return std::make_unique<MatchKit::KitTileOwnerMech>(&_picture, nullptr);
              }));
              list.push_back(std::make_unique<ColorBombMechDescriptor>());
              list.push_back(std::make_unique<BoostTileGoalMechDescriptor>());
              // The shield borrows the PIPE id, which no other descriptor in this list uses.
              list.push_back(std::make_unique<LambdaDescriptor>(MechId::PIPE, "shield",
                                                                [] { return std::make_unique<ShieldMech>(); }));
              return list;
          })
    {
        // The bomb's index 1 is row 0, column 1 of the 3 x 3 board, the gap in the picture's first
        // row. The goal's count is 1, so a single used bomb completes it.
        ImportJson(level, {{"board", 3, nlohmann::json{{"rowCount", 3}, {"colCount", 3}, {"cells", AllCells(3, 3)}}.dump()},
                           {"color-bomb", 20, R"({"tiles":[1]})"},
                           {"boost-tile-goal", 44, R"({"goals":[{"cnt":1,"m":44}]})"}});
        round = std::make_unique<LevelRound>(engine.CreateMechApi());
        Engine::Log::SetEcho(false);
        // The code is kept for the test to check, because gtest's ASSERT macros cannot be used in
        // a constructor.
        loadCode = round->Load(level);
        Engine::Log::SetEcho(true);
    }

    MechApi& Api() { return dynamic_cast<MechApi&>(round->GetBaseMechApi()); }
    BoardCell& Cell(int row, int col) { return *Api().GetBoardCell(GridCell(row, col)); }

    // Reds at (0, 0) and (0, 2) beside the bomb at (0, 1).
    std::vector<std::string> _picture = {"1_1", "232", "323"};
    RulesTestEngine engine;
    Level level;
    std::unique_ptr<LevelRound> round;
    int loadCode = -1;
};

TEST_F(ColorBombShieldTest, ASwappedBombIsUsedUpEvenWhenItsOwnHitIsStopped)
{
    ASSERT_EQ(loadCode, 0);
    auto& bombs = *round->FindMech<ColorBombMech>();
    auto& shield = *round->FindMech<ShieldMech>();
    ASSERT_EQ(bombs.Tiles.size(), 1u);
    // After the swap the bomb is at (0, 0) under the shield and the red from there is at (0, 1),
    // so the reds to strike are (0, 1) and (0, 2).
    ASSERT_TRUE(bombs.TryPerformNearbyPosAction(Cell(0, 1), Cell(0, 0)));

    round->Update(410);
    EXPECT_EQ(shield.stoppedHits, 1) << "the blow's own hit on the bomb's new cell was stopped";
    EXPECT_TRUE(bombs.Tiles.empty());
    // The cell is empty although its hit was stopped, so the bomb's removal must not depend on
    // that hit getting through.
    EXPECT_EQ(Cell(0, 0).fixedTile, nullptr);
    const Goal* goal = round->FindMech<GoalMech>()->RoundGoals().at(0);
    EXPECT_TRUE(goal->IsComplete()) << "the used bomb counts";

    // Gives the blow at most 200 steps of 10 ms, 2000 ms in all; the check after the loop tells a
    // settled round from one that ran out of time.
    for (int t = 0; t < 200 && !round->AreAllMechIsStable(); ++t)
        round->Update(10);
    EXPECT_TRUE(round->AreAllMechIsStable());
    EXPECT_EQ(Cell(0, 1).fixedTile, nullptr) << "the swapped red was struck";
    EXPECT_EQ(Cell(0, 2).fixedTile, nullptr);
}

} // namespace

} // namespace ColorBombShieldTests
