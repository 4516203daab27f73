#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class SnowGlobeTile;

// The snow globe element's view.
class ISnowGlobeMechListener : public Match3Core::IMechListener {
public:
    virtual ~ISnowGlobeMechListener() = default;
    // A living globe's level went down or up (not when it is destroyed).
    virtual void OnSnowGlobeLevelChanged(SnowGlobeTile& globe) = 0;
};

} // namespace Norvellan::Match3
