/*
 * Connects the shared box view logic to the plain box's art, which is looked up anew at each use
 * through one helper that may return null.
 */
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
BoxMechGfx* BoxGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::box);
}
} // namespace

bool BoxMechView::HasArt() const
{
    return BoxGfx() != nullptr;
}

std::unique_ptr<BoxView> BoxMechView::CreateBoxView(const Match3::BaseBox& box)
{
    // The art is dereferenced untested: PerformLoad calls this only after HasArt has answered
    // true, and any new caller must check likewise.
    return std::make_unique<BoxView>(*BoxGfx(), box.Cell->Pos(), BlockerViews::Fig1Layer());
}

M3GfxAnimation* BoxMechView::GetBurst(int lostLevel, const BoxView&)
{
    BoxMechGfx* gfx = BoxGfx();
    return gfx ? gfx->GetParticleAnim(lostLevel, ElementViewKit::FxLayer()) : nullptr;
}

std::shared_ptr<const Engine::Sprite> BoxMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const BoxMechGfx* gfx = BoxGfx();
    return TileElementViews::MainUiSprite("box.png", gfx ? gfx->BodySprite(2) : nullptr);
}

} // namespace Norvellan::Game
