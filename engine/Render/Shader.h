#pragma once

#include <string>

namespace Engine {

// A drawing program a package names. The renderers draw every material the
// same way, so a shader is only its name: what a material was made for.
class Shader final {
public:
    explicit Shader(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

} // namespace Engine
