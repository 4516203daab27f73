#pragma once

#include "Render/Renderer.h"
#include "Render/Sprite.h"

#include <memory>

namespace Engine {

// Draws a sprite at its object's transform, tinted by its colour, mirrored
// by the flips around the object's position.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Rect Bounds() const override;
    void Collect(const CameraProjection& projection, DrawCommandList& out) const override;

private:
    std::shared_ptr<const Sprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace Engine
