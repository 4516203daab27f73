/*
 * Keeps a looping mark on each receiver cell of a guided tile mech and answers what a goal flight
 * shows and which goal it serves. LoadReceivers fills the map of marks, and PostLoadReceivers then
 * walks it to move the covered ones away and to listen for hollows being removed. ClearReceivers
 * ends that listening, gives the marks back and forgets the mech.
 */
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

// Used both at load and when a hollow goes, so a mark returns to exactly the place it was first
// given.
void GuidedTileReceivers::PlaceMark(const Match3::BoardCell& cell, M3GfxAnimation& mark) const
{
    mark.Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, _looks.markDeltaRow, _looks.markDeltaCol, 0.0f));
}

void GuidedTileReceivers::LoadReceivers(const Match3::BaseGuidableTileMech& mech)
{
    // Stored before the art is looked up, so FindGoalForTileFly has its goal even when no marks
    // can be made.
    _guidedMech = &mech;
    GuidedTileMechGfx* gfx = GuidedTileGfxOf(_looks.mechId);
    if (!gfx)
        return;
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    for (const Match3::BoardCell* cell : mech.ReceiverCells()) {
        M3GfxAnimation* mark = gfx->GetReceiver(layers ? layers->front : nullptr);
        PlaceMark(*cell, *mark);
        mark->PlayLoop("idle", 1.0f, false, 0.0f);
        // The key is the cell's address, so later lookups must pass the same cell object, not a
        // copy.
        _receiverAnimsByCell.Set(cell, mark);
    }
}

void GuidedTileReceivers::PostLoadReceivers()
{
    // The hollow view registers itself in its own PerformLoad, so it is found here only once that
    // has run. Without one, no mark is hidden and nothing is subscribed.
    HollowMechView* hollow = HollowMechView::CurrentInstance();
    if (!hollow)
        return;
    // A covered mark stays in the map and keeps its loop; only its position changes, so uncovering
    // needs no new instance.
    for (auto& [cell, mark] : _receiverAnimsByCell)
        if (hollow->HasElementAtCell(*cell))
            mark->Display()->SetLocalPosition({HIDDEN_MARK_POSITION, HIDDEN_MARK_POSITION, HIDDEN_MARK_POSITION});
    _hollowSubscription
        = hollow->ElementRemoveEvent.Subscribe([this](Match3::BoardCell& cell) { OnHollowElementRemoved(cell); });
}

void GuidedTileReceivers::OnHollowElementRemoved(Match3::BoardCell& cell)
{
    // Most hollow cells need not be receivers: a cell without a mark finds null and is ignored.
    if (M3GfxAnimation* const* mark = _receiverAnimsByCell.Find(&cell))
        PlaceMark(cell, **mark);
}

void GuidedTileReceivers::ClearReceivers()
{
    // Ended first, so a removed hollow can no longer reach marks that are being released. The
    // handler also holds this object's pointer.
    _hollowSubscription.Reset();
    for (auto& [cell, mark] : _receiverAnimsByCell)
        mark->Release();
    _receiverAnimsByCell.Clear();
    _guidedMech = nullptr;
}

std::shared_ptr<const Engine::Sprite> GuidedTileReceivers::GetSpriteForGoalElement(const GoalElement& element) const
{
    const Match3::Tile* tile = element.Tile();
    if (!tile || !IsOwnTile(*tile))
        return nullptr;
    const TilesView* tiles = TilesView::Instance();
    const TileView* view = tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
    if (!view)
        return nullptr;
    // Taken from the tile's view as it stands, so the flight carries the look the tile has on the
    // board.
    const auto* renderer = view->Display()->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
    return renderer ? renderer->GetSprite() : nullptr;
}

M3GfxAnimation* GuidedTileReceivers::GetEffectForGoalElement(const GoalElement&, Engine::Transform* parentTransform) const
{
    GuidedTileMechGfx* gfx = GuidedTileGfxOf(_looks.mechId);
    return gfx ? gfx->GetGoalFx(parentTransform) : nullptr;
}

const Match3::Goal* GuidedTileReceivers::FindGoalForTileFly(const Match3::Tile&) const
{
    // The tile is not consulted: all tiles of this mech count towards its main goal. Null before
    // loading and after clearing.
    return _guidedMech ? _guidedMech->MainGoal() : nullptr;
}

std::shared_ptr<const Engine::Sprite> GuidedTileReceivers::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    // The goal panel draws from the board's package, which ships the icon.
    const M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->GetSprite(_looks.goalPanelSprite) : nullptr;
}

} // namespace Norvellan::Game
