/*
 * Turns a sprite into one quad command, projecting the same local bounds that give its world
 * bounds.
 */
#include "Render/SpriteRenderer.h"

#include "Render/DrawCommand.h"
#include "Render/QuadGeometry.h"
#include "Scene/SceneCamera.h"

namespace Engine {

Rect SpriteRenderer::Bounds() const
{
    return _sprite ? QuadGeometry::WorldBounds(GetTransform(), _sprite->LocalBounds()) : Rect{};
}

void SpriteRenderer::Collect(const CameraProjection& projection, DrawCommandList& out) const
{
    // Returns before Add, so a renderer without a sprite puts no unfilled command in the list.
    if (!_sprite)
        return;
    DrawCommand& command = out.Add();
    command.kind = EDrawKind::Quad;
    command.texture = _sprite->Texture();
    command.source = _sprite->TextureRect();
    command.color = GetColor();
    QuadGeometry::Project(GetTransform(), _sprite->LocalBounds(), _flipX, _flipY, projection, command.corners);
}

} // namespace Engine
