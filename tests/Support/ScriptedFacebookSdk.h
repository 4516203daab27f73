#pragma once

#include "Game/Social/Services/FacebookSdk.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// A Facebook SDK a test scripts: its initialisation and each login wait until
// the test answers them; it records the permissions asked for.
class ScriptedFacebookSdk final : public Norvellan::Game::IFacebookSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override
    {
        pendingInit = std::move(onInitComplete);
    }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(const std::string& permission,
                                  std::function<void(std::optional<std::string>)> onResult) override
    {
        permissions.push_back(permission);
        pendingLogins.push_back(std::move(onResult));
    }
    void LogOut() override
    {
        loggedIn = false;
        ++logouts;
    }
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLogAppEvents = enabled; }
    Norvellan::Game::FacebookLoginDetails LastLoginDetails() const override { return details; }

    void FinishInit()
    {
        initialized = true;
        if (auto done = std::exchange(pendingInit, nullptr))
            done();
    }
    // Answers the oldest waiting login: signed in as userId, or failed.
    void AnswerLogin(std::optional<std::string> userId)
    {
        auto answer = std::move(pendingLogins.front());
        pendingLogins.erase(pendingLogins.begin());
        loggedIn = userId.has_value();
        answer(std::move(userId));
    }

    bool initialized = false;
    bool loggedIn = false;
    bool autoLogAppEvents = false;
    int logouts = 0;
    std::function<void()> pendingInit;
    std::vector<std::function<void(std::optional<std::string>)>> pendingLogins;
    std::vector<std::string> permissions;
    // What the last login answer tells beside the user id.
    Norvellan::Game::FacebookLoginDetails details;
};

} // namespace TestSupport
