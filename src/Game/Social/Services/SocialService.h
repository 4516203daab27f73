#pragma once

#include <functional>

namespace Norvellan::Game {

enum class ESocialService { None = 0, Apple = 1, Facebook = 2, Google = 3 };

// A social sign-in the player may use; the requests then name it.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void Login(std::function<void(ESocialService)> onDone) = 0;
    virtual void Logout() = 0;
};

} // namespace Norvellan::Game
