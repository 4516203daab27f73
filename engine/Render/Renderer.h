#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

struct CameraProjection;
class SceneCamera;
struct DrawCommand;

// Base of what a camera draws. Renderers draw in sorting-layer order (the
// scene renderer's list of layer names), then by order in layer, then in
// hierarchy order; a SortingGroup above makes its subtree sort as one.
class Renderer : public Component {
public:
    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Bit index (0..31) tested against a camera's culling mask.
    int RenderingLayer() const { return _renderingLayer; }
    void SetRenderingLayer(int layer) { _renderingLayer = layer & 31; }
    // Multiplies what is drawn; alpha blends it.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // World-space box around what it draws (x, y), empty when nothing.
    virtual Rect Bounds() const = 0;
    // Appends its draw commands for the camera (camera and renderer fields
    // are filled by the caller).
    virtual void Collect(const CameraProjection& projection, std::vector<DrawCommand>& out) const = 0;

private:
    std::string _sortingLayerName = DEFAULT_SORTING_LAYER;
    int _sortingOrder = 0;
    int _renderingLayer = 0;
    Color _color = Color::White();
};

} // namespace Engine
