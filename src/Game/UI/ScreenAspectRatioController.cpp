/*
 * Computes the largest centred rectangle of the set aspect on the current screen and hands it to
 * the registered cameras and the clip borders. Awake checks the aspect and subscribes to size
 * changes; a size change or a newly added camera pushes the rectangle out again. While the aspect
 * has a zero side, nothing is pushed.
 */
#include "Game/UI/ScreenAspectRatioController.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/UI/ClipBorders.h"
#include "Platform/Screen.h"
#include "Scene/SceneCamera.h"
#include "Ui/RectTransform.h"

#include <algorithm>

namespace Norvellan::Game {

void ScreenAspectRatioController::Awake()
{
    _valid = Validate();
    _initialized = true;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        _dimensions = rect->DimensionsChanged().Subscribe([this] { OnDimensionsChanged(); });
}

// Stores and checks the aspect only; the cameras get the new rectangle at the next size change or
// AddCamera.
void ScreenAspectRatioController::SetAspect(int aspectX, int aspectY)
{
    _aspectX = aspectX;
    _aspectY = aspectY;
    _valid = Validate();
}

bool ScreenAspectRatioController::Validate() const
{
    if (_aspectX != 0 && _aspectY != 0)
        return true;
    Core::Debug::LogError("Aspect ratio can't be 0");
    return false;
}

void ScreenAspectRatioController::OnDimensionsChanged()
{
    if (_initialized && _valid && !_cameras.empty())
        UpdateDrawRect();
}

void ScreenAspectRatioController::AddCamera(Engine::SceneCamera* camera)
{
    // A camera is registered once: a null or an address already in the list is ignored.
    if (!camera || std::any_of(_cameras.begin(), _cameras.end(), [camera](const auto& c) { return c.Raw() == camera; }))
        return;
    _cameras.emplace_back(camera);
    UpdateDrawRect();
}

void ScreenAspectRatioController::RemoveCamera(Engine::SceneCamera* camera)
{
    const auto it
        = std::find_if(_cameras.begin(), _cameras.end(), [camera](const auto& c) { return c.Raw() == camera; });
    if (it == _cameras.end())
        return;
    // Copied out first, because the erase ends the life of the element that the iterator points
    // to.
    const Engine::Ref<Engine::SceneCamera> removed = *it;
    _cameras.erase(it);
    if (Engine::SceneCamera* alive = removed.Get())
        alive->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
}

// Neither side of the aspect may be 0 here, as both are divisors. For 16:9 on 2000 by 900 the
// fitted width is 1600, giving x 0.1 and width 0.8. On 1200 by 900 it would be 1600, too wide, so
// the height becomes 675, giving y 0.125 and height 0.75.
Engine::Rect ScreenAspectRatioController::ComputeDrawRect(float width, float height, int aspectX, int aspectY)
{
    const auto ax = static_cast<float>(aspectX);
    const auto ay = static_cast<float>(aspectY);
    const auto letterbox = [&](float h) { return Engine::Rect{0.0f, (1.0f - h / height) * 0.5f, 1.0f, h / height}; };
    const auto pillarbox = [&](float w) { return Engine::Rect{(1.0f - w / width) * 0.5f, 0.0f, w / width, 1.0f}; };
    if (width < height) {
        const float h = width / ax * ay;
        return h <= height ? letterbox(h) : pillarbox(height / ay * ax);
    }
    const float w = height / ay * ax;
    return w <= width ? pillarbox(w) : letterbox(width / ax * ay);
}

Engine::Rect ScreenAspectRatioController::DrawRect() const
{
    return ComputeDrawRect(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()),
                           _aspectX, _aspectY);
}

void ScreenAspectRatioController::UpdateDrawRect()
{
    if (!_valid)
        return;
    const Engine::Rect drawRect = DrawRect();
    // Cameras destroyed since they were added stay in the list and are skipped.
    for (const auto& camera : _cameras)
        if (Engine::SceneCamera* alive = camera.Get())
            alive->SetViewportRect(drawRect);
    if (_clipBorders)
        _clipBorders->SetDrawRect(drawRect);
}

} // namespace Norvellan::Game
