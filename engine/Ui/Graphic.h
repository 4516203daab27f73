#pragma once

#include "Core/Color.h"
#include "Scene/Component.h"

namespace Engine {

// Base of the drawable UI elements: a tint colour.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color = Color::White();
};

} // namespace Engine
