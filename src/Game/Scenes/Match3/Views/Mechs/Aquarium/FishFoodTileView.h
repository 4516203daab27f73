#pragma once

#include "Engines/Match3/Models/Mechs/Aquarium/FishFoodTile.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// The pooled view of a portion of fish food lying on the board; its picture
// leaves with the fly view when the food is hit.
class FishFoodTileView final : public TileViewOf<Match3::FishFoodTile> {
public:
    void ShowAppear(float) override {}
    void ShowBlow() override {}
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // The caller owns the picture from now on.
    M3GfxAnimation* DisconnectAndGetView();
    M3GfxAnimation* Anim() const { return _anim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
