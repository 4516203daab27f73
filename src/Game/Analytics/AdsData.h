#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Player/Data/AdsData.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// An advert fact (table "ads"): the place and the advert type by their
// lower-case names, with a status text; the reward and revenue columns stay
// zero and empty until an advert's result fills them.
class AdsData final : public Core::EventData {
public:
    AdsData(EAdsPlace adsPlace, std::string adsStatus, EAdType adType, std::int32_t channel, std::string name);

    std::string place;
    std::string type;
    std::string status;
    std::int32_t boost_by_ads_spinner = 0;
    std::int32_t boost_by_ads_rocket_bomb = 0;
    std::int32_t boost_by_ads_bee = 0;
    std::int32_t boost_by_ads_hammer = 0;
    std::int32_t boost_by_ads_maul = 0;
    std::int32_t boost_by_ads_glove = 0;
    std::int32_t life_by_ads = 0;
    std::int32_t hard_by_ads = 0;
    std::int32_t ad_value = 0;
    std::string ad_precision;
    std::string ad_currency;
    std::string ad_network;
    std::string mediation;

    // The place's name in lower case ("lvl_start"); "none" for an unknown value.
    static std::string PlaceName(EAdsPlace adsPlace);
    static std::string TypeName(EAdType adType);
    // The status's name in lower case ("watched", "notavailable").
    static std::string StatusName(EAdStatus status);
    static std::string LowerCase(std::string text);
};

} // namespace Norvellan::Game
