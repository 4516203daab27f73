#pragma once

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The advertising networks the advert library knows.
enum class EAdMediator : std::int32_t {
    Unknown = 0,
    AdMob = 1,
    OK = 2,
    VK = 3,
    WebYandex = 4,
    WebOstrella = 5,
    IronSource = 6,
    ApplovinMAX = 7,
    Huawei = 8,
    YandexMobile = 9,
    Editor = 10,
    Vungle = 11,
};

enum class EAdType : std::int32_t {
    None = 0,
    Rewarded = 1,
    Banner = 2,
    Interstitial = 4,
    AppOpen = 8,
};

enum class EAdStatus : std::int32_t {
    NotAvailable = 0,
    Available = 1,
    Started = 2,
    Failed = 3,
    Skipped = 4,
    Watched = 5,
};

// What a network reports of one showing.
struct ShowAdResult {
    EAdType AdType = EAdType::None;
    EAdStatus Status = EAdStatus::NotAvailable;
};

struct AdRevenueData {
    double ad_value = 0.0;
    std::int64_t ad_micro_value = 0;
    std::string ad_precision;
    std::string ad_currency;
    std::string ad_network;
};

// The revenue a network reports for a showing; Source is the place's name.
struct PaidAdResult {
    std::string Source;
    EAdStatus Status = EAdStatus::NotAvailable;
    EAdType AdType = EAdType::None;
    AdRevenueData AdRevenue;
};

const char* AdTypeName(EAdType type);
const char* AdStatusName(EAdStatus status);

} // namespace Norvellan::Game
