#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Norvellan::Match3 {
class BoardCell;
class Tile;
} // namespace Norvellan::Match3
namespace Engine {
struct Color;
}

namespace Norvellan::Game {

class IMechView {
public:
    virtual ~IMechView() = default;
    virtual Match3Core::BaseMech* BaseMech() const = 0;
};

// Views that tint the effects of a tile they own.
class ITileFxColorProvideMechView : public virtual IMechView {
public:
    virtual Engine::Color GetFxColorByTile(const Match3::Tile& tile) const = 0;
};

// Views that may forbid tiles to move through a cell.
class ITileMobilityAffectMechView {
public:
    virtual ~ITileMobilityAffectMechView() = default;
    virtual bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const = 0;
};

// The view of one mech for the length of a round. The level round view
// calls SetMech (through the factory), Load, PostLoad and, at the end of the
// round, Dispose.
class MechView : public virtual IMechView {
public:
    ~MechView() override = default;

    Match3Core::BaseMech* BaseMech() const override { return _baseMech; }
    virtual void SetMech(Match3Core::BaseMech* mech) { _baseMech = mech; }
    virtual void Dispose() { _baseMech = nullptr; }

    void Load() { PerformLoad(); }
    void PostLoad() { PerformPostLoad(); }

protected:
    virtual void PerformLoad() = 0;
    virtual void PerformPostLoad() {}

private:
    Match3Core::BaseMech* _baseMech = nullptr;
};

// A mech view of one mech class: Dispose clears the view while its mech is
// still set, then forgets it. Views read their mech; only one that Acts (the
// player's input, whose taps become the round's input actions) may change it.
template <typename T, bool Acts = false>
class MechViewOf : public MechView {
    using Held = std::conditional_t<Acts, T, const T>;

public:
    // std::bad_cast for a mech that is not a T.
    void SetMech(Match3Core::BaseMech* mech) override
    {
        MechView::SetMech(mech);
        _mech = mech ? dynamic_cast<T*>(mech) : nullptr;
        if (mech && !_mech)
            throw std::bad_cast();
    }
    void Dispose() override
    {
        PerformClear();
        _mech = nullptr;
        MechView::Dispose();
    }

protected:
    virtual void PerformClear() = 0;
    Held* _mech = nullptr;
};

} // namespace Norvellan::Game
