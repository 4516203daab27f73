#pragma once

#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMech.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObject.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObjectOwnMech.h"

namespace Norvellan::Match3 {

// A box of a tile colour; a box the level gave no colour draws one at post-load.
class ColorBox final : public BaseBox, public IColorGroupObject {
public:
    ColorBox(const BaseBoxLevelMech::BaseBox& srcBox, BoardCell& cell, int idx)
        : BaseBox(srcBox, cell, idx), ColorId(srcBox.ColorId.value_or(0)), HasRandomColor(ColorId == 0)
    {
    }
    // Draws the colour from the generatable colours; COLORS_NOT_DEFINED when there are none.
    int PostLoad(MechApi& api) override;

    int GetColorIdForColorGroup() override { return ColorId; }
    void SetColorIdForColorGroup(int colorId) override { ColorId = colorId; }

    int ColorId;
    const bool HasRandomColor;
};

// The colour box: a strong hit takes a level, a weak one only in the box's
// colour. Its cell slot is `colorBox`. The painter recolours the boxes the
// level coloured, never the drawn ones.
class ColorBoxMech final : public BaseBoxMech, public IColorGroupObjectOwnMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::ColorBox; }
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    bool HasBoxAtCell(const BoardCell& cell) const override { return cell.colorBox != nullptr; }
    BaseBox* GetBoxAtCell(const BoardCell& cell) const override { return cell.colorBox; }
    IColorGroupObject* FindColorGroupObjectAtCell(BoardCell& targetCell) override;

protected:
    std::unique_ptr<BaseBox> CreateBox(const BaseBoxLevelMech::BaseBox& srcBox, BoardCell& cell, int idx) override
    {
        return std::make_unique<ColorBox>(srcBox, cell, idx);
    }
    bool TestHitAllowed(const Hit& hit, const BaseBox& targetBox) const override;
    void SetBoxAtCell(BoardCell& cell, BaseBox* box) override { cell.colorBox = box; }
};

} // namespace Norvellan::Match3
