#pragma once

#include "Engines/Match3/Models/Mechs/TileSenderKit.h"

namespace Norvellan::Match3 {

class BoardCell;
class LollipopBox;
class MechApi;

// One lollipop on its way from a destroyed box to a board cell; taken from
// the round's pool and cleared when it goes back.
class LollipopTransferringProcess final : public TileTransfer {
public:
    static constexpr float DURATION_COEF_2 = 59.291885f;
    static constexpr float DURATION_COEF_1 = 1440.7081f;

    void Load(LollipopBox& originBox, int itemIndex)
    {
        OriginBox = &originBox;
        ItemIndex = itemIndex;
    }
    // From the centre of the box's cell to the destination's row and column, unclamped.
    int CalculateDuration() const;
    void Clear() { *this = {}; }

    MechApi* api = nullptr;
    // Already destroyed while the lollipop flies.
    LollipopBox* OriginBox = nullptr;
    // The item's slot in the box.
    int ItemIndex = 0;
};

} // namespace Norvellan::Match3
