#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElements.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// What every element standing one to a cell's SLOT shares (the single-cell
// blockers, cameras): its idx-keyed elements loaded from a
// CellBlockerLevelMech, their snapshot, each stopping every hit on its cell
// before the tile, one goal of the element, and elements riding the
// conveyor. The element kind says what a real hit does, how jets aim at it
// and when a page may be left.
template <class TElement, TElement* BoardCellSavedFields::*SLOT>
class CellSlotElementMech : public Match3Core::BaseApiMech<MechApi>,
                            public ICellHitReactMech,
                            public IGoalProvideMech,
                            public IConveyorMovingReactMech,
                            public IHinderingMech,
                            public ICellLayerReportMech {
public:
    using Elements = CellBlockerElements<TElement, SLOT>;
    using State = typename Elements::State;
    static constexpr int HIT_REACT_ORDER = -10;

    void Load(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        _goalMech = api->FindMech<GoalMech>();
        _hitMech = api->FindMech<HitMech>();
        _matchMech = api->FindMech<MatchMech>();
        _elements.Load(*api, *this, level.GetMech<CellBlockerLevelMech>(Id()).Elements,
                       [](int idx, BoardCell& cell, const CellBlockerLevelMech::Element& entry) {
                           return std::make_unique<TElement>(idx, cell, entry);
                       });
    }
    void Dispose() override
    {
        _elements.Clear();
        _goalMech = nullptr;
        _hitMech = nullptr;
        _matchMech = nullptr;
    }
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return _elements.CreateState(); }
    void SaveState(Match3Core::BaseMechState& state) override
    {
        _elements.SaveState(Match3Core::TypedState<State>(*this, state));
    }
    void LoadState(const Match3Core::BaseMechState& state) override
    {
        _elements.LoadState(Match3Core::TypedState<State>(*this, state), *this);
    }

    // ---- ICellHitReactMech ----
    // Stops every hit on the cell; a real one reaches the element, a weak
    // one only when the element senses weak hits.
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override
    {
        TElement* element = GetElementAtCell(targetCell);
        if (!element)
            return;
        hit.Stop();
        if (hit.IsHypo() || (hit.Strength() == HitStrength::Weak && !_weakHitsCount))
            return;
        ReactOnRealHit(targetCell, *element);
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasElementAtCell(targetCell); }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return _goalPriority; }
    // The level-exact progress when the element keeps one, else the goal's own.
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int /*goalSubId*/) override
    {
        return _elements.RoundGoalProgress(MainGoal());
    }

    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override
    {
        if (const TElement* element = cell.*SLOT)
            layers.push_back({Name(), CellLayerLevel(*element)});
    }

    // ---- IConveyorMovingReactMech ----
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override { return GetElementAtCell(cell); }
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override
    {
        _elements.FixForConveyor(elementsByNewCell, [this](TElement& element) { OnElementMoved(element); });
    }
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override { _elements.UnfixForConveyor(boardCell); }

    bool HasElementAtCell(const BoardCell& cell) const { return GetElementAtCell(cell) != nullptr; }
    TElement* GetElementAtCell(const BoardCell& cell) const { return _elements.At(cell); }
    const std::vector<TElement*>& AllElements() const { return _elements.Elements(); }

protected:
    CellSlotElementMech(int goalPriority, bool weakHitsCount)
        : _goalPriority(goalPriority), _weakHitsCount(weakHitsCount)
    {
    }

    virtual void ReactOnRealHit(BoardCell& cell, TElement& element) = 0;
    virtual void OnElementMoved(TElement& element) = 0;
    // The level the cell's report shows.
    virtual int CellLayerLevel(const TElement& element) const { return element.Level(); }

    Goal* MainGoal() const { return _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr; }

    Elements _elements;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    MatchMech* _matchMech = nullptr;

private:
    int _goalPriority;
    bool _weakHitsCount;
};

} // namespace Norvellan::Match3
