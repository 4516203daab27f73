#pragma once

#include "Core/EventSubscription.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/Responses/InitConnectionResponse.h"
#include "Game/Windows/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
}

namespace Norvellan::Game {

class VersionControlItem;

namespace Server {
struct ResponseGame;
}

// The choice between this device's save ("local", left) and the server's
// ("remote", right). A side's button asks the confirmation window; once it
// answers yes the choice is recorded, the window closes, the callback gets
// true for this device's copy and false for the server's, and the game
// restarts on it. Only a choice closes it.
class VersionControlWindow : public Window {
public:
    static constexpr const char* PREFAB = "VersionControlWindow";
    static constexpr const char* LOCAL_BUTTON = "localBtn";
    static constexpr const char* REMOTE_BUTTON = "remoteBtn";

    struct SyncProgressLogData {
        std::string select;
        std::vector<std::uint32_t> local;
        std::vector<std::uint32_t> remote;
    };

    ~VersionControlWindow() override;

    void Load(const Server::InitConnectionResponse::InitControlData& responseControl, const PlayerData& local,
              const Server::ResponseGame& remote, std::function<void(bool)> callback);

    // "{2}.{1}.{0}" of the UTC date of a stamp in seconds, or of its date
    // in the device's time zone: dd.mm.yyyy.
    static std::string FormatDate(std::int64_t stampSeconds, bool local = false);
    // A side's record as [stamp, level order, second currency count, first currency count].
    static std::vector<std::uint32_t> ProgressOf(std::uint32_t stamp, const PlayerData& data);

    std::uint32_t LocalTimestamp() const { return _localTimestamp; }
    std::uint32_t RemoteTimestamp() const { return _remoteTimestamp; }
    VersionControlItem* LocalItem();
    VersionControlItem* RemoteItem();
    Engine::Button* LocalButton();
    Engine::Button* RemoteButton();

protected:
    void PerformClosed() override;

private:
    void Bind();
    void Select(bool local);
    void Choose(bool local);

    bool _bound = false;
    Engine::Button* _localBtn = nullptr;
    Engine::Button* _remoteBtn = nullptr;
    Engine::EventSubscription _localSubscription;
    Engine::EventSubscription _remoteSubscription;
    std::function<void(bool)> _callback;
    Server::InitConnectionResponse::InitControlData _responseControl;
    PlayerData _local;
    PlayerData _remote;
    std::uint32_t _localTimestamp = 0;
    std::uint32_t _remoteTimestamp = 0;
    bool _chosen = false;
};

} // namespace Norvellan::Game
