#pragma once

#include "Core/Vector.h"

#include <vector>

namespace Engine {

class GameObject;
class Graphic;

// One pointer's event as the event system hands it to a handler. Positions
// are screen pixels from the top-left corner, y down.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;          // since the pointer's previous event
    Graphic* hit = nullptr; // the topmost graphic under the pointer, or none
    GameObject* hitObject = nullptr; // the graphic's object, or the collider's the scene ray hit
    std::vector<GameObject*> hovered; // everything under the pointer that ray passed, topmost first
    GameObject* pointerPress = nullptr;
    bool dragging = false;
};

} // namespace Engine
