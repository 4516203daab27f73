#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"

#include <set>
#include <utility>

namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

// The view of one kind of combo, owned by the combo mech's view.
class ComboView {
public:
    virtual ~ComboView() = default;
    virtual void SetupCombo(const Match3::ComboMech& mech) = 0;
    // Listens to its combo from load to clear.
    virtual void Load() = 0;
    virtual void Clear() = 0;
    // As the tile-destroying views answer: (handled, takes the view).
    virtual std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) = 0;
};

template <typename TCombo>
using ComboListenerOf = typename decltype(TCombo::listeners)::Listener;

// A combo view bound to its combo object; the swapped tiles whose pictures it
// took leave the board without a blow of their own.
template <typename TCombo>
class ComboViewOf : public ComboView, public ComboListenerOf<TCombo> {
public:
    void SetupCombo(const Match3::ComboMech& mech) override { _combo = &mech.GetCombo<TCombo>(); }
    TCombo* Combo() const { return _combo; }
    void Load() override { _subscription = _combo->listeners.Subscribe(*this); }
    void Clear() override
    {
        _subscription.Reset();
        _tilesForDestroying.clear();
    }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override
    {
        return _tilesForDestroying.erase(&tile) > 0 ? std::pair{true, false} : std::pair{false, false};
    }
    bool IsDestroyingShownFor(const Match3::Tile& tile) const { return _tilesForDestroying.count(&tile) > 0; }

protected:
    std::set<const Match3::Tile*> _tilesForDestroying;

private:
    TCombo* _combo = nullptr;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
