#pragma once

#include "Core/Rect.h"
#include "Ui/Graphic.h"

#include <memory>

namespace Engine {

class Texture2D;

// A UI element that draws a texture (a render target's read-back, a
// snapshot) over its rectangle. uvRect picks the part of the texture in
// fractions from its bottom-left corner.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture2D> texture) { _texture = std::move(texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void Collect(const UiDrawContext& context, DrawCommandList& out) override;

private:
    std::shared_ptr<const Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
