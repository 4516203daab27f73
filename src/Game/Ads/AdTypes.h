#pragma once

#include <cstdint>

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

} // namespace Norvellan::Game
