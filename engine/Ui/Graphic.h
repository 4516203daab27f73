#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Canvas;
struct DrawCommand;
class DrawCommandList;
class RectTransform;
class TextRasterizer;
class Texture2D;

// What a graphic needs to turn itself into screen draws.
struct UiDrawContext {
    float screenHeight = 0.0f; // canvas world y up to screen pixels y down
    TextRasterizer* text = nullptr;

    Vector2 ToScreen(Vector3 world) const { return {world.x, screenHeight - world.y}; }
};

// Base of the drawable UI elements: a tint colour and whether it takes the
// pointer's rays. It draws inside its object's rectangle transform.
class Graphic : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::GRAPHIC;
    using ComponentKindClass = Graphic;
    Graphic() { MarkKind(COMPONENT_KIND); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above the object.
    Canvas* GetCanvas() const;
    // The colour as drawn: alpha times every canvas group's above.
    Color DrawColor() const;

    // Whether a ray at the screen point hits it: inside the rectangle and
    // passed by every raycast filter on the object and above.
    virtual bool Raycast(Vector2 screenPoint, float screenHeight) const;
    virtual void Collect(const UiDrawContext& context, DrawCommandList& out) = 0;

protected:
    // Appends an upright textured quad between two screen corners (empty
    // quads and sources are skipped).
    static void AddQuad(DrawCommandList& out, const std::shared_ptr<const Texture2D>& texture,
        RectInt source, Vector2 topLeft, Vector2 bottomRight, Color color);
    // Screen corners of the rectangle: top-left, top-right, bottom-right, bottom-left.
    void ScreenCorners(const UiDrawContext& context, Vector2 (&corners)[4]) const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine
