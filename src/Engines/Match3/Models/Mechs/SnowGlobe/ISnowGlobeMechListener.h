#pragma once

namespace Norvellan::Match3 {

class SnowGlobeTile;

// The snow globe element's view.
class ISnowGlobeMechListener {
public:
    virtual ~ISnowGlobeMechListener() = default;
    // A living globe's level went down or up (not when it is destroyed).
    virtual void OnSnowGlobeLevelChanged(SnowGlobeTile& globe) = 0;
};

} // namespace Norvellan::Match3
