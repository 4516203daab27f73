#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The input view's art: the marker on the selected cell.
class InputMechGfx final : public MechGfx {
public:
    static constexpr const char* CELL_SELECTION = "Input_CellSelection";

    explicit InputMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    M3GfxAnimation* GetCellSelection(Engine::Transform* parentTransform);

protected:
    void PerformInit() override;
    // One cell is selected at a time.
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _cellSelectionPool;
};

} // namespace Norvellan::Game
