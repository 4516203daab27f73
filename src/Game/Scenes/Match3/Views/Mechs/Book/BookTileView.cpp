/*
 * Borrows a coloured book picture from the pool while the tile is shown, and gives it back on
 * clear unless a flight has taken it.
 */
#include "Game/Scenes/Match3/Views/Mechs/Book/BookTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

void BookTileView::PerformLoad()
{
    // Without scene art the image stays null, which the other methods accept.
    if (BookMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::book>())
        _image = gfx->GetElement(Tile()->ColorId(), ContentDisplay());
}

void BookTileView::PerformClear()
{
    if (M3GfxImage* image = std::exchange(_image, nullptr))
        image->Release();
}

void BookTileView::UpdateContentColor()
{
    // The old picture must go back first, as PerformLoad overwrites the pointer and it would never
    // be released.
    PerformClear();
    PerformLoad();
    ShowIdle();
}

M3GfxImage* BookTileView::DisconnectAndGetView()
{
    // Emptying the pointer passes on the duty to release.
    return std::exchange(_image, nullptr);
}

std::vector<Engine::SpriteRenderer*> BookTileView::EnumerateCurrentContentSpriteRenderers() const
{
    auto* renderer = _image ? _image->Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    return renderer ? std::vector<Engine::SpriteRenderer*>{renderer} : std::vector<Engine::SpriteRenderer*>{};
}

} // namespace Norvellan::Game
