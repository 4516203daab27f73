/*
 * Builds the analytics events for a tutorial step's start, completion and failure. The base takes
 * an event name, a status word and the step, and passes the default broadcast channel on to
 * EventData; each final subclass fixes the name and the status, so its caller gives only the step
 * number.
 */
#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// A tutorial step's start, completion or failure; step is the step's order.
class TutorialEventData : public Core::EventData {
public:
    static constexpr const char* TABLE = "tutorial";
    static constexpr const char* TYPE = "tutorial";

    // In the initialisers status(std::move(status)) moves the parameter into the member of the
    // same name.
    TutorialEventData(std::string name, std::string status, std::int32_t step)
        : EventData(std::move(name), ToInt(EBroadcastChannel::Default)), status(std::move(status)), step(step)
    {
    }

    // A copy per event, so a changed table leaves TABLE as it is.
    std::string table = TABLE;
    std::string type = TYPE;
    std::string status;
    std::int32_t step;
};

class StartTutorialData final : public TutorialEventData {
public:
    static constexpr const char* EVENT_NAME = "START_TUTORIAL";
    explicit StartTutorialData(std::int32_t step) : TutorialEventData(EVENT_NAME, "start", step) {}
};

class CompleteTutorialData final : public TutorialEventData {
public:
    static constexpr const char* EVENT_NAME = "COMPLETE_TUTORIAL";
    explicit CompleteTutorialData(std::int32_t step) : TutorialEventData(EVENT_NAME, "complete", step) {}
};

class FailTutorialData final : public TutorialEventData {
public:
    static constexpr const char* EVENT_NAME = "FAIL_TUTORIAL";
    explicit FailTutorialData(std::int32_t step) : TutorialEventData(EVENT_NAME, "fail", step) {}
};

} // namespace Norvellan::Game
