#pragma once

#include "Core/Color.h"
#include "Scene/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Shader;

// Drawing settings shared by renderers; the main colour tints what they draw.
// Destroying a material (Object::Destroy) makes its references see it gone.
class Material final : public Object {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    // A new material with the same settings (a renderer's own instance, or a
    // variant with another shader or queue).
    std::shared_ptr<Material> Copy() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Named float properties (a greyscale amount); 0 when unset.
    float GetFloat(std::string_view name) const
    {
        const auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    void SetFloat(std::string name, float value) { _floats[std::move(name)] = value; }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    // Also resets the render queue to the shader's.
    void SetShader(std::shared_ptr<Shader> shader);
    // Lower queues draw first; the shader's queue unless set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

protected:
    void PerformDestroy() override { MarkDestroyed(); }

private:
    std::string _name;
    Color _color = Color::White();
    std::map<std::string, float, std::less<>> _floats;
    std::shared_ptr<Shader> _shader;
    int _renderQueue = -1; // -1: the shader's
};

} // namespace Engine
