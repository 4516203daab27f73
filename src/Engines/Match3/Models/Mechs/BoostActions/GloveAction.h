#pragma once

#include "Engines/Match3/Models/M3Diff.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostAction.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IGloveAffectMech;
class SwapMech;
class SwapProcess;

// Swaps the tiles of two neighbouring cells without needing a match:
// GLOVE_DELAY ms after the cells are chosen (the view's animation) the swap
// runs for SWAP_DURATION ms and the tiles stay where they land; the match
// mech then finds whatever matches the new places make.
class GloveAction final : public BoostAction {
public:
    static constexpr int GLOVE_DELAY = M3Diff::GLOVE_DELAY;
    static constexpr int SWAP_DURATION = 300;

    // The running glove swap of one use; it carries parquet like any swap.
    class GloveSwapProcess final : public IParquetCarryProcess {
    public:
        GloveSwapProcess(BoardCell& firstCell, BoardCell& secondCell) : cell1(&firstCell), cell2(&secondCell) {}
        IParquetCarryProcess* ParentParquetCarryProcess() override { return nullptr; }

        BoardCell* cell1;
        BoardCell* cell2;
    };

    GloveAction(BoostActionMech& mech, SwapMech* swapMech, std::vector<IGloveAffectMech*> affectMechs);
    ~GloveAction() override;

    // Exactly two positions: the source, then the destination.
    bool TryTrigger(std::span<const Match3Core::GridCell> poses) override;
    bool TestPosIsGoodForGlove(const Match3Core::GridCell& pos, bool isSourcePos);
    bool TestCellIsGoodForGlove(BoardCell* cell, bool isSourceCell);
    // Only puts the glove's first cell into the replayed input.
    bool TryTriggerFirstCellAction(const Match3Core::GridCell& pos);

    // Glove swaps in progress, oldest first.
    const std::vector<std::unique_ptr<GloveSwapProcess>>& SwapProcesses() const { return _swapProcesses; }

private:
    // Something other than this glove's own lock holds the cell.
    static bool HeldByAnother(const BoardCell& cell);
    void StartSwap(BoardCell& fromCell, BoardCell& toCell);
    void OnSwapDone(GloveSwapProcess& gloveSwap, SwapProcess& swap);

    SwapMech* _swapMech;
    std::vector<IGloveAffectMech*> _affectMechs;
    std::vector<std::unique_ptr<GloveSwapProcess>> _swapProcesses;
};

} // namespace Norvellan::Match3
