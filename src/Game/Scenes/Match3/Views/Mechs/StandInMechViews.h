#pragma once

#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/ILevelledTileMechListener.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Norvellan::Game {

// Placeholder art for the mech views still to be written: what they show
// until each element's own view replaces the body of its class.

// An element's block sprite ("element-" and its block name) on every cell
// whose layer report names the element, labelled with the layer's level, and
// the element's own fixed tiles until the tile views exist. A redraw asked
// for while the juggler runs happens in its next pass, once however many
// changes the mech reports in a frame, and never inside the engine's step.
class PlaceholderMechDrawing final : private IM3Updatable {
public:
    PlaceholderMechDrawing() = default;
    PlaceholderMechDrawing(const PlaceholderMechDrawing&) = delete;
    PlaceholderMechDrawing& operator=(const PlaceholderMechDrawing&) = delete;
    ~PlaceholderMechDrawing() override;

    void Draw(const Match3Core::BaseMech& mech);
    void RequestRedraw();
    // Also drops a pending redraw.
    void Erase();
    // Post-loading brings the art to the front of its layer.
    void BringToFront();
    // The objects of the last draw; null while erased.
    Engine::GameObject* Root() const { return _root; }
    bool IsRedrawPending() const { return _redrawPending; }

private:
    void UpdateM3() override;
    void CancelRedraw();

    const Match3Core::BaseMech* _mech = nullptr;
    Engine::GameObject* _root = nullptr;
    bool _redrawPending = false;
    // The sprite of an element the kit has no block for.
    std::shared_ptr<const Engine::Sprite> _ownSprite;
};

// The stand-in view of a TMech; TMech stays BaseMech while the element's
// mech class is still to be built.
template <typename TMech>
class PlaceholderMechViewOf : public MechViewOf<TMech> {
public:
    Engine::GameObject* Root() const { return _drawing.Root(); }
    bool IsRedrawPending() const { return _drawing.IsRedrawPending(); }

protected:
    void PerformLoad() override { _drawing.Draw(*this->_mech); }
    void PerformPostLoad() override { _drawing.BringToFront(); }
    void PerformClear() override { _drawing.Erase(); }
    // The mech reported a visible change.
    void Redraw() { _drawing.RequestRedraw(); }

private:
    PlaceholderMechDrawing _drawing;
};

template <typename TMech>
using MechListenerOf = typename decltype(TMech::listeners)::Listener;

// A stand-in that listens to its mech from load to clear.
template <typename TMech>
class ListeningPlaceholderMechView : public PlaceholderMechViewOf<TMech>, public MechListenerOf<TMech> {
protected:
    void PerformLoad() override
    {
        PlaceholderMechViewOf<TMech>::PerformLoad();
        _subscription = this->_mech->listeners.Subscribe(*this);
    }
    void PerformClear() override
    {
        _subscription.Reset();
        PlaceholderMechViewOf<TMech>::PerformClear();
    }

private:
    Engine::EventSubscription _subscription;
};

// Core and tile views.

// Multi-cell object views.

// Elements the engine has and the scene had no view for.

} // namespace Norvellan::Game
