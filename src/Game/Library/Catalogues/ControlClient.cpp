/*
 * Names the fields of ControlClient and of its nested records for the JSON layer, and holds no
 * logic of its own. The header declares each record with QM_JSON_RECORD, and the lists here supply
 * the fields that go with those declarations, so the two files must change together. Nested
 * records come first, inside ControlRecords, followed by ControlClient itself. Drop, price and
 * targeting fields are listed like the others although their members are raw JSON values.
 */
#include "Game/Library/Catalogues/ControlClient.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

namespace ControlRecords {

// There is one list for each record in QM_CONTROL_CLIENT_RECORDS, and unqualified names such as
// Balloon resolve because the lists sit inside ControlRecords. Each field must be a member of its
// record, spelled the same way. MagicTimeBoostCost and AdUnits need one list each although several
// members use them, since MagicTimeBoostCostTurns or AdmobData are only aliases of the same type.
// LanguagesControls and GoldFramesLimit both list key and value, but value is text in the first
// and an integer in the second.
QM_JSON_RECORD_FIELDS(LivesControls, max, autoIncrementTime, price)
QM_JSON_RECORD_FIELDS(HideableObjectConst, fadeInTime, fadeOutTime)
QM_JSON_RECORD_FIELDS(CameraControls, zoomMin, zoomMax, zoomInit, dampenFactor, showroomCameraSize)
QM_JSON_RECORD_FIELDS(BoostsMinLevel, glove, maul, hammer, bees, fireworksAndBomb, spinner)
QM_JSON_RECORD_FIELDS(MagicTimeBoostCost, bomb, bee, rocket, spinner)
QM_JSON_RECORD_FIELDS(TutorialControls, m3Timeout)
QM_JSON_RECORD_FIELDS(NotificationControls, scheduleRange, maxCountPerDay)
QM_JSON_RECORD_FIELDS(LanguagesControls, key, value)
QM_JSON_RECORD_FIELDS(HardcoreEventControls, max, autoIncrementTimeHardcore)
QM_JSON_RECORD_FIELDS(LivesForAds, trigger, limit)
QM_JSON_RECORD_FIELDS(RateUsControls, revoteSupported, interval, sessionInterval, showsLimit)
QM_JSON_RECORD_FIELDS(FacebookControls, setAutoLogAppEventsEnabled)
QM_JSON_RECORD_FIELDS(EnableNotesPermission, maxPermissionsCount, newPermissionCoolDown)
QM_JSON_RECORD_FIELDS(RandomSpecialOfferReminder, showCountInSession, howOftenToShow, stateTransitionType)
QM_JSON_RECORD_FIELDS(FriendsFeedPanel, hideOnLevels)
QM_JSON_RECORD_FIELDS(PostboxControls, postboxLimit, showCountInSession, postboxLvl)
QM_JSON_RECORD_FIELDS(IDFA, rewardEnabled, showLevel, noRewardWindowEnabled)
QM_JSON_RECORD_FIELDS(AdConversion, platforms, decorSkinCoef, npcSkinCoef)
QM_JSON_RECORD_FIELDS(GoldFramesLimit, key, value)
QM_JSON_RECORD_FIELDS(HiverControls, goldFramesLimit)
QM_JSON_RECORD_FIELDS(HoneyRacingControls, pointsToWinInHoneyRacing)
QM_JSON_RECORD_FIELDS(AdUnits, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner, testDevices)
QM_JSON_RECORD_FIELDS(Package, drop, timer, targeting)
QM_JSON_RECORD_FIELDS(Balloon, targeting, numberShowAds, delayShow, resetTime, cooldown)
QM_JSON_RECORD_FIELDS(OstrellaCurrencyMultiplier, usd, eur)
QM_JSON_RECORD_FIELDS(LevelWinAdvReward, first, second, third, limit)
QM_JSON_RECORD_FIELDS(SyslogControls, appLogsLimit, requestsLogsLimit)
QM_JSON_RECORD_FIELDS(ArrayTargetings, targeting)

} // namespace ControlRecords

// The names follow the member order of the class, which makes the two easy to compare. Spellings
// must be copied exactly, including avatarnicknames, adMobIntersitialCooldown and
// notificationsNoCLearsFlag, because they refer to the members. A new tuning value takes a member
// in the header and a name here; a new nested record type also takes a field list above and an
// entry in QM_CONTROL_CLIENT_RECORDS.
QM_JSON_RECORD_FIELDS(
    ControlClient, beginCameraMovementThreshold, decorDetectTime, decorActivationTime, decorMoveThreshold,
    cutsceneRewindSpeed, magicTimeSkipLevel, initialDrops, lives, hideableObjectConst, camera, lastLevel, lastChapter,
    boostsMinLevel, fbReward, magicTimeBoostCostTurns, magicTimeBoostCostCoins, tutorial, netMarketRevenue, groupFBLink,
    groupFbId, notification, charAutoInteractionRange, languages, showroomRechargePrice, failsForHint, hardcoreEvent,
    showroomFirstGiveOut, boostsMinLevelForTutorial, linksFromRateWindow, mobileAdsTestDevices, chaptersInBuild,
    privacyPolicyEnabled, pauseLimit, buyTurnsWindowEnabled, maxJsonItemCountForSend, skinPanelTargeting,
    livesForAdsOnFail, kibanaSyncTime, chaptersCountForReloading, chaptersCountBeforeEnd, bundlesCacheExpiration,
    bundlesManualDeleteEnabled, rateUs, showroomLives, seedVariations, recommendedSeedsEnabled, facebook,
    dailyBonusWindowBundle, enableNotesPermission, fbAuthorizeButtonsEnabled, logCurrency, forceReloadLimit,
    levelsInBuild, levelsCountForUpdate, randomSpecialOfferReminder, delayOfCloseLevelAd, friendsFeedPanel, postbox,
    autoSyncTime, pingSyncTime, timeScale, timeScaleM3, popupsEnabled, questReminderIcoScale, adUnitId, adUnitIdBanner,
    adUnitIdInterstitial, adMobLoadAdFailedCooldown, adMobIntersitialCooldown, appleAuthorizeButtonsEnabled,
    canEnableFullscreen, okPrepareAdCooldown, afActivationLevelEvent, idfa, initIAPLimit, initIAPDelay,
    m3BoardShakingEnabled, m3EnlargedTilesEnabled, firstLevelAutoStart, adConversion, useAppQuit,
    battlePassShowBigPrize, mapPanelTargeting, battlePassGoldCoefficient, battlePassPurchasedEffects,
    battlePassPurchasedLifesCount, hiverControls, honeyRacingControls, loaderOverlayFade, avatarnicknames,
    retryLevelImporterLimit, notificationsNoCLearsFlag, m3SwapDuration, m3GravityMaxVel, m3GravityAcc,
    m3JetFlightDurCoef1, m3JetFlightDurCoef2, m3JetFlightMaxTotalDur1, m3JetFlightMaxTotalDur2, m3JetFlightMinRadius,
    m3JetFlightMaxRadius, maxTimeDelta, adFpsHack, battlePassPurchaseOnLevelFailEnabled, maxSlotsOffer,
    cooldownSlotsOffer, starterVideoEnabled, loadAdFailedCooldown, admob, yandexmobile, vungle, defaultDecorZoom,
    m3BoardVariation, m3BoardAutoScaleEnabled, isDailyEnabled, canShowOpenStageButtonWithNotActivatedBattlePass,
    battlepassStageToShowOpenStageButton, shortBattlepassStageToShowOpenStageButton, levelBgPreloadCount,
    ticketMultiplier, isThreeCardsEventEnable, interstitialWinAltTargeting, packagePrize, balloon,
    ostrellaCurrencyMultiplier, levelWinAdvReward, decorOrderAddFirst, adsEnabledTargeting, secondaryAdsNetwork,
    bankIdTypesSupportToShow, syslog, offersForAdsTargeting, turnsForAdsTargeting, consentTestDevices,
    ftueAdsOffersEnable, showStartLevelArrow, isFTUE, supportButtonEnabled, privacyButtonEnabled, lastLevelWindowLink)

} // namespace Norvellan::Game
