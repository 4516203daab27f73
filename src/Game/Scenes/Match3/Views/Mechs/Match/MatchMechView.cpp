/*
 * Shows a match from detection to its sound. OnMatch records the cells and tiles in show order,
 * TryShowDestroyTile collects the views of the destroyed ones, OnMatchTriedToGenerateBoostTile
 * plays them, and OnMatchEnded picks the sound and drops the record. The calls rely on that order,
 * since each later step reads _currentData and does little without it. Between matches the view
 * sits in the juggler only to time when the rising series of match sounds starts over.
 */
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/ISpawnableTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Norvellan::Game {

namespace {

using Match3::BoardCell;

// Null for a null tile or while there is no tiles view. The casts on the result accept null, so
// callers need no check of their own.
TileView* ViewOf(const Match3::Tile* tile)
{
    const TilesView* tiles = TilesView::Instance();
    return tile && tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
}

// A missing cell, an empty cell and a tile without a view are all skipped, so PushNeighbours can
// pass neighbours at the board's edge unchecked.
void PushTileIn(const BoardCell* cell, float vx, float vy)
{
    if (!cell)
        return;
    if (TileView* view = ViewOf(cell->fixedTile))
        view->AddImpulse(vx, vy);
}

// Row cells left to right, column cells bottom to top; of an upper-right and
// a lower-left cell the lower-left comes first.
bool InShowOrder(const BoardCell* a, const BoardCell* b)
{
    // Column decides first, then the larger row. Cells given as (row, column) (3, 2), (5, 2) and
    // (4, 1) come out as (4, 1), (5, 2), (3, 2).
    if (a->Pos().col != b->Pos().col)
        return a->Pos().col < b->Pos().col;
    return a->Pos().row > b->Pos().row;
}

Engine::TweenPtr ScaleAxis(Engine::Transform& target, int axis, float to, float duration)
{
    // Each step reads the whole scale and writes back one component, so tweens on x and y can run
    // on the same target together. The target is held by reference and must outlive the tween.
    auto tween = Engine::Tweens::To<float>(
        [&target, axis] { return axis == 0 ? target.LocalScale().x : target.LocalScale().y; },
        [&target, axis](float v) {
            Engine::Vector3 scale = target.LocalScale();
            (axis == 0 ? scale.x : scale.y) = v;
            target.SetLocalScale(scale);
        },
        to, duration);
    tween->SetEase(Engine::EEase::OutQuad);
    return tween;
}

void PlayClip(const std::string& name)
{
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip(name, MatchMechView::CLIP_VOLUME, false, Core::AudioController::EType::Sound);
}

} // namespace

int MatchMechView::MatchData::IndexOfTile(const Match3::Tile& tile) const
{
    // The result also indexes sortedInvolvedCells, as OnMatch fills both lists in step. It is -1
    // for a tile outside the match; entries whose tile is gone match nothing.
    for (std::size_t i = 0; i < sortedInvolvedUnblockedTiles.size(); ++i)
        if (sortedInvolvedUnblockedTiles[i].Get() == &tile)
            return static_cast<int>(i);
    return -1;
}

MatchMechView* MatchMechView::Instance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->matchMechView : nullptr;
}

void MatchMechView::PerformLoad()
{
    if (M3SceneState* state = M3SceneState::Instance())
        state->matchMechView = this;
    _currentMatchSoundPrefix = 1;
    _passedTime = 0.0f;
    _subscription = _mech->listeners.Subscribe(*this);
}

void MatchMechView::PerformClear()
{
    _subscription.Reset();
    // Without this the juggler would go on updating a view whose round is over.
    LeaveJuggler();
    _currentData.reset();
    _tilesForShowMatch.clear();
    if (M3SceneState* state = M3SceneState::Instance(); state && state->matchMechView == this)
        state->matchMechView = nullptr;
}

void MatchMechView::OnMechEnd(const Match3Core::BaseMech&)
{
    // Views collected but not yet played are forgotten here, so none carries over to a later
    // match.
    _currentData.reset();
    _tilesForShowMatch.clear();
}

void MatchMechView::OnMatch(const Match3::MatchDetectionData& detectionData)
{
    if (!detectionData.isAutoMatch)
        TurnLevelLogHelper::OnNonAutoMatchDetected(detectionData.colorId);
    // Indexes saved on these views refer to the previous match's lists and would pick wrong cells
    // in the new one.
    _tilesForShowMatch.clear();
    MatchData data;
    for (BoardCell* cell : detectionData.involvedCells)
        data.sortedInvolvedCells.push_back(cell);
    std::stable_sort(data.sortedInvolvedCells.begin(), data.sortedInvolvedCells.end(), InShowOrder);
    // A cell without a fixed tile still adds a null entry. Skipping it would shift the later
    // indexes away from their cells.
    for (const BoardCell* cell : data.sortedInvolvedCells)
        data.sortedInvolvedUnblockedTiles.emplace_back(cell->fixedTile);
    data.originCell = detectionData.originCell;
    data.originTile = data.originCell ? data.originCell->fixedTile : nullptr;
    data.serial = ++_matchSerial;
    _currentData = std::move(data);
    // Pushing starts after the sort but does not depend on it: each matched cell pushes its own
    // neighbours, so a tile next to two matched cells gets an impulse from both.
    for (const BoardCell* cell : _currentData->sortedInvolvedCells)
        PushNeighbours(*cell);
}

void MatchMechView::PushNeighbours(const BoardCell& cell)
{
    const auto& pulse = PulsatorSettings::Current();
    const float s = pulse.matchStraightVel;
    const float d = pulse.matchDiagonalVel;
    PushTileIn(cell.RightCell, s, 0.0f);
    PushTileIn(cell.LeftCell, -s, 0.0f);
    PushTileIn(cell.UpCell, 0.0f, s);
    PushTileIn(cell.DownCell, 0.0f, -s);
    // Diagonals are reached through the right and left cells, so where a side cell is missing its
    // two diagonal neighbours are not pushed.
    if (cell.RightCell) {
        PushTileIn(cell.RightCell->UpCell, d, d);
        PushTileIn(cell.RightCell->DownCell, d, -d);
    }
    if (cell.LeftCell) {
        PushTileIn(cell.LeftCell->UpCell, -d, d);
        PushTileIn(cell.LeftCell->DownCell, -d, -d);
    }
}

std::pair<bool, bool> MatchMechView::TryShowDestroyTile(Match3::Tile& tile)
{
    if (!_currentData)
        return {false, false};
    // The tile must belong to the current match and have a coloured view. Otherwise both results
    // are false and nothing is collected.
    const int index = _currentData->IndexOfTile(tile);
    auto* colored = index >= 0 ? dynamic_cast<IColoredTileView*>(ViewOf(&tile)) : nullptr;
    if (!colored)
        return {false, false};
    // The index is stored on the view because the playing happens later, in
    // OnMatchTriedToGenerateBoostTile, which needs it for the cell and the delay.
    colored->SaveDataForShowMatch(index);
    _tilesForShowMatch.push_back(colored);
    return {true, true};
}

void MatchMechView::OnMatchTriedToGenerateBoostTile(Match3::Tile* boostTile)
{
    if (!_currentData)
        return;
    MatchData& data = *_currentData;
    const BoardCell* origin = data.originCell;
    // A null boostTile means the match made no booster. The effects also need the origin cell, as
    // it is where the spark appears and where the other tiles slide to.
    if (boostTile && origin) {
        data.spawnedBoost = boostTile;
        M3Gfx* gfx = M3Gfx::Instance();
        const Match3Scene* scene = Match3Scene::Instance();
        if (gfx && scene) {
            M3GfxAnimation* spark = gfx->mechs().match->GetSpark(scene->References().boardLayers.explosion.fx);
            spark->Display()->SetLocalPosition(BoardView::GetLocalPosition(*origin, 0.5f, 0.5f));
            spark->PlayOnceAndRelease();
            BoardMechGfx& board = *gfx->mechs().board;
            board.ShowCellHighlightFx(*origin, 0.0f, ORIGIN_FRAME_SPEED);
            for (const BoardCell* cell : data.sortedInvolvedCells) {
                // Steps along rows plus steps along columns from the origin, so neighbouring cells
                // alternate between the two speeds. In a row with the origin third of four, the
                // distances are 2, 1, 0, 1: even, odd, even, odd.
                const int distance = std::abs(cell->Pos().row - origin->Pos().row)
                                     + std::abs(cell->Pos().col - origin->Pos().col);
                board.ShowCellHighlightFx(*cell, 0.0f, distance % 2 == 0 ? EVEN_FRAME_SPEED : ODD_FRAME_SPEED);
            }
        }
    }
    for (IColoredTileView* colored : _tilesForShowMatch) {
        const int index = colored->SavedForShowMatchIndex();
        const BoardCell* cell = data.sortedInvolvedCells[static_cast<std::size_t>(index)];
        // With a booster, tiles outside the origin cell slide into it, while the origin's own tile
        // blows in place. Without one they blow in show order: index 0 at once, index 2 after two
        // delays.
        if (boostTile && origin && cell != origin)
            ShowTileViewEmergenceToBoost(*cell, *colored, *origin);
        else
            colored->ShowMatch(static_cast<float>(index) * MATCH3_BLOWS_DELAY);
        // The view is released only after its show has started. A sliding tile's main animation
        // was unlinked from the view before this, so it goes on without it.
        if (auto* view = dynamic_cast<TileView*>(colored))
            view->Release();
    }
    _tilesForShowMatch.clear();
}

void MatchMechView::OnMatchEnded()
{
    const Match3::Tile* boost = _currentData ? _currentData->spawnedBoost.Get() : nullptr;
    // A match that made a booster plays the booster clip, even when no spawnable view is found. It
    // leaves the match sound series and its timer as they were.
    if (_currentData && _currentData->spawnedBoost.Id() != 0) {
        if (auto* spawnable = dynamic_cast<ISpawnableTileView*>(ViewOf(boost)))
            spawnable->ShowMatchSpawn();
        PlayClip(BOOST_CLIP);
    } else {
        // The number rises by one per match without a booster: match_1, match_2 and so on. Past
        // MATCH_SOUND_COUNT it is clamped, so the last clip repeats until the series starts over.
        const int n = std::clamp(_currentMatchSoundPrefix, 1, MATCH_SOUND_COUNT);
        if (n == 1 && !_isInJuggler)
            if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
                juggler->Add(this);
                _isInJuggler = true;
            }
        // Each such match restarts the wait, so the series lasts as long as the next one comes
        // within MATCH3_LAST_AUDIO_DELAY.
        _passedTime = 0.0f;
        PlayClip("match_" + std::to_string(n));
        _currentMatchSoundPrefix = n + 1;
    }
    _currentData.reset();
}

void MatchMechView::UpdateM3()
{
    const M3Juggler* juggler = M3Juggler::Instance();
    _passedTime += juggler ? juggler->DeltaTime() : 0.0f;
    // Once the pause is longer than the limit, the view leaves the juggler and the next match
    // begins again with the first clip. OnMatchEnded then adds the view again.
    if (_passedTime <= MATCH3_LAST_AUDIO_DELAY)
        return;
    LeaveJuggler();
    _currentMatchSoundPrefix = 1;
    _passedTime = 0.0f;
}

void MatchMechView::LeaveJuggler()
{
    if (!_isInJuggler)
        return;
    // The flag guards against removing the view twice, and it is cleared even when the juggler is
    // gone or inactive.
    _isInJuggler = false;
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
        juggler->Remove(this);
}

void MatchMechView::ShowTileViewEmergenceToBoost(const Match3::Tile& tile, IColoredTileView& tileView,
                                                 const BoardCell& boostCell)
{
    // A tile that is not fixed in a cell, for instance one still moving, is placed by its nearest
    // grid cell. If no cell is found, the slide is left out.
    const BoardCell* cell = tile.fixedCell;
    if (!cell)
        if (const BoardView* board = BoardView::Instance(); board && board->BoardMech())
            cell = board->BoardMech()->GetCell(tile.NearestGridCell(), true);
    if (cell)
        ShowTileViewEmergenceToBoost(*cell, tileView, boostCell);
}

void MatchMechView::ShowTileViewEmergenceToBoost(const BoardCell& currentCell, IColoredTileView& tileView,
                                                 const BoardCell& boostCell)
{
    // From here the animation no longer belongs to the tile view, which the caller may release at
    // once. It is null when there is nothing to unlink, and then no slide is shown.
    M3GfxAnimation* element = tileView.UnlinkMainAnimForEmergence();
    if (!element)
        return;
    Engine::Transform& display = *element->Display();
    if (BoardView* board = BoardView::Instance())
        board->TransferToTileLayer(display);
    TweenM3Animations::DoTweenMoveToCell(display, boostCell.Pos(), EMERGENCE_DURATION, nullptr, 0.0f, 0.0f);
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        return;
    Engine::SequencePtr sequence = manager->GetNewSequence();
    constexpr float LATE_START = 0.15f;
    constexpr float LATE_DURATION = 0.117f;
    // The direction of the slide decides which axis shrinks first. On a horizontal slide the
    // height shrinks from the start and the width from 0.15 to 0.267 seconds; a vertical one swaps
    // the two. A cell in neither line with the booster shrinks on both axes from the start.
    const Match3Core::GridOrient orient = Match3Core::GridOrient::From(currentCell.Pos(), boostCell.Pos());
    // Squeezed across the slide first, along it later.
    if (orient == Match3Core::GridOrient::HOR) {
        sequence->Insert(0.0f, ScaleAxis(display, 1, EMERGENCE_SCALE, EMERGENCE_DURATION));
        sequence->Insert(LATE_START, ScaleAxis(display, 0, EMERGENCE_SCALE, LATE_DURATION));
    } else if (orient == Match3Core::GridOrient::VER) {
        sequence->Insert(0.0f, ScaleAxis(display, 0, EMERGENCE_SCALE, EMERGENCE_DURATION));
        sequence->Insert(LATE_START, ScaleAxis(display, 1, EMERGENCE_SCALE, LATE_DURATION));
    } else {
        sequence->Insert(0.0f, ScaleAxis(display, 0, EMERGENCE_SCALE, EMERGENCE_DURATION));
        sequence->Insert(0.0f, ScaleAxis(display, 1, EMERGENCE_SCALE, EMERGENCE_DURATION));
    }
    // The sequence's end returns the unlinked animation, as no view is left to do it.
    sequence->OnComplete([element] { element->Release(); });
}

} // namespace Norvellan::Game
