/*
 * Runs the lollipops of a round from their creation, by the level load or a generation source,
 * through an optional timed colourization to the kill by a strong hit. The state field of each
 * tile decides how it reacts, and _tiles lists the live ones for the goal, page and jet queries.
 * Load has to run before TryPostLoad, because the page count and the half step progress are built
 * from the tiles it placed.
 */
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopAffectMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopMechListener.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/LollipopLevelMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMechState.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <limits>

namespace Norvellan::Match3 {

bool LollipopTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    // The sources hold no counts of their own; the mech judges for them, so grey and every colour
    // draw on the same budget and page limit.
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& LollipopTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_isColorized, _colorId);
}

LollipopMech::LollipopMech()
    : _notColorizedTileGenerationSource(std::make_unique<LollipopTileGenerationSource>(*this, false, 0)),
      _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(*this))
{
    // The map is filled only here, so the engine's colours must be known before the mech is
    // constructed. Grey has its own source and is not in the map.
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSourcesByColorId[colorId] = std::make_unique<LollipopTileGenerationSource>(*this, true, colorId);
}

LollipopMech::~LollipopMech() = default;

void LollipopMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _matchMech = api->FindMech<MatchMech>();
    const auto& levelMech = level.GetMech<LollipopLevelMech>(Id());
    // Set before the tiles are made, since CreateTile counts each placed one against this budget:
    // with a total of 20 and 6 placed, 14 are left for the generators.
    _tileCreationProgress.Load(levelMech.MaxTotalLollipops, 0, false);
    _activePageTileCountBalanceHelper->Load(
        *api, levelMech.MaxLollipopsOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxLollipopsOnBoard);
    for (const LollipopLevelMech::Lollipop& lollipop : levelMech.Lollipops) {
        // Load mode keeps placed coloured lollipops from adding a half step here; TryPostLoad
        // counts them from their states instead.
        LollipopTile& tile =
            CreateTile(lollipop.IsColorized, lollipop.ColorId.has_value(), lollipop.ColorId.value_or(0), true);
        api->LoadTileInCell(tile, lollipop.Pos);
    }
    _affectMechs = api->GetMechsOfType<ILollipopAffectMech>();
}

int LollipopMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    _activePageTileCountBalanceHelper->PostLoad(_tiles);
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    _accurateMainGoalProgress.reset();
    // Half steps are used only when the goal asks for as many lollipops as the budget allows, so
    // that every one of them has to be collected.
    if (_mainGoal && _mainGoal->Progress.TotalCount == _tileCreationProgress.TotalCount) {
        const auto colorized = std::count_if(_tiles.begin(), _tiles.end(), [](const LollipopTile* tile) {
            return tile->state != LollipopTile::State::NotColorized;
        });
        // With a goal of 10 and 4 lollipops placed coloured, this starts at 4 of 20.
        _accurateMainGoalProgress.emplace(2 * _mainGoal->Progress.TotalCount, static_cast<int>(colorized), true);
    }
    return 0;
}

void LollipopMech::Dispose()
{
    // Replaced by a fresh helper, not set to null, because the other methods use it without a
    // check.
    _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(*this);
    // The list holds plain pointers, so clearing it destroys no tile.
    _tiles.clear();
    _affectMechs.clear();
    _accurateMainGoalProgress.reset();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _matchMech = nullptr;
    _mainGoal = nullptr;
    _instability.Reset();
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> LollipopMech::CreateState()
{
    return std::make_unique<LollipopMechState>();
}

void LollipopMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<LollipopMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_tiles, typed.tiles);
    _tileCreationProgress.SaveState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->SaveState(typed.activePageTileCountBalanceHelper);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void LollipopMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<LollipopMechState>(*this, state);
    Match3Core::StateTool::LoadTileCollection<LollipopTile>(_tiles, typed.tiles);
    _tileCreationProgress.LoadState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->LoadState(typed.activePageTileCountBalanceHelper);
    // Restored only into a progress that TryPostLoad has already made; loading a state does not
    // create one, so the level has to be loaded first.
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

void LollipopMech::AddAccurateProgress(int delta)
{
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(delta);
}

LollipopTile& LollipopMech::CreateTile(bool isColorized, bool hasColor, int colorId, bool loadMode)
{
    _tileCreationProgress.Increment(1);
    // One born coloured has made its colourization step already.
    if (!loadMode && isColorized)
        AddAccurateProgress(1);
    auto& pool = api->RoundShared<LollipopTilePool>(TILE_POOL_SIZE);
    LollipopTile& tile = api->CreateTile<LollipopTile>(this, pool, isColorized, hasColor, colorId);
    tile.state = isColorized ? LollipopTile::State::Colorized : LollipopTile::State::NotColorized;
    // The tile is listed before it is put in a cell, so code that walks _tiles must allow for a
    // null fixedCell.
    _tiles.push_back(&tile);
    return tile;
}

bool LollipopMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    // The two limits are independent: with 20 of 20 created, a call without checkCreationAllowed
    // can still succeed, while a full page turns the source off either way.
    if (checkCreationAllowed && _tileCreationProgress.IsComplete())
        return false;
    return !_activePageTileCountBalanceHelper->IsComplete();
}

TileGenerationSource* LollipopMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    if (ownTileVariantSubId == 0)
        return _notColorizedTileGenerationSource.get();
    const auto found = _tileGenerationSourcesByColorId.find(ownTileVariantSubId);
    return found == _tileGenerationSourcesByColorId.end() ? nullptr : found->second.get();
}

int LollipopMech::GetOwnTileSubId(const Tile& ownTile)
{
    const auto* lollipop = dynamic_cast<const LollipopTile*>(&ownTile);
    if (!lollipop || lollipop->state == LollipopTile::State::NotColorized)
        return 0;
    // During a colourization this is still the id from before it, as ChangeColor runs only when
    // the delay is over.
    return ownTile.ColorId();
}

void LollipopMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    // A lollipop outside any cell offers nothing to aim at, so no cell is marked for it.
    if (ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, 1, 0, 0);
}

void LollipopMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* lollipop = dynamic_cast<LollipopTile*>(&targetOwnTile);
    // A hypo hit ends here, before any state, timer or goal count is touched.
    if (!lollipop || hit.IsHypo())
        return;
    // Strong hits come first and ignore the state, so a lollipop can be collected in the middle of
    // its colourization; the action still pending is covered by the checks in
    // MakeLollipopColorized.
    if (hit.Strength() == HitStrength::Strong) {
        KillTile(*lollipop);
        if (_goalMech)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
    } else if (hit.ColorId() != 0 && lollipop->state == LollipopTile::State::NotColorized) {
        // A second coloured hit during the delay finds the state Colorizing and does not get here,
        // so the first colour stands and no second timer starts.
        TryColorizeLollipop(*lollipop, hit.ColorId());
    }
}

void LollipopMech::KillTile(LollipopTile& tile)
{
    // The cell is locked first, while the tile still points to it.
    if (BoardCell* cell = tile.fixedCell)
        api->AddTemporaryCellLock(*cell, KILL_CELL_LOCK_TIME);
    // The list and the half steps are not updated here but in OnBeforeTileKill.
    api->KillTile(tile, false);
}

void LollipopMech::TryColorizeLollipop(LollipopTile& lollipop, int targetColorId)
{
    BoardCell* cell = lollipop.fixedCell;
    if (!cell)
        return;
    // All objections are heard before anything changes, so a refused lollipop stays plainly grey
    // and a later coloured hit can try again.
    for (ILollipopAffectMech* affectMech : _affectMechs)
        if (!affectMech->AllowsLollipopColorizationAtCell(*cell))
            return;
    _instability.Add();
    lollipop.state = LollipopTile::State::Colorizing;
    lollipop.targetColorId = targetColorId;
    lollipop.wasId = lollipop.Id();
    // Counted at the start of the delay, so a kill before its end has just one half step left to
    // add.
    AddAccurateProgress(1);
    LollipopTile* target = &lollipop;
    const int startedId = lollipop.Id();
    // The action carries the id as well as the address: if the lollipop started as id 7 and the
    // same tile object is id 12 when the action runs, the colour is not applied.
    api->ScheduleAction(COLORIZATION_TIME, [this, target, startedId] { MakeLollipopColorized(*target, startedId); });
    listeners.Notify(&ILollipopMechListener::OnLollipopColorizationStarted, lollipop);
}

void LollipopMech::MakeLollipopColorized(LollipopTile& lollipop, int startedId)
{
    // The id noted at the start also guards a tile that was killed and came
    // back from the pool to start a colourization of its own.
    if (lollipop.Id() != 0 && lollipop.Id() == startedId && lollipop.wasId == startedId
        && lollipop.state == LollipopTile::State::Colorizing) {
        lollipop.isColorType = true;
        lollipop.hasColor = true;
        lollipop.ChangeColor(lollipop.targetColorId);
        api->MarkTileForTurnSearch(lollipop);
        lollipop.state = LollipopTile::State::Colorized;
        listeners.Notify(&ILollipopMechListener::OnLollipopColorizationFinished, lollipop);
        // Done after the colour and state are set, because the new colour may complete a match
        // where the lollipop lies, without any tile moving.
        if (lollipop.fixedCell && _matchMech)
            _matchMech->RecheckMatchAtCell(*lollipop.fixedCell);
    }
    // Reached even when the tile failed the check above, since each start added one instability
    // and would otherwise leave the mech unstable for good. Coming last, it lets the match recheck
    // run before the mech can turn stable.
    _instability.Remove(*this);
}

void LollipopMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (tileToKill.ParentMech() != this)
        return;
    const auto* lollipop = dynamic_cast<const LollipopTile*>(&tileToKill);
    // Progress depends on Forget succeeding, so a tile already off the list is not counted a
    // second time.
    if (!lollipop || !OwnTiles::Forget(_tiles, tileToKill))
        return;
    // Each lollipop is worth two half steps. A grey one killed outright adds both at once; one
    // that was coloured, or had begun to be, has its first step counted already and adds the
    // other.
    AddAccurateProgress(lollipop->state == LollipopTile::State::NotColorized ? 2 : 1);
}

void LollipopMech::ReactOnProgressionPageChanged()
{
    // A page change can affect many tiles at once, so the helper gets the whole list; the two
    // methods below pass on single tiles.
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_tiles);
}

void LollipopMech::OnTileEnteredActivePage(Tile& enteredTile)
{
    _activePageTileCountBalanceHelper->OnTileEnteredActivePage(enteredTile);
}

void LollipopMech::OnTileLeftActivePage(Tile& leftTile)
{
    _activePageTileCountBalanceHelper->OnTileLeftActivePage(leftTile);
}

bool LollipopMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                              const Match3Core::GridRect& currentPageArea,
                                                              const Match3Core::GridRect& nextPageArea)
{
    // A live lollipop that would be left behind blocks the switch outright; only without one is
    // the question passed on to the tile generators.
    if (OwnTiles::AnyLeftBehindByPageSwitch(_tiles, currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> LollipopMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // The finer progress is preferred: with 10 lollipops, one of them coloured and none collected,
    // it stands at 1 of 20 while the goal still counts 0 of 10.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void LollipopMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    // Grey and coloured lollipops are both offered, because either kind advances the goal.
    for (LollipopTile* tile : _tiles)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *tile, 1);
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

BoardCell* LollipopMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // The state is not looked at, since one strong hit collects a lollipop of any colour or none.
    return OwnTiles::FirstStrongHitTargetCell(_tiles, _hitMech, *this);
}

} // namespace Norvellan::Match3
