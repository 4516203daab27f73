/*
 * Connects the lollipop mech's model to what is drawn. While loaded it listens to the mech and
 * forwards the start of a colouring to the view of that tile, and it picks the sprite for a
 * lollipop goal element from the tile's state.
 */
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechView.h"

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

namespace Norvellan::Game {

namespace {
// Null until the art block exists and is initialized, which gives callers a single check before
// they read its sprites.
const LollipopMechGfx* LollipopGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx && gfx->mechs().lollipop && gfx->mechs().lollipop->IsInitialized() ? gfx->mechs().lollipop.get()
                                                                                  : nullptr;
}
} // namespace

void LollipopMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
}

void LollipopMechView::PerformClear()
{
    // Ends the listening begun in PerformLoad, so the mech does not call a cleared view.
    _subscription.Reset();
}

void LollipopMechView::OnLollipopColorizationStarted(Match3::LollipopTile& lollipop)
{
    const TilesView* tiles = TilesView::Instance();
    // dynamic_cast of null yields null, so a missing TilesView, a tile without a view and a view
    // of another type all end in doing nothing.
    if (auto* view = dynamic_cast<LollipopTileView*>(tiles ? tiles->GetTileViewByModel(lollipop) : nullptr))
        view->OnColorizationStarted();
}

std::shared_ptr<const Engine::Sprite> LollipopMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const auto* lollipop = element.As<Match3::LollipopTile>();
    const LollipopMechGfx* gfx = LollipopGfx();
    if (!lollipop || !gfx)
        return nullptr;
    switch (lollipop->state) {
    case Match3::LollipopTile::State::NotColorized:
        return gfx->NotColorizedLollipopSprite;
    case Match3::LollipopTile::State::Colorizing:
        // During a colouring the sprite already shows the target colour; ColorId() is consulted
        // only in the Colorized state.
        return gfx->LollipopColorSprites[lollipop->targetColorId];
    case Match3::LollipopTile::State::Colorized:
        return gfx->LollipopColorSprites[lollipop->ColorId()];
    }
    return nullptr;
}

std::shared_ptr<const Engine::Sprite> LollipopMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return ElementViewKit::PanelSprite("lollipop.png");
}

Engine::Color LollipopMechView::GetFxColorByTile(const Match3::Tile&) const
{
    return {0.851f, 0.851f, 0.851f, 1.0f};
}

} // namespace Norvellan::Game
