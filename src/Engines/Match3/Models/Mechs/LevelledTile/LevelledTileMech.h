#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/ILevelledTileMechListener.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTile.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechState.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/LevelledTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Norvellan::Match3 {

// Which real hits take a level off a levelled tile.
enum class LevelledTileHitRule {
    // Weak or strong.
    AnyRealHit,
    // Strong only; a match beside the tile leaves it be.
    StrongRealHit,
    // Strong, or weak on the last level or in the level's alternative mode.
    StrongOrWeakAtLastLevel,
};

// The source index of a generator sub id counted from 1: none (-1) below 1,
// so no number a level file holds runs past the int.
constexpr int SourceIndexFromOne(int subId)
{
    return subId >= 1 ? subId - 1 : -1;
}

template <class TTraits>
class LevelledTileMech;

// The generators' source of one element's tiles of one level (and colour,
// for coloured elements).
template <class TTraits>
class LevelledTileGenerationSource final : public TileGenerationSource {
public:
    LevelledTileGenerationSource(LevelledTileMech<TTraits>& mech, int level, int colorId)
        : _mech(mech), _level(level), _colorId(colorId)
    {
    }

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override
    {
        return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
    }
    Tile& CreateTile() override { return _mech.GetTileForGenerationSource(_level, _colorId); }

private:
    LevelledTileMech<TTraits>& _mech;
    int _level;
    int _colorId;
};

// The hindrance face of an element whose tiles the jets may clear as hindrances.
template <class TMech>
class LevelledTileHindrance : public IHinderingMech {
public:
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        static_cast<TMech&>(*this).MarkJetHitCellsForHarvesting(marker, false);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override
    {
        return static_cast<TMech&>(*this).HoldsCell(cell);
    }
};

// The face of an element that keeps spawns and replacements out of its tiles' cells.
template <class TMech>
class LevelledTileSpawnGuard : public ITileSpawnOrReplaceAffectMech {
public:
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !static_cast<TMech&>(*this).HoldsCell(cell); }
};

// The face of an element whose tiles end as simple tiles: for the pages and
// the jets it is a source of simple tiles of its tiles' colours.
template <class TMech>
class LevelledTileSimpleTileSource : public ITileGeneratingMech {
public:
    // Only a question about colours can be held up by the levelled tiles.
    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea,
                                                     const std::optional<SubIdRange>& subIds) override
    {
        if (!subIds || tileParentMechId != MechId::SIMPLE_TILE)
            return true;
        auto& mech = static_cast<TMech&>(*this);
        for (int k = 0; k < subIds->count; ++k) {
            const int colorId = subIds->At(k);
            if (OwnTiles::AnyLeftBehindByPageSwitch(mech.TilesOfColor(colorId), currentPageArea, nextPageArea))
                return false;
            if (!mech.api->AllowsProgressionPageSwitchByTileGenerators(mech.Id(), currentPageArea, nextPageArea,
                                                                      colorId, 1, 1))
                return false;
        }
        return true;
    }
    void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                 const std::optional<SubIdRange>& subIds) override
    {
        if (expectedTileParentMechId != MechId::SIMPLE_TILE)
            return;
        auto& mech = static_cast<TMech&>(*this);
        if (!subIds) {
            mech.MarkJetHitCellsForHarvesting(marker, true);
            return;
        }
        const int colorCount = Match3Core::BaseM3::Get().ColorCount();
        for (int k = 0; k < subIds->count; ++k) {
            const int colorId = subIds->At(k);
            for (auto* tile : mech.TilesOfColor(colorId))
                JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *mech.api, *tile, tile->level);
            // Both levels of the colour.
            mech.api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(),
                                                                             mech.Id(), colorId, 2, colorCount,
                                                                             false);
        }
    }
};

template <int N>
struct NoLevelledTileFace {};

// The collectable tiles with levels, moved by gravity. A damaging hit
// (TTraits::HIT_RULE) takes a level off; at level 1 it collects the tile,
// one step of the element's goal. The generators make them within a total
// budget and an on-page limit. TTraits gives the element's id, MAX_LEVEL, the
// hit rule, whether it stops a line's wave, the cell lock at removal, how
// generator sub ids map to levels, the goal priority and from which level
// the tiles are coloured (COLOR_FROM_LEVEL, 0 never): a tile from that level
// on is a colour tile that matches and loses its colour below it; such an
// element keeps spawns out of its tiles' cells and is no hindrance to the
// jets. With TURNS_INTO_SIMPLE_TILE the last level leaves a simple tile of
// its colour in place of the removed tile.
template <class TTraits>
class LevelledTileMech final
    : public Match3Core::BaseApiMech<MechApi>,
      public ITileOwnMech,
      public ITileKillListenMech,
      public IProgressionReactMech,
      public ITileMovingListenMech,
      public IGoalProvideMech,
      public IWeakHitSenseMech,
      public std::conditional_t<TTraits::COLORED, NoLevelledTileFace<0>, LevelledTileHindrance<LevelledTileMech<TTraits>>>,
      public std::conditional_t<TTraits::COLORED, LevelledTileSpawnGuard<LevelledTileMech<TTraits>>, NoLevelledTileFace<1>>,
      public std::conditional_t<TTraits::TURNS_INTO_SIMPLE_TILE, LevelledTileSimpleTileSource<LevelledTileMech<TTraits>>,
                                NoLevelledTileFace<2>> {
    static_assert(TTraits::COLORED == (TTraits::COLOR_FROM_LEVEL > 0));
    static_assert(!TTraits::TURNS_INTO_SIMPLE_TILE || TTraits::COLOR_FROM_LEVEL == 1);
    friend class LevelledTileSimpleTileSource<LevelledTileMech>;

public:
    using TileType = LevelledTile<TTraits::MECH_ID>;
    using Listener = ILevelledTileMechListener<TileType>;
    static constexpr int MAX_LEVEL = TTraits::MAX_LEVEL;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = TTraits::GOAL_PRIORITY;

    // One source per colourless level, then one per colour of the engine for
    // each coloured level: the order of the generator sub ids.
    LevelledTileMech() : _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(*this))
    {
        using Source = LevelledTileGenerationSource<TTraits>;
        for (int level = 1; level <= MAX_LEVEL; ++level) {
            if (IsColoredLevel(level)) {
                for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
                    _tileGenerationSources.push_back(std::make_unique<Source>(*this, level, colorId));
            } else {
                _tileGenerationSources.push_back(std::make_unique<Source>(*this, level, 0));
            }
        }
    }

    void Load(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        _goalMech = api->FindMech<GoalMech>();
        _hitMech = api->FindMech<HitMech>();
        const auto& levelMech = level.GetMech<LevelledTileLevelMech>(Id());
        _tileCreationProgress.Load(levelMech.MaxTotal, 0, false);
        _activePageTileCountBalanceHelper->Load(
            *api, levelMech.MaxOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxOnBoard);
        for (const LevelledTileLevelMech::Item& item : levelMech.Items) {
            api->LoadTileInCell(CreateTile(item.Level, item.ColorId.has_value(), item.ColorId.value_or(0)), item.Pos);
            _tileCreationProgress.Increment(1);
        }
        _altModeEnabled = levelMech.AltModeEnabled;
    }

    int TryPostLoad(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::TryPostLoad(level);
        _activePageTileCountBalanceHelper->PostLoad(_tiles);
        _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
        _accurateMainGoalProgress.reset();
        if (_mainGoal && _mainGoal->Progress.TotalCount == _tileCreationProgress.TotalCount) {
            int lackingLevels = 0;
            for (const TileType* tile : _tiles)
                lackingLevels += MAX_LEVEL - tile->level;
            _accurateMainGoalProgress.emplace(_mainGoal->Progress.TotalCount * MAX_LEVEL, lackingLevels, true);
        }
        return 0;
    }

    void Dispose() override
    {
        _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(*this);
        _tiles.clear();
        _accurateMainGoalProgress.reset();
        _goalMech = nullptr;
        _hitMech = nullptr;
        _mainGoal = nullptr;
        _altModeEnabled = false;
        EndListeners(listeners);
    }

    std::unique_ptr<Match3Core::BaseMechState> CreateState() override
    {
        return std::make_unique<LevelledTileMechState>();
    }
    void SaveState(Match3Core::BaseMechState& state) override
    {
        auto& typed = Match3Core::TypedState<LevelledTileMechState>(*this, state);
        Match3Core::StateTool::SaveTileCollection(_tiles, typed.tiles);
        _tileCreationProgress.SaveState(typed.tileCreationProgress);
        _activePageTileCountBalanceHelper->SaveState(typed.activePageTileCountBalanceHelper);
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
    }
    void LoadState(const Match3Core::BaseMechState& state) override
    {
        const auto& typed = Match3Core::TypedState<LevelledTileMechState>(*this, state);
        Match3Core::StateTool::LoadTileCollection<TileType>(_tiles, typed.tiles);
        _tileCreationProgress.LoadState(typed.tileCreationProgress);
        _activePageTileCountBalanceHelper->LoadState(typed.activePageTileCountBalanceHelper);
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
    }

    // A new tile of that level, not on the board yet; a coloured element's
    // tile above level 1 without a colour is left to the painter (at load).
    TileType& CreateTile(int level, bool hasColor = false, int colorId = 0)
    {
        auto& pool = api->RoundShared<LevelledTilePool<TTraits::MECH_ID>>(TILE_POOL_SIZE);
        const bool isColorType = IsColoredLevel(level);
        TileType& tile =
            api->CreateTile<TileType>(this, pool, isColorType, isColorType && hasColor, isColorType ? colorId : 0);
        tile.LoadLevel(level);
        _tiles.push_back(&tile);
        return tile;
    }
    // A generated tile, counted against the budget.
    TileType& GetTileForGenerationSource(int level, int colorId)
    {
        _tileCreationProgress.Increment(1);
        AddAccurateProgress(MAX_LEVEL - level);
        return CreateTile(level, true, colorId);
    }
    // Off unless the active page has room; with checkCreationAllowed also off
    // once the budget is used up.
    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
    {
        if (checkCreationAllowed && _tileCreationProgress.IsComplete())
            return false;
        return !_activePageTileCountBalanceHelper->IsComplete();
    }

    // ---- ITileOwnMech ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override
    {
        const int index = TTraits::SourceIndex(ownTileVariantSubId);
        if (index < 0 || index >= static_cast<int>(_tileGenerationSources.size()))
            return nullptr;
        return _tileGenerationSources[static_cast<std::size_t>(index)].get();
    }
    // The source's numbering: the level while colourless, else the colourless
    // levels + colour + (level - COLOR_FROM_LEVEL) * colour count.
    int GetOwnTileSubId(const Tile& ownTile) override
    {
        const auto* tile = dynamic_cast<const TileType*>(&ownTile);
        if (!tile)
            return 0;
        if (!IsColoredLevel(tile->level))
            return tile->level;
        return TTraits::COLOR_FROM_LEVEL - 1 + tile->ColorId()
            + (tile->level - TTraits::COLOR_FROM_LEVEL) * Match3Core::BaseM3::Get().ColorCount();
    }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override
    {
        const auto* tile = dynamic_cast<const TileType*>(&ownTile);
        if (tile && ownTile.fixedCell && _hitMech)
            _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, tile->level, 0, 0);
    }
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override
    {
        auto* tile = dynamic_cast<TileType*>(&targetOwnTile);
        if (!tile)
            return;
        // Stopped by the first such tile it meets, probes included, so that
        // the jets see what the line will reach.
        if (TTraits::STOPS_LINE_WAVE && hit.ParentWaveIsLine())
            hit.StopParentWave();
        if (hit.IsHypo() || !IsDamagingHit(*tile, hit))
            return;
        listeners.Notify(&Listener::OnDamageTile, *tile);
        DamageTile(*tile);
    }
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    void OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/) override
    {
        if (tileToKill.ParentMech() != this)
            return;
        const auto* tile = dynamic_cast<const TileType*>(&tileToKill);
        if (tile && OwnTiles::Forget(_tiles, tileToKill))
            AddAccurateProgress(tile->level);
    }
    void ReactOnProgressionPageChanged() override
    {
        _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_tiles);
    }
    void OnTileEnteredActivePage(Tile& enteredTile) override
    {
        // A coloured element recounts its fixed tiles whichever tile entered.
        if constexpr (TTraits::COLORED)
            _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_tiles);
        else
            _activePageTileCountBalanceHelper->OnTileEnteredActivePage(enteredTile);
    }
    void OnTileLeftActivePage(Tile& leftTile) override
    {
        _activePageTileCountBalanceHelper->OnTileLeftActivePage(leftTile);
    }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override
    {
        if (OwnTiles::AnyLeftBehindByPageSwitch(_tiles, currentPageArea, nextPageArea))
            return false;
        return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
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
        MarkJetHitCellsForHarvesting(marker, true);
    }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override
    {
        return OwnTiles::FirstStrongHitTargetCell(_tiles, _hitMech, *this,
                                                  [](const TileType& tile) { return tile.level == 1; });
    }

    // The live tiles of that colour, in creation order.
    std::vector<TileType*> TilesOfColor(int colorId) const
    {
        std::vector<TileType*> tiles;
        for (TileType* tile : _tiles)
            if (tile->ColorId() == colorId)
                tiles.push_back(tile);
        return tiles;
    }
    // The cell's fixed tile is one of this element's.
    bool HoldsCell(const BoardCell& cell) const { return cell.fixedTile && cell.fixedTile->ParentMech() == this; }
    void MarkJetHitCellsForHarvesting(IJetHitCellMarker& marker, bool withSearch)
    {
        for (TileType* tile : _tiles)
            JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *tile, tile->level);
        if (withSearch)
            api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(),
                                                                         false);
    }

    // Every live tile, in creation order.
    const std::vector<TileType*>& Tiles() const { return _tiles; }
    Goal* MainGoal() const { return _mainGoal; }
    void SetMainGoal(Goal* goal) { _mainGoal = goal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tileCreationProgress; }
    // In levels, MAX_LEVEL per tile, when the goal asks for every tile of the
    // level; none otherwise.
    const std::optional<Match3Core::M3CountRelation>& AccurateMainGoalProgress() const
    {
        return _accurateMainGoalProgress;
    }

    Engine::Observers<Listener> listeners;

private:
    bool IsDamagingHit(const TileType& tile, const Hit& hit) const
    {
        if (hit.Strength() == HitStrength::Strong)
            return true;
        switch (TTraits::HIT_RULE) {
        case LevelledTileHitRule::AnyRealHit:
            return true;
        case LevelledTileHitRule::StrongRealHit:
            return false;
        case LevelledTileHitRule::StrongOrWeakAtLastLevel:
            return tile.level == 1 || _altModeEnabled;
        }
        return false;
    }

    void DamageTile(TileType& tile)
    {
        if (tile.level <= 1) {
            KillTile(tile);
            return;
        }
        tile.DecrementLevel();
        // Its colour id stays; it just stops matching.
        if (TTraits::COLORED && !IsColoredLevel(tile.level)) {
            tile.isColorType = false;
            tile.hasColor = false;
            api->MarkTileForTurnSearch(tile);
        }
        AddAccurateProgress(1);
        listeners.Notify(&Listener::OnTileLevelChanged, tile);
    }

    void KillTile(TileType& tile)
    {
        if constexpr (TTraits::TURNS_INTO_SIMPLE_TILE) {
            TurnIntoSimpleTile(tile);
            if (_goalMech)
                _goalMech->TryIncrementGoalCount(*this, 1, 0);
            return;
        }
        // Chosen before the goal counts this tile.
        const bool goalOpen = _mainGoal && !_mainGoal->IsComplete();
        if (BoardCell* cell = tile.fixedCell)
            api->AddTemporaryCellLock(*cell, goalOpen ? TTraits::KILL_LOCK_TIME_GOAL_OPEN
                                                      : TTraits::KILL_LOCK_TIME_GOAL_DONE);
        api->KillTile(tile, false);
        if (_goalMech)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
    }

    void TurnIntoSimpleTile(TileType& tile)
    {
        listeners.Notify(&Listener::OnTurnIntoSimpleTile, tile);
        ISimpleTileMech* simpleTiles = api->SimpleTileMech();
        if (!simpleTiles)
            throw Match3Core::M3Exception(*this, "no simple tile mech to leave in place of a tile!");
        Tile& simpleTile = simpleTiles->CreateTile(true, tile.ColorId());
        api->ExchangeOnBoardTile(tile, simpleTile);
        api->KillTile(tile, true);
    }

    static constexpr bool IsColoredLevel(int level)
    {
        return TTraits::COLORED && level >= TTraits::COLOR_FROM_LEVEL;
    }

    void AddAccurateProgress(int delta)
    {
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->Increment(delta);
    }

    std::vector<std::unique_ptr<LevelledTileGenerationSource<TTraits>>> _tileGenerationSources;
    std::vector<TileType*> _tiles;
    Match3Core::M3CountRelation _tileCreationProgress;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
    bool _altModeEnabled = false;
};

} // namespace Norvellan::Match3
