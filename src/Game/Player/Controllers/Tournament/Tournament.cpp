/*
 * Runs a tournament's life cycle around one TournamentLocalPlayerData, which is mirrored into the
 * player's save. ReloadTournamentData binds the player data that Init needs to read a saved
 * record; without a record Init falls back to default data from the library. TryStartNewIteration
 * replaces idle or ended data with a fresh iteration, and Update, while the state is Active,
 * checks the end time, moves the bots and tells the timer handlers. SwitchToState saves before it
 * raises its event, and invalid data is neither saved nor ticked.
 */
#include "Game/Player/Controllers/Tournament/Tournament.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Random.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/TournamentEventData.h"
#include "Game/Library/Catalogues/AvatarsLibrary.h"
#include "Game/Library/Catalogues/BotNamesLibrary.h"
#include "Game/Library/Catalogues/BotsLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/TournamentsLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/Tournament/TournamentKinds.h"
#include "Game/Player/Controllers/Tournament/TournamentsSaveData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// A function-local static is built on first use, so the source can be set from any other static's
// constructor. It is shared by all tournaments, and while it is empty ServerTime asks the ping
// controller.
std::function<int()>& TournamentServerTimeSource()
{
    static std::function<int()> source;
    return source;
}

AssetsLoadingHelper::FactorySource& TournamentBundleSource()
{
    static AssetsLoadingHelper::FactorySource source;
    return source;
}

std::string TournamentKindName(TournamentKind kind)
{
    switch (kind) {
    case TournamentKind::Hiver:
        return "Hiver";
    case TournamentKind::HoneyRacing:
        return "HoneyRacing";
    case TournamentKind::Invalid:
        break;
    }
    return "Invalid";
}

// A new order of the list from the generation's own generator.
template <typename T>
void TournamentShuffle(std::vector<T>& items, std::mt19937& generator)
{
    std::shuffle(items.begin(), items.end(), generator);
}

} // namespace

// An empty bot list passes, because all_of is true on an empty range. A fresh iteration is
// therefore valid before its bots are made.
bool TournamentLocalPlayerData::IsValid() const
{
    return LibItem && Id != 0
           && std::all_of(Bots.begin(), Bots.end(), [](const auto& bot) { return bot && bot->IsValid(); });
}

// Library pointers are not saved, so this must run after loading or creating data and before
// IsValid is asked. An id that the library no longer has leaves LibItem null, which Init uses to
// detect a changed library.
void TournamentLocalPlayerData::PostLoad()
{
    if (TournamentsLibrary* library = TournamentsLibrary::Instance())
        LibItem = library->GetItem(Id);
    for (const auto& bot : Bots)
        bot->PostLoad();
}

// Counts rather than sorts, so the stored order of the bots does not matter. With bots shown at
// 50, 40 and 30 and the player at 40, only the 50 counts and the position is 2.
int TournamentLocalPlayerData::UserPosition() const
{
    return 1 + static_cast<int>(std::count_if(Bots.begin(), Bots.end(), [this](const auto& bot) {
               return bot->ShownPoints() > UserPoints;
           }));
}

// The result points into the library item, not into this object, so it outlives a clearing of the
// bots. It reads the stored FinishPlace and not the live UserPosition: place 7 gives the shared
// fourth-to-tenth award, and 0 gives null.
const std::vector<DropData>* TournamentLocalPlayerData::UserReward() const
{
    if (!LibItem)
        return nullptr;
    const TournamentLibData::AwardsForPlaces& awards = LibItem->tournamentData.awardsForPlaces;
    if (FinishPlace == 1)
        return &awards.firstPlace;
    if (FinishPlace == 2)
        return &awards.secondPlace;
    if (FinishPlace == 3)
        return &awards.thirdPlace;
    if (FinishPlace >= 4 && FinishPlace <= 10)
        return &awards.fourthTenthPlace;
    return nullptr;
}

void TournamentLocalPlayerData::SortBots()
{
    // The stable sort keeps tied bots in their previous order, so equal scores do not swap places
    // from one update to the next.
    std::stable_sort(Bots.begin(), Bots.end(),
                     [](const auto& a, const auto& b) { return a->ShownPoints() > b->ShownPoints(); });
}

Tournament::~Tournament() = default;

void Tournament::SetServerTimeSource(std::function<int()> source) { TournamentServerTimeSource() = std::move(source); }

int Tournament::ServerTime()
{
    if (const auto& source = TournamentServerTimeSource())
        return source();
    return Server::PingController::Instance().ApproximateServerTimeSec();
}

void Tournament::SetBundleFactorySource(AssetsLoadingHelper::FactorySource source)
{
    TournamentBundleSource() = std::move(source);
}

std::string Tournament::Title() const
{
    const TournamentLocalPlayerData* data = Data();
    return data && data->LibItem ? data->LibItem->title : std::string();
}

// The save slice holds a single record, so loaded data can belong to another kind of tournament.
// The type comparison keeps this object from running on it or overwriting it.
bool Tournament::IsValid() const
{
    return _localPlayerData && _localPlayerData->IsValid() && _localPlayerData->Type == Type();
}

bool Tournament::IsReadyToShowNoConnection() const
{
    return _localPlayerData && _localPlayerData->State == TournamentState::Active;
}

bool Tournament::IsReadyToShow() const
{
    return IsReadyToShowNoConnection() && Core::InternetChecker::IsConnectionAvailable();
}

// Duration, Cooldown and StartStamp all fall back to 0 on invalid data, which makes EndStamp 0
// too.
int Tournament::Duration() const { return IsValid() ? _localPlayerData->LibItem->tournamentData.duration : 0; }

int Tournament::Cooldown() const { return IsValid() ? _localPlayerData->LibItem->tournamentData.iteration : 0; }

int Tournament::StartStamp() const { return IsValid() ? _localPlayerData->StartStamp : 0; }

int Tournament::BotUpdateInterval() const
{
    const int interval
        = _localPlayerData && _localPlayerData->LibItem ? _localPlayerData->LibItem->tournamentData.botsUpdateInterval : 0;
    // The debug value is added to the library interval and may be negative: 300 with a hack of
    // -290 gives 10 seconds. A sum of 0 or below makes UpdateBots refuse to run while there are
    // bots.
    return interval + BotsUpdateHack();
}

int Tournament::BotsUpdateHack() const
{
    const TournamentsSaveData* slice = SaveSlice();
    return slice ? slice->debugTimeHack : 0;
}

void Tournament::SetBotsUpdateHack(int seconds)
{
    // The hack lives in the slice beside the tournament record, so it is stored even when the data
    // is invalid. The write after it refreshes the record and raises the data event, which happens
    // only for valid data.
    if (TournamentsSaveData* slice = SaveSlice())
        slice->debugTimeHack = seconds;
    WriteToSave();
}

int Tournament::BotMinUpdateDelta() const
{
    return _localPlayerData && _localPlayerData->LibItem ? _localPlayerData->LibItem->tournamentData.botUpdateDelta.min
                                                         : 0;
}

int Tournament::BotMaxUpdateDelta() const
{
    return _localPlayerData && _localPlayerData->LibItem ? _localPlayerData->LibItem->tournamentData.botUpdateDelta.max
                                                         : 0;
}

std::shared_ptr<Core::IAssetFactory> Tournament::UiBundleFactory() const
{
    if (!_assetManager || !_localPlayerData || !_localPlayerData->LibItem)
        return nullptr;
    return _assetManager->GetBundleFactory(_localPlayerData->LibItem->UIBundleLibItem());
}

std::shared_ptr<Core::IAssetFactory> Tournament::ArtBundleFactory() const
{
    if (!_assetManager || !_localPlayerData || !_localPlayerData->LibItem)
        return nullptr;
    return _assetManager->GetBundleFactory(_localPlayerData->LibItem->ArtBundleLibItem());
}

// The pointers are borrowed from the contestant and the bot list. Init, a new iteration, MakeBots
// or a bot clean-up destroys those objects, so a board should be used at once and not kept.
std::vector<const ITournamentContestant*> Tournament::Leaderboard() const
{
    std::vector<const ITournamentContestant*> board;
    if (_playerContestant)
        board.push_back(_playerContestant.get());
    if (_localPlayerData)
        for (const auto& bot : _localPlayerData->Bots)
            board.push_back(bot.get());
    return board;
}

void Tournament::AddOnUpdate(const void* owner, UpdateHandler handler)
{
    const bool known = std::any_of(_onUpdate.begin(), _onUpdate.end(),
                                   [owner](const auto& entry) { return entry.first == owner; });
    // A second handler from a known owner is dropped and the first one stays. To replace a
    // handler, remove the owner first.
    if (!known)
        _onUpdate.emplace_back(owner, std::move(handler));
}

void Tournament::RemoveOnUpdate(const void* owner)
{
    std::erase_if(_onUpdate, [owner](const auto& entry) { return entry.first == owner; });
}

void Tournament::SwitchToState(TournamentState state)
{
    if (!_localPlayerData)
        return;
    // The order matters: the state is set, then saved, then announced, so a listener that reads
    // the data or the save finds the new state. The save raises the data event first, so those
    // listeners run before the state listeners.
    _localPlayerData->State = state;
    WriteToSave();
    _onChangeState.Raise(*this, state);
}

void Tournament::GiveReward()
{
    if (IsValid())
        SwitchToState(TournamentState::GivingReward);
}

void Tournament::Abort()
{
    if (IsValid())
        SwitchToState(TournamentState::Aborted);
}

TournamentsSaveData* Tournament::SaveSlice() const { return _playerData ? &_playerData->tournaments : nullptr; }

std::shared_ptr<TournamentData> Tournament::SharedRecord()
{
    TournamentsSaveData* slice = SaveSlice();
    if (!slice)
        return nullptr;
    if (!slice->tournament)
        slice->tournament = std::make_shared<TournamentData>();
    return slice->tournament;
}

// A one-off record is retired once its kind's newbie run is completed, unless its state is in the
// kept list. With GivingReward kept, for example, a player still owed a reward keeps the record,
// while a Complete one is replaced by an empty record.
std::shared_ptr<TournamentData> Tournament::RecordPastNewbie(std::initializer_list<TournamentState> kept)
{
    std::shared_ptr<TournamentData> record = SharedRecord();
    if (!record || !record->isOneOff || !NewbieCompleted(Type()))
        return record;
    if (std::find(kept.begin(), kept.end(), static_cast<TournamentState>(record->state)) != kept.end())
        return record;
    // The slice gets a new object instead of a wiped one, so a caller that still holds the old
    // shared pointer sees its values unchanged but is no longer looking at the save.
    record = std::make_shared<TournamentData>();
    SaveSlice()->tournament = record;
    return record;
}

std::shared_ptr<TournamentData> Tournament::GetSaveData() { return SharedRecord(); }

void Tournament::ReloadTournamentData(PlayerData* data) { _playerData = data; }

// Without a player or its data the answer is false, so the one-off tournament still counts as not
// played.
bool Tournament::NewbieCompleted(TournamentKind kind)
{
    const Player* player = Player::Instance();
    if (!player || !player->GetData())
        return false;
    const std::vector<std::int32_t> completed = player->CompletedNewbieTournaments();
    return std::find(completed.begin(), completed.end(), static_cast<std::int32_t>(kind)) != completed.end();
}

bool Tournament::LoadFromSave()
{
    const std::shared_ptr<TournamentData> record = GetSaveData();
    // An id of 0 marks a record that no tournament has written yet. SharedRecord makes records on
    // demand, so a non-null pointer alone does not prove that there is saved progress.
    if (!record || record->id == 0)
        return false;
    auto data = std::make_unique<TournamentLocalPlayerData>();
    data->State = static_cast<TournamentState>(record->state);
    data->Id = record->id;
    data->Type = static_cast<TournamentKind>(record->type);
    data->StartStamp = record->startStamp;
    data->UserPoints = record->userPoints;
    data->StartLevel = record->startLevelValue;
    data->FinishLevel = record->finishLevelValue;
    data->FinishPlace = record->finishPlaceValue;
    data->IsOneOff = record->isOneOff;
    // The bots are rebuilt by the derived class. Init has already reset the local data at this
    // point, so CreateNewBot has to work from the saved bot alone.
    for (const BotSaveData& bot : record->bots)
        data->Bots.push_back(CreateNewBot(bot));
    _localPlayerData = std::move(data);
    return true;
}

std::unique_ptr<TournamentLocalPlayerData> Tournament::CreateDefaultData() const
{
    const TournamentsLibrary* library = TournamentsLibrary::Instance();
    if (!library)
        return nullptr;
    // The one-off item is preferred until the newbie run is completed. After that, or when the
    // kind has no one-off item, the regular item is used.
    const TournamentsLibItem* item = NewbieCompleted(Type()) ? nullptr : library->GetItemByTypeOneOff(Type());
    if (!item)
        item = library->GetItemByType(Type());
    if (!item)
        return nullptr;
    auto data = std::make_unique<TournamentLocalPlayerData>();
    data->Id = item->id;
    data->Type = Type();
    data->IsOneOff = item->oneOff;
    return data;
}

void Tournament::Init()
{
    // Cleared first because LoadFromSave leaves the pointer alone when it fails, and old data
    // would then survive a change of player.
    _localPlayerData.reset();
    if (!LoadFromSave())
        _localPlayerData = CreateDefaultData();
    if (_localPlayerData)
        _localPlayerData->PostLoad();
    if (!IsValid()) {
        // Two failures are told apart here. Data with a library item is invalid for another
        // reason, such as a foreign type, and the tournament is left without contestant and
        // assets. Data without one has an id the library does not know, and is replaced by default
        // data below.
        if (!_localPlayerData || _localPlayerData->LibItem) {
            Core::Debug::LogError("Data is not valid! Tournament type: " + TournamentKindName(Type()) + " id: "
                                  + (_localPlayerData ? std::to_string(_localPlayerData->Id) : std::string()) + " ");
            _playerContestant.reset();
            _assetManager.reset();
            return;
        }
        std::unique_ptr<TournamentLocalPlayerData> fresh = CreateDefaultData();
        if (!fresh) {
            Core::Debug::LogError("No LibItem for Tournament of type: " + TournamentKindName(Type()));
            return;
        }
        fresh->PostLoad();
        _localPlayerData = std::move(fresh);
        Core::Debug::LogError("Tournament's id of type: " + TournamentKindName(Type())
                              + " has changed! New tournament data has been created!\nNew Tournament id: "
                              + std::to_string(_localPlayerData->Id));
        // Saved at once so that the unknown id does not come back on the next load. The
        // replacement starts Empty with no points or bots.
        WriteToSave();
    }
    _playerContestant = std::make_unique<TournamentPlayerContestant>();
    MakeAssetManager();
    _isDisposed = false;
}

void Tournament::MakeAssetManager()
{
    // The bundle list is taken from the current library item when the manager is made; a later
    // change of LibItem does not reach an existing manager.
    std::vector<const Core::BundleLibItem*> bundles;
    if (_localPlayerData && _localPlayerData->LibItem) {
        bundles.push_back(_localPlayerData->LibItem->UIBundleLibItem());
        bundles.push_back(_localPlayerData->LibItem->ArtBundleLibItem());
    }
    const AssetsLoadingHelper::FactorySource& source = TournamentBundleSource();
    _assetManager
        = std::make_unique<AssetsLoadingHelper>(bundles, source.get ? source : AssetsLoadingHelper::ControllerSource());
}

void Tournament::WriteToSave()
{
    if (!IsValid())
        return;
    // GetSaveData is virtual, so a derived class can swap the record before it is filled. The
    // pointer must therefore be asked for on each write and not cached.
    const std::shared_ptr<TournamentData> record = GetSaveData();
    if (!record)
        return;
    const TournamentLocalPlayerData& data = *_localPlayerData;
    record->state = static_cast<std::int32_t>(data.State);
    record->id = data.Id;
    record->type = static_cast<std::int32_t>(data.Type);
    record->startStamp = data.StartStamp;
    record->userPoints = data.UserPoints;
    record->startLevelValue = data.StartLevel;
    record->finishLevelValue = data.FinishLevel;
    record->finishPlaceValue = data.FinishPlace;
    record->isOneOff = data.IsOneOff;
    // Entries are recreated only when the count differs; otherwise they are overwritten in place.
    // An emptied bot list shrinks the record to no bots, which is how CleanBotsFromSave works.
    if (record->bots.size() != data.Bots.size())
        record->bots.assign(data.Bots.size(), BotSaveData{});
    for (std::size_t i = 0; i < data.Bots.size(); ++i) {
        const TournamentBotContestant& bot = *data.Bots[i];
        BotSaveData& saved = record->bots[i];
        saved.id = bot.Id();
        saved.index = bot.Index();
        saved.points = bot.PointsValue;
        saved.shownPoints = bot.ShownPointsValue;
        saved.name = bot.NameValue;
        saved.avatarId = bot.AvatarIdValue;
        saved.lastChangeStamp = bot.LastChangeStamp;
        saved.lastShowStamp = bot.LastShowStamp;
        saved.finishPlace = bot.FinishPlaceValue;
        saved.avatarType = static_cast<std::int32_t>(bot.AvatarTypeValue);
        saved.frameType = static_cast<std::int32_t>(bot.FrameValue);
    }
    _onDataChanged.Raise();
}

void Tournament::CleanBotsFromSave()
{
    if (_localPlayerData)
        _localPlayerData->Bots.clear();
    WriteToSave();
}

int Tournament::LastNearestStartStampOfCurrentIteration(int time, const TournamentLibData& data)
{
    // The begin date is in milliseconds while every other time here is in seconds. The sums are
    // 64-bit so that duration plus iteration cannot overflow an int.
    const std::int64_t begin = static_cast<std::int64_t>(data.beginDate / 1000);
    const std::int64_t period = static_cast<std::int64_t>(data.duration) + data.iteration;
    if (period <= 0 || time < begin)
        return 0;
    // The last grid point at or before the time.
    const std::int64_t start = begin + (time - begin) / period * period;
    return static_cast<int>(start);
}

bool Tournament::TryStartNewIteration(int time)
{
    if (time == 0)
        return false;
    if (!IsValid()) {
        // The flag keeps a repeated call from logging the same failure each time. A successful
        // start clears it, so a later failure is reported again.
        if (!_tournamentDataIsNotValid)
            Core::Debug::LogError("Try Start New Iteration: data is not valid");
        _tournamentDataIsNotValid = true;
        return false;
    }
    const TournamentState state = _localPlayerData->State;
    // Active, TimeOver and GivingReward block a new iteration, since replacing the data now would
    // lose the points and any reward still to be given.
    if (state != TournamentState::Empty && state != TournamentState::Complete && state != TournamentState::Aborted)
        return false;
    TournamentsLibItem* item = _localPlayerData->LibItem;
    Player* player = Player::Instance();
    const std::uint32_t levelOrder = player && player->Levels ? player->Levels->CurrentLevelOrder() : 0;
    // Closes the newbie run of a player who has outgrown it: with a level maximum of 20, order 21
    // completes it once no time is left. It has to come before the targeting check, whose early
    // return would skip it. Rules with a maximum of -1 are passed over, and the 64-bit cast keeps
    // the comparison with the unsigned order signed.
    if (_localPlayerData->IsOneOff && !NewbieCompleted(Type())) {
        const auto rule = std::find_if(item->targeting.begin(), item->targeting.end(),
                                       [](const auto& targeting) { return targeting.data.level.max != -1; });
        if (rule != item->targeting.end() && static_cast<std::int64_t>(rule->data.level.max) < levelOrder
            && TimeLeft() == 0 && player)
            player->AddCompletedNewbieTournament(static_cast<std::int32_t>(Type()));
    }
    if (player && !player->CheckTargeting(item->targeting))
        return false;
    // A one-off tournament starts at the moment of the call and runs once. A regular one is moved
    // onto the library's time grid below, so a late player joins an iteration already under way
    // and gets only what is left of it.
    int start = time;
    if (item->oneOff) {
        if (NewbieCompleted(Type()))
            return false;
    } else {
        const TournamentLibData& grid = item->tournamentData;
        if (static_cast<std::int64_t>(grid.duration) + grid.iteration <= 0) {
            if (!_periodErrorLogged)
                Core::Debug::LogError("Library error: tournament " + std::to_string(item->id)
                                      + " has a period (duration + iteration) of 0 or below");
            _periodErrorLogged = true;
            return false;
        }
        start = LastNearestStartStampOfCurrentIteration(time, grid);
        // Start plus duration is the end of play, and the rest of the period is cooldown. For a
        // start of 3000 and a duration of 600, time 3600 may still join, while 3700 has to wait
        // for the next period.
        if (static_cast<std::int64_t>(start) + grid.duration < time)
            return false;
    }
    // The new data begins Empty, with no points and no bots, so Update ignores it until something
    // switches it to Active.
    auto fresh = std::make_unique<TournamentLocalPlayerData>();
    fresh->Id = item->id;
    fresh->Type = Type();
    fresh->StartStamp = start;
    const LevelLibItem* level = player && player->Levels ? player->Levels->CurrentUsualLevel() : nullptr;
    fresh->StartLevel = level ? level->order : static_cast<int>(levelOrder);
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const int goal = client && client->honeyRacingControls ? client->honeyRacingControls->pointsToWinInHoneyRacing : 0;
    // The goal is counted from the starting level: level 12 with a goal of 10 finishes at 22.
    // Without controls the goal is 0 and both levels are equal.
    fresh->FinishLevel = Helpers::NVExtension::SumToInt32(fresh->StartLevel, goal);
    fresh->IsOneOff = item->oneOff;
    _localPlayerData = std::move(fresh);
    _localPlayerData->PostLoad();
    if (!IsValid()) {
        Core::Debug::LogError("TryStartNewIteration: data is not valid after PostLoad");
        return false;
    }
    NeedToShowStartWindow = true;
    _tournamentDataIsNotValid = false;
    WriteToSave();
    _isDisposed = false;
    return true;
}

void Tournament::Update(int time)
{
    if (time == 0 || !IsValid() || _localPlayerData->State != TournamentState::Active)
        return;
    // The end is checked first. If it finishes the tournament, the bot list is already empty when
    // UpdateBots runs, and the handlers still get a last call with the time left at 0.
    CheckTime(time);
    UpdateBots(time);
    TimeUpdater();
}

void Tournament::CheckTime(int time)
{
    // The end second itself still belongs to the tournament: with an end of 1600, time 1600 leaves
    // 0 seconds but stays Active, and 1601 ends it.
    if (EndStamp() < time) {
        _timeLeft = 0;
        TournamentTimeOver(time);
    } else {
        _timeLeft = Helpers::NVExtension::ClampToInt32(std::int64_t{EndStamp()} - time);
    }
}

void Tournament::TimeUpdater()
{
    // Iterates over a copy because a handler may add or remove owners while it runs, which would
    // invalidate iterators into the member. An owner removed during the loop can still be called
    // in this round.
    const auto handlers = _onUpdate;
    for (const auto& [owner, handler] : handlers)
        handler(_timeLeft);
}

void Tournament::ForceAllShownPoints(int time)
{
    if (_localPlayerData)
        for (const auto& bot : _localPlayerData->Bots)
            bot->ForceShowPoints(time);
}

void Tournament::TournamentTimeOver(int time)
{
    // A player without a point skips the TimeOver step and goes straight to Complete.
    if (_localPlayerData->UserPoints < 1) {
        Finish();
        return;
    }
    // Forced before the switch, because the switch saves the bots and tells the listeners; both
    // then see the final shown points.
    ForceAllShownPoints(time);
    SwitchToState(TournamentState::TimeOver);
}

void Tournament::UpdateBots(int time)
{
    if (!_localPlayerData)
        return;
    // Bots cannot be ticked on an interval of 0 or below, so the whole pass is skipped. With no
    // bots there is nothing to report, and the check lets the call through.
    if (BotUpdateInterval() <= 0 && !_localPlayerData->Bots.empty()) {
        if (!_intervalErrorLogged)
            Core::Debug::LogError("Library error: tournament " + std::to_string(_localPlayerData->Id)
                                  + " has a bot update interval of 0 or below");
        _intervalErrorLogged = true;
        return;
    }
    bool calculated = false;
    bool shown = false;
    bool stamped = false;
    for (const auto& bot : _localPlayerData->Bots) {
        // Bots made before any server reply got the approximate time 0 as
        // their start: their run starts at the first known time instead.
        if (bot->LastChangeStamp == 0) {
            bot->LastChangeStamp = time;
            stamped = true;
        }
        // The call stands left of the || on purpose. The other way round, the first bot that
        // reports a change would stop the remaining ones from being updated.
        calculated = bot->ProcessUpdate(time) || calculated;
        shown = bot->ProcessUpdateShownPoints(time) || shown;
    }
    // A quiet tick ends here without a save or a data event. A new time stamp alone is enough to
    // save, or the bot's start would be lost on a reload.
    if (!calculated && !shown && !stamped)
        return;
    if (calculated)
        LogStatus("update", 3);
    // Race bots keep their stored order; the others are re-sorted by shown points. Sorting after
    // the loop also keeps the list steady while it is walked.
    if (Type() != TournamentKind::HoneyRacing)
        _localPlayerData->SortBots();
    WriteToSave();
}

void Tournament::Finish()
{
    if (!IsValid())
        return;
    // The analytics event lists the bots and the player's points, so it has to be sent before the
    // bots are cleaned.
    LogStatus("finish", 5);
    const std::vector<DropData>* reward = _localPlayerData->UserReward();
    // The drops are only reported here, not handed out. A place outside 1 to 10 reports an empty
    // set.
    TournamentRewardMetaData rewardData(Drops(reward ? *reward : std::vector<DropData>{}));
    GameAnalyticsController::LogEvent(rewardData);
    SwitchToState(TournamentState::Complete);
    // Comes after the switch, so listeners to Complete can still read the bots. This writes the
    // record a second time and raises the data event again.
    CleanBotsFromSave();
}

void Tournament::LogFirstUpdateInSession() { LogStatus("session_update", 4); }

void Tournament::LogStatus(const char* status, int step) const
{
    std::vector<const TournamentBotContestant*> bots;
    if (_localPlayerData)
        for (const auto& bot : _localPlayerData->Bots)
            bots.push_back(bot.get());
    TournamentEventData data(status, step, _localPlayerData ? _localPlayerData->UserPoints : 0, bots);
    GameAnalyticsController::LogEvent(data);
}

void Tournament::LoadBundles(std::function<void(bool)> onDone)
{
    if (!IsValid() || !_assetManager)
        return;
    // A failed set keeps answering its failure: a new one is asked afresh.
    if (_assetManager->State() == AssetManagerState::Error)
        MakeAssetManager();
    _assetManager->LoadAssets(std::move(onDone));
}

// Once the manager is gone, LoadBundles does nothing and the bundle getters return null until Init
// makes a new one.
void Tournament::Clear()
{
    if (_assetManager)
        _assetManager->Dispose();
    _assetManager.reset();
}

void Tournament::Dispose()
{
    Clear();
    _isDisposed = true;
}

// Replaces the bots with a new field and sorts it, but does not save: the caller has to follow
// with a write. The steps share one generator, so adding or moving a shuffle changes every later
// draw of a seeded run.
void Tournament::MakeBots(bool withVeryStrong)
{
    if (!_localPlayerData || !_localPlayerData->LibItem)
        return;
    const int now = ServerTime();
    const TournamentLibData::Bots& counts = _localPlayerData->LibItem->tournamentData.bots;
    const char* kindName = TournamentTypeExtension::GetTournamentTypeName(Type());
    const BotsLibrary* botsLibrary = BotsLibrary::Instance();
    const auto tier = [&](const char* type) {
        return botsLibrary && kindName ? botsLibrary->GetItemsByType(type, kindName) : std::vector<BotsLibItem*>{};
    };
    std::vector<std::pair<std::vector<BotsLibItem*>, int>> tiers = {
        {tier(ConstBotType::WEAK), counts.numberBot},
        {tier(ConstBotType::MEDIUM), counts.numberMid},
        {tier(ConstBotType::STRONG), counts.numberTop},
    };
    if (withVeryStrong)
        tiers.emplace_back(tier(ConstBotType::VERY_STRONG), counts.numberTop);

    int goldCount = 0;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // Both limits are needed, hence the size check; otherwise no bot gets a gold frame. The upper
    // one is raised by 1 through SumToInt32, so a limit at the int maximum does not wrap.
    if (client && client->hiverControls && client->hiverControls->goldFramesLimit.size() > 1) {
        const auto& limits = client->hiverControls->goldFramesLimit;
        goldCount = Engine::Random::Range(limits[0].value, Helpers::NVExtension::SumToInt32(limits[1].value, 1));
    }
    Core::Debug::Log("GenerateBots goldFramesRndCount : " + std::to_string(goldCount));

    // Seeded from the shared generator, so a seeded run draws the same bots.
    std::mt19937 generator(static_cast<std::uint32_t>(Engine::Random::Range(0, std::numeric_limits<int>::max())));
    std::vector<const BotsLibItem*> chosen;
    for (auto& [items, count] : tiers) {
        // A tier smaller than its count is dealt in rounds, reshuffled each time: 3 items for 7
        // bots give 3, 3 and 1, so an item repeats only after all others of that round. The empty
        // check prevents an endless loop, since subtracting 0 would never end it.
        for (int remaining = count; remaining > 0 && !items.empty();
             remaining -= static_cast<int>(items.size())) {
            TournamentShuffle(items, generator);
            const std::size_t take = std::min(items.size(), static_cast<std::size_t>(remaining));
            chosen.insert(chosen.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(take));
        }
    }

    std::vector<std::string> names;
    if (const BotNamesLibrary* namesLibrary = BotNamesLibrary::Instance())
        for (const BotNamesLibItem* name : namesLibrary->EnumerateItems())
            names.push_back(name->name);
    TournamentShuffle(names, generator);
    if (names.size() < chosen.size())
        Core::Debug::LogError("Library error: " + std::to_string(names.size()) + " bot names for "
                              + std::to_string(chosen.size()) + " bots; names are reused");
    std::vector<const BotsLibItem*> gold = chosen;
    TournamentShuffle(gold, generator);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The minimum makes sure that resize only shrinks and never adds null items.
    gold.resize(std::min(gold.size(), static_cast<std::size_t>(std::max(goldCount, 0))));

    const AvatarsLibrary* avatars = AvatarsLibrary::Instance();
    std::vector<std::unique_ptr<TournamentBotContestant>> bots;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        std::unique_ptr<TournamentBotContestant> bot = CreateNewBotById(chosen[i]->id, static_cast<int>(i) + 1);
        // Names wrap around when there are too few: with 3 names, the fourth bot gets the first
        // name again. The empty check avoids a modulo by zero.
        bot->NameValue = names.empty() ? std::string() : names[i % names.size()];
        bot->AvatarTypeValue = EAvatarType::Image;
        bot->AvatarIdValue = avatars && avatars->ItemCount() > 0 ? avatars->GetRandomAvatar()->id : 0;
        const bool special = std::any_of(gold.begin(), gold.end(),
                                         [&](const BotsLibItem* item) { return item->id == chosen[i]->id; });
        bot->FrameValue = special ? FrameType::Special : FrameType::Normal;
        bot->PostLoad();
        bot->InitStartPoints(now, _localPlayerData->UserPoints);
        bots.push_back(std::move(bot));
    }
    // The finished field is moved in as a whole, so pointers to the previous bots, such as those
    // from Leaderboard, end here.
    _localPlayerData->Bots = std::move(bots);
    _localPlayerData->SortBots();
}

} // namespace Norvellan::Game
