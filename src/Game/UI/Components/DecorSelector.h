#pragma once

#include "Core/Vector.h"
#include "Scene/Component.h"

#include <memory>

namespace Engine {
class RectTransform;
class Sprite;
} // namespace Engine

namespace Norvellan::Game {

// The marker shown where the player holds a decor object: a ring on the
// UI canvas at the press point.
class DecorSelector : public Engine::Component {
public:
    static constexpr float SIZE = 96.0f;

    // Finds the canvas "UICanvas" (none: the selector's own parent) and
    // hides; the ring's sprite, none for an empty marker.
    void Init(std::shared_ptr<const Engine::Sprite> ring = nullptr);
    // A screen point (pixels from the top left) in the canvas; activates.
    void ShowOn(Engine::Vector2 pressPos);
    void Hide();
    void Dispose();

private:
    Engine::RectTransform* _canvas = nullptr;
};

} // namespace Norvellan::Game
