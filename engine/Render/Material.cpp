/*
 * Copies materials and settles their draw queue, where a negative number defers to the shader.
 */
#include "Render/Material.h"

#include "Render/Shader.h"

namespace Engine {

std::shared_ptr<Material> Material::Copy() const
{
    auto copy = std::make_shared<Material>(_name);
    copy->_color = _color;
    copy->_floats = _floats;
    // The shader itself is shared, not copied; a queue of -1 stays -1, so the copy still follows
    // its shader.
    copy->_shader = _shader;
    copy->_renderQueue = _renderQueue;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    _shader = std::move(shader);
    _renderQueue = -1;
}

int Material::RenderQueue() const
{
    if (_renderQueue >= 0)
        return _renderQueue;
    return _shader ? _shader->RenderQueue() : Shader::QUEUE_TRANSPARENT;
}

} // namespace Engine
