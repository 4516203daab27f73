/*
 * Keeps one view per chain element and turns model events, falling tiles and taps into calls on
 * it. Loading registers this object in the scene state, creates the layer and then the element
 * views; clearing undoes all of that. Events that name an element look its view up directly, while
 * those that name a cell ask the mech for the element first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainElement.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
ChainMechGfx* ChainGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::chain);
}
} // namespace

ChainMechView::~ChainMechView()
{
    // The slot is emptied only if it still points here, so a view that has registered itself since
    // then keeps its place. PerformClear does the same.
    if (M3SceneState* state = M3SceneState::Instance(); state && state->chainMechView == this)
        state->chainMechView = nullptr;
}

ChainMechView* ChainMechView::ActiveInstance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->chainMechView : nullptr;
}

void ChainMechView::PerformLoad()
{
    if (M3SceneState* state = M3SceneState::Instance())
        state->chainMechView = this;
    ChainMechGfx* gfx = ChainGfx();
    // Without the art the view still listens, but it has no element views, so chain events find
    // nothing to show.
    if (!gfx) {
        Listen();
        return;
    }
    _layer = gfx->InstantiateLayer(BlockerViews::FrontLayer());
    Engine::GameObject& layer = _layer->GetGameObject();
    // A layer object with too few children still works: with one child the second chain goes
    // straight into the root layer, with none both do.
    layer1 = layer.ChildCount() > 0 ? &layer.GetChildAt(0)->GetTransform() : _layer;
    layer2 = layer.ChildCount() > 1 ? &layer.GetChildAt(1)->GetTransform() : _layer;
    Listen();
    for (const Match3::ChainElement* element : _mech->AllElements())
        _elementViewsByModel.Add(element, std::make_unique<ChainElementView>(*gfx, *element, layer1, layer2));
}

void ChainMechView::PerformClear()
{
    // The views give their objects back while the layer those were placed in still exists; the
    // layer is destroyed only further down.
    for (auto& entry : _elementViewsByModel.Entries())
        entry.second->Dispose();
    _elementViewsByModel.Clear();
    StopListening();
    if (_layer)
        Engine::Object::Destroy(&_layer->GetGameObject());
    _layer = nullptr;
    layer1 = nullptr;
    layer2 = nullptr;
    if (M3SceneState* state = M3SceneState::Instance(); state && state->chainMechView == this)
        state->chainMechView = nullptr;
}

ChainElementView* ChainMechView::ViewAtCell(const Match3::BoardCell& cell) const
{
    const Match3::ChainElement* element = _mech->GetElementAtCell(cell);
    return element ? _elementViewsByModel.Find(element) : nullptr;
}

void ChainMechView::OnChainElementLevelChanged(Match3::ChainElement& element)
{
    if (ChainElementView* view = _elementViewsByModel.Find(&element))
        view->ShowLevelDown();
}

void ChainMechView::OnChainElementDestroyed(Match3::ChainElement& element)
{
    if (ChainElementView* view = _elementViewsByModel.Find(&element))
        view->ShowDestroy();
}

void ChainMechView::ShakeAt(const Match3::BoardCell* cell)
{
    if (!cell)
        return;
    if (ChainElementView* view = ViewAtCell(*cell))
        view->ShowTapEffect();
}

void ChainMechView::OnGravityProcessFinished(const Match3::GravityMoveProcess& process)
{
    // The end of the fall counts here, so the chain shakes in the destination cell. A process
    // without one shakes nothing.
    ShakeAt(process.destCell ? process.destCell->boardCell : nullptr);
}

void ChainMechView::OnGravityProcessProlonged(const Match3::GravityMoveProcess& process)
{
    // The tile falls on, so the cell it has just reached is the start of its next leg: fromCell,
    // not destCell.
    ShakeAt(process.fromCell ? process.fromCell->boardCell : nullptr);
}

bool ChainMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    ChainElementView* view = ViewAtCell(tapCell);
    if (!view)
        return false;
    view->ShowTapEffect();
    // True means that a view was found for the cell. It does not tell whether a chain really
    // shook, since broken ones ignore the call.
    return true;
}

std::shared_ptr<const Engine::Sprite> ChainMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return TileElementViews::MainUiSprite("chain.png", ElementViewKit::PanelSprite("chain"));
}

} // namespace Norvellan::Game
