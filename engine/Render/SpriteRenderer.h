#pragma once

#include "Core/Color.h"
#include "Scene/Component.h"

#include <string>

namespace Engine {

// Draws a sprite, named by its content path, at its object's transform.
class SpriteRenderer : public Component {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
};

} // namespace Engine
