#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Core/Vector.h"

#include <memory>
#include <string>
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

} // namespace Engine
