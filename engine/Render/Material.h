#pragma once

#include "Core/Color.h"
#include "Scene/Object.h"

#include <string>

namespace Engine {

// Drawing settings shared by renderers; the main colour tints what they draw.
// Destroying a material (Object::Destroy) makes its references see it gone.
class Material final : public Object {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

protected:
    void PerformDestroy() override { MarkDestroyed(); }

private:
    std::string _name;
    Color _color = Color::White();
};

} // namespace Engine
