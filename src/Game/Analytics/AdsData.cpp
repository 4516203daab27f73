#include "Game/Analytics/AdsData.h"

#include <algorithm>
#include <cctype>

namespace Norvellan::Game {

AdsData::AdsData(EAdsPlace adsPlace, std::string adsStatus, EAdType adType, std::int32_t channel, std::string name)
    : EventData(std::move(name), channel), place(PlaceName(adsPlace)), type(TypeName(adType)),
      status(std::move(adsStatus))
{
}

std::string AdsData::LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string AdsData::PlaceName(EAdsPlace adsPlace) { return LowerCase(EAdsPlaceName(adsPlace)); }

std::string AdsData::StatusName(EAdStatus status)
{
    return LowerCase(AdStatusName(status));
}

std::string AdsData::TypeName(EAdType adType)
{
    switch (adType) {
    case EAdType::Rewarded:
        return "rewarded";
    case EAdType::Banner:
        return "banner";
    case EAdType::Interstitial:
        return "interstitial";
    case EAdType::AppOpen:
        return "appopen";
    case EAdType::None:
        break;
    }
    return "none";
}

} // namespace Norvellan::Game
