#pragma once

namespace Norvellan::Game {

// An element drawn with a tile and attached to its view (a bubble around
// the tile), so that it idles, freezes and rides conveyors with it.
class ITileViewElement {
public:
    virtual ~ITileViewElement() = default;
    virtual void ShowIdle() = 0;
    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;
    virtual void ShowConveyor() = 0;
};

} // namespace Norvellan::Game
