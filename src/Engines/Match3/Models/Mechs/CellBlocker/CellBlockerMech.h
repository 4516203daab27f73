#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellSlotElementMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The rules every single-cell blocker shares beyond its cell slot: its goal
// with level-exact progress when the goal asks for all of them; jets aimed
// at its visible elements, each worth its level; a robot or a page left
// behind removing an element whatever its level; parquet kept out of its
// cells. A blocker says how a hit lowers it and what its removal frees.
template <class TElement, TElement* BoardCellSavedFields::*SLOT>
class CellBlockerMech : public CellSlotElementMech<TElement, SLOT>,
                        public IRobotReactMech,
                        public IParquetPassageAffectMech {
    using Base = CellSlotElementMech<TElement, SLOT>;

public:
    int TryPostLoad(Match3Core::BaseLevel& level) override
    {
        Base::TryPostLoad(level);
        this->_elements.SetUpAccurateProgress(MainGoal());
        return 0;
    }

    // ---- ICellHitReactMech ----
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override
    {
        if (const TElement* element = this->GetElementAtCell(targetCell))
            marker.MarkHitCell(targetCell, element->Level());
    }

    // ---- IGoalProvideMech ----
    // False while an element would be left behind on the current page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override
    {
        return !this->_elements.HasElementLeftBehind(currentPageArea, nextPageArea);
    }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override
    {
        this->_elements.MarkVisibleElements(marker, *this->api, *this, true);
    }
    // The first level-1 element that nothing hides from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override
    {
        return this->_elements.FindFirstUnhiddenLevelOneCell(*this->api, *this);
    }

    // ---- IRobotReactMech: a robot stepping in removes the element at once ----
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    bool ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        TElement* element = this->GetElementAtCell(toCell);
        if (!element)
            return false;
        DestroyElement(*element);
        return true;
    }

    // ---- IParquetPassageAffectMech ----
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !this->HasElementAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override
    {
        this->_elements.MarkVisibleElementAt(marker, *this->api, *this, targetCell);
    }

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        this->_elements.MarkVisibleElements(marker, *this->api, *this, false);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return this->HasElementAtCell(cell); }

protected:
    CellBlockerMech(int goalPriority, bool weakHitsCount) : Base(goalPriority, weakHitsCount) {}

    using Base::MainGoal;

    // Level - 1, one step of the level-exact progress; at 0 the element is
    // destroyed and a match is sought at the cell again. True while it stays.
    bool LowerElement(BoardCell& cell, TElement& element)
    {
        element.DecrementLevel();
        this->_elements.AddAccurateProgress(1);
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
        this->_elements.AddAccurateProgress(1);
        return true;
    }
    void RecheckMatchAtCell(BoardCell& cell)
    {
        if (this->_matchMech)
            this->_matchMech->RecheckMatchAtCell(cell);
    }

    // Off the board whatever its level: counted for the goal, with its
    // remaining levels added to the level-exact progress.
    virtual void DestroyElement(TElement& element) = 0;

    // A removed element counts once for the goal; the level-exact progress
    // gains the levels it still had.
    void CountRemoved(const TElement& element)
    {
        if (this->_goalMech)
            this->_goalMech->TryIncrementGoalCount(*this, 1, 0);
        this->_elements.AddAccurateProgress(element.Level());
    }
};

} // namespace Norvellan::Match3
