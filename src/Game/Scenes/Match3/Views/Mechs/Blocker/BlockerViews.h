#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Tween/Sequence.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class BoardCell;
class Goal;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;
class TileViewPulsator;

// What the views of the single-cell blockers share: each blocker on the board
// is one view object keyed by its model, moved by conveyors and wobbled by
// the light wave's pushes.
namespace BlockerViews {

constexpr int TAP_EFFECT_ORDER = 20;

Engine::Vector3 CellCentre(Match3Core::GridCell pos);
// A one-shot effect at the cell's centre, released after its lifetime.
void PlayBurstAt(M3GfxAnimation* burst, Match3Core::GridCell pos, float delay = 0.0f);
// A layer of the board: fig1 and fig2 hold the blockers, front the chains.
Engine::Transform* Fig1Layer();
Engine::Transform* Fig2Layer();
Engine::Transform* FrontLayer();
Engine::Transform* ExplosionFrontLayer();

// The element's block once the round has loaded it; none before, and
// without the art kit (the round host).
template <typename TBlock>
TBlock* LoadedBlock(std::unique_ptr<TBlock> MechsGfx::*field)
{
    M3Gfx* gfx = M3Gfx::Instance();
    TBlock* block = gfx ? (gfx->mechs().*field).get() : nullptr;
    return block && block->IsInitialized() ? block : nullptr;
}

} // namespace BlockerViews

// A board object a conveyor carries.
class IBlockerConveyorRider {
public:
    virtual ~IBlockerConveyorRider() = default;
    virtual void MoveToPos(Match3Core::GridCell newPos, float duration) = 0;
    virtual void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                        const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                        float duration) = 0;
    // currentPos: the cell the push reached.
    virtual void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) = 0;
};

// The belt step a pooled object is on. It must end before the object goes
// back to its pool: a move left running would carry whoever takes it next.
class BeltStep {
public:
    BeltStep() = default;
    BeltStep(const BeltStep&) = delete;
    BeltStep& operator=(const BeltStep&) = delete;
    ~BeltStep() { Stop(); }

    void ToCell(Engine::Transform& target, Match3Core::GridCell newPos, float duration);
    void BetweenConveyorEdges(Engine::Transform& target, Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                              const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir, float duration);
    // The object lands in the step's cell.
    void Finish();
    // The object stays where the step has brought it.
    void Stop();

private:
    Engine::SequencePtr _move;
};

// One pooled animated object at its cell's centre with a pulsator that the
// juggler steps while the view holds it.
class BlockerObjectView {
public:
    BlockerObjectView(M3GfxAnimation& element, Match3Core::GridCell pos);
    ~BlockerObjectView();
    BlockerObjectView(const BlockerObjectView&) = delete;
    BlockerObjectView& operator=(const BlockerObjectView&) = delete;

    // None once handed over or disposed.
    M3GfxAnimation* Element() const { return _element; }
    const TileViewPulsator* Pulsator() const { return _pulsator.get(); }

    void MoveToPos(Match3Core::GridCell newPos, float duration);
    // The slide along the belt; true while the element is still held.
    bool MoveBetweenConveyorEdges(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                  const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                  float duration);
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell restPos);
    // The element leaves the view for the tile layer, plays the state once
    // there and goes back to its pool.
    void PlayLastOnTileLayer(const std::string& stateName, float crossfadeDuration = 0.0f);
    // The same where the element stands.
    void PlayLastInPlace(const std::string& stateName, float crossfadeDuration = 0.0f);
    // Another object stands in the element's place (none: the view shows
    // nothing more); the pulsator follows it. The old one is not released.
    void ReplaceElement(M3GfxAnimation* element);
    void Dispose();

private:
    M3GfxAnimation* _element;
    BeltStep _beltStep;
    std::unique_ptr<TileViewPulsator> _pulsator;
    bool _inJuggler = false;
};

// A blocker drawn as one pooled object that conveyors carry from cell to cell.
class SingleObjectBlockerView : public IBlockerConveyorRider {
public:
    void MoveToPos(Match3Core::GridCell newPos, float duration) override;
    void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                float duration) final;
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) override;
    void Dispose() { _object.reset(); }

    M3GfxAnimation* Element() const { return _object ? _object->Element() : nullptr; }
    const TileViewPulsator* Pulsator() const { return _object ? _object->Pulsator() : nullptr; }

    // Set at creation and when a conveyor move starts.
    Match3Core::GridCell pos;

protected:
    SingleObjectBlockerView(M3GfxAnimation& element, Match3Core::GridCell pos) : pos(pos)
    {
        _object.emplace(element, pos);
    }
    ~SingleObjectBlockerView() override = default;
    // The ride has started with the element still held.
    virtual void OnConveyorRide(M3GfxAnimation& element) = 0;
    void PlayLastOnTileLayer(const std::string& stateName, float crossfadeDuration = 0.0f)
    {
        if (_object)
            _object->PlayLastOnTileLayer(stateName, crossfadeDuration);
    }
    void PlayLastInPlace(const std::string& stateName)
    {
        if (_object)
            _object->PlayLastInPlace(stateName);
    }

private:
    std::optional<BlockerObjectView> _object;
};

// A blocker's views by model object, in load order.
template <typename TModel, typename TView>
class BlockerViewMap {
public:
    using Entry = std::pair<const TModel*, std::unique_ptr<TView>>;

    TView* Find(const TModel* model) const
    {
        const auto it = FindEntry(model);
        return it == _entries.end() ? nullptr : it->second.get();
    }
    template <typename F>
    TView* FindIf(F&& predicate) const
    {
        for (const Entry& entry : _entries)
            if (predicate(*entry.first, *entry.second))
                return entry.second.get();
        return nullptr;
    }
    void Add(const TModel* model, std::unique_ptr<TView> view) { _entries.emplace_back(model, std::move(view)); }
    std::unique_ptr<TView> Take(const TModel* model)
    {
        auto it = FindEntry(model);
        if (it == _entries.end())
            return nullptr;
        std::unique_ptr<TView> view = std::move(it->second);
        _entries.erase(it);
        return view;
    }
    void Clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::vector<Entry>& Entries() { return _entries; }

private:
    auto FindEntry(const TModel* model) const
    {
        return std::find_if(_entries.begin(), _entries.end(), [model](const Entry& e) { return e.first == model; });
    }
    auto FindEntry(const TModel* model)
    {
        return std::find_if(_entries.begin(), _entries.end(), [model](const Entry& e) { return e.first == model; });
    }

    std::vector<Entry> _entries;
};

// The mech view of a blocker: its mech's listener from load to clear, the
// conveyor's moves and pushes passed to the object standing on the cell,
// and a goal panel picture without pivot correction.
template <typename TMech, typename TListener>
class BlockerMechView : public MechViewOf<TMech>,
                        public TListener,
                        public IConveyorMovableMechView,
                        public virtual IGoalAffectMechView {
public:
    void TryMoveElementBetweenAdjacentCells(const Match3::BoardCell& fromCell,
                                            const Match3::BoardCell& toCell) override
    {
        if (IBlockerConveyorRider* rider = RiderAtCell(fromCell))
            rider->MoveToPos(PosOf(toCell), MoveDuration());
    }
    void TryMoveElementFromEdgeToEdge(const Match3::BoardCell& fromCell, const Match3::BoardCell& toCell,
                                      const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir) override
    {
        if (IBlockerConveyorRider* rider = RiderAtCell(fromCell))
            rider->MoveToPosWithDirection(PosOf(fromCell), PosOf(toCell), fromDir, toDir, MoveDuration());
    }
    void TryAddImpulseAtCell(const Match3::BoardCell& cell, float impulseVelX, float impulseVelY) override
    {
        if (IBlockerConveyorRider* rider = RiderAtCell(cell))
            rider->AddImpulse(impulseVelX, impulseVelY, PosOf(cell));
    }
    void OnAllMovingDone() override {}
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

protected:
    // The object of this blocker standing on the cell; none when there is none.
    virtual IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) = 0;
    void Listen() { _subscription = this->_mech->listeners.Subscribe(*this); }
    void StopListening() { _subscription.Reset(); }

private:
    static Match3Core::GridCell PosOf(const Match3::BoardCell& cell);
    static float MoveDuration();

    Engine::EventSubscription _subscription;
};

// A blocker whose objects fly pictures of their own to the goal panel (the
// element it passes names the picture): no effect or shadow travels along,
// no tile of it flies, and its objects answer taps at the blockers' order.
template <typename TMech, typename TListener>
class BlockerGoalFlyMechView : public BlockerMechView<TMech, TListener>,
                               public ISpriteGoalFlyView,
                               public ITappedMechView {
public:
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
};

namespace BlockerViews {
Match3Core::GridCell PosOf(const Match3::BoardCell& cell);
float ConveyorMoveDuration();
} // namespace BlockerViews

template <typename TMech, typename TListener>
Match3Core::GridCell BlockerMechView<TMech, TListener>::PosOf(const Match3::BoardCell& cell)
{
    return BlockerViews::PosOf(cell);
}

template <typename TMech, typename TListener>
float BlockerMechView<TMech, TListener>::MoveDuration()
{
    return BlockerViews::ConveyorMoveDuration();
}

} // namespace Norvellan::Game
