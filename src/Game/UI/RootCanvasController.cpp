/*
 * Caches the root canvas's components and the world corners of its rect, which are read again at
 * each size change and each query once Awake has run.
 */
#include "Game/UI/RootCanvasController.h"

#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

void RootCanvasController::Awake()
{
    if (!_initialized)
        Initialize();
}

void RootCanvasController::Initialize()
{
    _canvas = GetComponent<Engine::Canvas>();
    _canvasScaler = GetComponent<Engine::CanvasScaler>();
    // Null on an object with a plain transform; there is then no subscription and the corners are
    // never refreshed.
    _transform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    _corners = {};
    if (_transform)
        _dimensions = _transform->DimensionsChanged().Subscribe([this] { OnDimensionsChanged(); });
    _initialized = true;
}

// Before initialisation this returns the stored array as it is; afterwards a fresh read replaces
// what SetCorners stored.
const std::array<Engine::Vector3, 4>& RootCanvasController::Corners()
{
    // The layout tells a size change before it has placed the canvas.
    if (_initialized)
        OnDimensionsChanged();
    return _corners;
}

void RootCanvasController::OnDimensionsChanged()
{
    if (!_initialized)
        Initialize();
    if (!_transform)
        return;
    Engine::Vector3 corners[4];
    _transform->GetWorldCorners(corners);
    for (int i = 0; i < 4; ++i)
        _corners[i] = corners[i];
}

} // namespace Norvellan::Game
