/*
 * Keeps a GiftView for each gift, keyed by its cell, and turns the model's level, destroy and move
 * events into view changes, frozen tiles and flying flowers. Views are made in PerformLoad, get
 * new keys after moves, and leave the map when their gift is destroyed. Freezing goes through
 * TilesView and does not depend on a gift view being there.
 */
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

namespace Norvellan::Game {

namespace {
GiftMechGfx* GiftGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::gift);
}

// At this level and below the gift holds the tile in its cell still.
constexpr int GiftFreezeLevel = 2;
} // namespace

void GiftMechView::PerformLoad()
{
    // Without the art no views are made, but the listening still starts, so tiles are frozen and
    // released all the same.
    if (GiftMechGfx* gfx = GiftGfx())
        for (const Match3::Gift* gift : _mech->Gifts())
            _giftViewsByCell.Add(gift->cell,
                                 std::make_unique<GiftView>(*gfx, gift->pos, BlockerViews::Fig1Layer(), *gift));
    Listen();
}

void GiftMechView::PerformPostLoad()
{
    TilesView* tiles = TilesView::Instance();
    if (!tiles)
        return;
    // A gift that starts at level 2 or 1 will not report a change to 2, so its tile has to be
    // frozen here.
    for (const Match3::Gift* gift : _mech->Gifts())
        if (gift->level <= GiftFreezeLevel)
            tiles->FreezeTileInCell(*gift->cell);
}

void GiftMechView::PerformClear()
{
    StopListening();
    for (auto& entry : _giftViewsByCell.Entries())
        entry.second->Dispose();
    _giftViewsByCell.Clear();
}

void GiftMechView::OnGiftLevelChanged(Match3::BoardCell& giftCell, int giftLevel)
{
    if (GiftView* view = FindElementViewByCell(giftCell))
        view->SetLevel(giftLevel);
    // Equal, not at most: going from 3 to 2 freezes the tile, and going from 2 to 1 finds it
    // already frozen.
    if (giftLevel == GiftFreezeLevel)
        if (TilesView* tiles = TilesView::Instance())
            tiles->FreezeTileInCell(giftCell);
}

void GiftMechView::OnGiftDestroyed(Match3::BoardCell& giftCell, bool hasFlower)
{
    // Comes before the view lookup, so the tile is released even when the gift has no view.
    if (TilesView* tiles = TilesView::Instance())
        tiles->UnfreezeTileInCell(giftCell, false);
    // Take removes the view from the map and makes this call its owner; it is destroyed on return,
    // after Dispose.
    std::unique_ptr<GiftView> view = _giftViewsByCell.Take(&giftCell);
    if (!view)
        return;
    const Match3::Goal* goal = _mech->MainGoal();
    if (goal && !goal->IsComplete() && hasFlower)
        if (GoalMechView* goals = GoalMechView::CurrentInstance()) {
            // Read before PlayDestroy and Dispose, because Position gives the origin once the
            // element is gone.
            const Engine::Vector3 at = view->Position();
            goals->StartMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(giftCell));
        }
    view->PlayDestroy();
    view->Dispose();
}

// Pairs views with gifts by position, since the keys may still be the old cells; each view's pos
// must already be the new one. When two gifts swap cells, both entries briefly hold the same key,
// which does no harm as nothing is looked up by key inside the loop.
void GiftMechView::OnAllMovingDone()
{
    // A view whose cell holds no gift keeps its key.
    for (auto& entry : _giftViewsByCell.Entries())
        for (const Match3::Gift* gift : _mech->Gifts())
            if (gift->pos == entry.second->pos) {
                entry.first = gift->cell;
                break;
            }
}

bool GiftMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    if (!FindElementViewByCell(tapCell))
        return false;
    ElementViewKit::PlaySound(TAP_CLIP);
    return true;
}

std::shared_ptr<const Engine::Sprite> GiftMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const GiftMechGfx* gfx = GiftGfx();
    return gfx ? gfx->FlowerSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> GiftMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const GiftMechGfx* gfx = GiftGfx();
    return TileElementViews::MainUiSprite("flower.png", gfx ? gfx->FlowerSprite() : nullptr);
}

} // namespace Norvellan::Game
