/*
 * Shows a food tile with an animation borrowed from the aquarium gfx, which goes back on clear
 * unless it was handed to someone else first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

void FishFoodTileView::PerformLoad()
{
    AquariumMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::aquarium>();
    // The tile then stays without a picture, and _anim keeps its null.
    if (!gfx || !gfx->IsInitialized())
        return;
    _anim = gfx->GetFishFood(ContentDisplay());
    _anim->GotoAndStop("idle", 0.0f);
}

void FishFoodTileView::PerformClear()
{
    if (_anim) {
        M3GfxAnimation* anim = _anim;
        _anim = nullptr;
        anim->Release();
    }
}

// Forgetting the pointer keeps PerformClear from releasing a picture that is still in flight.
M3GfxAnimation* FishFoodTileView::DisconnectAndGetView()
{
    M3GfxAnimation* anim = _anim;
    _anim = nullptr;
    return anim;
}

std::vector<Engine::SpriteRenderer*> FishFoodTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return FirstChildFaceRenderers(_anim);
}

} // namespace Norvellan::Game
