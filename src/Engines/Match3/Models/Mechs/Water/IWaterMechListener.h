#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class WaterTile;

// The water view.
class IWaterMechListener : public Match3Core::IMechListener {
public:
    virtual ~IWaterMechListener() = default;
    // After every one-row step of the line, CurrentWaterRow already moved.
    virtual void WaterLevelChange() = 0;
    // A can or sponge collected while the goal is open, just before its kill.
    virtual void KillTile(WaterTile& tile) = 0;
};

} // namespace Norvellan::Match3
