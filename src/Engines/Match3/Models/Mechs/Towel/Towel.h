#pragma once

#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObject.h"
#include "Engines/Match3/Models/Mechs/Strip/Strip.h"

namespace Norvellan::Match3 {

// A coloured towel: its far end retracts towards the roll, and at the roll's
// cell alone the next hit takes it away. A towel whose colour the level gives
// is a colour-group object for the painter.
class Towel final : public Strip, public IColorGroupObject {
public:
    Towel(const Kind& kind, IStripOwner& owner, MechApi& api, int idx, Match3Core::GridCell rollPos,
          Match3Core::GridDir dir, int length, int colorId, bool hasRandomColor)
        : Strip(kind, owner, api, idx, rollPos, dir, length), ColorId(colorId), HasRandomColor(hasRandomColor)
    {
    }

    BoardCell& RollCell() const { return HeadCell(); }
    int GetColorIdForColorGroup() override { return ColorId; }
    void SetColorIdForColorGroup(int colorId) override { ColorId = colorId; }

    int ColorId;
    // The level gave no colour: ColorId was drawn at load.
    const bool HasRandomColor;
};

} // namespace Norvellan::Match3
