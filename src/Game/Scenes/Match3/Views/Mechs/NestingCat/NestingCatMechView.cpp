/*
 * Turns the nesting cat model's birth events into calls on tile views and picks the sprites the
 * goal displays need. Both birth events look up the newborn's tile view and do nothing when it has
 * none. The sprites come from the scene's art block through NestingCatGfxOfScene, which gives null
 * until that block is initialized, so both sprite getters handle a missing block.
 */
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechView.h"

#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatTileView.h"

namespace Norvellan::Game {

namespace {
const NestingCatMechGfx* NestingCatGfxOfScene()
{
    const NestingCatMechGfx* block = TileElementViews::SceneBlock<&MechsGfx::nestingCat>();
    return block && block->IsInitialized() ? block : nullptr;
}
} // namespace

void NestingCatMechView::OnNestingCatBirth(Match3::NestingCatTile&, Match3::NestingCatTile& newCat)
{
    // The old cat's view already went with it, opening in the tile layer.
    if (NestingCatTileView* view = TileElementViews::FindTileViewOf<NestingCatTileView>(newCat))
        view->ShowBirth();
}

void NestingCatMechView::OnNestingCatBirthFinished(Match3::NestingCatTile& bornCat)
{
    if (NestingCatTileView* view = TileElementViews::FindTileViewOf<NestingCatTileView>(bornCat))
        view->ShowIdle();
}

std::shared_ptr<const Engine::Sprite> NestingCatMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const NestingCatMechGfx* gfx = NestingCatGfxOfScene();
    const auto* cat = element.As<Match3::NestingCatTile>();
    // An element that isn't a nesting cat names no colour, so the cat of colour 1 stands for it.
    return gfx ? gfx->CatSprite(cat ? cat->ColorId() : 1) : nullptr;
}

const Match3::Goal* NestingCatMechView::FindGoalForTileFly(const Match3::Tile& tile) const
{
    const auto* cat = dynamic_cast<const Match3::NestingCatTile*>(&tile);
    // A tile of another type fails the cast and gets null too, so the base lookup sees just cats
    // of the last order.
    return cat && cat->HasLastOrder() ? TileElementGoalMechView::FindGoalForTileFly(tile) : nullptr;
}

std::shared_ptr<const Engine::Sprite> NestingCatMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const NestingCatMechGfx* gfx = NestingCatGfxOfScene();
    return TileElementViews::MainUiSprite("nestingCat.png", gfx ? gfx->CatSprite(1) : nullptr);
}

} // namespace Norvellan::Game
