#pragma once

#include "Ui/Graphic.h"

#include <string>

namespace Engine {

// A UI element that draws a sprite, named by its content path.
class Image : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

private:
    std::string _sprite;
};

} // namespace Engine
