#pragma once

#include <memory>
#include <string>

namespace Norvellan::Game {

// The device's local notifications as the game uses them.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void Initialize() = 0;
    // Shown timeToWait seconds from now.
    virtual void Schedule(int id, const std::string& title, const std::string& text, int timeToWait) = 0;
    virtual void CancelPending(int id) = 0;
    virtual void CancelDisplayed() = 0;
};

// This platform shows no local notifications: a centre that takes every
// call and shows nothing.
std::unique_ptr<INotificationCenter> CreateNotificationCenter();

} // namespace Norvellan::Game
