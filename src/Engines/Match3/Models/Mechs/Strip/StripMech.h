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
#include "Engines/Match3/Models/Mechs/Hit/IDirectionHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/CellObjectBlockingAnswers.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Strip/IStripOwner.h"
#include "Engines/Match3/Models/Mechs/Strip/Levels/StripLevelMech.h"
#include "Engines/Match3/Models/Mechs/Strip/Strip.h"
#include "Engines/Match3/Models/Mechs/Strip/StripMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// What the strip elements (rulers, towels) share: strips of TStrip loaded in
// level order, each standing in its cells' SLOT in place of tiles; every hit
// on one is stopped before the tile, and a real one that the element counts
// rolls it up a cell, once per hit source until the board rests; hits along
// a strip stop there; no belt or robot moves into or out of a strip, no
// parquet passes it; a page left for good rolls a strip up by self hits.
// The goal counts strips gone; when it asks for every strip, a level-exact
// count steps with every cell too.
template <class TStrip, TStrip* BoardCellSavedFields::*SLOT>
class StripMech : public Match3Core::BaseApiMech<MechApi>,
                  public CellObjectBlockingAnswers,
                  public ICellHitReactMech,
                  public IDirectionHitReactMech,
                  public IWeakHitSenseMech,
                  public IGoalProvideMech,
                  public IHinderingMech,
                  public IMultiCellObjectOwnMech,
                  public IStabilizationReactMech,
                  public IProgressionReactMech,
                  public ICellLayerReportMech,
                  public IStripOwner {
public:
    using State = StripMechState<TStrip>;
    static constexpr int HIT_REACT_ORDER = -15;
    static constexpr int GOAL_PRIORITY = 3;

    void Load(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        _goalMech = api->FindMech<GoalMech>();
        _hitMech = api->FindMech<HitMech>();
        for (const StripLevelMech::Strip& levelStrip : level.GetMech<StripLevelMech>(Id()).Strips) {
            auto& strip = _levelStrips.emplace_back(CreateStrip(levelStrip, static_cast<int>(_levelStrips.size())));
            for (BoardCell* cell : strip->Cells)
                cell->*SLOT = strip.get();
            _strips.push_back(strip.get());
        }
    }
    int TryPostLoad(Match3Core::BaseLevel& level) override
    {
        _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
        _accurateMainGoalProgress.reset();
        if (_mainGoal && _mainGoal->Progress.TotalCount == static_cast<int>(_strips.size())) {
            int total = 0;
            for (const TStrip* strip : _strips)
                total += strip->Length() - (_kind.staysAtLengthOne ? 0 : 1);
            _accurateMainGoalProgress = Match3Core::M3CountRelation(total, 0, false);
        }
        return BaseApiMech::TryPostLoad(level);
    }
    void Dispose() override
    {
        _strips.clear();
        _levelStrips.clear();
        _goalMech = nullptr;
        _hitMech = nullptr;
        _mainGoal = nullptr;
    }
    // One entry per strip of the level, gone ones too: an entry is keyed by idx.
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override
    {
        auto state = std::make_unique<State>();
        state->stripStatesByIdx.resize(_levelStrips.size());
        return state;
    }
    void SaveState(Match3Core::BaseMechState& state) override
    {
        auto& typed = Match3Core::TypedState<State>(*this, state);
        typed.strips = _strips;
        typed.stripStatesByIdx.resize(_levelStrips.size());
        for (const TStrip* strip : _strips)
            typed.stripStatesByIdx[static_cast<std::size_t>(strip->idx)] = {strip->Length(), strip->Cells, strip->Rect()};
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
    }
    void LoadState(const Match3Core::BaseMechState& state) override
    {
        const auto& typed = Match3Core::TypedState<State>(*this, state);
        _strips = typed.strips;
        // Saved at rest, a strip had taken no hit source and was out of
        // self-hit mode; one gone since then kept both from its last hits.
        for (TStrip* strip : _strips) {
            strip->LoadCells(typed.stripStatesByIdx.at(static_cast<std::size_t>(strip->idx)).cells);
            strip->ForgetHitSources();
            strip->LeaveSelfHitMode();
        }
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
    }

    // ---- ICellTileSlotOccupyMech: a page left for good rolls the strip up ----
    void UnoccupyCellTileSlot(BoardCell& cell) override
    {
        if (TStrip* strip = cell.*SLOT)
            strip->ReceiveHit(0, true);
    }

    // ---- ICellHitReactMech, IDirectionHitReactMech ----
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override
    {
        TStrip* strip = targetCell.*SLOT;
        if (!strip)
            return;
        hit.Stop();
        if (!hit.IsHypo() && CountsHit(*strip, hit))
            strip->ReceiveHit(hit.SourceId(), false);
    }
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override
    {
        MarkBlockingObjectRemoval(marker, targetCell);
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return targetCell.*SLOT != nullptr; }
    // A hit passing between two cells of one strip stops there and shortens nothing.
    void ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit) override
    {
        for (const TStrip* strip : _strips)
            if (strip->HasCell(fromCell.Pos()) && strip->HasCell(toCell.Pos())) {
                hit.Stop();
                return;
            }
    }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override
    {
        for (const TStrip* strip : _strips)
            for (const BoardCell* cell : strip->Cells)
                if (currentPageArea.HasCell(cell->Pos()) && !nextPageArea.HasCell(cell->Pos()))
                    return false;
        return true;
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int /*goalSubId*/) override
    {
        if (_accurateMainGoalProgress)
            return _accurateMainGoalProgress;
        if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
            return goal->Progress;
        return std::nullopt;
    }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override
    {
        MarkJetHitCellsForHindranceRemoval(marker);
        api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
    }
    // The first cell, strip by strip, of a strip one hit from going that
    // nothing hides from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override
    {
        const int lastLength = _kind.staysAtLengthOne ? 1 : 2;
        for (TStrip* strip : _strips)
            if (strip->Length() == lastLength)
                for (BoardCell* cell : strip->EnumerateOwnCells())
                    if (!_hitMech || !_hitMech->TestMechIsHidden(*cell, *this))
                        return cell;
        return nullptr;
    }

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        for (TStrip* strip : _strips)
            MarkVisibleCells(marker, *strip);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return cell.*SLOT != nullptr; }

    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override { return cell.*SLOT; }

    // ---- IStabilizationReactMech, IProgressionReactMech ----
    int StabilizationReactOrder() const override { return 0; }
    void ReactOnSystemStabilization() override
    {
        for (TStrip* strip : _strips)
            strip->ForgetHitSources();
    }
    void ReactOnProgressionPageChanged() override
    {
        for (TStrip* strip : _strips)
            strip->LeaveSelfHitMode();
    }

    TStrip* FindStripAtCell(const BoardCell& cell) const { return cell.*SLOT; }
    // The strips still on the board, in level order.
    const std::vector<TStrip*>& Strips() const { return _strips; }
    Goal* MainGoal() const { return _mainGoal; }

protected:
    // The strip kind and how long the cell a strip leaves from stays locked.
    StripMech(const Strip::Kind& kind, int goneLockTime) : _kind(kind), _goneLockTime(goneLockTime) {}

    virtual std::unique_ptr<TStrip> CreateStrip(const StripLevelMech::Strip& levelStrip, int idx) = 0;
    // A real hit on the strip (already stopped) rolls it up.
    virtual bool CountsHit(const TStrip& /*strip*/, const Hit& /*hit*/) const { return true; }
    // The listener's notices.
    virtual void NotifyReducingStarted(TStrip& strip) = 0;
    virtual void NotifyReducingStepDone(TStrip& strip) = 0;
    virtual void NotifyReducingStopped(TStrip& strip) = 0;
    virtual void NotifyRemoved(TStrip& strip) = 0;

    // Every cell of the strip whose slot shows, worth one hit.
    void MarkVisibleCells(IJetHitCellMarker& marker, TStrip& strip)
    {
        for (BoardCell* cell : strip.EnumerateOwnCells())
            JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, *cell, *this, 1);
    }

    const Strip::Kind& _kind;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;

private:
    bool HasBlockingObjectAtCell(const BoardCell& cell) const override { return cell.*SLOT != nullptr; }
    bool BarsMovesOut(bool /*robot*/) const override { return true; }
    void MarkBlockingObjectRemoval(IJetHitCellMarker& marker, BoardCell& cell) override
    {
        if (TStrip* strip = cell.*SLOT)
            MarkVisibleCells(marker, *strip);
    }
    void MarkBlockingObjectRemovalForMove(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell) override
    {
        MarkBlockingObjectRemoval(marker, fromCell);
        if (!_kind.staysAtLengthOne || toCell.*SLOT != fromCell.*SLOT)
            MarkBlockingObjectRemoval(marker, toCell);
    }

    // ---- IStripOwner ----
    void OnStripReducingStarted(Strip& strip) override { NotifyReducingStarted(static_cast<TStrip&>(strip)); }
    void OnStripReducingStepDone(Strip& strip, BoardCell& freedCell) override
    {
        if (freedCell.*SLOT == &strip)
            freedCell.*SLOT = nullptr;
        NotifyReducingStepDone(static_cast<TStrip&>(strip));
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->Increment(1);
        api->OnCellTileSlotUnoccupied(freedCell);
    }
    void OnStripReducingStopped(Strip& strip) override { NotifyReducingStopped(static_cast<TStrip&>(strip)); }
    void OnStripGone(Strip& strip, BoardCell& headCell) override
    {
        auto& typed = static_cast<TStrip&>(strip);
        if (headCell.*SLOT == &typed)
            headCell.*SLOT = nullptr;
        api->AddTemporaryCellLock(headCell, _goneLockTime);
        _strips.erase(std::find(_strips.begin(), _strips.end(), &typed));
        NotifyRemoved(typed);
        if (_accurateMainGoalProgress && _kind.staysAtLengthOne)
            _accurateMainGoalProgress->Increment(1);
        if (_goalMech)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
        api->OnCellTileSlotUnoccupied(headCell);
    }

    int _goneLockTime;
    // Every strip of the level by idx; a state load may bring a gone one back.
    std::vector<std::unique_ptr<TStrip>> _levelStrips;
    std::vector<TStrip*> _strips;
    Goal* _mainGoal = nullptr;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
