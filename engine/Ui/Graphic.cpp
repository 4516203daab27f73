/*
 * Supplies what drawable elements share: the tint with its group alpha, the pointer hit test, and
 * the corners and quads for the draw list. Canvas world y runs up and screen y runs down, so
 * Raycast flips the pointer into world space while ScreenCorners flips the rectangle into screen
 * space.
 */
#include "Ui/Graphic.h"

#include "Render/DrawCommand.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/ICanvasRaycastFilter.h"
#include "Ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const
{
    return GetGameObject().GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const
{
    Color c = _color;
    // An own alpha of 0.5 under groups of 0.5 and 0.8 draws at 0.2.
    c.a *= CanvasGroup::AlphaFor(GetGameObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, float screenHeight) const
{
    const RectTransform* rect = GetRectTransform();
    // On a screen 600 high, a point 100 from the top is tested at world y 500. Without a rectangle
    // transform nothing is hit.
    if (!rect || !rect->ContainsWorldPoint({screenPoint.x, screenHeight - screenPoint.y, 0.0f}))
        return false;
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            const Component* component = o->GetComponentAt(i);
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component);
            // One enabled filter that refuses is enough. Filters get the screen point, not the
            // flipped one.
            if (filter && component->Enabled() && !filter->IsRaycastLocationValid(screenPoint))
                return false;
        }
    return true;
}

void Graphic::AddQuad(DrawCommandList& out, const std::shared_ptr<const Texture2D>& texture, RectInt source,
    Vector2 topLeft, Vector2 bottomRight, Color color)
{
    if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y || source.width <= 0 || source.height <= 0)
        return;
    DrawCommand& c = out.Add();
    c.kind = EDrawKind::Quad;
    c.texture = texture;
    c.source = source;
    c.color = color;
    // Clockwise on screen from the top-left, the same order ScreenCorners gives.
    c.corners[0] = topLeft;
    c.corners[1] = {bottomRight.x, topLeft.y};
    c.corners[2] = bottomRight;
    c.corners[3] = {topLeft.x, bottomRight.y};
}

void Graphic::ScreenCorners(const UiDrawContext& context, Vector2 (&corners)[4]) const
{
    Vector3 world[4];
    if (const RectTransform* rect = GetRectTransform()) {
        rect->GetWorldCorners(world);
    } else {
        // All corners fall on one point, so a quad between them is empty and AddQuad skips it.
        const Vector3 p = GetTransform().Position();
        for (Vector3& w : world)
            w = p;
    }
    // World corners run bottom-left, top-left, top-right, bottom-right.
    corners[0] = context.ToScreen(world[1]);
    corners[1] = context.ToScreen(world[2]);
    corners[2] = context.ToScreen(world[3]);
    corners[3] = context.ToScreen(world[0]);
}

} // namespace Engine
