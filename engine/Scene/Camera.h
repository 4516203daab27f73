#pragma once

#include "Core/Color.h"
#include "Scene/Component.h"

namespace Engine {

// A camera of the scene. Only what the game animates and reads so far; the
// renderer draws through it.
class Camera : public Component {
public:
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

private:
    bool _orthographic = true;
    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Engine
