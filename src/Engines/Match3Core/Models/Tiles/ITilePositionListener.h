#pragma once

namespace Norvellan::Match3Core {

// Told after every move of a tile; a tile view attaches itself here.
class ITilePositionListener {
public:
    virtual ~ITilePositionListener() = default;
    virtual void OnTilePositionChanged() = 0;
};

// Told after every colour change of a tile.
class ITileColorListener {
public:
    virtual ~ITileColorListener() = default;
    virtual void OnTileColorChanged() = 0;
};

} // namespace Norvellan::Match3Core
