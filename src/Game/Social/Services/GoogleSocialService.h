#pragma once

#include "Game/Social/Services/SocialService.h"

#include <functional>
#include <string>
#include <utility>

namespace Norvellan::Game {

// Sign-in with Google: nothing creates it on this platform. An external
// sign-in's completion reports Google to whoever waits for it.
class GoogleSocialService final : public SocialService {
public:
    bool IsInitialized() const override { return _initializeDirtyFlag; }
    bool IsLoggedIn() const override { return false; }
    void Initialize(std::function<void()>) override {}
    void Login(std::function<void(ESocialService)>) override {}
    void Logout() override {}
    void OnCompleted_Login(bool success, const std::string& errorDescription);
    void SetOnCompletedAuthExternal(std::function<void(ESocialService)> callback)
    {
        _onCompletedAuthExternal = std::move(callback);
    }

private:
    bool _initializeDirtyFlag = false;
    std::function<void(ESocialService)> _onCompletedAuthExternal;
};

} // namespace Norvellan::Game
