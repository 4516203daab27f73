#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can shield a cell from the hit that follows the combo of a
// colour bomb and a booster: the combo hits a cell it turned into a booster
// only when every implementer allows.
class IColorBombAndBoostTileProtectMech {
public:
    virtual ~IColorBombAndBoostTileProtectMech() = default;
    virtual bool TestAllowPostComboHitToBoostCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
