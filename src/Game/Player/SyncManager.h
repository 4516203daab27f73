#pragma once

#include "App/RoutineHandle.h"
#include "Core/Event.h"
#include "Game/Scenes/Match3/ISyncManager.h"
#include "Game/Server/Responses/ResponseGame.h"

#include <functional>
#include <memory>
#include <optional>

namespace Norvellan::Game {

class PlayerData;
class SettingsController;

// Keeps the local save and the server copy in step: uploads the record with
// "sync.setData", reads the server copy with "sync.getData" when there is
// something to upload, and settles a copy another installation uploaded
// (told apart by the device hash). A copy that clashes with local changes is
// kept as a conflict for the player to settle at the next start. One at a
// time (Instance); main thread only.
class SyncManager final : public ISyncManager {
public:
    static constexpr int DEFAULT_AUTO_SYNC_TIME = 30;
    // The local store's key: the server's numeric id of the account the local
    // record was last uploaded to. A signed-in or signed-out player's copy
    // then tells its own account's copy from another's, whatever device hash
    // that copy carries.
    static constexpr const char* SYNCED_ACCOUNT_KEY = "synced_account_id";

    // Needs the player with its settings.
    SyncManager();
    ~SyncManager() override;
    SyncManager(const SyncManager&) = delete;
    SyncManager& operator=(const SyncManager&) = delete;

    static SyncManager* Instance();

    void Activate() override;
    void Dispose() override;
    void UpdateData(std::function<void()> onDone, bool force);
    void UpdateData(bool force, std::function<void(bool)> onDone);
    void Sync(std::function<void()> onDone);
    void Merge(const Server::ResponseGame& data, std::function<void()> onDone);
    void MergePlayerData(const PlayerData* remoteData);
    void MergeLocalData(const PlayerData* localData);
    void Finalize(std::function<void()> onDone);
    void OnChange_OnlineStatus(bool isConnected);

    int AutoSyncTime() const { return _autoSyncTime; }
    bool IsActive() const { return _isActive; }
    bool IsUpdating() const { return _isUpdating; }
    bool IsFirstSyncCompleted() const { return _isFirstSyncCompleted; }
    bool IsLastUpdatingSuccess() const { return _isLastUpdatingSuccess; }
    const std::optional<Server::ResponseGame>& VersionControlData() const { return _versionControlData; }

private:
    // remoteIsServerCopy: whether the record came from the server, which alone
    // decides the player's type.
    void MergeRecord(const PlayerData* remoteData, bool remoteIsServerCopy);
    // Makes the server copy the record, the local record merged into it
    // unless it is another account's.
    void TakeServerCopy(const PlayerData& serverCopy, bool localOfAnotherAccount);
    void StartTimer();
    void StopTimer();

    int _autoSyncTime = DEFAULT_AUTO_SYNC_TIME;
    Engine::RoutineHandle _timerCoroutine;
    SettingsController* _playerSettings = nullptr;
    bool _isActive = false;
    bool _isUpdating = false;
    std::optional<Server::ResponseGame> _versionControlData;
    // The kept conflict's local record was last uploaded to another account.
    bool _conflictOfAnotherAccount = false;
    bool _isFirstSyncCompleted = false;
    bool _isLastUpdatingSuccess = false;
    Engine::EventSubscription _onlineStatusSubscription;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

} // namespace Norvellan::Game
