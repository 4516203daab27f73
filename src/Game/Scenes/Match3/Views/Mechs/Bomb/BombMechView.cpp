/*
 * Turns the bomb mech's events into effects. Loading subscribes to the mech; a wave start then
 * plays the blast, sound and shake, counts the bomb and pushes the surrounding tiles, and each hit
 * cell is highlighted. The push is split in two: AddImpulses picks the cells and their timing,
 * TryAddImpulse works out the force for one cell.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include <cmath>

namespace Norvellan::Game {

namespace {
// Null when there is no round view or it has no level round, as well as when the round has no
// board mech.
const Match3::BoardMech* BombViewBoard()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    return round && round->LevelRound() ? round->LevelRound()->View().FindMech<Match3::BoardMech>() : nullptr;
}
} // namespace

void BombMechView::PerformLoad()
{
    _explosionLayer = BoosterFx::FxLayer();
    _subscription = _mech->listeners.Subscribe(*this);
}

void BombMechView::PerformClear()
{
    // Ends the listening, so a cleared view gets no more bomb events.
    _subscription.Reset();
}

void BombMechView::OnBombWaveStarted(Match3::BoardCell& epicenter)
{
    M3Gfx* gfx = BoosterFx::Gfx();
    // Only the blast picture depends on the art and the layer; sound, push, statistics and shake
    // go ahead without them.
    if (gfx && gfx->mechs().bomb && _explosionLayer) {
        M3GfxAnimation* blast = gfx->mechs().bomb->GetExplosion(_explosionLayer);
        BoosterFx::PlaceAtCell(*blast, epicenter.Pos());
        blast->PlayOnceAndRelease(0.0f);
    }
    BoosterFx::PlayClip(BOMB_CLIP);
    // A zero delay pushes all the tiles in this same call.
    AddImpulses(epicenter, RADIUS, 0.0f);
    if (LevelStatistics* statistics = BoosterFx::Statistics())
        statistics->AddBomb(1);
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, SHAKE_DELAY);
}

void BombMechView::OnBombWaveProcessHitCell(Match3::BoardCell& cell)
{
    BoosterFx::Highlight(cell, HIGHLIGHT_DELAY, 1.0f);
}

Engine::Color BombMechView::GetFxColorByTile(const Match3::Tile&) const
{
    return BoosterFx::BOMB_FX_COLOR;
}

void BombMechView::AddImpulses(const Match3::BoardCell& epicenter, int radius, float distDelayInSec)
{
    const Match3::BoardMech* board = BombViewBoard();
    if (!board)
        return;
    const Match3Core::GridCell centre = epicenter.Pos();
    for (int row = centre.row - radius; row <= centre.row + radius; ++row)
        for (int col = centre.col - radius; col <= centre.col + radius; ++col) {
            // Radius 3 scans a 7 by 7 square, 49 positions. Those without a cell are skipped, and
            // so is the epicentre, whose zero distance would make TryAddImpulse divide by zero.
            const Match3::BoardCell* cell = board->GetCell({row, col}, true);
            if (!cell || cell == &epicenter)
                continue;
            if (distDelayInSec < 0.001f) {
                TryAddImpulse(*cell, epicenter, radius);
                continue;
            }
            // Straight-line distance, so with 0.1 s per cell a tile two columns away moves after
            // 0.2 s and a diagonal neighbour after about 0.14 s.
            const float distance = std::hypot(static_cast<float>(row - centre.row), static_cast<float>(col - centre.col));
            // The callback keeps the cell's address and a reference to the epicentre, so both must
            // live until the delay has run out. Tile and view are looked up only when it fires, so
            // the push goes to whatever tile is in the cell then.
            BoosterFx::Schedule(distance * distDelayInSec,
                                [cell, &epicenter, radius] { TryAddImpulse(*cell, epicenter, radius); });
        }
}

// The cell must differ from the epicentre, as the direction is divided by their distance.
void BombMechView::TryAddImpulse(const Match3::BoardCell& cell, const Match3::BoardCell& epicenter, int radius)
{
    if (!cell.fixedTile || !BoosterFx::TileMobilityAllowedAt(cell))
        return;
    TileView* view = BoosterFx::ViewOf(cell.fixedTile);
    if (!view)
        return;
    const float dRow = static_cast<float>(cell.Pos().row - epicenter.Pos().row);
    const float dCol = static_cast<float>(cell.Pos().col - epicenter.Pos().col);
    const float distance = std::hypot(dRow, dCol);
    // The distance to the corner of the square, where the force drops to zero.
    const float reach = static_cast<float>(radius) * std::sqrt(2.0f);
    // Falls in a straight line from full strength at distance 1 to none at the reach. With radius
    // 3 the reach is about 4.24, so a tile 3 cells away gets (4.24 - 3) / (4.24 - 1), about 0.38
    // of bombStrength.
    const float a = (reach - distance) / (reach - 1.0f) * PulsatorSettings::Current().bombStrength;
    // View y points up while rows grow downwards.
    view->AddImpulse(a * dCol / distance, a * -dRow / distance);
}

} // namespace Norvellan::Game
