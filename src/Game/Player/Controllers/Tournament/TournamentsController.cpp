/*
 * Keeps one tournament object for each supported kind found in the library, chooses the current
 * one and feeds it the server time. Init prefers a tournament under way to a waiting one; when
 * there is neither, Update asks the objects in turn to start an iteration. The choice then passes
 * through PrepareCurrentTournamentForActivation, which subscribes to its events and loads its
 * bundles, and the Complete state frees the slot again. _current and _attached are plain pointers
 * to objects in _tournaments and must not outlive them.
 */
#include "Game/Player/Controllers/Tournament/TournamentsController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Library/Catalogues/TournamentsLibrary.h"
#include "Game/Player/Player.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

const std::vector<TournamentKind>& TournamentsController::SupportedTournamentTypes()
{
    static const std::vector<TournamentKind> types = {TournamentKind::Hiver, TournamentKind::HoneyRacing};
    return types;
}

TournamentsController::~TournamentsController()
{
    // The event handlers and the update handler refer to this controller, so both must be gone
    // before it is.
    Detach();
    StopTimer();
}

void TournamentsController::LogNotCurrent(const char* className)
{
    Core::Debug::LogError(std::string("Current tournament is not \"") + className + "\"");
}

Tournament* TournamentsController::GetTournamentByType(TournamentKind type, bool logError) const
{
    switch (type) {
    case TournamentKind::Hiver:
        return GetCurrentTournamentTyped<HiverTournament>(logError);
    case TournamentKind::HoneyRacing:
        return GetCurrentTournamentTyped<HoneyRacingTournament>(logError);
    case TournamentKind::Invalid:
        break;
    }
    return nullptr;
}

HiverTournament* TournamentsController::GetHiverTournament(bool logError) const
{
    return GetCurrentTournamentTyped<HiverTournament>(logError);
}

void TournamentsController::TryCreateSupportedTournamentsFromLibrary()
{
    const TournamentsLibrary* library = TournamentsLibrary::Instance();
    if (!library)
        return;
    // Without player data the completed list is empty, and no one-off item is passed over.
    const Player* player = Player::Instance();
    const std::vector<std::int32_t> completed
        = player && player->GetData() ? player->CompletedNewbieTournaments() : std::vector<std::int32_t>{};
    const auto& supported = SupportedTournamentTypes();
    for (const TournamentsLibItem* item : library->EnumerateItems()) {
        const TournamentKind type = TournamentTypeExtension::GetTournamentType(item->typeCompetition.type);
        // Applies to one-off items alone: a regular item of the same kind can still create the
        // tournament after the newbie run is completed.
        if (item->oneOff
            && std::find(completed.begin(), completed.end(), static_cast<std::int32_t>(type)) != completed.end())
            continue;
        if (std::find(supported.begin(), supported.end(), type) == supported.end()) {
            Core::Debug::LogError("Tournament of type \"" + item->typeCompetition.type + "\" is not supported");
            continue;
        }
        // Two library items of one kind share one object, and calls from both ReloadData and Init
        // add nothing twice.
        if (std::any_of(_tournaments.begin(), _tournaments.end(),
                        [type](const auto& tournament) { return tournament->Type() == type; }))
            continue;
        if (std::unique_ptr<Tournament> made = TournamentFactory::CreateTournament(type))
            _tournaments.push_back(std::move(made));
    }
}

void TournamentsController::ReloadData(PlayerData* newData)
{
    SliceSubcontroller::ReloadData(newData);
    // Comes before the loop, so that objects made just now receive the data too.
    TryCreateSupportedTournamentsFromLibrary();
    for (const auto& tournament : _tournaments)
        tournament->ReloadData(newData);
}

void TournamentsController::Init()
{
    SliceSubcontroller::Init();
    TryCreateSupportedTournamentsFromLibrary();
    for (const auto& tournament : _tournaments)
        tournament->Init();
    // Objects whose data is not valid are passed over: with both kinds in the
    // library one of them may hold the other kind's record, and must not
    // stand in for the kind that can run.
    const auto firstIn = [this](std::initializer_list<TournamentState> states) -> Tournament* {
        for (const auto& tournament : _tournaments)
            if (tournament->IsValid()
                && std::find(states.begin(), states.end(), tournament->Data()->State) != states.end())
                return tournament.get();
        return nullptr;
    };
    // Two searches, so that a tournament under way wins over a waiting one even if it stands later
    // in _tournaments.
    _current = firstIn({TournamentState::Active, TournamentState::TimeOver, TournamentState::GivingReward});
    if (!_current)
        _current = firstIn({TournamentState::WaitingForActivation});
    PrepareCurrentTournamentForActivation();
    // The flag keeps a repeated Init from registering the update handler twice.
    if (!_isTimerActive) {
        Core::Juggler::AddUpdateHandler(this);
        _isTimerActive = true;
    }
}

void TournamentsController::StopTimer()
{
    if (_isTimerActive)
        Core::Juggler::RemoveUpdateHandler(this);
    _isTimerActive = false;
}

void TournamentsController::Detach()
{
    // Works on _attached rather than _current, because _current may already point to the next
    // tournament, as when Update has just chosen one. Swapping in null first makes a second call
    // do nothing.
    Tournament* attached = std::exchange(_attached, nullptr);
    if (!attached)
        return;
    attached->OnChangeState().Remove(std::exchange(_stateHandle, 0));
    attached->OnDataChanged().Remove(std::exchange(_dataHandle, 0));
}

void TournamentsController::Clear()
{
    StopTimer();
    if (_current)
        _current->Clear();
    // Init chooses the current tournament again from the saved states.
    Detach();
    _current = nullptr;
    // A bundle load begun earlier holds the old number, so its callback does nothing after this.
    ++_preparation;
    SliceSubcontroller::Clear();
}

void TournamentsController::Dispose()
{
    // Detached first, so that state changes during the tournaments' own Dispose do not come back
    // to this controller.
    Detach();
    _current = nullptr;
    StopTimer();
    for (const auto& tournament : _tournaments)
        tournament->Dispose();
    SliceSubcontroller::Dispose();
}

void TournamentsController::OnApplicationPause(bool paused)
{
    if (_current)
        _current->OnApplicationPause(paused);
}

void TournamentsController::PrepareCurrentTournamentForActivation()
{
    if (!_current)
        return;
    // Drops the subscriptions of the previous choice, or of this same tournament when it is
    // prepared again, so that no event is handled twice.
    Detach();
    _stateHandle = _current->OnChangeState().Add(
        [this](ITournament& tournament, TournamentState state) { OnTournamentStateChanged(tournament, state); });
    _dataHandle = _current->OnDataChanged().Add([this] { DispatchInternalDataChanged(); });
    _attached = _current;
    // Even a tournament saved as Active goes back to waiting, and becomes Active again only once
    // its bundles are loaded.
    if (_current->Data() && _current->Data()->State != TournamentState::WaitingForActivation)
        _current->SwitchToState(TournamentState::WaitingForActivation);
    // The load may end after another choice was made, so the callback keeps the tournament and the
    // number of this call. If this is preparation 3 and Clear raises the count to 4, the callback
    // of 3 returns without touching any state.
    Tournament* tournament = _current;
    const int preparation = ++_preparation;
    tournament->LoadBundles([this, tournament, preparation](bool success) {
        if (preparation != _preparation || tournament != _current)
            return;
        tournament->SwitchToState(success ? TournamentState::Active : TournamentState::WaitingForActivation);
    });
}

void TournamentsController::Update()
{
    // With a skip count of 3, three calls after an update only count down and the fourth does the
    // work.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    const int time = CurrentServerTime();
    if (_current) {
        _current->Update(time);
        // Checked again because the update may have completed the tournament, and
        // OnTournamentStateChanged then sets _current to null. The flag stays unset in that case,
        // so the next current tournament gets the log.
        if (!_updatedAfterSessionStart && _current) {
            _current->LogFirstUpdateInSession();
            _updatedAfterSessionStart = true;
        }
        return;
    }
    // The first one that starts is taken and the rest are not asked, so the order of creation from
    // the library sets the priority.
    for (const auto& tournament : _tournaments) {
        if (!tournament->TryStartNewIteration(time))
            continue;
        _current = tournament.get();
        PrepareCurrentTournamentForActivation();
        return;
    }
}

void TournamentsController::OnTournamentStateChanged(ITournament& tournament, TournamentState state)
{
    // Relies on Aborted having the highest value in the enum; a state added after it would throw
    // here.
    if (static_cast<int>(state) > static_cast<int>(TournamentState::Aborted))
        throw std::logic_error("Current Tournament: \"" + std::to_string(static_cast<int>(tournament.Type()))
                               + "\" switched to unknown state: " + std::to_string(static_cast<int>(state)));
    switch (state) {
    case TournamentState::Active:
        _onTournamentActivated.Raise(tournament);
        return;
    // Only the choice is dropped: the object stays in _tournaments, and a later Update can ask it
    // for a new iteration.
    case TournamentState::Complete:
        Detach();
        _current = nullptr;
        return;
    // Ends the subscriptions but, unlike Complete, leaves _current set.
    case TournamentState::Aborted:
        Detach();
        return;
    default:
        return;
    }
}

} // namespace Norvellan::Game
