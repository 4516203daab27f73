/*
 * Runs the snow globes of a round, from creation through damage and growth to destruction. Level
 * loading and the generator sources both create globes through the mech, which lists them in
 * _globes until they are killed; growth, page balance, goals and jet marks work from that list. A
 * hit lowers the level and flags the globe, and the growth pass after a spent turn uses up the
 * flag. Load has to find the goal mech before TryPostLoad can look up the round goal.
 */
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/ISnowGlobeMechListener.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/Levels/SnowGlobeLevelMech.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <limits>

namespace Norvellan::Match3 {

bool SnowGlobeTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& SnowGlobeTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_level, _variation);
}

SnowGlobeMech::SnowGlobeMech()
    : _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(*this))
{
    // The order has to match GetOwnTileSubId, with the level running fastest: variation 2 at level
    // 1 is pushed fourth, and its sub id is 3 * (2 - 1) + 1 = 4.
    for (int variation = 1; variation <= GLOBE_VARIATION_COUNT; ++variation)
        for (int level = 1; level <= MAX_GLOBE_LEVEL; ++level)
            _tileGenerationSources.push_back(std::make_unique<SnowGlobeTileGenerationSource>(*this, variation, level));
}

SnowGlobeMech::~SnowGlobeMech() = default;

void SnowGlobeMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    const auto& levelMech = level.GetMech<SnowGlobeLevelMech>(Id());
    _tileCreationProgress.Load(levelMech.MaxTotalGlobes, 0, false);
    // A limit below 1 means no limit, so the helper gets the largest int, a count no board
    // reaches.
    _activePageTileCountBalanceHelper->Load(
        *api, levelMech.MaxGlobesOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxGlobesOnBoard);
    // Placed globes are made by CreateTile, which does not count them, so the total is raised by
    // hand here. With 2 placed globes the creation progress starts at 2.
    for (const SnowGlobeLevelMech::SnowGlobe& globe : levelMech.Globes) {
        api->LoadTileInCell(CreateTile(globe.Level, globe.Variation), globe.Pos);
        _tileCreationProgress.Increment(1);
    }
    _isWaitingForStabilisation = false;
}

int SnowGlobeMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    _activePageTileCountBalanceHelper->PostLoad(_globes);
    // Stays null when there is no goal mech. Sub id 0 is the same one DestroyGlobe counts under.
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    return 0;
}

void SnowGlobeMech::Dispose()
{
    // A new helper replaces the old one, so no counts carry over from the disposed round. The
    // generation sources can stay, as they hold only this mech and their two constants.
    _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(*this);
    _globes.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    _isWaitingForStabilisation = false;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> SnowGlobeMech::CreateState()
{
    return std::make_unique<SnowGlobeMechState>();
}

void SnowGlobeMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<SnowGlobeMechState>(*this, state);
    // The progress needs its own record: destroyed globes leave the list but remain counted, so it
    // could not be rebuilt from the saved globes.
    _tileCreationProgress.SaveState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->SaveState(typed.activePageTileCountBalanceHelper);
    Match3Core::StateTool::SaveTileCollection(_globes, typed.globes);
}

void SnowGlobeMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<SnowGlobeMechState>(*this, state);
    _tileCreationProgress.LoadState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->LoadState(typed.activePageTileCountBalanceHelper);
    Match3Core::StateTool::LoadTileCollection<SnowGlobeTile>(_globes, typed.globes);
}

// Lists the globe before it has a cell, so code that walks _globes must expect globes that are off
// the board. The damage flag is reset because a set one would cost the new globe its first growth.
SnowGlobeTile& SnowGlobeMech::CreateTile(int level, int variation)
{
    auto& pool = api->RoundShared<SnowGlobeTilePool>(TILE_POOL_SIZE);
    SnowGlobeTile& globe = api->CreateTile<SnowGlobeTile>(this, pool, false, false, 0);
    globe.Level = level;
    // Only variation 0 uses the random generator; a fixed look leaves the sequence of draws
    // untouched.
    globe.Variation = variation == 0 ? api->Random().GetInt(1, GLOBE_VARIATION_COUNT) : variation;
    globe.isDamagedOnTurn = false;
    _globes.push_back(&globe);
    return globe;
}

SnowGlobeTile& SnowGlobeMech::GetTileForGenerationSource(int level, int variation)
{
    _tileCreationProgress.Increment(1);
    return CreateTile(level, variation);
}

// The total limit is tested only on request, the limit for the active page on every call.
bool SnowGlobeMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    if (checkCreationAllowed && _tileCreationProgress.IsComplete())
        return false;
    return !_activePageTileCountBalanceHelper->IsComplete();
}

TileGenerationSource* SnowGlobeMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    // Sub ids start at 1, so the 0 that GetOwnTileSubId returns for a foreign tile gives null
    // here, and 9 gives the last source at index 8.
    if (ownTileVariantSubId < 1 || ownTileVariantSubId > static_cast<int>(_tileGenerationSources.size()))
        return nullptr;
    return _tileGenerationSources[static_cast<std::size_t>(ownTileVariantSubId - 1)].get();
}

int SnowGlobeMech::GetOwnTileSubId(const Tile& ownTile)
{
    const auto* globe = dynamic_cast<const SnowGlobeTile*>(&ownTile);
    return globe ? MAX_GLOBE_LEVEL * (globe->Variation - 1) + globe->Level : 0;
}

void SnowGlobeMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    const auto* globe = dynamic_cast<const SnowGlobeTile*>(&ownTile);
    // A globe takes one hit per level to remove, so its level is passed as the hit count. A globe
    // without a cell is skipped, since there is nothing to mark.
    if (globe && ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, globe->Level, 0, 0);
}

void SnowGlobeMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* globe = dynamic_cast<SnowGlobeTile*>(&targetOwnTile);
    // A hypothetical hit must leave the globe as it is; only a real one costs a level.
    if (globe && !hit.IsHypo())
        DamageGlobe(*globe);
}

// A level 3 globe drops to 2, then to 1, and the third hit destroys it. The level is lowered
// before the listeners are told, so they read the new value.
void SnowGlobeMech::DamageGlobe(SnowGlobeTile& globe)
{
    if (globe.Level < 2) {
        DestroyGlobe(globe);
        return;
    }
    --globe.Level;
    globe.isDamagedOnTurn = true;
    listeners.Notify(&ISnowGlobeMechListener::OnSnowGlobeLevelChanged, globe);
}

// The cell is locked first, while the globe still holds it; a globe in no cell has nothing to
// lock. The goal step comes after the kill and does not touch the globe again.
void SnowGlobeMech::DestroyGlobe(SnowGlobeTile& globe)
{
    if (BoardCell* cell = globe.fixedCell)
        api->AddTemporaryCellLock(*cell, DESTROY_DELAY);
    api->KillTile(globe, false);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

// If the board already rests, growth runs at once and the flag is cleared, so that a later
// stabilization does not grow the globes a second time for the same turn.
void SnowGlobeMech::OnTurnSpend()
{
    _isWaitingForStabilisation = true;
    if (api->AreAllMechIsStable()) {
        _isWaitingForStabilisation = false;
        TryLevelUpGlobes();
    }
}

void SnowGlobeMech::ReactOnSystemStabilization()
{
    // The board may also come to rest without a spent turn, and then nothing grows. Clearing the
    // flag before the pass keeps it to one growth per turn.
    if (!_isWaitingForStabilisation)
        return;
    _isWaitingForStabilisation = false;
    TryLevelUpGlobes();
}

void SnowGlobeMech::TryLevelUpGlobes()
{
    for (SnowGlobeTile* globe : _globes) {
        // The flag is used up before the other tests, so a hit blocks just one pass. A globe hit
        // from 3 to 2 stays at 2 after this turn and returns to 3 after the next one without a
        // hit.
        if (globe->isDamagedOnTurn) {
            globe->isDamagedOnTurn = false;
            continue;
        }
        if (!globe->isOnBoard || globe->Level > MAX_GLOBE_LEVEL - 1)
            continue;
        // A falling globe is in no cell and grows.
        if (BoardCell* cell = globe->fixedCell; cell && (!api->TestActivityAllowedAtCell(*cell) || api->IsCellHidden(*cell)))
            continue;
        ++globe->Level;
        // The loop is still walking _globes here, so a listener must not create or kill a globe in
        // this call.
        listeners.Notify(&ISnowGlobeMechListener::OnSnowGlobeLevelChanged, *globe);
    }
}

void SnowGlobeMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    // Tiles of other mechs arrive here too. The list holds plain pointers, so a killed globe has
    // to leave it or later passes would use a dead tile.
    if (tileToKill.ParentMech() == this)
        OwnTiles::Forget(_globes, tileToKill);
}

void SnowGlobeMech::ReactOnProgressionPageChanged()
{
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_globes);
}

void SnowGlobeMech::OnTileEnteredActivePage(Tile& /*enteredTile*/)
{
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_globes);
}

void SnowGlobeMech::OnTileLeftActivePage(Tile& leftTile)
{
    _activePageTileCountBalanceHelper->OnTileLeftActivePage(leftTile);
}

bool SnowGlobeMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                               const Match3Core::GridRect& currentPageArea,
                                                               const Match3Core::GridRect& nextPageArea)
{
    // Globes that the switch would leave behind hold the page; only when there are none are the
    // tile generators asked.
    if (OwnTiles::AnyLeftBehindByPageSwitch(_globes, currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> SnowGlobeMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

void SnowGlobeMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    MarkJetHitCellsForGlobeHarvesting(marker, true);
}

void SnowGlobeMech::MarkJetHitCellsForGlobeHarvesting(IJetHitCellMarker& marker, bool withSearch)
{
    for (SnowGlobeTile* globe : _globes)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *globe, globe->Level);
    // The search goes beyond the listed globes, to ones that may still be generated or found.
    if (withSearch)
        api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

BoardCell* SnowGlobeMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // Only a level 1 globe qualifies, because a single hit destroys it and counts for the goal; at
    // level 2 the hit would just leave it at 1.
    return OwnTiles::FirstStrongHitTargetCell(_globes, _hitMech, *this,
                                              [](const SnowGlobeTile& globe) { return globe.Level == 1; });
}

} // namespace Norvellan::Match3
