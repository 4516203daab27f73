#include "Game/Windows/GameWindowManager.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/Responses/ResponseGame.h"

#include <memory>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

GameWindowManager*& CurrentWindowManager()
{
    static GameWindowManager* instance = nullptr;
    return instance;
}

// A button answers once, as a closed window cannot be pressed again.
GameWindowManager::Answer Once(std::function<void(int)> action)
{
    auto answered = std::make_shared<bool>(false);
    return [answered, action = std::move(action)](int choice) {
        if (*answered)
            return;
        *answered = true;
        action(choice);
    };
}

} // namespace

GameWindowManager::GameWindowManager()
{
    if (CurrentWindowManager())
        throw std::logic_error("There must be only one GameWindowManager!");
    CurrentWindowManager() = this;
}

GameWindowManager::~GameWindowManager()
{
    if (CurrentWindowManager() == this)
        CurrentWindowManager() = nullptr;
}

GameWindowManager* GameWindowManager::Instance() { return CurrentWindowManager(); }

void GameWindowManager::Open(WindowRequest request, Answer answer)
{
    Core::Debug::Log("GameWindowManager: open " + request.window);
    _opened.push_back(request);
    if (_responder)
        _responder(_opened.back(), std::move(answer));
}

void GameWindowManager::OpenAppVersionErrorWindow(const std::string& title, const std::string& description,
                                                  const std::string& okBtn, std::function<void()> okClick,
                                                  bool useQueue)
{
    Open({APP_VERSION_ERROR_WINDOW, {{"title", title}, {"description", description}, {"okBtn", okBtn}}, useQueue},
         Once([okClick = std::move(okClick)](int) {
             if (okClick)
                 okClick();
         }));
}

void GameWindowManager::OpenSessionErrorWindow(std::function<void()> okClick, bool useQueue)
{
    Open({SESSION_ERROR_WINDOW, {}, useQueue}, Once([okClick = std::move(okClick)](int) {
             if (okClick)
                 okClick();
         }));
}

void GameWindowManager::OpenInternetAlertWindow(std::function<void()> callback, bool useQueue)
{
    Open({INTERNET_ALERT_WINDOW, {}, useQueue}, Once([callback = std::move(callback)](int) {
             if (callback)
                 callback();
         }));
}

void GameWindowManager::OpenVersionControlWindow(const Server::InitConnectionResponse::InitControlData& control,
                                                 const PlayerData& local, const Server::ResponseGame& remote,
                                                 std::function<void(bool)> callback)
{
    WindowRequest request{VERSION_CONTROL_WINDOW, {}, false};
    if (control.window && control.window->versionControl) {
        const auto& texts = *control.window->versionControl;
        request.texts = {{"title", texts.title}, {"description", texts.description}, {"selectBtn", texts.selectBtn},
                         {"date", texts.date}};
    }
    request.texts["localDate"] = std::to_string(Core::TimeUtil::GetTimestampInMilliseconds());
    request.texts["serverDate"] = std::to_string(remote.lastSyncStamp);
    request.texts["localSessionId"] = std::to_string(local.sessionId);
    request.texts["serverSessionId"] = remote.syncData ? std::to_string(remote.syncData->sessionId) : "";
    Open(std::move(request), Once([callback = std::move(callback)](int choice) {
             if (callback)
                 callback(choice == CHOICE_LOCAL_COPY);
         }));
}

void GameWindowManager::OpenConfirmWindow(const std::string& title, const std::string& description,
                                          const std::string& confirmBtn, const std::string& cancelBtn,
                                          std::function<void()> confirmClick, std::function<void()> cancelClick,
                                          bool useQueue, bool isSwap)
{
    Open({CONFIRM_WINDOW,
          {{"title", title}, {"description", description}, {"confirmBtn", confirmBtn}, {"cancelBtn", cancelBtn}},
          useQueue,
          isSwap},
         Once([confirmClick = std::move(confirmClick), cancelClick = std::move(cancelClick)](int choice) {
             const auto& click = choice == CHOICE_CONFIRM ? confirmClick : cancelClick;
             if (click)
                 click();
         }));
}

void GameWindowManager::OpenLibraryUpdateWindow(const std::string& title, const std::string& description,
                                                const std::string& okBtn, const std::string& cancelBtn,
                                                std::function<void()> cancelClick, std::function<void()> confirmClick,
                                                bool useQueue, bool isSwap)
{
    OpenConfirmWindow(title, description, okBtn, cancelBtn, std::move(confirmClick), std::move(cancelClick), useQueue,
                      isSwap);
}

} // namespace Norvellan::Game
