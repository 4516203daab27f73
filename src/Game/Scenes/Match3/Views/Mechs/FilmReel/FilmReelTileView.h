#pragma once

#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class IM3PoolableGo;

// The pooled view of one film reel: the template of its level; a lost level
// leaves the old reel playing "off" in the tile layer as the new one comes on.
class FilmReelTileView final : public TileElementTileView<Match3::FilmReelTile>, public ITappedTileView {
public:
    void ShowAppear(float speed) override;
    void ShowBlow() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    IM3PoolableGo* DisconnectAndGetView();
    void ShowTapEffect() override;
    void HandleIdleEvent() override;
    // The tile already has its new level (2 or 1).
    void ShowDamage();

    M3GfxAnimation* ReelAnim() const { return _anim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;

private:
    void PlayOffInTileLayer(M3GfxAnimation& reel);

    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
