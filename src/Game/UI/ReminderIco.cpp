/*
 * Keeps an icon over a world point and fades it in and out. Init supplies the cameras; Load stores
 * the point and subscribes to the root canvas's event before rendering, and each event recomputes
 * the icon's local position from the main camera. Show, Hide and Destroy share one tween handle,
 * so a new fade stops the one before it.
 */
#include "Game/UI/ReminderIco.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Graphic.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

void ReminderIco::Init(Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera)
{
    _uiCamera = uiCamera;
    _mainCamera = mainCamera;
}

void ReminderIco::Load(Engine::Vector3 position)
{
    _position = position;
    _loaded = true;
    // The topmost canvas above: the root one, laid out before it draws.
    Engine::Canvas* canvas = nullptr;
    for (Engine::Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* found = t->GetGameObject().GetComponent<Engine::Canvas>())
            canvas = found;
    if (canvas)
        _beforeRender = canvas->BeforeRender().Subscribe([this] { UpdatePosition(); });
    // Placed at once, without waiting for the next render, and also when no canvas was found
    // above.
    UpdatePosition();
}

void ReminderIco::UpdatePosition()
{
    auto* parent = GetTransform().Parent();
    if (!_loaded || !_mainCamera || !parent)
        return;
    // Canvas world space is screen pixels from the bottom left.
    const Engine::Vector2 screen = _mainCamera->WorldToScreenPoint(_position, Engine::Screen::Size());
    // Turns the y axis over: on a screen 1080 pixels high, a point at y 200 from the top becomes
    // 880 from the bottom.
    const Engine::Vector3 world{screen.x, static_cast<float>(Engine::Screen::Height()) - screen.y, 0.0f};
    Engine::Vector3 local = parent->InverseTransformPoint(world);
    // Added after the conversion to the parent's space, so the offset scales with the canvas.
    local.y += _verticalOffset;
    local.z = 0.0f;
    GetTransform().SetLocalPosition(local);
}

Engine::CanvasGroup* ReminderIco::Group()
{
    auto* group = GetComponent<Engine::CanvasGroup>();
    return group ? group : GetGameObject().AddComponent<Engine::CanvasGroup>();
}

void ReminderIco::Fade(float alpha)
{
    if (_fade)
        _fade->Kill();
    _fade = Core::DebugTweenShortcutExtensions::DOFadeDbg(Group(), alpha > 0.0f ? "ReminderIco::Show" : "ReminderIco::Hide",
                                                          alpha, FADE_SECONDS);
}

void ReminderIco::Show()
{
    GetGameObject().SetActive(true);
    Fade(1.0f);
}

void ReminderIco::Hide()
{
    // Fade makes a new tween, so the callback below belongs to this hide alone; a Show before its
    // end kills that tween.
    Fade(0.0f);
    // Out of play once faded: an unseen icon would still take the taps on its spot.
    _fade->OnComplete([object = &GetGameObject()] { object->SetActive(false); });
}

void ReminderIco::Destroy()
{
    if (_fade)
        _fade->Kill();
    _fade.reset();
    Engine::Object::Destroy(&GetGameObject());
}

void ReminderIco::OnDestroy()
{
    _beforeRender.Reset();
    if (_fade)
        _fade->Kill();
    _fade.reset();
}

} // namespace Norvellan::Game
