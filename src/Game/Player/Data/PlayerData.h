#pragma once

#include "Game/Player/Data/ABTestData.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Player/Data/AutoEventData.h"
#include "Game/Player/Data/AvatarData.h"
#include "Game/Player/Data/BattlePassSaveData.h"
#include "Game/Player/Data/BillingData.h"
#include "Game/Player/Data/BoostData.h"
#include "Game/Player/Data/CooldownSlotsData.h"
#include "Game/Player/Data/DailyBonusData.h"
#include "Game/Player/Data/DecorData.h"
#include "Game/Player/Data/EventItems.h"
#include "Game/Player/Data/FeatureRecords.h"
#include "Game/Player/Data/LevelData.h"
#include "Game/Player/Data/LevelRangeShowsData.h"
#include "Game/Player/Data/LivesData.h"
#include "Game/Player/Data/MoneyData.h"
#include "Game/Player/Data/NpcData.h"
#include "Game/Player/Data/QuestData.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Game/Player/Controllers/Tournament/TournamentsSaveData.h"
#include "Game/Player/Data/TutorialData.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Game {

// The whole persistent state of one player, written as one JSON document
// under "PlayerData" and sent to the server as "syncData". The sub-controllers
// edit their slices in place.
class PlayerData {
public:
    // The player roles the "type" text is compared with, by name.
    enum class Types : std::int32_t { user = 0, admin = 1, system = 2 };

    // Debug offset in seconds added to every device and approximate server time.
    std::int32_t timeHack = 0;
    bool fbRewardReceived = false;
    // Unix milliseconds of the last save request; -1 when never saved.
    std::int64_t stamp = -1;
    std::int64_t registerStamp = 0;
    // Server time in Unix milliseconds of the last connection initialisation.
    std::int64_t lastTimeSeen = 0;
    std::int32_t daysGone = 0;
    std::int32_t sessionId = 1;
    bool privacyAccept = false;
    QuestData quests;
    LivesData lives;
    PlayerController::LevelData levels;
    DailyBonusData dailyBonus;
    MoneyData moneyData;
    DecorData decorData;
    NpcData npcData;
    std::vector<AdTransaction> adTransactions;
    BoostData boostData;
    PlayerController::TutorialData tutorialData;
    AvatarData avatarData;
    AutoEventData autoEventData;
    BillingData billing;
    SpecialOfferData specialOfferData;
    PaintsEventItem paintsEventItem;
    HardcoreEventItem hardcoreEventItem;
    SeasonEventItem seasonEventitem;
    StainedGlassEventItem stainedGlassEventItem;
    BattlePassEventItem battlePassEventItem;
    LuckyCouponEventItem nonPayerluckyCouponEventItem;
    LuckyCouponEventItem payerluckyCouponEventItem;
    DoubleKeysEventItem doubleKeysEventItem;
    JackpotEventItem jackpotEventItem;
    ThreeBoxesEventItem threeBoxesEventItem;
    MysteryCaseEventItem mysteryCaseEventItem;
    WinstreakGardenEventItem winstreakGardenEventItem;
    TournamentsSaveData tournaments;
    PackagePrizeData packagePrizeData;
    BattlePassSaveData battlePass;
    RewardedVideoEventItem rewardedVideoEventItem;
    ThreeCardsEventItem threeCardsEventItem;
    BalloonData ballData;
    // Reward-library ids already given.
    std::vector<std::int32_t> rewards;
    bool appRated = false;
    // The player's role; kept as the loaded document holds it.
    std::string type;
    ABTestData adTestData;
    PlayerController::AdsData adsData;
    LevelWinAdvRewardData levelWinAdvRewardData;
    RateUsData rateUsData;
    TrafficData trafficData;
    std::string firebaseNotificationToken;
    // Local date-time of the last notification prompt, in the 64-bit date-time
    // binary form (Core/DateTimeBinary.h).
    std::int64_t lastEnableNotesPermissionTime = 0;
    std::int32_t notesPermissionCount = 0;
    Game::LevelRangeShowsData LevelRangeShowsData;
    FakeMailData fakeMail;
    BankData bankData;
    OkGiftData okGiftData;
    // Install attribution.
    std::string afAdset;
    std::string afCampaign;
    std::string afAttribution;
    std::string ref;
    bool idfaRequested = false;
    std::int32_t lastBattlePassId = 0;
    Game::CooldownSlotsData CooldownSlotsData;
    bool isStarterVideoWatched = false;
    // Live-event types whose newcomer run is complete.
    std::vector<std::int32_t> completedNewbieEvents;
    // Tournament types whose newcomer run is complete.
    std::vector<std::int32_t> completedNewbieTournaments;

    // The state of a brand-new player, applied once after construction.
    void LoadInitialState(std::int32_t sessionId);

    // "type" is exactly "admin".
    bool IsAdmin() const;

    // Reads a stored text: absent keys keep the defaults, unknown keys are
    // ignored. The text is held to the JSON size and depth caps first; a text
    // that is not JSON, or a value of the wrong kind, throws
    // Engine::Json::JsonException naming the record and the key.
    static PlayerData FromJson(std::string_view text);
    // The document: every field under its key, in declaration order.
    std::string ToJson() const;
};
QM_ORDERED_RECORD(PlayerData)

} // namespace Norvellan::Game
