#pragma once

#include <string_view>

namespace Norvellan::Game {

// Where the advert library writes its log.
class IAdLogHandler {
public:
    virtual ~IAdLogHandler() = default;
    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
};

} // namespace Norvellan::Game
