#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Core/Vector.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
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
//   Triangles: untextured, every three vertices one triangle; the vertices
//     are held by whoever made the command (a list's or a record's store)
//     and stay valid while it holds them.
//   Text: text of pixelHeight lines, its anchor corners[0], aligned by align.
// color multiplies what is drawn; its alpha blends it over the target.
struct DrawCommand {
    EDrawKind kind = EDrawKind::Quad;
    const SceneCamera* camera = nullptr;
    const Renderer* renderer = nullptr;
    std::shared_ptr<const Texture2D> texture;
    RectInt source;
    Vector2 corners[4];
    std::span<const Vector2> vertices;
    Color color = Color::White();
    std::string text;
    float pixelHeight = 0.0f;
    ETextAlignment align = ETextAlignment::Center;
};

// The vertices of draw commands, one store for all a list or a record
// holds, its room taken when it is made: a line drawn for the first time
// takes nothing from the heap, whichever slot its command lands in.
class DrawVertexStore {
public:
    // The game's largest outline, a hint's round sixteen cells (eight points
    // a cell, six vertices a segment: 768), with room to spare; 8 KB.
    static constexpr std::size_t ROOM = 1024;

    DrawVertexStore() { _vertices.reserve(ROOM); }
    // A copy would hand out its commands' ranges of the store copied from.
    DrawVertexStore(const DrawVertexStore&) = delete;
    DrawVertexStore& operator=(const DrawVertexStore&) = delete;
    DrawVertexStore(DrawVertexStore&&) = default;
    DrawVertexStore& operator=(DrawVertexStore&&) = default;
    // Appended to the command's vertices, which are empty or the last this
    // store took. Past its room the store grows, and the commands that
    // forEach visits (each it may hold vertices of) move with it.
    template <class ForEach>
    void Append(DrawCommand& command, std::span<const Vector2> vertices, ForEach&& forEach)
    {
        const std::size_t start = _vertices.size() - command.vertices.size();
        if (_vertices.size() + vertices.size() > _vertices.capacity()) {
            std::vector<Vector2> grown;
            grown.reserve(std::max(2 * _vertices.capacity(), _vertices.size() + vertices.size()));
            grown.assign(_vertices.begin(), _vertices.end());
            forEach([this, &grown](DrawCommand& held) {
                if (Holds(held.vertices))
                    held.vertices = {grown.data() + (held.vertices.data() - _vertices.data()), held.vertices.size()};
            });
            _vertices.swap(grown);
        }
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
        command.vertices = {_vertices.data() + start, _vertices.size() - start};
    }
    void Clear() { _vertices.clear(); }

private:
    bool Holds(std::span<const Vector2> range) const
    {
        const std::less<const Vector2*> before;
        return !range.empty() && !before(range.data(), _vertices.data())
            && before(range.data(), _vertices.data() + _vertices.size());
    }

    std::vector<Vector2> _vertices;
};

// The draw commands of one renderer or graphic, filled again each frame:
// cleared, its slots keep their buffers (a text) and its vertices their
// store, so a steady frame does not allocate.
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
        std::string text = std::move(command.text);
        text.clear();
        command = DrawCommand{};
        command.text = std::move(text);
        return command;
    }
    // Vertices appended to those of the command added last, in the list's
    // store.
    void AddVertices(std::initializer_list<Vector2> vertices)
    {
        _vertices.Append(_slots[_used - 1], {vertices.begin(), vertices.size()}, [this](const auto& move) {
            for (DrawCommand& command : *this)
                move(command);
        });
    }
    // Empty again; the textures drawn are let go at once.
    void Clear()
    {
        for (std::size_t i = 0; i < _used; ++i)
            _slots[i].texture.reset();
        _used = 0;
        _vertices.Clear();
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
    DrawVertexStore _vertices;
};

} // namespace Engine
