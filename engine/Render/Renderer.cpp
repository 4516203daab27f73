/*
 * Settles which layer, material, tint and queue a renderer draws with. A destroyed material counts
 * as none for tint and queue, even while the pointer is still held.
 */
#include "Render/Renderer.h"

#include "Render/Material.h"
#include "Render/Shader.h"
#include "Scene/GameObject.h"

namespace Engine {

int Renderer::RenderingLayer() const
{
    // The object's layer wins; the field serves only while there is no object.
    return HasGameObject() ? GetGameObject().Layer() : _renderingLayer;
}

void Renderer::SetRenderingLayer(int layer)
{
    _renderingLayer = layer & 31;
    if (HasGameObject())
        GetGameObject().SetLayer(layer);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    _sharedMaterial = std::move(material);
    // The new material may be shared, so the next GetMaterial must copy it before handing it out
    // for changes.
    _ownsMaterial = false;
}

Material* Renderer::GetMaterial()
{
    if (!_ownsMaterial) {
        _sharedMaterial = _sharedMaterial ? _sharedMaterial->Copy() : std::make_shared<Material>();
        // Later calls return this same instance instead of copying again.
        _ownsMaterial = true;
    }
    return _sharedMaterial.get();
}

Color Renderer::MaterialTint() const
{
    // The block's colour replaces the material's; the two are not multiplied.
    if (_block.HasColor(MaterialPropertyBlock::COLOR))
        return _block.GetColor(MaterialPropertyBlock::COLOR);
    return _sharedMaterial && !_sharedMaterial->IsDestroyed() ? _sharedMaterial->GetColor() : Color::White();
}

int Renderer::RenderQueue() const
{
    return _sharedMaterial && !_sharedMaterial->IsDestroyed() ? _sharedMaterial->RenderQueue()
                                                              : Shader::QUEUE_TRANSPARENT;
}

} // namespace Engine
