#pragma once

#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine {

// Edges of a sprite, in texture pixels, that a sliced image keeps at their
// size while it stretches the middle.
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture drawn as a quad: its pivot (0..1 of the rectangle,
// from its bottom-left corner) sits at the object's position, and
// pixelsPerUnit texture pixels make one world unit.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // The whole texture, pivot at its centre.
    explicit Sprite(std::shared_ptr<const Texture2D> texture, std::string name = {});
    // rect is in texture pixels from the texture's top-left corner; it must
    // lie inside the texture and pixelsPerUnit be positive (else
    // std::invalid_argument).
    Sprite(std::shared_ptr<const Texture2D> texture, RectInt rect, Vector2 pivot,
        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {});

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Texture2D>& Texture() const { return _texture; }
    RectInt TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // World size at scale 1.
    Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // The quad in the object's local space.
    Rect LocalBounds() const;
    SpriteBorder Border() const { return _border; }
    void SetBorder(SpriteBorder border) { _border = border; }

private:
    std::shared_ptr<const Texture2D> _texture;
    std::string _name;
    RectInt _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

} // namespace Engine
