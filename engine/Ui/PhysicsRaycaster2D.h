#pragma once

#include "Core/Vector.h"
#include "Scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

// Casts the event system's pointers into the scene through the camera on its
// object: the objects whose colliders hold the world point under the pointer,
// on the layers of the event mask the camera also sees. Switching it off
// (SetEnabled) stops scene objects from getting pointer events.
class PhysicsRaycaster2D : public Component {
public:
    ~PhysicsRaycaster2D() override;

    int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }
    // The size of the screen the pointer positions are on, in pixels: the
    // screen's own as it is now (it follows the window), unless set.
    Vector2 ScreenSize() const;
    void SetScreenSize(Vector2 size) { _screenSize = size; }

    // The objects hit at the screen point by this raycaster, topmost first.
    std::vector<GameObject*> Raycast(Vector2 screen) const;
    // The same over every active, enabled raycaster, the deepest camera first.
    static std::vector<GameObject*> RaycastAll(Vector2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _eventMask = -1;
    std::optional<Vector2> _screenSize;
    bool _registered = false;
};

} // namespace Engine
