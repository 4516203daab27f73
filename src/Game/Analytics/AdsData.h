#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Player/Data/AdsData.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

class Drops;

// An advert fact (table "ads"): the place and the advert type by their
// lower-case names, with a status; the reward and revenue columns stay
// zero and empty until an advert's result fills them.
class AdsData final : public Core::EventData {
public:
    // A status text: no mediation is named.
    AdsData(EAdsPlace adsPlace, std::string adsStatus, EAdType adType, std::int32_t channel, std::string name);
    // An advert status: the ad controller's current mediator is named.
    AdsData(EAdsPlace adsPlace, EAdStatus adsStatus, EAdType adType, std::int32_t channel, std::string name);
    // The same under a place text of its own, written in lower case.
    AdsData(const std::string& adsPlace, EAdStatus adsStatus, EAdType adType, std::int32_t channel, std::string name);

    // The advert's reward: its spinners, rocket bombs, bees, hammers, mauls
    // and gloves, its lives and its coins.
    void FillReward(const Drops& reward);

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
    // The mediator's name as the ad controller holds it ("AdMob").
    static std::string MediatorName(EAdMediator mediator);
};

} // namespace Norvellan::Game
