#pragma once

#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMech.h"

namespace Norvellan::Match3 {

// A box with no rule of its own.
class Box final : public BaseBox {
public:
    using BaseBox::BaseBox;
    int PostLoad(MechApi& /*api*/) override { return 0; }
};

// The box: every hit on it takes a level. Its cell slot is `box`.
class BoxMech final : public BaseBoxMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Box; }
    bool HasBoxAtCell(const BoardCell& cell) const override { return cell.box != nullptr; }
    BaseBox* GetBoxAtCell(const BoardCell& cell) const override { return cell.box; }

protected:
    std::unique_ptr<BaseBox> CreateBox(const BaseBoxLevelMech::BaseBox& srcBox, BoardCell& cell, int idx) override
    {
        return std::make_unique<Box>(srcBox, cell, idx);
    }
    bool TestHitAllowed(const Hit& /*hit*/, const BaseBox& /*targetBox*/) const override { return true; }
    void SetBoxAtCell(BoardCell& cell, BaseBox* box) override { cell.box = box; }
};

} // namespace Norvellan::Match3
