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
#include "Engines/Match3/Models/Mechs/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The rules every single-cell blocker shares: its elements in their cells'
// SLOT, each stopping every hit on its cell before the tile; its goal (one
// per element, with level-exact progress when the goal asks for all of
// them); jets aimed at its visible elements; a robot or a page left behind
// removing an element whatever its level; parquet kept out of its cells; and
// elements riding the conveyor. A blocker says how a hit lowers it and what
// its removal frees.
template <class TElement, TElement* BoardCellSavedFields::*SLOT>
class CellBlockerMech : public Match3Core::BaseApiMech<MechApi>,
                        public ICellHitReactMech,
                        public IGoalProvideMech,
                        public IConveyorMovingReactMech,
                        public IRobotReactMech,
                        public IParquetPassageAffectMech,
                        public IHinderingMech {
public:
    using Elements = CellBlockerElements<TElement, SLOT>;
    using State = typename Elements::State;
    static constexpr int HIT_REACT_ORDER = -10;

    int Id() const override { return BaseMech::Id(); }
    const Match3Core::BaseMechDescriptor* Descriptor() const override { return BaseMech::Descriptor(); }
    std::string_view Name() const override { return BaseMech::Name(); }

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
    int TryPostLoad(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::TryPostLoad(level);
        _elements.SetUpAccurateProgress(MainGoal());
        return 0;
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
    // one only when the blocker senses weak hits.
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
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override
    {
        if (const TElement* element = GetElementAtCell(targetCell))
            marker.MarkHitCell(targetCell, element->Level());
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasElementAtCell(targetCell); }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return _goalPriority; }
    // False while an element would be left behind on the current page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override
    {
        return !_elements.HasElementLeftBehind(currentPageArea, nextPageArea);
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int /*goalSubId*/) override
    {
        return _elements.RoundGoalProgress(MainGoal());
    }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override
    {
        _elements.MarkVisibleElements(marker, *api, *this, true);
    }
    // The first level-1 element that nothing hides from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override
    {
        return _elements.FindFirstUnhiddenLevelOneCell(*api, *this);
    }

    // ---- IConveyorMovingReactMech ----
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override { return GetElementAtCell(cell); }
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override
    {
        _elements.FixForConveyor(elementsByNewCell, [this](TElement& element) { OnElementMoved(element); });
    }
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override { _elements.UnfixForConveyor(boardCell); }

    // ---- IRobotReactMech: a robot stepping in removes the element at once ----
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    bool ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        TElement* element = GetElementAtCell(toCell);
        if (!element)
            return false;
        DestroyElement(*element);
        return true;
    }

    // ---- IParquetPassageAffectMech ----
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasElementAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override
    {
        _elements.MarkVisibleElementAt(marker, *api, *this, targetCell);
    }

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        _elements.MarkVisibleElements(marker, *api, *this, false);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HasElementAtCell(cell); }

    bool HasElementAtCell(const BoardCell& cell) const { return GetElementAtCell(cell) != nullptr; }
    TElement* GetElementAtCell(const BoardCell& cell) const { return _elements.At(cell); }
    const std::vector<TElement*>& AllElements() const { return _elements.Elements(); }

protected:
    CellBlockerMech(int goalPriority, bool weakHitsCount) : _goalPriority(goalPriority), _weakHitsCount(weakHitsCount)
    {
    }

    virtual void ReactOnRealHit(BoardCell& cell, TElement& element) = 0;
    // Level - 1, one step of the level-exact progress; at 0 the element is
    // destroyed and a match is sought at the cell again. True while it stays.
    bool LowerElement(BoardCell& cell, TElement& element)
    {
        element.DecrementLevel();
        _elements.AddAccurateProgress(1);
        if (element.Level() >= 1)
            return true;
        DestroyElement(element);
        RecheckMatchAtCell(cell);
        return false;
    }
    // A hit at level 1 removes the element; above, it takes a level (one step
    // of the level-exact progress). True while it stays.
    bool DamageElement(TElement& element)
    {
        if (element.Level() < 2) {
            DestroyElement(element);
            return false;
        }
        element.DecrementLevel();
        _elements.AddAccurateProgress(1);
        return true;
    }
    void RecheckMatchAtCell(BoardCell& cell)
    {
        if (_matchMech)
            _matchMech->RecheckMatchAtCell(cell);
    }

    // Off the board whatever its level: counted for the goal, with its
    // remaining levels added to the level-exact progress.
    virtual void DestroyElement(TElement& element) = 0;
    virtual void OnElementMoved(TElement& element) = 0;

    // A removed element counts once for the goal; the level-exact progress
    // gains the levels it still had.
    void CountRemoved(const TElement& element)
    {
        if (_goalMech)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
        _elements.AddAccurateProgress(element.Level());
    }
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
