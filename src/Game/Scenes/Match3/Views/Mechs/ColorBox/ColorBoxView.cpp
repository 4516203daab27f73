/*
 * Keeps one box's clamped colour and redraws the box in that colour each time SetLevel() is
 * called.
 */
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxView.h"

#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The first and last of COLOR_IDS serve as the bounds, so that list has to run from lowest to
// highest.
ColorBoxView::ColorBoxView(ColorBoxMechGfx& gfx, Match3Core::GridCell pos, int colorId, Engine::Transform* layer)
    : BaseBoxView(gfx, pos, layer), _gfx(gfx),
      _colorId(TileElementViews::ClampIndex(colorId, M3ColorSprites::COLOR_IDS.front(),
                                            M3ColorSprites::COLOR_IDS.back(), "colour box colour"))
{
}

void ColorBoxView::SetLevel(int level)
{
    // Without an element the call does nothing, and the level is not stored for later.
    if (M3GfxAnimation* element = Element())
        _gfx.SwitchSpriteContent(*element, level, _colorId);
}

} // namespace Norvellan::Game
