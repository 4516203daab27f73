#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>
#include <string>

namespace Norvellan::Game {

// What the match-3 scene needs of the game's server client: the static
// content host's URLs and plain GET requests. The server client provides the
// live one; while it lives it is Instance.
class IRequestController : public LiveInstance<IRequestController> {
public:
    // (succeeded, body, error text)
    using GetDone = std::function<void(bool, const std::string&, const std::string&)>;

    virtual ~IRequestController() = default;

    virtual std::string GetFullStaticUrl(const std::string& partialUrl) const = 0;
    // Calls onDone once, at once or on a later frame.
    virtual void Get(const std::string& url, GetDone onDone) = 0;
};

} // namespace Norvellan::Game
