#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class Input;
class SceneCamera;
struct InputEvent;

// One finger (or the mouse's left button) on the screen. Positions are
// screen pixels from the top-left corner, y down.
struct GestureFinger {
    int index = 0; // the input's pointer
    Vector2 startScreenPosition;
    Vector2 lastScreenPosition; // at the end of the previous frame
    Vector2 screenPosition;
    bool startedOverGui = false; // went down over the user interface
    bool up = false;             // lifted this frame; gone next frame
    float age = 0.0f;            // seconds since it went down

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

// Gestures over an Input's pointers: fingers with where they started and
// where they were a frame ago, finger-down, finger-set (each frame a finger
// is held) and finger-tap (a short press that hardly moved) events, the
// fingers' world movement and their pinch, with the mouse wheel standing in
// for a pinch on the desktop. Positions follow the input's events as they
// come; the previous-frame positions are taken at the end of each frame.
class GestureInput : public Component {
public:
    static constexpr float TAP_THRESHOLD = 0.2f; // seconds
    static constexpr float TAP_MOVEMENT = 20.0f; // pixels

    // The input must outlive the component.
    explicit GestureInput(Input& input);
    ~GestureInput() override;

    const std::vector<GestureFinger>& Fingers() const { return _fingers; }
    // The fingers still down, without those that went down over the UI when
    // asked, and none unless there are exactly `requiredFingerCount` of
    // them (0: any number).
    std::vector<const GestureFinger*> GetFingers(bool ignoreStartedOverGui, int requiredFingerCount = 0) const;

    static Vector2 GetScreenCenter(const std::vector<const GestureFinger*>& fingers);
    static Vector2 GetLastScreenCenter(const std::vector<const GestureFinger*>& fingers);
    // The fingers' movement since the last frame in world units, the screen
    // points seen by the camera at the depth (an orthographic camera's
    // movement does not depend on it).
    static Vector3 GetWorldDelta(const std::vector<const GestureFinger*>& fingers, const SceneCamera& camera,
        float depth, Vector2 screenSize);
    // The fingers' spread a frame ago over their spread now (above 1 when
    // they close in); 1 without two fingers. The wheel's turn this frame
    // counts as 1 - wheelSensitivity x turn.
    float GetPinchRatio(const std::vector<const GestureFinger*>& fingers, float wheelSensitivity = 0.0f) const;
    // The share of a remaining change to take this frame for a smooth approach.
    static float GetDampenFactor(float dampening, float deltaTime);

    Event<const GestureFinger&>& OnFingerDown() { return _fingerDown; }
    Event<const GestureFinger&>& OnFingerSet() { return _fingerSet; }
    Event<const GestureFinger&>& OnFingerTap() { return _fingerTap; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void OnInput(const InputEvent& event);
    GestureFinger* FindFinger(int index);

    Input& _input;
    EventHandle _subscription = 0;
    std::vector<GestureFinger> _fingers;
    Vector2 _scroll;
    Event<const GestureFinger&> _fingerDown;
    Event<const GestureFinger&> _fingerSet;
    Event<const GestureFinger&> _fingerTap;
};

} // namespace Engine
