#pragma once

#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// The Facebook login failed: OK closes, then the callback runs.
class FbSubscriptionErrorWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "FbSubscriptionErrorWindow";
    static constexpr const char* OK_BUTTON = "okBtn";

    FbSubscriptionErrorWindow() : NoticeWindow(OK_BUTTON) {}

    void Load(std::function<void()> callback);
    void Close() override;

private:
    std::function<void()> _callback;
};

} // namespace Norvellan::Game
