/*
 * Holds the analytics records for closing a window, for ratings and for the package prize. Three
 * of them take their varying values in the constructor and carry a fixed text beside them. The
 * rate-us row starts from defaults and has to be filled in before it is logged; it alone goes out
 * on a channel other than the default one.
 */
#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// A window closed without an answer ("CLOSE_WINDOW_META"), status "close".
class CloseWindowMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "CLOSE_WINDOW_META";

    CloseWindowMetaData(std::string windowType, std::string windowPlace, std::int32_t windowCounter)
        : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Default)), type(std::move(windowType)),
          counter(windowCounter), place(std::move(windowPlace))
    {
    }

    std::string type;
    std::string status = "close";
    std::int32_t counter = 0;
    std::string place;
};

// A rating given in a rate window ("RATE_APP_WINDOW_META"): the stars as its step.
class RateAppWindowMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "RATE_APP_WINDOW_META";

    // The rating lands in step unchanged: four stars are logged as step 4 with the status "rate".
    RateAppWindowMetaData(std::string windowType, std::int32_t rating, std::int32_t windowCounter)
        : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Default)), type(std::move(windowType)), step(rating),
          counter(windowCounter)
    {
    }

    std::string type;
    std::string status = "rate";
    std::int32_t step = 0;
    std::int32_t counter = 0;
};

// One row of the rate-us table ("RATE_US_WINDOW_META" in "rating_window").
class RateUsWindowData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "RATE_US_WINDOW_META";
    static constexpr const char* TABLE = "rating_window";

    // Fields not set afterwards go out as 0 or as an empty text; table and event name are already
    // in place.
    RateUsWindowData() : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Norvellan)) {}

    std::string table = TABLE;
    std::string action;
    std::int32_t window_id = 0;
    std::string window_type;
    std::int32_t window_drop_id = 0;
    std::string trigger_type;
    std::string trigger_value;
    std::int32_t rating = 0;
    std::string review;
};

// The package prize's progress ("PACKAGE_PRIZE_META"): "start", "complete",
// "tap_icon" or "tap_location".
class PackagePrizeMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "PACKAGE_PRIZE_META";

    // Being explicit, it keeps a plain string from turning into a record by conversion. The status
    // text is stored as given.
    explicit PackagePrizeMetaData(std::string prizeStatus)
        : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Default)), status(std::move(prizeStatus))
    {
    }

    std::string type = "cat_box";
    std::string status;
};

} // namespace Norvellan::Game
