#pragma once

#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class IM3PoolableGo;

// The pooled view of one cookie: one animation resting in the state of its
// level ("hp" + level + "Idle").
class CookieTileView final : public TileElementTileView<Match3::CookieTile>, public ITappedTileView {
public:
    static constexpr const char* TAP_CLIP = "cookie_tap";
    static constexpr const char* DESTROY_CLIP = "cookie_destroy";

    void ShowAppear(float speed) override;
    void ShowIdle() override;
    void ShowBlow() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    IM3PoolableGo* DisconnectAndGetView();
    void ShowTapEffect() override;
    // A whole cookie broken in half; by its end the tile is at level 1.
    void ShowSecondLevelBlow();

    M3GfxAnimation* CookieAnim() const { return _anim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    static std::string LevelState(int level, const char* what);

    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
