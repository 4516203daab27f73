#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;

// The hollow view's slot on the mech.
class IHollowMechListener : public Match3Core::IMechListener {
public:
    virtual ~IHollowMechListener() = default;
    // A cell was uncovered.
    virtual void OnHollowCellRemoved(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
