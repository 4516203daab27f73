#include "Game/Scenes/Match3/Views/Tiles/StandInTileViews.h"

#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/PlaceholderTileArt.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// As large as the stand-in mech views draw tiles, over the cells and below
// the element art.
constexpr float TILE_SCALE = 0.8f * BoardView::CELL_SIZE;
constexpr int TILE_SORTING_ORDER = 3;
} // namespace

void PlaceholderTileDrawing::Draw(TileView& view)
{
    const PlaceholderTileArt art = PlaceholderTileArt::Of(*view.BaseTile());
    if (!_renderer) {
        // The content template's tile image when there is one.
        _renderer = view.ContentDisplay()->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
        if (!_renderer)
            _renderer = Engine::GameObject::Create(art.name, view.ContentDisplay())->AddComponent<Engine::SpriteRenderer>();
        _renderer->GetTransform().SetLocalScale({TILE_SCALE, TILE_SCALE, 1.0f});
        _renderer->SetSortingOrder(TILE_SORTING_ORDER);
    }
    _renderer->GetGameObject().SetName(art.name);
    _renderer->SetSprite(art.sprite);
}

void PlaceholderTileDrawing::Erase()
{
    if (_renderer)
        _renderer->SetSprite(nullptr);
}

} // namespace Norvellan::Game
