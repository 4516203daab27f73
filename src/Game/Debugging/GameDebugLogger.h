#pragma once

#include "CommonCore/Debugging/DebugLogger.h"
#include "Game/Debugging/GameLogForm.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Norvellan::Game {

// The game's error logger: its limits, its log index, and reports that
// capture the player, the scene and the last server answer.
class DebugLogger : public Core::DebugLogger<GameLogForm> {
public:
    static constexpr const char* ELASTIC_SEARCH_DB = "quillmere";
    static constexpr std::int32_t MAX_MESSAGE_LENGTH = 255;
    static constexpr std::int32_t MAX_TRACE_LENGTH = 1023;
    static constexpr std::int32_t MAX_DEBUG_LOG_COUNT = 20;
    static constexpr std::int32_t MAX_ERROR_LOG_COUNT = 50;
    // The scene names reported while no scene is known.
    static constexpr const char* NO_SCENE_FOR_LOG = "null";
    static constexpr const char* NO_CURRENT_SCENE = "unknown";

    // A report of the moment, not queued, sent at once (the debug HUD's
    // statistics); nothing when no logger is found.
    static void ForceSendLogForm();

    // The message without its leading "[...] " time prefix, when text remains
    // after it; else the message whole.
    static std::string WithoutTimePrefix(const std::string& message);

    GameLogForm PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                       const std::string& type) override;

protected:
    std::string ElasticSearchDb() const override { return ELASTIC_SEARCH_DB; }
    std::string CurrentVersion() const override;
    std::int32_t MaxMessageLength() const override { return MAX_MESSAGE_LENGTH; }
    std::int32_t MaxTraceLength() const override { return MAX_TRACE_LENGTH; }
    std::int32_t MaxDebugLogCount() const override { return MAX_DEBUG_LOG_COUNT; }
    std::int32_t MaxErrorLogCount() const override { return MAX_ERROR_LOG_COUNT; }
    std::function<void()> OnServerError() const override;
};

} // namespace Norvellan::Game
