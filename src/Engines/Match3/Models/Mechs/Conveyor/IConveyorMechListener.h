#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

// The conveyor view.
class IConveyorMechListener : public Match3Core::IMechListener {
public:
    virtual ~IConveyorMechListener() = default;
    // A step was prepared: the mech's moving tiles and elements tell what goes where.
    virtual void OnConveyorMove() = 0;
    virtual void OnMoveDone() = 0;
};

} // namespace Norvellan::Match3
