/*
 * Holds the opening shared by combos of two boosters. Start() takes both pictures off their tiles
 * and works out the swap direction and the blast's position; PlayMeet() then moves the pictures
 * together and releases them, and PlayBlast() plays a blast at the stored position. A caller that
 * does not use PlayMeet() has to release the pictures itself.
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMerge.h"

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
M3GfxAnimation* TakeComboPicture(const Match3::Tile* tile)
{
    auto* view = dynamic_cast<BoostTileView*>(BoosterFx::ViewOf(tile));
    return view ? view->DisconnectAndGetView() : nullptr;
}
} // namespace

ComboMerge ComboMerge::Start(Match3::Tile* fromTile, Match3::Tile* toTile,
                             std::set<const Match3::Tile*>& tilesForDestroying)
{
    TurnLevelLogHelper::OnComboDetected();
    // Marks the tiles for the calling view, which can then claim them when they are destroyed. The
    // set ignores a tile added twice.
    for (const Match3::Tile* tile : {fromTile, toTile})
        if (tile)
            tilesForDestroying.insert(tile);
    ComboMerge merge;
    merge.fromPicture = TakeComboPicture(fromTile);
    merge.toPicture = TakeComboPicture(toTile);
    if (merge.fromPicture) {
        if (BoardView* board = BoardView::Instance())
            board->TransferToTileLayer(*merge.fromPicture->Display());
        else
            BoardView::TransferToLayer(*merge.fromPicture->Display(), BoosterFx::TileLayer());
    }
    if (merge.toPicture && BoosterFx::HighFigLayer())
        merge.toPicture->Display()->SetParent(BoosterFx::HighFigLayer(), true);
    // A direction needs both ends; with a tile missing, the field keeps its initial value.
    if (fromTile && toTile)
        merge.direction = Match3Core::GridDir::FromTo(fromTile->NearestGridCell(), toTile->NearestGridCell());
    // The second picture's place is preferred, then the middle of its tile's nearest cell. With
    // neither, the position keeps its initial value.
    if (merge.toPicture)
        merge.blastWorldPosition = merge.toPicture->Display()->Position();
    else if (toTile)
        merge.blastWorldPosition = BoardView::GetWorldPosition(toTile->NearestGridCell(), 0.5f, 0.5f);
    return merge;
}

void ComboMerge::PlayBlast(M3GfxAnimation* blast, float zDegrees, float delay) const
{
    Engine::Transform& display = *blast->Display();
    display.SetPosition(blastWorldPosition);
    display.SetEulerAngles({0.0f, 0.0f, zDegrees});
    blast->PlayOnceAndRelease(delay);
}

// Gives the turn for a blast that follows the swap: 90 degrees for UP or DOWN, 0 for any other
// direction.
float ComboMerge::SwapAxisDegrees() const
{
    return direction == Match3Core::GridDir::UP || direction == Match3Core::GridDir::DOWN ? 90.0f : 0.0f;
}

void ComboMerge::PlayMeet()
{
    M3GfxAnimation* from = fromPicture;
    M3GfxAnimation* to = toPicture;
    // A single picture has no partner to meet, so it is released at once instead of being left on
    // the board.
    if (!from || !to) {
        for (M3GfxAnimation* picture : {from, to})
            if (picture)
                picture->Release();
        return;
    }
    // The callback copies the two pointers and not this, so the ComboMerge may go out of scope
    // while the animation runs.
    TweenM3Animations::DoCombo(*from->Display(), *to->Display(), direction, [from, to] {
        from->Release();
        to->Release();
    });
}

} // namespace Norvellan::Game
