/*
 * Turns each draw into a plain record instead of pixels. SetTarget and SetViewport leave their
 * state in members, which Draw stamps on every record, so they must come before the draws they
 * apply to.
 */
#include "Render/NullRenderBackend.h"

#include "Render/Renderer.h"
#include "Scene/SceneCamera.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void NullRenderBackend::BeginFrame()
{
    // Cleared here and not at the end, so a frame's records stay readable until the next begins.
    _draws.clear();
    _target.clear();
}

void NullRenderBackend::Draw(const DrawCommand& command)
{
    DrawRecord& record = _draws.emplace_back();
    record.target = _target;
    // Without a camera or renderer, as an overlay's draw may be, the fields keep their defaults.
    if (command.camera)
        record.camera = command.camera->Name();
    if (command.renderer) {
        record.object = command.renderer->Name();
        record.sortingLayer = command.renderer->SortingLayerName();
        record.sortingOrder = command.renderer->SortingOrder();
    }
    record.kind = command.kind;
    record.text = command.text;
    record.color = command.color;
    std::copy(std::begin(command.corners), std::end(command.corners), record.corners);
    record.source = command.source;
    record.viewport = _viewport;
}

} // namespace Engine
