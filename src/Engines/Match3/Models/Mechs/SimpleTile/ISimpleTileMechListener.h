#pragma once

namespace Norvellan::Match3 {

class SimpleTile;

// The simple tile element's view.
class ISimpleTileMechListener {
public:
    virtual ~ISimpleTileMechListener() = default;
    // Just before the mech kills a simple tile that a strong hit removed.
    virtual void OnKillTile(SimpleTile& tile) = 0;
};

} // namespace Norvellan::Match3
