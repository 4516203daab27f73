/*
 * Translates advert places to their names and back, and lists the saved fields of the advert
 * counters. AllAdsPlaces, EAdsPlaceName and EAdsPlaceFromName share one static table, so a new
 * enumerator is known to them only once it has a row there. Both lookups search the table from the
 * start and fall back to None.
 */
#include "Game/Player/Data/AdsData.h"

#include "Json/OrderedRecord.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {

// Rows must keep the enumeration's order, because AllAdsPlaces passes it on as promised. The table
// is built on the first call, so it is ready even for code that runs during static initialization.
const std::vector<std::pair<EAdsPlace, const char*>>& AdsPlaceNames()
{
    static const std::vector<std::pair<EAdsPlace, const char*>> names{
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
    return names;
}

} // namespace

const std::vector<EAdsPlace>& AllAdsPlaces()
{
    // Filled once from the table, None included as the first entry. The enumeration has gaps, so a
    // position is not a value: Action3Images is 9 but stands at index 7.
    static const std::vector<EAdsPlace> places = [] {
        std::vector<EAdsPlace> all;
        for (const auto& [place, name] : AdsPlaceNames())
            all.push_back(place);
        return all;
    }();
    return places;
}

const char* EAdsPlaceName(EAdsPlace place)
{
    const auto& names = AdsPlaceNames();
    const auto it = std::find_if(names.begin(), names.end(), [place](const auto& entry) { return entry.first == place; });
    // A number without a row, such as 7, ends here as "None". The names are string literals, so
    // the returned pointer stays valid.
    return it == names.end() ? "None" : it->second;
}

EAdsPlace EAdsPlaceFromName(std::string_view name)
{
    const auto& names = AdsPlaceNames();
    // Compares the text itself, case included: "Bank" is found, "bank" gives None. A caller cannot
    // tell an unknown name from "None".
    const auto it = std::find_if(names.begin(), names.end(), [name](const auto& entry) { return name == entry.second; });
    return it == names.end() ? EAdsPlace::None : it->first;
}

} // namespace Norvellan::Game

namespace Norvellan::Game::PlayerController {

// Placed in PlayerController because the header declares both records there. A field added to
// either struct needs an entry in its list as well.
QM_ORDERED_RECORD_FIELDS(AdsData::AdsInfo, place, showCount, showAdLastTimeStamp)
QM_ORDERED_RECORD_FIELDS(AdsData, ads, showAdLastTimeStamp, lastDayTimestamp, startLevelBoostId, failLivesShowCount,
                         showroomFailLivesShowCount)

} // namespace Norvellan::Game::PlayerController
