#include "Game/Analytics/AdsData.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Norvellan::Game {

namespace {

std::string AdsDataLowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

AdsData::AdsData(EAdsPlace adsPlace, std::string adsStatus, EAdType adType, std::int32_t channel, std::string name)
    : EventData(std::move(name), channel), place(PlaceName(adsPlace)), type(TypeName(adType)),
      status(std::move(adsStatus))
{
}

std::string AdsData::PlaceName(EAdsPlace adsPlace)
{
    static const std::map<EAdsPlace, const char*> names{
        {EAdsPlace::None, "None"},
        {EAdsPlace::Bank, "Bank"},
        {EAdsPlace::Lives, "Lives"},
        {EAdsPlace::Lvl_start, "Lvl_start"},
        {EAdsPlace::Daily, "Daily"},
        {EAdsPlace::LevelRestart, "LevelRestart"},
        {EAdsPlace::OutOfTurns, "OutOfTurns"},
        {EAdsPlace::Action3Images, "Action3Images"},
        {EAdsPlace::Decor_Panel, "Decor_Panel"},
        {EAdsPlace::Npc_skin, "Npc_skin"},
        {EAdsPlace::FailLives, "FailLives"},
        {EAdsPlace::LivesShowroom, "LivesShowroom"},
        {EAdsPlace::Victory_window, "Victory_window"},
        {EAdsPlace::Curtains_interstitial, "Curtains_interstitial"},
        {EAdsPlace::Curtains_interstitial_start, "Curtains_interstitial_start"},
        {EAdsPlace::Curtains_interstitial_restart, "Curtains_interstitial_restart"},
        {EAdsPlace::Curtains_interstitial_win, "Curtains_interstitial_win"},
        {EAdsPlace::Curtains_interstitial_lose, "Curtains_interstitial_lose"},
        {EAdsPlace::ExtraMovesOnFailBuy, "ExtraMovesOnFailBuy"},
        {EAdsPlace::MysteryCaseFreeAttempt, "MysteryCaseFreeAttempt"},
        {EAdsPlace::Jackpot, "Jackpot"},
        {EAdsPlace::CascadeAction1, "CascadeAction1"},
        {EAdsPlace::CascadeAction2, "CascadeAction2"},
        {EAdsPlace::CascadeAction3, "CascadeAction3"},
        {EAdsPlace::Quest_window, "Quest_window"},
        {EAdsPlace::WinMiniGame, "WinMiniGame"},
        {EAdsPlace::BP_ads, "BP_ads"},
        {EAdsPlace::Balloon, "Balloon"},
        {EAdsPlace::ten_ads, "ten_ads"},
        {EAdsPlace::bpw_step_ads, "bpw_step_ads"},
        {EAdsPlace::Conversion_ads, "Conversion_ads"},
        {EAdsPlace::Animated_ads, "Animated_ads"},
        {EAdsPlace::NpcSkinConversion_ads, "NpcSkinConversion_ads"},
        {EAdsPlace::DecorPlusNpcSkin_ads, "DecorPlusNpcSkin_ads"},
        {EAdsPlace::KeysBeginners_ads, "KeysBeginners_ads"},
        {EAdsPlace::SimpleOffer_ads, "SimpleOffer_ads"},
        {EAdsPlace::DoubleSpecialOfferWithSkin_ads, "DoubleSpecialOfferWithSkin_ads"},
        {EAdsPlace::WithImage_ads, "WithImage_ads"},
        {EAdsPlace::ThreeCards_ads, "ThreeCards_ads"},
        {EAdsPlace::MainBanner, "MainBanner"},
        {EAdsPlace::Cascade_ads, "Cascade_ads"},
        {EAdsPlace::LevelWinOverlay_ads, "LevelWinOverlay_ads"},
        {EAdsPlace::Curtains_interstitial_win_alt, "Curtains_interstitial_win_alt"},
    };
    const auto it = names.find(adsPlace);
    return AdsDataLowerCase(it == names.end() ? "None" : it->second);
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
