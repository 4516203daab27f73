#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine {

class RectTransform;

// A surface of UI drawn in screen space over the world cameras. A root
// canvas (no canvas above it) must be a scene root with a RectTransform: its
// layout fills the screen, scaled by a CanvasScaler on its object. A nested
// canvas draws with its root unless it overrides sorting, when it sorts by
// its own layer and order, like a root. Canvas world space is screen pixels
// with the origin at the bottom-left, y up.
class Canvas : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::CANVAS;
    using ComponentKindClass = Canvas;
    Canvas() { MarkKind(COMPONENT_KIND); }

    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels and scale of the root canvas, as of its last layout.
    Vector2 ScreenSize() const { return RootCanvas()._screenSize; }
    float ScaleFactor() const { return RootCanvas()._scaleFactor; }
    // Lays out the root canvas and everything below it for a screen size.
    void ApplyLayout(Vector2 screenSize);

    // Raised just before the canvas is laid out for drawing.
    Event<>& BeforeRender() { return _beforeRender; }

    // Lays out every root canvas of the loaded scenes again at its last
    // screen size (0×0 before its first frame).
    static void ForceUpdateCanvases();

    // Conversions between screen pixels (top-left, y down) and canvas world
    // space, and into a rectangle's local space.
    Vector3 ScreenToWorld(Vector2 screen) const { return {screen.x, ScreenSize().y - screen.y, 0.0f}; }
    Vector2 WorldToScreen(Vector3 world) const { return {world.x, ScreenSize().y - world.y}; }
    Vector2 ScreenToLocal(const RectTransform& rect, Vector2 screen) const;

private:
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    Vector2 _screenSize{};
    float _scaleFactor = 1.0f;
    // What the last layout stood on: a layout on the same is left alone.
    bool _laidOut = false;
    std::uint64_t _laidOutLayout = 0;
    std::uint64_t _laidOutHierarchy = 0;
    Event<> _beforeRender;
};

} // namespace Engine
