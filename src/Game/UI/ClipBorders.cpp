/*
 * Moves the inner anchors of four edge bars so that they frame a centred area given in fractions
 * of the parent, then switches off the bars left without area. SetBars has to come first; a null
 * bar is skipped.
 */
#include "Game/UI/ClipBorders.h"

#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

void ClipBorders::SetBars(Engine::RectTransform* bottom, Engine::RectTransform* top, Engine::RectTransform* left,
                          Engine::RectTransform* right)
{
    _bottom = bottom;
    _top = top;
    _left = left;
    _right = right;
}

void ClipBorders::SetDrawRect(Engine::Rect drawRect)
{
    // With the outer anchors at the screen edges, a 1 x 0.8 rect ends the bottom bar at y 0.1,
    // starts the top one at 0.9 and leaves the side bars zero width, so they are hidden.
    const float halfWidth = drawRect.width * 0.5f;
    const float halfHeight = drawRect.height * 0.5f;
    if (_bottom)
        _bottom->SetAnchorMax({_bottom->AnchorMax().x, 0.5f - halfHeight});
    if (_top)
        _top->SetAnchorMin({_top->AnchorMin().x, 0.5f + halfHeight});
    if (_left)
        _left->SetAnchorMax({0.5f - halfWidth, _left->AnchorMax().y});
    if (_right)
        _right->SetAnchorMin({0.5f + halfWidth, _right->AnchorMin().y});
    // A bar with no width or height would still draw its sliced edges.
    for (Engine::RectTransform* bar : {_bottom, _top, _left, _right})
        if (bar) {
            const Engine::Vector2 span = bar->AnchorMax() - bar->AnchorMin();
            bar->GetGameObject().SetActive(span.x > 0.0f && span.y > 0.0f);
        }
}

} // namespace Norvellan::Game
