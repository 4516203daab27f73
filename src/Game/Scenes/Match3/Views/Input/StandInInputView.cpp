/*
 * Turns pointer presses into board actions: a drag becomes a swap and a press released on the same
 * cell may trigger a booster. Update remembers the pressed cell and world point, and the later
 * frames of the gesture are measured against them. _gestureDone limits each press to one swap
 * attempt and keeps a drag from also counting as a tap. Both kinds of action go to the level round
 * through TryTriggerInputAction.
 */
#include "Game/Scenes/Match3/Views/Input/StandInInputView.h"

#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Input/Input.h"
#include "Scene/SceneCamera.h"

#include <cmath>
#include <memory>

namespace Norvellan::Game {

StandInInputView::StandInInputView(const Engine::Input& input, const Engine::SceneCamera& boardCamera,
                                   Engine::Vector2 screenSize)
    : _input(input), _boardCamera(boardCamera), _screenSize(screenSize)
{
}

Engine::Vector3 StandInInputView::ToWorld(Engine::Vector2 screen) const
{
    return _boardCamera.ScreenToWorldPoint(screen, _screenSize);
}

std::optional<Match3Core::GridCell> StandInInputView::CellAt(Engine::Vector2 screen) const
{
    const Engine::Vector3 world = ToWorld(screen);
    // Cell (0,0) covers x from 0 to one cell size and y from 0 down to minus one, hence the
    // negated y. Floor matters just outside the board: a fifth of a cell left of it gives column
    // -1, where a plain cast would give 0.
    const Match3Core::GridCell cell{static_cast<int>(std::floor(-world.y / BoardView::CELL_SIZE)),
                                    static_cast<int>(std::floor(world.x / BoardView::CELL_SIZE))};
    const LevelRoundView* view = LevelRoundView::Instance();
    if (!view || !view->GetBoardCell(cell))
        return std::nullopt;
    return cell;
}

Engine::Vector2 StandInInputView::ScreenPointOf(Match3Core::GridCell cell) const
{
    return _boardCamera.WorldToScreenPoint(BoardView::GetWorldPosition(cell, 0.5f, 0.5f), _screenSize);
}

void StandInInputView::Update()
{
    const Match3Scene* scene = Match3Scene::Instance();
    if (!scene || !scene->M3RoundInteractionsAllowed() || TileView::FloatingAnimCount() > 0) {
        // A pointer still held when interactions resume does nothing, as both gestures need a
        // _pressCell and only a new press sets one.
        _pressCell.reset();
        return;
    }
    const Engine::Vector2 position = _input.PointerPosition();
    if (_input.GetPointerDown()) {
        _pressCell = CellAt(position);
        _pressWorld = ToWorld(position);
        _gestureDone = false;
    }
    // The release frame is included, so a quick drag that first passes the threshold there still
    // swaps, and it does so before the tap is considered.
    if (_pressCell && !_gestureDone && (_input.GetPointer() || _input.GetPointerUp()))
        TrySwapTowards(position);
    if (_input.GetPointerUp()) {
        if (_pressCell && !_gestureDone)
            TryTap(position);
        _pressCell.reset();
    }
}

// The longer axis decides the direction, with a tie going to the horizontal. From (3,4), a drag of
// 0.2 cells right and 0.7 up targets (2,4), since up means a smaller row.
void StandInInputView::TrySwapTowards(Engine::Vector2 screen)
{
    const Engine::Vector3 delta = ToWorld(screen) - _pressWorld;
    if (std::max(std::fabs(delta.x), std::fabs(delta.y)) < BoardView::CELL_HALF_SIZE)
        return;
    Match3Core::GridCell target = *_pressCell;
    if (std::fabs(delta.x) >= std::fabs(delta.y))
        target.col += delta.x > 0.0f ? 1 : -1;
    else
        target.row += delta.y > 0.0f ? -1 : 1;
    // Set even if the target turns out not to be a board cell, so a drag off the edge uses up the
    // press.
    _gestureDone = true;
    const LevelRoundView* view = LevelRoundView::Instance();
    if (view && view->GetBoardCell(target))
        Match3Scene::Instance()->LevelRound().TryTriggerInputAction(
            std::make_shared<Match3::NearbyPosAction>(*_pressCell, target));
}

void StandInInputView::TryTap(Engine::Vector2 screen)
{
    // A short drag can cross into the next cell without reaching the swap threshold; it then
    // counts as neither swap nor tap. Equality also proves that LevelRoundView exists, because
    // CellAt returns no cell without it.
    if (CellAt(screen) != _pressCell)
        return;
    const Match3::BoardCell* cell = LevelRoundView::Instance()->GetBoardCell(*_pressCell);
    const Match3::Tile* tile = cell ? cell->fixedTile : nullptr;
    if (tile && dynamic_cast<const Match3::IBoostTileMech*>(tile->ParentMech()))
        Match3Scene::Instance()->LevelRound().TryTriggerInputAction(
            std::make_shared<Match3::BoostTileTriggerAction>(*_pressCell));
}

} // namespace Norvellan::Game
