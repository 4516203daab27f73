/*
 * Defines the data shape of the "control" section: small plain records in ControlRecords, and
 * ControlClient, which gathers them beside many single values. Structured values that may be
 * missing are held as optionals, lists as vectors, and drop, price and targeting entries as raw
 * JSON for other code to interpret. ControlClient repeats the record names as aliases, so callers
 * can write ControlClient::Balloon. The macros at the end declare every record to the JSON layer,
 * and the matching field lists stand in the .cpp file.
 */
#pragma once

#include "Json/Json.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The records nested in the control values. They stand outside ControlClient
// so that they are complete types wherever the optional members need them.
namespace ControlRecords {

// Drop, price and targeting entries are read by the drop, price and targeting
// records; here they are carried as they stand.
using ControlDropDataList = Engine::Json::RawValue;
using ControlPriceDataList = Engine::Json::RawValue;
using ControlTargetingList = Engine::Json::RawValue;

// Used for both lives and showroomLives, so a field added here appears in both. The price stays
// raw JSON and must be read as a price before use.
struct LivesControls {
    std::int32_t max = 0;
    std::int32_t autoIncrementTime = 0;
    ControlPriceDataList price;
};
struct HideableObjectConst {
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
};
// A camera record that omits zoomInit still counts as present, with zoomInit at 0. The struct does
// not tie zoomInit to the span from zoomMin to zoomMax.
struct CameraControls {
    float zoomMin = 0.0f;
    float zoomMax = 0.0f;
    float zoomInit = 0.0f;
    float dampenFactor = 0.0f;
    float showroomCameraSize = 0.0f;
};
// Serves both boostsMinLevel and boostsMinLevelForTutorial. A boost missing from a record reads as
// level 0, the same as one set to 0.
struct BoostsMinLevel {
    std::int32_t glove = 0;
    std::int32_t maul = 0;
    std::int32_t hammer = 0;
    std::int32_t bees = 0;
    std::int32_t fireworksAndBomb = 0;
    std::int32_t spinner = 0;
};
// Bomb tiles cost "bomb", jet tiles "bee", line tiles "rocket", other boost tiles "spinner".
struct MagicTimeBoostCost {
    std::int32_t bomb = 0;
    std::int32_t bee = 0;
    std::int32_t rocket = 0;
    std::int32_t spinner = 0;
};
using MagicTimeBoostCostTurns = MagicTimeBoostCost;
using MagicTimeBoostCostCoins = MagicTimeBoostCost;
struct TutorialControls {
    float m3Timeout = 0.0f;
};
struct NotificationControls {
    // The type fixes no length, so a reader has to check the size before indexing; an absent key
    // gives an empty vector.
    std::vector<std::int32_t> scheduleRange;
    std::int32_t maxCountPerDay = 0;
};
// One key and value pair. ControlClient keeps these in a vector, not a map, so order and repeated
// keys are preserved and finding a key takes a scan.
struct LanguagesControls {
    std::string key;
    std::string value;
};
// Resembles LivesControls but has no price, and its interval has a name of its own, so the two
// types cannot stand in for each other.
struct HardcoreEventControls {
    std::int32_t max = 0;
    std::int32_t autoIncrementTimeHardcore = 0;
};
struct LivesForAds {
    std::int32_t trigger = 0;
    std::int32_t limit = 0;
};
struct RateUsControls {
    bool revoteSupported = false;
    std::int32_t interval = 0;
    std::int32_t sessionInterval = 0;
    std::int32_t showsLimit = 0;
};
struct FacebookControls {
    bool setAutoLogAppEventsEnabled = false;
};
struct EnableNotesPermission {
    std::int32_t maxPermissionsCount = 0;
    std::int32_t newPermissionCoolDown = 0;
};
// Which return to the location counts for a special-offer reminder.
enum class EStateTransitionType { AfterAnything = 0, AfterWin = 1, AfterLose = 2, AfterEvents = 3 };
// Keeps the transition as the plain number from the JSON; StateTransition turns it into the enum
// on request.
struct RandomSpecialOfferReminder {
    std::int32_t showCountInSession = 0;
    std::int32_t howOftenToShow = 0;
    std::int32_t stateTransitionType = 0;

    // The cast keeps the number as it is: 2 gives AfterLose, and an absent key reads as 0, which
    // is AfterAnything. A number such as 7 matches no enumerator, so a switch on the result needs
    // a default branch.
    EStateTransitionType StateTransition() const { return static_cast<EStateTransitionType>(stateTransitionType); }
};
struct FriendsFeedPanel {
    // Raw targeting data despite the name, not a list of level numbers.
    ControlTargetingList hideOnLevels;
};
struct PostboxControls {
    std::int32_t postboxLimit = 0;
    std::int32_t showCountInSession = 0;
    ControlTargetingList postboxLvl;
};
// Both flags read as false when their keys are absent, so a missing flag and one switched off look
// alike; only the missing record as a whole can be told apart.
struct IDFA {
    bool rewardEnabled = false;
    std::int32_t showLevel = 0;
    bool noRewardWindowEnabled = false;
};
// The coefficients are whole numbers, so they cannot carry a fraction, and platforms is a single
// flag despite its plural name.
struct AdConversion {
    bool platforms = false;
    std::int32_t decorSkinCoef = 0;
    std::int32_t npcSkinCoef = 0;
};
struct GoldFramesLimit {
    std::string key;
    std::int32_t value = 0;
};
// Wraps the list in an object of its own, so the entries sit one level deeper, under hiverControls
// and then goldFramesLimit.
struct HiverControls {
    std::vector<GoldFramesLimit> goldFramesLimit;
};
struct HoneyRacingControls {
    std::int32_t pointsToWinInHoneyRacing = 0;
};
// The advert units of one network.
struct AdUnits {
    std::string adUnitIdRewarded;
    std::string adUnitIdInterstitial;
    std::string adUnitIdBanner;
    std::vector<std::string> testDevices;
};
using AdmobData = AdUnits;
using YandexMobileData = AdUnits;
// Only timer is a typed value here; drop and targeting are passed on uninterpreted.
struct Package {
    ControlDropDataList drop;
    std::int32_t timer = 0;
    ControlTargetingList targeting;
};
struct Balloon {
    ControlTargetingList targeting;
    std::int32_t numberShowAds = 0;
    std::int32_t delayShow = 0;
    std::int32_t resetTime = 0;
    std::int32_t cooldown = 0;
};
// One member per currency, so supporting another one means a new member here and a new name in the
// field list.
struct OstrellaCurrencyMultiplier {
    float usd = 0.0f;
    float eur = 0.0f;
};
// The three rewards are floats and may be fractional, while limit is a single whole number beside
// them.
struct LevelWinAdvReward {
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    std::int32_t limit = 0;
};
struct SyslogControls {
    std::int32_t appLogsLimit = 0;
    std::int32_t requestsLogsLimit = 0;
};
// A wrapper with one member, so that turnsForAdsTargeting can be an array of objects, each with
// its own targeting.
struct ArrayTargetings {
    ControlTargetingList targeting;
};

} // namespace ControlRecords

// The client tuning values of the "control" section. No member has an
// initial value of its own: an absent key reads as 0, false, empty text, an
// empty array or no record. Readers that substitute their own values do so
// where they read.
class ControlClient {
public:
    using DropDataList = ControlRecords::ControlDropDataList;
    using PriceDataList = ControlRecords::ControlPriceDataList;
    using TargetingList = ControlRecords::ControlTargetingList;

    using LivesControls = ControlRecords::LivesControls;
    using HideableObjectConst = ControlRecords::HideableObjectConst;
    using CameraControls = ControlRecords::CameraControls;
    using BoostsMinLevel = ControlRecords::BoostsMinLevel;
    using MagicTimeBoostCost = ControlRecords::MagicTimeBoostCost;
    using TutorialControls = ControlRecords::TutorialControls;
    using NotificationControls = ControlRecords::NotificationControls;
    using LanguagesControls = ControlRecords::LanguagesControls;
    using HardcoreEventControls = ControlRecords::HardcoreEventControls;
    using LivesForAds = ControlRecords::LivesForAds;
    using RateUsControls = ControlRecords::RateUsControls;
    using FacebookControls = ControlRecords::FacebookControls;
    using EnableNotesPermission = ControlRecords::EnableNotesPermission;
    using EStateTransitionType = ControlRecords::EStateTransitionType;
    using RandomSpecialOfferReminder = ControlRecords::RandomSpecialOfferReminder;
    using FriendsFeedPanel = ControlRecords::FriendsFeedPanel;
    using PostboxControls = ControlRecords::PostboxControls;
    using IDFA = ControlRecords::IDFA;
    using AdConversion = ControlRecords::AdConversion;
    using GoldFramesLimit = ControlRecords::GoldFramesLimit;
    using HiverControls = ControlRecords::HiverControls;
    using HoneyRacingControls = ControlRecords::HoneyRacingControls;
    using AdUnits = ControlRecords::AdUnits;
    using Package = ControlRecords::Package;
    using Balloon = ControlRecords::Balloon;
    using OstrellaCurrencyMultiplier = ControlRecords::OstrellaCurrencyMultiplier;
    using LevelWinAdvReward = ControlRecords::LevelWinAdvReward;
    using SyslogControls = ControlRecords::SyslogControls;
    using ArrayTargetings = ControlRecords::ArrayTargetings;
    using MagicTimeBoostCostTurns = ControlRecords::MagicTimeBoostCostTurns;
    using MagicTimeBoostCostCoins = ControlRecords::MagicTimeBoostCostCoins;
    using AdmobData = ControlRecords::AdmobData;
    using YandexMobileData = ControlRecords::YandexMobileData;

    // The members from here on appear in the same order as in the .cpp field list; keeping them in
    // step makes a forgotten entry easy to spot.
    float beginCameraMovementThreshold = 0.0f;
    float decorDetectTime = 0.0f;
    float decorActivationTime = 0.0f;
    float decorMoveThreshold = 0.0f;
    float cutsceneRewindSpeed = 0.0f;
    std::int32_t magicTimeSkipLevel = 0;
    // Held as raw JSON rather than an optional, so the test for a missing value differs from that
    // of the record members.
    DropDataList initialDrops;
    // An optional separates a missing record from one full of zeros: without "lives" it is empty,
    // while a "lives" object lacking max gives a record with max 0. Test it before dereferencing.
    std::optional<LivesControls> lives;
    std::optional<HideableObjectConst> hideableObjectConst;
    std::optional<CameraControls> camera;
    std::int32_t lastLevel = 0;
    std::int32_t lastChapter = 0;
    std::optional<BoostsMinLevel> boostsMinLevel;
    DropDataList fbReward;
    // This and magicTimeBoostCostCoins have the same underlying type, so the compiler will not
    // notice if turn costs and coin costs are swapped.
    std::optional<MagicTimeBoostCostTurns> magicTimeBoostCostTurns;
    std::optional<MagicTimeBoostCostCoins> magicTimeBoostCostCoins;
    std::optional<TutorialControls> tutorial;
    float netMarketRevenue = 0.0f;
    std::string groupFBLink;
    std::string groupFbId;
    std::optional<NotificationControls> notification;
    std::vector<std::string> charAutoInteractionRange;
    std::vector<LanguagesControls> languages;
    PriceDataList showroomRechargePrice;
    std::int32_t failsForHint = 0;
    std::optional<HardcoreEventControls> hardcoreEvent;
    std::vector<std::int32_t> showroomFirstGiveOut;
    std::optional<BoostsMinLevel> boostsMinLevelForTutorial;
    std::vector<std::string> linksFromRateWindow;
    std::vector<std::string> mobileAdsTestDevices;
    std::int32_t chaptersInBuild = 0;
    bool privacyPolicyEnabled = false;
    std::int32_t pauseLimit = 0;
    bool buyTurnsWindowEnabled = false;
    std::int32_t maxJsonItemCountForSend = 0;
    TargetingList skinPanelTargeting;
    std::optional<LivesForAds> livesForAdsOnFail;
    std::int32_t kibanaSyncTime = 0;
    std::int32_t chaptersCountForReloading = 0;
    std::int32_t chaptersCountBeforeEnd = 0;
    std::int32_t bundlesCacheExpiration = 0;
    bool bundlesManualDeleteEnabled = false;
    std::optional<RateUsControls> rateUs;
    std::optional<LivesControls> showroomLives;
    std::int32_t seedVariations = 0;
    bool recommendedSeedsEnabled = false;
    std::optional<FacebookControls> facebook;
    std::int32_t dailyBonusWindowBundle = 0;
    std::optional<EnableNotesPermission> enableNotesPermission;
    bool fbAuthorizeButtonsEnabled = false;
    bool logCurrency = false;
    std::int32_t forceReloadLimit = 0;
    std::int32_t levelsInBuild = 0;
    std::int32_t levelsCountForUpdate = 0;
    std::optional<RandomSpecialOfferReminder> randomSpecialOfferReminder;
    float delayOfCloseLevelAd = 0.0f;
    std::optional<FriendsFeedPanel> friendsFeedPanel;
    std::optional<PostboxControls> postbox;
    std::int32_t autoSyncTime = 0;
    std::int32_t pingSyncTime = 0;
    // Absent reads as 0, not 1. Code that multiplies by this or by timeScaleM3 has to tell a
    // missing value from a real factor before using it.
    float timeScale = 0.0f;
    float timeScaleM3 = 0.0f;
    bool popupsEnabled = false;
    float questReminderIcoScale = 0.0f;
    // These three single ids exist beside the AdUnits records in admob, yandexmobile and vungle;
    // setting one does not fill the other.
    std::string adUnitId;
    std::string adUnitIdBanner;
    std::string adUnitIdInterstitial;
    // A separate value from loadAdFailedCooldown further down, so a change to one leaves the other
    // as it was.
    std::int32_t adMobLoadAdFailedCooldown = 0;
    std::int32_t adMobIntersitialCooldown = 0;
    bool appleAuthorizeButtonsEnabled = false;
    bool canEnableFullscreen = false;
    std::int32_t okPrepareAdCooldown = 0;
    std::int32_t afActivationLevelEvent = 0;
    std::optional<IDFA> idfa;
    std::int32_t initIAPLimit = 0;
    float initIAPDelay = 0.0f;
    bool m3BoardShakingEnabled = false;
    bool m3EnlargedTilesEnabled = false;
    bool firstLevelAutoStart = false;
    std::optional<AdConversion> adConversion;
    bool useAppQuit = false;
    bool battlePassShowBigPrize = false;
    TargetingList mapPanelTargeting;
    float battlePassGoldCoefficient = 0.0f;
    bool battlePassPurchasedEffects = false;
    std::int32_t battlePassPurchasedLifesCount = 0;
    std::optional<HiverControls> hiverControls;
    std::optional<HoneyRacingControls> honeyRacingControls;
    bool loaderOverlayFade = false;
    std::string avatarnicknames;
    std::int32_t retryLevelImporterLimit = 0;
    bool notificationsNoCLearsFlag = false;
    std::int32_t m3SwapDuration = 0;
    float m3GravityMaxVel = 0.0f;
    float m3GravityAcc = 0.0f;
    // The duration coefficients and maximum durations are whole numbers, while the two radii are
    // floats; mixed arithmetic needs a conversion to avoid integer division.
    std::int32_t m3JetFlightDurCoef1 = 0;
    std::int32_t m3JetFlightDurCoef2 = 0;
    std::int32_t m3JetFlightMaxTotalDur1 = 0;
    std::int32_t m3JetFlightMaxTotalDur2 = 0;
    float m3JetFlightMinRadius = 0.0f;
    float m3JetFlightMaxRadius = 0.0f;
    float maxTimeDelta = 0.0f;
    std::int32_t adFpsHack = 0;
    bool battlePassPurchaseOnLevelFailEnabled = false;
    std::int32_t maxSlotsOffer = 0;
    // The length is independent of maxSlotsOffer, so an index derived from that count has to be
    // checked against the size of this vector.
    std::vector<std::int32_t> cooldownSlotsOffer;
    bool starterVideoEnabled = false;
    std::int32_t loadAdFailedCooldown = 0;
    std::optional<AdmobData> admob;
    std::optional<YandexMobileData> yandexmobile;
    // Declared through the YandexMobileData alias, which is just AdUnits, so it has the same three
    // unit ids and test devices as the other networks.
    std::optional<YandexMobileData> vungle;
    float defaultDecorZoom = 0.0f;
    std::int32_t m3BoardVariation = 0;
    bool m3BoardAutoScaleEnabled = false;
    bool isDailyEnabled = false;
    bool canShowOpenStageButtonWithNotActivatedBattlePass = false;
    // This stage and shortBattlepassStageToShowOpenStageButton are two independent thresholds, and
    // each reads as 0 when absent.
    std::int32_t battlepassStageToShowOpenStageButton = 0;
    std::int32_t shortBattlepassStageToShowOpenStageButton = 0;
    std::int32_t levelBgPreloadCount = 0;
    std::int32_t ticketMultiplier = 0;
    bool isThreeCardsEventEnable = false;
    TargetingList interstitialWinAltTargeting;
    std::optional<Package> packagePrize;
    std::optional<Balloon> balloon;
    std::optional<OstrellaCurrencyMultiplier> ostrellaCurrencyMultiplier;
    std::optional<LevelWinAdvReward> levelWinAdvReward;
    bool decorOrderAddFirst = false;
    TargetingList adsEnabledTargeting;
    TargetingList secondaryAdsNetwork;
    // Stored as plain integers rather than BankType, so comparing an entry with the enum takes a
    // cast.
    std::vector<std::int32_t> bankIdTypesSupportToShow;
    std::optional<SyslogControls> syslog;
    TargetingList offersForAdsTargeting;
    std::vector<ArrayTargetings> turnsForAdsTargeting;
    std::vector<std::string> consentTestDevices;
    bool ftueAdsOffersEnable = false;
    // A number, unlike the bool switches around it, so values above 1 remain distinct.
    std::int32_t showStartLevelArrow = 0;
    bool isFTUE = false;
    bool supportButtonEnabled = false;
    bool privacyButtonEnabled = false;
    std::string lastLevelWindowLink;
};

// The one list of nested records; X is applied to each name in turn. A new record type belongs
// here and in the .cpp field lists. MagicTimeBoostCost and AdUnits appear once because their
// aliases name the same types, and EStateTransitionType is left out because it is an enum, not a
// record with fields.
#define QM_CONTROL_CLIENT_RECORDS(X) \
    X(LivesControls) X(HideableObjectConst) X(CameraControls) X(BoostsMinLevel) X(MagicTimeBoostCost) \
    X(TutorialControls) X(NotificationControls) X(LanguagesControls) X(HardcoreEventControls) X(LivesForAds) \
    X(RateUsControls) X(FacebookControls) X(EnableNotesPermission) X(RandomSpecialOfferReminder) \
    X(FriendsFeedPanel) X(PostboxControls) X(IDFA) X(AdConversion) X(GoldFramesLimit) X(HiverControls) \
    X(HoneyRacingControls) X(AdUnits) X(Package) X(Balloon) X(OstrellaCurrencyMultiplier) \
    X(LevelWinAdvReward) X(SyslogControls) X(ArrayTargetings)

namespace ControlRecords {
// Adapts QM_JSON_RECORD to the list, so LivesControls becomes QM_JSON_RECORD(LivesControls), and
// so on. It is undefined straight after use, while the list macro stays defined for files that
// include this header.
#define QM_CONTROL_CLIENT_DECLARE(Record) QM_JSON_RECORD(Record)
// Expanded inside ControlRecords, where the bare names resolve and the declarations land in the
// namespace of their types.
QM_CONTROL_CLIENT_RECORDS(QM_CONTROL_CLIENT_DECLARE)
#undef QM_CONTROL_CLIENT_DECLARE
} // namespace ControlRecords
// Declared apart from the list because ControlClient belongs to the outer namespace, and after the
// nested records that its members use.
QM_JSON_RECORD(ControlClient)

} // namespace Norvellan::Game
