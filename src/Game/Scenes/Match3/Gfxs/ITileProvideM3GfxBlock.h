#pragma once

#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// A block that can draw a tile of its element as a picture of its own (the
// generator's view shows the tiles a generator drops this way).
class ITileProvideM3GfxBlock {
public:
    virtual ~ITileProvideM3GfxBlock() = default;
    // A new object under the parent, or none for a variant of another element.
    virtual Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                          Engine::Transform* parentTransform) = 0;
};

} // namespace Norvellan::Game
