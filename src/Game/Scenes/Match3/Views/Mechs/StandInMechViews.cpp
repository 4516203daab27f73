/*
 * Draws a mech's placeholder art as one tree of objects under a single root, with a sprite and a
 * level label for each matching layer of each board cell. Changes are not patched in: a request
 * puts the drawing on the juggler once, and its next update erases the whole tree and draws it
 * again from the current round. The root doubles as the sign that something is drawn, and without
 * it requests are ignored.
 */
#include "Game/Scenes/Match3/Views/Mechs/StandInMechViews.h"

#include "Engines/Match3/Models/CellLayerReport.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/PlaceholderTileArt.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Render/TextRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

namespace {

// The scene's layer, or the board root while the scene prefab is not loaded.
Engine::Transform* BoardLayer(Engine::Transform* Match3SceneReferences::BoardLayers::*layer)
{
    const Match3Scene* scene = Match3Scene::Instance();
    if (!scene)
        return nullptr;
    const Match3SceneReferences& references = scene->References();
    if (Engine::Transform* found = references.boardLayers.*layer)
        return found;
    // Null when the board is not set either, as when there is no scene.
    return references.board ? &references.board->GetTransform() : nullptr;
}

// The element's block, when the kit has one for it.
IPlaceholderArtBlock* ArtBlock(int mechId)
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().PlaceholderArt(mechId) : nullptr;
}

// A cell-sized sprite centred in the cell, named after its art.
Engine::GameObject* PlaceInCell(Engine::GameObject& root, const Match3::BoardCell& cell, const std::string& name,
                                std::shared_ptr<const Engine::Sprite> sprite, int sortingOrder)
{
    auto* object = Engine::GameObject::Create(name, &root.GetTransform());
    object->GetTransform().SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
    object->GetTransform().SetLocalScale({BoardView::CELL_SIZE, BoardView::CELL_SIZE, 1.0f});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(sortingOrder);
    return object;
}

Engine::GameObject* AddLabel(Engine::GameObject& art, const std::string& text)
{
    auto* label = Engine::GameObject::Create("label", &art.GetTransform());
    // Offset and size are in the art's own units and shrink with it: on tile art scaled to 0.8 of
    // a cell the label sits 0.24 of a cell below the middle.
    label->GetTransform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    auto* renderer = label->AddComponent<Engine::TextRenderer>();
    renderer->SetText(text);
    renderer->SetCharacterSize(0.3f);
    // Above the element sprites at 5 and the tile sprites at 3.
    renderer->SetSortingOrder(6);
    return label;
}

void DestroyRoot(Engine::GameObject*& root)
{
    // Taken by reference so that the owner's pointer is cleared together with the object.
    Engine::Object::Destroy(root);
    root = nullptr;
}

} // namespace

PlaceholderMechDrawing::~PlaceholderMechDrawing()
{
    // The objects belong to the scene, which may be gone already; only the
    // juggler must not keep calling.
    CancelRedraw();
}

void PlaceholderMechDrawing::Draw(const Match3Core::BaseMech& mech)
{
    // Borrowed, not owned: the mech must live until Erase, because a redraw reads it again. Draw
    // does not remove an earlier root, so UpdateM3 erases first.
    _mech = &mech;
    const std::string blockName(mech.Name());
    _root = Engine::GameObject::Create(blockName + " view", BoardLayer(&Match3SceneReferences::BoardLayers::front));
    const IPlaceholderArtBlock* art = ArtBlock(mech.Id());
    // An element without a block of its own: its sprite is looked up once.
    if (!art && !_ownSprite)
        if (const M3Gfx* gfx = M3Gfx::Instance())
            _ownSprite = gfx->GetSprite("element-" + blockName);
    const std::shared_ptr<const Engine::Sprite>& elementSprite = art ? art->ElementSprite() : _ownSprite;
    const Match3Scene* scene = Match3Scene::Instance();
    if (!scene)
        return;
    const Match3::LevelRound& round = const_cast<Match3Scene*>(scene)->LevelRound();
    const Match3::CellLayerReport report(round);
    std::vector<Match3::CellLayer> layers;
    for (const auto& row : Match3::CellLayerReport::BoardRows(round))
        for (const Match3::BoardCell* cell : row) {
            // A row can hold null where there is no cell.
            if (!cell)
                continue;
            report.Layers(*cell, layers);
            for (const Match3::CellLayer& layer : layers)
                if (layer.name == blockName)
                    AddLabel(*PlaceInCell(*_root, *cell, "element-" + blockName, elementSprite, 5),
                             std::to_string(layer.level));
            // Where the scene has no tile views, the element also shows its tiles.
            const auto* tile = cell->fixedTile;
            // The parent check leaves the tiles of other mechs to their own drawings.
            if (tile && tile->ParentMech() == &mech && !TilesView::Instance()) {
                const PlaceholderTileArt tileArt = PlaceholderTileArt::Of(*tile, _ownSprite);
                Engine::GameObject* object = PlaceInCell(*_root, *cell, tileArt.name, tileArt.sprite, 3);
                // Replaces the full cell scale set by PlaceInCell, so the tile is smaller than its
                // cell.
                object->GetTransform().SetLocalScale({0.8f * BoardView::CELL_SIZE, 0.8f * BoardView::CELL_SIZE, 1.0f});
                if (!tileArt.label.empty())
                    AddLabel(*object, tileArt.label);
            }
        }
}

void PlaceholderMechDrawing::RequestRedraw()
{
    M3Juggler* juggler = M3Juggler::Instance();
    // The pending flag keeps the drawing from being added twice. A request made before the first
    // draw or without an active juggler is dropped, not kept for later.
    if (_redrawPending || !_root || !juggler || !juggler->IsActive())
        return;
    juggler->Add(this);
    _redrawPending = true;
}

void PlaceholderMechDrawing::UpdateM3()
{
    // Copied first because Erase clears the member.
    const Match3Core::BaseMech* mech = _mech;
    // Also takes the drawing off the juggler and lowers the pending flag, so the next change can
    // ask for another redraw.
    Erase();
    if (mech)
        Draw(*mech);
}

void PlaceholderMechDrawing::CancelRedraw()
{
    if (!_redrawPending)
        return;
    _redrawPending = false;
    // The flag is lowered even when the juggler is gone or inactive and there is nothing to be
    // removed from.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
        juggler->Remove(this);
}

void PlaceholderMechDrawing::Erase()
{
    // Comes first, so that no pending update rebuilds what is being erased.
    CancelRedraw();
    if (_root)
        DestroyRoot(_root);
    _mech = nullptr;
}

void PlaceholderMechDrawing::BringToFront()
{
    if (_root)
        _root->GetTransform().SetAsLastSibling();
}

} // namespace Norvellan::Game
