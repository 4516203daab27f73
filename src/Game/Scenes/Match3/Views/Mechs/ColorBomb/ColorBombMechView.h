#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/IColorBombMechListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Match3 {
class ColorBombBlowProcess;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;

// The colour bomb: a spinning blast over its cell, a projectile on a curve
// to every target, the charged look of each target once its projectile has
// landed, and each target's coloured blast as the hits come.
class ColorBombMechView final : public MechViewOf<Match3::ColorBombMech>,
                                public Match3::IColorBombMechListener,
                                public ITileDestroyingMechView,
                                public ITileFxColorProvideMechView {
public:
    static constexpr float PROJECTILE_FLY_TIME = 0.5f;
    static constexpr float DELAY_BETWEEN_PROJECTILES_LAUNCH = 0.04f;
    static constexpr float DELAY_BETWEEN_TARGETS_HIT = 0.04f;
    static constexpr int COUNT_POINTS_FOR_FLY_PATH = 5;

    // The spinning blast over a blowing bomb's cell and its effect.
    struct SpinningBlast {
        M3GfxAnimation* explosion = nullptr;
        M3GfxAnimation* effect = nullptr;
    };
    // The charged look of a target, behind and in front of the tiles.
    struct ChargedLook {
        M3GfxAnimation* back = nullptr;
        M3GfxAnimation* front = nullptr;
    };

    void OnColorBombBlowProcessStart(Match3::ColorBombBlowProcess& proc) override;
    void OnColorBombBlowProcessProjectilesStart(Match3::ColorBombBlowProcess& proc) override;
    void OnColorBombBlowProcessHitsStart(Match3::ColorBombBlowProcess& proc) override;
    void OnColorBombBlowProcessTileHitStart(Match3::Tile& targetTile) override;
    void OnColorBombBlowProcessTileHitDone(int targetTileId) override;

    int ViewDestroyOrder() const override { return 1; }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;

    // The six points of a projectile's curve from just behind from to to
    // (board-local).
    static std::vector<Engine::Vector3> FlyPath(Engine::Vector3 from, Engine::Vector3 to);
    // A projectile from the cell's centre to the tile's, along FlyPath.
    static void Fly(Engine::Vector3 from, Engine::Vector3 to, M3GfxAnimation& projectile, float duration,
                    const char* tag);
    // Both looping "idle" at the cell's centre from a random point; none
    // without the art or the layer.
    static SpinningBlast StartSpinningBlast(Match3Core::GridCell pos, Engine::Transform* layer);
    // The effect plays "blow" and goes, the spinning blast goes at once.
    static void EndSpinningBlast(const SpinningBlast& blast);
    // Both looping at the position's centre; none without the art or the layers.
    static ChargedLook StartChargedLook(Match3Core::GridPoint pos, Engine::Transform* tileLayer,
                                        Engine::Transform* fxLayer);
    void SwitchTileViewToChargedState(const Match3::Tile& tile, bool withSound);
    void SwitchBackTileViewFromChargedState(std::tuple<int, int, Match3Core::GridPoint> tileInfo);

    std::size_t ChargedTileCount() const { return _tileFrontFxsAnimsByTileId.size(); }
    std::size_t RunningBlowCount() const { return _explosionAnimsByProcess.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::Transform* _explosionLayer = nullptr;
    Engine::Transform* _tileEffectsLayer = nullptr;
    std::map<int, M3GfxAnimation*> _tileBackFxsByTileId;
    std::map<int, M3GfxAnimation*> _tileFrontFxsAnimsByTileId;
    std::map<const Match3::ColorBombBlowProcess*, M3GfxAnimation*> _explosionAnimsByProcess;
    std::map<const Match3::ColorBombBlowProcess*, M3GfxAnimation*> _spinnerExplosionEffectAnimsByProcess;
    std::set<int> _hitTargetTileIds;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
