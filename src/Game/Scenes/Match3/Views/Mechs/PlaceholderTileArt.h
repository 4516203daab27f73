#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

// The placeholder picture of a tile until its element's own art exists: a
// colour for simple tiles, a shape for boosters, the element's sprite for
// anything else. Shared by the stand-in mech and tile views.
struct PlaceholderTileArt {
    std::string name;
    std::shared_ptr<const Engine::Sprite> sprite;
    std::string label;

    // ownSprite: the sprite of an element the art kit has no block for
    // (looked up by name when null).
    static PlaceholderTileArt Of(const Match3::Tile& tile,
                                 const std::shared_ptr<const Engine::Sprite>& ownSprite = nullptr);
};

} // namespace Norvellan::Game
