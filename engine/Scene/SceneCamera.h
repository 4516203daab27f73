#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine {

// How an orthographic camera maps world units to the pixels of its target.
// Pixels count from the target's top-left corner, y down; world y points up.
struct CameraProjection {
    Rect pixelRect;            // the viewport in target pixels
    Vector2 center;            // world point at the viewport's centre
    float unitsPerPixel = 1.0f;

    Vector2 ToScreen(Vector3 world) const;
    Vector3 ToWorld(Vector2 screen) const;
};

// An orthographic camera of the scene. It draws while active and enabled, in
// depth order (lower first), onto the screen or a named render target, into
// its viewport: a rectangle of the target in fractions of its size, from the
// top-left corner.
class SceneCamera : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::CAMERA;
    using ComponentKindClass = SceneCamera;
    SceneCamera() { MarkKind(COMPONENT_KIND); }

    enum class EClearFlags { SolidColor, Nothing };

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    EClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(EClearFlags flags) { _clearFlags = flags; }
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect viewport) { _viewport = viewport; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // The render target's name ("MaskRT"), or "" for the screen.
    const std::string& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::string name) { _targetTexture = std::move(name); }
    // Renderers whose rendering layer bit is set here are drawn (all by default).
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

    // The mapping onto a target of this pixel size.
    CameraProjection Projection(Vector2 targetSize) const;
    Vector2 WorldToScreenPoint(Vector3 world, Vector2 targetSize) const { return Projection(targetSize).ToScreen(world); }
    Vector3 ScreenToWorldPoint(Vector2 screen, Vector2 targetSize) const { return Projection(targetSize).ToWorld(screen); }
    // Viewport points run from (0, 0) at the viewport's bottom left to (1, 1) at its top right.
    Vector2 WorldToViewportPoint(Vector3 world, Vector2 targetSize) const;
    Vector3 ViewportToWorldPoint(Vector2 viewport, Vector2 targetSize) const;
    // Width over height of the viewport on a target of this size.
    float Aspect(Vector2 targetSize) const;

private:
    bool _orthographic = true;
    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    EClearFlags _clearFlags = EClearFlags::SolidColor;
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    std::string _targetTexture;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
};

} // namespace Engine
