#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// Asks before the account goes: confirm writes to the help desk, which
// deletes it on request (the game deletes nothing itself); cancel closes.
class DeleteAccountWindow : public Window {
public:
    static constexpr const char* PREFAB = "DeleteAccountWindow";
    static constexpr const char* CONFIRM_BUTTON = "confirmBtn";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";

    ~DeleteAccountWindow() override;

    void Load();
    Engine::Button* ConfirmButton() { return _confirmButton; }
    Engine::Button* CancelButton() { return _cancelButton; }

private:
    void FindParts();

    bool _partsFound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Button* _confirmButton = nullptr;
    Engine::Button* _cancelButton = nullptr;
    std::string _mailPrefix;
    Engine::EventSubscription _confirmClick;
    Engine::EventSubscription _cancelClick;
};

} // namespace Norvellan::Game
