#pragma once

#include <string>

namespace Engine {

// How a shader's materials blend: opaque, transparent, or transparent by a
// dither pattern (drawn like transparent here, in its own queue).
enum class EShaderDrawMode { Opaque, Transparent, Dithered };

// A drawing program a package names. The renderers draw every material the
// same way, so a shader is its name, its draw mode and the render queue its
// materials start in.
class Shader final {
public:
    static constexpr int QUEUE_OPAQUE = 2000;
    static constexpr int QUEUE_DITHERED = 2450;
    static constexpr int QUEUE_TRANSPARENT = 3000;

    explicit Shader(std::string name, EShaderDrawMode mode = EShaderDrawMode::Transparent)
        : _name(std::move(name)), _drawMode(mode)
    {
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    EShaderDrawMode DrawMode() const { return _drawMode; }
    int RenderQueue() const
    {
        switch (_drawMode) {
        case EShaderDrawMode::Opaque:
            return QUEUE_OPAQUE;
        case EShaderDrawMode::Dithered:
            return QUEUE_DITHERED;
        case EShaderDrawMode::Transparent:
            break;
        }
        return QUEUE_TRANSPARENT;
    }

private:
    std::string _name;
    EShaderDrawMode _drawMode;
};

} // namespace Engine
