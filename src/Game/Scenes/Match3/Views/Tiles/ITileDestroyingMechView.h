#pragma once

#include <utility>

namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

// A mech view that may show a tile's destruction its own way. Lower orders
// are asked first.
class ITileDestroyingMechView {
public:
    virtual ~ITileDestroyingMechView() = default;
    virtual int ViewDestroyOrder() const = 0;
    // (handled: no further view is asked, takes the view: the asking view
    // keeps the tile view and releases it itself later).
    virtual std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) = 0;
};

} // namespace Norvellan::Game
