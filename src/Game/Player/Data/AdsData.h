#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Norvellan::Game {

// Where an advert is shown.
enum class EAdsPlace : std::int32_t {
    None = 0,
    Bank = 1,
    Lives = 2,
    Lvl_start = 3,
    Daily = 4,
    LevelRestart = 5,
    OutOfTurns = 6,
    Action3Images = 9,
    Decor_Panel = 11,
    Npc_skin = 12,
    FailLives = 13,
    LivesShowroom = 15,
    Victory_window = 16,
    Curtains_interstitial = 17,
    Curtains_interstitial_start = 18,
    Curtains_interstitial_restart = 19,
    Curtains_interstitial_win = 20,
    Curtains_interstitial_lose = 21,
    ExtraMovesOnFailBuy = 22,
    MysteryCaseFreeAttempt = 23,
    Jackpot = 24,
    CascadeAction1 = 25,
    CascadeAction2 = 26,
    CascadeAction3 = 27,
    Quest_window = 28,
    WinMiniGame = 29,
    BP_ads = 30,
    Balloon = 31,
    ten_ads = 32,
    bpw_step_ads = 33,
    Conversion_ads = 34,
    Animated_ads = 35,
    NpcSkinConversion_ads = 36,
    DecorPlusNpcSkin_ads = 37,
    KeysBeginners_ads = 38,
    SimpleOffer_ads = 39,
    DoubleSpecialOfferWithSkin_ads = 40,
    WithImage_ads = 41,
    ThreeCards_ads = 42,
    MainBanner = 43,
    Cascade_ads = 44,
    LevelWinOverlay_ads = 45,
    Curtains_interstitial_win_alt = 46,
};

// Every place, in the enumeration's order.
const std::vector<EAdsPlace>& AllAdsPlaces();
// The enumeration's name ("Lvl_start"); "None" for a value that names no place.
const char* EAdsPlaceName(EAdsPlace place);
// The place of that name; None when empty or unknown.
EAdsPlace EAdsPlaceFromName(std::string_view name);

} // namespace Norvellan::Game

namespace Norvellan::Game::PlayerController {

// The advert counters ("adsData" of the save).
class AdsData {
public:
    struct AdsInfo {
        EAdsPlace place = EAdsPlace::None;
        // Adverts shown today at the place.
        std::int32_t showCount = 0;
        std::int32_t showAdLastTimeStamp = 0;
    };

    std::vector<AdsInfo> ads;
    // The last advert of any place.
    std::int32_t showAdLastTimeStamp = 0;
    // Server time in seconds of the day the counters belong to.
    std::int32_t lastDayTimestamp = 0;
    // Boost given for an advert at the level start; 0 when none.
    std::int32_t startLevelBoostId = 0;
    std::int32_t failLivesShowCount = 0;
    std::int32_t showroomFailLivesShowCount = 0;
};
QM_ORDERED_RECORD(AdsData::AdsInfo)
QM_ORDERED_RECORD(AdsData)

} // namespace Norvellan::Game::PlayerController
