#pragma once

#include "Core/Color.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridPoint.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class BoardCell;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3Gfx;
class M3GfxAnimation;
class TileView;
struct LevelStatistics;

// What the booster and combo views reach of the scene: layers, sounds,
// shakes, highlights, the views' timeline and the player's statistics. Each
// answers none, or does nothing, where the scene has not that part (the
// round host, the model's tests).
class BoosterFx {
public:
    BoosterFx() = delete;

    // The fixed effect colours of the booster kinds.
    static constexpr Engine::Color LINE_FX_COLOR{1.0f, 0.953f, 0.427f, 1.0f};
    static constexpr Engine::Color BOMB_FX_COLOR{0.314f, 0.588f, 0.894f, 1.0f};
    static constexpr Engine::Color JET_FX_COLOR{0.863f, 0.722f, 0.918f, 1.0f};
    static constexpr Engine::Color COLOR_BOMB_FX_COLOR{0.875f, 0.588f, 0.843f, 1.0f};

    static M3Gfx* Gfx();
    // boardLayers.explosion.fx, fig1 (the tile layer), highFig and explosion.fig1.
    static Engine::Transform* FxLayer();
    static Engine::Transform* TileLayer();
    static Engine::Transform* HighFigLayer();
    static Engine::Transform* FlightLayer();
    static TileView* ViewOf(const Match3::Tile* tile);
    // At volume 1, not looped, as a sound.
    static void PlayClip(const std::string& clipName);
    // On the views' timeline; at once for a delay of 0 or less.
    static void Schedule(double delay, std::function<void()> action);
    static void Shake(float strength, float duration, double delay);
    static void Highlight(const Match3::BoardCell& cell, float delay, float speed = 1.0f);
    // None while the player has no level controller.
    static LevelStatistics* Statistics();
    static bool TileMobilityAllowedAt(const Match3::BoardCell& cell);
    // The effect at the centre of the cell (local position).
    static void PlaceAtCell(M3GfxAnimation& anim, Match3Core::GridCell pos);
    static void PlaceAtPoint(M3GfxAnimation& anim, Match3Core::GridPoint pos);
    // A by-activation effect with an animator starts its default state over:
    // a pooled one kept the pose it was switched off in.
    static M3GfxAnimation* Restarted(M3GfxAnimation* anim);
};

} // namespace Norvellan::Game
