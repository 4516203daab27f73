/*
 * Builds the row of one advert event, turning enum values into the text the columns hold. The
 * constructors form a chain: the one with a place text calls the one with an advert status, which
 * calls the one with a status text, and the outer two then set one field themselves. FillReward is
 * a separate step, so a row without it reports zero rewards.
 */
#include "Game/Analytics/AdsData.h"

#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/GameAdsController.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Norvellan::Game {

AdsData::AdsData(EAdsPlace adsPlace, std::string adsStatus, EAdType adType, std::int32_t channel, std::string name)
    : EventData(std::move(name), channel), place(PlaceName(adsPlace)), type(TypeName(adType)),
      status(std::move(adsStatus))
{
}

AdsData::AdsData(EAdsPlace adsPlace, EAdStatus adsStatus, EAdType adType, std::int32_t channel, std::string name)
    : AdsData(adsPlace, StatusName(adsStatus), adType, channel, std::move(name))
{
    // Read once at construction, so a later change of mediator does not alter this row.
    mediation = MediatorName(GameAdsController::CurrentMediator);
}

AdsData::AdsData(const std::string& adsPlace, EAdStatus adsStatus, EAdType adType, std::int32_t channel,
                 std::string name)
    : AdsData(EAdsPlace::None, adsStatus, adType, channel, std::move(name))
{
    // Replaces the name of EAdsPlace::None that the delegated constructor wrote, so it must come
    // after that call.
    place = LowerCase(adsPlace);
}

void AdsData::FillReward(const Drops& reward)
{
    // The ids do not follow the column order: 3 is the rocket bomb and 2 the bee, as in
    // DropChangedMetaData::BoostColumn.
    boost_by_ads_spinner = reward.GetBoostDropCount(1);
    boost_by_ads_rocket_bomb = reward.GetBoostDropCount(3);
    boost_by_ads_bee = reward.GetBoostDropCount(2);
    boost_by_ads_hammer = reward.GetBoostDropCount(4);
    boost_by_ads_maul = reward.GetBoostDropCount(5);
    boost_by_ads_glove = reward.GetBoostDropCount(6);
    hard_by_ads = reward.GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)->value;
    life_by_ads = reward.lives ? reward.lives->value : 0;
}

std::string AdsData::MediatorName(EAdMediator mediator)
{
    switch (mediator) {
    case EAdMediator::Unknown:
        return "Unknown";
    case EAdMediator::AdMob:
        return "AdMob";
    case EAdMediator::OK:
        return "OK";
    case EAdMediator::VK:
        return "VK";
    case EAdMediator::WebYandex:
        return "WebYandex";
    case EAdMediator::WebOstrella:
        return "WebOstrella";
    case EAdMediator::IronSource:
        return "IronSource";
    case EAdMediator::ApplovinMAX:
        return "ApplovinMAX";
    case EAdMediator::Huawei:
        return "Huawei";
    case EAdMediator::YandexMobile:
        return "YandexMobile";
    case EAdMediator::Editor:
        return "Editor";
    case EAdMediator::Vungle:
        return "Vungle";
    }
    // A value without a case is written as its number, which keeps it distinguishable in the row.
    return std::to_string(static_cast<std::int32_t>(mediator));
}

std::string AdsData::LowerCase(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative for bytes above 127; the unsigned char parameter rules that out.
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
    // Shares the "none" below with values outside the enum.
    case EAdType::None:
        break;
    }
    return "none";
}

} // namespace Norvellan::Game
