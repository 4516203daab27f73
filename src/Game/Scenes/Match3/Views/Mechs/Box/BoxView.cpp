/*
 * Dresses a box element through the plain box's art, held by reference, so that art has to outlive
 * the view.
 */
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxView.h"

#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechGfx.h"

namespace Norvellan::Game {

BoxView::BoxView(BoxMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer)
    : BaseBoxView(gfx, pos, layer), _gfx(gfx)
{
}

void BoxView::SetLevel(int level)
{
    if (M3GfxAnimation* element = Element())
        _gfx.SwitchSpriteContent(*element, level);
}

} // namespace Norvellan::Game
