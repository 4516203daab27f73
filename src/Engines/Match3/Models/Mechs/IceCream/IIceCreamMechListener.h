#pragma once

#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

// The ice-cream element's view; each call comes after the change it tells.
class IIceCreamMechListener : public Match3Core::IMechListener {
public:
    virtual ~IIceCreamMechListener() = default;
    // A socket was emptied, before the goal steps; with HasFilledSlots false
    // it was the last, and the stand leaves DELAY_BEFORE_STAND_REMOVAL later.
    virtual void OnIceCreamStandDamaged(IceCreamStand& stand, IceCreamStand::Socket& damagedSocket) = 0;
    // Out of the list, cells freed.
    virtual void OnIceCreamStandDestroyed(IceCreamStand& stand) = 0;
};

} // namespace Norvellan::Match3
