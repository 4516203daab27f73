/*
 * Shows one globe with pooled art: loading takes the globe and hangs the snow of the tile's level
 * under the globe's node, which also carries the effects. A level change is told from the level
 * shown last; it swaps the snow after a short delay and plays the effects of a loss or a gain.
 * Clearing gives back what the view still holds.
 */
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechGfx.h"

namespace Norvellan::Game {

namespace {
constexpr const char* SNOW_GLOBE_CHANGE_STATE = "change";
constexpr const char* SNOW_GLOBE_TAP_STATE = "tap";
constexpr const char* SNOW_GLOBE_HIT_STATE = "hit";
constexpr const char* SNOW_GLOBE_MISS_STATE = "miss";

SnowGlobeMechGfx* SnowGlobeGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::snowGlobe>();
}
} // namespace

void SnowGlobeTileView::PerformLoad()
{
    // Set before the art is looked up, so level changes compare correctly even when there is no
    // art.
    _previousLevel = Tile()->Level;
    SnowGlobeMechGfx* gfx = SnowGlobeGfx();
    if (!gfx)
        return;
    _globeAnim = gfx->GetGlobe(Tile()->Variation, ContentDisplay());
    _globeAnim->GotoAndStop(SNOW_GLOBE_CHANGE_STATE, 0.0f);
    _globeTransform = SnowGlobeMechGfx::GlobeNode(*_globeAnim);
    _idlePs = gfx->GetIdlePs(Tile()->Level, _globeTransform);
}

void SnowGlobeTileView::ShowAppear(float)
{
    if (_idlePs)
        _idlePs->Play(0.0f);
}

void SnowGlobeTileView::ShowTapEffect()
{
    if (_globeAnim)
        _globeAnim->PlayOnce(SNOW_GLOBE_TAP_STATE, nullptr, 1.0f, CROSSFADE);
}

void SnowGlobeTileView::ShowLevelChange()
{
    const int level = Tile()->Level;
    if (level < _previousLevel)
        ShowLevelDown();
    else if (level > _previousLevel)
        ShowLevelUp();
    else
        return;
    // Kept up to date without art too. The effects read the tile, which already has its new level:
    // a fall from 3 to 2 plays the level down effect of 2.
    _previousLevel = level;
}

void SnowGlobeTileView::RestartIdleParticles()
{
    if (M3GfxParticleSystem* snow = _idlePs) {
        // Forgotten before it is released, so a clear during the delay does not release the same
        // snow again.
        _idlePs = nullptr;
        snow->StopAndRelease(0.0f);
    }
    After(SNOW_RESTART_DELAY, [this] { ShowIdleParticles(); });
}

void SnowGlobeTileView::ShowLevelDown()
{
    SnowGlobeMechGfx* gfx = SnowGlobeGfx();
    if (!gfx || !_globeTransform)
        return;
    RestartIdleParticles();
    gfx->GetChangeLevelFx(_globeTransform)->PlayOnceAndRelease(SNOW_GLOBE_HIT_STATE);
    gfx->GetShakePs(_globeTransform)->PlayOnceAndRelease();
    gfx->GetLevelDownFx(Tile()->Level, _globeTransform)->PlayOnceAndRelease(LEVEL_FX_DELAY);
    if (_globeAnim)
        _globeAnim->PlayOnce(SNOW_GLOBE_CHANGE_STATE, nullptr, 1.0f, CROSSFADE);
}

void SnowGlobeTileView::ShowLevelUp()
{
    SnowGlobeMechGfx* gfx = SnowGlobeGfx();
    if (!gfx || !_globeTransform)
        return;
    RestartIdleParticles();
    // Globes that regain a level together each draw their own delay, so their effects need not
    // start in step.
    gfx->GetChangeLevelFx(_globeTransform)
        ->PlayOnceAndRelease(SNOW_GLOBE_MISS_STATE, 1.0f, 0.0f, M3RandomUtil::Range(0.0f, MAX_MISS_DELAY));
    gfx->GetLevelUpFx(Tile()->Level, _globeTransform)->PlayOnceAndRelease(LEVEL_FX_DELAY);
}

void SnowGlobeTileView::ShowIdleParticles()
{
    SnowGlobeMechGfx* gfx = SnowGlobeGfx();
    // This runs after a delay, when the globe may have been handed over or the tile may be gone.
    if (!gfx || !_globeTransform || !Tile())
        return;
    // A second change within the delay: its snow replaces the first one's.
    ReleaseIdleParticles();
    _idlePs = gfx->GetIdlePs(Tile()->Level, _globeTransform);
    _idlePs->Play(0.0f);
}

void SnowGlobeTileView::ReleaseIdleParticles()
{
    if (M3GfxParticleSystem* snow = _idlePs) {
        _idlePs = nullptr;
        snow->Release();
    }
}

IM3PoolableGo* SnowGlobeTileView::DisconnectAndGetView()
{
    // The caller now has to release the globe. With the node forgotten as well, later level
    // changes play nothing, and the clear gives back only the snow.
    M3GfxAnimation* globe = _globeAnim;
    _globeAnim = nullptr;
    _globeTransform = nullptr;
    return globe;
}

void SnowGlobeTileView::PerformClear()
{
    ClearIdleAndSteps();
    // The snow goes back before the globe whose node it hangs under.
    ReleaseIdleParticles();
    if (M3GfxAnimation* globe = _globeAnim) {
        _globeAnim = nullptr;
        globe->Release();
    }
    _globeTransform = nullptr;
}

} // namespace Norvellan::Game
