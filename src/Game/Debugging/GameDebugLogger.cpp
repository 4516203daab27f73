/*
 * Fills a report with the state of the moment: the message, the player's progress, the scenes,
 * memory and connection, and the request last sent. PerformAddErrorMessage gathers all of it, and
 * ForceSendLogForm uses the same method for a report that it sends itself. Player, settings, save
 * and scenes may each be missing, and the report is still built from what is there.
 */
#include "Game/Debugging/GameDebugLogger.h"

#include "App/Time.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Server/Requests/LogRequest.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Norvellan::Game {

namespace {
constexpr std::uint64_t MAX_USED_MEMORY = std::numeric_limits<std::uint32_t>::max();
}

std::string DebugLogger::CurrentVersion() const { return OperatingSystem::GameVersion(); }

std::function<void()> DebugLogger::OnServerError() const
{
    // A session error while sending a report is handled as for any game request.
    return Server::GameRequestController::GetOnServerErrorAction();
}

// Gives "Lost" for "[12:30] Lost", dropping at most one space after the bracket. A message that is
// only "[12:30]", or whose bracket never closes, comes back unchanged, so a report does not lose
// its whole text.
std::string DebugLogger::WithoutTimePrefix(const std::string& message)
{
    if (message.empty() || message.front() != '[')
        return message;
    const std::size_t close = message.find(']', 1);
    if (close == std::string::npos)
        return message;
    std::size_t start = close + 1;
    if (start < message.size() && message[start] == ' ')
        ++start;
    return start < message.size() ? message.substr(start) : message;
}

GameLogForm DebugLogger::PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                                const std::string& type)
{
    GameLogForm form;
    form.errorMessage = WithoutTimePrefix(logString);
    form.stackTrace = stackTrace;
    form.type = type;
    // Whole seconds, then milliseconds, in unsigned 32-bit arithmetic.
    const double seconds = std::max(0.0, std::trunc(Engine::Time::RealtimeSinceStartup()));
    // The step through 64 bits makes large values wrap, since converting a double too big for 32
    // bits directly is undefined. At 4294968 seconds the product 4294968000 wraps to 704.
    form.elapsedTime = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)) * 1000u;
    form.debugLog = DebugMessagesBuiltString();
    form.platform = OperatingSystem::ExternalPlatformName();
    // These stand when there is no player; uid is replaced below as soon as one exists.
    form.social_id = "none";
    form.uid = "none";

    if (const Player* player = Player::Instance()) {
        form.uid = player->PlayerId();
        // The settings' internal id stands in while the player id is empty.
        if (form.uid.empty() && player->Settings())
            form.uid = player->Settings()->InternalId();
        if (const PlayerData* data = player->GetData()) {
            form.session_id = static_cast<std::uint32_t>(data->sessionId);
            form.quest = static_cast<std::uint32_t>(data->quests.completedQuests.size());
            // Milliseconds since 1970, as the save keeps it.
            form.register_ = data->registerStamp;
        }
        if (player->Levels) {
            form.level = player->Levels->CurrentLevelOrder();
            form.event_level_id = player->Levels->GetEventLevelId();
        }
    }
    // Two scenes are reported, the one kept for logs and the current one, each with its own
    // placeholder when the scene or its name is missing.
    const BaseScene* forLog = SceneController::SceneForLog();
    form.current_scene = forLog && !forLog->SceneName().empty() ? forLog->SceneName() : NO_SCENE_FOR_LOG;
    const BaseScene* current = SceneController::CurrentScene();
    form.scene = current && !current->SceneName().empty() ? current->SceneName() : NO_CURRENT_SCENE;
    form.isOnline = Core::InternetChecker::IsConnectionAvailable();
    // Clamped before narrowing: 5 GiB is reported as 4294967295, where a plain cast would wrap to
    // 1 GiB.
    form.used_memory = static_cast<std::uint32_t>(std::min(Engine::Platform::UsedMemory(), MAX_USED_MEMORY));
    form.clientStamp = TimeUtil::GetTimestamp();

    const Core::RequestController::SendRequestInfo& last = Core::RequestController::LastSendRequestInfo();
    form.web = last.web;
    form.pid = last.pid;
    form.method = last.method;
    form.duration = last.duration;
    form.generation = last.generation;
    return form;
}

void DebugLogger::ForceSendLogForm()
{
    Core::DebugLogger<GameLogForm>* logger = Instance();
    if (!logger)
        return;
    // The empty message and trace mark a report of state only, told apart by its type "log".
    const GameLogForm form = logger->PerformAddErrorMessage("", "", "log");
    Core::LogRequest::Send(ELASTIC_SEARCH_DB, "log", form.ToJson(), nullptr);
}

} // namespace Norvellan::Game
