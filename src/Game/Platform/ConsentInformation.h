#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The advertising consent service. This platform has no consent form: each
// request is recorded in the player's hooks; an update answers "no consent"
// on the next main-thread update, and the privacy options form shows nothing
// and is done at once.
class ConsentInformation {
public:
    ConsentInformation() = delete;

    // onDone(consent) on a later update; dropped when the player has gone.
    static void RequestInfoUpdate(const std::vector<std::string>& testDeviceIds, std::function<void(bool)> onDone);
    static void ShowPrivacyOptionsForm(const std::function<void()>& onDone);
};

} // namespace Norvellan::Game
