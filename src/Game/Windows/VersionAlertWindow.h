#pragma once

#include "Core/EventSubscription.h"
#include "Game/Server/Responses/InitConnectionResponse.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class PlayerData;

// The confirmation of a save choice: the chosen copy's level, soft and hard
// counts, and a field where the player types one of the server's words.
// Confirm answers true only with an accepted word; cancel answers false.
// Only its buttons close it.
class VersionAlertWindow : public Window {
public:
    static constexpr const char* PREFAB = "VersionAlertWindow";
    static constexpr const char* INPUT = "input";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";
    static constexpr const char* CONFIRM_BUTTON = "confirmBtn";

    ~VersionAlertWindow() override;

    void Load(const Server::InitConnectionResponse::InitControlData& responseControl, const PlayerData& data,
              std::function<void(bool)> callback);

    // The typed word equals an accepted one, ignoring letter case.
    bool IsInputAccepted() const;

    Engine::InputField* Input();
    Engine::Button* CancelButton();
    Engine::Button* ConfirmButton();
    std::string PartText(const char* part);

private:
    void Bind();
    void Answer(bool yes);

    bool _bound = false;
    Engine::InputField* _input = nullptr;
    Engine::Button* _cancelBtn = nullptr;
    Engine::Button* _confirmBtn = nullptr;
    Engine::EventSubscription _cancelSubscription;
    Engine::EventSubscription _confirmSubscription;
    std::vector<std::string> _words;
    std::function<void(bool)> _callback;
};

} // namespace Norvellan::Game
