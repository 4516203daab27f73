#pragma once

#include "Engines/Match3/Models/Mechs/FlowerPot/Shelf.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class PotTile;

// The flower-pot element's view. Durations are round milliseconds.
class IFlowerPotMechListener : public Match3Core::IMechListener {
public:
    virtual ~IFlowerPotMechListener() = default;
    // A hit pot's flower sets off to the slot (already receiving, with the
    // pot's colour); the tile is killed right after, so the view takes over
    // its visual now.
    virtual void OnFlowerTransferringStarted(PotTile& potTile, Shelf::Slot& targetSlot, int duration) = 0;
    // It has landed: the slot is filled.
    virtual void OnFlowerTransferringFinished(Shelf::Slot& slot) = 0;
    // A complete shelf begins its removal of that length; it is removed
    // REMOVAL_DELAY after it.
    virtual void OnFlowerShelfRemovalStarted(Shelf& shelf, int duration) = 0;
    // Out of the list after its goal step, cells free; forced for a removal
    // by the progression.
    virtual void OnFlowerShelfRemoved(Shelf& shelf, bool forced) = 0;
};

} // namespace Norvellan::Match3
