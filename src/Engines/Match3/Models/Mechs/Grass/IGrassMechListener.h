#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class GrassElement;

// The grass view.
class IGrassMechListener : public Match3Core::IMechListener {
public:
    virtual ~IGrassMechListener() = default;
    // A hit took a level, or a spawn raised level-1 grass to level 2.
    virtual void OnElementLevelChanged(GrassElement& element) = 0;
    // The element goes back to its pool right after the call.
    virtual void OnElementDestroyed(GrassElement& element) = 0;
    // Spawned grass on a cell that had none.
    virtual void OnElementCreated(GrassElement& element) = 0;
};

} // namespace Norvellan::Match3
