/*
 * Checks a sprite's parts once, at construction, so that the size and bounds can later be worked
 * out without checks.
 */
#include "Render/Sprite.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

// A null texture gives an empty rectangle here, and the other constructor then throws.
Sprite::Sprite(std::shared_ptr<const Texture2D> texture, std::string name)
    : Sprite(texture, RectInt{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0}, {0.5f, 0.5f},
        DEFAULT_PIXELS_PER_UNIT, std::move(name))
{
}

Sprite::Sprite(std::shared_ptr<const Texture2D> texture, RectInt rect, Vector2 pivot, float pixelsPerUnit,
    std::string name)
    : _texture(std::move(texture)), _name(std::move(name)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit)
{
    // Comes first, since the next check reads the texture's size.
    if (!_texture)
        throw std::invalid_argument("a sprite needs a texture");
    if (rect.Empty() || !RectInt{0, 0, _texture->Width(), _texture->Height()}.Contains(rect))
        throw std::invalid_argument("sprite rectangle outside its texture");
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0.0f)
        throw std::invalid_argument("pixels per unit must be positive");
    if (_name.empty())
        _name = _texture->Name();
}

Rect Sprite::LocalBounds() const
{
    const Vector2 size = Size();
    // A 200x100 rectangle at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

} // namespace Engine
