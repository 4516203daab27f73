/*
 * Runs caskets, tiles that lose a level per hit and, if they hold a ring, count for the goal when
 * opened. Load creates the tiles; TryPostLoad must follow it, as it checks the goal, hands out
 * missing rings and sets up the finer level count. A hit goes from ReactOnOwnTileHit through
 * DamageCasket to DestroyCasket, while OnBeforeTileKill drops a killed casket from _caskets, the
 * list most methods work on.
 */
#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMechState.h"
#include "Engines/Match3/Models/Mechs/Casket/ICasketMechListener.h"
#include "Engines/Match3/Models/Mechs/Casket/Levels/CasketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Match3 {

CasketMech::CasketMech() = default;
CasketMech::~CasketMech() = default;

void CasketMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    for (const CasketLevelMech::Casket& item : level.GetMech<CasketLevelMech>(Id()).Caskets) {
        CasketTile& casket = CreateTile(item.Level, item.RingMode == CasketLevelMech::CasketRingMode::On);
        api->LoadTileInCell(casket, item.Pos);
        // A Random casket starts without a ring; the mark only makes it a candidate for
        // TryGenerateExtraRings.
        if (item.RingMode == CasketLevelMech::CasketRingMode::Random)
            _ringMarkedCaskets.push_back(&casket);
    }
    _instability.Reset();
}

int CasketMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    if (!_goalMech || !_goalMech->HasGoalOfProvider(*this))
        return LevelLoadingResultCode::CASKET_GOAL_NOT_FOUND;
    // Must come before the count below, which has to include the rings drawn here.
    if (const int result = TryGenerateExtraRings(); result != 0)
        return result;
    const auto ringCount = std::count_if(_caskets.begin(), _caskets.end(), [](const CasketTile* c) { return c->HasRing; });
    _mainGoal = _goalMech->FindRoundGoal(*this, 0);
    _accurateMainGoalProgress.reset();
    // Levels are counted only when the goal wants exactly the rings on the board. Ring caskets of
    // levels 3 and 1 with a goal of 2 give a total of 4; with a goal of 1 the counter stays empty
    // and the goal's own progress serves.
    if (_mainGoal && _mainGoal->Progress.TotalCount == ringCount) {
        int ringLevels = 0;
        for (const CasketTile* casket : _caskets)
            if (casket->HasRing)
                ringLevels += casket->Level;
        _accurateMainGoalProgress.emplace(ringLevels, 0, false);
    }
    return 0;
}

int CasketMech::TryGenerateExtraRings()
{
    const int rings =
        static_cast<int>(std::count_if(_caskets.begin(), _caskets.end(), [](const CasketTile* c) { return c->HasRing; }));
    // The largest shortfall wins. With 2 rings and goals of 5 and 3, needed goes from 0 to 3 and
    // stays there, as the second lacks only 1. Starting at 0 keeps a goal already covered from
    // making it negative.
    int needed = 0;
    // Wide: a goal count from the file may be near the int minimum.
    for (const Goal* goal : _goalMech->EnumerateGoalsOfProvider(*this))
        needed = static_cast<int>(std::max<std::int64_t>(needed, std::int64_t{goal->Progress.TotalCount} - rings));
    if (needed == 0)
        return 0;
    // Checked before the draw, so a failed load hands out no ring and the index below stays in
    // range.
    if (static_cast<int>(_ringMarkedCaskets.size()) < needed)
        return LevelLoadingResultCode::NOT_ENOUGH_RING_MARKS;
    // Shuffling and then taking the first marks picks distinct caskets at random without a retry.
    api->Random().ShuffleList(_ringMarkedCaskets);
    for (int i = 0; i < needed; ++i)
        _ringMarkedCaskets[static_cast<std::size_t>(i)]->HasRing = true;
    return 0;
}

void CasketMech::Dispose()
{
    // The list holds plain pointers, so clearing it deletes no tile.
    _caskets.clear();
    _ringMarkedCaskets.clear();
    _accurateMainGoalProgress.reset();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    _instability.Reset();
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> CasketMech::CreateState()
{
    return std::make_unique<CasketMechState>();
}

void CasketMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<CasketMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_caskets, typed.caskets);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void CasketMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<CasketMechState>(*this, state);
    Match3Core::StateTool::LoadTileCollection<CasketTile>(_caskets, typed.caskets);
    // The counter is not created here: unless TryPostLoad has already set it up, the saved
    // progress is passed over.
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

CasketTile& CasketMech::CreateTile(int level, bool hasRing)
{
    auto& pool = api->RoundShared<CasketTilePool>(TILE_POOL_SIZE);
    CasketTile& casket = api->CreateTile<CasketTile>(this, pool, false, false, 0);
    casket.Level = level;
    casket.HasRing = hasRing;
    _caskets.push_back(&casket);
    return casket;
}

TileGenerationSource* CasketMech::GetOwnTileGenerationSource(int /*ownTileVariantSubId*/)
{
    throw Match3Core::M3Exception(*this, "caskets are never generated: a generator variant names the casket!");
}

int CasketMech::GetOwnTileSubId(const Tile& ownTile)
{
    const auto* casket = dynamic_cast<const CasketTile*>(&ownTile);
    return casket ? casket->Level : 0;
}

void CasketMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    const auto* casket = dynamic_cast<const CasketTile*>(&ownTile);
    // Only a casket settled in a cell is marked, worth as many hits as it has levels.
    if (casket && ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, casket->Level, 0, 0);
}

void CasketMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* casket = dynamic_cast<CasketTile*>(&targetOwnTile);
    if (casket && !hit.IsHypo())
        DamageCasket(*casket);
}

void CasketMech::DamageCasket(CasketTile& casket)
{
    // Raised before any change and lowered last, so the instability covers the kill, the goal step
    // and the listeners.
    _instability.Add();
    // A casket of level 3 takes three hits: 3 to 2, 2 to 1, then the kill. A level of zero or less
    // also goes at the first hit.
    if (casket.Level <= 1) {
        DestroyCasket(casket);
    } else {
        --casket.Level;
        AddAccurateProgress(casket, 1);
        listeners.Notify(&ICasketMechListener::OnCasketDamaged, casket);
    }
    _instability.Remove(*this);
}

void CasketMech::DestroyCasket(CasketTile& casket)
{
    // Read ahead of the kill, like the cell, so the casket need not be touched after KillTile.
    const bool hadRing = casket.HasRing;
    if (BoardCell* cell = casket.fixedCell)
        api->AddTemporaryCellLock(*cell, hadRing ? RING_OPEN_LOCK_TIME : EMPTY_OPEN_LOCK_TIME);
    api->KillTile(casket, false);
    if (hadRing && _goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

void CasketMech::AddAccurateProgress(const CasketTile& casket, int levels)
{
    // Ring caskets only, each level once: the count never passes its total.
    if (_accurateMainGoalProgress && casket.HasRing)
        _accurateMainGoalProgress->Increment(levels);
}

void CasketMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (tileToKill.ParentMech() != this)
        return;
    const auto* casket = dynamic_cast<const CasketTile*>(&tileToKill);
    // All levels left are credited at once: a level 3 ring casket killed outright adds 3, one worn
    // down by hits adds 1 + 1 + 1. The Forget test lets only a casket still in the list add them.
    if (casket && OwnTiles::Forget(_caskets, tileToKill))
        AddAccurateProgress(*casket, casket->Level);
}

bool CasketMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                            const Match3Core::GridRect& currentPageArea,
                                                            const Match3Core::GridRect& nextPageArea)
{
    // A ring-less casket on its last level no longer matters to the goal.
    std::vector<CasketTile*> holding;
    for (CasketTile* casket : _caskets)
        if (casket->Level > 1 || casket->HasRing)
            holding.push_back(casket);
    if (OwnTiles::AnyLeftBehindByPageSwitch(holding, currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> CasketMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // Preferred where it exists, as it moves with every level a ring casket loses, while the goal
    // itself steps only when one opens.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void CasketMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    for (CasketTile* casket : _caskets) {
        // A ring on its last level is one hit from a goal step and goes to the main marker. Deeper
        // caskets, ringed or not, go to the search marker with the hits that bring them to level
        // 1, so 2 for level 3. A ring-less one on its last level is left out.
        if (casket->HasRing && casket->Level == 1) {
            JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *casket, 1);
        } else if (casket->Level >= 2) {
            IJetHitCellMarker& search = marker.MarkerForSearch();
            // The raise is taken back before the next casket, or a marker handed out again would
            // climb by 10 each time.
            search.IncrementPriority(10);
            JetUtil::TryMarkHitCellsForVisibleTileHitReaction(search, *api, *casket, casket->Level - 1);
            search.IncrementPriority(-10);
        }
    }
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

void CasketMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    // Here a ring makes no difference: each casket is worth its full level, the hits needed to be
    // rid of the tile.
    for (CasketTile* casket : _caskets)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *casket, casket->Level);
}

} // namespace Norvellan::Match3
