#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/CellChain/CellChainMechState.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/CellChainLevelMech.h"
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
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// What the chain elements (bulb stands, lianas) share: chains of one-cell
// links loaded in level order, each link standing in its cell's SLOT in
// place of a tile and stopping every hit on it, weak ones too, before the
// tile; the snapshot by idx; the bars on belts, robots and parquet; one round
// goal of sub id 0; the page hold and the jet aims over the links that still
// matter. The element says what a real hit on a link does and which links
// matter.
template <class TChain, typename TChain::Link* BoardCellSavedFields::*SLOT>
class CellChainMech : public Match3Core::BaseApiMech<MechApi>,
                      public CellObjectBlockingAnswers,
                      public ICellHitReactMech,
                      public IWeakHitSenseMech,
                      public IGoalProvideMech,
                      public IHinderingMech,
                      public IMultiCellObjectOwnMech,
                      public ICellLayerReportMech {
public:
    using Link = typename TChain::Link;
    using State = CellChainMechState<TChain>;
    static constexpr int HIT_REACT_ORDER = 0;
    static constexpr int GOAL_PRIORITY = 1;

    void Load(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        _goalMech = api->FindMech<GoalMech>();
        _hitMech = api->FindMech<HitMech>();
        for (const CellChainLevelMech::Chain& levelChain : level.GetMech<CellChainLevelMech>(Id()).Chains) {
            auto& chain = _levelChains.emplace_back(
                std::make_unique<TChain>(levelChain, *api, static_cast<int>(_levelChains.size())));
            _chains.push_back(chain.get());
        }
    }
    // completeOnStartCode when a chain is done with before play (or has no
    // links: it could never be); else the round goal of sub id 0 is found.
    int TryPostLoad(Match3Core::BaseLevel& level) override
    {
        for (const TChain* chain : _chains)
            if (chain->Links.empty() || chain->IsComplete())
                return _completeOnStartCode;
        _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
        return BaseApiMech::TryPostLoad(level);
    }
    void Dispose() override
    {
        _chains.clear();
        _levelChains.clear();
        _goalMech = nullptr;
        _hitMech = nullptr;
        _mainGoal = nullptr;
    }
    // One entry per chain of the level, removed ones too: an entry is keyed by idx.
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override
    {
        auto state = std::make_unique<State>();
        state->chainStatesByIdx.resize(_levelChains.size());
        for (const auto& chain : _levelChains)
            state->chainStatesByIdx[static_cast<std::size_t>(chain->idx)].values.resize(chain->Links.size());
        return state;
    }
    void SaveState(Match3Core::BaseMechState& state) override
    {
        auto& typed = Match3Core::TypedState<State>(*this, state);
        typed.chains = _chains;
        typed.chainStatesByIdx.resize(_levelChains.size());
        for (const TChain* chain : _chains)
            chain->SaveState(typed.chainStatesByIdx[static_cast<std::size_t>(chain->idx)]);
    }
    void LoadState(const Match3Core::BaseMechState& state) override
    {
        const auto& typed = Match3Core::TypedState<State>(*this, state);
        _chains = typed.chains;
        for (TChain* chain : _chains)
            chain->LoadState(typed.chainStatesByIdx.at(static_cast<std::size_t>(chain->idx)));
    }

    // ---- ICellTileSlotOccupyMech: a page left for good takes the chain at once ----
    void UnoccupyCellTileSlot(BoardCell& cell) override
    {
        if (Link* link = cell.*SLOT)
            DestroyChainAtOnce(link->ParentChain);
    }

    // ---- ICellHitReactMech ----
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override
    {
        Link* link = targetCell.*SLOT;
        if (!link)
            return;
        hit.Stop();
        if (!hit.IsHypo())
            ReactOnRealLinkHit(*link);
    }
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override
    {
        MarkBlockingObjectRemoval(marker, targetCell);
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override
    {
        const Link* link = targetCell.*SLOT;
        return link && WillHaveEffectOnLinkHit(*link);
    }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // The first link that holds the page lying on the current page only keeps the board there.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override
    {
        for (const TChain* chain : _chains)
            for (const auto& link : chain->Links) {
                const Match3Core::GridCell pos = link->Cell.Pos();
                if (HoldsPage(*link) && currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos))
                    return false;
            }
        return true;
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int /*goalSubId*/) override
    {
        if (_mainGoal)
            return _mainGoal->Progress;
        return std::nullopt;
    }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override
    {
        for (TChain* chain : _chains)
            MarkChainRemoval(marker, *chain);
        api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
    }
    // The first link one strong hit would make count that nothing hides from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override
    {
        for (const TChain* chain : _chains)
            for (const auto& link : chain->Links)
                if (IsOneHitFromGoal(*link) && (!_hitMech || !_hitMech->TestMechIsHidden(link->Cell, *this)))
                    return &link->Cell;
        return nullptr;
    }

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        for (TChain* chain : _chains)
            MarkChainRemoval(marker, *chain);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return cell.*SLOT != nullptr; }

    // ---- IMultiCellObjectOwnMech ----
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override
    {
        Link* link = cell.*SLOT;
        return link ? &link->ParentChain : nullptr;
    }

    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override
    {
        if (const Link* link = cell.*SLOT)
            layers.push_back({Name(), LayerLevel(*link)});
    }

    Link* FindLinkAtCell(const BoardCell& cell) const { return cell.*SLOT; }
    // The chains still standing, in level order.
    const std::vector<TChain*>& Chains() const { return _chains; }
    Goal* MainGoal() const { return _mainGoal; }

protected:
    CellChainMech(int completeOnStartCode, bool searchesPerChain)
        : _completeOnStartCode(completeOnStartCode), _searchesPerChain(searchesPerChain)
    {
    }

    // A real hit, weak or strong, on the link (already stopped).
    virtual void ReactOnRealLinkHit(Link& link) = 0;
    virtual bool WillHaveEffectOnLinkHit(const Link& link) const = 0;
    // The link keeps the board on its page while it stands there.
    virtual bool HoldsPage(const Link& link) const = 0;
    // One strong hit on the link would step the goal.
    virtual bool IsOneHitFromGoal(const Link& link) const = 0;
    // The jet targets that wear the chain down, without search.
    virtual void MarkChainRemoval(IJetHitCellMarker& marker, TChain& chain) = 0;
    virtual int LayerLevel(const Link& link) const = 0;
    // The chain has left the list and its cells' slots are clear; its cells
    // are not free yet.
    virtual void OnChainRemovedAtOnce(TChain& /*chain*/) {}

    bool IsStanding(const TChain& chain) const
    {
        return std::find(_chains.begin(), _chains.end(), &chain) != _chains.end();
    }
    // Out of the list, its cells' slots cleared.
    void RemoveChain(TChain& chain)
    {
        _chains.erase(std::find(_chains.begin(), _chains.end(), &chain));
        chain.OnRemoved();
    }
    // Out of the list and every cell freed together: the locks keep gravity
    // waiting until the last cell is free.
    void DestroyChainAtOnce(TChain& chain)
    {
        RemoveChain(chain);
        OnChainRemovedAtOnce(chain);
        const std::vector<BoardCell*> cells = chain.EnumerateOwnCells();
        api->AddCellsLock(cells);
        for (BoardCell* cell : cells)
            api->OnCellTileSlotUnoccupied(*cell);
        api->RemoveCellsLock(cells);
    }
    void CountGoal()
    {
        if (_goalMech)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
    }

    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;

private:
    bool HasBlockingObjectAtCell(const BoardCell& cell) const override { return cell.*SLOT != nullptr; }
    // No belt moves out of a link's cell either; a robot is only kept out.
    bool BarsMovesOut(bool robot) const override { return !robot; }
    void MarkBlockingObjectRemoval(IJetHitCellMarker& marker, BoardCell& cell) override
    {
        if (Link* link = cell.*SLOT) {
            MarkChainRemoval(marker, link->ParentChain);
            if (_searchesPerChain)
                api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
        }
    }

    int _completeOnStartCode;
    bool _searchesPerChain;
    // Every chain of the level by idx; a state load may bring a removed one back.
    std::vector<std::unique_ptr<TChain>> _levelChains;
    std::vector<TChain*> _chains;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
