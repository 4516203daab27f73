/*
 * Turns an Input's pointer events into tracked fingers and raises down, set and tap events for
 * them. OnInput updates the list as events arrive, Update ages the fingers and reports the held
 * ones, and LateUpdate drops the lifted ones and makes the current positions the last ones.
 * Movement and pinch compare those two positions, so they must be read before LateUpdate makes
 * them equal.
 */
#include "Input/GestureInput.h"

#include "App/App.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/SceneCamera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

GestureInput::GestureInput(Input& input) : _input(input)
{
    _subscription = _input.Received().Add([this](const InputEvent& event) { OnInput(event); });
}

GestureInput::~GestureInput()
{
    // The handler captured this, so it must not outlive the object.
    _input.Received().Remove(_subscription);
}

GestureFinger* GestureInput::FindFinger(int index)
{
    // Lifted fingers stay listed until LateUpdate; skipping them lets the same pointer go down
    // again in that frame as a new finger.
    for (GestureFinger& finger : _fingers)
        if (finger.index == index && !finger.up)
            return &finger;
    return nullptr;
}

void GestureInput::OnInput(const InputEvent& event)
{
    if (!IsActiveAndEnabled())
        return;
    switch (event.type) {
    case EInputEventType::PointerDown: {
        if (FindFinger(event.pointer))
            return;
        GestureFinger finger;
        finger.index = event.pointer;
        finger.startScreenPosition = finger.lastScreenPosition = finger.screenPosition = event.position;
        finger.startedOverGui = _input.IsPointerOverUi(event.position);
        _fingers.push_back(finger);
        const GestureFinger copy = finger; // handlers may add fingers
        _fingerDown.Raise(copy);
        break;
    }
    case EInputEventType::PointerMove:
        if (GestureFinger* finger = FindFinger(event.pointer))
            finger->screenPosition = event.position;
        break;
    case EInputEventType::PointerUp:
        if (GestureFinger* finger = FindFinger(event.pointer)) {
            finger->screenPosition = event.position;
            finger->up = true;
            // Copied because a handler that causes a new press would grow _fingers and could
            // invalidate the pointer.
            const GestureFinger copy = *finger;
            // A release after 0.15 s and (12, 9) pixels from the start, a distance of 15, is a
            // tap; (16, 16) is about 22.6 and is not.
            if (copy.age <= TAP_THRESHOLD && (copy.screenPosition - copy.startScreenPosition).Magnitude() <= TAP_MOVEMENT)
                _fingerTap.Raise(copy);
        }
        break;
    case EInputEventType::Scroll:
        _scroll = _scroll + event.scroll;
        break;
    default:
        break;
    }
}

void GestureInput::Update()
{
    const float dt = App::Instance() ? App::Instance()->UnscaledDeltaTime() : 0.0f;
    // Handlers may change _fingers, so the events are raised from a copy.
    const std::vector<GestureFinger> held = _fingers;
    for (GestureFinger& finger : _fingers)
        finger.age += dt;
    for (const GestureFinger& finger : held)
        if (!finger.up)
            _fingerSet.Raise(finger);
}

void GestureInput::LateUpdate()
{
    std::erase_if(_fingers, [](const GestureFinger& f) { return f.up; });
    for (GestureFinger& finger : _fingers)
        finger.lastScreenPosition = finger.screenPosition;
    _scroll = {};
}

// The pointers lead into _fingers and hold only until that list changes, so they must not be kept
// beyond the frame.
std::vector<const GestureFinger*> GestureInput::GetFingers(bool ignoreStartedOverGui, int requiredFingerCount) const
{
    std::vector<const GestureFinger*> fingers;
    for (const GestureFinger& finger : _fingers)
        if (!finger.up && !(ignoreStartedOverGui && finger.startedOverGui))
            fingers.push_back(&finger);
    if (requiredFingerCount > 0 && static_cast<int>(fingers.size()) != requiredFingerCount)
        fingers.clear();
    return fingers;
}

Vector2 GestureInput::GetScreenCenter(const std::vector<const GestureFinger*>& fingers)
{
    Vector2 sum;
    for (const GestureFinger* f : fingers)
        sum = sum + f->screenPosition;
    return fingers.empty() ? sum : sum * (1.0f / static_cast<float>(fingers.size()));
}

Vector2 GestureInput::GetLastScreenCenter(const std::vector<const GestureFinger*>& fingers)
{
    Vector2 sum;
    for (const GestureFinger* f : fingers)
        sum = sum + f->lastScreenPosition;
    return fingers.empty() ? sum : sum * (1.0f / static_cast<float>(fingers.size()));
}

Vector3 GestureInput::GetWorldDelta(const std::vector<const GestureFinger*>& fingers, const SceneCamera& camera,
    float depth, Vector2 screenSize)
{
    (void)depth;
    if (fingers.empty())
        return {};
    // Both centres go through the camera as it stands now, so a camera move between frames does
    // not count as finger movement.
    const Vector3 now = camera.ScreenToWorldPoint(GetScreenCenter(fingers), screenSize);
    const Vector3 last = camera.ScreenToWorldPoint(GetLastScreenCenter(fingers), screenSize);
    return {now.x - last.x, now.y - last.y, 0.0f};
}

float GestureInput::GetPinchRatio(const std::vector<const GestureFinger*>& fingers, float wheelSensitivity) const
{
    float ratio = 1.0f;
    if (fingers.size() >= 2) {
        const Vector2 center = GetScreenCenter(fingers);
        const Vector2 lastCenter = GetLastScreenCenter(fingers);
        float spread = 0.0f;
        float lastSpread = 0.0f;
        for (const GestureFinger* f : fingers) {
            spread += (f->screenPosition - center).Magnitude();
            lastSpread += (f->lastScreenPosition - lastCenter).Magnitude();
        }
        // Two fingers 100 pixels apart that open to 200 give 0.5. Fingers all on one point have no
        // spread and leave the ratio at 1.
        if (spread > 0.0f && lastSpread > 0.0f)
            ratio = lastSpread / spread;
    }
    // Sensitivity 0.1 and a turn of 2 give 0.8; the floor of 0.01 keeps a large turn from making
    // the ratio zero or negative.
    if (wheelSensitivity != 0.0f && _scroll.y != 0.0f)
        ratio *= std::max(0.01f, 1.0f - wheelSensitivity * _scroll.y);
    return ratio;
}

float GestureInput::GetDampenFactor(float dampening, float deltaTime)
{
    if (dampening < 0.0f)
        return 1.0f;
    return 1.0f - std::exp(-dampening * deltaTime);
}

} // namespace Engine
