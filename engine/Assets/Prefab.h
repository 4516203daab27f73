#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// A JSON description of an object tree, instantiated by Assets:
//   {"name": N, "active": true,
//    "transform": {"position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z]},
//    "components": [{"type": "SpriteRenderer", field: value, ...}, ...],
//    "children": [NODE, ...]}
// A child {"prefab": NAME} is that prefab, optionally with its own name,
// active flag and transform.
class Prefab {
public:
    Prefab(std::string name, nlohmann::json root) : _name(std::move(name)), _root(std::move(root)) {}

    const std::string& Name() const { return _name; }
    const nlohmann::json& Root() const { return _root; }

private:
    std::string _name;
    nlohmann::json _root;
};

} // namespace Engine
