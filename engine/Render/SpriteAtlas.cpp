/*
 * Finds a sprite by scanning the list in order, so the first of several matches wins.
 */
#include "Render/SpriteAtlas.h"

#include <filesystem>

namespace Engine {

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    for (const auto& sprite : _sprites)
        if (sprite->Name() == name || std::filesystem::path(sprite->Name()).stem() == name)
            return sprite;
    return nullptr;
}

} // namespace Engine
