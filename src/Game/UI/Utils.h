#pragma once

#include "Core/Vector.h"
#include "Platform/Screen.h"

namespace Engine {
class GameObject;
class RectTransform;
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Game::UI {

// Positions into a canvas, re-parenting of UI objects and the full-screen
// switch. Canvas positions are the canvas rect's local units, from its
// centre or, fromBottomLeft, from its bottom-left corner.
class Utils {
public:
    Utils() = delete;

    static Engine::Vector2 UIToCanvasPosition(const Engine::RectTransform& canvasTransform,
                                              const Engine::Transform& transform, bool fromBottomLeft);
    // The screen point (pixels from the top left) over the canvas; the
    // canvases draw in screen space, so the camera does not move it.
    static Engine::Vector2 ScreenToCanvasPosition(const Engine::SceneCamera* targetCam,
                                                  const Engine::RectTransform& canvasTransform,
                                                  Engine::Vector2 screenPosition, bool fromBottomLeft);
    // The world point (z 0) as worldCamera shows it on the screen.
    static Engine::Vector2 WorldToCanvasPosition(const Engine::SceneCamera& worldCamera,
                                                 const Engine::RectTransform& canvasTransform,
                                                 Engine::Vector2 worldPosition, bool fromBottomLeft);
    static void SetUiLayer(Engine::Transform* layer, Engine::GameObject* gameObject, bool worldPositionStays);

    // Nothing unless the control library allows full screen; leaving it
    // restores the player's start resolution.
    static void SetFullscreenMode(bool isNowFullscreen);
    // The same with the library's switch and the start resolution given.
    static void SetFullscreenMode(bool isNowFullscreen, bool canEnableFullscreen,
                                  Engine::ScreenResolution startScreenResolution);
};

} // namespace Norvellan::Game::UI
