#pragma once

#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatTile.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class IM3PoolableGo;

// The pooled view of one nesting cat: a doll of its order's colour and size,
// seamed while another cat waits inside.
class NestingCatTileView final : public TileElementTileView<Match3::NestingCatTile>,
                                 public ITappedTileView,
                                 public TileElementColoredView {
public:
    static constexpr float BIRTH_FX_DELTA = 0.5f;

    void ShowAppear(float speed) override;
    // The doll opens in the tile layer: at a birth the new cat comes out of it.
    void ShowBlow() override;
    IM3PoolableGo* DisconnectAndGetView();
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    void ShowTapEffect() override;
    void HandleIdleEvent() override;
    // The new cat pops out where its mother stood.
    void ShowBirth();

    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;

    M3GfxAnimation* CatAnim() const { return _anim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
