/*
 * Turns a decor's renderers into a square hole on the UI canvas and reports the decor's first
 * switch as a use of the element. Init subscribes to the decor controller, and a switch of another
 * decor is ignored. The matching switch ends the subscription, reports the use, unregisters the
 * element and destroys it. The cut-out is computed afresh on each call, from world bounds
 * projected through the main camera.
 */
#include "Game/Tutorial/TutorialDecorElement.h"

#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Render/Renderer.h"
#include "Scene/GameObject.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

void TutorialDecorElementAddBounds(const Engine::GameObject& object, std::optional<Engine::Rect>& bounds)
{
    for (const Engine::Renderer* renderer : object.GetComponents<Engine::Renderer>()) {
        const Engine::Rect box = renderer->Bounds();
        // A box with no extent either way would drag the union towards its position, while one
        // flat in a single direction still counts.
        if (box.width <= 0.0f && box.height <= 0.0f)
            continue;
        if (!bounds) {
            bounds = box;
            continue;
        }
        // The union goes by edges, not sizes: {0, 0, 2, 2} with {3, 1, 1, 4} gives {0, 0, 4, 5}.
        const float left = std::min(bounds->x, box.x);
        const float bottom = std::min(bounds->y, box.y);
        const float right = std::max(bounds->XMax(), box.XMax());
        const float top = std::max(bounds->YMax(), box.YMax());
        bounds = Engine::Rect{left, bottom, right - left, top - bottom};
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        TutorialDecorElementAddBounds(*object.GetChildAt(i), bounds);
}

} // namespace

void TutorialDecorElement::Init()
{
    // No registration of its own: the controller registers it.
    SceneDecorController* decors = SceneDecorController::Instance();
    _decorSwitch = decors ? decors->OnDecorSwitch.Subscribe(
                                [this](SceneDecor* switched) { OnDecorSwitch(switched); })
                          : Engine::EventSubscription{};
}

void TutorialDecorElement::Dispose()
{
    TutorialElement::Dispose();
    _decorSwitch.Reset();
    // The base unregisters only when its own flag is set, which Init here doesn't do, so the
    // controller is told directly.
    if (TutorialController* controller = TutorialController::instance())
        controller->UnregisterElement(*this);
}

void TutorialDecorElement::OnDecorSwitch(const SceneDecor* switched)
{
    if (!switched || switched != decor)
        return;
    _decorSwitch.Reset();
    // The use is reported while the element is still registered, since the controller keeps its
    // subscriptions in the registration entry.
    OnUsingHandler();
    if (TutorialController* controller = TutorialController::instance())
        controller->UnregisterElement(*this);
    Engine::Object::Destroy(this);
}

std::optional<Engine::Rect> TutorialDecorElement::Bounds() const
{
    std::optional<Engine::Rect> bounds;
    if (HasGameObject())
        TutorialDecorElementAddBounds(GetGameObject(), bounds);
    return bounds;
}

std::optional<TutorialForm> TutorialDecorElement::CutOut() const
{
    const std::optional<Engine::Rect> bounds = Bounds();
    const GameUIController* ui = GameUIController::Instance();
    const CameraController* cameras = CameraController::Instance();
    const Engine::SceneCamera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!bounds || !ui || !ui->uiCanvas() || !camera)
        return std::nullopt;
    const auto project = [&](float x, float y) { return ui->WorldToCanvasPosition({x, y, 0.0f}, *camera, true); };
    const Engine::Vector2 corners[4] = {project(bounds->x, bounds->y), project(bounds->XMax(), bounds->y),
                                        project(bounds->x, bounds->YMax()), project(bounds->XMax(), bounds->YMax())};
    // The extremes are taken over all four corners, so the result doesn't depend on which corner
    // lands where on the canvas.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Engine::Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // The padding applies to both sides, and a negative one shrinks the square: a 500 by 300
    // projection with expand -100 gives a side of 300.
    const float side = std::max(right - left, top - bottom) + 2.0f * expand;
    const Engine::Vector2 centre = project(bounds->Center().x, bounds->Center().y);
    TutorialForm form;
    form.x = centre.x - side / 2.0f;
    form.y = centre.y - side / 2.0f;
    form.width = side;
    form.height = side;
    form.texture = texture;
    form.pointer = pointerType;
    return form;
}

} // namespace Norvellan::Game
