#pragma once

namespace Norvellan::Match3 {

class Tile;

// Told about every tile about to be killed.
class ITileKillListenMech {
public:
    virtual ~ITileKillListenMech() = default;
    virtual void OnBeforeTileKill(Tile& tileToKill, bool isSilent) = 0;
};

} // namespace Norvellan::Match3
