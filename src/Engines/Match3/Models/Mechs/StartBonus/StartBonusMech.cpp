/*
 * Builds one controller per bonus at load and runs them when the start is allowed and the board is
 * at rest. AllowStart, Start, a stabilisation and the end of the brush pause all lead to
 * TryActivateBonuses, which decides whether to wait, pause or apply.
 * _needTryActivationsOnStabilization holds a request for the next rest, and a destabilisation
 * raises it while bonuses are still waiting. The destabilisation mark is derived from three flags,
 * so whatever changes one of them has to refresh it.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/StartBonusController.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/StartBonusControllerFactory.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechState.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

StartBonusMech::StartBonusMech() = default;
StartBonusMech::~StartBonusMech() = default;

void StartBonusMech::Load(Match3Core::BaseLevel& level)
{
    _boostTileSpawnProhibitedCells.clear();
    _bonuses.clear();
    _bonusControllers.clear();
    _allowanceCellsByMechId.clear();
    _allBonusesActivated = false;
    _needTryActivationsOnStabilization = false;
    _startAllowed = false;
    _needPause = false;
    _pauseInProgress = false;
    // Comes after the flags are reset, because the mark is worked out from them; with the start
    // not allowed it goes down.
    RefreshDestabilisationMark();
    _tutorialMech = api->FindMech<TutorialMech>();

    const auto* levelMech = level.GetMech<StartBonusLevelMech>(true);
    if (!levelMech)
        return;
    // Cells off the board restrict nothing.
    for (const Match3Core::GridCell& pos : levelMech->BoostSpawnProhibitedPoses)
        if (BoardCell* cell = api->GetBoardCell(pos))
            _boostTileSpawnProhibitedCells.push_back(cell);

    // The list may still hold null entries here, hence the test on bonus; they are erased below,
    // before the loop dereferences each one.
    _needPause = std::any_of(levelMech->winStreakBonuses.begin(), levelMech->winStreakBonuses.end(),
                             [](const auto& bonus) { return bonus && bonus->eventType == StartBonusEventType::Paints; });

    _bonuses = levelMech->winStreakBonuses;
    for (auto& bonus : levelMech->EnumerateSimpleBonuses())
        _bonuses.push_back(std::move(bonus));
    std::erase(_bonuses, nullptr);
    for (const auto& bonus : _bonuses) {
        _bonusControllers.push_back(StartBonusControllerFactory::CreateController(*this, *bonus));
        if (bonus->isFree)
            api->OnFreeAssistActionUsed();
        else
            api->OnAssistActionUsed();
    }

    // Marks for the same booster mech gather in one list, in level order, and marks off the board
    // are dropped.
    for (const BoostSpawnAllowanceMark& mark : levelMech->BoostSpawnAllowanceMarks)
        if (BoardCell* cell = api->GetBoardCell(mark.Pos))
            _allowanceCellsByMechId[mark.BoostTileMechId].push_back(cell);
}

void StartBonusMech::Start()
{
    // Load leaves _startAllowed false, so this acts only when LoadState or AllowStart has set it
    // since.
    if (!_bonusControllers.empty() && _startAllowed)
        RunStartActivation();
}

void StartBonusMech::Dispose()
{
    for (const auto& controller : _bonusControllers)
        controller->Dispose();
    _needTryActivationsOnStabilization = false;
    RefreshDestabilisationMark();
    _pauseInProgress = false;
    _tutorialMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> StartBonusMech::CreateState()
{
    return std::make_unique<StartBonusMechState>();
}

void StartBonusMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& saved = Match3Core::TypedState<StartBonusMechState>(*this, state);
    saved.allBonusesActivated = _allBonusesActivated;
    saved.startAllowed = _startAllowed;
    saved.needPause = _needPause;
}

void StartBonusMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& saved = Match3Core::TypedState<StartBonusMechState>(*this, state);
    _allBonusesActivated = saved.allBonusesActivated;
    _startAllowed = saved.startAllowed;
    _needPause = saved.needPause;
    // The mark is not saved itself; it follows from the flags just restored.
    RefreshDestabilisationMark();
    // The controllers' flags are not saved; every bonus was applied already
    // and must not be applied a second time.
    if (_allBonusesActivated)
        for (const auto& controller : _bonusControllers)
            controller->isActivated = true;
}

void StartBonusMech::AllowStart()
{
    // Set even when there are no bonuses. The mark then goes up, and the next motion and rest run
    // an activation over no controllers, which sets _allBonusesActivated and takes the mark down.
    _startAllowed = true;
    RefreshDestabilisationMark();
    if (!_bonusControllers.empty())
        RunStartActivation();
}

void StartBonusMech::RunStartActivation()
{
    if (api->AreAllMechIsStable())
        TryActivateBonuses();
    else
        SetNeedTryActivationsOnStabilization(true);
}

bool StartBonusMech::WaitsForDestabilisation() const
{
    // False once a request is pending, as the coming rest will try anyway and another motion adds
    // nothing.
    return !_allBonusesActivated && _startAllowed && !_needTryActivationsOnStabilization;
}

void StartBonusMech::RefreshDestabilisationMark()
{
    SetHearsDestabilisation(WaitsForDestabilisation());
}

void StartBonusMech::SetNeedTryActivationsOnStabilization(bool need)
{
    _needTryActivationsOnStabilization = need;
    RefreshDestabilisationMark();
}

void StartBonusMech::HandleAllMechDestabilized()
{
    const bool toTry = WaitsForDestabilisation();
    // Waiting with the mark down means one of the flags was changed without
    // RefreshDestabilisationMark.
    if (toTry && !HearsDestabilisation())
        throw Match3Core::M3Exception(*this, "bonuses wait for a start but the mech said it hears no destabilisation!");
    if (toTry)
        SetNeedTryActivationsOnStabilization(true);
}

void StartBonusMech::ReactOnSystemStabilization()
{
    if (!_needTryActivationsOnStabilization)
        return;
    // Cleared before the try, because TryActivateBonuses raises the request again while a tutorial
    // is active; clearing it afterwards would lose that retry.
    SetNeedTryActivationsOnStabilization(false);
    TryActivateBonuses();
}

bool StartBonusMech::TutorialIsActive() const
{
    return _tutorialMech && _tutorialMech->IsActive();
}

void StartBonusMech::TryActivateBonuses()
{
    if (TutorialIsActive()) {
        // Keeps the request up, so each later rest tries again until the tutorial has ended.
        if (!_allBonusesActivated && _startAllowed)
            SetNeedTryActivationsOnStabilization(true);
        return;
    }
    // A rest reached during the brush pause applies nothing; OnPauseDone makes the try itself.
    if (_pauseInProgress)
        return;
    if (_needPause) {
        listeners.Notify(&IStartBonusMechListener::OnBrushSpawn);
        // Cleared at once, so that the try from OnPauseDone goes past this block instead of
        // starting another pause.
        _needPause = false;
        _pauseInProgress = true;
        // Paired with RemoveLockCount in OnPauseDone.
        if (auto* inputMech = api->FindMech<InputMech>())
            inputMech->AddLockCount();
        api->ScheduleAction(BRUSH_PAUSE_DURATION, [this] { OnPauseDone(); });
        return;
    }
    // The mark follows the flag as it changes: a bonus applied may set the
    // board in motion before the loop ends.
    _allBonusesActivated = true;
    RefreshDestabilisationMark();
    // With three bonuses of which the second fails, the first and third are marked activated and
    // _allBonusesActivated ends false. The mark goes up again, so the next motion and rest try the
    // second alone.
    for (const auto& controller : _bonusControllers) {
        if (controller->isActivated)
            continue;
        controller->isActivated = controller->TryActivateBonus();
        if (!controller->isActivated && _allBonusesActivated) {
            _allBonusesActivated = false;
            RefreshDestabilisationMark();
        }
    }
}

void StartBonusMech::OnPauseDone()
{
    // Must be cleared first, or TryActivateBonuses would return without applying anything. Input
    // stays locked until that try is over.
    _pauseInProgress = false;
    TryActivateBonuses();
    if (auto* inputMech = api->FindMech<InputMech>())
        inputMech->RemoveLockCount();
}

const std::vector<BoardCell*>* StartBonusMech::GetBoostTileAllowedOnlyCells(int boostTileMechId) const
{
    const auto it = _allowanceCellsByMechId.find(boostTileMechId);
    // Points into the map, so the result holds only until the next Load clears it.
    return it == _allowanceCellsByMechId.end() ? nullptr : &it->second;
}

std::vector<BoardCell*> StartBonusMech::GetBoostTileProhibitedCells(int boostTileMechId) const
{
    // Works on a copy, so the level's own list stays as loaded. With cells reserved for a line and
    // for a bomb, a call for the bomb returns the prohibited cells plus the line's. A cell may
    // occur more than once.
    std::vector<BoardCell*> cells = _boostTileSpawnProhibitedCells;
    for (const auto& [mechId, reserved] : _allowanceCellsByMechId)
        if (mechId != boostTileMechId)
            cells.insert(cells.end(), reserved.begin(), reserved.end());
    return cells;
}

} // namespace Norvellan::Match3
