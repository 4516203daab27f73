#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class SimpleTile;

// The simple tile element's view.
class ISimpleTileMechListener : public Match3Core::IMechListener {
public:
    virtual ~ISimpleTileMechListener() = default;
    // Just before the mech kills a simple tile that a strong hit removed.
    virtual void OnKillTile(SimpleTile& tile) = 0;
};

} // namespace Norvellan::Match3
