/*
 * Holds named colour and float overrides in two separate maps, so one name may have a value in
 * each. A renderer keeps its own copy of a block and asks HasColor before it falls back to its
 * material's colour.
 */
#pragma once

#include "Core/Color.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Per-renderer values drawn over its material's without changing the
// material, which other renderers share. "_Color" is the tint.
class MaterialPropertyBlock {
public:
    static constexpr const char* COLOR = "_Color";

    void SetColor(std::string_view name, Color color) { _colors.insert_or_assign(std::string(name), color); }
    // Tells an unset colour from one set to clear, which GetColor returns alike.
    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    // Clear (0, 0, 0, 0) when unset.
    Color GetColor(std::string_view name) const
    {
        const auto it = _colors.find(name);
        return it == _colors.end() ? Color{0, 0, 0, 0} : it->second;
    }
    void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }
    float GetFloat(std::string_view name) const
    {
        const auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool IsEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear()
    {
        _colors.clear();
        _floats.clear();
    }

private:
    // std::less<> lets find take a string_view without building a string; only the setters build
    // one.
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
};

} // namespace Engine
