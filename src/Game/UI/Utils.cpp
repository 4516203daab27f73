/*
 * Converts UI, screen and world positions into one canvas's local units, re-parents UI objects and
 * switches full screen. The conversions form a chain: a world point becomes a screen point, that
 * becomes a canvas world point, and that a local point, which one shared helper moves to the
 * corner origin on request. The short full-screen overload gathers the permission and the start
 * size from the singletons and leaves the switching to the long one.
 */
#include "Game/UI/Utils.h"

#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game::UI {

namespace {

// Adding half the rect's size takes an origin at the centre for granted: on an 800 by 600 canvas
// (-400, -300) becomes (0, 0), and (0, 0) becomes (400, 300).
Engine::Vector2 UtilsFromBottomLeft(const Engine::RectTransform& canvasTransform, Engine::Vector2 local,
                                    bool fromBottomLeft)
{
    if (!fromBottomLeft)
        return local;
    const Engine::Rect rect = canvasTransform.GetRect();
    return {local.x + rect.width * 0.5f, local.y + rect.height * 0.5f};
}

} // namespace

Engine::Vector2 Utils::UIToCanvasPosition(const Engine::RectTransform& canvasTransform,
                                          const Engine::Transform& transform, bool fromBottomLeft)
{
    const Engine::Vector3 local = canvasTransform.InverseTransformPoint(transform.Position());
    return UtilsFromBottomLeft(canvasTransform, {local.x, local.y}, fromBottomLeft);
}

Engine::Vector2 Utils::ScreenToCanvasPosition(const Engine::SceneCamera*, const Engine::RectTransform& canvasTransform,
                                              Engine::Vector2 screenPosition, bool fromBottomLeft)
{
    // Canvas world space is screen pixels from the bottom left, y up.
    const Engine::Vector3 world{screenPosition.x, static_cast<float>(Engine::Screen::Height()) - screenPosition.y,
                                0.0f};
    // With a screen 1080 pixels high, a point 100 from the top arrives here with y 980.
    const Engine::Vector3 local = canvasTransform.InverseTransformPoint(world);
    return UtilsFromBottomLeft(canvasTransform, {local.x, local.y}, fromBottomLeft);
}

Engine::Vector2 Utils::WorldToCanvasPosition(const Engine::SceneCamera& worldCamera,
                                             const Engine::RectTransform& canvasTransform,
                                             Engine::Vector2 worldPosition, bool fromBottomLeft)
{
    const Engine::Vector2 screen
        = worldCamera.WorldToScreenPoint({worldPosition.x, worldPosition.y, 0.0f}, Engine::Screen::Size());
    return ScreenToCanvasPosition(&worldCamera, canvasTransform, screen, fromBottomLeft);
}

void Utils::SetUiLayer(Engine::Transform* layer, Engine::GameObject* gameObject, bool worldPositionStays)
{
    if (!gameObject)
        return;
    Engine::Transform& transform = gameObject->GetTransform();
    // The cast lets the call resolve against RectTransform, so a SetParent declared there is used
    // even if it is not virtual.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform))
        rect->SetParent(layer, worldPositionStays);
    else
        transform.SetParent(layer, worldPositionStays);
}

void Utils::SetFullscreenMode(bool isNowFullscreen)
{
    const ControlLibrary* control = ControlLibrary::Instance();
    // Without a library or its client the switch counts as forbidden.
    const bool allowed = control && control->Client() && control->Client()->canEnableFullscreen;
    // The present size is the fallback: it stays when there is no player, no settings, or a
    // recorded width or height of zero or less.
    Engine::ScreenResolution start{Engine::Screen::Width(), Engine::Screen::Height()};
    if (const Player* player = Player::Instance(); player && player->Settings()) {
        const SettingsController::Resolution recorded = player->Settings()->StartScreenResolution;
        if (recorded.width > 0 && recorded.height > 0)
            start = {recorded.width, recorded.height};
    }
    SetFullscreenMode(isNowFullscreen, allowed, start);
}

void Utils::SetFullscreenMode(bool isNowFullscreen, bool canEnableFullscreen,
                              Engine::ScreenResolution startScreenResolution)
{
    // Asking for the mode already in force ends here too, so a repeated call does not reset the
    // resolution.
    if (!canEnableFullscreen || Engine::Screen::FullScreen() == isNowFullscreen)
        return;
    // The web build's canvas-restore routine has no counterpart here.
    const Engine::ScreenResolution size
        = isNowFullscreen ? Engine::Screen::CurrentResolution() : startScreenResolution;
    Engine::Screen::SetResolution(size.width, size.height, isNowFullscreen);
    Engine::Screen::SetFullScreen(isNowFullscreen);
}

} // namespace Norvellan::Game::UI
