/*
 * Keeps the player's save in step with the server's copy. An update, started by a repeating timer,
 * a return online or a direct call, fetches the server record and then uploads, merges, replaces
 * the local record or sets a conflict aside. Finalize puts such a conflict to the player through a
 * window and uploads after the choice. The outcome travels in _isLastUpdatingSuccess, while
 * _isUpdating keeps a second update from starting during the first. Callbacks hold a weak pointer
 * to _life, so a reply that arrives after destruction can be recognised.
 */
#include "Game/Player/SyncManager.h"

#include "App/Routine.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Storage/ReadResult.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/AdminRewardTakes.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/Requests/SyncGetDataRequest.h"
#include "Game/Server/Requests/SyncSetDataRequest.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/GameStorageController.h"
#include "Game/Windows/GameWindowManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {

SyncManager*& CurrentSyncManager()
{
    static SyncManager* instance = nullptr;
    return instance;
}

// 0: no upload recorded yet (an installation older than the record).
std::uint32_t SyncedAccount()
{
    // The callback writes to this local by reference, so the result is right only if Load calls it
    // before returning. Without storage, or on a failed or empty read, the id stays 0.
    std::uint32_t id = 0;
    if (GamePrefsStorage* storage = GameStorageController::LocalStorage())
        storage->Load(SyncManager::SYNCED_ACCOUNT_KEY, [&id](const Core::ReadResult& result) {
            if (!result.IsSuccess() || !result.Data())
                return;
            try {
                id = static_cast<std::uint32_t>(std::stoul(*result.Data()));
            } catch (const std::exception&) {
                // Damaged: as if none were recorded.
            }
        });
    return id;
}

// Zero is never written, so it keeps its meaning of "nothing recorded". An unchanged id causes no
// write either.
void RememberSyncedAccount(std::uint32_t id)
{
    if (id == 0 || id == SyncedAccount())
        return;
    if (GamePrefsStorage* storage = GameStorageController::LocalStorage())
        storage->Save(SyncManager::SYNCED_ACCOUNT_KEY, std::to_string(id));
}

// Parameters are taken by value because the coroutine outlives the call: its frame has to own the
// action until the wait ends.
Engine::Routine WaitThen(float seconds, std::function<void()> action)
{
    co_yield Engine::Wait::RealtimeSeconds(seconds);
    action();
}

} // namespace

// Needs the player and its settings to exist already, and throws otherwise. The library's interval
// replaces the default only when it is above zero. The newest manager becomes the one Instance
// returns.
SyncManager::SyncManager()
{
    Player* player = Player::Instance();
    if (!player || !player->Settings())
        throw std::logic_error("SyncManager needs the player and its settings");
    _playerSettings = player->Settings();
    if (const ControlLibrary* control = ControlLibrary::Instance())
        if (const ControlClient* client = control->Client(); client && client->autoSyncTime > 0)
            _autoSyncTime = client->autoSyncTime;
    CurrentSyncManager() = this;
}

SyncManager::~SyncManager()
{
    Dispose();
    // A newer manager may have registered itself meanwhile; its registration must survive the
    // destruction of an older one.
    if (CurrentSyncManager() == this)
        CurrentSyncManager() = nullptr;
}

SyncManager* SyncManager::Instance() { return CurrentSyncManager(); }

// A repeated call does nothing, so there is one subscription and one timer. After Dispose it can
// be called again.
void SyncManager::Activate()
{
    if (_isActive)
        return;
    if (Core::OnlineCheckService* online = Core::OnlineCheckService::Instance())
        _onlineStatusSubscription
            = online->OnStatusChanged().Subscribe([this](bool isConnected) { OnChange_OnlineStatus(isConnected); });
    StartTimer();
    _isActive = true;
    _isUpdating = false;
}

void SyncManager::Dispose()
{
    _onlineStatusSubscription.Reset();
    StopTimer();
    _isActive = false;
    _isUpdating = false;
}

// Arms a single shot, not a fixed beat: the next wait starts when the update reports back. With an
// interval of 60 seconds and an update that takes 5, the next one starts 65 seconds after the
// last.
void SyncManager::StartTimer()
{
    StopTimer();
    _timerCoroutine = Core::Juggler::StartCoroutine(
        WaitThen(static_cast<float>(_autoSyncTime), [this, life = std::weak_ptr<char>(_life)] {
            if (life.expired())
                return;
            // Cleared before the update, because UpdateData may report back at once, and
            // StartTimer would then stop the very coroutine that is running this action.
            _timerCoroutine = {};
            UpdateData(
                [this, life] {
                    // Dispose may have run during the update; without the _isActive check the
                    // timer would come back to life.
                    if (!life.expired() && _isActive)
                        StartTimer();
                },
                false);
        }));
}

void SyncManager::StopTimer()
{
    if (_timerCoroutine)
        Core::Juggler::StopCoroutine(_timerCoroutine);
    _timerCoroutine = {};
}

void SyncManager::OnChange_OnlineStatus(bool isConnected)
{
    if (isConnected)
        UpdateData(nullptr, false);
}

// Wraps the other overload and hands the outcome to the callback. If an update is already running,
// the callback comes at once with the outcome of the last finished one, not of the one under way.
void SyncManager::UpdateData(bool force, std::function<void(bool)> onDone)
{
    UpdateData(
        [this, life = std::weak_ptr<char>(_life), onDone = std::move(onDone)] {
            if (onDone)
                onDone(!life.expired() && _isLastUpdatingSuccess);
        },
        force);
}

// Fetches the server record and picks the next step from it. force lifts only the need to be
// active: being offline or having no local changes still ends the call early.
void SyncManager::UpdateData(std::function<void()> onDone, bool force)
{
    auto done = [onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    };
    if (_isUpdating) {
        done();
        return;
    }
    if (!Core::InternetChecker::IsConnectionAvailable() || !_playerSettings->IsDirty() || !(_isActive || force)) {
        // Having nothing to do counts as success, so a true outcome doesn't prove that anything
        // was uploaded.
        _isLastUpdatingSuccess = true;
        done();
        return;
    }
    _isUpdating = true;
    // The callback runs while _isUpdating is still set, so an UpdateData made from inside it
    // returns at once instead of nesting. The callback may also destroy the manager, hence the
    // check before the flag is touched.
    auto finish = [this, life = std::weak_ptr<char>(_life), done] {
        done();
        if (!life.expired())
            _isUpdating = false;
    };
    auto process = Server::SyncGetDataRequest::Send();
    if (!process) {
        _isLastUpdatingSuccess = false;
        finish();
        return;
    }
    process->Handle([this, life = std::weak_ptr<char>(_life), finish](
                        Core::RequestResult<Server::SyncGetDataResponse> result) {
        if (life.expired())
            return;
        if (!result.isSuccess) {
            _isLastUpdatingSuccess = false;
            finish();
        } else if (!_isActive) {
            // The manager was inactive when the reply came, so the record is neither merged nor
            // uploaded, and this isn't counted as a failure.
            _isLastUpdatingSuccess = true;
            finish();
        } else if (result.data.game.lastSyncStamp == 0 && result.data.game.lastSyncDevice.empty()) {
            // No stamp and no device means the server names no earlier sync, so the local record
            // goes up without a merge.
            Sync(finish);
        } else {
            Merge(result.data.game, finish);
        }
    });
}

// Uploads the local record whether or not it is dirty; callers decide if an upload is due. Both
// ways of failing set the dirty mark, so a later update tries again.
void SyncManager::Sync(std::function<void()> onDone)
{
    auto done = [onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    };
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        _isLastUpdatingSuccess = true;
        done();
        return;
    }
    // Takes the server has not confirmed go again with every sync.
    Server::AdminRewardTakes::ResendUnconfirmed();
    auto process = Server::SyncSetDataRequest::Send();
    if (!process) {
        _playerSettings->SetIsDirty(true);
        _isLastUpdatingSuccess = false;
        done();
        return;
    }
    // The record went as it stood now: a change made while it was on its way
    // is still to go.
    process->Handle([this, life = std::weak_ptr<char>(_life), done,
                     marks = _playerSettings->DirtyMarks()](Core::RequestResult<Server::SyncSetDataResponse> result) {
        if (life.expired())
            return;
        if (result.isSuccess) {
            // The mark is cleared only if the marks equal those captured at sending. A change made
            // during the upload alters them, and the record stays dirty for the next update. It
            // also stays dirty while the mobile id is empty.
            if (!_playerSettings->MobileId().empty() && _playerSettings->DirtyMarks() == marks)
                _playerSettings->SetIsDirty(false);
            RememberSyncedAccount(_playerSettings->Id());
            _isFirstSyncCompleted = true;
            _isLastUpdatingSuccess = true;
        } else {
            _playerSettings->SetIsDirty(true);
            _isLastUpdatingSuccess = false;
        }
        done();
    });
}

// Chooses between four cases: same installation or no server record merges into the local one and
// uploads if dirty; a dirty local record against a foreign copy becomes a conflict; a clean one
// gives way to the server copy, which is then uploaded with what was merged in.
void SyncManager::Merge(const Server::ResponseGame& data, std::function<void()> onDone)
{
    // An upload reports its own outcome; only a merge that ends here succeeds.
    auto finish = [this, onDone] {
        _isLastUpdatingSuccess = true;
        if (onDone)
            onDone();
    };
    // The local record went last to another account (the player signed in or
    // out since): this installation's hash on the copy does not make it the
    // record's own.
    const std::uint32_t synced = SyncedAccount();
    // Both ids must be known to call it another account. With 7 recorded and 9 from the server it
    // is true, and a matching device hash no longer counts; with 0 recorded it is false and the
    // hash decides.
    const bool localOfAnotherAccount = data._id != 0 && synced != 0 && synced != data._id;
    const bool sameInstallation
        = !localOfAnotherAccount && (data.lastSyncDevice.empty() || data.lastSyncDevice == _playerSettings->Hash());
    // Without a server record (whichever installation it names) there is
    // nothing to clash with: local changes go up.
    if (sameInstallation || !data.syncData) {
        MergeRecord(data.syncData.get(), true);
        // Read after the merge, so that a dirty mark set while merging also leads to an upload.
        if (_playerSettings->IsDirty())
            Sync(std::move(onDone));
        else
            finish();
        return;
    }
    if (_playerSettings->IsDirty()) {
        // Kept for the player to settle; nothing is uploaded meanwhile.
        _versionControlData = data;
        _conflictOfAnotherAccount = localOfAnotherAccount;
        finish();
        return;
    }
    // The null case has returned above, so the dereference holds here. The same goes for the
    // conflict record: it is stored only with syncData present, which Finalize relies on.
    TakeServerCopy(*data.syncData, localOfAnotherAccount);
    Sync(std::move(onDone));
}

void SyncManager::TakeServerCopy(const PlayerData& serverCopy, bool localOfAnotherAccount)
{
    Player* player = Player::Instance();
    if (!player || !player->GetData()) {
        Core::Debug::LogError("SyncManager. MergePlayerData. Player.Instance = null");
        return;
    }
    // During play the sub-controllers still point into the replaced record,
    // and one's set-up may read another's slice: it lives until they are rebound.
    const std::unique_ptr<PlayerData> previous = player->SetData(std::make_unique<PlayerData>(serverCopy));
    // Another account's purchases and flags stay out of this one's record.
    if (!localOfAnotherAccount)
        MergeRecord(previous.get(), false);
    player->ReloadSubcontrollers();
}

void SyncManager::MergePlayerData(const PlayerData* remoteData) { MergeRecord(remoteData, true); }

// Folds another record into the current one without undoing anything gained: flags only turn true,
// purchases are added, and the higher session id wins, so 12 and 15 give 15. Other fields of the
// current record stay as they are.
void SyncManager::MergeRecord(const PlayerData* remoteData, bool remoteIsServerCopy)
{
    if (!remoteData)
        return;
    Player* player = Player::Instance();
    if (!player) {
        Core::Debug::LogError("SyncManager. MergePlayerData. Player.Instance = null");
        return;
    }
    PlayerData* current = player->GetData();
    if (!current) {
        Core::Debug::LogError("SyncManager. MergePlayerData. playerData = null");
        return;
    }
    current->fbRewardReceived = current->fbRewardReceived || remoteData->fbRewardReceived;
    if (!Server::GameRequestController::Instance())
        Core::Debug::LogError("SyncManager. MergePlayerData. GameRequestController.Instance = null");
    bool added = false;
    // AddItem stands left of the || so that it runs for every item. The other way round, the first
    // added purchase would short-circuit the rest.
    for (const BillingData::BillingItem& item : remoteData->billing.items)
        added = current->billing.AddItem(item) || added;
    if (added)
        player->SaveData();
    current->sessionId = std::max(current->sessionId, remoteData->sessionId);
    // A local record never sets the role: only the server's copy may.
    if (remoteIsServerCopy)
        current->type = remoteData->type;
    if (remoteData->nonPayerluckyCouponEventItem.isItemPurchased)
        current->nonPayerluckyCouponEventItem.isItemPurchased = true;
    if (remoteData->payerluckyCouponEventItem.isItemPurchased)
        current->payerluckyCouponEventItem.isItemPurchased = true;
    player->ForcedSave();
}

// Carries the attribution fields from the replaced local record into the current one, overwriting
// what the server copy held.
void SyncManager::MergeLocalData(const PlayerData* localData)
{
    Player* player = Player::Instance();
    if (!player) {
        Core::Debug::LogError("SyncManager. MergeLocalData. Player.Instance = null");
        return;
    }
    PlayerData* current = player->GetData();
    if (!current) {
        Core::Debug::LogError("SyncManager. MergeLocalData. playerData = null");
        return;
    }
    if (!localData)
        return;
    current->afAdset = localData->afAdset;
    current->afAttribution = localData->afAttribution;
    current->afCampaign = localData->afCampaign;
}

// Settles a conflict that Merge set aside. Without one, or when the window can't be shown, it
// calls back at once and leaves the conflict stored.
void SyncManager::Finalize(std::function<void()> onDone)
{
    Server::GameRequestController* requests = Server::GameRequestController::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    Player* player = Player::Instance();
    const bool canAsk = _versionControlData && requests && requests->InitResponseControl()
                        && requests->InitResponseControl()->window
                        && requests->InitResponseControl()->window->versionControl && windows && player
                        && player->GetData();
    if (!canAsk) {
        if (onDone)
            onDone();
        return;
    }
    // Copied because the window answers later, and another merge may replace the stored conflict
    // meanwhile. The player's choice then applies to the record that was shown.
    const Server::ResponseGame kept = *_versionControlData;
    const bool localOfAnotherAccount = _conflictOfAnotherAccount;
    windows->OpenVersionControlWindow(
        *requests->InitResponseControl(), *player->GetData(), kept,
        [this, life = std::weak_ptr<char>(_life), kept, localOfAnotherAccount,
         onDone = std::move(onDone)](bool localChosen) {
            if (life.expired())
                return;
            Player* current = Player::Instance();
            if (localChosen) {
                // The local record stays, but still takes purchases, flags and the role from the
                // server copy before it is uploaded.
                MergeRecord(kept.syncData.get(), true);
            } else if (current && current->GetData()) {
                // The old record is held until the end of this branch: the merges below read from
                // it, and ReloadSubcontrollers must rebind before it is freed.
                const std::unique_ptr<PlayerData> previous
                    = current->SetData(std::make_unique<PlayerData>(*kept.syncData));
                MergeLocalData(previous.get());
                if (!localOfAnotherAccount)
                    MergeRecord(previous.get(), false);
                _playerSettings->SetIsDirty(false);
                if (Server::GameRequestController* controller = Server::GameRequestController::Instance())
                    controller->SetMainLibraryAsCurrent();
                current->ReloadSubcontrollers();
            }
            // Dropped before the upload, so a later Finalize doesn't ask about the same conflict
            // again.
            _versionControlData.reset();
            _conflictOfAnotherAccount = false;
            Sync(onDone);
        });
}

} // namespace Norvellan::Game
