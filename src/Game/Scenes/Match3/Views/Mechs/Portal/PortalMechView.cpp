/*
 * Places a pair of pooled gates for each portal in the model and looks them up again by board
 * edge. The model maps an edge to its portal, and the view's own map leads from the portal to its
 * two gates. Playing the passage animation touches both gates, while hiding or showing affects the
 * one on the given edge. Loading takes the gates from the pools and clearing returns them.
 */
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechGfx.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Each step of the direction's id turns the gate a quarter turn the negative way: id 0 leaves it
// at 0 degrees, id 1 gives -90 and id 3 gives -270.
void PlaceGate(M3GfxAnimation& gate, const Match3::PortalGatewayLayout& gateway)
{
    Engine::Transform& display = *gate.Display();
    display.SetLocalPosition(BoardView::GetLocalPosition(gateway.Edge(), 0.0f, 0.0f, 0.0f));
    display.SetLocalEulerAngles({0.0f, 0.0f, -90.0f * static_cast<float>(gateway.Dir.Id())});
}

void SetGateVisible(M3GfxAnimation* gate, bool visible)
{
    if (gate)
        gate->Display()->GetGameObject().SetActive(visible);
}
} // namespace

void PortalMechView::PerformLoad()
{
    M3Gfx* kit = M3Gfx::Instance();
    PortalMechGfx* gfx = kit ? kit->mechs().portal.get() : nullptr;
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    Engine::Transform* layer = layers ? layers->fig1 : nullptr;
    for (const Match3::PortalMech::Portal* portal : _mech->Portals()) {
        PortalPair pair;
        if (gfx) {
            pair.orangeGate = gfx->GetOrangePortal(layer);
            pair.blueGate = gfx->GetBluePortal(layer);
            PlaceGate(*pair.orangeGate, portal->Gateway1Layout);
            PlaceGate(*pair.blueGate, portal->Gateway2Layout);
        }
        // The pair is stored even without art, with both gates null, which is why the other
        // methods check each gate before using it.
        _viewsByPortal.Set(portal, pair);
    }
}

void PortalMechView::ShowPortalIn(const Match3Core::GridEdge& edge)
{
    const Match3::PortalMech::Portal* const* portal = _mech->portalsByEdge().Find(edge);
    if (!portal)
        throw std::out_of_range("no portal on the edge " + edge.ToString());
    const PortalPair* pair = _viewsByPortal.Find(*portal);
    if (!pair)
        return;
    if (pair->blueGate)
        pair->blueGate->PlayOnce("in", nullptr, 1.0f, 0.0f, 0.0f);
    if (pair->orangeGate)
        pair->orangeGate->PlayOnce("in", nullptr, 1.0f, 0.0f, 0.0f);
}

void PortalMechView::SetPortalEdgeVisible(const Match3Core::GridEdge& edge, bool value)
{
    const Match3::PortalMech::Portal* const* portal = _mech->portalsByEdge().Find(edge);
    // Unlike ShowPortalIn, an edge without a portal is ignored here rather than thrown on.
    if (!portal)
        return;
    const PortalPair* pair = _viewsByPortal.Find(*portal);
    if (!pair)
        return;
    // The map has already tied the edge to this portal, so an edge that is not the first gateway's
    // is taken as the second's, which carries the blue gate.
    SetGateVisible(edge == (*portal)->Gateway1Layout.Edge() ? pair->orangeGate : pair->blueGate, value);
}

void PortalMechView::PerformClear()
{
    for (auto& [portal, pair] : _viewsByPortal) {
        // A gate may have been hidden on its edge; it is made active again before it goes back, so
        // the pool does not receive a hidden instance.
        SetGateVisible(pair.orangeGate, true);
        SetGateVisible(pair.blueGate, true);
        if (pair.orangeGate)
            pair.orangeGate->Release();
        if (pair.blueGate)
            pair.blueGate->Release();
    }
    _viewsByPortal.Clear();
}

} // namespace Norvellan::Game
