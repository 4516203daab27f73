#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;

// The jam view's slot on the mech.
class IJamMechListener : public Match3Core::IMechListener {
public:
    virtual ~IJamMechListener() = default;
    // A cell was uncovered.
    virtual void OnJamCellRemoved(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
