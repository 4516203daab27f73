#pragma once

#include "Render/DrawCommand.h"
#include "Render/Renderer.h"

#include <string>

namespace Engine {

// A line of text in the world at its object's position: lines are
// CharacterSize world units high (times the object's y scale), aligned
// around the position.
class TextRenderer : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }
    ETextAlignment Alignment() const { return _alignment; }
    void SetAlignment(ETextAlignment alignment) { _alignment = alignment; }

    // Only the line's height is known without a font: the box is one line
    // high and as wide as it is high per character.
    Rect Bounds() const override;
    void Collect(const CameraProjection& projection, DrawCommandList& out) const override;

private:
    std::string _text;
    float _characterSize = 0.5f;
    ETextAlignment _alignment = ETextAlignment::Center;
};

} // namespace Engine
