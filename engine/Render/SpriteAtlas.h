#pragma once

#include "Render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named set of sprites packed for drawing together.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<const Sprite>> sprites)
        : _name(std::move(name)), _sprites(std::move(sprites))
    {
    }

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return _sprites; }
    // The sprite of that name, as the package lists it or without its folder
    // and extension; null when the atlas holds none.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<const Sprite>> _sprites;
};

} // namespace Engine
