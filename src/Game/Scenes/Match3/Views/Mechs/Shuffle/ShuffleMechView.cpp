/*
 * Plays the reshuffle of a board without moves: a notice pop-up, then tiles that fade out towards
 * a neighbour, take their new colour and fade back in on their own cell. OnShuffleStarted pairs
 * the tiles and schedules StartAnimations, which puts each tile's animation on the timeline.
 * OnShuffleFinished forces the views to rest, whatever stage they reached. A running shuffle
 * number makes late timeline steps of an earlier shuffle do nothing, and pooled references tell
 * when a tile has left.
 */
#include "Game/Scenes/Match3/Views/Mechs/Shuffle/ShuffleMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewAlphaUtil.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Presenters/LevelPopupTextPresenter.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Norvellan::Game {

namespace {

// Throws rather than returning null, so a shuffled tile whose view has no colour surfaces as an
// error.
IColoredTileView& AsColored(TileView& view)
{
    auto* colored = dynamic_cast<IColoredTileView*>(&view);
    if (!colored)
        throw std::bad_cast();
    return *colored;
}

LevelPopupTextPresenter* Popups()
{
    GameUIController* ui = GameUIController::Instance();
    return ui ? &ui->LevelPopupTextPresenter() : nullptr;
}

} // namespace

void ShuffleMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
}

void ShuffleMechView::PerformClear()
{
    _subscription.Reset();
    // A round cleared mid-shuffle never reports its end: its pop-up goes now.
    if (_popupShown)
        if (LevelPopupTextPresenter* popups = Popups())
            popups->HideAll();
    // Cleared even when there was no presenter to hide it.
    _popupShown = false;
    _animSettingsByTile.clear();
    _tiles.clear();
    // A StartAnimations still waiting on the timeline now holds an old number and returns at once.
    ++_shuffleCount;
}

// Compares identity through the pooled reference, so a reference whose tile is gone can't match.
bool ShuffleMechView::IsShuffled(const Match3::Tile& tile) const
{
    return std::any_of(_tiles.begin(), _tiles.end(), [&tile](const auto& ref) { return ref.Get() == &tile; });
}

// A tile has at most one entry, because OnShuffleStarted skips those already paired; having one
// also marks the tile as taken.
const TileShuffleAnimSettings* ShuffleMechView::SettingsOf(const Match3::Tile& tile) const
{
    for (const auto& [ref, settings] : _animSettingsByTile)
        if (ref.Get() == &tile)
            return &settings;
    return nullptr;
}

void ShuffleMechView::OnShuffleStarted(const std::vector<Match3::Tile*>& tiles)
{
    ++_shuffleCount;
    // Kept past the notice: each a pooled reference.
    _tiles.assign(tiles.begin(), tiles.end());
    // Emptied before pairing, or entries of the last shuffle would make tiles look taken.
    _animSettingsByTile.clear();
    for (Match3::Tile* tile : tiles) {
        // The tile may already have been paired as an earlier tile's partner.
        if (!tile || SettingsOf(*tile))
            continue;
        // Needs _tiles filled above, since only tiles of this shuffle can be partners.
        Match3::Tile* partner = TryGetFreeNearbyTile(*tile);
        const float delay = M3RandomUtil::Range(0.0f, MAX_TILE_DELAY);
        const Match3Core::GridCell pos = tile->NearestGridCell();
        // Partners get each other's cell and the same delay, so they seem to trade places: tiles
        // at (2, 3) and (2, 4) set off together, the first towards (2, 4) and the second towards
        // (2, 3).
        if (partner) {
            _animSettingsByTile.emplace_back(tile, TileShuffleAnimSettings(partner->NearestGridCell(), delay));
            _animSettingsByTile.emplace_back(partner, TileShuffleAnimSettings(pos, delay));
        } else {
            // Its own cell as the target means it fades in place, without moving.
            _animSettingsByTile.emplace_back(tile, TileShuffleAnimSettings(pos, delay));
        }
    }
    if (LevelPopupTextPresenter* popups = Popups())
        popups->ShowNoMoves();
    _popupShown = true;
    // The number is copied into the action now, to be compared with the current one when it runs.
    if (M3TimeLineScheduler* timeline = M3TimeLineScheduler::Instance())
        timeline->AddAction(START_DELAY, [this, shuffle = _shuffleCount] { StartAnimations(shuffle); });
}

// Picks at random among the up to eight neighbours, diagonals included, that are in this shuffle
// and not yet paired. Without a round view there is no partner.
Match3::Tile* ShuffleMechView::TryGetFreeNearbyTile(const Match3::Tile& srcTile) const
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    if (!roundView)
        return nullptr;
    const Match3Core::GridCell pos = srcTile.NearestGridCell();
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0)
                continue;
            const Match3::BoardCell* cell = roundView->GetBoardCell({pos.row + dr, pos.col + dc});
            // A neighbour past the board's edge or without a fixed tile is passed over.
            Match3::Tile* tile = cell ? cell->fixedTile : nullptr;
            if (!tile || SettingsOf(*tile) || !IsShuffled(*tile))
                continue;
            _tempTileList.push_back(tile);
        }
    Match3::Tile* chosen = Helpers::NVExtension::GetRandomElement(_tempTileList);
    // The list is a member reused between calls, so it must be empty again before the next search.
    _tempTileList.clear();
    return chosen;
}

void ShuffleMechView::StartAnimations(int shuffle)
{
    // With a shuffle started under number 4 and the round then cleared, the count is 5 and this
    // action stops here.
    if (shuffle != _shuffleCount)
        return;
    try {
        if (LevelPopupTextPresenter* popups = Popups())
            popups->ShowReshuffle();
        if (Match3Scene* scene = Match3Scene::Instance())
            scene->PlayLevelClip(SHUFFLE_CLIP, 1.0f, false, Core::AudioController::EType::Sound);
        TilesView* tiles = TilesView::Instance();
        if (!tiles)
            return;
        // A tile that has gone or has no view is left out; its partner still plays its own half.
        for (const auto& [ref, settings] : _animSettingsByTile) {
            const Match3::Tile* tile = ref.Get();
            TileView* view = tile ? tiles->GetTileViewByModel(*tile) : nullptr;
            if (view)
                PlayTileViewShuffle(*view, settings.swapCell, tile->NearestGridCell(), ANIM_TIME, settings.delay);
        }
    } catch (const std::exception&) {
        throw Match3Core::M3Exception(*this, "Shuffle StartAnimations error!");
    }
}

// Half of the duration goes to the move out and half to the move back. The tile ends on
// currentCell, its own: targetCell only gives the direction, as the model's tiles don't trade
// cells here.
void ShuffleMechView::PlayTileViewShuffle(TileView& tileView, Match3Core::GridCell targetCell,
                                          Match3Core::GridCell currentCell, float duration, float delay)
{
    M3TimeLineScheduler* timeline = M3TimeLineScheduler::Instance();
    if (!timeline)
        return;
    // Held by both callbacks, as the view alone can't tell whether it still shows the same tile.
    const Match3Core::M3PooledRef<Match3::Tile> tile(tileView.BaseTile());
    TileView* view = &tileView;
    timeline->AddAction(delay, [view, tile, targetCell, currentCell, duration] {
        // The tile left the board meanwhile: its view is another tile's now.
        if (!tile || view->BaseTile() != tile.Get())
            return;
        try {
            if (targetCell != currentCell)
                TweenM3Animations::DoTweenMoveToHalfCellDistance(*view->Display(), targetCell, duration * 0.5f, 0.0f,
                                                                 nullptr);
            view->ShowShuffleOut([view, tile, targetCell, currentCell, duration] {
                // Checked again, because the tile may also leave while it fades out.
                if (!tile || view->BaseTile() != tile.Get())
                    return;
                // The colour changes between the fade out and the fade in, so the swap isn't seen.
                AsColored(*view).UpdateContentColor();
                if (targetCell != currentCell)
                    TweenM3Animations::DoTweenMoveToCell(*view->Display(), currentCell, duration * 0.5f, nullptr);
                view->ShowShuffleIn();
            });
        } catch (const std::bad_cast&) {
            // Passed on as it is; bad_cast is itself a std::exception and would otherwise be
            // wrapped by the handler below.
            throw;
        } catch (const std::exception& e) {
            throw Match3Core::M3Exception("ShuffleMechView", std::string("PerformShuffleOut error! ") + e.what());
        }
    });
}

void ShuffleMechView::OnShuffleFinished()
{
    if (LevelPopupTextPresenter* popups = Popups())
        popups->HideAll();
    _popupShown = false;
    try {
        TilesView* tiles = TilesView::Instance();
        // Goes through all tiles of the shuffle rather than the pairings, and looks the views up
        // afresh, as a tile may have left since the start.
        for (const auto& ref : _tiles) {
            const Match3::Tile* tile = ref.Get();
            TileView* view = tile && tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
            if (!view)
                continue;
            // Ends the shuffle animation first, then sets place and opacity, so that these have
            // the last word.
            AsColored(*view).ForceShuffleComplete();
            // Whatever its half-move or fade was doing: at rest on its cell.
            const Match3Core::GridCell pos = tile->NearestGridCell();
            view->Move(Match3Core::GridPoint(static_cast<float>(pos.row), static_cast<float>(pos.col)));
            view->AlphaUtil().SetAlpha(1.0f);
        }
    } catch (const std::exception&) {
        throw Match3Core::M3Exception(*this, "OnShuffleFinished error!");
    }
}

} // namespace Norvellan::Game
