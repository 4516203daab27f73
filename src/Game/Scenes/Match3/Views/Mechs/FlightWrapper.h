#pragma once

#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

// A flight's carrier: the flying object goes onto the explosion layer
// keeping its place on screen, into a new empty node "wrapper" at its
// position, which the flight then moves while the object moves inside it.
// The caller destroys the wrapper.
inline Engine::GameObject* WrapForFlight(Engine::Transform& object)
{
    if (const auto* layers = ElementViewKit::Layers())
        BoardView::TransferToExplosionLayer(object, layers->explosion.fig1);
    Engine::GameObject* wrapper = Engine::GameObject::Create("wrapper", object.Parent());
    wrapper->GetTransform().SetLocalPosition(object.LocalPosition());
    object.SetParent(&wrapper->GetTransform(), true);
    return wrapper;
}

} // namespace Norvellan::Game
