#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Aquarium;
class FishFoodTile;

// The aquarium element's view. Durations are round milliseconds.
class IAquariumMechListener : public Match3Core::IMechListener {
public:
    virtual ~IAquariumMechListener() = default;
    // A hit fish food sets off; the tile is killed right after, so the view
    // takes over its visual now.
    virtual void OnFishFoodTransferringStarted(FishFoodTile& fishFood, Aquarium& targetAquarium, int duration) = 0;
    // It has landed (after OnAquariumCounterChanged); the tile has gone back
    // to its pool, so only its id is left.
    virtual void OnFishFoodTransferringFinished(int fishFoodId, Aquarium& targetAquarium) = 0;
    virtual void OnAquariumCounterChanged(Aquarium& aquarium) = 0;
    // A complete aquarium begins to leave; it is removed REMOVAL_DELAY later.
    virtual void OnAquariumRemovalStarted(Aquarium& aquarium) = 0;
    // Out of the list, cells free; forced for a removal by the progression.
    virtual void OnAquariumRemoved(Aquarium& aquarium, bool forced) = 0;
};

} // namespace Norvellan::Match3
