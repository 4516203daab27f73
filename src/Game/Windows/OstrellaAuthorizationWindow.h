#pragma once

#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// The account platform asks to sign in: the locale's ostrellaAuthorization
// texts; "authBtn" closes it. Its Close closes, then runs the opening's
// callback once, whatever closed it.
class OstrellaAuthorizationWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "OstrellaAuthorizationWindow";
    static constexpr const char* AUTH_BUTTON = "authBtn";

    OstrellaAuthorizationWindow() : NoticeWindow(AUTH_BUTTON) {}

    void Load(std::function<void()> callback);
    void Close() override;

private:
    std::function<void()> _callback;
};

} // namespace Norvellan::Game
