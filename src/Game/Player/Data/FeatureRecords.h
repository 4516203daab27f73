#pragma once

// The save's small plain records of adverts, rating, traffic and timed
// features: fields only, edited in place by their controllers and windows.

#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// Adverts watched towards an item paid for with adverts ("adTransactions").
struct AdTransaction {
    // "bank_{0}" or "market_{0}" with the bank or market id.
    std::string id;
    // Adverts to watch.
    std::int32_t price = 0;
    std::int32_t watchedAds = 0;
};

// The level-win overlay's advert roulette ("levelWinAdvRewardData").
struct LevelWinAdvRewardData {
    // Roulettes shown today.
    std::int32_t showCount = 0;
    std::int32_t showAdLastTimeStamp = 0;
};

// "rateUsData".
struct RateUsData {
    // Time the rating window was last answered.
    std::int32_t lastShowStamp = 0;
    // Stars given; 0 when none.
    std::int32_t rating = 0;
    std::string completedBuildVersion;
    std::int32_t completeStamp = 0;
    // Times the platform's own review prompt was shown.
    std::vector<std::int32_t> nativeShows;
    std::int32_t lastShowSessionId = 0;
    // Reward waiting to be given for rating; 0 when none.
    std::int32_t rewardToAddId = 0;
};

// "trafficData".
struct TrafficData {
    std::int32_t lastShowStamp = 0;
    // Server time in seconds of the day of the count.
    std::int32_t lastDayTimestamp = 0;
    // Kept in the save; nothing uses it.
    std::int32_t cooldownDuration = 0;
    // Openings that day.
    std::int32_t countShow = 0;
    bool isGiftReceived = false;
};

// "packagePrizeData".
struct PackagePrizeData {
    bool takenPrize = false;
    // Server time when the package prize was first shown.
    std::int64_t firstShowStamp = 0;
    // Its end was reported to analytics.
    bool eventEndLogged = false;
};

// "ballData".
struct BalloonData {
    std::int32_t firstShowStamp = 0;
    // End of the current cool-down.
    std::int32_t cooldownStamp = 0;
    // The next daily reset.
    std::int32_t resetTimeStamp = 0;
    bool wasFirstShow = false;
    // Balloons shown since the reset.
    std::int32_t countShow = 0;
};

// The generated letters of the mail ("fakeMail").
struct FakeMailData {
    struct FakeMailInfo {
        std::int32_t fakeMailLibItemId = 0;
        std::int32_t platformLibItemId = 0;
        std::string userId;
    };

    // Server time in milliseconds of the last generation.
    std::int64_t lastGenerateTime = 0;
    std::vector<FakeMailInfo> fakeMailInfo;
};

// Gifts of the friends feed and mail ("okGiftData").
struct OkGiftData {
    // Server time in milliseconds when the daily gift limit was last reset.
    std::uint64_t lastGenerateTime = 0;
    // Gifts taken since then.
    std::int32_t currentGiftCount = 0;
    // User ids that gave a gift since then.
    std::vector<std::string> exceptedUids;
};

// "bankData".
struct BankData {
    // Unix milliseconds of the last free-coins pickup.
    std::int64_t lastFreeCoinsPickupTime = 0;
};

QM_ORDERED_RECORD(AdTransaction)
QM_ORDERED_RECORD(LevelWinAdvRewardData)
QM_ORDERED_RECORD(RateUsData)
QM_ORDERED_RECORD(TrafficData)
QM_ORDERED_RECORD(PackagePrizeData)
QM_ORDERED_RECORD(BalloonData)
QM_ORDERED_RECORD(FakeMailData::FakeMailInfo)
QM_ORDERED_RECORD(FakeMailData)
QM_ORDERED_RECORD(OkGiftData)
QM_ORDERED_RECORD(BankData)

} // namespace Norvellan::Game
