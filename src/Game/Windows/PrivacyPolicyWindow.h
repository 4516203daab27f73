#pragma once

#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// Asks the player to accept the privacy policy: its button shows the policy,
// accept stores the answer and closes, cancel opens the privacy alert (which
// brings this window back) and closes; the back key acts as cancel, so it
// cannot pass the policy by. The close action runs once it has closed.
class PrivacyPolicyWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "PrivacyPolicyWindow";
    static constexpr const char* PRIVACY_BUTTON = "privacyBtn";
    static constexpr const char* ACCEPT_BUTTON = "acceptBtn";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";

    PrivacyPolicyWindow() : NoticeWindow(nullptr) {}
    ~PrivacyPolicyWindow() override;

    void Load(bool closeByHiderClick, std::function<void()> onClose, std::function<void()> onAcceptBtn);

    Engine::Button* PrivacyButton() { return _privacyButton; }
    Engine::Button* AcceptButton() { return _acceptButton; }
    Engine::Button* CancelButton() { return _cancelButton; }

protected:
    void AttachListeners() override;
    void OnCloseTriggered() override;

private:
    void FindParts();
    void OnAccept();
    void OnCancel();

    bool _partsFound = false;
    Engine::Button* _privacyButton = nullptr;
    Engine::Button* _acceptButton = nullptr;
    Engine::Button* _cancelButton = nullptr;
    std::function<void()> _onAcceptBtn;
};

} // namespace Norvellan::Game
