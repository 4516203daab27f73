#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Render/MaterialPropertyBlock.h"
#include "Scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct CameraProjection;
class SceneCamera;
struct DrawCommand;
class DrawCommandList;
class Material;

// Base of what a camera draws. Renderers draw in their material's render
// queue order, then in sorting-layer order (the scene renderer's list of
// layer names), then by order in layer, then in hierarchy order; a
// SortingGroup above makes its subtree sort as one. What they draw is tinted
// by their colour times the property block's "_Color", or, without one, the
// material's colour.
class Renderer : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::RENDERER;
    using ComponentKindClass = Renderer;
    Renderer() { MarkKind(COMPONENT_KIND); }

    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name)
    {
        _sortingLayerName = std::move(name);
        _sortingLayerCache = {};
    }
    // The layer name's index in a scene renderer's list of layers, kept for
    // the list it was found in (the list's stamp; 0: none yet), so a frame
    // does not compare layer names renderer by renderer.
    struct SortingLayerCache {
        std::uint64_t list = 0;
        int index = 0;
    };
    SortingLayerCache& CachedSortingLayer() const { return _sortingLayerCache; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Bit index (0..31) tested against a camera's culling mask: its object's layer.
    int RenderingLayer() const;
    void SetRenderingLayer(int layer);
    // Multiplies what is drawn; alpha blends it.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // The material shared with other renderers (null: none, white).
    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one made on first
    // use, which then replaces it here only.
    Material* GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    // What multiplies the renderer's colour when drawn.
    Color MaterialTint() const;
    int RenderQueue() const;

    // World-space box around what it draws (x, y), empty when nothing.
    virtual Rect Bounds() const = 0;
    // Appends its draw commands for the camera (camera and renderer fields
    // are filled by the caller).
    virtual void Collect(const CameraProjection& projection, DrawCommandList& out) const = 0;

private:
    std::string _sortingLayerName = DEFAULT_SORTING_LAYER;
    mutable SortingLayerCache _sortingLayerCache;
    int _sortingOrder = 0;
    int _renderingLayer = 0;
    Color _color = Color::White();
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _block;
};

} // namespace Engine
