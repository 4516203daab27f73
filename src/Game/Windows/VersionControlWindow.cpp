/*
 * Lets the player choose between the local save and the server's, then records the choice and
 * triggers a reload. Load copies both saves and the server's texts, because they are needed again
 * long after it returns. A button press goes to Select, which opens the confirmation window; a yes
 * goes on to Choose, which logs, closes and calls back. PerformClosed then reloads the game. The
 * _chosen flag links these steps: it blocks a second choice and tells PerformClosed that one was
 * made.
 */
#include "Game/Windows/VersionControlWindow.h"

#include "Core/Log.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/SyncProgressMetaData.h"
#include "Game/App.h"
#include "Game/Debugging/GameDebugLogger.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/Responses/ResponseGame.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Game/Windows/VersionControlItem.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <utility>

namespace Norvellan::Game {

VersionControlWindow::~VersionControlWindow() = default;

// The tm fields need shifting, as months count from 0 and years from 1900. Stamp 86400 in UTC has
// day 2, month 0 and year 70, which gives "02.01.1970".
std::string VersionControlWindow::FormatDate(std::int64_t stampSeconds, bool local)
{
    const std::time_t time = static_cast<std::time_t>(stampSeconds);
    std::tm date{};
    if (local)
        localtime_r(&time, &date);
    else
        gmtime_r(&time, &date);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%d", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900);
    return text;
}

// The second currency entry comes before the first. Stamp 100, level 12 and counts 5 and 300 give
// {100, 12, 300, 5}; an entry not in the list counts as 0.
std::vector<std::uint32_t> VersionControlWindow::ProgressOf(std::uint32_t stamp, const PlayerData& data)
{
    const auto& counts = data.moneyData.currencyCounts;
    const auto count = [&counts](std::size_t entry) {
        return entry < counts.size() ? static_cast<std::uint32_t>(counts[entry].count) : 0u;
    };
    return {stamp, data.levels.currentLevelOrder, count(1), count(0)};
}

void VersionControlWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _localBtn = SystemWindowParts::Find<Engine::Button>(root, LOCAL_BUTTON);
    _remoteBtn = SystemWindowParts::Find<Engine::Button>(root, REMOTE_BUTTON);
    SystemWindowParts::BindClick(_localSubscription, _localBtn, [this] { Select(true); });
    SystemWindowParts::BindClick(_remoteSubscription, _remoteBtn, [this] { Select(false); });
    // A side without the item component gets one here, so LocalItem and RemoteItem find one
    // wherever the child object exists.
    for (const char* side : {"local", "remote"})
        if (Engine::Transform* item = root.Find(side); item && !item->GetGameObject().GetComponent<VersionControlItem>())
            item->GetGameObject().AddComponent<VersionControlItem>();
}

void VersionControlWindow::Load(const Server::InitConnectionResponse::InitControlData& responseControl,
                                const PlayerData& local, const Server::ResponseGame& remote,
                                std::function<void(bool)> callback)
{
    Bind();
    // Closed unanswered, the sync waiting on the choice would never go on.
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    _callback = std::move(callback);
    _responseControl = responseControl;
    _local = local;
    // A response without sync data is shown and logged as a default PlayerData rather than
    // dereferenced.
    _remote = remote.syncData ? *remote.syncData : PlayerData{};
    // Select, Choose and PerformClosed all read this flag, so a window loaded again must start
    // unchosen.
    _chosen = false;
    std::string date;
    if (responseControl.window && responseControl.window->versionControl) {
        const auto& texts = *responseControl.window->versionControl;
        Engine::Transform& root = GetTransform();
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"), texts.title);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "description"), texts.description);
        SystemWindowParts::SetLabel(_localBtn, texts.selectBtn);
        SystemWindowParts::SetLabel(_remoteBtn, texts.selectBtn);
        date = texts.date;
    }
    // The local side is dated with the moment of loading, not with a stamp from the save.
    _localTimestamp = static_cast<std::uint32_t>(TimeUtil::GetTimestamp());
    // The server's stamp is milliseconds; it is shown and logged in seconds, as the local one.
    _remoteTimestamp = static_cast<std::uint32_t>(remote.lastSyncStamp / 1000);
    // The server's date text places the date at "{0}", or is followed by it.
    // This device's side by the UTC day, the server copy's by the local one.
    const auto dated = [&date](std::uint32_t stamp, bool local) {
        // Only the first "{0}" is replaced. For the day 02.01.1970, "Saved {0}" and plain "Saved"
        // both give "Saved 02.01.1970", and an empty text gives the day alone.
        const std::string day = FormatDate(stamp, local);
        if (const auto at = date.find("{0}"); at != std::string::npos)
            return std::string(date).replace(at, 3, day);
        return date.empty() ? day : date + " " + day;
    };
    if (VersionControlItem* item = LocalItem())
        item->Load(dated(_localTimestamp, false), _local);
    if (VersionControlItem* item = RemoteItem())
        item->Load(dated(_remoteTimestamp, true), _remote);
}

// Opens the confirmation for one side and changes nothing itself. Any answer but yes leaves
// _chosen false, so the player can press either button again.
void VersionControlWindow::Select(bool local)
{
    // Presses count only while the window is fully open, not during its show or hide.
    if (_chosen || State() != WindowState::Open)
        return;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows)
        return;
    // The confirmation shows the numbers of the side that was pressed, taken from the copies made
    // in Load.
    windows->OpenVersionAlertWindow(_responseControl, local ? _local : _remote, false,
                                    [this, local](bool yes) {
                                        if (yes)
                                            Choose(local);
                                    });
}

void VersionControlWindow::Choose(bool local)
{
    if (_chosen)
        return;
    // Set before Close, because PerformClosed reloads the game only when it finds this flag set.
    _chosen = true;
    // Both sides are recorded whichever was chosen; only the select word tells which one won. The
    // same values go to analytics, the log and the debug logger.
    SyncProgressLogData log{local ? "set_local" : "set_remote", ProgressOf(_localTimestamp, _local),
                            ProgressOf(_remoteTimestamp, _remote)};
    SyncProgressMetaData record(log.select, log.local, log.remote);
    GameAnalyticsController::LogEvent(record);
    const std::string text = nlohmann::json{{"select", log.select}, {"local", log.local}, {"remote", log.remote}}.dump();
    Engine::Log::Info("VersionControlWindow: " + text);
    if (auto* logger = DebugLogger::Instance())
        logger->CustomLog(text, "syncSelect");
    // Taken out of the member before Close and called after it, so the callback runs once and
    // finds the closing already started.
    std::function<void(bool)> callback = std::exchange(_callback, nullptr);
    Close();
    if (callback)
        callback(local);
}

void VersionControlWindow::PerformClosed()
{
    // Closing without a choice, for example by other code, must not reload the game.
    if (!_chosen)
        return;
    BaseScene* scene = SceneController::CurrentScene();
    App* app = App::Instance();
    // The reload needs both a current scene and the app; if either is absent, it is skipped. The
    // second argument tells whether that scene is a location scene.
    if (scene && app)
        app->TryReloadGame(true, SceneController::IsLocationScene(scene));
}

VersionControlItem* VersionControlWindow::LocalItem()
{
    // Bind may be what adds the component, so it has to run before the lookup. The result is null
    // if the prefab has no such child.
    Bind();
    Engine::Transform* item = GetTransform().Find("local");
    return item ? item->GetGameObject().GetComponent<VersionControlItem>() : nullptr;
}

VersionControlItem* VersionControlWindow::RemoteItem()
{
    Bind();
    Engine::Transform* item = GetTransform().Find("remote");
    return item ? item->GetGameObject().GetComponent<VersionControlItem>() : nullptr;
}

Engine::Button* VersionControlWindow::LocalButton()
{
    Bind();
    return _localBtn;
}

Engine::Button* VersionControlWindow::RemoteButton()
{
    Bind();
    return _remoteBtn;
}

} // namespace Norvellan::Game
