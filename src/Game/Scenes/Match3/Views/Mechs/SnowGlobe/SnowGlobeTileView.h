#pragma once

#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeTile.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class IM3PoolableGo;
class M3GfxParticleSystem;

// The pooled view of one snow globe: the globe of its look with the snow of
// the level it last showed falling inside. It has no idle events.
class SnowGlobeTileView final : public TileElementTileView<Match3::SnowGlobeTile>, public ITappedTileView {
public:
    static constexpr float CROSSFADE = 0.2f;
    static constexpr float SNOW_RESTART_DELAY = 0.3f;
    static constexpr float LEVEL_FX_DELAY = 0.3f;
    static constexpr float MAX_MISS_DELAY = 0.2f;

    void ShowAppear(float speed) override;
    // A destroyed globe flies with the goal view's copy or simply goes.
    void ShowBlow() override {}
    // The globe, forgotten by the view; the snow stays until the clear.
    IM3PoolableGo* DisconnectAndGetView();
    void ShowTapEffect() override;
    // The tile has its new level; nothing when it equals the one shown.
    void ShowLevelChange();

    M3GfxAnimation* GlobeAnim() const { return _globeAnim; }
    M3GfxParticleSystem* IdlePs() const { return _idlePs; }
    int PreviousLevel() const { return _previousLevel; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void ShowLevelDown();
    void ShowLevelUp();
    // The snow of the tile's level at that moment.
    void ShowIdleParticles();
    // The snow of the old level dies out; the new one starts a little later.
    void RestartIdleParticles();
    void ReleaseIdleParticles();

    M3GfxAnimation* _globeAnim = nullptr;
    Engine::Transform* _globeTransform = nullptr;
    M3GfxParticleSystem* _idlePs = nullptr;
    int _previousLevel = 0;
};

} // namespace Norvellan::Game
