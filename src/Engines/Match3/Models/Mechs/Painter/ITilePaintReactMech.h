#pragma once

namespace Norvellan::Match3 {

class Tile;

// A tile owner told about each of its tiles once painting has finished.
class ITilePaintReactMech {
public:
    virtual ~ITilePaintReactMech() = default;
    virtual void ReactOnTilePainted(Tile& paintedTile) = 0;
};

} // namespace Norvellan::Match3
