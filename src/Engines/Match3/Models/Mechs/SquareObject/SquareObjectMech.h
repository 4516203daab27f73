#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/CellObjectBlockingAnswers.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The mech of an element of 2x2 objects that hits wear down (donut boxes,
// safes, ice-cream stands): every object of the level owned by idx for the
// whole round, the standing ones in level order; each stops every hit on its
// cells before the tile; they bar belts, robots and parquet and take their
// cells' tile slots; the element's goal (sub id 0) and the page switch; the
// jet aimed at each cell by its weight; the cell layers of reports. The
// element says what a real hit does and how far an object is from its end.
template <class TObject>
class SquareObjectMech : public Match3Core::BaseApiMech<MechApi>,
                         public CellObjectBlockingAnswers,
                         public ICellHitReactMech,
                         public IHinderingMech,
                         public IGoalProvideMech,
                         public IMultiCellObjectOwnMech,
                         public ICellLayerReportMech {
public:
    static constexpr int GOAL_PRIORITY = 1;

    void Load(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        _goalMech = api->FindMech<GoalMech>();
        _hitMech = api->FindMech<HitMech>();
    }
    void Dispose() override
    {
        _objects.clear();
        _byIdx.clear();
        _goalMech = nullptr;
        _hitMech = nullptr;
        _mainGoal = nullptr;
    }

    // ---- ICellHitReactMech ----
    // Every hit on an object's cell stops there; a real one reaches the object.
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override
    {
        TObject* object = At(targetCell);
        if (!object)
            return;
        hit.Stop();
        if (!hit.IsHypo())
            ReactOnRealHit(*object, hit);
    }
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override
    {
        if (TObject* object = At(targetCell))
            MarkObject(marker, *object);
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return At(targetCell) != nullptr; }
    int HitReactOrder() const override { return 0; }

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override { MarkObjects(marker, false); }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override { return At(targetCell) != nullptr; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override
    {
        return !AnyObjectLeftBehind(currentPageArea, nextPageArea);
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int /*goalSubId*/) override
    {
        if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
            return goal->Progress;
        return std::nullopt;
    }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkObjects(marker, true); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override
    {
        return FirstUnhiddenCellOfObjectAtItsLastHit();
    }

    // ---- IMultiCellObjectOwnMech ----
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override { return At(cell); }

    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override
    {
        if (const TObject* object = At(cell))
            layers.push_back({Name(), LayerLevel(*object)});
    }

    TObject* At(const BoardCell& cell) const { return cell.*TObject::SLOT_FIELD; }
    // The standing objects in level order.
    const std::vector<TObject*>& Objects() const { return _objects; }
    Goal* MainGoal() const { return _mainGoal; }

protected:
    SquareObjectMech() = default;
    ~SquareObjectMech() override = default;

    // A hit that is not hypothetical, already stopped.
    virtual void ReactOnRealHit(TObject& object, Hit& hit) = 0;
    // The next accepted strong hit steps the goal for the last time for it.
    virtual bool IsAtItsLastHit(const TObject& object) const = 0;
    // What reports show as the object's level.
    virtual int LayerLevel(const TObject& object) const = 0;
    // Whether the jet still aims at it.
    virtual bool IsJetTarget(const TObject& /*object*/) const { return true; }

    // One object per level entry, idx counting from 0, made by make(entry, idx).
    template <class TEntries, class TMake>
    void CreateObjects(const TEntries& entries, TMake make)
    {
        for (const auto& entry : entries) {
            _byIdx.push_back(make(entry, static_cast<int>(_byIdx.size())));
            _objects.push_back(_byIdx.back().get());
        }
    }
    void FindMainGoal() { _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr; }
    // Every round goal and special goal of the element's sub id 0.
    void StepGoal(int delta)
    {
        if (_goalMech)
            _goalMech->TryIncrementGoalCount(*this, delta, 0);
    }
    // Out of the list, its cells freed; the object stays for snapshots.
    void RemoveObject(TObject& object)
    {
        _objects.erase(std::remove(_objects.begin(), _objects.end(), &object), _objects.end());
        object.OnRemoved();
    }
    bool IsStanding(const TObject& object) const
    {
        return std::find(_objects.begin(), _objects.end(), &object) != _objects.end();
    }
    std::size_t LevelObjectCount() const { return _byIdx.size(); }
    const TObject* LevelObject(std::size_t idx) const { return _byIdx.at(idx).get(); }

    // ---- round state: the standing objects by reference, each one's record by idx ----
    template <class TObjectState>
    void SaveObjects(std::vector<TObject*>& listed, std::vector<TObjectState>& statesByIdx) const
    {
        listed = _objects;
        statesByIdx.resize(_byIdx.size());
        for (const TObject* object : _objects)
            object->SaveState(statesByIdx[static_cast<std::size_t>(object->idx)]);
    }
    // The cells' slots and weights come back with the board cells' own state.
    template <class TObjectState>
    void LoadObjects(const std::vector<TObject*>& listed, const std::vector<TObjectState>& statesByIdx)
    {
        for (const TObject* object : listed)
            if (object->idx < 0 || static_cast<std::size_t>(object->idx) >= statesByIdx.size()
                || static_cast<std::size_t>(object->idx) >= _byIdx.size() || _byIdx[static_cast<std::size_t>(object->idx)].get() != object)
                throw Match3Core::M3Exception(*this, "snapshot object of another round!");
        _objects = listed;
        for (TObject* object : _objects)
            object->LoadState(statesByIdx[static_cast<std::size_t>(object->idx)]);
    }

    // ---- the jet ----
    // Each visible cell of the active page by its weight.
    void MarkObject(IJetHitCellMarker& marker, TObject& object)
    {
        if (!IsJetTarget(object))
            return;
        for (BoardCell* cell : object.OccupiedCells)
            JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, *cell, *this, cell->*TObject::WEIGHT_FIELD);
    }
    // Every object, then with search the cells whose unhiding may show more.
    void MarkObjects(IJetHitCellMarker& marker, bool withSearch)
    {
        for (TObject* object : _objects)
            MarkObject(marker, *object);
        if (withSearch)
            api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
    }

    bool AnyObjectLeftBehind(const Match3Core::GridRect& currentPageArea, const Match3Core::GridRect& nextPageArea) const
    {
        for (const TObject* object : _objects) {
            if (object->Rect.Intersects(nextPageArea))
                continue;
            if (object->Rect.Intersects(currentPageArea))
                return true;
        }
        return false;
    }
    // The cells, row-major, of the objects at their last hit in list order:
    // the first that nothing hides from the element's hits.
    BoardCell* FirstUnhiddenCellOfObjectAtItsLastHit() const
    {
        for (const TObject* object : _objects)
            if (IsAtItsLastHit(*object))
                for (BoardCell* cell : object->OccupiedCells)
                    if (!_hitMech || !_hitMech->TestMechIsHidden(*cell, *this))
                        return cell;
        return nullptr;
    }

    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;

private:
    bool HasBlockingObjectAtCell(const BoardCell& cell) const final { return At(cell) != nullptr; }
    void MarkBlockingObjectRemoval(IJetHitCellMarker& marker, BoardCell& cell) final
    {
        if (TObject* object = At(cell))
            MarkObject(marker, *object);
    }
    bool BarsMovesOut(bool robot) const final { return !robot; }

    std::vector<std::unique_ptr<TObject>> _byIdx;
    std::vector<TObject*> _objects;
};

} // namespace Norvellan::Match3
