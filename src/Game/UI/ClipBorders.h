#pragma once

#include "Core/Rect.h"
#include "Scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Norvellan::Game {

// The four bars that cover the screen outside the drawn area. Each bar
// stretches over its side of the screen; SetDrawRect moves its inner edge.
class ClipBorders : public Engine::Component {
public:
    void SetBars(Engine::RectTransform* bottom, Engine::RectTransform* top, Engine::RectTransform* left,
                 Engine::RectTransform* right);

    // Only the rect's size counts: the drawn area is centred.
    void SetDrawRect(Engine::Rect drawRect);

    Engine::RectTransform* Bottom() const { return _bottom; }
    Engine::RectTransform* Top() const { return _top; }
    Engine::RectTransform* Left() const { return _left; }
    Engine::RectTransform* Right() const { return _right; }

private:
    Engine::RectTransform* _bottom = nullptr;
    Engine::RectTransform* _top = nullptr;
    Engine::RectTransform* _left = nullptr;
    Engine::RectTransform* _right = nullptr;
};

} // namespace Norvellan::Game
