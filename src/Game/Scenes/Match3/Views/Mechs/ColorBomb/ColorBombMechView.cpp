/*
 * Turns the stages of a colour bomb's blow into effects: the blast starts spinning, projectiles
 * leave one after another, targets become charged as they land, and the hits then remove the
 * charge again. The model calls the listener methods in stages, and the view spreads each stage
 * over time with BoosterFx::Schedule. Running effects are kept in maps, by process for the blast
 * and by tile id for the charged looks, so that a later stage or PerformClear can release them.
 * Target ids collected when the hits start let TryShowDestroyTile recognise the tiles this bomb
 * destroys.
 */
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombBlowProcess.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/Anims/AnimationCalculateHelper.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Animation/ParticleSystem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <cmath>

namespace Norvellan::Game {

namespace {

// Null when the round's graphics or the colour bomb's art is absent; the callers test it and then
// show nothing.
ColorBombMechGfx* SpinnerGfx()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    return gfx ? gfx->mechs().colorBomb.get() : nullptr;
}

// Does nothing for a tile without an effect, so callers need not ask first whether the tile is
// charged.
void ReleaseSpinnerFx(std::map<int, M3GfxAnimation*>& fxs, int tileId)
{
    if (const auto found = fxs.find(tileId); found != fxs.end()) {
        found->second->Release();
        fxs.erase(found);
    }
}

template <typename TMap>
void ReleaseAllSpinnerFx(TMap& fxs)
{
    for (auto& [key, fx] : fxs)
        fx->Release();
    fxs.clear();
}

} // namespace

void ColorBombMechView::PerformLoad()
{
    _explosionLayer = BoosterFx::FxLayer();
    _tileEffectsLayer = BoosterFx::TileLayer();
    _hitTargetTileIds.clear();
    _subscription = _mech->listeners.Subscribe(*this);
}

void ColorBombMechView::PerformClear()
{
    // Unsubscribing comes first, so no blow event can add to the maps while they are being
    // emptied.
    _subscription.Reset();
    ReleaseAllSpinnerFx(_tileBackFxsByTileId);
    ReleaseAllSpinnerFx(_tileFrontFxsAnimsByTileId);
    ReleaseAllSpinnerFx(_explosionAnimsByProcess);
    ReleaseAllSpinnerFx(_spinnerExplosionEffectAnimsByProcess);
    _hitTargetTileIds.clear();
}

void ColorBombMechView::OnColorBombBlowProcessStart(Match3::ColorBombBlowProcess& proc)
{
    BoosterFx::PlayClip("spinner_1");
    if (proc.StartCell()) {
        const SpinningBlast blast = StartSpinningBlast(proc.StartCell()->Pos(), _explosionLayer);
        // StartSpinningBlast gives both animations or neither, so testing one is enough for both
        // maps.
        if (blast.explosion) {
            _explosionAnimsByProcess[&proc] = blast.explosion;
            _spinnerExplosionEffectAnimsByProcess[&proc] = blast.effect;
        }
    }
    // The spinner is counted even when no blast could be shown.
    if (LevelStatistics* statistics = BoosterFx::Statistics())
        statistics->AddSpinner(1);
}

void ColorBombMechView::OnColorBombBlowProcessProjectilesStart(Match3::ColorBombBlowProcess& proc)
{
    const Match3::BoardCell* start = proc.StartCell();
    if (!start)
        return;
    const Engine::Vector3 from = BoardView::GetLocalPosition(*start, 0.5f, 0.5f);
    const auto& targets = proc.TargetTiles();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A target another rule kills meanwhile is gone from its pool: nothing flies to it.
        const Match3Core::M3PooledRef<const Match3::Tile> tile(targets[i]);
        // Launches are staggered by index: the third target, i = 2, gets its projectile at 0.08
        // and its charged look at 0.58, when the flight of 0.5 is over.
        const double launch = static_cast<double>(i) * DELAY_BETWEEN_PROJECTILES_LAUNCH;
        // The art and the target's position are read when the action runs, not when it is
        // scheduled, so the projectile aims at the place the tile has at launch.
        BoosterFx::Schedule(launch, [this, tile, from] {
            ColorBombMechGfx* gfx = SpinnerGfx();
            if (const Match3::Tile* target = tile.Get(); target && gfx && _explosionLayer)
                Fly(from, BoardView::GetLocalPosition(target->Pos(), 0.5f, 0.5f),
                    *gfx->GetAttackFly(_explosionLayer), PROJECTILE_FLY_TIME, "ColorBombMechView::Fly");
        });
        // Only the first landing carries the sound, so a blow with many targets plays it once.
        BoosterFx::Schedule(launch + PROJECTILE_FLY_TIME, [this, tile, withSound = i == 0] {
            if (const Match3::Tile* target = tile.Get())
                SwitchTileViewToChargedState(*target, withSound);
        });
    }
}

std::vector<Engine::Vector3> ColorBombMechView::FlyPath(Engine::Vector3 from, Engine::Vector3 to)
{
    const Engine::Vector3 p0 = AnimationCalculateHelper::CalculatePointOnLine(from, to, 0.5f, false);
    const float length = std::hypot(to.x - p0.x, to.y - p0.y);
    // The distance is a fifth of the length in the plane, 1 for a length of 5, so the bend grows
    // with the flight.
    const Engine::Vector3 q = AnimationCalculateHelper::CalculatePointOnLine(p0, to, 0.2f * length, true);
    const Engine::Vector3 c = AnimationCalculateHelper::GetBezierSupportPoint(p0, to, q);
    std::vector<Engine::Vector3> path{p0};
    // With 5 as the count, k runs from 1 to 4 and gives the curve at 0.2, 0.4, 0.6 and 0.8; with
    // p0 in front and the exact target behind, that makes six points.
    for (int k = 1; k < COUNT_POINTS_FOR_FLY_PATH; ++k)
        path.push_back(AnimationCalculateHelper::CalculateBezierPoint(
            static_cast<float>(k) / static_cast<float>(COUNT_POINTS_FOR_FLY_PATH), p0, c, to));
    path.push_back(to);
    return path;
}

void ColorBombMechView::Fly(Engine::Vector3 from, Engine::Vector3 to, M3GfxAnimation& projectile, float duration,
                            const char* tag)
{
    Engine::Transform& display = *projectile.Display();
    // A pooled projectile may still hold particles of its last flight, which would show as a
    // streak across the board.
    if (auto* trail = display.GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true))
        trail->Clear();
    std::vector<Engine::Vector3> path = FlyPath(from, to);
    display.SetLocalPosition(path.front());
    // The tween keeps a reference to the display, so the projectile must not go back to its pool
    // before duration has passed.
    auto tween = Engine::Tweens::ToPath([&display] { return display.LocalPosition(); },
                                        [&display](Engine::Vector3 v) { display.SetLocalPosition(v); },
                                        Engine::Path(Engine::EPathType::CatmullRom, std::move(path), 10), duration,
                                        Engine::EPathMode::Full3D);
    tween->SetId(tag);
    if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
        manager->AddTween(tween);
    projectile.PlayOnceAndRelease(0.0f);
}

ColorBombMechView::SpinningBlast ColorBombMechView::StartSpinningBlast(Match3Core::GridCell pos,
                                                                       Engine::Transform* layer)
{
    // An empty blast is returned when art or layer is absent, and EndSpinningBlast accepts it
    // because it tests both pointers.
    ColorBombMechGfx* gfx = SpinnerGfx();
    if (!gfx || !layer)
        return {};
    const SpinningBlast blast{gfx->GetExplosion(layer), gfx->GetSpinnerExplosionEffect(layer)};
    for (M3GfxAnimation* anim : {blast.explosion, blast.effect}) {
        BoosterFx::PlaceAtCell(*anim, pos);
        anim->PlayLoop("idle", 1.0f, true);
    }
    return blast;
}

void ColorBombMechView::EndSpinningBlast(const SpinningBlast& blast)
{
    if (blast.effect)
        blast.effect->PlayOnceAndRelease("blow");
    if (blast.explosion)
        blast.explosion->Release();
}

ColorBombMechView::ChargedLook ColorBombMechView::StartChargedLook(Match3Core::GridPoint pos,
                                                                   Engine::Transform* tileLayer,
                                                                   Engine::Transform* fxLayer)
{
    ColorBombMechGfx* gfx = SpinnerGfx();
    if (!gfx || !tileLayer || !fxLayer)
        return {};
    const ChargedLook look{gfx->GetTileBackFx(tileLayer), gfx->GetTileFrontFx(fxLayer)};
    for (M3GfxAnimation* fx : {look.back, look.front}) {
        BoosterFx::PlaceAtPoint(*fx, pos);
        fx->PlayLoop();
    }
    return look;
}

void ColorBombMechView::SwitchTileViewToChargedState(const Match3::Tile& tile, bool withSound)
{
    if (withSound)
        BoosterFx::PlayClip("spinner_2");
    // Both looks exist or neither does, so look.back answers for the pair.
    if (const ChargedLook look = StartChargedLook(tile.Pos(), _tileEffectsLayer, _explosionLayer); look.back) {
        // A tile may already be charged by another bomb. Its old pair is released before the map
        // entries are overwritten, or it would go on looping with nothing left to release it.
        ReleaseSpinnerFx(_tileBackFxsByTileId, tile.Id());
        ReleaseSpinnerFx(_tileFrontFxsAnimsByTileId, tile.Id());
        _tileBackFxsByTileId[tile.Id()] = look.back;
        _tileFrontFxsAnimsByTileId[tile.Id()] = look.front;
    }
    // The aim pose on the tile's own view needs a fixed cell that allows mobility; the two effects
    // above are shown regardless.
    if (tile.fixedCell && BoosterFx::TileMobilityAllowedAt(*tile.fixedCell))
        if (TileView* view = BoosterFx::ViewOf(&tile))
            view->ShowSpinnerAim();
}

void ColorBombMechView::OnColorBombBlowProcessHitsStart(Match3::ColorBombBlowProcess& proc)
{
    // The ids are stored before any hit is shown, because TryShowDestroyTile claims only tiles
    // found in this set.
    for (const int id : proc.TargetTileIds())
        _hitTargetTileIds.insert(id);
    BoosterFx::PlayClip("spinner_3");
    const auto& targets = proc.TargetTiles();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Match3::Tile* tile = targets[i];
        // The id, colour and position are copied because the tile can be destroyed and pooled
        // before the action runs; for i = 3 that is 0.12 later.
        std::tuple<int, int, Match3Core::GridPoint> info{tile->Id(), tile->ColorId(), tile->Pos()};
        BoosterFx::Schedule(static_cast<double>(i) * DELAY_BETWEEN_TARGETS_HIT,
                            [this, info] { SwitchBackTileViewFromChargedState(info); });
    }
    SpinningBlast blast;
    // Both entries leave the maps here. The keys are process addresses, so an entry left behind
    // could be taken for that of a later process at the same address.
    if (const auto effect = _spinnerExplosionEffectAnimsByProcess.find(&proc);
        effect != _spinnerExplosionEffectAnimsByProcess.end()) {
        blast.effect = effect->second;
        _spinnerExplosionEffectAnimsByProcess.erase(effect);
    }
    if (const auto explosion = _explosionAnimsByProcess.find(&proc); explosion != _explosionAnimsByProcess.end()) {
        blast.explosion = explosion->second;
        _explosionAnimsByProcess.erase(explosion);
    }
    EndSpinningBlast(blast);
}

void ColorBombMechView::SwitchBackTileViewFromChargedState(std::tuple<int, int, Match3Core::GridPoint> tileInfo)
{
    const auto [tileId, colorId, pos] = tileInfo;
    ReleaseSpinnerFx(_tileBackFxsByTileId, tileId);
    ReleaseSpinnerFx(_tileFrontFxsAnimsByTileId, tileId);
    M3Gfx* gfx = BoosterFx::Gfx();
    // A tile with colour id 0 gets no coloured explosion, but its charged look is already gone by
    // then.
    if (colorId == 0 || !gfx || !_explosionLayer)
        return;
    M3GfxAnimation* blast = BoosterFx::Restarted(gfx->shared().GetColoredExplosion(colorId, _explosionLayer));
    BoosterFx::PlaceAtPoint(*blast, pos);
    blast->PlayOnceAndRelease();
}

void ColorBombMechView::OnColorBombBlowProcessTileHitStart(Match3::Tile& targetTile)
{
    if (TileView* view = BoosterFx::ViewOf(&targetTile))
        view->HideSpinnerAim();
}

void ColorBombMechView::OnColorBombBlowProcessTileHitDone(int targetTileId)
{
    // From here on the bomb no longer claims this id, and a later destruction of such a tile is
    // left to others.
    _hitTargetTileIds.erase(targetTileId);
}

std::pair<bool, bool> ColorBombMechView::TryShowDestroyTile(Match3::Tile& tile)
{
    if (_hitTargetTileIds.count(tile.Id()) == 0)
        return {false, false};
    TileView* view = BoosterFx::ViewOf(&tile);
    // Tiles without a coloured view are declined even when they were targets, so {false, false}
    // leaves their destruction to other code.
    if (!view || !dynamic_cast<IColoredTileView*>(view))
        return {false, false};
    view->ShowBlowFromSpinnerHitAndRelease();
    return {true, true};
}

Engine::Color ColorBombMechView::GetFxColorByTile(const Match3::Tile&) const
{
    return BoosterFx::COLOR_BOMB_FX_COLOR;
}

} // namespace Norvellan::Game
