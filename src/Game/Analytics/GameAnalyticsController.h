#pragma once

#include "CommonCore/Analytics/AnalyticsService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {
class AnalyticsController;
class EventData;
struct PurchasedProductInfo;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BankLibItem;
class Drops;
enum class EAdsPlace : std::int32_t;
enum class EAdType : std::int32_t;
enum class EAdStatus : std::int32_t;
enum class BankType : std::int32_t;

// The game's door to analytics: events go to the services their channel
// flags name. Until InitializeServices every event is dropped.
class GameAnalyticsController {
public:
    // Replaces the services held before.
    static void InitializeServices(std::vector<std::unique_ptr<Core::AnalyticsService>> services);
    // Dropped before InitializeServices.
    static void AddService(std::unique_ptr<Core::AnalyticsService> service);
    static void LogEvent(Core::EventData& eventData);
    // A bank item bought in the store: a payment row named by the place it
    // was bought at, its kind and price from the place and the item, its
    // store columns from the product info; then the success line in the
    // application log. Nothing without an item; an unknown place logs an
    // error and no row.
    static void LogBankEvent(const std::string& place, const Core::PurchasedProductInfo& productInfo,
                             const BankLibItem* bankItem, const std::string& subtype);
    // The goods a reward overlay hands over, by the place that gave them
    // ("DROP_CHANGED_META", default channel, step 0). Nothing for an empty
    // place, nor for the passes' and the ten adverts' places, which record
    // their own; an empty type reads "ads" for the advert places, else "reward".
    static void LogRewardOverlayDrop(const std::string& placeTag, const std::string& logType, const std::string& status,
                                     const Drops& drops);
    // A special offer's activity ("bank_miss": it ended unbought), default channel.
    static void LogOfferActivityEvent(const std::string& place, BankType offerType, const std::string& type,
                                      std::int32_t bankId);
    // An advert fact of a place with a status text ("ADS", default channel).
    static void LogAdsEvent(EAdsPlace place, EAdType adType, const std::string& status);
    // The same with an advert status, by its lower-case name ("watched"),
    // and the advert's reward when it has one: the record carries it, and a
    // start ("AD_PROMPT") or an availability ("AD_REWARD_IMPRESSION") is
    // logged a second time on the Firebase channel.
    static void LogAdsEvent(const Drops* reward, EAdsPlace place, EAdType adType, EAdStatus status);
    // The same for a battle pass's advert, under a place text of its own.
    static void LogAdsBattlePassEvent(const Drops* reward, const std::string& place, EAdType adType, EAdStatus status);
    // The channels a record's flags target: each channel value whose bits
    // are all set in the flags, in ascending order.
    static std::vector<std::int32_t> TargetChannels(std::int32_t flags);
    // Null before InitializeServices.
    static Core::AnalyticsController* Controller();
    // Forgets the services (tests, and the end of the run).
    static void Reset();
};

} // namespace Norvellan::Game
