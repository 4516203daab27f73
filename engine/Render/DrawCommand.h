#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Core/Vector.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class SceneCamera;
class Renderer;
class Texture2D;

enum class EDrawKind { Quad, Triangles, Text };

enum class ETextAlignment { Left, Center, Right };

// One thing to draw, already in target pixels (origin top-left, y down).
//   Quad: corners top-left, top-right, bottom-right, bottom-left of the
//     texture's rectangle source (flips already applied to the corners);
//     a null texture fills the quad with the colour.
//   Triangles: untextured, every three vertices one triangle.
//   Text: text of pixelHeight lines, its anchor corners[0], aligned by align.
// color multiplies what is drawn; its alpha blends it over the target.
struct DrawCommand {
    EDrawKind kind = EDrawKind::Quad;
    const SceneCamera* camera = nullptr;
    const Renderer* renderer = nullptr;
    std::shared_ptr<const Texture2D> texture;
    RectInt source;
    Vector2 corners[4];
    std::vector<Vector2> vertices;
    Color color = Color::White();
    std::string text;
    float pixelHeight = 0.0f;
    ETextAlignment align = ETextAlignment::Center;
};

// The draw commands of one renderer or graphic, filled again each frame:
// cleared, its slots keep their buffers (a line's vertices, a text), so a
// steady frame does not allocate.
class DrawCommandList {
public:
    // A command as a fresh one stands, at the end of the list.
    DrawCommand& Add()
    {
        if (_used == _slots.size()) {
            ++_used;
            return _slots.emplace_back();
        }
        DrawCommand& command = _slots[_used++];
        std::vector<Vector2> vertices = std::move(command.vertices);
        std::string text = std::move(command.text);
        vertices.clear();
        text.clear();
        command = DrawCommand{};
        command.vertices = std::move(vertices);
        command.text = std::move(text);
        return command;
    }
    // Empty again; the textures drawn are let go at once.
    void Clear()
    {
        for (std::size_t i = 0; i < _used; ++i)
            _slots[i].texture.reset();
        _used = 0;
    }
    std::size_t Size() const { return _used; }
    bool Empty() const { return _used == 0; }
    DrawCommand& operator[](std::size_t index) { return _slots[index]; }
    const DrawCommand& operator[](std::size_t index) const { return _slots[index]; }
    DrawCommand* begin() { return _slots.data(); }
    DrawCommand* end() { return _slots.data() + _used; }
    const DrawCommand* begin() const { return _slots.data(); }
    const DrawCommand* end() const { return _slots.data() + _used; }

private:
    std::vector<DrawCommand> _slots;
    std::size_t _used = 0;
};

} // namespace Engine
