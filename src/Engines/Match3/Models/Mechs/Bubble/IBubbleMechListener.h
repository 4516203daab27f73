#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Tile;

// The bubble element's view.
class IBubbleMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBubbleMechListener() = default;
    // The tile's bubble has popped; its goal step is already counted.
    virtual void OnBubbleDestroy(Tile& bubbleTile) = 0;
};

} // namespace Norvellan::Match3
