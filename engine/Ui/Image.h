#pragma once

#include "Render/Sprite.h"
#include "Ui/Graphic.h"

#include <memory>

namespace Engine {

class Material;

// A UI element that draws a sprite stretched over its rectangle, or, sliced,
// with the sprite's borders kept at their size and the middle stretched. An
// enveloping simple image draws only the middle of its sprite that has the
// rectangle's shape: a picture covering a screen of any shape stays in shape.
// Without a sprite it fills the rectangle with its colour. A material's
// "_EffectAmount" float (0..1) draws the sprite that far towards grey.
class Image : public Graphic {
public:
    enum class EType { Simple, Sliced };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    EType Type() const { return _type; }
    void SetType(EType type) { _type = type; }
    bool Envelope() const { return _envelope; }
    void SetEnvelope(bool value) { _envelope = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Collect(const UiDrawContext& context, DrawCommandList& out) override;

private:
    // The texture drawn and the sprite's rectangle in it.
    const std::shared_ptr<const Texture2D>& DrawTexture(RectInt& rect);

    std::shared_ptr<const Sprite> _sprite;
    EType _type = EType::Simple;
    bool _envelope = false;
    std::shared_ptr<Material> _material;
    // The greyed copy of the sprite's pixels and what it was made from.
    std::shared_ptr<const Texture2D> _grey;
    std::uint64_t _greySource = 0;
    std::uint64_t _greyVersion = 0;
    float _greyAmount = 0.0f;
    RectInt _greyRect;
};

} // namespace Engine
