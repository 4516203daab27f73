/*
 * Shows rockets by following the line mech's wave events. A wave's start launches a rocket half on
 * a tween and opens an entry for the wave; its hits add tiles to that entry and to the shared
 * _tilesForDestroy, which TryShowDestroyTile consults to claim a tile's destruction. The wave's
 * end closes the entry and either stops the rocket with a blast or lets it fly on and be given
 * back later. _tweenByPart holds the rockets this view still has to release, so a part leaves it
 * before or as it is given back.
 */
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineWaveProcess.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Animation/ParticleSystem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <array>

namespace Norvellan::Game {

namespace {

using Match3Core::GridCell;
using Match3Core::GridDir;

// Null when there is no round art; callers then skip the visuals but keep their other work.
LineMechGfx* LineGfx()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    return gfx ? gfx->mechs().line.get() : nullptr;
}

const Match3::BoardMech* LineViewBoard()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    return round && round->LevelRound() ? round->LevelRound()->View().FindMech<Match3::BoardMech>() : nullptr;
}

// The page in play; the whole board for a level without pages.
bool LineViewOnPage(GridCell pos)
{
    const LevelRoundView* round = LevelRoundView::Instance();
    const auto* progression =
        round && round->LevelRound() ? round->LevelRound()->View().FindMech<Match3::ProgressionMech>() : nullptr;
    // A page is a rectangle of the board, so a cell can be on the board and still be off the page.
    return !progression || progression->CurrentPageArea().HasCell(pos);
}

// A rocket's trail starts empty wherever the rocket last flew.
void ClearLineTrail(M3GfxAnimation& part)
{
    if (auto* trail = part.Display()->GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true))
        trail->Clear();
}

// View axes: x right, y up.
Engine::Vector3 LineViewAxis(GridDir dir)
{
    // Rows grow downward and y upward, hence the sign: a step of one row down (deltaRow 1,
    // deltaCol 0) becomes (0, -1, 0).
    const Match3Core::GridVector v = dir.Vector();
    return {static_cast<float>(v.deltaCol), -static_cast<float>(v.deltaRow), 0.0f};
}

} // namespace

void LineMechView::PerformLoad()
{
    // Both layers are fetched before subscribing, since the event handlers draw into them.
    _explosionLayer = BoosterFx::FxLayer();
    _partsLayer = BoosterFx::FxLayer();
    _subscription = _mech->listeners.Subscribe(*this);
}

void LineMechView::PerformClear()
{
    _subscription.Reset();
    for (auto& [part, tween] : _tweenByPart) {
        // The tween writes to the part's transform, so it is killed before the part returns to its
        // pool, where another user could pick it up.
        if (tween)
            tween->Kill(false);
        part->Release();
    }
    _tweenByPart.clear();
    _linePartsByProcess.clear();
    _tilesForDestroy.clear();
}

void LineMechView::OnLineTileBlow(const GridCell& epicenter)
{
    if (LineMechGfx* gfx = LineGfx(); gfx && _explosionLayer) {
        M3GfxAnimation* blast = gfx->GetExplosion(_explosionLayer);
        BoosterFx::PlaceAtCell(*blast, epicenter);
        blast->PlayOnceAndRelease(EXPLOSION_DELAY);
    }
    // The board shakes even when there is no art for the blast.
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, SHAKE_DELAY);
}

void LineMechView::OnLineWaveProcessStarted(Match3::BoardCell& epicenter, Match3::LineWaveProcess& proc)
{
    const GridDir dir = proc.direction;
    LineMechGfx* gfx = LineGfx();
    if (gfx && _partsLayer) {
        // The half tells up from down and left from right: both vertical directions share the -90
        // degree turn below, and both horizontal ones stay unturned.
        const bool leftPart = dir == GridDir::UP || dir == GridDir::LEFT;
        M3GfxAnimation* part = leftPart ? gfx->GetLeftPart(_partsLayer) : gfx->GetRightPart(_partsLayer);
        Engine::Transform& display = *part->Display();
        display.SetLocalPosition(BoardView::GetLocalPosition(epicenter, 0.5f, 0.5f));
        // Cleared after the move to the epicenter, so that nothing the trail drew at the old place
        // remains.
        ClearLineTrail(*part);
        const bool vertical = dir == GridDir::UP || dir == GridDir::DOWN;
        display.SetEulerAngles({0.0f, 0.0f, vertical ? -90.0f : 0.0f});
        part->PlayOnce(FLIGHT_START_STATE);
        _linePartsByProcess[&proc].part = part;
        // The target lies 14 cells away however short the wave is; at 1.1666667 s for the whole
        // flight the rocket covers 12 cells a second. A wave that ends early has its flight cut in
        // OnLineWaveProcessDone.
        const Engine::Vector3 target = display.LocalPosition()
                                       + LineViewAxis(dir) * (BoardView::CELL_SIZE * CELLS_FOR_FLIGHT_COUNT);
        // Both functions hold the display by reference, so the tween must not outlive this use of
        // the part.
        Engine::TweenPtr flight = Engine::Tweens::To<Engine::Vector3>(
            [&display] { return display.LocalPosition(); },
            [&display](Engine::Vector3 v) { display.SetLocalPosition(v); }, target, FLIGHT_TIME);
        flight->SetEase(Engine::EEase::Linear);
        if (M3TweenManager* manager = M3TweenManager::Instance())
            manager->AddTween(flight);
        _tweenByPart[part] = flight;
    } else {
        // An entry without a part still lets the wave collect its tiles, so their destruction is
        // shown as a wave's work.
        _linePartsByProcess[&proc];
    }
    const float strength = PulsatorSettings::Current().lineStrength;
    // The two neighbours beside the epicenter are pushed at launch: for a wave to the right, the
    // tiles above and below it.
    AddImpulse(epicenter.Pos() + dir.Cw90Dir().Vector(), epicenter.Pos(), dir, strength);
    AddImpulse(epicenter.Pos() + dir.Ccw90Dir().Vector(), epicenter.Pos(), dir, strength);
    BoosterFx::PlayClip(ROCKET_CLIP);
    if (LevelStatistics* statistics = BoosterFx::Statistics())
        statistics->AddRocket(1);
}

void LineMechView::OnLineWaveProcessHitCell(Match3::BoardCell& hitCell, GridDir dir)
{
    // The wave whose front stands in the cell keeps the tile until it is done.
    const Match3::Tile* tile = hitCell.fixedTile;
    // The event names a cell and a direction but no wave, so the wave is found by where its front
    // stands. The first match takes the tile.
    for (auto& [process, wave] : _linePartsByProcess)
        if (tile && process->CurrentCell() == &hitCell && process->direction == dir) {
            wave.tiles.insert(tile);
            _tilesForDestroy.insert(tile);
            break;
        }
    if (hitCell.IsEnabled())
        BoosterFx::Highlight(hitCell, HIGHLIGHT_DELAY, 1.0f);
    PushTilesAcrossWave(hitCell, dir);
}

void LineMechView::PushTilesAcrossWave(const Match3::BoardCell& hitCell, GridDir dir)
{
    const GridCell pos = hitCell.Pos();
    std::array<GridCell, 3> strip{pos + dir.Cw90Dir().Vector(), pos, pos + dir.Ccw90Dir().Vector()};
    // Orders the strip by row, then column, so the pushes run in the same order whichever way the
    // wave goes.
    std::sort(strip.begin(), strip.end(),
              [](GridCell a, GridCell b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    const float strength = PulsatorSettings::Current().lineStrength;
    const Match3::BoardMech* board = LineViewBoard();
    for (const GridCell cell : strip) {
        const Match3::BoardCell* boardCell = board ? board->GetCell(cell, true) : nullptr;
        // Empty cells, cells off the board and tiles that may not move are passed over.
        if (boardCell && boardCell->fixedTile && BoosterFx::TileMobilityAllowedAt(*boardCell))
            AddImpulseToTile(*boardCell->fixedTile, GridDir::FromTo(cell, pos), dir, strength);
    }
}

void LineMechView::OnLineWaveProcessDone(Match3::LineWaveProcess& process, Match3::BoardCell* endCell)
{
    const auto found = _linePartsByProcess.find(&process);
    if (found == _linePartsByProcess.end())
        return;
    M3GfxAnimation* part = found->second.part;
    for (const Match3::Tile* tile : found->second.tiles) {
        // Waves can cross in one tile. If A and B both hold it, it stays marked when A ends and is
        // unmarked when B ends, so B's destruction of it still gets its blast.
        const bool heldByAnother = std::any_of(_linePartsByProcess.begin(), _linePartsByProcess.end(),
                                               [&found, tile](const auto& entry) {
                                                   return &entry != &*found && entry.second.tiles.count(tile) > 0;
                                               });
        if (!heldByAnother)
            _tilesForDestroy.erase(tile);
    }
    // Erased only now, as the loop above reads the entry and compares against it; the part was
    // copied out beforehand.
    _linePartsByProcess.erase(found);
    if (!part)
        return;
    const Match3::BoardMech* board = LineViewBoard();
    // The cell the wave would have entered next. The default value goes unused, as a null endCell
    // already decides stoppedOnPage.
    const GridCell next = endCell ? endCell->Pos() + process.direction.Vector() : GridCell{};
    // A next cell on the board and on the page means the wave was stopped short, so the rocket
    // ends here with a blast. At the border of the board or page it flies on out of view instead.
    const bool stoppedOnPage = endCell && board && board->GetCell(next, true) && LineViewOnPage(next);
    if (stoppedOnPage) {
        if (const auto tween = _tweenByPart.find(part); tween != _tweenByPart.end()) {
            if (tween->second)
                tween->second->Kill(false);
            // The part releases itself after its end animation, so it is taken off the list that
            // PerformClear and ReleasePart give back from.
            _tweenByPart.erase(tween);
        }
        part->PlayOnceAndRelease(FLIGHT_END_STATE);
        M3Gfx* gfx = BoosterFx::Gfx();
        if (gfx && _explosionLayer) {
            M3GfxAnimation* blast = BoosterFx::Restarted(gfx->shared().GetRocketExplosion(_explosionLayer));
            BoosterFx::PlaceAtCell(*blast, endCell->Pos());
            blast->PlayOnceAndRelease();
        }
        return;
    }
    // The 1.5 s wait is longer than the whole flight of about 1.17 s, so the rocket is not cut off
    // on its way out.
    BoosterFx::Schedule(RELEASE_DELAY, [this, part] { ReleasePart(part); });
}

void LineMechView::ReleasePart(M3GfxAnimation* part)
{
    // A part missing here was already given back or is about to release itself, and releasing it
    // again would return it twice.
    const auto found = _tweenByPart.find(part);
    if (found == _tweenByPart.end())
        return;
    if (found->second)
        found->second->Kill(false);
    _tweenByPart.erase(found);
    part->Release();
}

std::pair<bool, bool> LineMechView::TryShowDestroyTile(Match3::Tile& tile)
{
    // Claims colour tiles that a wave has marked; the rest are refused and left for others to
    // show.
    if (!tile.hasColor || _tilesForDestroy.count(&tile) == 0)
        return {false, false};
    if (TileView* view = BoosterFx::ViewOf(&tile))
        view->ShowBlow();
    M3Gfx* gfx = BoosterFx::Gfx();
    if (gfx && _explosionLayer) {
        M3GfxAnimation* blast = BoosterFx::Restarted(gfx->shared().GetColoredExplosion(tile.ColorId(), _explosionLayer));
        BoosterFx::PlaceAtPoint(*blast, tile.Pos());
        blast->PlayOnceAndRelease();
    }
    // Forgotten in the shared set and in the waves alike: tiles are held by bare address, which
    // must not linger once the tile is destroyed. A second call for the same tile is then refused.
    _tilesForDestroy.erase(&tile);
    for (auto& [process, wave] : _linePartsByProcess)
        wave.tiles.erase(&tile);
    return {true, false};
}

Engine::Color LineMechView::GetFxColorByTile(const Match3::Tile&) const
{
    return BoosterFx::LINE_FX_COLOR;
}

void LineMechView::AddImpulse(GridCell pos, GridCell hitPos, GridDir waveDir, float strength)
{
    const Match3::BoardMech* board = LineViewBoard();
    const Match3::BoardCell* cell = board ? board->GetCell(pos, true) : nullptr;
    // The direction runs from the tile to the hit cell; AddImpulseToTile reverses it to push the
    // tile away.
    if (cell && cell->fixedTile && BoosterFx::TileMobilityAllowedAt(*cell))
        AddImpulseToTile(*cell->fixedTile, GridDir::FromTo(pos, hitPos), waveDir, strength);
}

void LineMechView::AddImpulseToTile(const Match3::Tile& tile, GridDir dirFromHit, GridDir waveDir, float strength)
{
    TileView* view = BoosterFx::ViewOf(&tile);
    if (!view)
        return;
    // Along the wave, and away from the path; the tile in the hit cell upward.
    const Engine::Vector3 away = dirFromHit == GridDir::ZERO ? Engine::Vector3{0.0f, 1.0f, 0.0f}
                                                              : LineViewAxis(dirFromHit) * -1.0f;
    // The sum is not normalised. For a wave to the right and a tile one row above its path, (1, 0)
    // plus (0, 1) gives (1, 1), so the tile gets the full strength on both axes.
    const Engine::Vector3 v = LineViewAxis(waveDir) + away;
    view->AddImpulse(v.x * strength, v.y * strength);
}

} // namespace Norvellan::Game
