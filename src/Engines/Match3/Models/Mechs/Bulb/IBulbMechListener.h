#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BulbStand;
class BulbStandSlot;

// The bulb stand element's view.
class IBulbMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBulbMechListener() = default;
    // A hit has just lit the bulb; the goal steps next.
    virtual void OnStandBulbSwitchedOn(BulbStandSlot& slot) = 0;
    // The last bulb is lit and counted; the stand leaves REMOVAL_DELAY later.
    virtual void OnStandDestroy(BulbStand& stand) = 0;
    // Out of the list, its cells' slots clear; the cells are not free yet.
    virtual void OnStandDestroyed(BulbStand& stand) = 0;
};

} // namespace Norvellan::Match3
