/*
 * Links the shared box views to the colour box art: HasArt() reports whether that art block is
 * loaded, CreateBoxView() builds a view on it, and GetBurst() asks it for particles in the view's
 * colour.
 */
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
ColorBoxMechGfx* ColorBoxGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::colorBox);
}
} // namespace

bool ColorBoxMechView::HasArt() const
{
    return ColorBoxGfx() != nullptr;
}

std::unique_ptr<ColorBoxView> ColorBoxMechView::CreateBoxView(const Match3::BaseBox& box)
{
    // The cast is unchecked, so the box must really be a ColorBox. The next line dereferences
    // ColorBoxGfx() untested, so it needs HasArt() to be true.
    const int colorId = static_cast<const Match3::ColorBox&>(box).ColorId;
    return std::make_unique<ColorBoxView>(*ColorBoxGfx(), box.Cell->Pos(), colorId, BlockerViews::Fig1Layer());
}

M3GfxAnimation* ColorBoxMechView::GetBurst(int lostLevel, const ColorBoxView& view)
{
    ColorBoxMechGfx* gfx = ColorBoxGfx();
    return gfx ? gfx->GetParticleAnim(lostLevel, view.ColorId(), ElementViewKit::FxLayer()) : nullptr;
}

std::shared_ptr<const Engine::Sprite> ColorBoxMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const ColorBoxMechGfx* gfx = ColorBoxGfx();
    return TileElementViews::MainUiSprite("colorBox.png", gfx ? gfx->BodySprite(2, 1) : nullptr);
}

} // namespace Norvellan::Game
