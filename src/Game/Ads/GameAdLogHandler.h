#pragma once

#include "Game/Ads/IAdLogHandler.h"

namespace Norvellan::Game {

// The advert library's lines go to the in-memory application log.
class GameAdLogHandler final : public IAdLogHandler {
public:
    void LogInfo(std::string_view message) override;
    void LogWarning(std::string_view message) override;
};

} // namespace Norvellan::Game
